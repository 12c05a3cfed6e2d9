#pragma once

#include "app/scene_loader.h"
#include "platform/scene/scene_object.h"

namespace kelm {

/// Loads `scene` additively and then deactivates `caller` and calls `onCompleted`. The result is the way
/// back, for the scene's data: it activates the caller, unloads the scene and calls `onBack`. Every screen
/// opened over another goes back in this order, so that what `onBack` starts finds its caller shown.
[[nodiscard]] inline Action<> OpenOver(const Ref<SceneNode>& caller, SceneType scene, Action<> onBack,
                                       bool isFade = false, Action<> onCompleted = {}) {
    const Action<> hideCaller = [caller, onCompleted] {
        if (caller) caller->SetActive(false);
        if (onCompleted) onCompleted();
    };
    if (isFade) {
        SceneTypeExt::LoadAdditiveWithFade(scene, hideCaller);
    } else {
        SceneTypeExt::LoadAdditive(scene, hideCaller);
    }
    return [=] {
        if (caller) caller->SetActive(true);
        SceneTypeExt::Unload(scene);
        onBack();
    };
}

} // namespace kelm
