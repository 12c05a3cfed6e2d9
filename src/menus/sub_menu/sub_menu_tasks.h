#pragma once

#include "base/fields.h"
#include "base/ref.h"
#include "core/task.h"

namespace kelm {
class SceneNode;
}

namespace kelm::sub_menu {

/// Downloads every bundle and every lasting sound file that the device lacks, after asking with the size.
/// Temporary sounds and story voices are left to be fetched when needed.
struct AllDownloadTask {
    /// While the lists are built; the connecting indicator shows meanwhile.
    static bool IsLoading();
    /// For the return to the title.
    static void Clear();

    void Play(Action<> onCompleted = {});

    /// Catalogue entries examined per frame while the lists are built.
    int m_chunkSize = 200;
    KELM_FIELDS(m_chunkSize)
};

/// Shows the games service's achievements, signing in first.
namespace AchievementTask {
void Play(const Ref<SceneNode>& root = {}, Action<> onCompleted = {});
}

/// Asks, returns to the title, and there empties the bundle, sound and movie caches. The sounds built into
/// the game, the settings and the account stay.
class CacheClearTask {
public:
    CacheClearTask();
    void Play(Action<> onCompleted = {});

private:
    SingleTaskReusable m_task;
};

/// Asks, then empties the folder of downloaded story voices, which a story fetches again when it needs them.
class DeleteScenarioVoiceTask {
public:
    DeleteScenarioVoiceTask();
    void Play(Action<> onCompleted = {});

private:
    SingleTaskReusable m_task;
};

} // namespace kelm::sub_menu
