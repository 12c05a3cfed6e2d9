#pragma once

#include "content/sound/sound_controller.h"
#include "core/scene/cachable_behaviour.h"
#include "live_kit/result/effect_sound.h"
#include "platform/tween/tween.h"
#include "ui/effects/animation_players.h"
#include "ui/effects/motion_effects.h"
#include "ui/text/label_ext.h"
#include "ui/text/sprite_number.h"
#include "userdata/items/currency_data.h"
#include "userdata/quests/quest_result_data.h"

namespace kelm {
class Sprite;
} // namespace kelm

namespace kelm::course_result {

/// The producer's level and the gauge towards the next, then the stars and the coins that the course added.
class ProducerExpUI : public CachableBehaviour {
public:
    /// What was added beside a balance, or that the balance is full.
    struct AddParamUI {
        Ref<Widget> m_widget;
        Ref<Label> m_addValue;
        Ref<SceneObject> m_maxUI;
        KELM_FIELDS(m_widget, m_addValue, m_maxUI)

        void ShowMax(bool isLimit);
        void SetAlpha(float alpha);
        /// `textId` is not used: the value shows as "+N".
        void SetAddText(SYSTEM_TEXT_ID textId, u32 value);
        void SetLocalPositionX(float x);
        void SetLocalPositionY(float y);
    };

    void SetDisp(const QuestResultData& result);
    TweenSequence GetSequence();
    /// Shows the player as she stands now.
    void Complete();

    void OnUpdateExp(u32 expMin, u32 expMax, float value);
    void OnUpdateAddExp(float value);
    void OnUpdateStar(float value);
    void OnUpdateAddStar(float value);
    void OnMoveStarUpdate(float value);
    void OnMoveCoinUpdate(float value);
    void OnUpdateCoin(float value);
    void OnUpdateAddCoin(float value);
    /// `now` × value + `old` × (1 − value), cut to a whole number.
    static u32 LerpUint(u32 old, u32 now, double value);
    void SetCurrencyUI(u32 addCoin);
    TweenSequence CreateLevelSequence();

private:
    void OnDestroy() override { StopExpSound(); }
    void StopExpSound() { std::exchange(m_expSeController, {}).Stop(); }
    void RestartLevelUpEffect();
    /// An addition enters beside the right edge of its label.
    /// Fades the addition in beside the label's printed right end as it rises into line.
    void PlaceAddition(const Ref<Widget>& addition, const Ref<Label>& label, float value) const;
    /// 0 to 1, with `setter`, `m_addStarEase` or the given ease.
    Tween Step(void (ProducerExpUI::*setter)(float), float seconds, optional<Ease> ease) {
        Tween tween = Tweens::To(Weak(this, setter), 0, 1, seconds);
        return ease ? tween.SetEase(*ease) : tween;
    }

    Ref<Widget> m_baseUI;
    Ref<UISpriteNumber> m_levelLabelUI;
    Ref<AnimeEventHandler> m_animPlayer;
    Ref<UIOnceScale> m_expGaugeScaleUI;
    Ref<Sprite> m_expBarUI;
    Ref<Label> m_expLabelUI;
    Ref<Label> m_addExpLabelUI;
    Ref<Widget> m_starBaseUI;
    Ref<Label> m_vocalStarUI, m_danceStarUI, m_styleStarUI;
    AddParamUI m_addVocalStarUI, m_addDanceStarUI, m_addStyleStarUI;
    Ref<Widget> m_freeCurrencyBaseUI;
    Ref<Label> m_freeCurrencyUI;
    AddParamUI m_addCurrencyUI;
    float m_addStarOffsetX = 6;
    float m_addStarOffsetY = -14;
    Ease m_addStarEase = Ease::OutBack;
    float m_starDuration = 0.3f;
    float m_levelDuration = 0.7f;
    float m_moveFrom = 160;
    float m_moveTo = 0;
    float m_moveDuration = 0.25f;
    Ease m_moveEase = Ease::OutCubic;
    float m_moveInterval = 0.15f;
    float m_moveStarDistance = 40;
    Ease m_moveStarEase = Ease::OutCubic;
    float m_starInterval = 0.1f;
    float m_moveCoinDistance = 40;
    Ease m_moveCoinEase = Ease::OutCubic;
    float m_coinInterval = 0.1f;
    EffectSeController m_expItemAnimSound;
    EffectSeController m_addAnimSound;
    KELM_FIELDS(m_baseUI, m_levelLabelUI, m_animPlayer, m_expGaugeScaleUI, m_expBarUI, m_expLabelUI,
                m_addExpLabelUI, m_starBaseUI, m_vocalStarUI, m_danceStarUI, m_styleStarUI, m_addVocalStarUI,
                m_addDanceStarUI, m_addStyleStarUI, m_freeCurrencyBaseUI, m_freeCurrencyUI, m_addCurrencyUI,
                m_addStarOffsetX, m_addStarOffsetY, m_addStarEase, m_starDuration, m_levelDuration,
                m_moveFrom, m_moveTo, m_moveDuration, m_moveEase, m_moveInterval, m_moveStarDistance,
                m_moveStarEase, m_starInterval, m_moveCoinDistance, m_moveCoinEase, m_coinInterval,
                m_expItemAnimSound, m_addAnimSound)

private:
    u32 m_oldLevel = 0, m_nowLevel = 0, m_oldExp = 0, m_nowExp = 0;
    StarDataP m_oldStar, m_nowStar;
    u32 m_oldCoin = 0, m_nowCoin = 0;
    SoundController m_expSeController;
    PtrList<CurrencyData> m_oldCurrencyList;
    /// Where the layout put the two blocks.
    optional<float> m_starBaseX, m_coinBaseX;
};

} // namespace kelm::course_result
