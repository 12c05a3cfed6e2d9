#pragma once

#include "base/action.h"
#include "base/list.h"

/// Starts `AssetBundleAccesor` at the configured address, and queues those who come before it is ready. From
/// then on the master tables come through `Loader`. Where a failure callback is left out, a failure opens the
/// download error dialog.
namespace kelm::LoadingManager {

/// The first call starts `Init`. Calls back at once if the bundles are ready; otherwise queues the caller,
/// who is answered in call order. After a failure, or once a cache clear has emptied the accessor, the next
/// call starts `Init` again.
void CallOrAdd(Action<> onCompleted, Action<> onFailure = {});
/// Starts `InitVersion` on behalf of the queue of `CallOrAdd`.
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
