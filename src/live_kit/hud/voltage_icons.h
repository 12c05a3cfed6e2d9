#pragma once

#include "core/scene/cachable_behaviour.h"
#include "live_rules/stun_system.h"
#include "live_rules/voltage_data.h"
#include "ui/effects/motion_effects.h"

// The tug of war on each param: a marker that slides along its track. The piece is `VoltageTracks` in
// Layouts/Live/voltage.xml.
namespace kelm {

class AnimeEventHandler;
class AppealScoreUI;
class Sprite;
class UILiveNumber;
class Widget;

/// The warning on a marker that a side is close to a stun on that param.
class DangerIconUI : public Component {
public:
    /// The first is for the player's danger, the second for the rival's.
    enum class DirectionType { LeftToRight, RightToLeft };

    /// Of the 1 s loop, where the text's flash starts and how long it lasts.
    static constexpr float ADD_TEXT_UI_FLASH_TIME_OFFSET = 0.1f;
    static constexpr float ADD_TEXT_UI_FLASH_TIME_LENGTH = 0.6f;

    void Play(DirectionType direction);
    void Stop();
    /// The endless 1 s loop of the three alphas, after the icon is chosen.
    Tween DoPlay(DirectionType direction);
    static string_view GetIconSpriteName(DirectionType direction);
    // Each takes the loop's value, 0 to 1.
    void OnUpdateForIconUI(float value);
    void OnUpdateForTextUI(float value);
    void OnUpdateForAddTextUI(float value);

private:
    /// Play on an object not yet created activates it, and so creates it: the warning it starts stays.
    void OnCreate() override { SetActive(m_tweenSeq.IsActive()); }
    void OnDestroy() override { Stop(); }

    Ref<Widget> m_iconUI, m_textUI, m_textAddUI;
    OptionalRef<Sprite> m_iconSpriteUI;
    Tween m_tweenSeq;
    KELM_FIELDS(m_iconUI, m_textUI, m_textAddUI, m_iconSpriteUI)
};

/// Where a param's marker stands for the player's rate in it.
class VoltageIconUIData {
public:
    using ParamData = VoltageData::ParamData;

    VoltageIconUIData(float basePositionX, float length) : m_basePositionX(basePositionX), m_length(length) {}

    /// One param of the player's voltage; `Of` gives it.
    void SetData(Ptr<const ParamData> data) { m_data = std::move(data); }
    /// The param of `voltage`, kept alive with it; empty for anything but a param.
    static Ptr<const ParamData> Of(const Ptr<VoltageData>& voltage, PARAM_TYPE type);
    /// The local x of the rate, kept on the track.
    float GetPositionX() const { return m_basePositionX + m_length * std::clamp(Rate() * 0.01f, 0.f, 1.f); }
    /// These read as nothing until data is bound.
    int Rate() const { return m_data ? m_data->MyRate() : 0; }
    PARAM_TYPE VoltageType() const { return m_data ? m_data->ParamType() : PARAM_TYPE::NONE; }
    bool IsBreaked() const { return m_data && m_data->IsBreaked(); }

private:
    float m_basePositionX, m_length;
    Ptr<const ParamData> m_data;
};

/// One param's marker.
class VoltageIconUI : public CachableBehaviour {
public:
    /// The break has been shown, which it is once at most.
    Action<> OnBreaked;

    /// Binds the marker and moves it to where its data puts it.
    void SetDisp(Ptr<VoltageIconUIData> data);
    void UpdateDisp();
    /// Slides from where the last move was to end; at the end shows the break, if the data is broken now.
    void Move(float posX, int rate);
    void ShowScoreUI(int score, Action<> onEnded);
    /// The player's danger goes before the rival's.
    void SetState(StunSystem::State myState, StunSystem::State rivalState);
    void PlayDamageSe(DamageType damageType) const;
    /// From its start, where the icon is.
    void PlayDamageEffect(DamageType damageType);
    /// Empty for no damage, or where the layout has none of that size.
    Ref<AnimeEventHandler> GetDamageEffect(DamageType damageType) const;
    void PlayBreakAnimation();
    const Ptr<VoltageIconUIData>& Data() const { return m_data; }

private:
    void OnDestroy() override;
    /// `v` runs from 0 to 1 over the move.
    void Step(float v);

    Ref<Widget> m_baseUI;
    Ref<UILiveNumber> m_rateUI;
    Ref<Widget> m_iconUI;
    Ref<AppealScoreUI> m_scoreUI;
    Ref<DangerIconUI> m_dangerUI;
    OptionalRef<AnimeEventHandler> m_breakEffectUI, m_damageLEffectUI, m_damageMEffectUI, m_damageSEffectUI;
    OptionalRef<UIRandomShake> m_screenShaker;
    UIRandomShakeData m_screenShakeData;
    float m_duration = 0.25f;

    Ptr<VoltageIconUIData> m_data;
    Tween m_tweener;
    float m_startPositionX = 0, m_endPositionX = 0;
    int m_startRate = 0, m_endRate = 0;
    bool m_isBreaked = false;
    KELM_FIELDS(m_baseUI, m_rateUI, m_iconUI, m_scoreUI, m_dangerUI, m_breakEffectUI, m_damageLEffectUI,
                m_damageMEffectUI, m_damageSEffectUI, m_screenShaker, m_screenShakeData, m_duration)
};

/// The three markers. Anything but the three params is ignored.
class VoltageIconUIList : public Component {
public:
    /// At the end of a frame in which any marker showed its break, with the data of all broken ones in order.
    Action<List<Ptr<VoltageIconUIData>>> OnBreaked;

    /// The player's record of one param.
    void SetData(PARAM_TYPE type, Ptr<const VoltageIconUIData::ParamData> data);
    void UpdateDisp(PARAM_TYPE type);
    void OnDamage(PARAM_TYPE type, DamageType damageType);
    /// Calls back when all three pop-ups have ended.
    void ShowScoreUI(const Scores& scores, Action<> onEnded = {});
    void SetState(PARAM_TYPE type, StunSystem::State myState, StunSystem::State rivalState);
    Ref<VoltageIconUI> GetUI(PARAM_TYPE type) const;
    /// Empty for anything but the three params.
    Ptr<VoltageIconUIData> GetUIData(PARAM_TYPE type) const;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override { OnBreaked = nullptr; }

    Ref<VoltageIconUI> m_vocalIconUI, m_danceIconUI, m_styleIconUI;
    float m_leftLimitPosX = 0, m_rightLimitPosX = 0;
    float m_length = 0;
    PerParam<Ptr<VoltageIconUIData>> m_iconData{};
    /// Since the last report, and all so far.
    List<Ptr<VoltageIconUIData>> m_breakVoltageList, m_breakedVoltageList;
    KELM_FIELDS(m_vocalIconUI, m_danceIconUI, m_styleIconUI, m_leftLimitPosX, m_rightLimitPosX)
};

} // namespace kelm
