#pragma once

#include "base/action.h"
#include "base/list.h"
#include "base/ptr.h"
#include "doors/scene_door.h"

namespace kelm {

class CardData;
class CostumeSetData;

struct CostumeSaveSceneData {
    CostumeSaveSceneData() = default;
    /// A caller's record.
    CostumeSaveSceneData(bool isLoad, bool isFitting, Ptr<CardData> cardData,
                         optional<PtrList<CostumeSetData>> list, Action<> onBack, Action<> onDecide)
        : m_isPlaying(true), m_isLoad(isLoad), m_isFitting(isFitting), m_cardData(std::move(cardData)),
          m_list(std::move(list)), m_onBack(std::move(onBack)), m_onDecide(std::move(onDecide)) {}

    /// A caller opened it.
    bool m_isPlaying = false;
    /// Dresses the card in a saved set; otherwise keeps the card's dressing in one.
    bool m_isLoad = false;
    /// The card stands for the idol herself.
    bool m_isFitting = false;
    /// Null, the first owned card.
    Ptr<CardData> m_cardData;
    /// The idol's sets as the caller fetched them; null, the scene fetches them.
    optional<PtrList<CostumeSetData>> m_list;
    Action<> m_onBack;
    /// After a save or a load; unset, the costume screen opens.
    Action<> m_onDecide;
};

/// An idol's saved costume sets, in numbered slots: keep the card's dressing in one, put one on, rename or
/// delete.
namespace CostumeSaveDoor {

inline SceneDoor<CostumeSaveSceneData> door{SceneType::CostumeSaveScene};

inline void LoadAdditive(CostumeSaveSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}

} // namespace CostumeSaveDoor
} // namespace kelm
