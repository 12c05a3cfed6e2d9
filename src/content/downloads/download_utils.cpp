/*
 * Finds which bundles, sounds and stage models the device has or lacks. The two list builders each
 * choose a source and two tests, then start the same routine, which spreads the walk over frames
 * and signals the end through `onCompleted`. The stage functions answer at once, straight from the
 * bundle cache.
 */
#include "content/downloads/download_utils.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "core/sequence.h"
#include "master/live/stage.h"
#include "platform/scene/routine.h"

namespace kelm {
namespace {

// The parameters are taken by value because the routine outlives the call that starts it;
// references to the caller's locals would dangle after the first wait.
template <class T, class IsNotCached, class Predicate>
Routine Collect(List<T> source, int chunkSize, IsNotCached isNotCached, Predicate isWanted,
                Ptr<List<T>> result, Action<> onCompleted) {
    for (const auto chunks = Chunks(source, chunkSize); const auto& chunk : chunks) {
        for (const T& entry : chunk)
            if (isNotCached(entry) && isWanted(entry)) result->push_back(entry);
        // The wait follows each chunk, the last one included: 250 entries in chunks of 100 wait
        // three times before `onCompleted` runs.
        co_await Wait::EndOfFrame();
    }
    onCompleted();
}

} // namespace

void KelmDownloadUtils::CreateDownloadAssetBundleList(bool isAll, int chunkSize,
                                                      Ptr<List<Ptr<AssetBundleData>>> result,
                                                      Action<> onCompleted) {
    const auto isNotCached = [](const Ptr<AssetBundleData>& data) {
        return !AssetBundleAccesor::IsCaching(data->AssetBundleName);
    };
    // `isAll` is captured by value, since the test still runs after this function has returned.
    const auto isWanted = [isAll](const Ptr<AssetBundleData>& data) {
        return isAll || data->IsIn(AssetBundleDownloadGroup::FIRST);
    };
    Routines::Start(Collect(AssetBundleAccesor::AssetBundleDataList(), chunkSize, isNotCached, isWanted,
                            std::move(result), std::move(onCompleted)));
}

void KelmDownloadUtils::CreateDownloadSoundList(bool isAll, int chunkSize, Ptr<SoundFileList> result,
                                                Action<> onCompleted) {
    const auto isNotCached = [](const MiddlewareVersionData& file) {
        return !SoundFiles::IsCache(file.FileName);
    };
    const auto isWanted = [isAll](const MiddlewareVersionData& file) {
        // Unlike the bundle test, `isAll` still filters here: it takes the files whose install
        // type is NONE, whether or not they belong to the first download.
        return isAll ? file.InstallType() == SoundDirectoryType::NONE : file.IsFirstDLTarget();
    };
    Routines::Start(Collect(SoundFiles::GlobalVersionList(), chunkSize, isNotCached, isWanted,
                            std::move(result), std::move(onCompleted)));
}

bool StageDownloadUtils::IsDownloaded(const StageMst& stage) {
    // A model id of 12 asks for "stage/12.cask". `fmt::runtime` leaves the format to be checked
    // when the call runs, so a mistake in the constant shows up here and not in the build.
    return AssetBundleAccesor::IsCaching(
        fmt::format(fmt::runtime(ASSET_BUNDLE_NAME_FORMAT), stage.ModelId()));
}

List<u32> StageDownloadUtils::GetDownloadedList() {
    List<u32> ids;
    // The cache is asked by model id but the list holds stage ids, so stages that share a model
    // are all listed once it is there.
    for (const Ptr<StageMst>& stage : StageTable::List())
        if (IsDownloaded(*stage)) ids.push_back(stage->StageId());
    return ids;
}

} // namespace kelm
