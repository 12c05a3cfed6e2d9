#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"

namespace kelm::campus {
class CampusResourceData;
}

namespace kelm {

class CampusAreaData;
class SceneNode;

struct CampusSceneData {
    Ptr<CampusAreaData> m_areaData;
    /// The figures and the landscape of the area, loaded already.
    Ptr<campus::CampusResourceData> m_resouceData;
    Action<> m_onBack;
};

/// One area of the campus: a landscape to drag across, its idols and passers-by, and the event that they
/// play. Loaded by its type alone, it shows an area at random and leads back to the map.
namespace CampusDoor {

inline SceneDoor<CampusSceneData> door{SceneType::CampusScene};

inline ScreenCall<void(const Ref<SceneNode>&, const Ptr<CampusAreaData>&, Action<>)>
    loadResourceAndLoadAdditive{"CampusDoor::LoadResourceAndLoadAdditive"};

/// Loads the area's figures and landscape, then opens it over `caller`, which is inactive meanwhile;
/// `onBack` runs once the caller is back.
inline void LoadResourceAndLoadAdditive(const Ref<SceneNode>& caller, const Ptr<CampusAreaData>& area,
                                        Action<> onBack) {
    loadResourceAndLoadAdditive(caller, area, std::move(onBack));
}

/// Opens the area over `caller` with the record as it is, way back included, and hides the caller once the
/// area is in.
inline void LoadAddtive(const Ref<SceneNode>& caller, CampusSceneData data) {
    door.OpenOver(caller, std::move(data));
}

} // namespace CampusDoor
} // namespace kelm
