#pragma once

#include "app/boot.h"
#include "content/bundles/loading_manager.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/settings/saved_settings.h"
#include "core/task.h"
#include "master/master_manager.h"

namespace kelm::test_boot {

/// What the story and the call tests need before they start: the settings, the persistent scenes, the bundle
/// list and the built-in tables (the story test reads those first), every table, and sound.
inline void PlayTestBoot(const char* name, bool isLocalTablesFirst, LoadLocalCommonSceneTask localScenes,
                         Action<> onCompleted) {
    const auto bundles = [](Action<> next) { LoadingManager::CallOrAdd(next); };
    const auto localTables = [](Action<> next) { MasterManager::LoadLocalAll(next); };
    SingleTask task;
    task.Add("game settings", [](Action<> next) { MngGameSettingData::Load(next); });
    task.Add("local scenes", [localScenes](Action<> next) { localScenes.Play(next); });
    if (isLocalTablesFirst) {
        task.Add("local tables", localTables);
        task.Add("bundles", bundles);
    } else {
        task.Add("bundles", bundles);
        task.Add("local tables", localTables);
    }
    task.Add("tables", [](Action<> next) { MasterManager::LoadAll(next); });
    task.Add("sound", [](Action<> next) { MiddlewareSoundManager::CallOrAdd(next); });
    task.Play(name, std::move(onCompleted));
}

inline void PlayCallTestBoot(LoadLocalCommonSceneTask localScenes, Action<> onCompleted) {
    PlayTestBoot("CallTest", false, localScenes, std::move(onCompleted));
}

/// The glow-stick test needs only the tables: the built-in ones, then all.
inline void PlayCyalumeTestBoot(Action<> onCompleted) {
    SingleTask task;
    task.Add("local tables", [](Action<> next) { MasterManager::LoadLocalAll(next); });
    task.Add("tables", [](Action<> next) { MasterManager::LoadAll(next); });
    task.Play("CyalumeTest", std::move(onCompleted));
}

} // namespace kelm::test_boot
