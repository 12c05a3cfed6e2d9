#pragma once

#include "app/boot.h"
#include "content/bundles/loading_manager.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/settings/saved_settings.h"
#include "core/task.h"
#include "master/master_manager.h"

namespace kelm::test_call {

/// What the call test needs before it starts: the settings, the persistent scenes, the bundle list, every
/// table, and sound.
inline void PlayCallTestBoot(Action<> onCompleted) {
    SingleTask task;
    task.Add("game settings", [](Action<> next) { MngGameSettingData::Load(next); });
    task.Add("local scenes", [](Action<> next) { LoadLocalCommonSceneTask().Play(next); });
    task.Add("bundles", [](Action<> next) { LoadingManager::CallOrAdd(next); });
    task.Add("local tables", [](Action<> next) { MasterManager::LoadLocalAll(next); });
    task.Add("tables", [](Action<> next) { MasterManager::LoadAll(next); });
    task.Add("sound", [](Action<> next) { MiddlewareSoundManager::CallOrAdd(next); });
    task.Play("CallTest", std::move(onCompleted));
}

/// The glow-stick test needs only the tables. Those of the bundles can be read once the bundle list is in.
inline void PlayCyalumeTestBoot(Action<> onCompleted) {
    SingleTask task;
    task.Add("local tables", [](Action<> next) { MasterManager::LoadLocalAll(next); });
    task.Add("bundles", [](Action<> next) { LoadingManager::CallOrAdd(next); });
    task.Add("tables", [](Action<> next) { MasterManager::LoadAll(next); });
    task.Play("CyalumeTest", std::move(onCompleted));
}

} // namespace kelm::test_call
