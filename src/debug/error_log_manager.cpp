#include "debug/error_log_manager.h"

#include "app/scene_loader.h"
#include "core/settings/build_info.h"
#include "core/settings/config_manager.h"
#include "core/settings/server_addresses.h"
#include "platform/device/device.h"
#include "platform/scene/time.h"
#include "protocol/messages/system.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::ErrorLogManager {

namespace {

constexpr double WAIT_TIME = 0.5;

optional<string> lastMessage;
double lastTime = 0;

/// The server's tools read these labels. The second line is for a stack excerpt, which the log does not have.
string BuildReport(const string& message) {
    return fmt::format("{}\n\n\n"
                       "OS：{}\n"
                       "デバイスモデル：PC\n"
                       "デバイス名：{}\n"
                       "{}\n"
                       "ユーザ ID：{}\n"
                       "名前：{}\n"
                       "現在のシーン：{}\n"
                       "前回のシーン：{}\n"
                       "接続先：{}\n",
                       message, Device::OperatingSystem(), Device::Name(), BuildInfo::Current().ToString(),
                       MngPlayerData::UserId(), MngPlayerData::Name(), LevelLoader::CurrentLevelName(),
                       LevelLoader::BeforeLevelName(), GetName(ConfigManager::ServerType()));
}

} // namespace

void OnReceiveLogMessage(const string& message) {
    if (message == lastMessage || std::abs(Time::UnscaledNow() - lastTime) < WAIT_TIME) return;
    lastMessage = message;
    lastTime = Time::UnscaledNow();
    Protocol::send_dev_client_error_async(BuildReport(message), [] {});
}

} // namespace kelm::ErrorLogManager
