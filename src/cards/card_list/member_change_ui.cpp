/*
 * Shows the card in a slot beside its replacement and asks the player to decide. Open stores both
 * cards and the position, wires the buttons, and calls UpdateDisp, which fills the two panels and
 * the marks between them from that stored state. UpdateDisp can therefore be called again at any
 * time to show changed cards. In a tutorial the ways to cancel are closed and deciding is what
 * remains.
 */
#include "cards/card_list/member_change_ui.h"

#include "core/kelm_tester.h"
#include "core/kelm_utils.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_lock.h"
#include "ui/cards/card_params.h"
#include "ui/dialogs/dialog.h"
#include "ui/effects/loop_effects.h"
#include "ui/text/label_color.h"
#include "ui/text/label_ext.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "userdata/managers/mng_card_data.h"

namespace kelm::card_list {

KELM_COMPONENT(MemberChangeInfoUI)
KELM_COMPONENT(MemberChangeHighlightUI)
KELM_COMPONENT(MemberChangeUI)

void MemberChangeInfoUI::SetDisp(bool isTutorial, POSITION_TYPE positionType, const Ptr<CardData>& card,
                                 const optional<PtrList<IDeckData>>& deckList) {
    // Without a position there is no sprite to name, so the base is hidden and its sprites are
    // left as they were.
    const bool hasPosition = positionType != POSITION_TYPE::NONE;
    m_positionBaseUI->SetActive(hasPosition);
    if (hasPosition) {
        m_positionBaseSpriteUI->SetSpriteName(ToBasePositionSpriteName(positionType));
        m_positionIconUI->SetSpriteName(ToOnIconSpriteName(positionType));
    }
    m_positionLevelLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_LEVEL, card->GetPositionLevel(positionType));
    m_bestPositionBonusUI->SetActive(card->IsBestPosition(positionType));
    // An empty slot holds the placeholder card: its panel stands where the icon would.
    const bool isValid = IsValid(card);
    m_emptyBaseUI->SetActive(!isValid);
    m_cardIconUI->SetActive(isValid);
    m_nameLabelUI->SetText(card->CardName());
    m_cardIconUI->SetDeckList(deckList);
    m_cardIconUI->SetDisp(card);
    m_cardIconUI->SetBestPositionActive(true);
    m_cardIconUI->SetIsBestPositionMatch(positionType);
    m_cardParamUI->SetDisp(card);
    m_chanceRankLabelUI->SetText(std::to_string(card->ChanceRank()));
    m_cardIconUI->SetColliderEnabled(!isTutorial);
    // The handler passes on the card given to this panel and ignores the icon's argument. It is
    // set at each call, so it follows the card shown now.
    m_cardIconUI->mReleasedOrHold = Weak(this, [this, card](const Ptr<CardData>&) { mReleasedOrHold(card); });
}

void MemberChangeHighlightUI::SetDisp(POSITION_TYPE positionType, const Ptr<CardData>& before,
                                      const Ptr<CardData>& after) {
    // The order of these five values must match the order of the labels and arrows, which are
    // paired with them by index alone.
    const auto values = [positionType](const Ptr<CardData>& card) -> std::array<u32, 5> {
        return {card->Vocal(), card->Dance(), card->Style(), card->ChanceRank(),
                card->GetPositionLevel(positionType)};
    };
    const auto from = values(before), to = values(after);
    // Stops at the shortest of the three lists, so a layout with only 3 arrows marks vocal, dance
    // and style and leaves the rest alone.
    for (size_t i = 0; i < from.size() && i < m_labelUIList.size() && i < m_arrowUIList.size(); ++i) {
        const ParamChangeType change = KelmUtils::GetParamChangeType(from[i], to[i]);
        SetColorType(m_labelUIList[i], KelmUtils::ToLabelColorType(change));
        m_arrowUIList[i]->SetDirectionType(KelmUtils::ToDirectionType(change));
        const string sprite = ToIconSpriteName(change);
        // A change type without a sprite name has no arrow; its label still takes the colour set
        // above.
        m_arrowUIList[i]->SetActive(!sprite.empty());
        if (!sprite.empty()) m_arrowUIList[i]->SetSpriteName(sprite);
    }
}

void MemberChangeUI::Open(bool isTutorial, POSITION_TYPE positionType, Ptr<CardData> beforeData,
                          Ptr<CardData> afterData, optional<PtrList<IDeckData>> deckList,
                          Action<> onCompleted) {
    // Only null is replaced here. The placeholder card of an empty slot stays, and its panel shows
    // the empty base.
    if (!beforeData && !MngCardData::List().empty()) beforeData = MngCardData::List()[0];
    m_isTutorial = isTutorial;
    m_positionType = positionType;
    m_beforeData = std::move(beforeData);
    m_afterData = std::move(afterData);
    m_deckList = std::move(deckList);
    // Made before the dialog opens because both the opening callback and the decide button need
    // it. It closes the dialog and carries `onCompleted`, which the cancel button's closer does
    // not.
    const Action<> decide = m_uiDialog->Closer(std::move(onCompleted));

    m_uiDialog->Open(Weak(this, [this, decide] {
        if (m_isTutorial) TutorialHighlightUI::PlayIf(true, m_decideButtonUI->GetParent());
        m_decideButtonTapIconUI->SetActive(m_isTutorial);
        if (m_isTutorial && KelmTester::IsTutorial()) decide();
    }));
    // In a tutorial the back event is empty and the cancel button is locked, so neither can leave
    // the step undone.
    m_uiDialog->SetBackEvent(m_isTutorial ? Action<>() : m_uiDialog->Closer());
    m_cancelButtonUI->mReleased = m_uiDialog->Closer();
    SetLocked(m_cancelButtonUI, m_isTutorial);
    m_decideButtonUI->mReleased = decide;
    UpdateDisp();
}

void MemberChangeUI::UpdateDisp() {
    // The list scene calls this at each of its own redraws, also before the dialog was ever
    // opened, when there are no cards to show yet.
    if (!m_beforeData || !m_afterData) return;
    m_beforeInfoUI->SetDisp(m_isTutorial, m_positionType, m_beforeData, m_deckList);
    m_afterInfoUI->SetDisp(m_isTutorial, m_positionType, m_afterData, m_deckList);
    m_highlightUI->SetDisp(m_positionType, m_beforeData, m_afterData);
}

} // namespace kelm::card_list
