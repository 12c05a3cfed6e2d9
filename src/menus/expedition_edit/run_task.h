#pragma once

#include "core/task.h"
#include "master/quests/expedition.h"
#include "ui/buttons/button_event.h"
#include "ui/cards/card_rows.h"
#include "ui/dialogs/dialog.h"
#include "ui/text/label_ext.h"
#include "userdata/decks/deck_edit.h"

namespace kelm::expedition_edit {

/// The five slots of a party, centre first; an empty one holds null.
constexpr int SLOT_COUNT = 5;

/// The cards of `freeCards` that may take the slot of `before` (null for an empty slot): those of idols who
/// are in no other slot, and the cards of the other slots, so that two can change places; never `before`.
PtrList<CardData> Candidates(const PtrList<CardData>& slots, const Ptr<CardData>& before,
                             const PtrList<CardData>& freeCards);
/// Puts `chosen` into slot `index`; if it sat in another slot, that slot takes the card it replaces.
void PlaceCard(PtrList<CardData>& slots, int index, const Ptr<CardData>& chosen);
/// The strongest party of `freeCards` for `data`, as five slots; those it cannot fill stay empty.
PtrList<CardData> RecommendSlots(const PtrList<CardData>& freeCards, const RecommendEditData& data);
/// Whether every slot holds a card of the player's.
bool IsFull(const PtrList<CardData>& slots);

/// A party's vocal, dance and style after the expedition's corrections, with an arrow where it raises one.
struct PartyParams {
    u32 vocal = 0, dance = 0, style = 0;
    bool isVocalUp = false, isDanceUp = false, isStyleUp = false;

    PartyParams(const ExpeditionMst& expedition, const PtrList<CardData>& cards);
    u32 Total() const { return vocal + dance + style; }
};

/// The labels and arrows that show a party's parameters, in the scene and in the confirmation.
struct PartyParamUI {
    Ref<Sprite> m_rankIconUI;
    Ref<Label> m_totalLabelUI, m_vocalLabelUI, m_danceLabelUI, m_styleLabelUI, m_recommendLabelUI;
    Ref<SceneObject> m_vocalArrowUI, m_danceArrowUI, m_styleArrowUI;
    Ref<Sprite> m_paramIconUI;
    KELM_FIELDS(m_rankIconUI, m_totalLabelUI, m_vocalLabelUI, m_danceLabelUI, m_styleLabelUI,
                m_recommendLabelUI, m_vocalArrowUI, m_danceArrowUI, m_styleArrowUI, m_paramIconUI)

    void SetDisp(const ExpeditionMst& expedition, const PtrList<CardData>& cards);
};

/// Asks before the party sets off.
class ExpeditionCheckUI : public CachableBehaviour {
public:
    /// `onDecided` runs with the dialog still open.
    void Open(const Ptr<ExpeditionMst>& expedition, const PtrList<CardData>& cards, Action<> onDecided);
    void Close() { m_uiDialog->Close(); }

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI, m_decideButtonUI;
    Ref<Label> m_nameLabelUI, m_difficultyLabelUI, m_needTimeLabelUI, m_warningLabelUI;
    Ref<CardIconUIList> m_cardIconUIList;
    PartyParamUI m_paramUI;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_decideButtonUI, m_nameLabelUI, m_difficultyLabelUI,
                m_needTimeLabelUI, m_warningLabelUI, m_cardIconUIList, m_paramUI)
};

/// Starts an expedition: refuses while one is out, asks, and sends the party.
class RunTask : public Component {
public:
    void Play(const Ptr<ExpeditionMst>& expedition, const PtrList<CardData>& cards, Action<> onCompleted);

private:
    void Check(Action<> next);
    void Send(Action<> next);

    Ref<ExpeditionCheckUI> m_expeditionCheckUI;
    Ptr<ExpeditionMst> m_expeditionMst;
    PtrList<CardData> m_cardList;
    optional<SingleTaskReusable> m_task;
    KELM_FIELDS(m_expeditionCheckUI)
};

} // namespace kelm::expedition_edit
