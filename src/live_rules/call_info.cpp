#include "live_rules/call_info.h"

#include "core/json.h"
#include "master/live/music.h"

namespace kelm {

Ptr<CallInfo> CallInfo::Decode(const AssetFile& file) {
    const auto chart = New<CallInfo>();
    JsonManager::FromJson(file.Text(), chart.Get(), TypeOf<CallInfo>());
    return chart;
}

string CallInfo::PathFor(u32 musicId) {
    const Ptr<MusicMst> music = MusicTable::FindAtMusicId(musicId);
    return fmt::format("live/call/{}.asset", music ? music->CallInfoFilename : "TestInfo");
}

} // namespace kelm
