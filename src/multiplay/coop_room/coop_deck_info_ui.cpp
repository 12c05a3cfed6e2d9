/*
 * Backs the costume and ability displays of a member's deck, both drawn as a list of icons paired
 * with a list of frames for open slots. `OnCreate` wires the child lists to the display's own
 * actions, and `SetDisp` then fills both lists from one member and stores whether editing is
 * allowed. The release gates read that stored flag at tap time, so the wiring is done once and
 * still follows the member shown last.
 */
#include "multiplay/coop_room/coop_deck_info_ui.h"

#include "core/names/common_atlas.h"
#include "ui/cards/ability_rows.h"
#include "ui/cards/costume_rows.h"
#include "userdata/cards/ability_data.h"
#include "userdata/cards/battle_card_data.h"
#include "userdata/cards/costume_data.h"

namespace kelm::coop_room {

namespace {

// A template because the icon and frame lists have different types; all it needs of either is
// `SetColliderEnabledAll`.
template <class Icons, class Bases>
void SetSlotsColliderEnabled(Icons& icons, Bases& bases, bool isEnable) {
    icons.SetColliderEnabledAll(isEnable);
    bases.SetColliderEnabledAll(isEnable);
}

} // namespace

const char* EmptySlotSpriteName(bool isEnableSettings) {
    return isEnableSettings ? CommonAtlas::button_addremove : CommonAtlas::base_item_empty;
}

void ICoopDeckInfoUI::SetActive(bool isActive) {
    GetSceneObject()->SetActive(isActive);
}

void CoopCostumeListUI::OnCreate() {
    // Icons and frames share this gate. Holds get no gate here, unlike releases.
    const auto canRelease = Weak(this, [this] { return m_isEnableSettings; });
    m_costumeIconUIList->mCanRelease = canRelease;
    m_costumeBaseUIList->mCanRelease = canRelease;
    m_costumeIconUIList->mReleased =
        Weak(this, [this](const Ptr<CostumeData>& costume) { mReleased(costume); });
    m_costumeIconUIList->mHold = Weak(this, [this](const Ptr<CostumeData>& costume) { mHold(costume); });
    m_costumeBaseUIList->mReleased = Weak(this, [this](COSTUME_TYPE type) { mReleasedBase(type); });
}

void CoopCostumeListUI::SetDisp(const Ptr<CoopRoomUserData>& data, bool isEnableSettings) {
    m_isEnableSettings = isEnableSettings;
    // Without a member the empty card stands in, so both lists still get a record and `Data()` is
    // not null afterwards.
    m_data = data ? data->CostumeData() : New<CoopCostumeData>(CardData::DUMMY());
    const PtrList<CostumeData> worn = m_data->WornCostumeList();
    m_costumeBaseUIList->SetDisp(worn);
    m_costumeBaseUIList->SetSpriteNameAll(EmptySlotSpriteName(isEnableSettings));
    m_costumeIconUIList->SetDisp(m_data);
}

void CoopCostumeListUI::SetColliderEnabledAll(bool isEnable) {
    SetSlotsColliderEnabled(*m_costumeIconUIList, *m_costumeBaseUIList, isEnable);
}

void CoopAbilityListUI::OnCreate() {
    const auto canRelease = Weak(this, [this] { return m_isEnableSettings; });
    m_abilityIconUIList->mCanRelease = canRelease;
    m_abilityBaseUIList->mCanRelease = canRelease;
    m_abilityIconUIList->mReleased =
        Weak(this, [this](const Ptr<AbilityData>& ability) { mReleased(ability); });
    m_abilityIconUIList->mHold = Weak(this, [this](const Ptr<AbilityData>& ability) { mHold(ability); });
    m_abilityBaseUIList->mReleased = Weak(this, [this] { mReleasedBase(); });
}

void CoopAbilityListUI::SetDisp(const Ptr<CoopRoomUserData>& data, bool isEnableSettings) {
    m_isEnableSettings = isEnableSettings;
    const Ptr<CardData> card = data ? data->MainCard() : CardData::DUMMY();
    // Record and card come from the same source, member or empty card: the frames take both, the
    // icons the record alone.
    const Ptr<CoopAbilityData> record = data ? data->AbilityfData() : New<CoopAbilityData>(card);
    m_abilityBaseUIList->SetDisp(card, record->MstList());
    m_abilityBaseUIList->SetSpriteNameAll(EmptySlotSpriteName(isEnableSettings));
    m_abilityIconUIList->SetDisp(record);
}

void CoopAbilityListUI::SetColliderEnabledAll(bool isEnable) {
    SetSlotsColliderEnabled(*m_abilityIconUIList, *m_abilityBaseUIList, isEnable);
}

KELM_COMPONENT(CoopCostumeListUI)
KELM_COMPONENT(CoopAbilityListUI)

} // namespace kelm::coop_room
