#pragma once

#include "platform/widgets/widget.h"

namespace kelm {

/// Makes a widget follow the world position, the scale and the opacity of others, once it is switched on.
class ObjectTracker : public Component {
public:
    /// The world position of the position target, or the base widget's own without one.
    Vec3 Position() const;
    /// The local scale of the scale target, or the base widget's own without one.
    Vec3 Scale() const;
    /// The opacity of the alpha target, or the base widget's own without one.
    float Alpha() const;

    void SetEnable(bool isEnable) { m_isEnable = isEnable; }

private:
    void OnLateUpdate() override;
    void OnDestroy() override;

    Ref<Widget> m_baseUI;
    OptionalRef<Widget> m_positionTargetUI;
    OptionalRef<Widget> m_scaleTargetUI;
    OptionalRef<Widget> m_alphaTargetUI;
    bool m_isEnable = false;

    KELM_FIELDS(m_baseUI, m_positionTargetUI, m_scaleTargetUI, m_alphaTargetUI)
};

} // namespace kelm
