#pragma once

#include <span>

#include "core/enums/scene_type.h"

namespace kelm {

/// Connects the layers: fills the lists that name everybody, and the events by which a lower layer tells a
/// higher one. Once, before the first scene.
void WireLayers();

/// What is stopped and cleared on the return to the title, in order.
std::span<void (*const)()> StartOverList();
// The lists below name a screen by its scene, and take its call from what it states beside its code
// (`KELM_SCENE_STATE`). A screen that states no such call stops the start here.

/// The static state that the system initializer resets within that, in order.
std::span<void (*const)()> SystemClearList();
/// While any of these holds, the connecting indicator shows. In no particular order.
std::span<bool (*const)()> LoadingList();
/// While any of these holds, the indicator says that something downloads. In no particular order.
std::span<bool (*const)()> DownloadingList();
/// While any of these holds, buttons refuse taps, before a slide-out is asked about. In order.
std::span<bool (*const)()> TapBlockList();
/// While any of these holds, the device back key is dropped, besides a refused tap. In no particular order.
std::span<bool (*const)()> BackKeyBlockList();
/// The lives, in which a due ping waits until the player has left them.
std::span<const SceneType> PingHeldScenes();

} // namespace kelm
