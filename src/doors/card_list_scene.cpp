#include "doors/card_list_scene.h"

namespace kelm {

void CardListDoor::LoadEditMode(const Ref<SceneNode>& caller, EditMode mode, Action<Ptr<CardData>> onChanged,
                                Action<> onBack, Action<> onUpdate, Action<> onCompleted) {
    const Action<> leave = door.WayBack(caller, [onBack, onUpdate] {
        onBack();
        onUpdate();
    });
    CardListSceneData data{
        .m_isTutorialDeckEdit = mode.isTutorialDeckEdit,
        .m_isTutorialIdolSphere = mode.isTutorialIdolSphere,
        .m_pageTitleType = mode.pageTitleType,
        .m_cardList = std::move(mode.cardList),
        .m_isChangeMember = true,
        .m_canRemove = mode.canRemove,
        .m_beforeCardData = std::move(mode.beforeCardData),
        .m_deckList = std::move(mode.deckList),
        .m_positionType = mode.positionType,
        .m_canMove = mode.canMove,
        .m_isResetFilter = mode.isResetFilter,
        .m_isDispBestPositionIcon = mode.isDispBestPositionIcon,
        .m_isSkipMemberChangeUI = mode.isSkipMemberChangeUI,
        .m_onReleased =
            [onChanged, leave](const Ref<SceneNode>&, const Ptr<CardData>& card) {
                onChanged(card);
                leave();
            },
        .m_onBack = [leave](const Ref<SceneNode>&) { leave(); },
    };
    door.OpenOverThenHide(caller, std::move(data), std::move(onCompleted));
}

} // namespace kelm
