#include "live_kit/song/call_info_manager.h"

#include "content/bundles/loader.h"

namespace kelm::CallInfoManager {
namespace {
Ptr<CallInfo> current;
}

void Load(u32 musicId, Action<> onLoaded, Action<> onError) {
    Loader::LoadWithDownloadErrorDialog<CallInfo>(CallInfo::PathFor(musicId),
                                                  [=](const Ptr<CallInfo>& chart) {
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
