#pragma once

#include "app/busy_flag.h"
#include "base/fields.h"
#include "base/ref.h"
#include "content/downloads/download_processes.h"
#include "core/task.h"

namespace kelm {
class SceneNode;
}

namespace kelm::sub_menu {

/// Downloads every bundle and every lasting sound file that the device lacks, after asking with the size.
/// Temporary sounds and story voices are left to be fetched when needed. Each `Play` builds the lists anew.
struct AllDownloadTask : Object {
    /// While the lists are built; the connecting indicator shows meanwhile.
    static bool IsLoading();
    /// For the return to the title.
    static void Clear();

    /// Its steps end with the task's owner, all but the download scene's finish, which reloads the menu.
    void Play(Action<> onCompleted = {});

    /// Catalogue entries examined per frame while the lists are built.
    int m_chunkSize = 200;
    /// The work handed to the download scene.
    ProcessList m_list;
    // Shared with the walks that fill them, which may outlive the menu.
    Ptr<List<Ptr<AssetBundleData>>> m_downloadAssetBundleList = New<List<Ptr<AssetBundleData>>>();
    Ptr<SoundFileList> m_downloadSoundList = New<SoundFileList>();
    /// Set while the lists are built, read as `IsLoading`.
    static inline BusyFlag m_isLoading;
    KELM_FIELDS(m_chunkSize)
};

/// Shows the games service's achievements, signing in first.
namespace AchievementTask {
/// `root` is the calling scene's root object, on whose behalf the player signs in.
void Play(const Ref<SceneNode>& root, Action<> onCompleted = {});
} // namespace AchievementTask

/// Asks, returns to the title, and there empties the bundle, sound and movie caches. The sounds built into
/// the game, the settings and the account stay.
class CacheClearTask {
public:
    void Play(Action<> onCompleted = {});

private:
    /// Built on the first `Play`, and played again by each later one.
    optional<SingleTaskReusable> m_task;
};

/// Asks, then empties the folder of downloaded story voices, which a story fetches again when it needs them.
class DeleteScenarioVoiceTask {
public:
    void Play(Action<> onCompleted = {});

private:
    /// Built on the first `Play`, and played again by each later one.
    optional<SingleTaskReusable> m_task;
};

} // namespace kelm::sub_menu
