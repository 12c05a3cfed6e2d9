#pragma once

#include "app/boot.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/task.h"
#include "master/master_manager.h"

namespace kelm::test_call {

/// What both tests of this folder need before they start: the boot of a direct start, every table, and sound.
/// The persistent scenes are loaded again when missing, since the entry screen clears them on each visit
/// after the boot has completed.
inline void PlayTestBoot(Action<> onCompleted) {
    SingleTask task;
    task.Add("boot", [](Action<> next) { BootTask::Play(next); });
    task.Add("local scenes", [](Action<> next) { LoadLocalCommonSceneTask().Play(next); });
    task.Add("local tables", [](Action<> next) { MasterManager::LoadLocalAll(next); });
    task.Add("tables", [](Action<> next) { MasterManager::LoadAll(next); });
    task.Add("sound", [](Action<> next) { MiddlewareSoundManager::CallOrAdd(next); });
    task.Play("test boot", std::move(onCompleted));
}

} // namespace kelm::test_call
