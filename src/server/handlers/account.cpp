// Start-up: versions, accounts, the login and the first load.

#include "base/log.h"
#include "core/codecs.h"
#include "core/date_time.h"
#include "core/sequence.h"
#include "core/strings.h"
#include "core/utf.h"
#include "master/player/const.h"
#include "protocol/messages/load.h"
#include "protocol/messages/system.h"
#include "server/player.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;

/// Nobody may pass for the staff.
void GetVersion(Call& call, const RecvGetVersion&) {
    // Empty addresses keep the client on this one.
    call.Send(RecvGetVersionInfoR{R"({"http_url":"","assetbundle_url":"","html_url":""})"});
}

// The request is not looked at: each client gets the same fixed settings.
void LoadApplicationSetting(Call& call, const RecvLoadApplicationSetting&) {
    call.Send(RecvLoadApplicationSettingInfoR{R"({"resource_version":"1","ats_flag":"0","game_id":"kelm"})"});
}

// The report ends in the log; no stored state changes.
void DevClientError(Call&, const RecvDevClientError& request) {
    Log::Warning("A client reports {}", JsonManager::ToJson(request.emsg));
}

// A device number of 0 means that the store does not know the uuid. That is answered with false
// rather than refused, so a new client can ask before it registers.
RecvUserExistR UserExist(Call& call, const RecvUserExist& request) {
    return {SUCCESS, call.store.FindDevice(request.auth.uuid) != 0};
}

/// Succeeds for a known device too, so that a resend does.
void UserCreate(Call& call, const RecvUserCreate& request) {
    // Without this, clients that send no uuid would all be registered as one and the same device.
    Require(!request.auth.uuid.empty(), ERROR_USER_CREATE);
    if (call.store.FindDevice(request.auth.uuid) == 0) call.store.AddDevice(request.auth.uuid);
}

// Needs a device that UserCreate has added. The new session id goes both to the store and into the
// call, and the two must be the same text.
RecvLoginR Login(Call& call, const RecvLogin& request) {
    const u64 userId = call.store.FindDevice(request.auth.uuid);
    Require(userId != 0, ERROR_USER_NOT_FOUND);
    // 16 random bytes give 128 bits, written as 32 hex digits.
    call.newSessionId = ToHex(SecureRandomBytes(16));
    call.store.SetSession(userId, call.newSessionId);
    return {SUCCESS, "K" + GameIdOf(userId)};
}

// The same lookup as UserExist; it starts no session.
RecvLoginCheckR LoginCheck(Call& call, const RecvLoginCheck& request) {
    return {SUCCESS, call.store.FindDevice(request.auth.uuid) != 0};
}

/// The link itself is made on the account service's page; the check after it only has to answer.
void BackupCheck(Call&, const RecvBackupCheck&) {}

RecvPingR Ping(Call& call, const RecvPing&) {
    // With a broken clock the ping still succeeds, with a placeholder in place of the time.
    if (call.isClockBroken) return {SUCCESS, "--:--"};
    return {SUCCESS, DateManager::DateTimeFromUnixTime(call.now).ToString()};
}

RecvPlayerExistR PlayerExist(Call& call, const RecvPlayerExist&) {
    return {SUCCESS, call.account.HasPlayer()};
}

void PlayerCreate(Call& call, const RecvPlayerCreate& request) {
    // An account holds one player, so a second request must stop before CreatePlayer runs.
    Require(!call.account.HasPlayer(), ERROR_ALREADY_DO);
    RequireGoodName(request.name);
    CreatePlayer(call, request.name);
}

void Load(Call& call, const RecvLoad&) {
    call.Send(RecvLoadDataR{New<LoadDataP>(call.State())});
}

} // namespace

// What a client calls before it has a session is open to anyone. The routes marked User include
// PlayerExist and PlayerCreate, which have to work while the account has no player yet. Load takes
// the default access of Add.
void AddAccountRoutes(Routes& routes) {
    routes.Add(GetVersion, Access::Anyone);
    routes.Add(LoadApplicationSetting, Access::Anyone);
    routes.Add(DevClientError, Access::Anyone);
    routes.Add(UserExist, Access::Anyone);
    routes.Add(UserCreate, Access::Anyone);
    routes.Add(Login, Access::Anyone);
    routes.Add(LoginCheck, Access::Anyone);
    routes.Add(Ping, Access::User);
    routes.Add(BackupCheck, Access::User);
    routes.Add(PlayerExist, Access::User);
    routes.Add(PlayerCreate, Access::User);
    routes.Add(Load);
}

} // namespace kelm::server
