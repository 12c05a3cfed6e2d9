#include "app/frame_test.h"
#include "doors/ten_idol_live_scene.h"
#include "live_kit/frame/free_live_ui_scene_base.h"
#include "live_kit/hud/appeal_hand.h"
#include "live_rules/live_clock.h"
#include "live_rules/unit_info.h"
#include "master/live/music.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/input/input.h"
#include "platform/widgets/inspection.h"
#include "support/display_types.h"
#include "support/idol_voices.h"
#include "support/live_units.h"
#include "ui/dialogs/dialog.h"
#include "userdata/cards/card_data.h"

#include <gmock/gmock.h>

namespace kelm::ten_idol_live {
namespace {

using testing::ElementsAre;
using Appeal = std::pair<u32, u32>;

/// The ten-idol live's own screen over ten cards, opened through its door with no live scene behind it.
class TenIdolLiveUISceneTest : public OfflineFrameTest {
protected:
    TenIdolLiveUISceneTest() { Open(FreeLiveUiType::SHOW); }

    /// The screen in that display type, its opening played; one that was open goes first.
    void Open(FreeLiveUiType type) {
        if (m_scene) {
            SceneTypeExt::Unload(SceneType::TenIdolLiveUIScene);
            StepFrames(3);
        }
        PtrList<CardData> main, under;
        for (const u32 id : {101u, 102u, 103u, 104u, 201u}) main.push_back(New<CardData>(id));
        for (const u32 id : {202u, 203u, 204u, 301u, 302u}) under.push_back(New<CardData>(id));
        TenIdolLiveUIDoor::door.LoadAdditive(
            {2, test::SetUpUnit(LiveDataCreator::CreateUnitData(main, under)), type});
        m_scene = AwaitScene("TenIdolLiveUIScene");
        m_screen = TenIdolLiveUIDoor::Instance();
        m_screen->OnAppeal([this](u32 index, u32 appealId, Action<> onEnded) {
            m_appeals.push_back({index, appealId});
            m_endings.push_back(onEnded);
        });
        m_screen->OnPause([this](bool isPause) { m_pauses.push_back(isPause); });
        m_screen->OnRetire([this](Action<> onCompleted) { m_retires.push_back(bool(onCompleted)); });
        m_screen->StartOpning({});
        StepSeconds(5);
    }
    ~TenIdolLiveUISceneTest() override {
        SceneTypeExt::Unload(SceneType::TenIdolLiveUIScene);
        StepFrames(3);
    }

    /// The owner's card id of the appeal shown in that slot.
    u32 CardIn(DeckCardType slot) const {
        for (const Ref<AppealInfoUI>& card : m_scene->GetComponentsInChildren<AppealInfoUI>(true))
            if (card->DeckCardType() == slot && card->AppealData())
                return card->AppealData()->Owner()->CardData()->CardId();
        return 0;
    }
    void PlayFirstSlot() {
        for (const Ref<AppealButtonUI>& button : m_scene->GetComponentsInChildren<AppealButtonUI>(true))
            if (button->DeckCardType() == DeckCardType::HAND_01) {
                ASSERT_TRUE(button->Click());
            }
        StepSeconds(1);
        m_endings.back()();
    }

    bool IsOpen(string_view dialog) const {
        return m_scene->FindDeep(dialog, true)->GetComponent<UIDialog>()->IsOpen();
    }
    bool TakesTaps(string_view area) const {
        return m_scene->FindDeep(area, true)->GetComponent<UIButtonEvent>()->GetCollider()->IsEnabled();
    }

    Ref<SceneObject> m_scene;
    Ref<LiveUISceneBase> m_screen;
    List<Appeal> m_appeals;
    List<Action<>> m_endings;
    List<bool> m_pauses;
    List<bool> m_retires;
};

// The hand deals the ten cards in their order, and each appeal is danced by the idol of its own card: the
// main unit's from 0, the under unit's from 5. That idol speaks it too, not the main card at its place.
TEST_F(TenIdolLiveUISceneTest, TheHandDealsInCardOrderAndEachCardsIdolDancesIt) {
    test::IdolVoices voices({1, 2, 3});
    m_screen->StartLive();
    EXPECT_THAT(std::vector({CardIn(DeckCardType::HAND_01), CardIn(DeckCardType::HAND_02),
                             CardIn(DeckCardType::HAND_03), CardIn(DeckCardType::HAND_04),
                             CardIn(DeckCardType::NEXT)}),
                ElementsAre(101u, 102u, 103u, 104u, 201u));
    List<u32> speakers;
    for (int i = 0; i < 7; ++i) {
        PlayFirstSlot();
        const List<u32> heard = voices.Speakers();
        speakers.insert(speakers.end(), heard.begin(), heard.end());
    }
    EXPECT_THAT(speakers, ElementsAre(1u, 2u, 2u, 2u, 2u, 3u, 3u));
    EXPECT_THAT(m_appeals, ElementsAre(Appeal(0, 111), Appeal(4, 211), Appeal(5, 211), Appeal(6, 241),
                                       Appeal(7, 431), Appeal(8, 311), Appeal(9, 321)));
    EXPECT_EQ(CardIn(DeckCardType::HAND_01), 101u) << "the first card played comes back first";
}

// The special appeal is the centre card's, danced by the first idol; it draws no card, and an under card
// shows no main card's mark, for the hand has none.
TEST_F(TenIdolLiveUISceneTest, TheSpecialAppealIsTheFirstIdolsAndTheHandKnowsNoMainCards) {
    m_screen->StartLive();
    TapObject("appealButtonUI");
    StepFrames();
    EXPECT_THAT(m_appeals, ElementsAre(Appeal(0, 511)));
    EXPECT_EQ(CardIn(DeckCardType::NEXT), 201u) << "no card was drawn";
    m_endings.back()();
    for (int i = 0; i < 2; ++i) PlayFirstSlot();
    ASSERT_EQ(CardIn(DeckCardType::HAND_01), 202u) << "the centre's under card";
    for (const Ref<AppealButtonUI>& button : m_scene->GetComponentsInChildren<AppealButtonUI>(true)) {
        if (button->DeckCardType() != DeckCardType::HAND_01) continue;
        EXPECT_EQ(button->FindDeep("mainPosCardIconUI", true)->GetComponent<Widget>()->FinalAlpha(), 0);
    }
}

// Without the HUD, the first tap on the screen pauses under the hint and the second opens the pause dialog;
// two taps on the pause button within a frame pause once.
TEST_F(TenIdolLiveUISceneTest, ThePauseAreaPausesUnderTheHintAndTheButtonPausesOnce) {
    Open(FreeLiveUiType::HIDE_PAUSE);
    m_screen->StartLive();
    const Ref<SceneObject> hint = m_scene->FindDeep("pauseTextTweener", true);
    TapObject("pauseFilterUI");
    StepFrames();
    EXPECT_TRUE(hint->IsActiveSelf());
    EXPECT_FALSE(Shows("Resume"));
    TapObject("pauseFilterUI");
    StepSeconds(0.5f);
    EXPECT_FALSE(hint->IsActiveSelf());
    EXPECT_TRUE(Shows("Resume"));
    EXPECT_THAT(m_pauses, ElementsAre(true));

    Open(FreeLiveUiType::SHOW);
    m_pauses.clear();
    m_screen->StartLive();
    for (const Inspection::Tappable& target : Inspection::Tappables()) {
        if (target.object->Name() != "pauseButtonUI" || !target.point) continue;
        for (int i = 0; i < 2; ++i) {
            Input::PostTouch(0, TouchPhase::Began, *target.point);
            Input::PostTouch(0, TouchPhase::Ended, *target.point);
        }
    }
    StepSeconds(0.5f);
    EXPECT_THAT(m_pauses, ElementsAre(true));
}

// A second slot plays its own card and takes the next; after the song's end neither the hand nor the special
// appeal takes anything.
TEST_F(TenIdolLiveUISceneTest, TheSecondSlotDrawsTheNextAndTheSongsEndShutsTheHand) {
    m_screen->StartLive();
    for (const Ref<AppealButtonUI>& button : m_scene->GetComponentsInChildren<AppealButtonUI>(true)) {
        if (button->DeckCardType() == DeckCardType::HAND_02) {
            ASSERT_TRUE(button->Click());
        }
    }
    StepSeconds(1);
    EXPECT_THAT(m_appeals, ElementsAre(Appeal(1, 121)));
    EXPECT_EQ(CardIn(DeckCardType::HAND_02), 201u);
    EXPECT_EQ(CardIn(DeckCardType::NEXT), 202u);
    m_endings.back()();

    dynamic_cast<FreeLiveUISceneBase&>(*m_screen).EndLive();
    TapObject("appealButtonUI");
    for (const Ref<AppealButtonUI>& button : m_scene->GetComponentsInChildren<AppealButtonUI>(true))
        EXPECT_FALSE(button->Click());
    StepFrames();
    EXPECT_EQ(m_appeals.size(), 1u);
}

// With the calls alone, the hidden corner opens the pause dialog; its sub button leads to the retire dialog,
// whose no goes back and whose yes asks to retire with nothing to call back.
TEST_F(TenIdolLiveUISceneTest, TheHiddenCornerPausesAndRetireGoesUpWithNothingToCallBack) {
    Open(FreeLiveUiType::HIDE_CALL);
    m_screen->StartLive();
    EXPECT_TRUE(m_scene->FindDeep("callManager", true)->IsActiveSelf());
    TapObject("invisiblePauseButtonUI");
    StepSeconds(0.5f);
    EXPECT_THAT(m_pauses, ElementsAre(true));
    TapObject("subButtonUI");
    StepSeconds(0.5f);
    TapObject("noButtonUI");
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("Resume"));
    TapObject("subButtonUI");
    StepSeconds(0.5f);
    TapObject("yesButtonUI");
    StepSeconds(0.5f);
    EXPECT_THAT(m_retires, ElementsAre(false));
    EXPECT_THAT(m_pauses, ElementsAre(true));
}

// The song's clock, run by the screen's own frames to the song's end, stops there, and the pause button and
// both pause areas take no tap from then on.
TEST_F(TenIdolLiveUISceneTest, TheSongRunToItsEndStopsTheClockThePauseButtonAndThePauseAreas) {
    const Ptr<MusicMst> song = MusicTable::FindAtMusicId(2);
    LiveTimeManager::SetInstance(New<LiveTimeData>(song));
    m_screen->StartLive();
    LiveTimeManager::SetMusicTime(song->Length() - 0.5f);
    StepSeconds(1);
    const float end = LiveTimeManager::MusicTime();
    EXPECT_GE(end, song->Length());
    StepSeconds(1);
    EXPECT_EQ(LiveTimeManager::MusicTime(), end) << "the clock stands";
    EXPECT_TRUE(m_screen->IsAppeal());
    EXPECT_FALSE(TakesTaps("pauseFilterUI"));
    EXPECT_FALSE(TakesTaps("invisiblePauseButtonUI"));
    TapObject("pauseButtonUI");
    StepSeconds(0.5f);
    EXPECT_TRUE(m_pauses.empty());
    EXPECT_FALSE(Shows("Resume"));
    LiveTimeManager::SetInstance(nullptr);
}

// Each display type shows the HUD, judges the calls and pauses by its own areas as its table has it.
TEST_F(TenIdolLiveUISceneTest, EachDisplayTypeSwitchesTheHudTheCallsAndThePauseAreas) {
    for (const test::DisplayType& each : test::DISPLAY_TYPES) {
        SCOPED_TRACE(int(each.type));
        Open(each.type);
        test::ExpectDisplay(m_scene, each);
    }
}

// Asked again while paused, even from behind the retire dialog, the pause dialog stays shut. Hiding the
// controls hides the dialog with the HUD, and showing them brings both back.
TEST_F(TenIdolLiveUISceneTest, ThePauseDialogOpensOnlyUnpausedAndHidesWithTheHud) {
    m_screen->StartLive();
    m_screen->OpenPauseDialog();
    m_screen->OpenRetireDialog();
    StepSeconds(0.5f);
    m_screen->OpenPauseDialog();
    StepSeconds(0.5f);
    EXPECT_FALSE(IsOpen("pauseDialogUI"));
    EXPECT_TRUE(IsOpen("retireDialogUI"));
    EXPECT_THAT(m_pauses, ElementsAre(true));

    m_screen->CloseRetireDialog();
    StepSeconds(0.5f);
    const Ref<Widget> hud = m_scene->FindDeep("baseUI", true)->GetComponent<Widget>();
    m_screen->ShowUI(false);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(hud->Alpha(), 0);
    EXPECT_FALSE(Shows("Resume"));
    m_screen->ShowUI(true);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(hud->Alpha(), 1);
    EXPECT_TRUE(Shows("Resume"));
    EXPECT_TRUE(m_screen->IsPause());
}

// Once the title's cover has gone, a grey hand card takes a finger's tap before the music starts.
TEST_F(TenIdolLiveUISceneTest, AGreyHandCardTakesATapBeforeTheMusic) {
    TapObject("selectButton");
    StepFrames();
    EXPECT_EQ(m_appeals.size(), 1u);
}

using TenIdolLiveUISceneAlone = OfflineFrameTest;

// Opened by its type alone, the screen plays the first song with an empty unit in full view, its dialogs
// warning as the free live's do; once it goes, so do its scene data, and the menus' background, hidden behind
// the live, comes back.
TEST_F(TenIdolLiveUISceneAlone, WithoutDataItPlaysTheFirstSongAndLetsGoOfItsDataAsItGoes) {
    Scenes::Load("ThreeDBackgroundScene", SceneLoadMode::Additive);
    const Ref<SceneObject> background = AwaitScene("ThreeDBackgroundScene");
    ASSERT_TRUE(background);
    TenIdolLiveUIDoor::door.LoadAdditiveByType();
    const Ref<SceneObject> scene = AwaitScene("TenIdolLiveUIScene");
    ASSERT_TRUE(scene);
    EXPECT_FALSE(background->IsActiveSelf());
    EXPECT_TRUE(scene->FindDeep("baseUI", true)->IsActiveSelf());
    EXPECT_FLOAT_EQ(scene->GetComponentInChildren<SpAppealButtonUI>(true)->GetComponent<Widget>()->Alpha(),
                    0);
    TenIdolLiveUIDoor::Instance()->OpenPauseDialog();
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("Starlight Parade"));
    EXPECT_TRUE(Shows("The live is paused."));
    TenIdolLiveUIDoor::Instance()->OpenRetireDialog();
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("This live will not count as played."));
    SceneTypeExt::Unload(SceneType::TenIdolLiveUIScene);
    StepFrames(3);
    EXPECT_FALSE(TenIdolLiveUIDoor::Instance());
    EXPECT_FALSE(TenIdolLiveUIDoor::SceneData());
    EXPECT_TRUE(background->IsActiveSelf());
    ThreeDBackgroundScene::Clear();
}

} // namespace
} // namespace kelm::ten_idol_live
