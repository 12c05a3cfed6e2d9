#pragma once

#include "content/sound/middleware_sound_manager.h"
#include "platform/scene/scene_object.h"

namespace kelm::test {

/// Starts the middleware alone, as the title does: the sound system scene's manager first, since the start
/// runs on it.
inline void StartSoundSystem(Action<> onCompleted = {}) {
    if (!MiddlewareSoundManager::Instance())
        SceneObject::Create("SoundSystemScene")->AddComponent<MiddlewareSoundManager>();
    MiddlewareSoundManager::InitMiddleware(std::move(onCompleted));
}

} // namespace kelm::test
