#pragma once

#include "base/action.h"
#include "base/ptr.h"
#include "core/enums/costume_type.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"

namespace kelm {

class CardData;
class CharaData;
class SceneNode;

struct CostumeEditSceneData {
    /// The ways to other screens show.
    bool m_canMove = true;
    /// Dresses the idol herself, for the menus; otherwise the card.
    bool m_isFitting = false;
    COSTUME_TYPE m_tabType = COSTUME_TYPE::BODY;
    /// Null, the centre card of the main deck.
    Ptr<CardData> m_cardData{};
    /// Unset, the idol hub opens.
    Action<> m_onBack{};
    /// Told of the card once it is dressed.
    Action<Ptr<CardData>> m_onUpdate{};
    /// A step before the screen is left after a decision; unset, it goes on at once.
    Action<Action<>> m_onSend{};

    CostumeEditSceneData() = default;
    CostumeEditSceneData(bool canMove, bool isFitting, COSTUME_TYPE tabType, Ptr<CardData> cardData,
                         Action<> onBack, Action<Ptr<CardData>> onUpdate, Action<Action<>> onSend)
        : m_canMove(canMove), m_isFitting(isFitting), m_tabType(tabType), m_cardData(std::move(cardData)),
          m_onBack(std::move(onBack)), m_onUpdate(std::move(onUpdate)), m_onSend(std::move(onSend)) {}
};

/// Where the player dresses an idol's 3D model, part by part, from what she owns.
namespace CostumeEditDoor {

inline SceneDoor<CostumeEditSceneData> door{SceneType::CostumeEditScene};

/// Over the scenes that are there; `onCompleted` runs once it is in.
inline void LoadAdditive(CostumeEditSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}

/// Over the caller, whom `setActive` hides meanwhile; leaving shows it again, unloads the scene and runs
/// `onBack`.
void LoadAdditive(bool canMove, bool isFitting, COSTUME_TYPE tabType, Action<bool> setActive,
                  Ptr<CardData> cardData, Action<> onBack = {}, Action<Ptr<CardData>> onUpdate = {},
                  Action<Action<>> onSend = {});
inline ScreenCall<void(const Ref<SceneNode>&, const Ptr<CharaData>&, Action<>)>
    loadAdditiveByFavoriteCharaData{"CostumeEditDoor::LoadAdditiveByFavoriteCharaData"};
/// Dresses the idol herself, over `caller`; nothing happens when she owns no body costume.
inline void LoadAdditiveByFavoriteCharaData(const Ref<SceneNode>& caller, const Ptr<CharaData>& chara,
                                            Action<> onBack = {}) {
    loadAdditiveByFavoriteCharaData(caller, chara, std::move(onBack));
}

} // namespace CostumeEditDoor
} // namespace kelm
