#include "doors/deck_edit_scene.h"
#include "doors/deck_save_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "cards/deck_edit/set_task.h"
#include "core/kelm_tester.h"
#include "core/kelm_utils.h"
#include "core/selectable.h"
#include "doors/ability_edit_scene.h"
#include "doors/card_list_scene.h"
#include "doors/costume_edit_scene.h"
#include "doors/idol_scene.h"
#include "master/texts/enum_string.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/player_top/player_status_ui.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/button_lock.h"
#include "ui/buttons/tab_button_list.h"
#include "ui/cards/ability_rows.h"
#include "ui/cards/card_params.h"
#include "ui/cards/card_rows.h"
#include "ui/cards/costume_rows.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/icons/skill_icon.h"
#include "ui/layout/page_header.h"
#include "ui/popups/card_detail.h"
#include "ui/popups/costume_detail.h"
#include "ui/popups/skill_details.h"
#include "ui/slides/slide_ui.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "ui/tutorial/tutorial_message.h"
#include "userdata/cards/ability_data.h"
#include "userdata/decks/deck_edit.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm {

namespace deck_edit {

KELM_ENUM(DeckEditTabType, UNDER, COSTUME);

namespace {

/// A deep copy of the player's main deck, to edit.
Ptr<MainDeckData> CopyOfMainDeck() {
    return New<MainDeckData>(MngDeckData::MainDeckData()->Data());
}

PtrList<CardData> CardsNotOnExpedition() {
    return FindAll(MngCardData::List(), &CardData::IsNotExpedition);
}

u64 UniqIdOf(const Ptr<CardData>& card) {
    return card ? card->UniqId() : 0;
}

} // namespace

class DeckEditScene : public MenuSceneBase {
public:
    using TabType = DeckEditTabType;
    enum class TutorialState { EDIT_BEFORE, EDIT_AFTER };
    static constexpr TUTORIAL_FLAG CURRENT_TUTORIAL_FLAG = TUTORIAL_FLAG::DECK_EDIT_PLAY;

    /// Whether the screen is rebuilding, which counts as loading; it never is yet.
    static bool IsRecreating() { return m_isRecreating; }
    /// For the return to the title.
    static void Clear() { m_isRecreating = false; }

    bool IsTutorial() const { return MngTutorialFlag::IsNotEnded(CURRENT_TUTORIAL_FLAG); }

    PtrList<CardData> MainCardList() const { return m_mainDeckData->CardList(); }
    PtrList<CardData> MainUnderCardList() const { return m_mainDeckData->UnderCardList(); }
    PtrList<CardData> AllMainCardList() const { return m_mainDeckData->AllCardList(); }

private:
    void DoAwake() override { m_baseUIList = {m_underBaseUI, m_costumeBaseUI}; }

    void DoLoadContent(Action<> onCompleted) override {
        ThreeDBackgroundScene::Disable();
        // The record stays in the door while the scene lives; opened by its type alone, the default one does.
        if (!DeckEditDoor::door.HasData()) DeckEditDoor::door.Put({});
        m_onBack = DeckEditDoor::door.Pending()->m_onBack;
        UpdateList();
        RegisterEvent();
        OnChangedSelectedTabType(m_selectedTabType.Value());
        UpdateDisp();

        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true, Weak(this, [this] {
                                   if (KelmTester::IsCostumeEdit())
                                       MoveToCostumeEdit(COSTUME_TYPE::BODY, m_mainDeckData->Center());
                                   if (IsTutorial()) PlayTutorialBefore();
                               }));
        onCompleted();
    }

    void DoOnDestroy() override {
        DeckEditDoor::door.Release();
        m_onBack = {};
        m_selectedTabType.Dispose();
    }

    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        PreMove(Weak(this, [this] {
            if (m_onBack) return m_onBack();
            IdolDoor::Load(IdolDoor::BackFromCards());
        }));
        return true;
    }

    /// Every way out sends the deck first, if it changed.
    void DoPreMove(Action<> onCompleted) override {
        m_setTask.Play(m_mainDeckData, Weak(this, [this, onCompleted](bool isChangedAnyCard) {
                           m_slideUI->PlaySlideOut();
                           if (isChangedAnyCard)
                               OpenInfoBarUI(SYSTEM_TEXT_ID::DECK_EDIT_DECK_EDIT_COMPLETE_MESSAGE);
                           onCompleted();
                       }));
    }

    void UpdateList() { m_mainDeckData = CopyOfMainDeck(); }

    void RegisterEvent() {
        m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
        m_tabButtonUIList.mReleased() =
            Weak(this, [this](TabType type) { m_selectedTabType.SetValueIfNotEqual(type); });
        m_selectedTabType.mChanged =
            Weak(this, [this] { OnChangedSelectedTabType(m_selectedTabType.Value()); });
        m_recommendButtonUI->mReleased = Weak(this, [this] {
            CardListDoor::OpenRecommendEdit(m_recommendEditUI, m_recommendData,
                                            Weak(this, [this](RecommendEditData data) {
                                                if (OpenCheckSuspendDialog()) return;
                                                m_recommendData = data;
                                                RecommendEdit();
                                                UpdateDisp();
                                            }));
        });
        m_cardIconUIList->mReleased = Weak(this, [this](POSITION_TYPE position, Ptr<CardData> card) {
            MoveToCardListFromMain(position, card);
        });
        m_cardIconUIList->mHold = Weak(this, &DeckEditScene::OpenCardDetail);
        m_underCardBaseUIList->mReleased += Weak(
            this, [this](POSITION_TYPE position) { MoveToCardListFromUnder(position, CardData::DUMMY()); });
        m_underCardIconUIList->mReleased = Weak(this, [this](POSITION_TYPE position, Ptr<CardData> card) {
            MoveToCardListFromUnder(position, card);
        });
        m_underCardIconUIList->mHold = Weak(this, &DeckEditScene::OpenCardDetail);
        m_costumeBaseUITable->mReleased = Weak(this, &DeckEditScene::MoveToCostumeEdit);
        m_costumeItemUITable->mReleased = Weak(this, [this](const Ptr<CostumeData>& costume, int i) {
            if (const Ptr<CardData> card = ElementAtOrDefault(MainCardList(), i))
                MoveToCostumeEdit(costume->CostumeType(), card);
        });
        m_costumeItemUITable->mHold = Weak(this, [this](const Ptr<CostumeData>& costume, int i) {
            const Ptr<CardData> card = ElementAtOrDefault(MainCardList(), i);
            CostumeDetailUI::Open(costume, card ? card->ValidCostumeList() : PtrList<CostumeData>{});
        });
        m_abilityBaseUITable->mReleased = Weak(this, &DeckEditScene::MoveToAbilityEdit);
        m_abilityItemUITable->mReleased = Weak(this, [this](int i) {
            if (const Ptr<CardData> card = ElementAtOrDefault(MainCardList(), i)) MoveToAbilityEdit(card);
        });
        m_abilityItemUITable->mHold = Weak(this, [this](const Ptr<AbilityData>& ability, int i) {
            const Ptr<CardData> card = ElementAtOrDefault(MainCardList(), i);
            AbilityDetailUI::Open(ability, card ? card->AbilityListWithoutNull() : PtrList<AbilityData>{});
        });
        m_saveButtonUI->mReleased = Weak(this, [this] { MoveToDeckSaveScene(false); });
        m_callButtonUI->mReleased = Weak(this, [this] { MoveToDeckSaveScene(true); });
    }

    /// The saved units. A save sends the unit as edited here first and a load makes the saved one the main
    /// unit, so after either the copy is taken again from the player's unit.
    void MoveToDeckSaveScene(bool isLoad) {
        if (OpenCheckSuspendDialog() || !StartMoveOver()) return;
        // It opens on top of this screen, which stays as it is beneath.
        const Action<> close = Weak(this, [this] {
            SceneTypeExt::Unload(SceneType::DeckSaveScene);
            m_isMovingOver = false;
        });
        const Action<u8> renew = Weak(this, [this](u8) {
            UpdateList();
            UpdateDisp();
        });
        DeckSaveDoor::LoadAdditive({isLoad, m_mainDeckData, close, renew, [close, renew](u8 deckNum) {
                                        close();
                                        renew(deckNum);
                                    }});
    }

    void OnChangedSelectedTabType(TabType type) {
        m_tabButtonUIList.SetType(type);
        for (int i = 0; i < static_cast<int>(m_baseUIList.size()); ++i)
            m_baseUIList[i]->SetActive(i == static_cast<int>(type));
    }

    void UpdateDisp() {
        const bool enabled = !IsTutorial();
        m_playerStatusUI->SetButtonGrayOut(!enabled);
        m_footerUI->SetButtonGrayOutAll(!enabled);
        SetLocked(m_backButtonUI->GetComponent<UIButtonEvent>(), !enabled);
        for (const Ref<UIButtonEvent>& button : {m_recommendButtonUI, m_saveButtonUI, m_callButtonUI})
            SetLocked(button, !enabled);
        m_tabButtonUIList.SetColliderEnabledAll(enabled);
        m_cardIconUIList->SetColliderEnabledAll(enabled);
        m_underCardBaseUIList->SetColliderEnabledAll(enabled);
        m_underCardIconUIList->SetColliderEnabledAll(enabled);
        m_costumeBaseUITable->SetColliderEnabledAll(enabled);
        m_costumeItemUITable->SetColliderEnabledAll(enabled);
        m_abilityBaseUITable->SetColliderEnabledAll(enabled);
        m_abilityItemUITable->SetColliderEnabledAll(enabled);
        const bool center = enabled || m_tutorialState == TutorialState::EDIT_BEFORE;
        m_underCardBaseUIList->SetColliderEnabled(POSITION_TYPE::CENTER, center);
        m_underCardIconUIList->SetColliderEnabled(POSITION_TYPE::CENTER, center);

        const PtrList<CardData> all = AllMainCardList();
        m_rankIconUI->SetSpriteNameAndSnap(ToIconSpriteName(m_mainDeckData->Rank()));
        m_cardParamUI->SetDisp(ToList(NotNull(all)));
        m_cardIconUIList->SetDisp(MainCardList());
        m_cardIconUIList->SetBestPositionActive(true);
        m_cardIconUIList->SetIsBestPositionMatch();
        m_underCardBaseUIList->SetDisp(MainUnderCardList());
        m_underCardIconUIList->SetDisp(MainUnderCardList());
        // A centre id that the box no longer holds gives no card, and so no centre skill to show.
        const Ptr<CardData> centre = ElementAtOrDefault(MainCardList(), 0);
        m_centerSkillLabelUI.SetActive(static_cast<bool>(centre));
        if (centre) m_centerSkillLabelUI.SetDisp(centre->CenterSkillData(), false);
        m_costumeBaseUITable->SetDisp(Ptr<IDeckData>(m_mainDeckData));
        m_costumeItemUITable->SetDisp(*m_mainDeckData);
        m_abilityBaseUITable->SetDisp(Ptr<IDeckData>(m_mainDeckData));
        m_abilityItemUITable->SetDisp(*m_mainDeckData);
        // A mark on each position whose card has it as its best.
        const PtrList<CardData> mains = MainCardList();
        for (int i = 0; i < m_bestPositionMatchUIList.Count(); ++i) {
            const Ptr<CardData> card = ElementAtOrDefault(mains, i);
            m_bestPositionMatchUIList[i]->SetActive(card && card->BestPositionType() ==
                                                                PositionTypeExt::FromIndex(i));
        }
    }

    void OpenCardDetail(POSITION_TYPE, Ptr<CardData> card) {
        // The popup itself stays closed for an empty place and pages over the filled ones.
        if (IsTutorial()) return;
        CardDetailUI::OpenFromCardData(card, AllMainCardList(), this, Weak(this, &DeckEditScene::UpdateDisp));
    }

    bool OpenCheckSuspendDialog() {
        if (!MngLessonData::IsSuspend()) return false;
        OpenOk(DIALOG_TEXT_ID::DECK_EDIT_SUSPEND);
        return true;
    }

    void MoveToCardListFromMain(POSITION_TYPE position, const Ptr<CardData>& before,
                                Action<> onCompleted = {}) {
        if (OpenCheckSuspendDialog()) return;
        MoveToCardList(
            MainCandidates(*m_mainDeckData, before, CardsNotOnExpedition()), false, position, before, true,
            [deck = m_mainDeckData, position, before](const Ptr<CardData>& after) {
                deck->EditMainCard(position, UniqIdOf(before), UniqIdOf(after));
            },
            std::move(onCompleted));
    }

    void MoveToCardListFromUnder(POSITION_TYPE position, const Ptr<CardData>& before,
                                 Action<> onCompleted = {}) {
        if (OpenCheckSuspendDialog()) return;
        MoveToCardList(
            UnderCandidates(*m_mainDeckData, before, CardsNotOnExpedition()), true, POSITION_TYPE::NONE,
            before, false,
            [deck = m_mainDeckData, position, before](const Ptr<CardData>& after) {
                deck->EditUnderCard(position, UniqIdOf(before), UniqIdOf(after));
            },
            std::move(onCompleted));
    }

    void MoveToCardList(PtrList<CardData> candidates, bool canRemove, POSITION_TYPE position,
                        const Ptr<CardData>& before, bool isDispBestPositionIcon,
                        Action<Ptr<CardData>> onChanged, Action<> onCompleted = {}) {
        if (!StartMoveOver()) return;
        // The filter flag is read once the slide has left, so only an opening whose slide ends at once
        // starts without the filter.
        m_slideUI->PlaySlideOut(Weak(this, [this, candidates = std::move(candidates), canRemove, position,
                                            before, isDispBestPositionIcon, onChanged, onCompleted] {
            const CardListDoor::EditMode mode{
                .isTutorialDeckEdit = IsTutorial(),
                .pageTitleType = CardListPageTitleType::DECK_EDIT,
                .cardList = candidates,
                .canRemove = canRemove,
                .positionType = position,
                .beforeCardData = before,
                .deckList = PtrList<IDeckData>{m_mainDeckData},
                .isResetFilter = m_isResetFilter,
                .isDispBestPositionIcon = isDispBestPositionIcon,
            };
            CardListDoor::LoadEditMode(
                this, mode, onChanged, Weak(this, [this] { m_slideUI->PlaySlideIn(); }),
                Weak(this, &DeckEditScene::OnBackFromCardList), Weak(this, [this, onCompleted] {
                    StopIfNotNull(std::exchange(m_highlightUI, {}));
                    onCompleted();
                }));
        }));
        m_isResetFilter = false;
    }

    /// The screens opened over this one (the saved units, the card list, the costume and the ability edit)
    /// come one at a time: from the first request until this screen is shown again, or the saved units have
    /// gone, nothing else opens. A second, asked for while the first was loading or the slide was leaving (a
    /// tap on save during the automatic tester's way to the costume edit), would stay live under it.
    bool StartMoveOver() { return !std::exchange(m_isMovingOver, true); }
    void OnEnable() override { m_isMovingOver = false; }

    /// The card's costume edit over this screen, which slides back in when it is left.
    void MoveToCostumeEdit(COSTUME_TYPE type, const Ptr<CardData>& card) {
        if (!StartMoveOver()) return;
        m_slideUI->PlaySlideOut(Weak(this, [this, type, card] {
            CostumeEditDoor::LoadAdditive(
                true, false, type,
                Weak(this, [this](bool isActive) { GetSceneObject()->SetActive(isActive); }), card,
                Weak(this, [this] { m_slideUI->PlaySlideIn(); }),
                Weak(this, [this](const Ptr<CardData>&) { UpdateDisp(); }));
        }));
    }

    /// The card's ability edit over this screen, which slides back in when it is left.
    void MoveToAbilityEdit(const Ptr<CardData>& card) {
        if (!StartMoveOver()) return;
        m_slideUI->PlaySlideOut(Weak(this, [this, card] {
            AbilityEditDoor::LoadAdditive(
                Weak(this, [this](bool isActive) { GetSceneObject()->SetActive(isActive); }), card, true,
                Weak(this, [this] { m_slideUI->PlaySlideIn(); }),
                Weak(this, [this](const PtrList<AbilityData>&) { UpdateDisp(); }));
        }));
    }

    void OnBackFromCardList() {
        m_tutorialState = TutorialState::EDIT_AFTER;
        if (IsTutorial()) PlayTutorialAfter();
        UpdateDisp();
    }

    void RecommendEdit() {
        const MainDeckDataP recommended = kelm::RecommendEdit(CardsNotOnExpedition(), m_recommendData);
        MainDeckDataP deck = m_mainDeckData->Data();
        deck.card_uniqid_list = recommended.card_uniqid_list;
        deck.under_card_uniqid_list = recommended.under_card_uniqid_list;
        m_mainDeckData->Set(std::move(deck));
        OpenInfoBarUI(SYSTEM_TEXT_ID::DECK_EDIT_RECOMMEND_EDIT_COMPLETE_MESSAGE);
    }

    /// The guide explains the unit and points at the place behind the centre.
    void PlayTutorialBefore() {
        using enum TUTORIAL_TEXT_ID;
        TutorialMessageTask task;
        for (const TUTORIAL_TEXT_ID id : {DECK_EDIT_101, DECK_EDIT_102, DECK_EDIT_103}) task.Add(id);
        task.Play(Weak(this, [this] {
            const Ref<SceneObject> target =
                KelmUtils::IsOffline() ? m_underCenterCardIconObj : m_underCenterCardBaseObj;
            m_highlightUI = TutorialHighlightUI::Play(target);
            m_centerCardTapIconUI->SetActive(true);
            if (KelmTester::IsTutorial()) MoveToCardListFromUnder(POSITION_TYPE::CENTER, CardData::DUMMY());
        }));
    }

    /// With the place filled, the guide sends the player on to produce.
    void PlayTutorialAfter() {
        using enum TUTORIAL_TEXT_ID;
        TutorialMessageTask task;
        task.AddCallback(Weak(this, [this] { m_centerCardTapIconUI->SetActive(false); }));
        for (const TUTORIAL_TEXT_ID id : {DECK_EDIT_201, DECK_EDIT_202, DECK_EDIT_203}) task.Add(id);
        task.Play(Weak(this, [this] {
            m_highlightUI = TutorialHighlightUI::Play(m_produceButtonObj);
            m_footerUI->SetButtonGrayOut(FooterType::HOME, false);
            m_produceButtonTapIconUI->SetActive(true);
            if (KelmTester::IsTutorial()) PressBackForTheTester();
        }));
    }

    /// The tutorial keeps the player's taps off the back button, which would refuse the automatic tester's
    /// press as well and leave its run here for good: the button takes this one press.
    void PressBackForTheTester() {
        m_backButtonUI->SetColliderEnabled(true);
        OnReleasedBackButtonUI();
    }

    Ref<SimplePlayerStatusUI> m_playerStatusUI;
    Ref<FooterUI> m_footerUI;
    Ref<UIPageBackButton> m_backButtonUI;
    Ref<UIButtonEvent> m_saveButtonUI, m_callButtonUI, m_recommendButtonUI;
    Ref<Sprite> m_rankIconUI;
    Ref<CardParamUI> m_cardParamUI;
    Ref<CardIconUIList> m_cardIconUIList;
    Ref<UnderCardBaseUIList> m_underCardBaseUIList;
    Ref<CardIconUIList> m_underCardIconUIList;
    UITabButtonList<TabType> m_tabButtonUIList;
    Ref<SceneObject> m_underBaseUI, m_costumeBaseUI;
    Ref<CostumeBaseUITable> m_costumeBaseUITable;
    Ref<CostumeItemUITable> m_costumeItemUITable;
    Ref<AbilityBaseUITable> m_abilityBaseUITable;
    Ref<AbilityItemUITable> m_abilityItemUITable;
    /// By position, in the order of the positions.
    List<Ref<SceneObject>> m_bestPositionMatchUIList;
    SkillLabelUI m_centerSkillLabelUI;
    Ref<SceneObject> m_recommendEditUI;
    Ref<SceneObject> m_underCenterCardBaseObj, m_underCenterCardIconObj, m_produceButtonObj;
    Ref<TutorialTapIconUI> m_centerCardTapIconUI, m_produceButtonTapIconUI;
    Ref<SlideUIBase> m_slideUI;
    KELM_FIELDS(m_playerStatusUI, m_footerUI, m_backButtonUI, m_saveButtonUI, m_callButtonUI,
                m_recommendButtonUI, m_rankIconUI, m_cardParamUI, m_cardIconUIList, m_underCardBaseUIList,
                m_underCardIconUIList, m_tabButtonUIList, m_underBaseUI, m_costumeBaseUI,
                m_centerSkillLabelUI, m_recommendEditUI, m_underCenterCardBaseObj, m_underCenterCardIconObj,
                m_produceButtonObj, m_centerCardTapIconUI, m_produceButtonTapIconUI, m_slideUI,
                m_costumeBaseUITable, m_costumeItemUITable, m_abilityBaseUITable, m_abilityItemUITable,
                m_bestPositionMatchUIList)

    Selectable<TabType> m_selectedTabType{TabType::UNDER};
    SetTask m_setTask;
    TutorialState m_tutorialState = TutorialState::EDIT_BEFORE;
    Action<> m_onBack;
    Ptr<MainDeckData> m_mainDeckData = New<MainDeckData>();
    List<Ref<SceneObject>> m_baseUIList;
    Ref<TutorialHighlightUI> m_highlightUI;
    /// Only the first opening of the card list starts it without a filter.
    bool m_isResetFilter = true;
    /// A screen over this one has been asked for, and this one has not been shown again since.
    bool m_isMovingOver = false;
    RecommendEditData m_recommendData{POSITION_PATTERN_TYPE::NONE};
    static inline bool m_isRecreating = false;
};
KELM_COMPONENT(DeckEditScene)

} // namespace deck_edit

KELM_SCENE_STATE(DeckEditScene, .clear = deck_edit::DeckEditScene::Clear,
                 .isLoading = deck_edit::DeckEditScene::IsRecreating);
} // namespace kelm
