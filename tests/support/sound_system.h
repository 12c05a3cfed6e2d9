#pragma once

#include "content/sound/middleware_sound_manager.h"
#include "platform/scene/scene_object.h"

namespace kelm::test {

/// The sound system scene's manager, on which the middleware's start runs, as the game has it before the
/// title.
inline void CreateSoundSystem() {
    if (!MiddlewareSoundManager::Instance())
        SceneObject::Create("SoundSystemScene")->AddComponent<MiddlewareSoundManager>();
}

/// Starts the middleware alone, as the title does: the sound system scene's manager first, since the start
/// runs on it.
inline void StartSoundSystem(Action<> onCompleted = {}) {
    CreateSoundSystem();
    MiddlewareSoundManager::InitMiddleware(std::move(onCompleted));
}

} // namespace kelm::test
