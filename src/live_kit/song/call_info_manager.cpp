/*
 * Keeps one chart for the whole program and hands out views of it. `Load` replaces it only when a
 * chart arrives, so a failed load leaves the earlier one in place. Readers go through
 * `SharedChart` and never have to test for null.
 */
#include "live_kit/song/call_info_manager.h"

#include "base/log.h"
#include "content/bundles/loader.h"
#include "core/format.h"
#include "master/live/music.h"

namespace kelm::CallInfoManager {
namespace {
Ptr<CallInfo> current;

/// An empty chart while none is loaded.
Ptr<const CallInfo> SharedChart() {
    static const Ptr<const CallInfo> empty = New<CallInfo>();
    return current ? Ptr<const CallInfo>(current) : empty;
}
} // namespace

string PathFor(u32 musicId) {
    const Ptr<MusicMst> music = MusicTable::FindAtMusicId(musicId);
    return Format(PATH_FORMAT, music ? music->CallInfoFilename() : DUMMY_FILE_NAME);
}

void Load(u32 musicId, Action<> onLoaded, Action<> onError) {
    // Only a warning: `PathFor` then gives live/call/TestInfo.asset and the load goes on.
    if (!MusicTable::FindAtMusicId(musicId))
        Log::Warning("song {} has no row: its calls are the test chart", musicId);
    Loader::LoadWithDownloadErrorDialog<CallInfo>(PathFor(musicId), [=](const Ptr<CallInfo>& chart) {
        if (!chart) return onError();
        current = chart;
        onLoaded();
    });
}

bool IsValid() {
    return static_cast<bool>(current);
}

// The reference owns nothing, so do not keep it across `Clear` or another `Load`; the lists below
// share ownership and may be kept.
const CallInfo& Chart() {
    return *SharedChart();
}

Ptr<const List<CallInfo::CyalumeState>> CyalumeStates() {
    const Ptr<const CallInfo> chart = SharedChart();
    return {chart, &chart->CyalumeStates()};
}

Ptr<const List<CallInfo::CyalumeColor>> CyalumeColors() {
    const Ptr<const CallInfo> chart = SharedChart();
    return {chart, &chart->CyalumeColors()};
}

void Clear() {
    current = nullptr;
}

void Unload() {
    Clear();
    AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::LIVE_CALL_INFO);
}

} // namespace kelm::CallInfoManager
