#pragma once

#include "content/downloads/download_processes.h"
#include "core/enums/local_system_text_id.h"

namespace kelm::FirstDownloadSizeCalculator {

/// Bytes of the bundles (each name once), the sound files, and the opening movie while the device lacks it.
u64 Calculate(const List<Ptr<AssetBundleData>>& bundles, const SoundFileList& sounds);
/// The same in megabytes, rounded up.
u32 CalculateMB(const List<Ptr<AssetBundleData>>& bundles, const SoundFileList& sounds);

/// Each name once.
u64 GetAssetBundleFileSize(const List<Ptr<AssetBundleData>>& bundles);
u64 GetSoundFileSize(const SoundFileList& sounds);
/// The opening movie's, while the device lacks it; 0 before the movie list is loaded.
u64 GetMovieFileSize();
/// Not rounded.
float ToMB(u64 bytes);
/// The three sizes in megabytes, a line each under a heading, for a log.
string LogSizes(u64 assetBundleSize, u64 soundSize, u64 movieSize);
/// What the question before a download says: `withSize` with the megabytes while the game shows download
/// sizes, else `plain`.
string CheckMessage(LOCAL_SYSTEM_TEXT_ID withSize, LOCAL_SYSTEM_TEXT_ID plain,
                    const List<Ptr<AssetBundleData>>& bundles, const SoundFileList& sounds);

} // namespace kelm::FirstDownloadSizeCalculator
