/*
 * Shows one expedition in a dialog, lets the arrows page through the list it was opened with, and
 * passes the chosen one to a callback. SetDisp is the one place where the shown expedition
 * changes: Open and Page both go through it, and Page and OnDecide read the m_expedition it
 * stores. Deciding first counts the idols among the cards that are in no deck; with too few, the
 * LackCardUI dialog opens and the callback is not run.
 */
#include "menus/expedition_list/expedition_detail_ui.h"

#include "core/kelm_utils.h"
#include "core/sequence.h"
#include "doors/gacha_scene.h"
#include "doors/produce_scene.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_expedition_data.h"

namespace kelm::expedition_list {

KELM_COMPONENT(LackCardUI)
KELM_COMPONENT(ExpeditionDetailUI)

/// An expedition is five cards of five idols.
constexpr int PARTY_SIZE = 5;

// Membership goes by UniqId, and the saved decks are searched only for a card that the main deck
// lacks. The list is worked out anew on each call, so it follows changes to the decks.
PtrList<CardData> FreeCards() {
    return FindAll(MngCardData::List(), [](const Ptr<CardData>& card) {
        const u64 id = card->UniqId();
        return !MngDeckData::MainDeckData()->Contains(id) &&
               !Any(MngDeckData::SaveDeckList(),
                    [id](const Ptr<SaveDeckData>& deck) { return deck->Contains(id); });
    });
}

bool HasEnoughFreeCards() {
    return HasEnoughFreeCards(FreeCards());
}

// Cards of the same idol count once: CharaIds 1, 1, 2, 3, 4, 4 are six cards but four idols, which
// is below 5, so the answer is false.
bool HasEnoughFreeCards(const PtrList<CardData>& freeCards) {
    return ToList(Distinct(Select(freeCards, &CardData::CharaId))).Count() >= PARTY_SIZE;
}

Ptr<ExpeditionMst> PageOf(const PtrList<ExpeditionMst>& list, const ExpeditionMst& shown, int offset) {
    // With no rows count would be 0, and a remainder by 0 is undefined.
    if (list.empty()) return {};
    const int count = list.Count();
    const int index = FindIndex(
        list, [&](const Ptr<ExpeditionMst>& row) { return row->ExpeditionId() == shown.ExpeditionId(); });
    // A remainder in C++ can be negative, so count is added and the remainder taken again. With
    // three rows, index 0 and offset -1 give -1, then 2, the last row; index 2 and offset +1 give
    // 0, the first.
    return list[((offset + index) % count + count) % count];
}

void LackCardUI::Open() {
    const Action<> close = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(close);
    m_closeButtonUI->mReleased = close;
    m_titleLabelUI->SetText(ToText(SYSTEM_TEXT_ID::EXPEDITION_LIST_LACK_CARD_TITLE));
    m_infoLabelUI->SetText(ToText(SYSTEM_TEXT_ID::EXPEDITION_LIST_LACK_CARD_INFO));
    m_produceButtonUI->mReleased = [] { ProduceDoor::SendAndLoad(ProduceSceneState::TOP, true, true); };
    m_gachaButtonUI->mReleased = [] { GachaDoor::SendAndLoad(); };
    m_uiDialog->Open();
}

void ExpeditionDetailUI::Open(const Ptr<ExpeditionMst>& expedition, const PtrList<ExpeditionMst>& list,
                              Action<Ptr<ExpeditionMst>> onDecided) {
    m_list = list;
    m_onDecided = std::move(onDecided);
    const Action<> close = Weak(this, [this] { Close(); });
    m_uiDialog->SetBackEvent(close);
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    m_decideButtonUI->mReleased = Weak(this, &ExpeditionDetailUI::OnDecide);
    m_leftArrowUI->mReleased = Weak(this, [this] { Page(-1); });
    m_rightArrowUI->mReleased = Weak(this, [this] { Page(+1); });
    m_uiDialog->Open();
    SetDisp(expedition);
}

void ExpeditionDetailUI::Close(Action<> onClosed) {
    // The rewards are cleared in the dialog's callback, not at the tap, and onClosed runs after
    // that. It is tested because the default argument is empty.
    m_uiDialog->Close(Weak(this, [this, onClosed] {
        m_rewardListUI->ClearAndCreate({});
        if (onClosed) onClosed();
    }));
}

void ExpeditionDetailUI::Page(int offset) {
    if (m_expedition) SetDisp(PageOf(m_list, *m_expedition, offset));
}

// Needs a non-null expedition, which it reads at once. The running state is asked again on each
// call, so paging refreshes the grey of Decide too.
void ExpeditionDetailUI::SetDisp(const Ptr<ExpeditionMst>& expedition) {
    m_expedition = expedition;
    m_nameLabelUI->SetText(expedition->ExpeditionName());
    m_difficultyLabelUI->SetText(EnumName(expedition->ExpeditionRank()));
    m_needTimeLabelUI->SetText(expedition->ExpeditionTime());
    m_totalParamLabelUI->SetText(fmt::to_string(expedition->RecommendParam()));
    m_paramIconUI->SetSpriteNameAndSnap(ToIconSpriteName(expedition->ParamType()));
    m_rewardListUI->SetIsDispCount(false);
    m_rewardListUI->ClearAndCreate(OrderByTypeAndId(RewardList(*expedition)));
    m_decideButtonUI->SetGrayOut(MngExpeditionData::IsRunnning());
    const bool canPage = KelmUtils::CanPaging(m_list);
    m_leftArrowUI->SetActive(canPage);
    m_rightArrowUI->SetActive(canPage);
}

/// Hands back the expedition shown now, which paging may have changed since the dialog opened.
void ExpeditionDetailUI::OnDecide() {
    // The cards are counted at the tap, so the answer fits the decks as they are then. Neither
    // branch closes this dialog itself.
    if (!HasEnoughFreeCards()) return m_lackCardUI->Open();
    if (m_onDecided && m_expedition) m_onDecided(m_expedition);
}

} // namespace kelm::expedition_list
