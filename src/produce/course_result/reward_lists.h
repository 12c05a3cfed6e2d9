#pragma once

#include "content/sound/se_player.h"
#include "platform/tween/tween.h"
#include "ui/effects/animation_players.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/item_icon.h"
#include "ui/lists/simple_scroll.h"
#include "userdata/items/reward_data.h"

// The two lists of what a course dropped. Each slot lights up in its turn with a flash around a copy of its
// icon, after which the icon itself stands in the slot.
namespace kelm::course_result {

/// The slots that light up, of which there are always at least so many.
inline constexpr int REWARD_SLOT_COUNT = 8;

/// What the two kinds of slot share. `Cell` has the two icons, `m_animPlayer`, `m_duration` and `m_ease`.
template <class Cell, class Data>
class RewardCellUI : public ScrollItemBehaviour {
public:
    bool CanPlayEffect() const { return Index() < REWARD_SLOT_COUNT; }
    bool CannotPlayEffect() const { return Index() > REWARD_SLOT_COUNT - 1; }
    bool IsValid() const { return bool(m_data); }
    bool IsInvalid() const { return !m_data; }

    void UpdateDisp() { Self().SetDisp(m_data); }
    /// Only a timer of `m_duration`: it lights the slot at its start and puts the icon in at its end.
    Tween GetTween() {
        Self().StaticIcon()->SetActive(false);
        return Tweens::To([](float) {}, 0, 1, Self().m_duration)
            .SetEase(Self().m_ease)
            .OnStart(Weak(this, &RewardCellUI::PlayEffect))
            .OnComplete(Weak(this, &RewardCellUI::ShowIcon));
    }
    /// Only in the slots that light up, and only with a reward.
    void PlayEffect() {
        if (!CanPlayEffect() || IsInvalid()) return;
        Self().OnPlayEffect();
        SeTypeExt::Play(SeType::COMMON_GET);
        Self().StaticIcon()->SetActive(false);
        Self().AnimIcon()->SetActive(true);
        Self().m_animPlayer->Replay();
    }
    /// The effect stops, and its object goes out.
    void Stop() { Self().m_animPlayer->Stop(); }
    /// A slot whose effect runs is left to it; any other lights up now and shows its icon.
    void Complete() {
        Self().OnComplete();
        if (Self().m_animPlayer->GetSceneObject()->IsActiveSelf()) return;
        PlayEffect();
        if (IsValid()) ShowIcon();
    }

protected:
    /// Keeps the reward, and shows it in both icons; an empty slot hides its icon. A slot with a reward
    /// leaves its icon as the entrance has it.
    bool Show(const Ptr<Data>& data) {
        m_data = data;
        if (!data) {
            Self().StaticIcon()->SetActive(false);
            return false;
        }
        Self().StaticIcon()->SetDisp(data);
        Self().AnimIcon()->SetDisp(data);
        return true;
    }
    void ShowIcon() {
        Self().StaticIcon()->SetActive(true);
        Self().AnimIcon()->SetActive(false);
    }

    Ptr<Data> m_data;

private:
    Cell& Self() { return static_cast<Cell&>(*this); }
};

class RewardItemUI : public RewardCellUI<RewardItemUI, RewardItemData>,
                     public IUISimpleScrollItem<Ptr<RewardItemData>> {
public:
    /// Tapped or held: both icons.
    void mReleasedOrHold(Action<> handler);
    /// Null for an empty slot.
    void SetDisp(const Ptr<RewardItemData>& data) override;
    void UpdateDisp() override { RewardCellUI::UpdateDisp(); }

private:
    friend RewardCellUI;
    const Ref<UIItemIcon>& StaticIcon() const { return m_itemIconUI; }
    const Ref<UIItemIcon>& AnimIcon() const { return m_itemIconAnim; }
    void OnPlayEffect() { m_isCompleted = false; }
    void OnComplete() { m_isCompleted = true; }

    Ref<UIItemIcon> m_itemIconUI;
    Ref<UIItemIcon> m_itemIconAnim;
    Ref<AnimeEventHandler> m_animPlayer;
    float m_duration = 0.3f;
    Ease m_ease = Ease::Linear;
    KELM_MORE_FIELDS(RewardCellUI, m_itemIconUI, m_itemIconAnim, m_animPlayer, m_duration, m_ease)

private:
    bool m_isCompleted = false;
};

class RewardCardUI : public RewardCellUI<RewardCardUI, RewardCardData>,
                     public IUISimpleScrollItem<Ptr<RewardCardData>> {
public:
    /// Called by both icons on a tap or a hold.
    Action<> mReleasedOrHold;
    /// Null for an empty slot.
    void SetDisp(const Ptr<RewardCardData>& data) override;
    void UpdateDisp() override { RewardCellUI::UpdateDisp(); }

private:
    friend RewardCellUI;
    const Ref<UICardIconSimple>& StaticIcon() const { return m_cardIconUI; }
    const Ref<UICardIconSimple>& AnimIcon() const { return m_cardIconAnim; }
    void OnPlayEffect() {}
    void OnComplete() {}
    void OnDestroy() override { mReleasedOrHold = {}; }

    Ref<UICardIconSimple> m_cardIconUI;
    Ref<UICardIconSimple> m_cardIconAnim;
    Ref<AnimeEventHandler> m_animPlayer;
    float m_duration = 0.3f;
    Ease m_ease = Ease::Linear;
    KELM_MORE_FIELDS(RewardCellUI, m_cardIconUI, m_cardIconAnim, m_animPlayer, m_duration, m_ease)
};

/// The slots of a list enter one after another, `m_interval` seconds apart.
template <class Cell, class Data, class Scroll>
class RewardListUI : public UISimpleScrollBase<Cell, Ptr<Data>, Scroll> {
    using Base = UISimpleScrollBase<Cell, Ptr<Data>, Scroll>;

public:
    /// Told of the reward of a slot that is tapped or held.
    Action<Ptr<Data>> mReleasedOrHold;

    /// None if every slot is empty.
    optional<TweenSequence> GetSequence() {
        if (std::ranges::none_of(this->Items(), [](const Ptr<Data>& data) { return bool(data); }))
            return std::nullopt;
        const TweenSequence sequence = Tweens::Sequence();
        for (const Ref<Cell>& cell : this->ItemList()) {
            const int index = cell->Index();
            if (index < 0 || !std::cmp_less(index, this->Items().size()) || !this->Items()[index]) continue;
            sequence.Insert(static_cast<float>(index) * m_interval, cell->GetTween());
        }
        return sequence;
    }
    void Stop() {
        this->ForEach([](const Ref<Cell>& cell) { cell->Stop(); });
    }
    void Complete() {
        this->ForEach([](const Ref<Cell>& cell) { cell->Complete(); });
    }

protected:
    void OnInitializedItem(const Ref<Cell>& cell, int, const Ptr<Data>& data) override {
        Action<> handler = Weak(this, [this, data] { mReleasedOrHold(data); });
        if constexpr (std::is_same_v<Cell, RewardCardUI>)
            cell->mReleasedOrHold = std::move(handler);
        else
            cell->mReleasedOrHold(std::move(handler));
    }
    void OnDestroy() override { mReleasedOrHold = {}; }

private:
    float m_interval = 0.12f;
    KELM_MORE_FIELDS(Base, m_interval)
};

class RewardItemScrollUI : public MultilineScrollUI<RewardItemUI> {};
class RewardCardScrollUI : public MultilineScrollUI<RewardCardUI> {};
class RewardItemListUI : public RewardListUI<RewardItemUI, RewardItemData, RewardItemScrollUI> {};
class RewardCardListUI : public RewardListUI<RewardCardUI, RewardCardData, RewardCardScrollUI> {};

} // namespace kelm::course_result
