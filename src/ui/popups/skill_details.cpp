/*
 * Runs three detail popups, for skills, abilities and master skills, from one template over a row,
 * a record and an icon type. The static calls put the record, if there is one, on the shared popup
 * and then pass row, level and list to `DoOpen`. Paging finds the shown entry in the list, makes
 * its neighbour the current record and draws that. Small overloads hide the differing accessor
 * names of the three kinds from the template.
 */
#include "ui/popups/skill_details.h"

#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "ui/icons/skill_icon.h"
#include "ui/popups/popup.h"
#include "ui/shared_instance.h"
#include "userdata/cards/ability_data.h"
#include "userdata/cards/master_skill_data.h"
#include "userdata/cards/skill_data.h"

namespace kelm {

namespace {

// The template calls `NameOf`, `LevelOf` and `IsSameEntry` without knowing the kind, so a further
// kind needs its own overload of each.
string NameOf(const SkillMst& mst) {
    return mst.SkillName();
}
string NameOf(const AbilityMst& mst) {
    return mst.AbilityName();
}
string NameOf(const MasterSkillMst& mst) {
    return mst.MasterSkillName();
}
u32 LevelOf(const SkillData& skill) {
    return skill.SkillLevel();
}
u32 LevelOf(const AbilityData& ability) {
    return ability.Level();
}
u32 LevelOf(const MasterSkillData& skill) {
    return skill.MasterSkillLevel();
}
// Whether two records are the same entry of a list to page through.
bool IsSameEntry(const SkillData& a, const SkillData& b) {
    return a.SkillId() == b.SkillId();
}
bool IsSameEntry(const AbilityData& a, const AbilityData& b) {
    // Both must match: the same ability id under two characters makes two entries.
    return a.CharaId() == b.CharaId() && a.Id() == b.Id();
}
bool IsSameEntry(const MasterSkillData& a, const MasterSkillData& b) {
    return a.Mst() == b.Mst();
}

} // namespace

template <class Mst, class Data, class Icon>
void EffectDetailPopup<Mst, Data, Icon>::DoOpen(const Ptr<Mst>& mst, u32 level, bool isDispLevel,
                                                const PtrList<Data>& list) {
    m_mst = mst;
    m_level = level;
    // Must be set before `SetDisp`, which reads it to build the name.
    m_isDispLevel = isDispLevel;
    m_list = list;
    m_uiDialog->Open();
    // With an empty list or a single entry the arrows are hidden, which keeps `Paging` from asking
    // for a neighbour in an empty list.
    SetPageCount(m_list.size());
    SetDisp(mst, level);
    // Two hooks surround the closing: `OnDismiss` runs at the tap, `OnClosed` only once the dialog
    // has closed. `SkillDetailUI` clears its card in the first, so `CardData` already gives null
    // while the popup is still closing.
    SetDismiss(Weak(this, [this, close = m_uiDialog->Closer(Weak(this, &EffectDetailPopup::OnClosed))] {
        OnDismiss();
        close();
    }));
}

template <class Mst, class Data, class Icon>
void EffectDetailPopup<Mst, Data, Icon>::Paging(int offset) {
    // A row shown alone has no entry of its own; it counts as the entry of that row.
    const Ptr<Data> next = Neighbour(m_list, offset, [&](const Ptr<Data>& data) {
        // With entries A, B and C, C shown and an offset of 1, the index is (2 + 1 + 3) % 3 = 0,
        // so A follows.
        return m_data ? IsSameEntry(*data, *m_data) : data->Mst() == m_mst;
    });
    // From here on the popup has a record, so later pages match by entry even if it was opened
    // with a row alone.
    m_data = next;
    SetDisp(next->Mst(), LevelOf(*next));
}

template <class Mst, class Data, class Icon>
void EffectDetailPopup<Mst, Data, Icon>::SetDisp(const Ptr<Mst>& mst, u32 level) {
    m_mst = mst;
    m_level = level;
    // A row of no known kind has an empty name and detail.
    const Mst& row = OrEmpty(mst);
    m_iconUI->SetDisp(mst);
    m_nameLabelUI->SetText(
        m_isDispLevel ? FormatWith(SYSTEM_TEXT_ID::COMMON_NAME_WITH_LEVEL, NameOf(row), level) : NameOf(row));
    m_detailLabelUI->SetText(row.GetDetail(level));
}

// The template's members are defined in this source file, so each combination used elsewhere must
// be instantiated here.
template class EffectDetailPopup<SkillMst, SkillData, UISkillIcon>;
template class EffectDetailPopup<AbilityMst, AbilityData, UIAbilityIcon>;
template class EffectDetailPopup<MasterSkillMst, MasterSkillData, UIMasterSkillIcon>;

KELM_COMPONENT(SkillDetailUI)
KELM_COMPONENT(AbilityDetailUI)
KELM_COMPONENT(MasterSkillDetailUI)

void SkillDetailUI::Open(const Ptr<SkillData>& skill, PtrList<SkillData> list) {
    // The null card also replaces one left from an earlier opening, so `CardData` does not report
    // a card that this skill was not opened with.
    Open(nullptr, skill, std::move(list));
}

void SkillDetailUI::Open(const Ptr<kelm::CardData>& card, const Ptr<SkillData>& skill,
                         PtrList<SkillData> list) {
    Open(card, skill, LevelOf(*skill), std::move(list));
}

void SkillDetailUI::Open(const Ptr<kelm::CardData>& card, const Ptr<SkillData>& skill, u32 level,
                         PtrList<SkillData> list) {
    const Ref<SkillDetailUI> popup = Instance();
    // The card and the record are set here because `DoOpen` takes only the row, the level and the
    // list.
    popup->m_cardData = card;
    popup->m_data = skill;
    popup->DoOpen(skill->Mst(), level, true, list);
}

void SkillDetailUI::Open(const Ptr<SkillMst>& mst, bool isDispLevel, PtrList<SkillData> list) {
    Open(mst, 1, isDispLevel, std::move(list));
}

void SkillDetailUI::Open(const Ptr<SkillMst>& mst, u32 level, bool isDispLevel, PtrList<SkillData> list) {
    // Card and record are left as they are; it is the dismissal of the popup that clears them.
    Instance()->DoOpen(mst, level, isDispLevel, list);
}

Ptr<kelm::CardData> SkillDetailUI::CardData() {
    const Ref<SkillDetailUI> popup = Instance();
    // Without an instance the answer is null, the same as for a popup with no card.
    return popup ? popup->m_cardData : nullptr;
}

void AbilityDetailUI::Open(const Ptr<AbilityData>& ability, PtrList<AbilityData> list) {
    Open(ability, LevelOf(*ability), true, std::move(list));
}

void AbilityDetailUI::Open(const Ptr<AbilityData>& ability, u32 level, bool isDispLevel,
                           PtrList<AbilityData> list) {
    const Ref<AbilityDetailUI> popup = Instance();
    popup->m_data = ability;
    // The given level holds for this first display only, as paging uses each record's own. An
    // ability of level 3 opened at 5 shows 3 after paging away and back.
    popup->DoOpen(ability->Mst(), level, isDispLevel, list);
}

void AbilityDetailUI::Open(const Ptr<AbilityMst>& mst, u32 level, bool isDispLevel,
                           PtrList<AbilityData> list) {
    Instance()->DoOpen(mst, level, isDispLevel, list);
}

void AbilityDetailUI::Close() {
    // The static `Close` hides the inherited one, hence the qualified call. This path bypasses the
    // dismiss action, so `OnClosed` is passed along to clear the record here too.
    if (const Ref<AbilityDetailUI> popup = Instance())
        popup->Popup::Close(Weak(popup, &AbilityDetailUI::OnClosed));
}

void MasterSkillDetailUI::Open(const Ptr<MasterSkillData>& skill) {
    const Ref<MasterSkillDetailUI> popup = Instance();
    popup->m_data = skill;
    // The empty list means that this popup shows no arrows.
    popup->DoOpen(skill->Mst(), LevelOf(*skill), true, {});
}

void MasterSkillDetailUI::Open(const Ptr<MasterSkillMst>& mst, bool isDispLevel) {
    Open(mst, 1, isDispLevel);
}

void MasterSkillDetailUI::Open(const Ptr<MasterSkillMst>& mst, u32 level, bool isDispLevel) {
    Instance()->DoOpen(mst, level, isDispLevel, {});
}

} // namespace kelm
