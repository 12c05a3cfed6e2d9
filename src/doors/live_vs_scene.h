#pragma once

#include "base/action.h"
#include "base/list.h"
#include "doors/scene_door.h"

namespace kelm {

class ICardData;
class MasterSkillData;
class MultiBattleData;

/// What the versus introduction shows and whom it tells when it is over. Loaded by its type alone, it shows
/// stand-by data and tells nobody.
struct LiveVsSceneData {
    /// Empty lists and names, no battle records, no fade-out, no duration and nobody to tell.
    LiveVsSceneData() = default;
    /// Takes the fields in their order.
    LiveVsSceneData(List<Ptr<MasterSkillData>> activeMasterSkillList, string myName,
                    List<Ptr<ICardData>> myCardList, Ptr<ICardData> myCenterCardData,
                    Ptr<MultiBattleData> myMultiBattleData, string rivalName,
                    List<Ptr<ICardData>> rivalCardList, Ptr<MultiBattleData> rivalMultiBattleData,
                    bool isFadeOut, optional<float> duration, Action<> onCompleted)
        : m_activeMasterSkillList(std::move(activeMasterSkillList)), m_myName(std::move(myName)),
          m_myCardList(std::move(myCardList)), m_myCenterCardData(std::move(myCenterCardData)),
          m_myMultiBattleData(std::move(myMultiBattleData)), m_rivalName(std::move(rivalName)),
          m_rivalCardList(std::move(rivalCardList)), m_rivalMultiBattleData(std::move(rivalMultiBattleData)),
          m_isFadeOut(isFadeOut), m_duration(duration), m_onCompleted(std::move(onCompleted)) {}

    /// Shown in this order.
    List<Ptr<MasterSkillData>> m_activeMasterSkillList{};
    string m_myName{};
    /// Up to five.
    List<Ptr<ICardData>> m_myCardList{};
    /// Whose picture stands large on the local side.
    Ptr<ICardData> m_myCenterCardData{};
    /// Wins, rank and points, in a battle.
    Ptr<MultiBattleData> m_myMultiBattleData{};
    string m_rivalName{};
    /// The first stands large on the rival's side.
    List<Ptr<ICardData>> m_rivalCardList{};
    Ptr<MultiBattleData> m_rivalMultiBattleData{};
    /// A touch while the panels rest fades out instead of sliding them out.
    bool m_isFadeOut = false;
    /// Seconds after the slide-in at which it fades out and ends by itself.
    optional<float> m_duration{};
    /// Called once, when the screen ends; it loads the next scene.
    Action<> m_onCompleted{};
};

/// The short introduction before a live against a rival.
namespace LiveVsDoor {

inline SceneDoor<LiveVsSceneData> door{SceneType::LiveVsScene};

/// The end is told through the data's `m_onCompleted`; `onCompleted` only says that the scene is in.
inline void Load(LiveVsSceneData data, Action<> onCompleted = {}) {
    door.Load(std::move(data), std::move(onCompleted));
}
inline void LoadWithFade(LiveVsSceneData data, Action<> onCompleted = {}) {
    door.LoadWithFade(std::move(data), std::move(onCompleted));
}

} // namespace LiveVsDoor

} // namespace kelm
