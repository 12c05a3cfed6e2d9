#pragma once

#include "core/enums/damage_type.h"
#include "live_kit/hud/gauges.h"
#include "live_rules/stun_system.h"
#include "ui/effects/motion_effects.h"

namespace kelm {

class AnimeEventHandler;
class DangerTextUI;
class LifeUI;
class LiveIdolFaceUI;
class LivePlayerData;
class OverKillEffectUI;
class TargetTypeUI;

/// A side's panel in a versus live: its main idol's face, its target, lives and SP, and what befalls it. It
/// only shows; the screen says when. Its piece is `PlayerPanel` in Layouts/Live/panels.xml.
class NewPlayerUI : public Component {
public:
    /// The hits on one place, by their size. Each may be left out.
    class DamageEffectUI {
    public:
        /// Empty for no damage, or a size that is left out.
        Ref<AnimeEventHandler> GetEffect(DamageType type) const;
        /// From its start. Calls back at once if there is none of that size.
        void Play(DamageType type, Action<> onCompleted = {}) const;

    private:
        OptionalRef<AnimeEventHandler> m_damageLEffectUI, m_damageMEffectUI, m_damageSEffectUI;
        KELM_FIELDS(m_damageLEffectUI, m_damageMEffectUI, m_damageSEffectUI)
    };

    /// The hits on each param, and on none in particular.
    class DamageEffectManager {
    public:
        /// None for anything but `NONE` and the three params.
        const DamageEffectUI* GetEffect(PARAM_TYPE type) const;
        /// Calls back at once when there is no effect for it.
        void Play(PARAM_TYPE paramType, DamageType damageType, Action<> onCompleted = {}) const;

    private:
        DamageEffectUI m_volcaEffectUI, m_danceEffectUI, m_styleEffectUI, m_allEffectUI;
        KELM_FIELDS(m_volcaEffectUI, m_danceEffectUI, m_styleEffectUI, m_allEffectUI)
    };

    void SetDisp(Ptr<LivePlayerData> side);

    // These two do nothing without a side.
    void UpdateDispForSpGauge();
    void UpdateDispForIdolFace();
    /// With a flash and a sound.
    void UpdateDispForTargetType();
    /// The lives; and, once only, the over-kill of a bound side.
    void UpdateDispForBreakedVoltageIcon();

    /// `NONE` is damage on no param in particular.
    void OnDamage(PARAM_TYPE paramType, DamageType damageType);
    void OnStun(StunSystem::State state);
    /// The target is not shown.
    void OnNormalAppeal(PARAM_TYPE targetType);
    void SetEnableDangerEffect(bool isEnable);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<LiveIdolFaceUI> m_idolFaceUI;
    Ref<TargetTypeUI> m_targetTypeUI;
    Ref<LifeUI> m_lifeUI;
    Ref<GaugeUI> m_spGaugeUI;
    Ref<DangerTextUI> m_dangerTextUI;
    Ref<OverKillEffectUI> m_overKillEffectUI;
    Ref<AnimeEventHandler> m_spGaugeMaxEffectUI, m_normalAppealEffectUI;
    /// Its first common event shakes the face.
    Ref<AnimeEventHandler> m_stunAnimeEventHandler;
    DamageEffectManager m_damageEffectManager;
    OptionalRef<UIRandomShake> m_screenShacker;
    Ref<UIRandomShake> m_idolFaceShacker;
    UIRandomShakeData m_damageSFaceShackeData, m_damageMFaceShackeData, m_damageLFaceShackeData;

    Ptr<LivePlayerData> m_data;
    const Ptr<SpGaugeUIData> m_spGaugeUIData = New<SpGaugeUIData>();
    bool m_isOverKilled = false;
    KELM_FIELDS(m_idolFaceUI, m_targetTypeUI, m_lifeUI, m_spGaugeUI, m_dangerTextUI, m_overKillEffectUI,
                m_spGaugeMaxEffectUI, m_normalAppealEffectUI, m_stunAnimeEventHandler, m_damageEffectManager,
                m_screenShacker, m_idolFaceShacker, m_damageSFaceShackeData, m_damageMFaceShackeData,
                m_damageLFaceShackeData)
};

} // namespace kelm
