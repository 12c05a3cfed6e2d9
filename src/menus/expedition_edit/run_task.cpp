#include "menus/expedition_edit/run_task.h"

#include "core/sequence.h"
#include "master/cards/deck_rank.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"
#include "ui/dialogs/info_bar.h"
#include "userdata/managers/mng_expedition_data.h"

namespace kelm::expedition_edit {

KELM_COMPONENT(ExpeditionCheckUI)
KELM_COMPONENT(RunTask)

PtrList<CardData> Candidates(const PtrList<CardData>& slots, const Ptr<CardData>& before,
                             const PtrList<CardData>& freeCards) {
    const u32 beforeIdol = IsValid(before) ? before->CharaId() : 0;
    List<u32> idolsInUse;
    for (const Ptr<CardData>& card : NotNull(slots))
        if (card->CharaId() != beforeIdol) idolsInUse.push_back(card->CharaId());
    return FindAll(freeCards, [&](const Ptr<CardData>& card) {
        const bool isInSlot =
            Any(NotNull(slots), [&](const Ptr<CardData>& slot) { return slot->UniqId() == card->UniqId(); });
        return (isInSlot || !Contains(idolsInUse, card->CharaId())) &&
               (!before || card->UniqId() != before->UniqId());
    });
}

void PlaceCard(PtrList<CardData>& slots, int index, const Ptr<CardData>& chosen) {
    const int from = FindIndex(
        slots, [&](const Ptr<CardData>& card) { return card && card->UniqId() == chosen->UniqId(); });
    if (from >= 0) slots[from] = slots[index];
    slots[index] = chosen;
}

PtrList<CardData> RecommendSlots(const PtrList<CardData>& freeCards, const RecommendEditData& data) {
    const MainDeckDataP party = RecommendEdit(freeCards, data);
    PtrList<CardData> slots(SLOT_COUNT);
    for (int i = 0; i < SLOT_COUNT && i < static_cast<int>(party.card_uniqid_list.size()); ++i)
        slots[i] = Find(freeCards, [id = party.card_uniqid_list[i]](const Ptr<CardData>& card) {
            return card->UniqId() == id;
        });
    return slots;
}

bool IsFull(const PtrList<CardData>& slots) {
    return Count(slots, [](const Ptr<CardData>& card) { return IsValid(card); }) >= SLOT_COUNT;
}

PartyParams::PartyParams(const ExpeditionMst& expedition, const PtrList<CardData>& cards) {
    u32 rawVocal = 0, rawDance = 0, rawStyle = 0;
    for (const Ptr<CardData>& card : NotNull(cards)) {
        rawVocal += card->Vocal();
        rawDance += card->Dance();
        rawStyle += card->Style();
    }
    vocal = expedition.GetVocalParam(rawVocal);
    dance = expedition.GetDanceParam(rawDance);
    style = expedition.GetStyleParam(rawStyle);
    isVocalUp = rawVocal < vocal;
    isDanceUp = rawDance < dance;
    isStyleUp = rawStyle < style;
}

void PartyParamUI::SetDisp(const ExpeditionMst& expedition, const PtrList<CardData>& cards) {
    const u32 raw = Sum(NotNull(cards), &CardData::TotalParam);
    m_rankIconUI->SetSpriteNameAndSnap(ToIconSpriteName(DeckRankTable::GetRank(raw)));
    const PartyParams params(expedition, cards);
    m_vocalArrowUI->SetActive(params.isVocalUp);
    m_danceArrowUI->SetActive(params.isDanceUp);
    m_styleArrowUI->SetActive(params.isStyleUp);
    m_totalLabelUI->SetText(fmt::to_string(params.Total()));
    m_vocalLabelUI->SetText(fmt::to_string(params.vocal));
    m_danceLabelUI->SetText(fmt::to_string(params.dance));
    m_styleLabelUI->SetText(fmt::to_string(params.style));
    m_recommendLabelUI->SetText(fmt::to_string(expedition.RecommendParam()));
    m_paramIconUI->SetSpriteName(ToIconSpriteName(expedition.ParamType()));
}

void ExpeditionCheckUI::Open(const Ptr<ExpeditionMst>& expedition, const PtrList<CardData>& cards,
                             Action<> onDecided) {
    const Action<> close = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(close);
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    m_decideButtonUI->mReleased = std::move(onDecided);
    m_nameLabelUI->SetText(expedition->ExpeditionName());
    m_difficultyLabelUI->SetText(EnumName(expedition->ExpeditionRank()));
    m_needTimeLabelUI->SetText(expedition->ExpeditionTime());
    m_cardIconUIList->SetDisp(cards);
    m_paramUI.SetDisp(*expedition, cards);
    m_warningLabelUI->SetText(ToText(SYSTEM_TEXT_ID::EXPEDITION_EDIT_CHECK_INFO));
    m_uiDialog->Open();
}

void RunTask::Play(const Ptr<ExpeditionMst>& expedition, const PtrList<CardData>& cards,
                   Action<> onCompleted) {
    m_expeditionMst = expedition;
    m_cardList = cards;
    if (!m_task) {
        m_task.emplace();
        m_task->Add("check", Weak(this, &RunTask::Check));
        m_task->Add("send", Weak(this, &RunTask::Send));
    }
    m_task->Play(std::move(onCompleted));
}

void RunTask::Check(Action<> next) {
    if (MngExpeditionData::IsRunnning())
        return OpenInfoBarUI(SYSTEM_TEXT_ID::EXPEDITION_LIST_RUNNING_WARNING);
    m_expeditionCheckUI->Open(m_expeditionMst, m_cardList, std::move(next));
}

void RunTask::Send(Action<> next) {
    const List<u64> ids =
        Select(m_cardList, [](const Ptr<CardData>& card) { return card ? card->UniqId() : 0; });
    MngExpeditionData::SendExpeditionRun(m_expeditionMst->ExpeditionId(), "", ids, [next] {
        OpenInfoBarUI(SYSTEM_TEXT_ID::EXPEDITION_EDIT_RUN_COMPLETE_MESSAGE);
        next();
    });
}

} // namespace kelm::expedition_edit
