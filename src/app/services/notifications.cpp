/*
 * Schedules the device's notices for stamina and expeditions, and obtains the token for server
 * pushes. Reserve always clears the known ids before it adds the notices whose conditions hold
 * now, so it can be called repeatedly as the game's state changes. Push registration ends once, by
 * a token, a time-out or a refusal. The token handler and the time-out handler both look at
 * IsRegistered to learn whether the other came first, and both hold a weak pointer that expires
 * with the registrar.
 */
#include "app/services/notifications.h"

#include "app/system/timeout_checker.h"
#include "base/log.h"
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

void Reserve(NotificationType id, u32 seconds, Text title, Text message) {
    LocalNotifier::Reserve(static_cast<i32>(seconds), id, ToText(title), ToText(message), "");
}

} // namespace

bool IsInvalid() {
    return !MngAuthentication::WasLogin() || KelmUtils::IsOffline();
}

u32 HalfStamina() {
    return MngPlayerData::StaminaMax() / 2;
}

bool IsHalfOrLessStamina() {
    return MngPlayerData::Stamina() <= HalfStamina();
}

void ReserveStamina() {
    // With a maximum of 101 the half is 50: stamina 50 still schedules the notice, 51 does not.
    if (!IsHalfOrLessStamina()) return;
    Reserve(STAMINA, MngPlayerData::StaminaAllRecvTimeUT(), Text::LOCAL_NOTIFICATION_STAMINA_MAX_TITLE,
            Text::LOCAL_NOTIFICATION_STAMINA_MAX_MESSAGE);
}

void ReserveExpedition() {
    if (!MngExpeditionData::IsRunnning()) return;
    const u32 due = MngExpeditionData::Data()->CompleteTimeUt(), now = MngServerInfo::NowUt();
    // Both times are unsigned, so a past one has to be dropped before the subtraction: due 100 and
    // now 130 would wrap to 4294967266 seconds. Equal times pass and give a delay of 0.
    if (due < now) return;
    Reserve(EXPEDITION, due - now, Text::LOCAL_NOTIFICATION_EXPEDITION_COMPLETE_TITME,
            Text::LOCAL_NOTIFICATION_EXPEDITION_COMPLETE_MESSAGE);
}

void Reserve() {
    if (IsInvalid()) return;
    // Also withdraws a notice whose condition has since lapsed, such as the stamina notice once
    // stamina is above half; the calls below would merely skip it and leave the old one scheduled.
    DoCancelAll();
    ReserveStamina();
    ReserveExpedition();
}

void CancelAll() {
    if (IsInvalid()) return;
    DoCancelAll();
}

void DoCancelAll() {
    // Built from the fixed list of types, not from what was scheduled. A new notice has to be
    // added to ALL_NOTIFICATION_TYPES, or it is never cancelled here.
    const List<i32> ids(std::begin(ALL_NOTIFICATION_TYPES), std::end(ALL_NOTIFICATION_TYPES));
    LocalNotifier::CancelAll(ids);
}

} // namespace LocalNotificationManager

void LocalNotifier::AskForNotificationPermission() {}

void LocalNotifier::Reserve(i32 latencyOfSeconds, i32 id, const string& title, const string& message,
                            const string& ticker) {
    // The service takes the ticker before the title, whereas this function takes it last.
    NotificationService::Schedule(latencyOfSeconds, id, ticker, title, message);
}

void LocalNotifier::CancelAll(std::span<const i32> allIds) {
    for (const i32 id : allIds) NotificationService::Cancel(id);
}

void RemoteNotificationRegistrarDesktop::Register(const Ref<SceneNode>& sceneObject, Action<> onCompleted) {
    if (IsRegistered) return onCompleted();
    try {
        PushService::RequestToken([this, alive = std::weak_ptr<bool>(m_alive)](const string& token) {
            if (!alive.expired()) OnReceivedRegistrationId(token);
        });
    } catch (const std::exception& error) {
        // Without a subscription there is no token to wait for; the login sends an empty one.
        Log::Warning("[push] no token: {}", error.what());
        // Counts as registered, so a later Register calls back at once and does not ask the
        // service again.
        IsRegistered = true;
        return onCompleted();
    }
    IsRegistering = true;
    // Moved only after the request has gone through without throwing, because the catch branch
    // above still needs onCompleted to call it itself.
    mOnReceivedRegistrationId = std::move(onCompleted);
    TimeoutChecker::Check(
        sceneObject, [this, alive = std::weak_ptr<bool>(m_alive)] { return alive.expired() || IsRegistered; },
        RECEPTION_TIMEOUT_TIME,
        [this, alive = std::weak_ptr<bool>(m_alive)] {
            // The weak pointer is tested first, so that no member is read once the registrar is
            // gone. If a token has already ended the registration, the callback has run and must
            // not run again.
            if (alive.expired() || IsRegistered) return;
            mOnReceivedRegistrationId.Take()();
            IsRegistering = false;
            IsRegistered = true;
        });
}

void RemoteNotificationRegistrarDesktop::OnReceivedRegistrationId(const string& token) {
    // Stored before anything else, so that the callback can already read it through DeviceToken
    // and a late token is not lost.
    m_deviceToken = token;
    IsRegistering = false;
    // The service answers a request once, so there is nothing to unsubscribe.
    if (IsRegistered) return; // The wait timed out: the token is kept, and nobody is called again.
    mOnReceivedRegistrationId.Take()();
    IsRegistered = true;
}

namespace RemoteNotificationRegistrar {

namespace {
std::unique_ptr<RemoteNorificationRegistrarBase> CreateRegistrar() {
    return std::make_unique<RemoteNotificationRegistrarDesktop>();
}
} // namespace

RemoteNorificationRegistrarBase& Instance() {
    static const std::unique_ptr<RemoteNorificationRegistrarBase> instance = CreateRegistrar();
    return *instance;
}

void Register(const Ref<SceneNode>& sceneObject, Action<> onCompleted) {
    // Returns without touching the registrar, so a later call made online can still register.
    if (KelmUtils::IsOffline()) return onCompleted();
    Instance().Register(sceneObject, std::move(onCompleted));
}

bool IsRegistering() {
    return Instance().IsRegistering;
}

const string& DeviceToken() {
    return Instance().DeviceToken();
}

} // namespace RemoteNotificationRegistrar
} // namespace kelm
