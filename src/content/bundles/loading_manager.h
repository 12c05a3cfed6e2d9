#pragma once

#include "base/action.h"
#include "base/list.h"

/// Starts `AssetBundleAccesor` at the configured address, and queues those who come before it is ready. From
/// then on the master tables come through `Loader`. Where a failure callback is left out, a failure opens the
/// download error dialog.
namespace kelm::LoadingManager {

/// Calls back at once if the bundles are ready; otherwise starts them, unless that is under way.
void CallOrAdd(Action<> onCompleted, Action<> onFailure = {});
/// Reads the bundle list and the manifest afresh.
void InitVersion(Action<> onCompleted, Action<> onFailure = {});
/// For the connecting indicator.
bool IsInitialingVersion();
/// Takes the bundles' base address from the configured bundle server.
void SetupServerUrl();
/// Takes the folder of the bundles that ship with the built content instead.
void SetupLocalUrl();
/// Empty until the first `SetupServerUrl`.
const string& AssetBundleBasePath();

/// Downloads the bundles side by side.
void DownloadStart(const List<string>& bundleNames, bool isUnload, Action<> onCompleted);
/// Unloads those of the last `DownloadStart`.
void UnLoadAllAssetBundle();

void Clear();

} // namespace kelm::LoadingManager
