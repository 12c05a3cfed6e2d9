/*
 * Draws one card's growth, values, appeals, skills and abilities on the card popup. SetDisp fills
 * everything but the skill list, which PreUpdateDisp builds on its own. The selected tab lives in
 * m_selectedTabType: a tapped tab button writes it, and its change callback runs ApplyTab, which
 * updates the buttons and the opacity of the two bases. A tap or hold on a skill travels from the
 * icon through SkillItemUI and SkillListUI to the handler that PreUpdateDisp installed, which
 * opens the skill's details.
 */
#include "ui/popups/card_sheet.h"

#include "core/sequence.h"
#include "core/show_only.h"
#include "live_rules/live_utils.h"
#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/cards/ability_rows.h"
#include "ui/lists/simple_scroll.h"
#include "ui/popups/skill_details.h"
#include "userdata/cards/ability_data.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/skill_data.h"

namespace kelm {

/// One appeal of a card. A special appeal has no cost.
class AppealPlateUI : public CachableBehaviour {
public:
    /// Hidden for null.
    void SetDisp(const Ptr<LiveAppealMst>& appeal) {
        // The plate is switched before the null test, so one that showed an appeal earlier is
        // hidden for a card without it instead of keeping the old text.
        SetActive(static_cast<bool>(appeal));
        if (!appeal) return;
        m_nameUI->SetText(appeal->LiveAppealNameWithLevel());
        m_detailUI->SetText(appeal->LiveAppealDetail);
        m_powerUI->SetText(appeal->MainAppealPowerUint());
        m_typeUI->SetSpriteName(ToIconTypeSpriteName(appeal->EffectiveAbility));
        // A plate laid out without a cost label leaves m_costUI empty, and the cost is skipped.
        if (m_costUI) m_costUI->SetText(appeal->ConsumptionAp);
    }

private:
    Ref<Label> m_nameUI, m_detailUI, m_powerUI;
    OptionalRef<Label> m_costUI;
    Ref<Sprite> m_typeUI;
    KELM_FIELDS(m_nameUI, m_detailUI, m_powerUI, m_costUI, m_typeUI)
};

namespace card_detail {

/// One cell of a card's skills: its icon, hidden for an empty entry.
class SkillItemUI : public ScrollItemBehaviour {
public:
    Action<Ptr<SkillData>> mReleased, mHold, mReleasedOrHold;

    void SetDisp(const Ptr<SkillData>& skill) {
        // Stored even when null: the handlers from OnCreate read this field when they fire, so
        // they must find the entry that the cell shows now.
        m_data = skill;
        m_skillIconUI->SetActive(bool(skill));
        if (!skill) return;
        m_skillIconUI->SetDisp(skill);
        m_skillIconUI->SetLevelActive(true);
    }

private:
    void OnCreate() override {
        // Set up once for the life of the cell. The lambdas look up m_data at the time of the tap,
        // so SetDisp can change the skill without registering them again.
        m_skillIconUI->mReleased(Weak(this, [this] { mReleased(m_data); }));
        m_skillIconUI->mHold(Weak(this, [this] { mHold(m_data); }));
        m_skillIconUI->mReleasedOrHold(Weak(this, [this] { mReleasedOrHold(m_data); }));
    }

    Ptr<SkillData> m_data;
    Ref<UISkillIcon> m_skillIconUI;
    KELM_FIELDS(m_skillIconUI)
};

/// A card's skills in a row; each cell's taps and holds come out as the list's.
class SkillListUI : public UISimpleScrollBase<SkillItemUI, Ptr<SkillData>> {
public:
    Action<Ptr<SkillData>> mReleased, mHold, mReleasedOrHold;

private:
    void OnInitializedItem(const Ref<SkillItemUI>& cell, int, const Ptr<SkillData>&) override {
        // The list's own action is read when the cell fires, not copied here, so a handler put on
        // the list later still reaches cells that already exist.
        cell->mReleased = Weak(this, [this](const Ptr<SkillData>& skill) { mReleased(skill); });
        cell->mHold = Weak(this, [this](const Ptr<SkillData>& skill) { mHold(skill); });
        cell->mReleasedOrHold = Weak(this, [this](const Ptr<SkillData>& skill) { mReleasedOrHold(skill); });
    }
};

KELM_COMPONENT(SkillItemUI)
KELM_COMPONENT(SkillListUI)

} // namespace card_detail

KELM_COMPONENT(AppealPlateUI)
KELM_COMPONENT(CardSheetUI)

void CardSheetUI::OnCreate() {
    // Tapping a button only writes the value; the redraw comes from mChanged below.
    m_tabs.mReleased() = Weak(this, [this](TabType tab) { m_selectedTabType.SetValueIfNotEqual(tab); });
    m_selectedTabType.mChanged = Weak(this, &CardSheetUI::ApplyTab);
}

void CardSheetUI::ShowFirstTab() {
    // Done on the first opening only. From then on the tabs differ by alpha, not by being active.
    if (!m_isInit) {
        m_isInit = true;
        for (const Ref<Widget>& base : m_baseUIList) base->SetActive(true);
    }
    // The value may already be APPEAL, as on a first opening or after closing on that tab, so the
    // redraw cannot depend on a change: it is set silently and ApplyTab is called directly.
    m_selectedTabType.SetValueWithoutCallback(TabType::APPEAL);
    ApplyTab();
}

void CardSheetUI::ApplyTab() {
    m_tabs.SetType(m_selectedTabType.Value());
    DictionaryExtensions::SetAlpha(m_baseUIList, m_selectedTabType.Value());
}

void CardSheetUI::PreUpdateDisp(const Ptr<CardData>& card) {
    // This may run before ShowFirstTab has made the bases active, so the skill base is switched on
    // before its list is filled. The tab's number is its index here, so the enum and m_baseUIList
    // must keep the same order.
    m_baseUIList[static_cast<int>(TabType::SKILL)]->SetActive(true);
    // Replaced on each call, so that the details open with this card. Empty entries do nothing,
    // and the list handed over for the details leaves them out.
    m_skillListUI->mReleasedOrHold = Weak(this, [this, card](const Ptr<SkillData>& skill) {
        if (skill) SkillDetailUI::Open(card, skill, ToList(NotNull(card->SkillList())));
    });
    m_skillListUI->ClearAndCreate(card->SkillList());
    // Validity is tested, not length: a list that holds only invalid entries still gets the empty
    // note.
    m_skillEmptyUI->SetActive(
        !Any(card->SkillList(), [](const Ptr<SkillData>& skill) { return IsValid(skill); }));
}

void CardSheetUI::SetDisp(const Ptr<CardData>& card, bool isPositionFix) {
    // The card is dereferenced straight away, so it must not be null.
    ShowGrowth(*card);
    m_paramUI->SetDisp(card);
    // The place in the list decides the position type, so the entries must follow the order of
    // PositionTypeExt::FromIndex.
    for (int i = 0; i < m_bestPositionUIList.Count(); ++i)
        m_bestPositionUIList[i]->SetDisp(PositionTypeExt::FromIndex(i), card);
    m_positionFixUI->SetActive(isPositionFix);
    m_positionNotFixUI->SetActive(!isPositionFix);

    const Ptr<LiveAppealMst> appeal = card->LiveAppealMst();
    m_liveAppealUI->SetDisp(appeal);
    // The calculation needs an actual appeal; a card without one shows a power of 0.
    m_attackPowerUI->SetText(appeal ? LiveUtils::CalcAttackPower(*card, *appeal) : 0);
    // Null hides the plate, and the empty note on the next line takes its place.
    m_specialAppealUI->SetDisp(card->HasSpecialAppeal() ? card->SpecialAppealMst() : nullptr);
    m_specialAppealEmptyUI->SetActive(!card->HasSpecialAppeal());

    ShowCenterSkill(card);
    ShowAbilities(card);
}

void CardSheetUI::ShowGrowth(const CardData& card) {
    m_levelUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, card.Level(), card.LevelMax());
    m_expUI->SetText(card.NeedExp());
    m_expBarUI->SetFillAmount(card.ExpAmount());
    m_chanceRankUI->SetText(card.ChanceRank());
    m_dearUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, card.Dear(), card.DearMax());
    m_talentLevelUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, card.TalentLevel(), card.TalentLevelMax());
}

void CardSheetUI::ShowCenterSkill(const Ptr<CardData>& card) {
    const Ptr<SkillData> center = card->CenterSkillData();
    const bool hasCenter = IsValid(center);
    m_centerSkillIconUI->SetActive(hasCenter);
    // The icon gets the skill even when it is not valid, since it is hidden by then; the label is
    // filled only for a valid one.
    m_centerSkillIconUI->SetDisp(center);
    m_centerSkillIconUI->SetLevelActive(true);
    m_centerSkillLabelUI.SetActive(hasCenter);
    if (hasCenter) m_centerSkillLabelUI.SetDisp(center, false);
    m_centerSkillEmptyUI->SetActive(!hasCenter);
}

void CardSheetUI::ShowAbilities(const Ptr<CardData>& card) {
    const bool isMine = card->IsMine();
    m_abilityBaseUIList->SetDisp(card);
    // Slots count here, not abilities: a card with two slots and nothing in them does not get the
    // empty note.
    m_abilityEmptyUI->SetActive(card->AbilitySlot() == 0);
    m_abilityIconUIList->SetLevelActive(isMine);
    // The player's own card shows its ability data; another card is drawn from its master data,
    // with the levels switched off above.
    isMine ? m_abilityIconUIList->SetDisp(card) : m_abilityIconUIList->SetDispFromMst(card);
    // Both values are captured so that a later tap matches what was drawn. For a card that is not
    // the player's, the details get an empty ability list.
    m_abilityIconUIList->mReleasedOrHold = [card, isMine](const Ptr<AbilityData>& ability) {
        AbilityDetailUI::Open(ability->Mst(), ability->Level(), isMine,
                              isMine ? card->AbilityList() : PtrList<AbilityData>());
    };
}

} // namespace kelm
