#include "live_kit/song/call_info_manager.h"

#include "base/log.h"
#include "content/bundles/loader.h"
#include "core/format.h"
#include "master/live/music.h"

namespace kelm::CallInfoManager {
namespace {
Ptr<CallInfo> current;
}

string PathFor(u32 musicId) {
    const Ptr<MusicMst> music = MusicTable::FindAtMusicId(musicId);
    return Format(PATH_FORMAT, music ? music->CallInfoFilename : DUMMY_FILE_NAME);
}

void Load(u32 musicId, Action<> onLoaded, Action<> onError) {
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

const CallInfo& Chart() {
    static const CallInfo empty;
    return current ? *current : empty;
}

void Clear() {
    current = nullptr;
}

void Unload() {
    Clear();
    AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::LIVE_CALL_INFO);
}

} // namespace kelm::CallInfoManager
