#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "core/enums/position_type.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"

namespace kelm {

class CardData;
class IDeckData;
class SceneNode;
class SceneObject;
struct RecommendEditData;

/// Which title the card list shows: one widget per member, in this order.
KELM_ENUM(CardListPageTitleType, DEFAULT, MIX, TRAINING, TALENT_MIX, IDOL_SPHERE, DECK_EDIT, EXPEDITION_EDIT,
          VR_LIVE_LESSON_SETTING, VR_KARAOKE_LESSON_SETTING, VR_COMMUNICATION_SETTING, FREE_LIVE_SETUP);

/// How the card list is used. Left at its defaults, the player browses every owned card and a tap opens the
/// card's details. With `m_onReleased` a tap chooses the card; with `m_isChangeMember` as well, it is first
/// compared with `m_beforeCardData`, the card that it would replace.
struct CardListSceneData {
    using CardTest = Func<bool(const Ptr<CardData>&)>;

    bool m_isTutorialDeckEdit = false;
    bool m_isTutorialIdolSphere = false;
    CardListPageTitleType m_pageTitleType = CardListPageTitleType::DEFAULT;
    /// The cards on offer; unset, every owned card.
    optional<PtrList<CardData>> m_cardList{};
    bool m_isChangeMember = false;
    /// Puts an entry first that takes the card out of its slot. Only with a valid `m_beforeCardData`.
    bool m_canRemove = false;
    Ptr<CardData> m_beforeCardData{};
    /// The decks of the ribbons and of the comparison; unset, the main deck alone.
    optional<PtrList<IDeckData>> m_deckList{};
    POSITION_TYPE m_positionType = POSITION_TYPE::NONE;
    /// Shown greyed.
    List<u64> m_cannotSelectedCardUniqIdList{};
    /// Over the empty list's own words, unless blank.
    string m_emptyText{};
    /// Whether the header and the footer lead away.
    bool m_canMove = true;
    bool m_isResetFilter = true;
    bool m_isDispBestPositionIcon = false;
    /// A member change without the comparison.
    bool m_isSkipMemberChangeUI = false;
    /// Which cards are listed.
    CardTest m_condition = [](const Ptr<CardData>&) { return true; };
    /// Which of them are shown greyed.
    CardTest m_isGrayOut = [](const Ptr<CardData>&) { return false; };
    /// The choice, with the list's scene. For the remove entry, `CardData::DUMMY()`.
    Action<Ref<SceneNode>, Ptr<CardData>> m_onReleased{};
    /// Unset, back leads to the idol hub.
    Action<Ref<SceneNode>> m_onBack{};
};

/// The player's cards as a grid, sorted and filtered.
namespace CardListDoor {

inline SceneDoor<CardListSceneData> door{SceneType::CardListScene};

/// In place of every scene.
inline void Load(CardListSceneData data = {}) {
    door.Load(std::move(data));
}
/// Over the scenes that are there; `onCompleted` runs once it is in.
inline void LoadAdditive(CardListSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}
/// The same over `caller`, which is hidden once the list is in (after `onCompleted`); the record's ways out
/// are made by `door.WayBack`.
inline void LoadAdditive(const Ref<SceneNode>& caller, CardListSceneData data, Action<> onCompleted = {}) {
    door.OpenOver(caller, std::move(data), false, std::move(onCompleted));
}

/// Opens the list over `caller` to change the card of one slot. `caller` is hidden once the list is in
/// (after `onCompleted`). A choice calls `onChanged` with the card, or with `CardData::DUMMY()` for the
/// remove entry; both a choice and back then unload the list, show `caller` again and call `onBack` and
/// `onUpdate`. Any callback may be unset.
struct EditMode {
    bool isTutorialDeckEdit = false;
    bool isTutorialIdolSphere = false;
    CardListPageTitleType pageTitleType = CardListPageTitleType::DECK_EDIT;
    optional<PtrList<CardData>> cardList{};
    bool canRemove = false;
    POSITION_TYPE positionType = POSITION_TYPE::NONE;
    Ptr<CardData> beforeCardData{};
    optional<PtrList<IDeckData>> deckList{};
    bool canMove = true;
    bool isResetFilter = true;
    bool isDispBestPositionIcon = false;
    bool isSkipMemberChangeUI = false;
};
void LoadEditMode(const Ref<SceneNode>& caller, EditMode mode, Action<Ptr<CardData>> onChanged,
                  Action<> onBack = {}, Action<> onUpdate = {}, Action<> onCompleted = {});

inline ScreenCall<void(const Ref<SceneObject>&, const RecommendEditData&, Action<RecommendEditData>)>
    openRecommendEdit{"CardListDoor::OpenRecommendEdit"};
inline ScreenCall<void()> resetSortData{"CardListDoor::ResetSortData"};
inline ScreenCall<void(const Ref<SceneNode>&, bool, bool)> comeBack{"CardListDoor::ComeBack"};

/// Opens the choices of a recommended unit: the `RecommendEditUI` of `dialog`, a screen's own copy of the
/// dialog piece that every unit editor lays out. `onCompleted` gets the choices once they are confirmed.
inline void OpenRecommendEdit(const Ref<SceneObject>& dialog, const RecommendEditData& data,
                              Action<RecommendEditData> onCompleted) {
    openRecommendEdit(dialog, data, std::move(onCompleted));
}

/// Back to the newest first, ascending, and no filter: for the return to the title.
inline void ResetSortData() {
    resetSortData();
}

/// For a flow that hid the list (given as its `m_onReleased` has it) to open a screen over it: shows the list
/// again with its slide-in, and with `isReload` sorts and shows the owned cards anew, else shows them again
/// in place. `isIdolSphereTutorialAfter` ends the list's part of the idol sphere's tutorial.
inline void ComeBack(const Ref<SceneNode>& list, bool isReload, bool isIdolSphereTutorialAfter = false) {
    comeBack(list, isReload, isIdolSphereTutorialAfter);
}

} // namespace CardListDoor
} // namespace kelm
