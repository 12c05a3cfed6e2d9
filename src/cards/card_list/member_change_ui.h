#pragma once

#include "core/enums/position_type.h"
#include "ui/icons/card_icon.h"
#include "userdata/record.h"

namespace kelm {

class CardParamUI;
class TutorialTapIconUI;
class UIDialog;
class UILoopMove;

namespace card_list {

/// One side of the comparison: a card as it would stand at the position.
class MemberChangeInfoUI : public CachableBehaviour {
public:
    Action<Ptr<CardData>> mReleasedOrHold;

    void SetDisp(bool isTutorial, POSITION_TYPE positionType, const Ptr<CardData>& card,
                 const optional<PtrList<IDeckData>>& deckList);

private:
    Ref<SceneObject> m_positionBaseUI, m_bestPositionBonusUI, m_emptyBaseUI;
    Ref<Sprite> m_positionBaseSpriteUI, m_positionIconUI;
    Ref<Label> m_positionLevelLabelUI, m_nameLabelUI, m_chanceRankLabelUI;
    Ref<UICardIcon> m_cardIconUI;
    Ref<CardParamUI> m_cardParamUI;
    KELM_FIELDS(m_positionBaseUI, m_bestPositionBonusUI, m_emptyBaseUI, m_positionBaseSpriteUI,
                m_positionIconUI, m_positionLevelLabelUI, m_nameLabelUI, m_chanceRankLabelUI, m_cardIconUI,
                m_cardParamUI)
};

/// The marks between the two sides: for vocal, dance, style, chance rank and position level, whether the
/// change raises or lowers it.
class MemberChangeHighlightUI : public CachableBehaviour {
public:
    void SetDisp(POSITION_TYPE positionType, const Ptr<CardData>& before, const Ptr<CardData>& after);

private:
    /// In that order.
    List<Ref<Label>> m_labelUIList;
    List<Ref<UILoopMove>> m_arrowUIList;
    KELM_FIELDS(m_labelUIList, m_arrowUIList)
};

/// Compares the card in a slot with the one that would replace it, and asks to confirm.
class MemberChangeUI : public CachableBehaviour {
public:
    /// Without `beforeData`, the first owned card stands in. `onCompleted` runs once the dialog has closed,
    /// only if the player decides.
    void Open(bool isTutorial, POSITION_TYPE positionType, Ptr<CardData> beforeData, Ptr<CardData> afterData,
              optional<PtrList<IDeckData>> deckList, Action<> onCompleted);
    void UpdateDisp();

    void mReleasedOrHoldBeforeCardIconUI(Action<Ptr<CardData>> action) {
        m_beforeInfoUI->mReleasedOrHold = std::move(action);
    }
    void mReleasedOrHoldAfterCardIconUI(Action<Ptr<CardData>> action) {
        m_afterInfoUI->mReleasedOrHold = std::move(action);
    }

private:
    Ref<UIDialog> m_uiDialog;
    Ref<MemberChangeInfoUI> m_beforeInfoUI, m_afterInfoUI;
    Ref<MemberChangeHighlightUI> m_highlightUI;
    Ref<UIButtonEvent> m_decideButtonUI, m_cancelButtonUI;
    Ref<TutorialTapIconUI> m_decideButtonTapIconUI;

    bool m_isTutorial = false;
    POSITION_TYPE m_positionType = POSITION_TYPE::NONE;
    Ptr<CardData> m_beforeData, m_afterData;
    optional<PtrList<IDeckData>> m_deckList;
    KELM_FIELDS(m_uiDialog, m_beforeInfoUI, m_afterInfoUI, m_highlightUI, m_decideButtonUI, m_cancelButtonUI,
                m_decideButtonTapIconUI)
};

} // namespace card_list
} // namespace kelm
