#pragma once

#include "base/action.h"
#include "base/list.h"
#include "core/enums/tutorial_flag.h"
#include "platform/scene/scene_object.h"

namespace kelm::TutorialSkipUI {

/// A developer's dialog that asks how far to skip the tutorial. Once it has closed, the answer is one of the
/// steps, `NONE` for no skipping, or `TUTORIAL_END` for all of it.
void Open(const List<TUTORIAL_FLAG>& steps, Action<TUTORIAL_FLAG> onCompleted);
/// The dialog that `Open` opens, from the local system scene.
void SetInstance(const Ref<SceneObject>& dialog);

} // namespace kelm::TutorialSkipUI
