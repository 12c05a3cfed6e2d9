#pragma once

#include "doors/scene_door.h"

namespace kelm {

/// The doors of the developer's scenes: the test start screen, which opens the others, and the checks that
/// lead back to it. Each is opened by its type alone.
namespace DeveloperDoors {

inline SceneDoor<> testStart{SceneType::TestStartScene};
inline SceneDoor<> adventureTest{SceneType::AdventureTest};
inline SceneDoor<> adventureBackgroundCheck{SceneType::AdventureBackgroundCheckScene};
inline SceneDoor<> movieTest{SceneType::MovieTest};
inline SceneDoor<> liveTest{SceneType::LiveTest};
inline SceneDoor<> modelViewer{SceneType::ModelViewer};
inline SceneDoor<> rig2DViewer{SceneType::Rig2DViewer};
inline SceneDoor<> cardImageViewer{SceneType::CardImageViewer};

} // namespace DeveloperDoors

} // namespace kelm
