/*
 * Keeps account state in memory: the account record, owned and newly won titles, the home screen's
 * version marks and finished tutorial steps. A small task also copies the player id to the
 * clipboard. Each manager holds its state in statics that the handlers added by RegisterNotify
 * fill from payloads and pushes, and that Clear empties. The tutorial senders change the local
 * copy only once the server has answered.
 */
#include "core/clipboard.h"
#include "core/kelm_utils.h"
#include "core/settings/saved_settings.h"
#include "master/texts/system_text.h"
#include "protocol/messages/player.h"
#include "protocol/messages/title.h"
#include "protocol/messages/tutorial.h"
#include "userdata/managers/copy_player_id_task.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_home_version_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_title_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/managers/mng_user_data.h"
#include "userdata/managers/subscribe.h"

namespace kelm {

void CopyPlayerIdTask::Play(const Action<>& onCompleted) {
    Clipboard::SetText(MngPlayerData::PlayerId());
    PlayerHooks::ShowInfoBar(ToText(SYSTEM_TEXT_ID::FRIEND_COPY_MESSAGE));
    onCompleted();
}

namespace MngUserData {

// Starts as an empty record rather than null, so Data can dereference it before login.
static Ptr<UserDataP> g_data = New<UserDataP>();

const UserDataP& Data() {
    return *g_data;
}

void Clear() {
    g_data = New<UserDataP>();
}

void RegisterNotify() {
    // Points into the login payload and shares its ownership, so the payload lives as long as this
    // record is held.
    OnLoadDataShared([](const Ptr<LoadDataP>& data) { g_data = Ptr<UserDataP>(data, &data->user_data); });
}

} // namespace MngUserData

namespace MngTitleData {

static PtrList<TitleData> g_list;
// Filled by insert pushes alone; titles from the login or a list reply are not added here.
static PtrList<TitleData> g_newList;

const PtrList<TitleData>& List() {
    return g_list;
}

void OpenNewTitleUI(Action<> onCompleted) {
    const auto announce = [](const Ptr<TitleData>& title, Action<> next) {
        PlayerHooks::Show(PlayerHooks::OpenNewTitle, title, next);
    };
    // A title won while the dialogs show is emptied with the rest.
    SingleTask::Play(g_newList, announce, [onCompleted] {
        g_newList.clear();
        onCompleted();
    });
}

void ClearNewList() {
    g_newList.clear();
}

void Clear() {
    g_list = g_newList = {};
}

// Handlers are added with +=, so a second call would append each won title twice.
void RegisterNotify() {
    OnLoadData([](const LoadDataP& data) { g_list = ToWithMst<TitleData>(data.title_list); });
    Protocol::recv_title_get_list_info_r +=
        [](const auto& item) { g_list = ToWithMst<TitleData>(item.title_list); };
    Protocol::recv_title_insert_r += [](const auto& push) {
        AddRange(g_list, ToWithMst<TitleData>(push.title_list));
        AddRange(g_newList, ToWithMst<TitleData>(push.title_list));
    };
    Protocol::recv_title_remove_r += [](const auto& push) { RemoveEach(g_list, push.title_list); };
}

} // namespace MngTitleData

namespace MngHomeVersionData {

using Seen = SavedSetting<HomeVersionData, SaveDataType::HOME_VERSION>;

static HomeVersionData g_announced;
static bool g_isLoading = false;

// Copies one announced version into the saved record and leaves its other fields alone.
// std::exchange returns the old value: with 3 seen and 5 announced it writes 5 and yields 3, so
// the record is saved and the event raised. With 5 already seen neither happens, but the callback
// still runs.
static void MarkAsSeen(i32 HomeVersionData::*version, const Action<>& onCompleted) {
    HomeVersionData seen = Seen::DataOrDefault();
    if (std::exchange(seen.*version, g_announced.*version) != g_announced.*version) {
        Seen::Save(seen);
        PlayerEvents::OnHomeVersionChanged();
    }
    onCompleted();
}

// Only a higher announced number is new: 3 seen against 5 is, 5 against 5 is not.
bool IsNewGacha() {
    return Seen::DataOrDefault().gacha_version < g_announced.gacha_version;
}

bool IsNewItemLineup() {
    return Seen::DataOrDefault().item_lineup_version < g_announced.item_lineup_version;
}

bool IsNewCostumeLineup() {
    return Seen::DataOrDefault().costume_lineup_version < g_announced.costume_lineup_version;
}

void UpdateGachaVersion(const Action<>& onCompleted) {
    MarkAsSeen(&HomeVersionData::gacha_version, onCompleted);
}

void UpdateItemLineupVersion(const Action<>& onCompleted) {
    MarkAsSeen(&HomeVersionData::item_lineup_version, onCompleted);
}

void UpdateCostumeLineupVersion(const Action<>& onCompleted) {
    MarkAsSeen(&HomeVersionData::costume_lineup_version, onCompleted);
}

void Load(const Action<>& onCompleted) {
    // Up only while Seen::Load runs, so a callback made from inside it still reads IsLoading as
    // true.
    g_isLoading = true;
    Seen::Load(onCompleted);
    g_isLoading = false;
}

bool IsLoading() {
    return g_isLoading;
}

void Clear() {
    // The record may be null. Nothing is saved here.
    if (Seen::Data()) *Seen::Data() = {};
    g_announced = {};
}

void RegisterNotify() {
    Protocol::recv_load_home_info_r += [](const auto& item) {
        g_announced = JsonManager::FromJsonOrDefault<HomeVersionData>(item.load_home_data->version_data);
        PlayerEvents::OnHomeVersionChanged();
    };
}

} // namespace MngHomeVersionData

namespace MngTutorialFlag {

// Can hold a flag twice, as when two requests for it are sent before the first reply. Lookups
// don't mind, and std::erase removes every copy.
static kelm::List<TUTORIAL_FLAG> g_list;

const kelm::List<TUTORIAL_FLAG>& List() {
    return g_list;
}

bool IsEnded(TUTORIAL_FLAG flag) {
    return Contains(g_list, flag);
}

void SendTutorialSetFlag(TUTORIAL_FLAG flag, Action<> onSuccess) {
    if (IsEnded(flag)) return onSuccess();
    Protocol::send_tutorial_set_flag(flag, [=] {
        g_list.push_back(flag);
        onSuccess();
    });
}

// A finished step or a nonzero favourite skips the request. The reply handler then sets the flag
// and ids locally, without further requests.
void SendTutorialSelectFavoriteChara(u32 charaId, Action<> onCompleted) {
    if (IsEnded(TUTORIAL_FLAG::FAVORITE_CHARA_SELECT) || MngPlayerData::FavoriteCharaId() != 0)
        return onCompleted();
    Protocol::send_tutorial_select_favorite_chara(charaId, [=] {
        SetTutorialFlag(true, TUTORIAL_FLAG::FAVORITE_CHARA_SELECT);
        MngPlayerData::SetFavoriteCharaId(charaId);
        // Without a centre card, both card ids keep their values.
        if (const Ptr<CardData> center = MngDeckData::CenterCardData()) {
            MngPlayerData::SetFavoriteCardUniqId(center->UniqId());
            MngPlayerData::SetSupportCardUniqId(center->UniqId());
        }
        MngCostumeData::ClearNewList();
        onCompleted();
    });
}

void SetTutorialFlag(bool isFinished, TUTORIAL_FLAG flag) {
    if (!isFinished)
        std::erase(g_list, flag);
    else if (IsNotEnded(flag))
        g_list.push_back(flag);
}

void SendTutorialEndToInstallTracking(bool wasNotEnded) {
    if (wasNotEnded && IsEnded(TUTORIAL_FLAG::TUTORIAL_END)) PlayerEvents::OnTutorialEnded();
}

void ClearTutorialFlagIfOffline(TUTORIAL_FLAG flag) {
    if (KelmUtils::IsOffline()) SetTutorialFlag(true, flag);
}

void Clear() {
    g_list.clear();
}

void RegisterNotify() {
    OnLoadData([](const LoadDataP& data) { g_list = data.player_data.tutorial_flag_list; });
    Protocol::recv_player_update_tutorial_flag_r += [](const auto& push) {
        // Must be read before the flags are appended, or the change to ended could not be seen.
        const bool wasNotEnded = IsNotEnded(TUTORIAL_FLAG::TUTORIAL_END);
        AddRange(g_list, push.tutorial_flag_list);
        SendTutorialEndToInstallTracking(wasNotEnded);
    };
}

} // namespace MngTutorialFlag

} // namespace kelm
