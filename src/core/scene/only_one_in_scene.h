#pragma once

namespace kelm {

/// Marks a class of which a scene holds at most one instance: a scene's root, or one of its single panels,
/// dialogs and controllers. Nothing reads it while the game runs.
struct OnlyOneInSceneAttribute {};

} // namespace kelm
