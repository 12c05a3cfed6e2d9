#pragma once

#include "base/numeric.h"
#include "core/bounded_value.h"
#include "platform/scene/component.h"

// The gauges of the live screen. Their pieces are in Layouts/Live/panels.xml.
namespace kelm {

class Sprite;
class UIOnceScale;

/// What a `GaugeUI` shows. It reads `Percentage` anew in every frame of a rise.
class IGaugeUIData {
public:
    virtual ~IGaugeUIData() = default;
    virtual float Max() const = 0;
    virtual float Min() const = 0;
    virtual float Value() const = 0;
    /// Of `Max`; 0 for a gauge without room.
    virtual float Percentage() const = 0;
};

/// A gauge over a live value: it reads the value where it lives, so a rise follows it as it changes. Without
/// one it reads 0.
template <class T>
class ValueGaugeUIData : public IGaugeUIData {
public:
    /// The value must outlive the gauge's use of it.
    void SetData(const ValueBase<T>& data) { m_data = &data; }
    void SetData(const ValueBase<T>&&) = delete;
    float Max() const override { return m_data ? static_cast<float>(m_data->Max()) : 0; }
    float Min() const override { return m_data ? static_cast<float>(m_data->Min()) : 0; }
    float Value() const override { return m_data ? static_cast<float>(m_data->Value()) : 0; }
    float Percentage() const override { return Max() > 0 ? Value() / Max() : 0; }

private:
    const ValueBase<T>* m_data = nullptr;
};

/// A side's SP.
class SpGaugeUIData : public ValueGaugeUIData<i32> {};
/// A side's power in one param.
class PowerGaugeUIData : public ValueGaugeUIData<float> {};

/// A bar that rises to its value at a fixed speed, and drops to it at once.
class GaugeUI : public Component {
public:
    /// A rise has ended at the top.
    Action<> OnMax;

    /// Rises from where it stands to the data; empty only unbinds.
    void SetDisp(Ptr<IGaugeUIData> data);
    void UpdateDisp() { SetDisp(m_data); }
    /// Moves to the data in `time` seconds, or at once if it has to drop.
    void SetGaugeValue(float time);
    /// Seconds to get to the data at `speed` units of the value a second.
    float CalcRequiredTime(float speed) const;
    bool IsProsessing() const { return !m_isStop; }
    bool IsMax() const { return m_data && m_data->Percentage() >= 1; }

private:
    void OnUpdate() override;
    void OnDestroy() override { OnMax = {}; }

    Ref<Sprite> m_gaugeUI;
    /// Units of the value per second.
    float m_animationSpeed = 100;
    bool m_enableAnimation = true;

    Ptr<IGaugeUIData> m_data;
    float m_value = 0; ///< The fill at the start of a move.
    float m_requiredTime = 0;
    float m_elapsedTime = 0;
    bool m_isStop = true;
    KELM_FIELDS(m_gaugeUI, m_animationSpeed, m_enableAnimation)
};

/// What the AP gauge reads of the player's AP. Read before `SetData`, it throws.
class ApGaugeUIData {
public:
    void SetData(const FloatValue* data) { m_data = data; }
    /// The whole points.
    int Ap() const { return ToInt(Value()); }
    float Value() const { return Data().Value(); }
    float Max() const { return Data().Max(); }
    float Min() const { return Data().Min(); }
    float Percentage() const { return Max() > 0 ? Value() / Max() : 0; }

private:
    const FloatValue& Data() const;

    const FloatValue* m_data = nullptr;
};

/// The player's AP: a bar, and the whole points as a digit that pops when it changes.
class ApGaugeUI : public Component {
public:
    /// The value must outlive the gauge's use; null only unbinds.
    void SetDisp(const FloatValue* ap);
    void UpdateDisp() { SetDisp(m_data); }
    void SetGaugeValue(const ApGaugeUIData& data);

private:
    Ref<Sprite> m_gaugeUI, m_pointUI;
    string m_numSpriteBaseName = "number_";
    Ref<UIOnceScale> m_onceScale;
    const FloatValue* m_data = nullptr;
    ApGaugeUIData m_apGaugeData;
    /// The whole points on show; -1 has the first display set the digit.
    float m_showApValue = -1;
    KELM_FIELDS(m_gaugeUI, m_pointUI, m_numSpriteBaseName, m_onceScale)
};

} // namespace kelm
