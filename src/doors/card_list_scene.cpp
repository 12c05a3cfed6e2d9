/*
 * Builds the records for two ways of choosing a card over a calling scene: a pick among the owned
 * cards and the change of one slot. The pick only returns its record, which still has to be
 * opened, while the slot change opens the list itself. Both take their way back from the door.
 */
#include "doors/card_list_scene.h"

#include "userdata/managers/mng_card_data.h"

namespace kelm {

CardListSceneData CardListDoor::PickOwnedCard(const Ref<SceneNode>& caller, bool isTutorialIdolSphere,
                                              CardListPageTitleType pageTitleType, string emptyText,
                                              CardListSceneData::CardTest condition,
                                              CardListSceneData::OnReleased onReleased, Action<> onBack,
                                              bool isSkipMemberChangeUI) {
    // The bare flags are, in order, `m_canMove`, `m_isResetFilter` and `m_isDispBestPositionIcon`;
    // swapped, they would still compile. `onReleased` goes in unwrapped, so only back gets the way
    // back here.
    return {false,
            isTutorialIdolSphere,
            pageTitleType,
            MngCardData::List(),
            std::move(emptyText),
            std::move(condition),
            true,
            true,
            false,
            isSkipMemberChangeUI,
            CardListSceneData::None,
            std::move(onReleased),
            WayBack(caller, std::move(onBack))};
}

void CardListDoor::LoadEditMode(const Ref<SceneNode>& caller, EditMode mode, Action<Ptr<CardData>> onChanged,
                                Action<> onBack, Action<> onUpdate, Action<> onCompleted) {
    // Made once and copied into both callbacks of the record, so that a choice and back leave in
    // the same way.
    const Action<> leave = door.WayBack(caller, [onBack, onUpdate] {
        onBack();
        onUpdate();
    });
    // The two empty values are the ids to grey and the empty list's text.
    CardListSceneData data{mode.isTutorialDeckEdit,
                           mode.isTutorialIdolSphere,
                           mode.pageTitleType,
                           std::move(mode.cardList),
                           true,
                           mode.canRemove,
                           std::move(mode.beforeCardData),
                           std::move(mode.deckList),
                           mode.positionType,
                           {},
                           {},
                           mode.canMove,
                           mode.isResetFilter,
                           mode.isDispBestPositionIcon,
                           mode.isSkipMemberChangeUI,
                           CardListSceneData::All,
                           CardListSceneData::None,
                           [onChanged, leave](const Ref<SceneNode>&, const Ptr<CardData>& card) {
                               // Before `leave`, so that the change is reported by the time
                               // `onBack` and `onUpdate` run.
                               onChanged(card);
                               leave();
                           },
                           [leave](const Ref<SceneNode>&) { leave(); }};
    door.OpenOverThenHide(caller, std::move(data), std::move(onCompleted));
}

} // namespace kelm
