#include "content/downloads/download_utils.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "core/sequence.h"
#include "master/live/stage.h"
#include "platform/scene/routine.h"

namespace kelm {
namespace {

template <class T, class Predicate>
Routine Collect(List<T> source, int chunkSize, Predicate isWanted, Action<List<T>> onCompleted) {
    List<T> result;
    for (const auto chunks = Chunks(source, chunkSize); const auto& chunk : chunks) {
        std::ranges::copy_if(chunk, std::back_inserter(result), isWanted);
        co_await Wait::EndOfFrame();
    }
    onCompleted(result);
}

} // namespace

void KelmDownloadUtils::CreateDownloadAssetBundleList(bool isAll, int chunkSize,
                                                      Action<List<Ptr<AssetBundleData>>> onCompleted) {
    const auto isWanted = [isAll](const Ptr<AssetBundleData>& data) {
        return (isAll || data->IsIn(AssetBundleDownloadGroup::FIRST)) &&
               !AssetBundleAccesor::IsCaching(data->AssetBundleName);
    };
    Routines::Start(Collect(AssetBundleAccesor::Catalogue().Bundles(), chunkSize, isWanted, onCompleted));
}

void KelmDownloadUtils::CreateDownloadSoundList(bool isAll, int chunkSize,
                                                Action<SoundFileList> onCompleted) {
    const auto isWanted = [isAll](const MiddlewareVersionData& file) {
        return (isAll ? file.InstallType() == SoundDirectoryType::NONE : file.IsFirstDLTarget()) &&
               !SoundFiles::IsCache(file.FileName);
    };
    Routines::Start(Collect(SoundFiles::GlobalVersionList(), chunkSize, isWanted, onCompleted));
}

bool StageDownloadUtils::IsDownloaded(const StageMst& stage) {
    return AssetBundleAccesor::IsCaching(fmt::format(fmt::runtime(ASSET_BUNDLE_NAME_FORMAT), stage.ModelId));
}

List<u32> StageDownloadUtils::GetDownloadedList() {
    List<u32> ids;
    for (const Ptr<StageMst>& stage : StageTable::List())
        if (IsDownloaded(*stage)) ids.push_back(stage->StageId);
    return ids;
}

} // namespace kelm
