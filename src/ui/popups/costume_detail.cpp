/*
 * Fills the shared costume popup and pages it through a list. The Open variants turn a master row,
 * a costume id or a reward into a CostumeData and meet in DoOpen. m_costumeData is the costume on
 * show: SetDisp sets it, Paging finds its place in the list by it, and DoClose empties it after
 * closing, which tells UpdateDisp that there is nothing to redraw.
 */
#include "ui/popups/costume_detail.h"

#include "master/cards/ability.h"
#include "master/cards/master_skill.h"
#include "master/cards/skill.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/icons/costume_icon.h"
#include "ui/icons/skill_icon.h"
#include "ui/popups/skill_details.h"
#include "userdata/cards/costume_data.h"
#include "userdata/items/reward_data.h"

namespace kelm {

KELM_COMPONENT(CostumeDetailUI)

void CostumeDetailUI::DoOpen(const Ptr<CostumeData>& costume, const PtrList<CostumeData>& list) {
    // std::exchange returns the old flag, so the icons are collected on the first opening only.
    if (!std::exchange(m_isInit, true))
        m_skillIconUIList = m_skillIconUIParent->GetComponentsInChildren<UISkillIcon>(true);
    m_costumeData = costume;
    // Null entries are dropped first, so they are not counted as pages and Paging can dereference
    // each entry it compares.
    m_costumeList = ToList(NotNull(list));
    // DoClose is handed over rather than the plain Popup::Close, because it also clears
    // m_costumeData.
    Show(Weak(this, &CostumeDetailUI::DoClose));
    SetPageCount(m_costumeList.size());
    SetDisp(costume);
}

/// Once it has closed, it shows no costume.
void CostumeDetailUI::DoClose() {
    Popup::Close(Weak(this, [this] { m_costumeData = {}; }));
}

void CostumeDetailUI::OnDestroy() {
    // Only the registered popup withdraws itself; destroying another one leaves the shared
    // instance in place.
    if (Instance().Get() == this) SetInstance({});
}

void CostumeDetailUI::Paging(int offset) {
    // Compared by id and character, not by pointer, so a costume built from a master row still
    // finds its entry in the list. The same id on another character is a different costume.
    SetDisp(Neighbour(m_costumeList, offset, [&](const Ptr<CostumeData>& costume) {
        return costume->Id() == m_costumeData->Id() && costume->CharaId() == m_costumeData->CharaId();
    }));
}

void CostumeDetailUI::SetDisp(const Ptr<CostumeData>& costume) {
    // UpdateDisp passes this very field as `costume`, so it must not be cleared before the
    // assignment.
    m_costumeData = costume;
    m_costumeIconUI->SetDisp(costume);
    m_nameLabelUI->SetText(costume->CostumeName());
    m_abilityGaugeUI->SetFillAmount(costume->CostumeExpAmount());
    m_abilityPercentUI->SetText(SYSTEM_TEXT_ID::COMMON_PERCENT, costume->CostumeExpPercent());
    m_vocalParamUI->SetText(SYSTEM_TEXT_ID::COMMON_PERCENT, costume->VocalParamPercent());
    m_danceParamUI->SetText(SYSTEM_TEXT_ID::COMMON_PERCENT, costume->DanceParamPercent());
    m_styleParamUI->SetText(SYSTEM_TEXT_ID::COMMON_PERCENT, costume->StyleParamPercent());
    ShowEffects(*costume);
}

namespace {

// Shared by the skill, ability and master skill icons. A null row hides the icon, and the action
// is handed over on each draw because it captures the row shown now.
template <class Icon, class Mst>
void ShowIcon(const Ref<Icon>& icon, const Ptr<Mst>& mst, Action<> onOpen) {
    icon->SetActive(static_cast<bool>(mst));
    icon->SetDisp(mst);
    icon->mReleasedOrHold(std::move(onOpen));
}

} // namespace

void CostumeDetailUI::ShowEffects(const CostumeData& costume) {
    const PtrList<SkillMst> skills = costume.SkillMstList();
    for (int i = 0; i < m_skillIconUIList.Count(); ++i) {
        // Icons past the end of the list get null and are hidden: with two skills and four icons,
        // the last two disappear. Skills beyond the number of icons are not drawn.
        const Ptr<SkillMst> skill = ElementAtOrDefault(skills, i);
        ShowIcon(m_skillIconUIList[i], skill, [skill] { SkillDetailUI::Open(skill, false); });
    }
    m_skillEmptyUI->SetActive(NotNull(skills).empty());

    const Ptr<AbilityMst> ability = costume.AbilityMst();
    // A master row carries no level of its own, so the details open at level 1.
    ShowIcon(m_abilityIconUI, ability, [ability] { AbilityDetailUI::Open(ability, 1, false); });
    m_abilityEmptyUI->SetActive(!ability);

    const Ptr<MasterSkillMst> masterSkill = costume.MasterSkillMst();
    ShowIcon(m_masterSkillIconUI, masterSkill,
             [masterSkill] { MasterSkillDetailUI::Open(masterSkill, false); });
    m_masterSkillEmptyUI->SetActive(!masterSkill);
}

// A null costume, or an id without a row, opens nothing: there is nothing to show.
void CostumeDetailUI::Open(const Ptr<CostumeData>& costume, const PtrList<CostumeData>& list) {
    if (costume) Instance()->DoOpen(costume, list);
}

void CostumeDetailUI::Open(const Ptr<CostumeData>& costume) {
    // With an empty list the page count is 0.
    Open(costume, {});
}

void CostumeDetailUI::Open(const Ptr<CostumeMst>& mst, const PtrList<CostumeData>& list) {
    // Building a CostumeData from the row lets the popup draw it just like a costume from the
    // player's data.
    if (mst) Open(CreateCostumeData(*mst), list);
}

void CostumeDetailUI::Open(const Ptr<CostumeMst>& mst) {
    Open(mst, {});
}

void CostumeDetailUI::OpenFromCostumeId(u32 costumeId) {
    Open(CostumeTable::FindAtCostumeId(costumeId));
}

void CostumeDetailUI::OpenIfNotNull(const Ptr<CostumeData>& costume) {
    if (costume) Open(costume);
}

void CostumeDetailUI::OpenIfNotNull(const Ptr<CostumeData>& costume, const PtrList<CostumeData>& list) {
    if (costume) Open(costume, list);
}

void CostumeDetailUI::OpenFromRewardId(u64 rewardId) {
    // The cast keeps the low 32 bits: 4294967303, which is 2^32 + 7, becomes costume 7.
    OpenFromCostumeId(static_cast<u32>(rewardId));
}

void CostumeDetailUI::OpenFromRewardData(const Ptr<RewardData>& reward) {
    OpenFromRewardId(reward->RewardId());
}

void CostumeDetailUI::UpdateDisp() {
    // Does nothing before the popup is registered or while no costume is shown.
    if (const Ref<CostumeDetailUI> popup = Instance(); popup && popup->m_costumeData)
        popup->SetDisp(popup->m_costumeData);
}

void CostumeDetailUI::Close() {
    if (const Ref<CostumeDetailUI> popup = Instance()) popup->DoClose();
}

} // namespace kelm
