#pragma once

#include "core/bounded_value.h"
#include "platform/scene/component.h"

// The gauges of the live screen. Their pieces are in Layouts/Live/panels.xml.
namespace kelm {

class Sprite;
class UIOnceScale;

/// What a `GaugeUI` shows: a value from 0 to `Max`, which it reads anew in every frame.
struct GaugeUIData {
    float Max = 1;
    Func<float()> Value;

    float Percentage() const { return Value() / Max; }
};

/// A bar that rises to its value at a fixed speed, and drops to it at once.
class GaugeUI : public Component {
public:
    /// A rise has ended at the top.
    Action<> OnMax;

    void SetDisp(GaugeUIData data);
    void UpdateDisp();
    bool IsProsessing() const { return !m_isStop; }
    bool IsMax() const { return m_data.Percentage() >= 1; }

private:
    void OnUpdate() override;
    float CalcRequiredTime() const;

    Ref<Sprite> m_gaugeUI;
    /// Units of the value per second.
    float m_animationSpeed = 100;
    bool m_enableAnimation = true;

    GaugeUIData m_data;
    float m_startFill = 0;
    float m_requiredTime = 0;
    float m_elapsedTime = 0;
    bool m_isStop = true;
    KELM_FIELDS(m_gaugeUI, m_animationSpeed, m_enableAnimation)
};

/// The player's AP: a bar, and the whole points as a digit that pops when it changes.
class ApGaugeUI : public Component {
public:
    /// The value must outlive the gauge's use.
    void SetDisp(const FloatValue& ap);
    void UpdateDisp();

private:
    Ref<Sprite> m_gaugeUI, m_pointUI;
    string m_numSpriteBaseName = "number_";
    Ref<UIOnceScale> m_onceScale;
    const FloatValue* m_data = nullptr;
    int m_showApValue = -1;
    KELM_FIELDS(m_gaugeUI, m_pointUI, m_numSpriteBaseName, m_onceScale)
};

} // namespace kelm
