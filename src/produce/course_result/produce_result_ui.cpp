/*
 * Builds the two reward lists and plays the first result window as one tween: the reward block
 * moves in, the cards and then the items appear, and the producer's panel follows.
 * `ClearAndCreate` makes the slots and `SetDisp` parks the block; both have to come before `Play`,
 * which collects the sequences of the lists and the panel. `Complete` drops the tween and puts
 * each part into its final state. The lists are locked while their slots appear and get their
 * former scroll setting back afterwards.
 */
#include "produce/course_result/produce_result_ui.h"

#include "core/task.h"
#include "ui/popups/card_detail.h"
#include "ui/popups/item_detail.h"

namespace kelm::course_result {

KELM_COMPONENT(ProduceResultUI)

namespace {

/// Off the screen until the sequence moves it in.
constexpr float PARKED_Y = 9999;

/// Empty slots up to the count that lights up; a longer list stays as it is.
template <class T>
List<Ptr<T>> FilledUp(List<Ptr<T>> list) {
    if (list.Count() < REWARD_SLOT_COUNT) list.resize(REWARD_SLOT_COUNT);
    return list;
}

} // namespace

void ProduceResultUI::ClearAndCreate(const QuestResultData& result, Action<> onCompleted) {
    List<Ptr<RewardItemData>> items = result.RewardItemList();
    List<Ptr<RewardCardData>> cards = result.RewardCardList();
    // A list can be dragged only when its view holds no more cells than it has rewards.
    m_rewardItemOutlineUI->SetActive(m_rewardItemListUI->ItemCount() <= items.Count());
    // Both counts are read before `FilledUp` pads the lists below; afterwards empty slots would
    // count as rewards.
    m_rewardCardOutlineUI->SetActive(m_rewardCardListUI->ItemCount() <= cards.Count());
    MultiTask task;
    task.Add([this, items = FilledUp(std::move(items))](Action<> next) {
        m_rewardItemListUI->ClearAndCreate(items, next);
    });
    task.Add([this, cards = FilledUp(std::move(cards))](Action<> next) {
        m_rewardCardListUI->ClearAndCreate(cards, next);
    });
    // Calls back once both lists have been built.
    task.Play(std::move(onCompleted));
}

void ProduceResultUI::SetDisp(const QuestResultData& result) {
    m_rewardItemListUI->mReleasedOrHold = [](const Ptr<RewardItemData>& item) {
        ItemDetailUI::OpenFromIItemData(item);
    };
    m_rewardCardListUI->mReleasedOrHold =
        Weak(this, [this](const Ptr<RewardCardData>& card) { CardDetailUI::OpenFromRewardCard(card, this); });
    m_producerExpUI->SetDisp(result);
    m_charaImageUI.SetDispFromCenter();
    // Only the height hides the block. The first update of the move in `Play` sets y to 0 and
    // starts from the same x.
    m_rewardBaseUI->SetLocalPosition(m_moveFrom, PARKED_Y, 0);
}

void ProduceResultUI::Stop() {
    m_rewardItemListUI->Stop();
    m_rewardCardListUI->Stop();
}

void ProduceResultUI::Play(Action<> onCompleted) {
    // Remembered before locking, since a list may have been unable to scroll to begin with.
    m_isCardScrollEnable = m_rewardCardListUI->IsEnable();
    m_isItemScrollEnable = m_rewardItemListUI->IsEnable();
    m_rewardCardListUI->SetIsEnable(false);
    m_rewardItemListUI->SetIsEnable(false);
    // A list may have no sequence to offer. Its part is then left out below, while the pause
    // before it remains.
    const optional<TweenSequence> cards = m_rewardCardListUI->GetSequence();
    const optional<TweenSequence> items = m_rewardItemListUI->GetSequence();
    const TweenSequence producer = m_producerExpUI->GetSequence();
    producer.OnStart(Weak(this, [this] { m_windowAnimSound.Play(); }));
    // Ends an earlier run, so that two sequences never move the same widgets.
    m_tween.Kill();

    const TweenSequence sequence = Tweens::Sequence();
    sequence.AppendInterval(m_delay)
        .Append(Tweens::To(Weak(this,
                                [this](float v) {
                                    m_rewardBaseUI->SetLocalPosition(std::lerp(m_moveFrom, m_moveTo, v), 0,
                                                                     0);
                                }),
                           0, 1, m_moveDuration)
                    .SetEase(m_moveEase)
                    .OnStart(Weak(this,
                                  [this] {
                                      m_rewardBaseUI->SetActive(true);
                                      m_windowAnimSound.Play();
                                  })))
        .AppendInterval(m_moveInterval)
        .AppendInterval(m_cardInterval);
    if (cards) sequence.Append(*cards);
    sequence.AppendInterval(m_itemInterval);
    if (items) sequence.Append(*items);
    // Placed before the producer's part, so the rewards can already be dragged while the
    // experience counts up.
    sequence.AppendCallback(Weak(this, &ProduceResultUI::RestoreScrolls))
        .AppendInterval(m_expInterval)
        .Append(producer);
    m_tween = sequence.SetUnscaled().OnComplete(std::move(onCompleted));
}

void ProduceResultUI::RestoreScrolls() {
    m_rewardItemListUI->SetIsEnable(m_isItemScrollEnable);
    m_rewardCardListUI->SetIsEnable(m_isCardScrollEnable);
}

void ProduceResultUI::Complete() {
    // The tween has to go first, or its next update would overwrite the final values set below.
    // The emptied member also makes `IsPlaying` false, so the next tap moves on.
    std::exchange(m_tween, {}).Kill();
    // Needed when the tap comes before the sequence has reached its own restore; after that it
    // sets the same values again.
    RestoreScrolls();
    m_rewardItemListUI->Complete();
    m_rewardCardListUI->Complete();
    m_producerExpUI->Complete();
    m_rewardBaseUI->SetLocalPosition(m_moveTo, 0, 0);
    m_rewardBaseUI->SetActive(true);
}

} // namespace kelm::course_result
