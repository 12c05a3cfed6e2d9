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
    static constexpr float MAX_TOTAL_VOLTAGE_VALUE = 300;

    /// The player's record. Nothing moves without one.
    void SetDisp(Ptr<VoltageData> data);
    /// For each update of the record.
    void UpdateDisp() { SetDisp(m_data); }
    /// The player's share as it is shown, 0 to 1.
    float CurrentRate() const { return m_currentRate; }
    /// Completes a running move, then moves from the share reached to the new end.
    void Move(float duration);
    /// `value` is the move's progress, 0 to 1.
    void OnUpdate(float value);
    /// The border shows only where both sides hold part of the bar.
    void OnComplete();

private:
    void OnDestroy() override { m_tweener.Kill(); }

    Ref<VoltageRateGaugeUI> m_myGaugeUI, m_rvialGaugeUI;
    Ref<SceneObject> m_borderEffectUI;
    Ptr<VoltageData> m_data;
    Tween m_tweener;
    float m_currentRate = 0.5f, m_startRate = 0.5f, m_endRate = 0.5f;
    KELM_FIELDS(m_myGaugeUI, m_rvialGaugeUI, m_borderEffectUI)
};

} // namespace kelm
