/*
 * Keeps the records that belong to the idols, and applies the effects of a panel release when the
 * game is offline. Each namespace holds its own list, which the load-data reply replaces and later
 * pushes extend or update. Costumes have a second list of those still to be announced. A panel
 * release crosses several managers: offline it changes the card, may add a master skill and spends
 * stars, work that is otherwise left to server messages.
 */
#include "core/kelm_utils.h"
#include "master/cards/sphere.h"
#include "protocol/messages/card.h"
#include "protocol/messages/costume.h"
#include "protocol/messages/misc.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_ability_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_chara_data.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_master_skill_data.h"
#include "userdata/managers/mng_panel_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/subscribe.h"

namespace kelm {

namespace MngCharaData {

static PtrList<CharaData> g_list;

static Ptr<CharaData> FindHeld(const CharaDataP& data) {
    return FindAtId(g_list, data.chara_id);
}

const PtrList<CharaData>& List() {
    return g_list;
}

void OnRecvCharaInsertR(const kelm::List<CharaDataP>& charas) {
    AddRange(g_list, CharaDataExt::ToWithMst(charas));
}

// Records are matched by `chara_id` and changed in place, so pointers handed out through `List`
// stay current.
void OnRecvCharaUpdateR(const kelm::List<CharaDataP>& charas) {
    UpdateEach(charas, FindHeld);
}

void Clear() {
    g_list.clear();
}

void RegisterNotify() {
    OnLoadDataShared([](const Ptr<LoadDataP>& data) {
        g_list = ToList(CharaDataExt::ToWithMst(PartsOf(data, data->chara_list)));
    });
    KELM_ON_BOTH_LINKS(recv_chara_insert_r, [](const auto& push) { OnRecvCharaInsertR(push.chara_list); });
    KELM_ON_BOTH_LINKS(recv_chara_update_r, [](const auto& push) { OnRecvCharaUpdateR(push.chara_list); });
}

} // namespace MngCharaData

namespace MngCostumeData {

static PtrList<CostumeData> g_list;
// Costumes still to be announced, sharing their record objects with `g_list`. Only the insert push
// fills it, so costumes that come with the load-data reply are not announced.
static PtrList<CostumeData> g_newList;

static Ptr<CostumeData> FindHeld(const CostumeDataP& data) {
    // Both ids are needed: a costume is identified by its idol and its costume id together.
    return FindAtCharaIdAndId(g_list, data.chara_id, data.costume_id);
}

void OnRecvCostumeInsertR(const kelm::List<CostumeDataP>& costumes) {
    // Costumes already held are left out, so a repeated one is neither listed twice nor announced
    // again. If a push brings A and B and A is held, only B goes into the two lists.
    const auto added =
        ToWithMst<CostumeData>(FindAll(costumes, [](const CostumeDataP& data) { return !FindHeld(data); }));
    AddRange(g_list, added);
    AddRange(g_newList, added);
}

void OnRecvCostumeUpdateR(const kelm::List<CostumeDataP>& costumes) {
    UpdateEach(costumes, FindHeld);
}

const PtrList<CostumeData>& List() {
    return g_list;
}

// With nothing to announce it completes at once, so it can stand in a sequence unconditionally.
// `onCompleted` may be empty: both paths test it.
void OpenNewCostumeUI(Action<> onCompleted) {
    if (g_newList.empty()) {
        if (onCompleted) onCompleted();
        return;
    }
    // The list empties when the announcement closes, not when it opens.
    PlayerHooks::Show(PlayerHooks::OpenNewCostumes, g_newList, [onCompleted = std::move(onCompleted)] {
        g_newList.clear();
        if (onCompleted) onCompleted();
    });
}

// Drops the pending announcement only; the costumes themselves stay in `g_list`.
void ClearNewList() {
    g_newList.clear();
}

void Clear() {
    g_list = g_newList = {};
}

void RegisterNotify() {
    OnLoadDataShared([](const Ptr<LoadDataP>& data) {
        g_list = ToWithMst<CostumeData>(PartsOf(data, data->costume_list));
    });
    KELM_ON_BOTH_LINKS(recv_costume_insert_r,
                       [](const auto& push) { OnRecvCostumeInsertR(push.costume_list); });
    KELM_ON_BOTH_LINKS(recv_costume_update_r,
                       [](const auto& push) { OnRecvCostumeUpdateR(push.costume_list); });
}

} // namespace MngCostumeData

namespace MngAbilityData {

static PtrList<AbilityData> g_list;

static Ptr<AbilityData> FindHeld(const AbilityDataP& data) {
    // Like costumes, abilities are keyed by idol and id together.
    return FindAtCharaIdAndAbilityId(g_list, data.chara_id, data.ability_id);
}

const PtrList<AbilityData>& List() {
    return g_list;
}

void OnRecvAbilityInsertR(const kelm::List<AbilityDataP>& abilities) {
    InsertOrUpdateEach(g_list, abilities, FindHeld);
}

void OnRecvAbilityUpdateR(const kelm::List<AbilityDataP>& abilities) {
    UpdateEach(abilities, FindHeld);
}

void Clear() {
    g_list.clear();
}

void RegisterNotify() {
    OnLoadDataShared([](const Ptr<LoadDataP>& data) {
        g_list = ToWithMst<AbilityData>(PartsOf(data, data->ability_list));
    });
    KELM_ON_BOTH_LINKS(recv_ability_insert_r,
                       [](const auto& push) { OnRecvAbilityInsertR(push.ability_list); });
    Protocol::recv_ability_update_r += [](const auto& push) { OnRecvAbilityUpdateR(push.ability_list); };
}

} // namespace MngAbilityData

namespace MngMasterSkillData {

static PtrList<MasterSkillData> g_list;

static Ptr<MasterSkillData> FindHeld(const MasterSkillDataP& data) {
    return FindAtCharaIdAndId(g_list, data.chara_id, data.master_skill_id);
}

const PtrList<MasterSkillData>& List() {
    return g_list;
}

// Appends without looking for a held record. The offline panel release uses it; records pushed by
// the server go through `OnRecvMasterSkillInsertR`.
void AddMasterSkillData(Ptr<MasterSkillData> skill) {
    g_list.push_back(std::move(skill));
}

// A skill that is already held for the idol is updated rather than added, so a repeated insert
// leaves one record.
void OnRecvMasterSkillInsertR(const kelm::List<MasterSkillDataP>& records) {
    InsertOrUpdateEach(g_list, records, FindHeld);
}

void OnRecvMasterSkillUpdateR(const kelm::List<MasterSkillDataP>& records) {
    UpdateEach(records, FindHeld);
}

void Clear() {
    g_list.clear();
}

void RegisterNotify() {
    OnLoadDataShared([](const Ptr<LoadDataP>& data) {
        g_list = ToList(MasterSkillDataExt::ToWithMst(PartsOf(data, data->master_skill_list)));
    });
    KELM_ON_BOTH_LINKS(recv_master_skill_insert_r,
                       [](const auto& push) { OnRecvMasterSkillInsertR(push.master_skill_list); });
    KELM_ON_BOTH_LINKS(recv_master_skill_update_r,
                       [](const auto& push) { OnRecvMasterSkillUpdateR(push.master_skill_list); });
}

} // namespace MngMasterSkillData

namespace MngPanelData {

static PtrList<PanelData> g_list;

// The returned list is the caller's own, but its records are the shared ones. It is empty for a
// card without released panels.
PtrList<PanelData> FindAllAtCardUniqId(u64 cardUniqId) {
    return FindAll(g_list, [=](const Ptr<PanelData>& panel) { return panel->CardUniqId() == cardUniqId; });
}

// A panel counts as released when a record of it exists. The card must match too, since the same
// panel id may be released on one card and not on another.
bool IsReleased(u64 cardUniqId, u32 panelId) {
    return Any(g_list, [=](const Ptr<PanelData>& panel) {
        return panel->CardUniqId() == cardUniqId && panel->PanelId() == panelId;
    });
}

// The panel is recorded only after the request succeeds, and before `onCompleted`, so offline the
// caller already finds it through `IsReleased`.
void SendPanelRelease(i64 cardUniqId, u32 panelId, Action<> onCompleted) {
    const auto uniqId = static_cast<u64>(cardUniqId);
    Protocol::send_panel_release(uniqId, panelId, [=] {
        AddReleasedPanel(uniqId, panelId);
        onCompleted();
    });
}

// Stands in for the server's replies on the card, the master skills and the stars. It adds no
// `PanelData`; that is left to `AddReleasedPanel`.
void OnReleasePanelForOffline(const Ptr<CardData>& card, const SpherePanelMst& panel) {
    // A copy: `GrantPanel` changes it, and `MngCardData::OnUpdateCardData` then puts it into the
    // held card by unique id and raises the card event.
    CardDataP data = card->Data();
    GrantPanel(data, panel, panel.ChangedSkillId());
    MngCardData::OnUpdateCardData(data);
    if (panel.PanelType() == PANEL_TYPE::MASTER_SKILL_GET)
        MngMasterSkillData::AddMasterSkillData(
            New<MasterSkillData>(MasterSkillDataP{panel.GetMasterSkillId(), card->CharaId(), 1}));
    const StarData& stars = *MngPlayerData::StarData();
    const auto left = [&](PARAM_TYPE type) {
        // The cost is capped at what the player has, so the balance stops at zero: 80 stars less a
        // need of 50 leave 30, but 30 less a need of 50 become 30 - 30 = 0.
        return stars.GetAmount(type) - std::min(stars.GetAmount(type), panel.GetNeedStar(type));
    };
    // All three balances are worked out before `Set` runs, so each is based on the amounts from
    // before the release.
    MngPlayerData::StarData()->Set(
        {left(PARAM_TYPE::VOCAL), left(PARAM_TYPE::DANCE), left(PARAM_TYPE::STYLE)});
}

void AddReleasedPanel(u64 cardUniqId, u32 panelId) {
    // Online the record comes with `recv_panel_release_info_r`; adding it here as well would list
    // the panel twice.
    if (!KelmUtils::IsOffline()) return;
    g_list.push_back(New<PanelData>(PanelDataP{cardUniqId, panelId}));
}

void Clear() {
    g_list.clear();
}

void RegisterNotify() {
    OnLoadDataShared(
        [](const Ptr<LoadDataP>& data) { g_list = ToWithMst<PanelData>(PartsOf(data, data->panel_list)); });
    Protocol::recv_panel_release_info_r +=
        [](const auto& item) { g_list.push_back(New<PanelData>(item.panel_data)); };
}

} // namespace MngPanelData

} // namespace kelm
