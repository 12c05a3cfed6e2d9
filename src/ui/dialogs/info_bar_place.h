#pragma once

#include "platform/scene/component.h"
#include "platform/widgets/geometry.h"

namespace kelm {

/// Where the info bar shows while this object is active, instead of its own place: a screen whose top is
/// taken, as a live's is by its voltage panel, gives the bar room that keeps clear of it. The rectangle of
/// the widget on the same object is the bar's. The place enabled last holds.
class InfoBarPlace : public Component {
public:
    static Ref<InfoBarPlace> Newest();
    /// In the space of `node`.
    Rect RectIn(const SceneNode& node) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace kelm
