#pragma once

#include "base/action.h"
#include "core/enums/vr_control_mode.h"
#include "doors/scene_door.h"

namespace kelm {

class CardData;
struct MusicMst;
struct StageMst;

struct VrLiveSceneData {
    VR_CONTROL_MODE m_ctrlMode = VR_CONTROL_MODE::NORMAL;
    /// The idols on stage, by slot of the song.
    List<Ptr<CardData>> m_cardData;
    Ptr<MusicMst> m_musicMst;
    Ptr<StageMst> m_stageMst;
    /// Leaves out the cards in the song's back-dancer slots.
    bool m_disableBackDancer = false;
    Action<> m_onBack{};
};

/// A song danced on its stage by a whole unit, watched from the song's teleport points. No rules, no score.
namespace VrLiveDoor {
inline SceneDoor<VrLiveSceneData> door{SceneType::VrLiveScene};

/// Stores the record and loads the scene additively behind a fade.
inline void LoadAdditiveWithFade(VrLiveSceneData sceneData, Action<> onCompleted = {}) {
    door.LoadAdditiveWithFade(std::move(sceneData), std::move(onCompleted));
}
} // namespace VrLiveDoor

} // namespace kelm
