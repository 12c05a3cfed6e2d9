// The second window: the experience, affection and fans that the unit's cards gained.

#include "core/kelm_tester.h"
#include "core/scene/frame_wait_utils.h"
#include "live_kit/result/effect_sound.h"
#include "platform/widgets/label.h"
#include "produce/course_result/card_item_ui.h"
#include "produce/course_result/growth.h"
#include "produce/course_result/result_step.h"
#include "ui/layout/layout_helpers.h"
#include "ui/text/label_ext.h"
#include "userdata/decks/deck_data.h"

namespace kelm::course_result {

namespace {

/// The card's entry among the result's card parameters, or null.
Ptr<CardParamData> ParamOf(const QuestResultData& data, const CardData& oldCard) {
    // Matched by unique id, not by position, so the parameter list may be in another order than
    // the old cards; empty entries are skipped.
    return Find(data.CardParamList(), [&](const Ptr<CardParamData>& entry) {
        return entry && entry->CardUniqid() == oldCard.CardUniqId();
    });
}

} // namespace

// Plays three phases in a row, level, affection and fans, each one started by the callback of the
// one before. `m_isCompleted` steers the whole run: `SetDisp` clears it, and the last phase, a
// tutorial run or a skip sets it. Call `SetDisp` before `Play`, since rows are chosen by whether
// it left them active.
class CardResultUI : public ResultWindow {
public:
    void SetDisp(const QuestResultData& data) override {
        // Without this a second result would count as already shown, and `Play` would call back
        // without animating.
        m_isCompleted = false;
        // The rows must exist before the loop below, even if `OnCreate` has not run yet.
        Init();
        m_expLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, data.Data().card_exp);
        m_dearLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, data.Data().dear);
        m_fanNumberLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, data.Data().fan_number);
        for (int i = 0; i < m_cardItemUIList.Count(); ++i) {
            const Ptr<CardData> oldCard = ElementAtOrDefault(data.OldCardList(), i);
            const Ptr<CardParamData> param = oldCard ? ParamOf(data, *oldCard) : nullptr;
            // A position without a card, or one the result says nothing of, shows no row.
            const bool isShown = param && param->CardData();
            m_cardItemUIList[i]->SetActive(isShown);
            if (isShown)
                m_cardItemUIList[i]->SetDisp(*oldCard, ElementAtOrDefault(data.OldCharaList(), i), *param);
        }
    }

    void Play(Action<> onCompleted) override {
        // After a skip there is nothing left to animate, but the caller still gets its callback.
        if (m_isCompleted) return onCompleted();
        if (KelmTester::IsTutorial()) {
            m_isCompleted = true;
            return onCompleted();
        }
        PlayLevelSequence(Weak(this, [this, onCompleted] {
            PlayDearSequence(Weak(this, [this, onCompleted] {
                PlayFanNumberSequence(Weak(this, [this, onCompleted] {
                    m_isCompleted = true;
                    onCompleted();
                }));
            }));
        }));
    }

    // True from `SetDisp` on, even before `Play` and between two phases, because it reads the flag
    // and not the tweens.
    bool IsPlaying() const override { return !m_isCompleted; }

    void Complete() override {
        // Set before the kills: completing the running phase calls its `next`, and `PlayPhase`
        // must then see the flag and pass straight through to `onCompleted` instead of building
        // another phase.
        m_isCompleted = true;
        for (Tween* sequence : {&m_levelSequence, &m_fanNumberSequence, &m_dearSequence})
            std::exchange(*sequence, {}).Kill(true);
        // Comes after the kills, so that the final state is written over whatever the tweens last
        // showed.
        for (const Ref<CardItemUI>& row : ShownRows()) row->Complete();
    }

private:
    void OnCreate() override { Init(); }
    void OnDestroy() override {
        // Killed without completing, unlike in `Complete`, so no further phase starts during
        // teardown.
        for (const Tween& sequence : {m_levelSequence, m_fanNumberSequence, m_dearSequence}) sequence.Kill();
    }

    void Init() {
        // Runs once, from `SetDisp` or `OnCreate`, whichever comes first; a second pass would
        // instantiate the rows again.
        if (std::exchange(m_isInit, true)) return;
        m_cardItemUIList = m_cardItemUIContainer.Instantiate<CardItemUI>(MainDeckData::CARD_SLOT_COUNT);
    }

    // Indices into this list are not deck positions: with positions 0, 2 and 3 shown, index 1 is
    // position 2. The sound carrier and the animated rows both come from this list, so their
    // indices agree.
    List<Ref<CardItemUI>> ShownRows() const {
        return FindAll(m_cardItemUIList, [](const Ref<CardItemUI>& row) { return row->IsActiveSelf(); });
    }

    /// Every shown row's animation from `delay` on, side by side, in unscaled time; `next` once the longest
    /// has ended, or at once after a skip.
    template <class GetTween>
    void PlayPhase(Tween& sequence, float delay, GetTween getTween, Action<> next, Action<> onStart = {}) {
        if (m_isCompleted) return next();
        sequence.Kill();
        const TweenSequence phase = Tweens::Sequence();
        const List<Ref<CardItemUI>> rows = ShownRows();
        // All rows are inserted at the same time, so the phase lasts `delay` plus the longest row:
        // 0.2 with rows of 0.5 and 1.5 seconds gives 1.7.
        for (int i = 0; i < rows.Count(); ++i) phase.Insert(delay, getTween(*rows[i], i));
        sequence = phase.SetUnscaled().OnStart(std::move(onStart)).OnComplete([rows, next] {
            // Sounds stop before `next`, which may begin a phase with a gauge sound of its own
            // that `StopSe` would silence too.
            for (const Ref<CardItemUI>& row : rows)
                if (row) row->StopSe();
            next();
        });
    }

    void PlayLevelSequence(Action<> next) {
        const int carrier = GaugeSoundCarrier(Select(ShownRows(), [](const Ref<CardItemUI>& row) {
            return CardGain{row->AddExp(), row->AddLevel()};
        }));
        const Action<> onPlaySe = Weak(this, &CardResultUI::PlayLevelUpSe);
        // The lambda may capture locals by reference because `PlayPhase` calls it before returning
        // and does not keep it.
        PlayPhase(
            m_levelSequence, m_levelUpTweenDelay,
            [&](CardItemUI& row, int i) { return row.GetSequence(onPlaySe, i == carrier); }, std::move(next));
    }

    void PlayDearSequence(Action<> next) {
        // The first row with the largest gain carries the gauge sound, as in the level phase.
        const int carrier = GaugeSoundCarrier(Select(ShownRows(), [](const Ref<CardItemUI>& row) {
            // Affection has no levels, so the second part is 0 for each row and the gain alone
            // decides.
            return CardGain{row->AddDear(), 0};
        }));
        const Action<> onPlaySe = Weak(this, &CardResultUI::PlayDearMaxSe);
        PlayPhase(
            m_dearSequence, m_dearTweenDelay,
            [&](CardItemUI& row, int i) { return row.GetDearSequence(onPlaySe, i == carrier); },
            std::move(next), PlayMoveAnimSound());
    }

    void PlayFanNumberSequence(Action<> next) {
        PlayPhase(
            m_fanNumberSequence, m_fanNumberTweenDelay,
            [](CardItemUI& row, int) { return row.GetFanSequence(); }, std::move(next), PlayMoveAnimSound());
    }

    Action<> PlayMoveAnimSound() const {
        // Holds a copy of the controller rather than `this`, so it needs no `Weak`.
        return [sound = m_moveAnimSound] { sound.Play(); };
    }

    void PlayLevelUpSe() { PlaySpaced(m_levelUpSeType, &CardResultUI::m_isPlayLevelUpSe); }
    void PlayDearMaxSe() { PlaySpaced(m_dearMaxSeType, &CardResultUI::m_isPlayDearMaxSe); }

    /// Rows that reach something within `m_sePlayTime` of each other make its sound once.
    void PlaySpaced(SeType type, bool CardResultUI::*isPlaying) {
        // Dropped calls do not extend the wait: with 0.1 seconds, calls at 0, 0.06 and 0.12 sound
        // at 0 and 0.12.
        if (this->*isPlaying) return;
        SeTypeExt::Play(type);
        this->*isPlaying = true;
        FrameWaitUtils::CallWaitForSeconds(m_sePlayTime,
                                           Weak(this, [this, isPlaying] { this->*isPlaying = false; }));
    }

    ContainerUI m_cardItemUIContainer;
    Ref<Label> m_expLabelUI, m_dearLabelUI, m_fanNumberLabelUI;
    SeType m_levelUpSeType = SeType::LEVEL_UP;
    SeType m_dearMaxSeType = SeType::DEAR_MAX;
    /// Seconds.
    float m_sePlayTime = 0.1f;
    /// Seconds from the start of each phase to its rows' animations.
    float m_levelUpTweenDelay = 0, m_dearTweenDelay = 0, m_fanNumberTweenDelay = 0;
    EffectSeController m_moveAnimSound;
    List<Ref<CardItemUI>> m_cardItemUIList; ///< By position.
    bool m_isInit = false;
    Tween m_levelSequence, m_fanNumberSequence, m_dearSequence;
    bool m_isCompleted = false;
    // One flag per sound, so a level-up does not mute a full affection gauge.
    bool m_isPlayLevelUpSe = false, m_isPlayDearMaxSe = false;
    KELM_FIELDS(m_cardItemUIContainer, m_expLabelUI, m_dearLabelUI, m_fanNumberLabelUI, m_levelUpSeType,
                m_dearMaxSeType, m_sePlayTime, m_levelUpTweenDelay, m_dearTweenDelay, m_fanNumberTweenDelay,
                m_moveAnimSound)
};
KELM_COMPONENT(CardResultUI)

} // namespace kelm::course_result
