#include "master/live/music.h"
#include "master/vr/vr.h"
#include "support/tones.h"
#include "ui/buttons/button_event.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "vr/lesson/vr_dance_lesson_scene.h"
#include "vr/lesson/vr_karaoke_lesson_scene.h"
#include "vr/rig/gazer.h"
#include "vr/rig/vr_buttons.h"
#include "vr/rig/vr_camera_manager.h"
#include "vr/scene/sound_delay_manager.h"
#include "vr/scene/vr_idol_model.h"
#include "vr_scene_test.h"

namespace kelm::vr {

class CountedDanceLesson : public CountedReturn<VrDanceLessonScene> {};
class CountedKaraokeLesson : public CountedReturn<VrKaraokeLessonScene> {};
KELM_COMPONENT(CountedDanceLesson)
KELM_COMPONENT(CountedKaraokeLesson)

namespace {

// A lesson opened on its own, over the offline player's deck, with a tone of half a second for each of the
// dance's two voices.
template <class Counted>
class VrLessonStartTest : public VrSceneTest {
protected:
    VrLessonStartTest(const string& scene, const string& counted) {
        const Ptr<VrDanceLessonSceneMst> row = VrDanceLessonSceneTable::FindAtCharaId(1);
        AddSheet(row->CueSheet(),
                 test::ToneBank({row->StartVoiceCue(), row->EndVoiceCue()}, "GAME_VOICE", {0.1f}));
        lesson = Open<Counted>(scene, counted);
    }
    ~VrLessonStartTest() override { lesson->GetSceneObject()->DestroyImmediate(); }

    /// The voice that she was last given: which cue, and heard from no place.
    void ExpectVoice(const string& cue) const {
        const Ref<SoundSource>& voice = lesson->VrIdolModel()->VoiceObject();
        EXPECT_EQ(voice->CueSheet, "VOICE_COMMON_001");
        EXPECT_EQ(voice->CueName, cue);
        EXPECT_FALSE(voice->Use3dPositioning);
    }

    /// Runs the lesson until it is running in the light, then ends it as its ending time does; gives the time
    /// until it goes back.
    float SecondsFromTheEndToTheReturn() {
        lesson->OnStart();
        SecondsUntil([&] { return lesson->IsRunning() && !FadeManager::IsActive(); });
        lesson->StartEndTask(false);
        return SecondsUntil([&] { return lesson->returned > 0; });
    }

    Ref<Counted> lesson;
};

class VrDanceLessonStartTest : public VrLessonStartTest<CountedDanceLesson> {
protected:
    VrDanceLessonStartTest() : VrLessonStartTest("VrDanceLessonScene", "CountedDanceLesson") {}

    bool IsSkipShown() const { return skipButton->GetSceneObject()->IsActiveSelf(); }

    const Ref<UIButtonEvent> skipButton =
        lesson->GetSceneObject()->FindDeep("skipButton", true)->GetComponent<UIButtonEvent>();
};

class VrKaraokeLessonStartTest : public VrLessonStartTest<CountedKaraokeLesson> {
protected:
    VrKaraokeLessonStartTest() : VrLessonStartTest("VrKaraokeLessonScene", "CountedKaraokeLesson") {}
};

TEST_F(VrKaraokeLessonStartTest, SheSingsAtOnceInTheRowsCostumeForHerMotionLessASecond) {
    const Ref<VrIdolModel> idol = lesson->VrIdolModel();
    ASSERT_TRUE(idol);
    EXPECT_EQ(idol->IdolModel()->CreateParam()->CostumeId, 101u) << "the row's, not the card's";
    lesson->OnStart();
    EXPECT_TRUE(lesson->IsRunning());
    EXPECT_TRUE(lesson->Buttons()->ExitButtonEvent());
    const float length = idol->IdolModel()->GetAnimatorPlayer(IdolModel::AnimationType::Body).GetLength();
    EXPECT_GT(length, 10) << "her song's motion, not a stand-in";
    EXPECT_FLOAT_EQ(lesson->EndingTime(), float(Time::Now()) + length - 1);
    EXPECT_NEAR(SecondsUntil([] { return !FadeManager::IsActive(); }), 0.5f, 0.05f) << "the fade-in";
}

TEST_F(VrKaraokeLessonStartTest, TheKaraokeGoesBackTwoSecondsAfterItsEndFade) {
    lesson->OnStart();
    SecondsUntil([] { return !FadeManager::IsActive(); });
    lesson->Buttons()->ExitButtonEvent()();
    EXPECT_NEAR(SecondsUntil([&] { return lesson->returned > 0; }), 0.75f + 2, 0.05f);
    EXPECT_TRUE(FadeManager::IsActive()) << "she goes back in the dark";
}

TEST_F(VrDanceLessonStartTest, SheSpeaksHalfASecondIntoTheDarkAndDancesHalfASecondAfterHerVoice) {
    const Ref<VrIdolModel> idol = lesson->VrIdolModel();
    ASSERT_TRUE(idol);
    lesson->OnStart();
    EXPECT_NEAR(SecondsUntil([&] { return IsSkipShown(); }), 0.5f, 0.05f);
    EXPECT_TRUE(idol->IsVoicePrev() || idol->IsVoicePlaying());
    ExpectVoice("LESSON_START_001");
    EXPECT_FALSE(lesson->Buttons()->ExitButtonEvent()) << "no way out while she speaks";
    EXPECT_FALSE(lesson->IsRunning());
    EXPECT_TRUE(FadeManager::IsActive()) << "she speaks in the dark";

    EXPECT_NEAR(SecondsUntil([&] { return !IsSkipShown(); }), 0.5f, 0.05f) << "the voice's length";
    EXPECT_TRUE(idol->IsVoiceEnd());
    EXPECT_FALSE(lesson->Buttons()->ExitButtonEvent());
    EXPECT_NEAR(SecondsUntil([&] { return lesson->IsRunning(); }), 0.5f, 0.05f);
    EXPECT_TRUE(lesson->Buttons()->ExitButtonEvent());
    const float length = idol->IdolModel()->GetAnimatorPlayer(IdolModel::AnimationType::Body).GetLength();
    EXPECT_GT(length, 10) << "her dance, not a stand-in";
    EXPECT_FLOAT_EQ(lesson->EndingTime(), float(Time::Now()) + length - 1);
    EXPECT_NEAR(SecondsUntil([] { return !FadeManager::IsActive(); }), 0.5f, 0.05f) << "the fade-in";
}

// A wrapper of her own: a new one has no voice going; a voice stopped early calls the stop's callback and
// not the play's, one played out calls the play's once; each blocker is a box of its own on her pelvis.
TEST_F(VrDanceLessonStartTest, TheIdolWrapperTellsAStoppedVoiceFromOnePlayedOut) {
    const Ptr<VrDanceLessonSceneMst> row = VrDanceLessonSceneTable::FindAtCharaId(1);
    VrIdolModel idol(lesson->VrIdolModel()->IdolModel());
    EXPECT_TRUE(idol.IsVoiceEnd());
    EXPECT_FALSE(idol.IsVoicePrev() || idol.IsVoicePlaying());

    idol.SetQueSheetName(row->CueSheet());
    Calls played, stopped;
    EXPECT_TRUE(idol.PlayVoice(row->StartVoiceCue(), 0, false, played));
    StepFrames(3);
    idol.StopVoice(0, stopped);
    SecondsUntil([] { return false; }, 1);
    EXPECT_EQ(idol.VoiceStatus(), SoundStatus::Stop);
    EXPECT_EQ(std::pair(played.count, stopped.count), std::pair(0, 1));

    Calls ended;
    idol.PlayVoice(row->EndVoiceCue(), 0, false, ended);
    SecondsUntil([] { return false; }, 1);
    EXPECT_EQ(idol.VoiceStatus(), SoundStatus::PlayEnd);
    EXPECT_EQ(ended.count, 1);

    const Ref<Transform> pelvis = idol.IdolModel()->GetBone(IdolBone::Type::Pelvis, true);
    const size_t blockers = pelvis->GetComponentsInChildren<GazerBlocker>(true).size();
    idol.CreateGazerBlocker();
    idol.CreateGazerBlocker();
    EXPECT_EQ(pelvis->GetComponentsInChildren<GazerBlocker>(true).size(), blockers + 2);
}

TEST_F(VrDanceLessonStartTest, TheSkipButtonCutsTheStartVoiceShort) {
    lesson->OnStart();
    SecondsUntil([&] { return IsSkipShown(); });
    StepFrames(3);
    skipButton->mReleased();
    EXPECT_FALSE(IsSkipShown());
    EXPECT_TRUE(lesson->VrIdolModel()->IsVoiceEnd()) << "stopped at once";
    EXPECT_NEAR(SecondsUntil([&] { return lesson->IsRunning(); }), 0.5f, 0.05f);
}

TEST_F(VrDanceLessonStartTest, TheSkipButtonCutsTheEndVoiceShortAndTheLessonGoesBackTwoSecondsLater) {
    lesson->OnStart();
    SecondsUntil([&] { return lesson->IsRunning(); });
    lesson->Buttons()->ExitButtonEvent()();
    const float toVoice = SecondsUntil([&] { return IsSkipShown(); });
    EXPECT_NEAR(toVoice, 0.75f + 0.5f, 0.05f) << "the end fade, then half a second";
    EXPECT_TRUE(lesson->VrIdolModel()->IsVoicePrev() || lesson->VrIdolModel()->IsVoicePlaying());
    ExpectVoice("LESSON_RESULT_001");
    EXPECT_TRUE(FadeManager::IsActive()) << "she speaks in the dark";
    lesson->Buttons()->ExitButtonEvent()();
    StepFrames(3);
    skipButton->mReleased();
    EXPECT_FALSE(IsSkipShown());
    EXPECT_NEAR(SecondsUntil([&] { return lesson->returned > 0; }), 2, 0.05f);
    SecondsUntil([] { return false; }, 4);
    EXPECT_EQ(lesson->returned, 1) << "the second exit press did nothing";
}

// One of her two voices is missing from its sheet, or the sheet itself is, so that it cannot start: the dark
// screen holds for neither.
struct MissingVoice {
    enum class Part { StartCue, EndCue, Sheet } missing;
    float secondsToDance, secondsToReturn;
};

class VrDanceLessonMissingVoiceTest : public VrDanceLessonStartTest,
                                      public testing::WithParamInterface<MissingVoice> {};

TEST_P(VrDanceLessonMissingVoiceTest, AVoiceThatCannotStartHoldsNoStep) {
    const Ptr<VrDanceLessonSceneMst> row = VrDanceLessonSceneTable::FindAtCharaId(1);
    switch (GetParam().missing) {
    case MissingVoice::Part::StartCue:
        AddSheet(row->CueSheet(), test::ToneBank({row->EndVoiceCue()}, "GAME_VOICE", {0.1f}));
        break;
    case MissingVoice::Part::EndCue:
        AddSheet(row->CueSheet(), test::ToneBank({row->StartVoiceCue()}, "GAME_VOICE", {0.1f}));
        break;
    case MissingVoice::Part::Sheet: CueSheets::Remove(row->CueSheet()); break;
    }
    lesson->OnStart();
    EXPECT_NEAR(SecondsUntil([&] { return lesson->IsRunning(); }), GetParam().secondsToDance, 0.05f);
    SecondsUntil([] { return !FadeManager::IsActive(); });
    lesson->Buttons()->ExitButtonEvent()();
    EXPECT_NEAR(SecondsUntil([&] { return lesson->returned > 0; }), GetParam().secondsToReturn, 0.05f);
}

// Half a second before each voice and after the start voice, half a second for a voice that plays, and the
// end's fade of 0.75 s and wait of 2 s.
INSTANTIATE_TEST_SUITE_P(
    EitherVoice, VrDanceLessonMissingVoiceTest,
    testing::Values(MissingVoice{MissingVoice::Part::StartCue, 0.5f + 0.5f, 0.75f + 0.5f + 0.5f + 2},
                    MissingVoice{MissingVoice::Part::EndCue, 0.5f + 0.5f + 0.5f, 0.75f + 0.5f + 2},
                    MissingVoice{MissingVoice::Part::Sheet, 0.5f + 0.5f, 0.75f + 0.5f + 2}),
    [](const auto& info) {
        switch (info.param.missing) {
        case MissingVoice::Part::StartCue: return "StartCue";
        case MissingVoice::Part::EndCue: return "EndCue";
        default: return "Sheet";
        }
    });

TEST(VrDanceLessonTest, APositionTypeOutsideOneToFiveTakesTheNearestPlace) {
    const struct {
        int positionType, index;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 4}, {99, 4}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(VrDanceLessonScene::PositionIndexOf(c.positionType), c.index) << c.positionType;
}

// Opened with a record for an idol who has no voice row of her own, the dance takes the table's first row.
using VrDanceLessonRecordTest = VrSceneTest;

TEST_F(VrDanceLessonRecordTest, AnIdolWithoutAVoiceRowSpeaksWithTheTablesFirstRow) {
    VrDanceLessonSceneTable::LoadFromCsv("2,VOICE_COMMON_002,LESSON_START_002,LESSON_RESULT_002\n"
                                         "3,VOICE_COMMON_003,LESSON_START_003,LESSON_RESULT_003\n");
    AddSheet("VOICE_COMMON_002",
             test::ToneBank({"LESSON_START_002", "LESSON_RESULT_002"}, "GAME_VOICE", {0.1f}));
    const Ptr<CardData> card = MngDeckData::CenterCardData();
    ASSERT_TRUE(card);
    ASSERT_FALSE(VrDanceLessonSceneTable::FindAtCharaId(card->CharaId()));
    VrDanceLessonDoor::door.Put({.m_ctrlMode = VR_CONTROL_MODE::GYRO_AND_SWIPE,
                                 .m_cardData = card,
                                 .m_musicMst = MusicTable::First(),
                                 .m_positionType = 1});
    const Ref<CountedDanceLesson> lesson =
        Open<CountedDanceLesson>("VrDanceLessonScene", "CountedDanceLesson");
    lesson->OnStart();
    const Ref<VrIdolModel> idol = lesson->VrIdolModel();
    ASSERT_TRUE(StepUntil([&] { return idol->IsVoicePrev() || idol->IsVoicePlaying(); }));
    EXPECT_EQ(idol->VoiceObject()->CueSheet, "VOICE_COMMON_002");
    EXPECT_EQ(idol->VoiceObject()->CueName, "LESSON_START_002");
    lesson->GetSceneObject()->DestroyImmediate();
}

// No player yet, so nobody stands at the main deck's centre.
using VrLessonWithoutCardTest = SampleTablesTest;

template <class Lesson>
void ExpectBackAtOnce() {
    const Ref<Lesson> lesson = SceneObject::Create("lesson")->AddComponent<Lesson>();
    bool isLoaded = false;
    lesson->OnInit([&] { isLoaded = true; });
    EXPECT_EQ(lesson->returned, 1);
    EXPECT_FALSE(isLoaded);
    lesson->GetSceneObject()->DestroyImmediate();
}

TEST_F(VrLessonWithoutCardTest, ALessonOpenedWithNoCardGoesBackAtOnce) {
    ExpectBackAtOnce<CountedDanceLesson>();
    ExpectBackAtOnce<CountedKaraokeLesson>();
}

// The end as it comes when her dance or her song is over: the dance waits half a second for her end voice,
// hears it out and waits two seconds; the karaoke, which has no voice, only waits the two seconds.
TEST_F(VrDanceLessonStartTest, TheDanceEndsWithHerVoiceBetweenHalfASecondAndTwoSeconds) {
    EXPECT_NEAR(SecondsFromTheEndToTheReturn(), 0.75f + 0.5f + 0.5f + 2, 0.05f);
}

TEST_F(VrKaraokeLessonStartTest, TheKaraokeEndsTwoSecondsAfterItsEndFade) {
    EXPECT_NEAR(SecondsFromTheEndToTheReturn(), 0.75f + 2, 0.05f);
}

} // namespace
} // namespace kelm::vr
