#pragma once

#include "base/action.h"
#include "core/enums/position_type.h"
#include "core/enums/ui_label_color_type.h"
#include "multiplay/coop_room/coop_deck_info_ui.h"
#include "ui/buttons/gate.h"
#include "ui/layout/layout_helpers.h"
#include "userdata/rooms/coop_room_data.h"

#include <map>

namespace kelm {

class Label;
class Sprite;
class UIButtonEvent;
class UICardIconSimple;

namespace coop_room {

/// One seat of the room: its member's name, main card, total and whether they are ready, or an open seat.
class CoopMemberItemUI : public CachableBehaviour {
public:
    Action<Ptr<CardData>> mReleasedCard, mHold;
    /// The entry button's release and the gate it passes first.
    Action<> mReleased;
    Gate mCanRelease;

    void SetDisp(const Ptr<CoopRoomUserData>& member, POSITION_TYPE position);
    void SetEmptyDisp();
    /// Shows the parts of a taken seat, the card, the total and the ready mark, and lets the entry take taps.
    void SetActiveDisp(bool isActive);
    void SetReady(bool isReady);
    /// Marks the seat whose deck is shown.
    void SetSelectable(POSITION_TYPE position);
    /// Colours the player's own name.
    void SetMyDisp(POSITION_TYPE position);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Label> m_nameLabelUI, m_totalParamLabelUI;
    Ref<UICardIconSimple> m_cardIconUI;
    Ref<UIButtonEvent> m_buttonUI;
    OptionalRef<SceneObject> m_readyUI;
    Ref<Sprite> m_balloonUI, m_positionIconUI;
    Ref<SceneObject> m_selectedUI, m_totalUI;
    UI_LABEL_COLOR_TYPE m_myNameColorType = UI_LABEL_COLOR_TYPE::YELLOW;
    UI_LABEL_COLOR_TYPE m_defNameColorType = UI_LABEL_COLOR_TYPE::WHITE;
    POSITION_TYPE m_positionType = POSITION_TYPE::NONE;
    Ptr<CardData> m_card;
    KELM_FIELDS(m_nameLabelUI, m_totalParamLabelUI, m_cardIconUI, m_buttonUI, m_readyUI, m_balloonUI,
                m_positionIconUI, m_selectedUI, m_totalUI, m_myNameColorType, m_defNameColorType)
};

/// The five seats, in position order.
class CoopMemberItemUIList : public CachableBehaviour {
public:
    Gate mCanRelease;
    Action<POSITION_TYPE, Ptr<CoopRoomUserData>> mReleased;
    Action<POSITION_TYPE, Ptr<CardData>> mReleasedCard;
    Action<Ptr<CardData>> mHold;

    void SetDisp(const PtrList<CoopRoomUserData>& members);
    void SetSelectable(POSITION_TYPE position);
    void SetMyUserDisp(POSITION_TYPE position);

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// Where the container puts the entries.
    Ref<SceneObject> m_parent;
    ContainerUI m_containerUI;
    /// By position, `CENTER` to `RIGHT_SIDE`.
    std::map<POSITION_TYPE, Ref<CoopMemberItemUI>> m_itemDict;
    PtrList<CoopRoomUserData> m_members;
    KELM_FIELDS(m_parent, m_containerUI)
};

/// The nine other cards of the member shown: the rest of the unit, then the deck's under cards. A slot
/// without a card shows its open frame instead.
class CoopUnderMemberListUI : public ICoopDeckInfoUI {
public:
    /// With the card, or the empty card, and the slot's index from 0.
    Action<Ptr<CardData>, int> mReleased;
    Action<Ptr<CardData>> mHold;

    void SetDisp(const Ptr<CoopRoomUserData>& member, bool isEnableSettings) override;
    void SetDisp(const PtrList<CardData>& cards, bool isEnableSettings);
    void SetColliderEnabledAll(bool isEnable) override;

private:
    void Init();
    void OnDestroy() override;

    ContainerUI m_cardContainerUI, m_emptyContainerUI;
    /// Where the two containers put their copies.
    Ref<SceneObject> m_cardParent, m_emptyParent;
    int m_lineCount = 9;
    List<Ref<UICardIconSimple>> m_cardIconList;
    List<Ref<UIButtonEvent>> m_emptyButtonList;
    PtrList<CardData> m_cardList;
    bool m_isInit = false;
    KELM_FIELDS(m_cardContainerUI, m_emptyContainerUI, m_cardParent, m_emptyParent, m_lineCount)
};

} // namespace coop_room
} // namespace kelm
