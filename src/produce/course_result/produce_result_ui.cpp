// The first window: what the course dropped, and what the producer gained.

#include "content/sound/se_player.h"
#include "master/player/const.h"
#include "master/player/player_level.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "produce/course_result/result_step.h"
#include "produce/course_result/result_widgets.h"
#include "ui/effects/animation_players.h"
#include "ui/icons/reward_icon.h"
#include "ui/images/chara_image.h"
#include "ui/lists/simple_scroll.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::course_result {

/// Holds one of the two, or neither.
struct RewardSlot {
    Ptr<RewardCardData> card{};
    Ptr<RewardItemData> item{};
};

class RewardSlotUI : public ScrollItemBehaviour {
public:
    void SetDisp(const RewardSlot& slot) {
        m_isFilled = slot.card || slot.item;
        m_rewardIconUI->SetActive(m_isFilled);
        if (slot.card) m_rewardIconUI->SetDisp(slot.card, GetComponentInParent<ResultWindow>());
        if (slot.item) m_rewardIconUI->SetDisp(slot.item);
    }

    bool IsFilled() const { return m_isFilled; }
    Entrance& Icon() const { return *m_entrance; }

    void PlayEffect() {
        if (!m_isFilled || std::exchange(m_hasPlayed, true)) return;
        m_animPlayer->Replay();
        mPlayed();
    }

    Action<> mPlayed;

private:
    Ref<UIRewardIcon> m_rewardIconUI;
    Ref<Entrance> m_entrance;
    Ref<AnimeEventHandler> m_animPlayer;
    bool m_isFilled = false;
    bool m_hasPlayed = false;
    KELM_FIELDS(m_rewardIconUI, m_entrance, m_animPlayer)
};
KELM_COMPONENT(RewardSlotUI)

/// A row of slots, of which those in view light up one by one. It scrolls only after that.
class RewardSlotListUI : public UISimpleScrollBase<RewardSlotUI, RewardSlot> {
public:
    static constexpr int REWARD_SLOT_COUNT = 8;

    void SetDisp(List<RewardSlot> slots) {
        m_moreUI->SetActive(slots.Count() > REWARD_SLOT_COUNT);
        slots.resize(std::max(slots.Count(), REWARD_SLOT_COUNT));
        ClearAndCreate(std::move(slots));
        SetIsEnable(false);
        for (const Ref<RewardSlotUI>& cell : ItemList()) {
            cell->Icon().Hide();
            cell->mPlayed = Weak(this, [this] { m_getSound.Play(); });
        }
    }

    TweenSequence GetSequence() {
        const TweenSequence sequence = Tweens::Sequence();
        for (const Ref<RewardSlotUI>& cell : CellsInView()) {
            const float at = static_cast<float>(cell->Index()) * m_interval;
            sequence.Insert(at, cell->Icon().GetTween())
                .InsertCallback(at, Weak(cell, &RewardSlotUI::PlayEffect));
        }
        return sequence.AppendCallback(Weak(this, &RewardSlotListUI::Complete));
    }

    void Complete() {
        for (const Ref<RewardSlotUI>& cell : ItemList()) cell->Icon().Complete();
        if (IsEnable()) return;
        for (const Ref<RewardSlotUI>& cell : CellsInView()) cell->PlayEffect();
        SetIsEnable(true);
    }

private:
    List<Ref<RewardSlotUI>> CellsInView() const {
        return FindAll(ItemList(), [](const Ref<RewardSlotUI>& cell) {
            return cell->IsFilled() && cell->Index() < REWARD_SLOT_COUNT;
        });
    }

    Ref<SceneObject> m_moreUI;
    float m_interval = 0.12f;
    SpacedSound m_getSound{SeType::COMMON_GET};
    KELM_MORE_FIELDS(MultilineScrollUI, m_moreUI, m_interval)
};
KELM_COMPONENT(RewardSlotListUI)

/// A balance of stars or coins, and beside it what was added, or that it is full.
class BalanceUI : public CachableBehaviour {
public:
    void SetDisp(Rise rise, u32 reward, bool isLimit) {
        m_counterUI->SetDisp(rise);
        m_addValueUI->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, reward);
        m_addValueUI->SetActive(!isLimit);
        m_maxUI->SetActive(isLimit);
        m_entrance->Hide();
        m_additionUI->Hide();
    }

    Tween GetSequence() {
        return Tweens::Sequence()
            .Append(m_entrance->GetTween())
            .Append(m_counterUI->GetTween())
            .Append(m_additionUI->GetTween());
    }

    void Complete() {
        m_entrance->Complete();
        m_counterUI->Complete();
        m_additionUI->Complete();
    }

private:
    Ref<Entrance> m_entrance, m_additionUI;
    Ref<CounterUI> m_counterUI;
    Ref<Label> m_addValueUI;
    Ref<SceneObject> m_maxUI;
    KELM_FIELDS(m_entrance, m_additionUI, m_counterUI, m_addValueUI, m_maxUI)
};
KELM_COMPONENT(BalanceUI)

/// The producer's level, and the gauge towards the next.
class ProducerExpUI : public CachableBehaviour {
public:
    void SetDisp(const QuestResultData& result) {
        m_growth = {{result.OldLevel(), result.NewLevel()},
                    {result.OldExp(), result.NewExp()},
                    PlayerLevelTable::GetExp};
        m_addExpLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, m_growth.exp.Gain());
        m_levelUpMarkUI->SetActive(false);
        ShowExp(result.OldLevel(), result.OldExp());
    }

    bool IsRising() const { return m_growth.exp.Gain() > 0; }

    Tween GetSequence() {
        return m_growth.CreateSequence(m_levelDuration, Weak(this, &ProducerExpUI::ShowExp),
                                       Weak(this, &ProducerExpUI::OnLevelUp));
    }

    void Complete() {
        ShowExp(m_growth.level.after, m_growth.exp.after);
        m_levelUpMarkUI->SetActive(m_growth.level.Gain() > 0);
    }

private:
    void ShowExp(u32 level, u32 exp) {
        const bool isMaxLevel = m_growth.level.after >= PlayerLevelTable::MaxLevel();
        m_levelLabelUI->SetText(level);
        m_expBarUI->SetFillAmount(isMaxLevel ? 0 : m_growth.FillAt(level, exp));
        m_expLabelUI->SetText(isMaxLevel ? 0 : Rise{exp, PlayerLevelTable::GetExp(level + 1)}.Gain());
    }

    void OnLevelUp(u32 level) {
        m_levelLabelUI->SetText(level);
        m_levelUpMarkUI->SetActive(true);
        for (const Ref<UIOnceScale>& pop : m_pops) pop->Play();
        m_animPlayer->Replay();
        SeTypeExt::Play(SeType::LEVEL_UP);
    }

    Ref<Label> m_levelLabelUI, m_expLabelUI, m_addExpLabelUI;
    Ref<Sprite> m_expBarUI;
    Ref<SceneObject> m_levelUpMarkUI;
    Ref<AnimeEventHandler> m_animPlayer;
    List<Ref<UIOnceScale>> m_pops;
    float m_levelDuration = 0.7f;
    LevelGrowth m_growth;
    KELM_FIELDS(m_levelLabelUI, m_expLabelUI, m_addExpLabelUI, m_expBarUI, m_levelUpMarkUI, m_animPlayer,
                m_pops, m_levelDuration)
};
KELM_COMPONENT(ProducerExpUI)

class ProduceResultUI : public ComposedWindow {
    void SetDisp(const QuestResultData& result) override {
        // A co-op live comes here won or lost, and with no course behind it.
        if (result.QuestResultType() == QUEST_RESULT_TYPE::COOP_LIVE)
            m_titleLabelUI->SetText(m_coopLiveTitle);
        m_charaImageUI.SetDispFromCenter();
        m_rewardCardListUI->SetDisp(
            Select(result.RewardCardList(), [](const auto& card) { return RewardSlot{.card = card}; }));
        m_rewardItemListUI->SetDisp(
            Select(result.RewardItemList(), [](const auto& item) { return RewardSlot{.item = item}; }));
        m_producerExpUI->SetDisp(result);
        ShowStars(*MngPlayerData::StarData(), *result.RewardStarData());

        const u32 coins = GetAmountIfNotNull(result.OldCurrencyList(), CURRENCY_TYPE::FREE);
        const u32 maxCoins = GetValue(CONST_ID::MAX_FREE);
        m_coinUI->SetDisp(Rise::StartingAt(coins, result.Coin(), maxCoins), result.Coin(), coins >= maxCoins);
        for (const Ref<Entrance>& block : {m_rewardBaseUI, m_producerBaseUI, m_addExpUI}) block->Hide();
    }

    void ShowStars(const StarData& balance, const StarData& reward) {
        int index = 0;
        for (const PARAM_TYPE type : {PARAM_TYPE::VOCAL, PARAM_TYPE::DANCE, PARAM_TYPE::STYLE}) {
            const bool isLimit = balance.IsLimit(type);
            const u32 gain = reward.GetAmount(type);
            m_starUIList[index++]->SetDisp(Rise::EndingAt(balance.GetAmount(type), gain, isLimit), gain,
                                           isLimit);
        }
    }

    void Compose(const TweenSequence& sequence) override {
        sequence.Append(m_rewardBaseUI->GetTween())
            .AppendInterval(m_interval)
            .Append(m_rewardCardListUI->GetSequence())
            .Append(m_rewardItemListUI->GetSequence())
            .AppendInterval(m_interval)
            .Append(m_producerBaseUI->GetTween())
            .AppendInterval(m_interval);
        AppendGauges(sequence, m_producerExpUI->GetSequence(), m_producerExpUI->IsRising());
        sequence.Append(m_addExpUI->GetTween())
            .Append(Together(m_starUIList, &BalanceUI::GetSequence))
            .Append(m_coinUI->GetSequence());
    }

    void ShowEnd() override {
        for (const Ref<Entrance>& block : {m_rewardBaseUI, m_producerBaseUI, m_addExpUI}) block->Complete();
        m_rewardCardListUI->Complete();
        m_rewardItemListUI->Complete();
        m_producerExpUI->Complete();
        for (const Ref<BalanceUI>& star : m_starUIList) star->Complete();
        m_coinUI->Complete();
    }

    CharaImageUI m_charaImageUI;
    Ref<Entrance> m_rewardBaseUI, m_producerBaseUI, m_addExpUI;
    Ref<RewardSlotListUI> m_rewardCardListUI, m_rewardItemListUI;
    Ref<ProducerExpUI> m_producerExpUI;
    List<Ref<BalanceUI>> m_starUIList; ///< Vocal, dance, style.
    Ref<BalanceUI> m_coinUI;
    Ref<Label> m_titleLabelUI;
    string m_coopLiveTitle;
    float m_interval = 0.15f;
    KELM_FIELDS(m_charaImageUI, m_rewardBaseUI, m_producerBaseUI, m_addExpUI, m_rewardCardListUI,
                m_rewardItemListUI, m_producerExpUI, m_starUIList, m_coinUI, m_titleLabelUI, m_coopLiveTitle,
                m_interval)
};
KELM_COMPONENT(ProduceResultUI)

} // namespace kelm::course_result
