#pragma once

#include "content/bundles/bundle_catalogue.h"
#include "content/sound/sound_files.h"

namespace kelm {

struct StageMst;

/// What the device lacks: of everything that is kept for good with `isAll`, otherwise of the first download.
/// The lists are walked `chunkSize` entries a frame, in their order, and what each chunk finds is appended to
/// `result`, which is never cleared; nobody else may change it before `onCompleted`.
namespace KelmDownloadUtils {

void CreateDownloadAssetBundleList(bool isAll, int chunkSize, Ptr<List<Ptr<AssetBundleData>>> result,
                                   Action<> onCompleted);
void CreateDownloadSoundList(bool isAll, int chunkSize, Ptr<SoundFileList> result, Action<> onCompleted);

} // namespace KelmDownloadUtils

namespace StageDownloadUtils {

/// The bundle of a stage's model, by its model id.
constexpr string_view ASSET_BUNDLE_NAME_FORMAT = "stage/{0}.cask";

/// Whether the device has the stage's model.
bool IsDownloaded(const StageMst& stage);
/// The ids of the stages that it has, which a room is told on connecting.
List<u32> GetDownloadedList();

} // namespace StageDownloadUtils
} // namespace kelm
