#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "core/sequence.h"
#include "doors/card_list_scene.h"
#include "doors/expedition_scene.h"
#include "menu_kit/slide_menu_scene.h"
#include "menus/expedition_edit/run_task.h"
#include "menus/expedition_list/expedition_detail_ui.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/widgets/sprite.h"
#include "ui/dialogs/info_bar.h"
#include "ui/popups/card_detail.h"
#include "ui/slides/slide_ui.h"
#include "userdata/decks/deck_edit.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_expedition_data.h"

namespace kelm::expedition_edit {

/// The five slots of a party, centre first; an empty one holds null.
constexpr int SLOT_COUNT = 5;

/// The cards that may take slot `index` from `before` (null for an empty slot): free cards of idols who are
/// in no other slot, and the cards of the other slots, so that two can change places.
PtrList<CardData> Candidates(const PtrList<CardData>& slots, const Ptr<CardData>& before) {
    const u32 beforeIdol = before ? before->CharaId() : 0;
    List<u32> idolsInUse;
    for (const Ptr<CardData>& card : NotNull(slots))
        if (card->CharaId() != beforeIdol) idolsInUse.push_back(card->CharaId());
    return FindAll(expedition_list::FreeCards(), [&](const Ptr<CardData>& card) {
        const bool isInSlot =
            Any(NotNull(slots), [&](const Ptr<CardData>& slot) { return slot->UniqId() == card->UniqId(); });
        return (isInSlot || !Contains(idolsInUse, card->CharaId())) &&
               (!before || card->UniqId() != before->UniqId());
    });
}

/// Puts `chosen` into slot `index`; if it sat in another slot, that slot takes the card it replaces.
void PlaceCard(PtrList<CardData>& slots, int index, const Ptr<CardData>& chosen) {
    const int from = FindIndex(
        slots, [&](const Ptr<CardData>& card) { return card && card->UniqId() == chosen->UniqId(); });
    if (from >= 0) slots[from] = slots[index];
    slots[index] = chosen;
}

class ExpeditionEditScene : public SlideMenuSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        ThreeDBackgroundScene::Disable();
        ExpeditionEditSceneData data = ExpeditionEditDoor::door.Take();
        m_expeditionMst = data.m_expeditionMst ? data.m_expeditionMst : ExpeditionTable::First();
        m_onBack = std::move(data.m_onBack);
        m_onExecute = std::move(data.m_onExecute);
        const PtrList<CardData> last = MngExpeditionData::CardListOrDefault();
        m_slots = PtrList<CardData>(SLOT_COUNT);
        for (int i = 0; i < SLOT_COUNT && i < last.Count(); ++i) m_slots[i] = last[i];
        RegisterEvents();
        UpdateDisp();
        FadeManager::FadeIn();
        onCompleted();
    }

    void OnBackByDefault() override { ExpeditionListDoor::door.LoadByType(); }

    void DoOnDestroy() override {
        ExpeditionEditDoor::door.Clear();
        m_onBack = {};
        m_onExecute = {};
    }

    void RegisterEvents() {
        BindBackButton();
        m_underCardBaseUIList->mReleased =
            Weak(this, [this](POSITION_TYPE position) { MoveToCardList(position, nullptr); });
        m_cardIconUIList->mReleased = Weak(this, &ExpeditionEditScene::MoveToCardList);
        m_cardIconUIList->mHold = Weak(this, [this](POSITION_TYPE, Ptr<CardData> card) {
            CardDetailUI::OpenFromCardData(card, NotNull(m_slots), GetRoot(),
                                           Weak(this, &ExpeditionEditScene::UpdateDisp));
        });
        m_recommendButtonUI->mReleased = Weak(this, &ExpeditionEditScene::Recommend);
        m_decideButtonUI->mReleased = Weak(this, [this] {
            m_runTask->Play(m_expeditionMst, m_slots, Weak(this, [this] {
                                if (m_onExecute) m_onExecute();
                            }));
        });
    }

    void UpdateDisp() {
        m_paramUI.SetDisp(*m_expeditionMst, m_slots);
        m_underCardBaseUIList->SetDisp(m_slots);
        m_cardIconUIList->SetDisp(m_slots);
        m_decideButtonUI->SetGrayOut(Count(m_slots, [](const Ptr<CardData>& card) { return IsValid(card); }) <
                                     SLOT_COUNT);
    }

    void MoveToCardList(POSITION_TYPE position, const Ptr<CardData>& before) {
        const int index = ToIndex(position);
        CardListDoor::EditMode mode{
            .pageTitleType = CardListPageTitleType::EXPEDITION_EDIT,
            .cardList = Candidates(m_slots, before),
            .beforeCardData = before ? before : CardData::DUMMY(),
            .deckList = PtrList<IDeckData>{MngDeckData::MainDeckData()},
            .isResetFilter = m_isResetFilter,
        };
        m_isResetFilter = false;
        m_slideUI->PlaySlideOut(Weak(this, [this, mode, index] {
            CardListDoor::LoadEditMode(
                GetRoot(), mode,
                Weak(this, [this, index](Ptr<CardData> chosen) { PlaceCard(m_slots, index, chosen); }),
                Weak(this, [this] { m_slideUI->PlaySlideIn(); }),
                Weak(this, &ExpeditionEditScene::UpdateDisp));
        }));
    }

    /// The strongest party of five idols among the free cards; slots it cannot fill stay empty.
    void Recommend() {
        const MainDeckDataP party = RecommendEdit(expedition_list::FreeCards(), m_recommendData);
        m_slots = PtrList<CardData>(SLOT_COUNT);
        for (int i = 0; i < SLOT_COUNT && i < static_cast<int>(party.card_uniqid_list.size()); ++i)
            m_slots[i] = MngCardData::Find(party.card_uniqid_list[i]);
        OpenInfoBarUI(SYSTEM_TEXT_ID::DECK_EDIT_RECOMMEND_EDIT_COMPLETE_MESSAGE);
        UpdateDisp();
    }

    Ref<UIButtonEvent> m_recommendButtonUI, m_decideButtonUI;
    PartyParamUI m_paramUI;
    Ref<UnderCardBaseUIList> m_underCardBaseUIList;
    Ref<CardIconUIList> m_cardIconUIList;
    Ref<RunTask> m_runTask;
    Ptr<ExpeditionMst> m_expeditionMst;
    PtrList<CardData> m_slots;
    Action<> m_onExecute;
    bool m_isResetFilter = true;
    RecommendEditData m_recommendData;
    KELM_MORE_FIELDS(SlideMenuSceneBase, m_recommendButtonUI, m_decideButtonUI, m_paramUI,
                     m_underCardBaseUIList, m_cardIconUIList, m_runTask)
};

KELM_COMPONENT(ExpeditionEditScene)

} // namespace kelm::expedition_edit
