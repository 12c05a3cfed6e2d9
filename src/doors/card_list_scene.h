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
    using OnReleased = Action<Ref<SceneNode>, Ptr<CardData>>;
    using OnBack = Action<Ref<SceneNode>>;

    static bool All(const Ptr<CardData>&) { return true; }
    static bool None(const Ptr<CardData>&) { return false; }

    CardListSceneData() = default;
    /// Every field, in their order.
    CardListSceneData(bool isTutorialDeckEdit, bool isTutorialIdolSphere, CardListPageTitleType pageTitleType,
                      optional<PtrList<CardData>> cardList, bool isChangeMember, bool canRemove,
                      Ptr<CardData> beforeCardData, optional<PtrList<IDeckData>> deckList,
                      POSITION_TYPE positionType, List<u64> cannotSelectedCardUniqIdList, string emptyText,
                      bool canMove, bool isResetFilter, bool isDispBestPositionIcon,
                      bool isSkipMemberChangeUI, CardTest condition, CardTest isGrayOut,
                      OnReleased onReleased, OnBack onBack)
        : m_isTutorialDeckEdit(isTutorialDeckEdit), m_isTutorialIdolSphere(isTutorialIdolSphere),
          m_pageTitleType(pageTitleType), m_cardList(std::move(cardList)), m_isChangeMember(isChangeMember),
          m_canRemove(canRemove), m_beforeCardData(std::move(beforeCardData)),
          m_deckList(std::move(deckList)), m_positionType(positionType),
          m_cannotSelectedCardUniqIdList(std::move(cannotSelectedCardUniqIdList)),
          m_emptyText(std::move(emptyText)), m_canMove(canMove), m_isResetFilter(isResetFilter),
          m_isDispBestPositionIcon(isDispBestPositionIcon), m_isSkipMemberChangeUI(isSkipMemberChangeUI),
          m_condition(std::move(condition)), m_isGrayOut(std::move(isGrayOut)),
          m_onReleased(std::move(onReleased)), m_onBack(std::move(onBack)) {}
    /// A pick of one card: no member change, no remove entry, no card that it replaces, the main deck alone
    /// and nothing greyed by id.
    CardListSceneData(bool isTutorialDeckEdit, bool isTutorialIdolSphere, CardListPageTitleType pageTitleType,
                      optional<PtrList<CardData>> cardList, string emptyText, CardTest condition,
                      bool canMove, bool isResetFilter, bool isDispBestPositionIcon,
                      bool isSkipMemberChangeUI, CardTest isGrayOut, OnReleased onReleased, OnBack onBack)
        : CardListSceneData(isTutorialDeckEdit, isTutorialIdolSphere, pageTitleType, std::move(cardList),
                            false, false, nullptr, std::nullopt, POSITION_TYPE::NONE, {},
                            std::move(emptyText), canMove, isResetFilter, isDispBestPositionIcon,
                            isSkipMemberChangeUI, std::move(condition), std::move(isGrayOut),
                            std::move(onReleased), std::move(onBack)) {}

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
    CardTest m_condition = All;
    /// Which of them are shown greyed.
    CardTest m_isGrayOut = None;
    /// The choice, with the list's scene. For the remove entry, `CardData::DUMMY()`.
    OnReleased m_onReleased{};
    /// Unset, back leads to the idol hub.
    OnBack m_onBack{};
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
/// The record's back for a list opened over `caller`: unloads the list, shows `caller` again, then `onBack`.
inline CardListSceneData::OnBack WayBack(const Ref<SceneNode>& caller, Action<> onBack) {
    return [back = door.WayBack(caller, std::move(onBack))](const Ref<SceneNode>&) { back(); };
}
/// A pick of one of the owned cards, as of now, over `caller`: moving away allowed, the filters reset, no
/// best-position marks and none greyed. Back unloads the list, shows `caller` again and then runs `onBack`.
CardListSceneData PickOwnedCard(const Ref<SceneNode>& caller, bool isTutorialIdolSphere,
                                CardListPageTitleType pageTitleType, string emptyText,
                                CardListSceneData::CardTest condition,
                                CardListSceneData::OnReleased onReleased, Action<> onBack,
                                bool isSkipMemberChangeUI = false);
/// The same over `caller`, which is hidden once the list is in (after `onCompleted`); the record's ways out
/// are made by `WayBack`.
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
inline ScreenCall<void(const Ref<SceneNode>&, bool)> reloadList{"CardListDoor::ReloadList"};
inline ScreenCall<void(const Ref<SceneNode>&)> playSlideIn{"CardListDoor::PlaySlideIn"};
inline ScreenCall<void(const Ref<SceneNode>&)> updateDisp{"CardListDoor::UpdateDisp"};
inline ScreenCall<void(const Ref<SceneNode>&)> setIdolSphereTutorialAfter{
    "CardListDoor::SetIdolSphereTutorialAfter"};

/// Opens the choices of a recommended unit: the `RecommendEditUI` of `dialog`, a screen's own copy of the
/// dialog piece that every unit editor lays out. `onCompleted` gets the choices once they are confirmed.
inline void OpenRecommendEdit(const Ref<SceneObject>& dialog, const RecommendEditData& data,
                              Action<RecommendEditData> onCompleted) {
    openRecommendEdit(dialog, data, std::move(onCompleted));
}

/// Back to the newest first, ascending, and no filter.
inline void ResetSortData() {
    resetSortData();
}

// For a flow that chose a card in the list (given as its `m_onReleased` has it), opened a screen over it and
// comes back. Each does nothing to a list that is gone.

/// Sorts and shows the cards anew, the owned ones as they are now. With `isBack` the idol sphere's tutorial
/// does not point at a card again.
inline void ReloadList(const Ref<SceneNode>& list, bool isBack) {
    reloadList(list, isBack);
}
/// Slides the page in again, without the delay of the first entrance.
inline void PlaySlideIn(const Ref<SceneNode>& list) {
    playSlideIn(list);
}
/// Shows the cards and counts again where they stand.
inline void UpdateDisp(const Ref<SceneNode>& list) {
    updateDisp(list);
}
/// Ends the list's part of the idol sphere's tutorial: no card takes taps, and back is the way on.
inline void SetIdolSphereTutorialAfter(const Ref<SceneNode>& list) {
    setIdolSphereTutorialAfter(list);
}

} // namespace CardListDoor
} // namespace kelm
