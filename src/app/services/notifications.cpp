#include "app/services/notifications.h"

#include "app/system/timeout_checker.h"
#include "core/kelm_utils.h"
#include "core/settings/mng_server_info.h"
#include "master/texts/system_text.h"
#include "platform/device/outside_services.h"
#include "userdata/managers/mng_authentication.h"
#include "userdata/managers/mng_expedition_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

namespace LocalNotificationManager {

namespace {

using Text = SYSTEM_TEXT_ID;

enum NotificationType { STAMINA, EXPEDITION };

bool IsInvalid() {
    return !MngAuthentication::WasLogin() || KelmUtils::IsOffline();
}

void Schedule(NotificationType id, u32 seconds, Text title, Text message) {
    NotificationService::Schedule(static_cast<i32>(seconds), id, "", ToText(title), ToText(message));
}

} // namespace

bool IsHalfOrLessStamina() {
    return MngPlayerData::Stamina() <= MngPlayerData::StaminaMax() / 2;
}

void ReserveStamina() {
    if (!IsHalfOrLessStamina()) return;
    Schedule(STAMINA, MngPlayerData::StaminaAllRecvTimeUT(), Text::LOCAL_NOTIFICATION_STAMINA_MAX_TITLE,
             Text::LOCAL_NOTIFICATION_STAMINA_MAX_MESSAGE);
}

void ReserveExpedition() {
    if (!MngExpeditionData::IsRunnning()) return;
    const u32 due = MngExpeditionData::Data()->CompleteTimeUt(), now = MngServerInfo::NowUt();
    if (due < now) return;
    Schedule(EXPEDITION, due - now, Text::LOCAL_NOTIFICATION_EXPEDITION_COMPLETE_TITME,
             Text::LOCAL_NOTIFICATION_EXPEDITION_COMPLETE_MESSAGE);
}

void Reserve() {
    if (IsInvalid()) return;
    CancelAll();
    ReserveStamina();
    ReserveExpedition();
}

void CancelAll() {
    if (IsInvalid()) return;
    for (const NotificationType id : {STAMINA, EXPEDITION}) NotificationService::Cancel(id);
}

} // namespace LocalNotificationManager

namespace RemoteNotificationRegistrar {

namespace {

constexpr float RECEPTION_TIMEOUT_TIME = 10;

string deviceToken;
bool isRegistered = false;
Action<> onRegistered;

void Finish() {
    isRegistered = true;
    onRegistered.Take()();
}

} // namespace

void Register(const Ref<SceneNode>& sceneObject, Action<> onCompleted) {
    if (isRegistered || KelmUtils::IsOffline()) return onCompleted();
    onRegistered = std::move(onCompleted);
    PushService::RequestToken([](const string& token) {
        deviceToken = token;
        Finish();
    });
    TimeoutChecker::Check(
        sceneObject, [] { return isRegistered; }, RECEPTION_TIMEOUT_TIME, Finish);
}

bool IsRegistering() {
    return bool(onRegistered);
}

const string& DeviceToken() {
    return deviceToken;
}

} // namespace RemoteNotificationRegistrar
} // namespace kelm
