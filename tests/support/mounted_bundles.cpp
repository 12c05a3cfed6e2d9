/*
 * Starts the asset bundles against an empty list and manifest in a temporary folder, so that no
 * bundle comes from there. One function only begins the start; the other also steps undrawn frames
 * until a callback has set the shared `g_isStarted`.
 */
#include "support/mounted_bundles.h"

#include "base/error.h"
#include "base/files.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/content_lists.h"
#include "core/packer.h"
#include "platform/assets/zip.h"
#include "platform/scene/frame.h"
#include "support/temp_folder.h"

namespace kelm::test {
namespace {

// Empty while a start is under way, then true or false as it succeeded or failed.
optional<bool> g_isStarted;

/// An empty bundle list and manifest, written once and kept for the run, since a start reads them over
/// several frames.
struct EmptyList {
    TempFolder folder;

    EmptyList() {
        WriteFileAtomically(folder / AssetBundleAccesor::ASSETBUNDLE_VERSION_FILENAME,
                            Packer::PackText(R"({"a":[]})"));
        const List<ZipEntry> manifest{{string(AssetBundleAccesor::ManifestData::MANIFEST_ASSET_NAME), {}}};
        WriteFileAtomically(folder / AssetBundleConst::GetPlatformFolderForAssetBundles(),
                            WriteZip(manifest));
    }
};

const TempFolder& Folder() {
    static const EmptyList list;
    return list.folder;
}

} // namespace

void BeginBundlesOnMountedContent() {
    g_isStarted.reset();
    AssetBundleAccesor::Init(
        Folder().Path(), [] { g_isStarted = true; }, [] { g_isStarted = false; });
}

void StartBundlesOnMountedContent() {
    BeginBundlesOnMountedContent();
    // Either outcome ends the loop, as does the hundredth frame; the check below therefore throws
    // for a failure and for a start that never finished.
    for (int frame = 0; frame < 100 && !g_isStarted; ++frame) Frame::Step(1.0f / 60, false);
    if (g_isStarted != true)
        Throw(ErrorKind::InvalidOperation, "the bundles did not start on the mounted content");
}

} // namespace kelm::test
