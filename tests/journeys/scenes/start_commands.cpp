// Lets journeys see whether content is fetched, and changes what the local server says at a login.

#include "driver.h"

#include "app/system/connecting_ui.h"
#include "base/enum.h"
#include "core/kelm_utils.h"
#include "platform/scene/frame.h"
#include "platform/scene/time.h"
#include "protocol/messages/load.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::drive {
namespace {

int downloadFrames = 0;
const FrameHook countDownloads(FramePhase::EndOfFrame,
                               [] { downloadFrames += ConnectingUI::IsDownloading(); });

/// The parts of the tutorial to take from the player whom the game has just loaded offline. They are taken at
/// the end of that frame, once every manager has read the loaded player.
List<TUTORIAL_FLAG> offlineUnfinished;
const FrameHook unfinishOffline(FramePhase::EndOfFrame, [] {
    for (const TUTORIAL_FLAG flag : std::exchange(offlineUnfinished, {}))
        MngTutorialFlag::SetTutorialFlag(false, flag);
});

/// `unfinish FLAG...` takes those parts of the tutorial from the player whom the next login loads, the
/// server's or, offline, the game's own.
void Unfinish(Driver&, const Line& line) {
    List<TUTORIAL_FLAG> flags;
    for (const string& name : line.arguments) flags.push_back(ParseEnum<TUTORIAL_FLAG>(name).value());
    Protocol::recv_load_r += [flags](const auto&) {
        for (const TUTORIAL_FLAG flag : flags) MngTutorialFlag::SetTutorialFlag(false, flag);
    };
    Protocol::recv_load_data_r += [flags](const auto&) {
        if (KelmUtils::IsOffline()) offlineUnfinished = flags;
    };
}

/// `require-version V` has the server ask for that version, in place of all its other settings.
void RequireVersion(Driver&, const Line& line) {
    Protocol::recv_load_application_setting_r += [version = line.Text(0)](const auto&) {
        Protocol::recv_load_application_setting_info_r(
            {fmt::format(R"({{"android_version":"{}"}})", version)});
    };
}

const Probe PROBES[] = {{"download-frames", [] { return std::to_string(downloadFrames); }}};
const Command COMMANDS[] = {{"unfinish", Unfinish},
                            {"require-version", RequireVersion},
                            {"stop-time", [](Driver&, const Line&) { Time::SetTimeScale(0); }}};

} // namespace
} // namespace kelm::drive
