#pragma once

#include "content/downloads/download_processes.h"

namespace kelm::FirstDownloadSizeCalculator {

/// Bytes of the bundles (each name once), the sound files, and the opening movie while the device lacks it.
u64 Calculate(const List<Ptr<AssetBundleData>>& bundles, const SoundFileList& sounds);
/// The same in megabytes, rounded up.
u32 CalculateMB(const List<Ptr<AssetBundleData>>& bundles, const SoundFileList& sounds);

} // namespace kelm::FirstDownloadSizeCalculator
