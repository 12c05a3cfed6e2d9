#include "app/scene_base.h"
#include "core/selectable_list.h"
#include "core/sequence.h"
#include "doors/ability_edit_scene.h"
#include "doors/card_list_scene.h"
#include "doors/costume_edit_scene.h"
#include "doors/expedition_scene.h"
#include "menu_kit/slide_menu_scene.h"
#include "menus/expedition_edit/run_task.h"
#include "menus/expedition_list/expedition_detail_ui.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/widgets/sprite.h"
#include "ui/cards/ability_rows.h"
#include "ui/cards/costume_rows.h"
#include "ui/dialogs/info_bar.h"
#include "ui/popups/card_detail.h"
#include "ui/popups/costume_detail.h"
#include "ui/popups/skill_details.h"
#include "ui/slides/slide_ui.h"
#include "userdata/cards/ability_data.h"
#include "userdata/cards/costume_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_expedition_data.h"

namespace kelm::expedition_edit {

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
        PtrList<CardData> slots(SLOT_COUNT);
        for (int i = 0; i < SLOT_COUNT && i < last.Count(); ++i) slots[i] = last[i];
        m_selectedCardList.SetWithoutCallback(std::move(slots));
        RegisterEvents();
        UpdateDisp();
        onCompleted();
    }

    void OnBackByDefault() override { ExpeditionListDoor::LoadFetchingItself(); }

    void DoOnDestroy() override {
        ExpeditionEditDoor::door.Release();
        m_onBack = {};
        m_onExecute = {};
        m_selectedCardList.Dispose();
    }

    void RegisterEvents() {
        BindBackButton();
        m_underCardBaseUIList->mReleased +=
            Weak(this, [this](POSITION_TYPE position) { MoveToCardList(position, nullptr); });
        m_cardIconUIList->mReleased = Weak(this, &ExpeditionEditScene::MoveToCardList);
        m_cardIconUIList->mHold = Weak(this, [this](POSITION_TYPE, Ptr<CardData> card) {
            CardDetailUI::OpenFromCardData(card, Slots(), GetRoot(),
                                           Weak(this, &ExpeditionEditScene::UpdateDisp));
        });
        m_recommendButtonUI->mReleased = Weak(this, [this] {
            CardListDoor::OpenRecommendEdit(m_recommendEditUI, m_recommendData,
                                            Weak(this, [this](RecommendEditData data) {
                                                m_recommendData = data;
                                                RecommendEdit();
                                                UpdateDisp();
                                            }));
        });
        m_costumeBaseUITable->mReleased = Weak(this, &ExpeditionEditScene::MoveToCostumeEdit);
        m_costumeItemUITable->mReleased = Weak(this, [this](const Ptr<CostumeData>& costume, int i) {
            MoveToCostumeEdit(costume->CostumeType(), SlotCard(i));
        });
        m_costumeItemUITable->mHold = Weak(this, [this](const Ptr<CostumeData>& costume, int i) {
            const Ptr<CardData> card = SlotCard(i);
            CostumeDetailUI::Open(costume, card ? card->ValidCostumeList() : PtrList<CostumeData>());
        });
        m_abilityBaseUITable->mReleased = Weak(this, &ExpeditionEditScene::MoveToAbilityEdit);
        m_abilityItemUITable->mReleased = Weak(this, [this](int i) { MoveToAbilityEdit(SlotCard(i)); });
        m_abilityItemUITable->mHold = Weak(this, [this](const Ptr<AbilityData>& ability, int i) {
            const Ptr<CardData> card = SlotCard(i);
            AbilityDetailUI::Open(ability, card ? card->AbilityListWithoutNull() : PtrList<AbilityData>());
        });
        m_decideButtonUI->mReleased = Weak(this, [this] {
            m_runTask->Play(m_expeditionMst, Slots(), Weak(this, [this] {
                                if (m_onExecute) m_onExecute();
                            }));
        });
    }

    const PtrList<CardData>& Slots() const { return m_selectedCardList.Items(); }
    Ptr<CardData> SlotCard(int index) const { return ElementAtOrDefault(Slots(), index); }

    void UpdateDisp() {
        const PtrList<CardData>& slots = Slots();
        m_paramUI.SetDisp(*m_expeditionMst, slots);
        m_underCardBaseUIList->SetDisp(slots);
        m_cardIconUIList->SetDisp(slots);
        m_costumeBaseUITable->SetDisp(slots);
        m_costumeItemUITable->SetDisp(slots);
        m_abilityBaseUITable->SetDisp(slots);
        m_abilityItemUITable->SetDisp(slots);
        m_decideButtonUI->SetGrayOut(!IsFull(slots));
    }

    void MoveToCardList(POSITION_TYPE position, const Ptr<CardData>& before) {
        const int index = ToIndex(position);
        CardListDoor::EditMode mode{
            .pageTitleType = CardListPageTitleType::EXPEDITION_EDIT,
            .cardList = Candidates(Slots(), before, expedition_list::FreeCards()),
            .beforeCardData = before ? before : CardData::DUMMY(),
            .deckList = PtrList<IDeckData>{MngDeckData::MainDeckData()},
            .isResetFilter = m_isResetFilter,
        };
        m_slideUI->PlaySlideOut(Weak(this, [this, mode, index] {
            CardListDoor::LoadEditMode(GetRoot(), mode,
                                       Weak(this,
                                            [this, index](Ptr<CardData> chosen) {
                                                PtrList<CardData> slots = Slots();
                                                PlaceCard(slots, index, chosen);
                                                m_selectedCardList.Set(std::move(slots));
                                            }),
                                       Weak(this, [this] { m_slideUI->PlaySlideIn(); }),
                                       Weak(this, &ExpeditionEditScene::UpdateDisp));
            m_isResetFilter = false;
        }));
    }

    /// Hides or shows this screen while an editor lies over it.
    Action<bool> ShowRoot() {
        return Weak(this, [this](bool isActive) { GetRoot()->SetActive(isActive); });
    }

    /// The card's costume edit over this screen, which slides back in when it is left.
    void MoveToCostumeEdit(COSTUME_TYPE type, const Ptr<CardData>& card) {
        m_slideUI->PlaySlideOut(Weak(this, [this, type, card] {
            CostumeEditDoor::LoadAdditive(true, false, type, ShowRoot(), card,
                                          Weak(this, [this] { m_slideUI->PlaySlideIn(); }),
                                          Weak(this, [this](const Ptr<CardData>&) { UpdateDisp(); }));
        }));
    }

    /// The card's ability edit over this screen, which slides back in when it is left.
    void MoveToAbilityEdit(const Ptr<CardData>& card) {
        m_slideUI->PlaySlideOut(Weak(this, [this, card] {
            AbilityEditDoor::LoadAdditive(ShowRoot(), card, true,
                                          Weak(this, [this] { m_slideUI->PlaySlideIn(); }),
                                          Weak(this, [this](const PtrList<AbilityData>&) { UpdateDisp(); }));
        }));
    }

    /// The strongest party of five idols among the free cards, by the player's choices.
    void RecommendEdit() {
        m_selectedCardList.Set(RecommendSlots(expedition_list::FreeCards(), m_recommendData));
        OpenInfoBarUI(SYSTEM_TEXT_ID::DECK_EDIT_RECOMMEND_EDIT_COMPLETE_MESSAGE);
    }

    Ref<UIButtonEvent> m_recommendButtonUI, m_decideButtonUI;
    PartyParamUI m_paramUI;
    Ref<UnderCardBaseUIList> m_underCardBaseUIList;
    Ref<CardIconUIList> m_cardIconUIList;
    Ref<CostumeBaseUITable> m_costumeBaseUITable;
    Ref<CostumeItemUITable> m_costumeItemUITable;
    Ref<AbilityBaseUITable> m_abilityBaseUITable;
    Ref<AbilityItemUITable> m_abilityItemUITable;
    /// The dialog of the recommendation's choices, which keeps them for the visit.
    Ref<SceneObject> m_recommendEditUI;
    Ref<RunTask> m_runTask;
    Ptr<ExpeditionMst> m_expeditionMst;
    /// Slot i holds the card of position i + 1; an empty slot, none.
    SelectableList<Ptr<CardData>> m_selectedCardList;
    Action<> m_onExecute;
    bool m_isResetFilter = true;
    RecommendEditData m_recommendData{POSITION_PATTERN_TYPE::NONE};
    KELM_MORE_FIELDS(SlideMenuSceneBase, m_recommendButtonUI, m_decideButtonUI, m_paramUI,
                     m_underCardBaseUIList, m_cardIconUIList, m_costumeBaseUITable, m_costumeItemUITable,
                     m_abilityBaseUITable, m_abilityItemUITable, m_recommendEditUI, m_runTask)
};

KELM_COMPONENT(ExpeditionEditScene)

} // namespace kelm::expedition_edit
