#pragma once

#include "base/action.h"
#include "base/list.h"

/// Starts `AssetBundleAccesor` at the configured address, and queues those who come before it is ready.
namespace kelm::LoadingManager {

/// The first call starts `Init`, once for the process (until `Clear`). Calls back at once if the bundles are
/// ready; otherwise queues both callbacks, and the callers are answered in call order. A caller who gives no
/// failure callback hears nothing of a failure.
void CallOrAdd(Action<> onCompleted, Action<> onFailure = {});
/// Starts `InitVersion` on behalf of the queue of `CallOrAdd`: a success runs and empties the success queue,
/// a failure the failure queue, and a failure with that queue empty opens the download error dialog.
void Init();
/// Reads the bundle list and the manifest afresh, and then calls back: this caller alone.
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

/// Forgets the queue and the download, and that `Init` has run.
void Clear();

} // namespace kelm::LoadingManager
