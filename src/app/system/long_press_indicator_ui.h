#pragma once

#include "base/fields.h"
#include "platform/scene/component.h"

namespace kelm {

class Sprite;

/// A ring above the button that is being held, which fills as the hold comes due.
class LongPressIndicatorUI {
public:
    void Update() const;

private:
    /// The share of the hold after which the ring begins to fill.
    static constexpr float SHOWN_FROM = 0.2f;
    static constexpr float LIFT = 80;

    Ref<SceneObject> m_baseUI;
    Ref<Sprite> m_barUI;
    KELM_FIELDS(m_baseUI, m_barUI)
};

} // namespace kelm
