#pragma once

#include "content/sound/sound_controller.h"
#include "core/scene/cachable_behaviour.h"
#include "platform/tween/tween.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/card_growth.h"
#include "userdata/cards/chara_data.h"

// One card's row of the card window: its level and experience, its affection and its idol's fans.
namespace kelm {
class AnimeEventHandler;
class Label;
class Sprite;
class UICardIconSimple;
class UIOnceScale;
class Widget;
} // namespace kelm

namespace kelm::course_result {

/// A count of a row: its base widget slides from one local x to another and pauses, then the number counts.
class CardCountUI : public CachableBehaviour {
protected:
    /// The slide, the pause and a count from `from` to `to` that hands each value to `onUpdate` and calls
    /// `onCountStart` as it begins; `onCompleted` at the end.
    Tween CreateSequence(Action<float> onUpdate, u32 from, u32 to, Action<> onCountStart,
                         Action<> onCompleted);
    void SetMoved(bool isMoved);

    Ref<Widget> m_baseUI;
    /// Local x of the base widget before and after the move.
    float m_moveFrom = 40, m_moveTo = 0;
    float m_moveDuration = 0.25f;
    Ease m_moveEase = Ease::OutCubic;
    /// Seconds between the move and the count.
    float m_moveInterval = 0.1f;
    float m_numberDuration = 0.45f;
    Ease m_numberEase = Ease::Linear;
    KELM_FIELDS(m_baseUI, m_moveFrom, m_moveTo, m_moveDuration, m_moveEase, m_moveInterval, m_numberDuration,
                m_numberEase)
};

/// The card's affection: a gauge that slides in, then counts up, and celebrates when it becomes full.
class CardDearUI : public CardCountUI {
public:
    /// Reads the card before the course and the card now.
    void SetDisp(const CardData& oldCardData, const Ptr<CharaData>& oldCharaData, const CardParamData& data);
    /// `onPlaySe` is called as the count reaches the maximum; `isPlayGaugeSe` loops the gauge sound while
    /// it counts.
    Tween GetSequence(Action<> onPlaySe, bool isPlayGaugeSe);
    /// `value` is the affection shown, unrounded.
    void OnUpdateNumber(float value, const Action<>& onPlaySe);
    /// Shows the end once, however far the count has come.
    void Complete();
    /// Silences the looping gauge sound, if it plays.
    void StopSe();

private:
    Ref<UIOnceScale> m_gaugeScaleUI, m_scaleUI;
    Ref<Label> m_currentUI, m_maxUI;
    Ref<Sprite> m_barUI;
    Ref<AnimeEventHandler> m_animPlayer;
    u32 m_oldDear = 0, m_nowDear = 0, m_maxDear = 0;
    /// The card is at its maximum affection after the course.
    bool m_isMaxDear = false;
    SoundController m_dearSeController;
    bool m_isCompleted = false;
    KELM_MORE_FIELDS(CardCountUI, m_gaugeScaleUI, m_scaleUI, m_currentUI, m_maxUI, m_barUI, m_animPlayer)
};

/// The fans of the card's idol: a count that slides in and counts up.
class CardFanNumberUI : public CardCountUI {
public:
    /// Reads the idol before the course and the card now.
    void SetDisp(const CardData& oldCardData, const Ptr<CharaData>& oldCharaData, const CardParamData& data);
    Tween GetSequence();
    void OnUpdateNumber(float value);
    /// Shows the end once, however far the count has come.
    void Complete();

private:
    Ref<Label> m_currentUI;
    Ref<UIOnceScale> m_scaleUI;
    u32 m_oldFanNumber = 0, m_nowFanNumber = 0;
    bool m_isCompleted = false;
    KELM_MORE_FIELDS(CardCountUI, m_currentUI, m_scaleUI)
};

/// A card of the main deck: its experience gauge fills level by level, then its affection and fans count.
class CardItemUI : public CachableBehaviour {
public:
    void SetDisp(const CardData& oldCardData, const Ptr<CharaData>& oldCharaData, const CardParamData& data);
    /// The level animation, which calls `onPlaySe` at each level gained and loops the gauge sound while it
    /// runs if `isPlayGaugeSe`.
    Tween GetSequence(const Action<>& onPlaySe, bool isPlayGaugeSe);
    Tween GetDearSequence(Action<> onPlaySe, bool isPlayGaugeSe) {
        return m_dearUI->GetSequence(std::move(onPlaySe), isPlayGaugeSe);
    }
    Tween GetFanSequence() { return m_fanNumberUI->GetSequence(); }
    /// The gauge filled as far as `value` between the experience at which the level begins and the next's.
    void OnUpdateExp(u32 expMin, u32 expMax, float value);
    /// Shows how the card stands now.
    void Complete();
    /// Silences the looping gauge sounds of the level and the affection.
    void StopSe();

    u32 AddDear() const { return m_addDear; }
    u32 AddExp() const { return m_nowExp - m_oldExp; }
    u32 AddLevel() const { return m_nowLevel - m_oldLevel; }

private:
    TweenSequence CreateLevelSequence(const Action<>& onPlaySe);
    void OnLevelUp(u32 level, const Action<>& onPlaySe);
    /// The table's experience at the start of that level of the card, 0 where there is no such level.
    u32 ExpAt(u32 level) const;

    Ref<Widget> m_normalLevelUpIcon, m_effectLevelUpIcon;
    Ref<UICardIconSimple> m_normalCardIconUI, m_effectCardIconUI;
    Ref<AnimeEventHandler> m_animPlayer;
    Ref<Label> m_levelLabelUI;
    Ref<UIOnceScale> m_levelScaleUI, m_expGaugeScaleUI;
    Ref<Sprite> m_expBarUI;
    Ref<CardDearUI> m_dearUI;
    Ref<CardFanNumberUI> m_fanNumberUI;
    /// Seconds to fill one whole level of the gauge.
    float m_levelDuration = 0.5f;
    Ptr<CardData> m_cardData;
    u32 m_oldLevel = 0, m_nowLevel = 0, m_oldExp = 0, m_nowExp = 0;
    bool m_isLevelUp = false;
    SoundController m_expSeController;
    u32 m_addDear = 0;
    KELM_FIELDS(m_normalLevelUpIcon, m_effectLevelUpIcon, m_normalCardIconUI, m_effectCardIconUI,
                m_animPlayer, m_levelLabelUI, m_levelScaleUI, m_expGaugeScaleUI, m_expBarUI, m_dearUI,
                m_fanNumberUI, m_levelDuration)
};

} // namespace kelm::course_result
