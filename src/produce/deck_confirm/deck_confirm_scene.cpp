/*
 * Shows the unit, the supporter and the quest before a course starts, and leads on to the start,
 * the deck editor or the saved decks. The data comes in through the scene's door and is copied
 * into members with a fallback for each missing part; after that every redraw reads the members
 * and the current main deck. Changes made in the other screens come back through callbacks that
 * redraw everything. The display type is kept apart from this: a change of it touches only its
 * label and the panels.
 */
#include "doors/deck_confirm_scene.h"

#include "app/scene_loader.h"
#include "core/kelm_tester.h"
#include "core/selectable.h"
#include "core/settings/saved_settings.h"
#include "doors/deck_edit_scene.h"
#include "doors/deck_save_scene.h"
#include "doors/support_select_scene.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"
#include "produce/course_menu/course_menu_scene.h"
#include "produce/course_menu/quest_widgets.h"
#include "produce/deck_confirm/start_task.h"
#include "ui/buttons/button_lock.h"
#include "ui/cards/card_info_ui.h"
#include "ui/cards/card_params.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/skill_icon.h"
#include "ui/layout/layout_helpers.h"
#include "ui/popups/card_detail.h"
#include "ui/text/label_ext.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/social/support_user_data.h"

namespace kelm::deck_confirm {

namespace {

/// One panel a place of the unit.
constexpr int POSITION_COUNT = 5;

/// By `DeckConfirmDispType`.
constexpr SYSTEM_TEXT_ID DISP_TEXTS[] = {
    SYSTEM_TEXT_ID::DECK_CONFIRM_DISP_TEXT_MAIN, SYSTEM_TEXT_ID::DECK_CONFIRM_DISP_TEXT_UNDER,
    SYSTEM_TEXT_ID::DECK_CONFIRM_DISP_TEXT_COSTUME, SYSTEM_TEXT_ID::DECK_CONFIRM_DISP_TEXT_ABILITY};

/// The card's centre skill in one line; a deck without a centre shows none, not the last one shown.
void ShowCenterSkill(SkillLabelUI& labels, const Ptr<CardData>& card) {
    labels.SetActive(static_cast<bool>(card));
    if (card) labels.SetDisp(card->CenterSkillData(), true);
}

} // namespace

// Callbacks given to buttons and other scenes are wrapped in `Weak` on this scene, since they may
// be called after it has gone.
class DeckConfirmScene : public CourseMenuScene {
public:
    /// The label of a display type, and the empty text for any other value.
    static string ToDispText(DeckConfirmDispType type) {
        // A negative value would become a huge index here, so the single upper bound below catches
        // it as well.
        const auto index = static_cast<size_t>(type);
        return index < std::size(DISP_TEXTS) ? ToText(DISP_TEXTS[index]) : string{};
    }

private:
    /// The lesson's tutorial step, which this screen leads into.
    static constexpr TUTORIAL_FLAG CURRENT_TUTORIAL_FLAG = TUTORIAL_FLAG::LESSON_PLAY;
    // Stops the build if the flag's number ever moves away from 5.
    static_assert(static_cast<int>(CURRENT_TUTORIAL_FLAG) == 5);

    // This is the player's own progress; `KelmTester::IsTutorial` further down is about an
    // automatic run.
    static bool IsTutorial() { return MngTutorialFlag::IsNotEnded(CURRENT_TUTORIAL_FLAG); }

    void DoLoadContent(Action<> onCompleted) override {
        PlaySlideIn(Weak(this, &DeckConfirmScene::OnSlidIn));
        // The panels must exist before the two update calls at the end, which loop over them.
        m_cardInfoUIList = m_cardInfoUIContainer.Instantiate<CardInfoUI>(POSITION_COUNT);
        // The record stays in the door while the scene lives; opened by its type alone, a default one does.
        const bool hasData = DeckConfirmDoor::door.HasData();
        // Whether the caller left a record was noted before this default one goes in, because the
        // produce type below depends on it.
        if (!hasData) DeckConfirmDoor::door.Put({});
        const DeckConfirmSceneData& data = *DeckConfirmDoor::door.Pending();
        m_produceType = hasData ? data.m_produceType : PRODUCE_TYPE::MAIN_STORY;
        // Without a quest the first of the player's list is used, so that list must not be empty.
        m_questData = data.m_questData ? data.m_questData : MngQuestData::List()[0];
        // An empty supporter stands in for a missing one, so `ShowSupporter` can ask it questions
        // without testing for null.
        m_supportUserData = data.m_supportUserData ? data.m_supportUserData : New<SupportUserData>();
        const Action<> loadSupporters = [] { SupportSelectDoor::door.LoadByType(); };
        // Without a handler from the caller, going back leads to the choice of supporter.
        SetOnBack(data.m_onBack ? data.m_onBack : loadSupporters);
        RegisterEvent();
        // Called by hand once, so the label and the new panels show the starting type before any
        // change has been made.
        OnChangedSelectedDispType();
        UpdateDisp();
        onCompleted();
    }

    /// Slides out; the tutorial's pointer stays on start, the one button it leaves.
    void DoPreMove(Action<> onCompleted) override { m_slideUI->PlaySlideOut(std::move(onCompleted)); }

    void DoOnDestroy() override {
        DeckConfirmDoor::door.Release();
        DropOnBack();
        m_selectedDispType.Dispose();
    }

    void RegisterEvent() {
        // Steps through the four display types and round again: index 2 goes to 3, and 3 goes to
        // (3 + 1) % 4 = 0.
        m_changeDispButtonUI->mReleased = Weak(this, [this] {
            m_selectedDispType.SetValue(static_cast<DeckConfirmDispType>(
                (static_cast<size_t>(m_selectedDispType.Value()) + 1) % std::size(DISP_TEXTS)));
        });
        m_selectedDispType.mChanged = Weak(this, &DeckConfirmScene::OnChangedSelectedDispType);
        m_startButtonUI->mReleased = Weak(this, &DeckConfirmScene::OnReleasedStartButton);
        // The icon passes no card on; the supporter's is taken here.
        m_supportCardIconUI->mReleasedOrHold = Weak(this, [this](const Ptr<CardData>&) {
            CardDetailUI::OpenFromCardData(m_supportUserData->CardData(), {}, this);
        });
        // The editor opens only after the slide-out has ended; `MoveToDeckEdit` slides the screen
        // back in on return.
        m_editDeckButtonUI->mReleased =
            Weak(this, [this] { DoPreMove(Weak(this, &DeckConfirmScene::MoveToDeckEdit)); });
        // This one opens over the screen without a slide. The number it passes back is ignored,
        // since the redraw reads the main deck afresh.
        m_callDeckButtonUI->mReleased =
            Weak(this, [this] { DeckSaveDoor::LoadAdditive(Weak(this, [this](u8) { UpdateDisp(); })); });
    }

    /// Always over the player's main unit.
    void UpdateDisp() {
        // Fetched at every redraw and not kept, so changes from the editor or a saved deck show
        // up.
        const Ptr<MainDeckData> deck = MngDeckData::MainDeckData();
        UpdateFrameDisp(m_produceType);
        // In the tutorial only start takes taps.
        for (const Ref<UIButtonEvent>& button :
             {m_changeDispButtonUI, m_editDeckButtonUI, m_callDeckButtonUI})
            SetLocked(button, IsTutorial());
        // The icon and the panels are not among the buttons locked above, so their colliders are
        // switched instead. Both are set either way, so a redraw after the tutorial frees them
        // again.
        m_supportCardIconUI->SetColliderEnabled(!IsTutorial());
        for (const Ref<CardInfoUI>& panel : m_cardInfoUIList) panel->SetColliderEnabled(!IsTutorial());
        m_titleLabelUI->SetText(m_questData->Name());
        m_staminaLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_MINUS, m_questData->UseStamina());
        ShowCenterSkill(m_skillLabelUI, deck->Center());
        ShowSupporter(m_supportUserData);
        m_deckRankUI->SetSpriteName(ToIconSpriteName(deck->Rank()));
        m_cardParamUI->SetDisp(deck);
        m_musicListUI->SetDisp(*m_questData);
        m_rivalInfoUI->SetDisp(*m_questData);
        const PtrList<CardData> mains = deck->CardList(), unders = deck->UnderCardList();
        // Places count from 1 while the lists count from 0: panel 0 gets place 1 and panel 4 gets
        // place 5. A list shorter than the panels yields a default entry for the rest.
        for (int i = 0; i < m_cardInfoUIList.Count(); ++i)
            m_cardInfoUIList[i]->SetDisp(this, {static_cast<POSITION_TYPE>(i + 1),
                                                ElementAtOrDefault(mains, i), ElementAtOrDefault(unders, i)});
    }

    void MoveToDeckEdit() {
        DeckEditDoor::LoadAdditive(this, ThreeDBackgroundType::PRODUCE, Weak(this, [this] {
                                       m_slideUI->PlaySlideIn();
                                       UpdateDisp();
                                   }));
    }

    // There are three cases: no supporter shows the invalid base, a friend shows the centre skill,
    // and anyone else shows the warning in its place. `user` must not be null, as its friendship
    // is asked even when it is not valid.
    void ShowSupporter(const Ptr<SupportUserData>& user) {
        const bool exists = IsValid(user);
        // Only a friend's centre skill takes effect.
        m_supportSkillLabelUI.SetActive(user->IsFriend());
        // `ShowCenterSkill` sets the visibility once more, so a friend without a card ends up with
        // no skill shown.
        if (exists && user->IsFriend()) ShowCenterSkill(m_supportSkillLabelUI, user->CardData());
        m_supportSkillWarningUI->SetActive(!user->IsFriend());
        m_supportParamUI->SetDisp(user);
        m_supportValidBaseUI->SetActive(exists);
        m_supportInvalidBaseUI->SetActive(!exists);
        m_supportInvalidBaseUI->SetText(SYSTEM_TEXT_ID::DECK_CONFIRM_SUPPORT_NOT_EXIST);
        // Without a valid supporter the icon keeps its last card, inside a base that is hidden.
        if (exists) m_supportCardIconUI->SetDisp(user->CardData());
        m_supportParamUI->SetActive(exists);
    }

    // Runs on every change of the selection and once while loading; it leaves the deck data of the
    // panels alone.
    void OnChangedSelectedDispType() {
        const DeckConfirmDispType type = m_selectedDispType.Value();
        m_dispTypeLabelUI->SetText(ToDispText(type));
        for (const Ref<CardInfoUI>& position : m_cardInfoUIList) position->SetDispType(type);
    }

    void OnSlidIn() {
        Highlight(m_startButtonObj);
        m_startButtonTapIconUI->SetActive(IsTutorial());
        // Automatic runs press start by themselves, through the same function as the button, once
        // the screen has slid in.
        if (KelmTester::IsProduce() || KelmTester::IsTutorial()) OnReleasedStartButton();
    }

    void OnReleasedStartButton() {
        // An automatic produce run shuffles the live settings, the cards and the costumes first,
        // so the start below uses the new unit. The settings may be missing and are then left out.
        if (KelmTester::IsProduce()) {
            if (const auto& settings = MngLiveSettingData::Data()) settings->Random();
            MngDeckData::RandomCardEdit();
            MngDeckData::RandomCostumeEdit();
        }
        m_startTask->Play(this, New<AdventureManager>(), m_questData, m_supportUserData, {});
    }

    Ref<Label> m_titleLabelUI, m_staminaLabelUI;
    Ref<ChallengeMusicListUI> m_musicListUI;
    Ref<RivalInfoUI> m_rivalInfoUI;

    ContainerUI m_cardInfoUIContainer;
    // Filled while loading from the container above, and so not listed among the layout's fields
    // below.
    List<Ref<CardInfoUI>> m_cardInfoUIList;
    Ref<Sprite> m_deckRankUI;
    Ref<CardParamUI> m_cardParamUI;
    SkillLabelUI m_skillLabelUI;

    Ref<SceneObject> m_supportValidBaseUI, m_supportSkillWarningUI;
    Ref<Label> m_supportInvalidBaseUI;
    Ref<UICardIconSimple> m_supportCardIconUI;
    Ref<SupportParamUI> m_supportParamUI;
    SkillLabelUI m_supportSkillLabelUI;

    Ref<UIButtonEvent> m_changeDispButtonUI, m_startButtonUI, m_editDeckButtonUI, m_callDeckButtonUI;
    Ref<Label> m_dispTypeLabelUI;
    Ref<StartTask> m_startTask;
    /// In the tutorial, the one way on: lit, and pointed at.
    Ref<TutorialTapIconUI> m_startButtonTapIconUI;
    Ref<SceneObject> m_startButtonObj;

    // This and the next three are the scene's own state, set while loading or by the player, and
    // not part of the layout's fields.
    PRODUCE_TYPE m_produceType = PRODUCE_TYPE::NONE;
    Ptr<QuestData> m_questData;
    Ptr<SupportUserData> m_supportUserData;
    Selectable<DeckConfirmDispType> m_selectedDispType{DeckConfirmDispType::MAIN};
    KELM_MORE_FIELDS(CourseMenuScene, m_titleLabelUI, m_staminaLabelUI, m_musicListUI, m_rivalInfoUI,
                     m_cardInfoUIContainer, m_deckRankUI, m_cardParamUI, m_skillLabelUI, m_supportValidBaseUI,
                     m_supportSkillWarningUI, m_supportInvalidBaseUI, m_supportCardIconUI, m_supportParamUI,
                     m_supportSkillLabelUI, m_changeDispButtonUI, m_startButtonUI, m_editDeckButtonUI,
                     m_startTask, m_callDeckButtonUI, m_dispTypeLabelUI, m_startButtonTapIconUI,
                     m_startButtonObj)
};
KELM_COMPONENT(DeckConfirmScene)

} // namespace kelm::deck_confirm
