#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

// The bar that shows who leads. Its piece is `VoltageBar` in Layouts/Live/voltage.xml.
namespace kelm {

class ProgressBar;
class VoltageData;

/// One side's part of the bar: layers that are filled alike. The object stands at the bar's end.
class VoltageRateGaugeUI : public Component {
public:
    void SetGaugeValue(float value);
    /// In the parent's space, for a gauge that fills from the left.
    float GetBorderPositionX(float rate) const;

private:
    Ref<ProgressBar> m_baseGaugeUI, m_arrowGaugeUI, m_effectGaugeUI;
    KELM_FIELDS(m_baseGaugeUI, m_arrowGaugeUI, m_effectGaugeUI)
};

/// The player's share of all three params, from the left. Whoever would win now holds at least half of it.
class VoltageRateUI : public Component {
public:
    /// The player's record.
    void SetDisp(Ptr<VoltageData> data);
    void UpdateDisp();
    /// The player's share as it is shown, 0 to 1.
    float CurrentRate() const { return m_currentRate; }

private:
    void Show(float rate);

    Ref<VoltageRateGaugeUI> m_myGaugeUI, m_rivalGaugeUI;
    Ref<SceneObject> m_borderEffectUI;
    Ptr<VoltageData> m_data;
    float m_currentRate = 0.5f;
    Tween m_tweener;
    KELM_FIELDS(m_myGaugeUI, m_rivalGaugeUI, m_borderEffectUI)
};

} // namespace kelm
