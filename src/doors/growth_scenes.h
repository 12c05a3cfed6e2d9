#pragma once

#include "base/action.h"
#include "base/enum.h"
#include "base/ref.h"
#include "doors/scene_door.h"

namespace kelm {

class CardData;
class SceneNode;

/// The three ways of growing a card: experience by the mix, chance rank by the training, talent level by the
/// talent mix. Each is its own screen over the same kind of page.
KELM_ENUM(GrowthKind, MIX, TRAINING, TALENT_MIX);

/// Which materials a growth page shows first.
KELM_ENUM(MixTabType, CARD, ITEM);
using TrainingTabType = MixTabType;
using TalentMixTabType = MixTabType;

/// What a growth page opens with, each kind naming the callback after its own growth: `onChange` runs after
/// every growth, and whenever a card changed in a popup over the page.
#define KELM_GROWTH_SCENE_DATA(Name, onChange)                                                               \
    struct Name {                                                                                            \
        MixTabType m_tabType = MixTabType::CARD;                                                             \
        /** Unset, the centre card of the main unit. */                                                      \
        Ptr<CardData> m_baseCardData;                                                                        \
        /** Unset, back leads to the idol hub. */                                                            \
        Action<> m_onBack;                                                                                   \
        Action<> onChange;                                                                                   \
    }

/// What the shared page reads, whichever kind opened it.
KELM_GROWTH_SCENE_DATA(GrowthSceneData, m_onChange);
KELM_GROWTH_SCENE_DATA(MixSceneData, m_onMix);
KELM_GROWTH_SCENE_DATA(TrainingSceneData, m_onTraining);
KELM_GROWTH_SCENE_DATA(TalentMixSceneData, m_onTalentMix);

/// A kind's record as the shared page reads it.
template <class Data>
GrowthSceneData ToGrowthSceneData(Data data, Action<> Data::*onChange) {
    return {data.m_tabType, std::move(data.m_baseCardData), std::move(data.m_onBack),
            std::move(data.*onChange)};
}

namespace GrowthDoors {

inline SceneDoor<GrowthSceneData> mixDoor{SceneType::MixScene};
inline SceneDoor<GrowthSceneData> trainingDoor{SceneType::TrainingScene};
inline SceneDoor<GrowthSceneData> talentMixDoor{SceneType::TalentMixScene};

SceneDoor<GrowthSceneData>& DoorOf(GrowthKind kind);

inline void LoadAdditive(GrowthKind kind, GrowthSceneData data, Action<> onCompleted = {}) {
    DoorOf(kind).LoadAdditive(std::move(data), std::move(onCompleted));
}

/// Lets the player pick the base card in the card list over `caller`, which hides meanwhile, and then opens
/// the growth page over the list. Back from the list shows `caller` again and calls `onBack`; back from the
/// page returns to the list, which lists the cards afresh once a card has grown. `onCompleted` runs when the
/// list is in.
void MoveTo(GrowthKind kind, const Ref<SceneNode>& caller, MixTabType tabType, Action<> onBack,
            Action<> onCompleted = {});

} // namespace GrowthDoors

/// A growth page's way in, as `GrowthDoors::MoveTo` of its kind. It keeps no state: a screen that opens the
/// page this way holds one.
template <GrowthKind Kind>
struct MoveToGrowthSceneTask {
    static void Play(const Ref<SceneNode>& caller, MixTabType tabType, Action<> onBack,
                     Action<> onCompleted = {}) {
        GrowthDoors::MoveTo(Kind, caller, tabType, std::move(onBack), std::move(onCompleted));
    }
};
/// The card list to pick a base card, then the mix page over it.
using MoveToMixSceneTask = MoveToGrowthSceneTask<GrowthKind::MIX>;
/// The same for the training page.
using MoveToTrainingSceneTask = MoveToGrowthSceneTask<GrowthKind::TRAINING>;
/// The same for the talent mix page.
using MoveToTalentMixSceneTask = MoveToGrowthSceneTask<GrowthKind::TALENT_MIX>;

} // namespace kelm
