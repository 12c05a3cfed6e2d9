/*
 * Shows a card's growth, appeals, skills and abilities in a paged popup and lets the player toggle
 * its lock. `DoOpen` stores what the opener gave and fills the view; `PreUpdateDisp` rebuilds the
 * skill list and `SetDisp` the rest, so turning to another card takes both. A lock tap changes
 * only the card in memory, and `PlayLockTask` sends the difference from `m_isLock` before paging,
 * before the popup's own closing and before the screens that may reload the card. Closing clears
 * `m_cardData`, and callbacks that arrive later recognise a closed popup by that null.
 */
#include "ui/popups/card_detail.h"

#include "core/sequence.h"
#include "core/show_only.h"
#include "live_rules/live_utils.h"
#include "master/texts/bool_string.h"
#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/cards/ability_rows.h"
#include "ui/cards/card_params.h"
#include "ui/dialogs/info_bar.h"
#include "ui/images/card_image.h"
#include "ui/lists/simple_scroll.h"
#include "ui/popups/card_view.h"
#include "ui/popups/skill_details.h"
#include "userdata/cards/ability_data.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/skill_data.h"
#include "userdata/items/reward_data.h"
#include "userdata/managers/mng_card_data.h"

namespace kelm {

/// One appeal of a card. A special appeal has no cost.
namespace card_detail {

class AppealPlateUI : public CachableBehaviour {
public:
    /// Hidden for null.
    void SetDisp(const Ptr<LiveAppealMst>& appeal) {
        SetActive(static_cast<bool>(appeal));
        if (!appeal) return;
        m_nameUI->SetText(appeal->LiveAppealNameWithLevel());
        m_detailUI->SetText(appeal->LiveAppealDetail());
        m_powerUI->SetText(appeal->MainAppealPowerUint());
        m_typeUI->SetSpriteName(ToIconTypeSpriteName(appeal->EffectiveAbility()));
        if (m_costUI) m_costUI->SetText(appeal->ConsumptionAp());
    }

private:
    Ref<Label> m_nameUI, m_detailUI, m_powerUI;
    OptionalRef<Label> m_costUI;
    Ref<Sprite> m_typeUI;
    KELM_FIELDS(m_nameUI, m_detailUI, m_powerUI, m_costUI, m_typeUI)
};

/// One cell of a card's skills: its icon, hidden for an empty entry.
class SkillItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<SkillData>> {
public:
    Action<Ptr<SkillData>> mReleased, mHold, mReleasedOrHold;

    void SetDisp(const Ptr<SkillData>& skill) override {
        // Stored before the null check, so that an empty cell lets go of its former skill and
        // `UpdateDisp` repeats the empty state.
        m_data = skill;
        m_skillIconUI->SetActive(bool(skill));
        if (!skill) return;
        m_skillIconUI->SetDisp(skill);
        m_skillIconUI->SetLevelActive(true);
    }
    void UpdateDisp() override { SetDisp(m_data); }

private:
    // The handlers read `m_data` when they fire, so they need no new wiring when `SetDisp` gives
    // the cell another skill.
    void OnCreateCell() override {
        m_skillIconUI->mReleased(Weak(this, [this] { mReleased(m_data); }));
        m_skillIconUI->mHold(Weak(this, [this] { mHold(m_data); }));
        m_skillIconUI->mReleasedOrHold(Weak(this, [this] { mReleasedOrHold(m_data); }));
    }

    Ptr<SkillData> m_data;
    Ref<UISkillIcon> m_skillIconUI;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_skillIconUI)
};

class SkillScrollUI : public MultilineScrollUI<SkillItemUI> {};
/// A card's skills in a row; each cell's taps and holds come out as the list's.
class SkillListUI : public UISimpleScrollBase<SkillItemUI, Ptr<SkillData>, SkillScrollUI> {
public:
    Action<Ptr<SkillData>> mReleased, mHold, mReleasedOrHold;

private:
    // Each cell action looks up the list's action only when it fires, so one assigned to the list
    // after the cells were made still takes effect.
    void OnInitializedItem(const Ref<SkillItemUI>& cell, int, const Ptr<SkillData>&) override {
        cell->mReleased = Weak(this, [this](const Ptr<SkillData>& skill) { mReleased(skill); });
        cell->mHold = Weak(this, [this](const Ptr<SkillData>& skill) { mHold(skill); });
        cell->mReleasedOrHold = Weak(this, [this](const Ptr<SkillData>& skill) { mReleasedOrHold(skill); });
    }
};

KELM_COMPONENT(SkillItemUI)
KELM_COMPONENT(SkillListUI)

KELM_COMPONENT(AppealPlateUI)

} // namespace card_detail

Ref<CardDetailUI> CardDetailUI::m_instance1, CardDetailUI::m_instance2;

KELM_COMPONENT(CardDetailUI)

void CardDetailUI::DoOpen(const Ptr<CardData>& card, const PtrList<CardData>& list, bool isPositionFix,
                          const Ref<SceneNode>& caller, bool canChange, Action<> onChanged) {
    if (!card) return;
    // `ApplyTab` switches between the bases by their alpha alone, so all of them have to be active
    // first, whatever state the scene left them in.
    if (!m_isInit) {
        m_isInit = true;
        for (const Ref<Widget>& base : m_baseUIList) base->SetActive(true);
    }
    m_cardList = ToList(NotNull(list));
    m_cardData = card;
    // The starting point for `PlayLockTask`: only a lock that differs from this one is sent.
    m_isLock = card->IsLock();
    m_caller = caller;
    m_onChanged = std::move(onChanged);
    m_canChange = canChange;
    m_isPositionFix = isPositionFix;
    // Leaving this way settles the lock first and closes only after that. `Forget` is handed to
    // the closer, since the lock task still needs `m_cardData`.
    Show(Weak(this, [this] { PlayLockTask(m_uiDialog->Closer(Weak(this, &CardDetailUI::Forget))); }));
    // Set silently because `ApplyTab` is called below in any case; it has to run even if the tab
    // was `APPEAL` already.
    m_selectedTabType.SetValueWithoutCallback(TabType::APPEAL);
    SetPageCount(m_cardList.size());
    ApplyTab();
    PreUpdateDisp();
    SetDisp(card);
}

void CardDetailUI::UpdateDisp() {
    SetDisp(m_cardData);
}

void CardDetailUI::SetDisp(const Ptr<CardData>& card) {
    if (!card) return;
    // Takes both the opener's permission and an own card, so another player's card stays read-only
    // even when the opener passes true.
    const bool canChange = m_canChange && card->IsMine();
    for (const Ref<SceneObject>& control : m_changeUIList) control->SetActive(canChange);
    m_titleLabelUI->SetText(card->CardName());
    m_cardImageUI->SetDisp(card);
    m_lockButtonUI->SetSpriteName(ToButtonLock(card->IsLock()));
    SetGrowthDisp(card);
    for (int i = 0; i < m_bestPositionUIList.Count(); ++i)
        m_bestPositionUIList[i]->SetDisp(PositionTypeExt::FromIndex(i), card);
    m_positionFixUI->SetActive(m_isPositionFix);
    m_positionNotFixUI->SetActive(!m_isPositionFix);
    m_talentLevelUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, card->TalentLevel(), card->TalentLevelMax());
    SetAppealDisp(card);
    SetCenterSkillDisp(card);
    SetAbilityDisp(card);
    m_abilityEditButtonUI->SetGrayOut(card->AbilitySlot() == 0);
    // Needs a main character besides the right to change the card. It comes after the loop over
    // `m_changeUIList`, so this condition has the last word should the button be in that list too.
    m_memorialButtonUI->SetActive(canChange && card->CharaMst()->IsMain());
    m_idolSphereButtonUI->SetActive(canChange);
}

void CardDetailUI::ApplyTab() {
    m_tabButtonUIList.SetType(m_selectedTabType.Value());
    DictionaryExtensions::SetAlpha(m_baseUIList, m_selectedTabType.Value());
}

void CardDetailUI::PreUpdateDisp() {
    if (!m_cardData) return;
    const Ptr<CardData> card = m_cardData;
    m_baseUIList[static_cast<int>(TabType::SKILL)]->SetActive(true);
    // Holds the card that the list was filled from, so a skill's details go with that card and not
    // with whatever `m_cardData` has become. An empty entry opens nothing.
    m_skillListUI->mReleasedOrHold = Weak(this, [card](const Ptr<SkillData>& skill) {
        if (skill) SkillDetailUI::Open(card, skill, ToList(NotNull(card->SkillList())));
    });
    m_skillListUI->ClearAndCreate(card->SkillList());
    // Judged by the entries and not by the length: a list whose entries all fail `IsValid` counts
    // as empty too.
    m_skillEmptyUI->SetActive(
        !Any(card->SkillList(), [](const Ptr<SkillData>& skill) { return IsValid(skill); }));
}

void CardDetailUI::SetGrowthDisp(const Ptr<CardData>& card) {
    m_levelUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, card->Level(), card->LevelMax());
    m_expUI->SetText(card->NeedExp());
    m_expBarUI->SetFillAmount(card->ExpAmount());
    m_chanceRankUI->SetText(card->ChanceRank());
    m_dearUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, card->Dear(), card->DearMax());
    m_paramUI->SetDisp(card);
}

void CardDetailUI::SetAppealDisp(const Ptr<CardData>& card) {
    const Ptr<LiveAppealMst> appeal = card->LiveAppealMst();
    m_liveAppealUI->SetDisp(appeal);
    // `HasSpecialAppeal` decides, and null hides the plate, so either the plate's place or the
    // empty notice is in use.
    m_specialAppealUI->SetDisp(card->HasSpecialAppeal() ? card->SpecialAppealMst() : nullptr);
    m_specialAppealEmptyUI->SetActive(!card->HasSpecialAppeal());
    // Without a live appeal there is nothing to calculate from, and the label says 0.
    if (m_attackPowerUI) m_attackPowerUI->SetText(appeal ? LiveUtils::CalcAttackPower(*card, *appeal) : 0);
}

void CardDetailUI::SetCenterSkillDisp(const Ptr<CardData>& card) {
    const Ptr<SkillData> center = card->CenterSkillData();
    // One flag drives the icon, the label and the empty notice, so the notice never appears
    // together with the other two.
    const bool hasCenter = IsValid(center);
    m_centerSkillIconUI->SetActive(hasCenter);
    m_centerSkillIconUI->SetDisp(center);
    m_centerSkillIconUI->SetLevelActive(true);
    m_centerSkillLabelUI.SetActive(hasCenter);
    if (hasCenter) m_centerSkillLabelUI.SetDisp(center, false);
    m_centerSkillEmptyUI->SetActive(!hasCenter);
}

void CardDetailUI::SetAbilityDisp(const Ptr<CardData>& card) {
    const bool isMine = card->IsMine();
    m_abilityBaseUIList->SetDisp(card);
    m_abilityIconUIList->SetLevelActive(isMine);
    // An own card shows its abilities with their levels; for any other card they come from the
    // master data and the levels are hidden.
    isMine ? m_abilityIconUIList->SetDisp(card) : m_abilityIconUIList->SetDispFromMst(card);
    // Needs no `Weak`, as it captures the card and the flag by value and nothing of the popup.
    // Each `SetDisp` replaces it, so it matches the card shown.
    m_abilityIconUIList->mReleasedOrHold = [card, isMine](const Ptr<AbilityData>& ability) {
        AbilityDetailUI::Open(ability, ability->Level(), isMine,
                              isMine ? ToList(NotNull(card->AbilityList())) : PtrList<AbilityData>());
    };
    m_abilityEmptyUI->SetActive(card->AbilitySlot() == 0);
}

void CardDetailUI::OnCreate() {
    // A tap on the tab already selected changes nothing; another one reaches `ApplyTab` through
    // `mChanged`.
    m_tabButtonUIList.mReleased() =
        Weak(this, [this](TabType tab) { m_selectedTabType.SetValueIfNotEqual(tab); });
    m_selectedTabType.mChanged = Weak(this, &CardDetailUI::ApplyTab);
    m_cardImageUI->Button()->mReleased = Weak(this, [this] { CardViewUI::Open(ShownSetter(), m_cardData); });
    m_lockButtonUI->mReleased = Weak(this, &CardDetailUI::ToggleLock);
    m_supportCardButtonUI->mReleased =
        Weak(this, [this] { m_updateSupportCardTask.Play(m_cardData, m_onChanged); });
    // A screen opened from here may bring the card anew from the server, which would drop a lock that only
    // the popup knows of: the server learns it first.
    const std::pair<Ref<UIButtonEvent>, void (CardDetailUI::*)()> screens[] = {
        {m_memorialButtonUI, &CardDetailUI::OpenMemorialScene},
        {m_abilityEditButtonUI, &CardDetailUI::OpenAbilityEditScene},
        {m_costumeEditButtonUI, &CardDetailUI::OpenCostumeEditScene},
        {m_idolSphereButtonUI, &CardDetailUI::OpenIdolSphereScene},
    };
    for (const auto& [button, open] : screens)
        button->mReleased = Weak(this, [this, open] { PlayLockTask(Weak(this, open)); });
}

void CardDetailUI::OnDestroy() {
    PagedPopup::OnDestroy();
    // `Forget` keeps the opener's action beyond the closing, so it is let go here.
    m_onChanged = {};
    // Clears only the pointer to this popup, so the other one stays reachable.
    for (Ref<CardDetailUI>* instance : {&m_instance1, &m_instance2})
        if (*instance == this) *instance = {};
    m_selectedTabType.Dispose();
}

void CardDetailUI::OpenMemorialScene() {
    OpenMemorial(ShownSetter(), m_cardData->CardMst());
}
void CardDetailUI::OpenAbilityEditScene() {
    OpenAbilityEdit(ShownSetter(), m_cardData, Changed());
}
void CardDetailUI::OpenCostumeEditScene() {
    OpenCostumeEdit(ShownSetter(), m_cardData, Changed());
}
void CardDetailUI::OpenIdolSphereScene() {
    // The first action rebuilds the skill list when the popup shows again, which `Changed` leaves
    // out because `UpdateDisp` does not touch that list.
    OpenIdolSphere(ShownSetter(), m_cardData, Weak(this, &CardDetailUI::PreUpdateDisp), Changed());
}

// Everything is read when the action fires: after a closing `UpdateDisp` finds no card and shows
// nothing, yet the opener is still told.
Action<> CardDetailUI::Changed() {
    return Weak(this, [this] {
        UpdateDisp();
        m_onChanged();
    });
}

// The lock of the card being left is settled first. The neighbour is looked up only then, from the
// card shown at that moment.
void CardDetailUI::Paging(int offset) {
    PlayLockTask(Weak(this, [this, offset] {
        TurnTo(Neighbour(m_cardList, offset, [&](const Ptr<CardData>& card) { return IsShown(card); }));
    }));
}

bool CardDetailUI::IsShown(const Ptr<CardData>& card) const {
    // The id finds the card again when the list holds another object for it: two objects with id 7
    // are the same card. Two objects with id 0 are not, and match only if they are the same
    // object.
    return card == m_cardData || (card->UniqId() != 0 && card->UniqId() == m_cardData->UniqId());
}

void CardDetailUI::TurnTo(const Ptr<CardData>& card) {
    m_cardData = card;
    // The starting point must move with the card. If it stayed true from a locked card, an
    // unlocked one would look changed and cause a needless request.
    m_isLock = card->IsLock();
    PreUpdateDisp();
    SetDisp(card);
}

void CardDetailUI::ToggleLock() {
    const bool isLock = !m_cardData->IsLock();
    // `m_isLock` is left as it was, which is what marks the change as unsent. The opener is told
    // below before the server knows.
    m_cardData->SetIsLock(isLock);
    InfoBarUI::Open(ToChangeLockMessage(isLock));
    m_onChanged();
    UpdateDisp();
}

void CardDetailUI::PlayLockTask(const Action<>& next) {
    if (!m_cardData) return next(); // closed already
    const bool isLock = m_cardData->IsLock();
    // From an unlocked start, one tap makes the two differ and sends a request; a second tap makes
    // them equal again, and nothing is sent.
    if (isLock == m_isLock) return next();
    m_lockTask.Play(m_cardData, isLock, Weak(this, [=, this] {
                        // Takes the value that was sent and not the card's present one, so a
                        // toggle made during the request still counts as a difference next time.
                        // `next` is copied into the action, as the reference may not outlive this
                        // call.
                        m_isLock = isLock;
                        next();
                    }));
}

void CardDetailUI::Forget() {
    m_cardData = nullptr;
}

Action<bool> CardDetailUI::ShownSetter() {
    // `self` is tested inside and not through `Weak`, which would skip the whole action once the
    // popup is destroyed and leave the caller hidden.
    return [caller = m_caller, self = Ref<CardDetailUI>(this)](bool isShown) {
        SetActiveIfNotNull(caller, isShown);
        if (self) self->SetActive(isShown);
    };
}

List<Ref<CardDetailUI>> CardDetailUI::Popups() {
    List<Ref<CardDetailUI>> popups;
    for (const Ref<CardDetailUI>& popup : {m_instance1, m_instance2})
        if (popup) popups.push_back(popup);
    return popups;
}

void CardDetailUI::SetInstance(const Ref<SceneObject>& instance1, const Ref<SceneObject>& instance2) {
    m_instance1 = instance1 ? instance1->GetComponent<CardDetailUI>() : Ref<CardDetailUI>();
    m_instance2 = instance2 ? instance2->GetComponent<CardDetailUI>() : Ref<CardDetailUI>();
}

void CardDetailUI::OpenFromCardData(const Ptr<CardData>& card, const PtrList<CardData>& list,
                                    const Ref<SceneNode>& caller, Action<> onChanged) {
    // Both flags are true, but `SetDisp` still withholds the controls when the card is not the
    // player's own.
    OpenFromCardData(card, list, caller, true, true, std::move(onChanged));
}

void CardDetailUI::OpenFromCardData(const Ptr<CardData>& card, const PtrList<CardData>& list,
                                    const Ref<SceneNode>& caller, bool canChange, bool isPositionFix,
                                    Action<> onChanged) {
    // `SetInstance` has to have run before, with an object that carries the popup.
    m_instance1->DoOpen(card, list, isPositionFix, caller, canChange, std::move(onChanged));
}

void CardDetailUI::OpenFromCardData2(const Ptr<CardData>& card, const PtrList<CardData>& list,
                                     const Ref<SceneNode>& caller, bool canChange, bool isPositionFix,
                                     Action<> onChanged) {
    m_instance2->DoOpen(card, list, isPositionFix, caller, canChange, std::move(onChanged));
}

void CardDetailUI::OpenFromRewardCard(const Ptr<RewardCardData>& reward, const Ref<SceneNode>& caller) {
    OpenFromCardData(reward->CardData(), {}, caller);
}

void CardDetailUI::OpenFromRewardCard(const Ptr<CardData>& card, bool isPositionFix,
                                      const Ref<SceneNode>& caller) {
    OpenFromCardData(card, {}, caller, false, isPositionFix);
}

void CardDetailUI::Close() {
    // Skips a popup that does not exist. The call is qualified because the plain name would find
    // this static `Close`, which takes no argument.
    for (const Ref<CardDetailUI>& popup : Popups())
        popup->Popup::Close(Weak(popup.Get(), &CardDetailUI::Forget));
}

} // namespace kelm
