#include "app/frame_test.h"
#include "doors/produce_live_ui_scene.h"
#include "live_kit/frame/live_ui_scene_base.h"
#include "live_kit/hud/appeal_hand.h"
#include "live_kit/hud/special_buttons.h"
#include "live_kit/hud/target_appeal_ui.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "live_rules/live_clock.h"
#include "live_rules/live_match.h"
#include "master/live/live_const.h"
#include "master/live/music.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/scene/scene_object.h"
#include "support/live_units.h"
#include "ui/buttons/button_event.h"
#include "userdata/cards/card_data.h"

namespace kelm::produce_live {
namespace {

using ProduceLiveUISceneTest = OfflineFrameTest;

// The screen keeps the data it was loaded with for as long as it stands: a live that may not be given up
// greys the pause dialog's retire out. As it goes it lets go of its data and of any given to a second screen
// meanwhile, tells the live scene once, and gives the menus their background back.
TEST_F(ProduceLiveUISceneTest, ItKeepsItsDataUntilItGoesAndThenTellsTheLiveSceneOnce) {
    Scenes::Load("ThreeDBackgroundScene", SceneLoadMode::Additive);
    const Ref<SceneObject> background = AwaitScene("ThreeDBackgroundScene");
    ASSERT_TRUE(background);
    int destroyed = 0;
    ProduceLiveUISceneData data(1, nullptr, nullptr, true, false);
    data.m_onDestroyed = [&destroyed] { ++destroyed; };
    ProduceLiveUIDoor::LoadAdditive(std::move(data));
    const Ref<SceneObject> scene = AwaitScene("ProduceLiveUIScene");
    ASSERT_TRUE(scene);
    EXPECT_FALSE(background->IsActiveSelf());
    ASSERT_TRUE(ProduceLiveUIDoor::SceneData());
    EXPECT_FALSE(ProduceLiveUIDoor::SceneData()->m_canRetire);

    ProduceLiveUIDoor::Instance()->OpenPauseDialog();
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("The live is paused."));
    EXPECT_TRUE(scene->FindDeep("subButtonUI", true)->GetComponent<UIButtonEvent>()->IsGrayOut());

    // A second screen gives way to the first, and what it was given goes with the first.
    ProduceLiveUIDoor::LoadAdditive({1, nullptr, nullptr, true, true});
    StepFrames(3);
    EXPECT_EQ(ProduceLiveUIDoor::Instance()->GetSceneObject(), scene);
    SceneTypeExt::Unload(SceneType::ProduceLiveUIScene);
    StepFrames(3);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(ProduceLiveUIDoor::Instance());
    EXPECT_FALSE(ProduceLiveUIDoor::SceneData());
    EXPECT_TRUE(background->IsActiveSelf());
    ThreeDBackgroundScene::Clear();
}

PtrList<CardData> Cards(std::initializer_list<u32> ids) {
    PtrList<CardData> cards;
    for (const u32 id : ids) cards.push_back(New<CardData>(id));
    return cards;
}

/// The screen over both sides of a produce live, made as the live scene makes them, with no live scene or
/// stage behind it: the test is the stage, and keeps each appeal's end until it lets it run.
class ProduceLiveHudTest : public OfflineFrameTest {
protected:
    ProduceLiveHudTest() {
        const Ptr<LiveSettingMst> setting = LiveSettingTable::First();
        LiveConstIdExt::Load(LiveConstType::PRODUCE, setting);
        LiveTimeManager::SetInstance(New<LiveTimeData>(m_music));
        m_sides = LiveMatch::CreateSidesAfterWindows(
            {.Music = m_music,
             .Setting = setting,
             .Seed = 7,
             .Mine = {.Unit = test::SetUpUnit(
                          LiveDataCreator::CreateUnitData(Cards({101, 102, 103, 104, 201}), {}))},
             .Rival = {.Unit = test::SetUpUnit(
                           LiveDataCreator::CreateUnitData(Cards({202, 203, 204, 301, 302}), {})),
                       .IsCom = true}});
    }
    ~ProduceLiveHudTest() override {
        SceneTypeExt::Unload(SceneType::ProduceLiveUIScene);
        StepFrames(3);
        LiveTimeManager::SetInstance(nullptr);
        LiveConstIdExt::Clear();
    }

    void Open(bool canRetire) {
        ProduceLiveUIDoor::LoadAdditive({1, m_sides.Mine, m_sides.Rival, true, canRetire});
        m_scene = AwaitScene("ProduceLiveUIScene");
        ASSERT_TRUE(m_scene);
        m_screen = ProduceLiveUIDoor::Instance()->GetComponent<VersusUISceneBase>();
        m_screen->OnAppeal([this](POSITION_TYPE, u32 appealId, Action<> onEnded) {
            m_appeals.push_back(appealId);
            m_endings.push_back(std::move(onEnded));
        });
        m_screen->OnPause([this](bool isPause) { m_pauses.push_back(isPause); });
        m_screen->OnRetire([this](Action<> onCompleted) { m_retires.push_back(bool(onCompleted)); });
    }

    List<Ref<AppealButtonUI>> Hand() const {
        List<Ref<AppealButtonUI>> hand;
        for (const Ref<AppealButtonUI>& button : m_scene->GetComponentsInChildren<AppealButtonUI>(true))
            if (button->AppealData()) hand.push_back(button);
        return hand;
    }
    bool IsHandGrey() const {
        const List<Ref<AppealButtonUI>> hand = Hand();
        return !hand.empty() && std::ranges::all_of(hand, [](const Ref<AppealButtonUI>& button) {
            return button->IsGrayOut();
        });
    }
    /// `button`, or `parent/button` for one of the names that several widgets use.
    bool IsGrey(string_view button) const {
        Ref<SceneObject> object = m_scene;
        for (const auto part : std::views::split(button, '/'))
            object = object->FindDeep(string_view(part.begin(), part.end()), true);
        return object->GetComponent<UIButtonEvent>()->IsGrayOut();
    }
    Ref<AppealButtonUI> Slot(DeckCardType slot) const {
        for (const Ref<AppealButtonUI>& button : Hand())
            if (button->DeckCardType() == slot) return button;
        return {};
    }

    const Ptr<MusicMst> m_music = MusicTable::FindAtMusicId(1);
    LiveMatch::Sides m_sides;
    Ref<SceneObject> m_scene;
    Ref<VersusUISceneBase> m_screen;
    List<u32> m_appeals;
    List<Action<>> m_endings;
    List<bool> m_pauses;
    List<bool> m_retires;
};

// The first display stands over the sides the live scene gave: both aim at vocal, the hand is grey and the
// skip button hidden until the song; a semi-automatic live has no target selector. Once the music plays the
// hand takes cards, one at a time while its appeal is on the stage, and the song's end locks every input.
TEST_F(ProduceLiveHudTest, TheHudShowsTheLiveScenesSidesPlaysOneAppealAtATimeAndLocksAtTheEnd) {
    m_sides.Rival->SetTargetTypeIfNotEquals(PARAM_TYPE::DANCE);
    Open(true);
    EXPECT_EQ(m_screen->Match()->Mine(), m_sides.Mine) << "the live scene's own side";
    EXPECT_EQ(m_sides.Mine->TargetType(), PARAM_TYPE::VOCAL);
    EXPECT_EQ(m_sides.Rival->TargetType(), PARAM_TYPE::VOCAL);
    EXPECT_TRUE(IsHandGrey());
    EXPECT_FALSE(m_scene->FindDeep("skipButtonUI", true)->IsActiveSelf());
    EXPECT_FALSE(IsGrey("subButtonUI"));

    // The player picks the target by hand only in a manual live; otherwise the side's own choice is forced
    // on.
    const Ref<TargetAppealUI> selector = m_scene->GetComponentInChildren<TargetAppealUI>(true);
    m_screen->SetLiveControlType(LiveControlType::MANUAL);
    EXPECT_TRUE(selector->IsActiveSelf());
    EXPECT_FALSE(m_sides.Mine->AutoSystem().SelectTargetSystem().IsEnable());
    m_screen->SetLiveControlType(LiveControlType::SEMI_AUTO);
    EXPECT_FALSE(selector->IsActiveSelf());
    EXPECT_TRUE(m_sides.Mine->AutoSystem().SelectTargetSystem().IsEnable());
    m_screen->StartOpning({});
    StepSeconds(5);
    EXPECT_FALSE(m_scene->FindDeep("touchInvalidationUI", true)->IsActiveSelf());
    EXPECT_TRUE(IsHandGrey()) << "until the music starts";

    m_screen->StartLive();
    EXPECT_FALSE(IsHandGrey());
    m_sides.Mine->AddApGaugeValue(LivePlayerData::MAX_AP);
    const u32 first = Slot(DeckCardType::HAND_01)->AppealData()->AppeaId();
    ASSERT_TRUE(Slot(DeckCardType::HAND_01)->Click());
    StepSeconds(0.5f);
    ASSERT_EQ(m_appeals, List<u32>{first});
    EXPECT_TRUE(m_screen->IsAppeal());
    Slot(DeckCardType::HAND_02)->Click();
    StepSeconds(0.5f);
    EXPECT_EQ(m_appeals.size(), 1u) << "refused while the first is on the stage";
    m_endings.back()();
    EXPECT_FALSE(m_screen->IsAppeal());
    m_sides.Mine->AddApGaugeValue(LivePlayerData::MAX_AP);
    ASSERT_TRUE(Slot(DeckCardType::HAND_02)->Click());
    StepSeconds(0.5f);
    EXPECT_EQ(m_appeals.size(), 2u) << "taken once the first has been danced";
    m_endings.back()();

    m_sides.Mine->AddSpValue(LivePlayerData::MAX_SP);
    StepFrames();
    ASSERT_FALSE(IsGrey("spAppealButtonUI/appealButtonUI")) << "a full gauge";
    LiveTimeManager::TimeData()->SetMusicTime(m_music->Length());
    StepFrames(2);
    EXPECT_TRUE(m_screen->IsAppeal()) << "the lock is held for good";
    EXPECT_TRUE(IsHandGrey());
    for (const char* button :
         {"pauseButtonUI", "autoButtonUI", "skipButtonUI", "spAppealButtonUI/appealButtonUI"})
        EXPECT_TRUE(IsGrey(button)) << button;
    m_scene->GetComponentInChildren<SpAppealButtonUI>(true)->Click();
    StepSeconds(0.5f);
    EXPECT_EQ(m_appeals.size(), 2u) << "no special appeal either";
    m_sides.Mine->AddApGaugeValue(LivePlayerData::MAX_AP);
    Slot(DeckCardType::HAND_01)->Click();
    StepSeconds(0.5f);
    EXPECT_EQ(m_appeals.size(), 2u);
}

// The produce live takes no calls, and no marks invite them. The supporter's appeal waits for the music. A
// pause asked twice pauses once, and the skip waits behind the pause dialog.
TEST_F(ProduceLiveHudTest, ThePauseDialogPausesOnceAndHoldsOffTheSkip) {
    Open(true);
    for (const char* mark : {"leftCallMark", "rightCallMark"})
        EXPECT_FALSE(m_scene->FindDeep(mark, true)->IsActiveInHierarchy()) << mark;
    m_screen->StartOpning({});
    StepSeconds(5);
    EXPECT_TRUE(IsGrey("supportAppealButtonUI/appealButtonUI"));
    m_screen->StartLive();
    EXPECT_FALSE(IsGrey("supportAppealButtonUI/appealButtonUI"));

    m_screen->OpenPauseDialog();
    m_screen->OpenPauseDialog();
    StepSeconds(0.5f);
    EXPECT_EQ(m_pauses, List<bool>{true});
    m_screen->OpenSkipDialog();
    StepSeconds(0.5f);
    EXPECT_FALSE(Shows("Skip the rest of the live?"));
    EXPECT_EQ(m_pauses, List<bool>{true});

    TapText("Resume");
    EXPECT_EQ(m_pauses, (List<bool>{true, false}));
}

// A live that may not be given up greys the retire out, and a tap on it leaves the pause dialog open; one
// that may goes from the pause dialog to the retire dialog and back, paused all along, and its yes retires.
TEST_F(ProduceLiveHudTest, OnlyALiveThatMayBeGivenUpReachesTheRetireDialog) {
    for (const bool canRetire : {false, true}) {
        SCOPED_TRACE(canRetire);
        if (m_scene) {
            SceneTypeExt::Unload(SceneType::ProduceLiveUIScene);
            StepFrames(3);
        }
        m_pauses.clear();
        Open(canRetire);
        m_screen->StartOpning({});
        StepSeconds(5);
        m_screen->StartLive();
        m_screen->OpenPauseDialog();
        StepSeconds(0.5f);
        EXPECT_EQ(IsGrey("subButtonUI"), !canRetire);
        TapObject("subButtonUI");
        StepSeconds(0.5f);
        EXPECT_EQ(Shows("The course ends and your stamina is not returned."), canRetire);
        EXPECT_EQ(Shows("The live is paused."), !canRetire);
        EXPECT_EQ(m_pauses, List<bool>{true});
        if (!canRetire) continue;
        TapText("Go Back");
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows("The live is paused.")) << "back to the pause dialog";
        EXPECT_EQ(m_pauses, List<bool>{true}) << "still paused";
        TapObject("subButtonUI");
        StepSeconds(0.5f);
        TapText("Leave");
        EXPECT_EQ(m_retires, List<bool>{false}) << "with no completion";
    }
}

} // namespace
} // namespace kelm::produce_live
