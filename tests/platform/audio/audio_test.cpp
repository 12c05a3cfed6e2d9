/*
 * Plays generated tones through a SoundSource and measures the amplitude of what the mixer puts
 * out. The fixture opens audio in loopback and registers a cue sheet written to a temporary
 * folder, then creates the source that the tests steer. With loopback, time passes for a sound as
 * Audio::Mix is called; the silent output is driven by Frame::Step instead. Statuses and captured
 * log lines cover what amplitudes cannot show.
 */
#include "base/files.h"
#include "platform/assets/assets.h"
#include "platform/assets/bundle.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/frame.h"
#include "support/checks.h"
#include "support/temp_folder.h"
#include "support/tones.h"

#include <gmock/gmock.h>

namespace kelm::test {
namespace {

class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        Audio::Open(Audio::Output::Loopback);
        // Each amplitude lasts half a second: 0.1 up to 500 ms, 0.2 up to 1000 ms and 0.3 up to
        // the end at 1500 ms.
        AddSheet("steps", ToneBank({"cue"}, "SE", {0.1f, 0.2f, 0.3f}));
        source = SceneObject::Create("Source")->AddComponent<SoundSource>();
        source->CueSheet = "steps";
        source->CueName = "cue";
    }
    void TearDown() override {
        Frame::Reset();
        Audio::Close();
    }

    // The file has to be on disk before the bank is made from its path. Adding a name that is
    // already taken puts the new bank in its place, which the damage test relies on.
    void AddSheet(const string& name, const Bytes& file) {
        WriteFileAtomically(folder / name, file);
        CueSheets::Add(name, New<SoundBank>(folder / name, ""));
    }
    // Each value takes the next half second out of the mixer, so consecutive calls carry on where
    // the last one stopped.
    static void ExpectHeard(const List<float>& halfSeconds) {
        for (const float amplitude : halfSeconds)
            EXPECT_NEAR(AmplitudeOf(Audio::Mix(0.5f)), amplitude, 0.01f);
    }

    TempFolder folder;
    Ref<SoundSource> source;
};

TEST_F(AudioTest, PlaysFromAnOffsetToItsEnd) {
    // Skips the first tone, so 0.2 is heard first and the position then reads 500 + 500 = 1000 ms.
    source->StartTime = 500;
    source->Play();
    ExpectHeard({0.2f});
    EXPECT_NEAR(source->TimeMs(), 1000, 2);
    ExpectHeard({0.3f, 0});
    EXPECT_EQ(source->Status(), SoundStatus::PlayEnd);
    source->Stop();
    EXPECT_EQ(source->Status(), SoundStatus::Stop);

    // Far beyond the 1500 ms of the cue: the sound ends at once in silence instead of failing.
    source->StartTime = 9000;
    source->Play();
    ExpectHeard({0});
    EXPECT_EQ(source->Status(), SoundStatus::PlayEnd);
}

TEST_F(AudioTest, LoopsPausesAndFollowsBothVolumes) {
    source->IsLoop = true;
    source->Play();
    ExpectHeard({0.1f, 0.2f, 0.3f, 0.1f});
    source->Pause(true);
    // The pause holds the position too: the next tone is the second, 0.2, heard at half volume as
    // 0.1.
    ExpectHeard({0});
    source->Pause(false);
    source->SetVolume(0.5f);
    ExpectHeard({0.1f});
    Audio::SetCategoryVolume("SE", 0.5f);
    // The two volumes multiply: 0.3 * 0.5 * 0.5 = 0.075.
    ExpectHeard({0.075f});
    CueSheets::Remove("steps");
    // Had the loop gone on, 0.1 * 0.25 = 0.025 would be heard, which is outside the tolerance of
    // 0.01.
    ExpectHeard({0});
}

TEST_F(AudioTest, SoundsAddUpButMusicReplacesMusic) {
    source->Play();
    source->Play();
    ExpectHeard({0.2f});
    source->Stop();

    AddSheet("music", ToneBank({"cue"}, "BGM", {0.3f}, true));
    source->CueSheet = "music";
    source->Play();
    source->Play();
    // Two sounds of the category "BGM" would add up to 0.6 if the second did not end the first.
    ExpectHeard({0.3f});
}

TEST_F(AudioTest, ABusSettingLeavesAnEcho) {
    Audio::AttachBusSetting("Arena");
    source->SetBusSendLevelOffset(1, 1);
    source->Play();
    // Runs past the 1.5 seconds of the cue, so whatever is still heard afterwards can only be the
    // echo.
    Audio::Mix(1.6f);
    EXPECT_GT(AmplitudeOf(Audio::Mix(0.2f)), 0.002f);
}

TEST_F(AudioTest, WithoutADeviceTimeStillPasses) {
    Audio::Open(Audio::Output::Silent);
    source->Play();
    List<SoundStatus> seen{source->Status()};
    for (int i = 0; i < 4; ++i) {
        Frame::Step(0.5f, false);
        seen.push_back(source->Status());
    }
    using enum SoundStatus;
    // The first step is still spent in Prep. The cue then needs three steps of 0.5 seconds, so it
    // ends on the fourth.
    EXPECT_EQ(seen, (List<SoundStatus>{Prep, Prep, Playing, Playing, PlayEnd}));
}

TEST_F(AudioTest, DamageIsAWarningThatNamesTheFile) {
    EXPECT_THAT(ThrownMessage([&] { AddSheet("junk.acb", ToBytes("junk")); }),
                testing::HasSubstr("junk.acb"));

    const LogCapture log;
    // The index is sound and only the sound file is junk, so the sheet loads and the damage shows
    // when the cue is played.
    AddSheet("steps",
             WriteZip({SoundBank::WriteIndex({{"cue", "bad.ogg", "SE", 100}}), {"bad.ogg", Bytes(99, 7)}}));
    // Play returns a playback even on failure, so callers can ask for its status. The source shows
    // Error until the next frame turns it to Stop.
    EXPECT_EQ(source->Play()->GetStatus(), Playback::Status::Removed);
    EXPECT_EQ(source->Status(), SoundStatus::Error);
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("steps/bad.ogg")));
    Frame::Step(0.1f, false);
    EXPECT_EQ(source->Status(), SoundStatus::Stop);
}

// Anything logged as an error sends the player to the title, so these harmless slips must stay below that.
TEST_F(AudioTest, HarmlessSlipsAreWarningsNotErrors) {
    const auto bundle = New<Bundle>(WriteZip({{"Sounds/steps.txt", ToBytes("steps")}}), "sounds.cask");
    struct Case {
        const char* name;
        std::function<void()> slip;
        const char* warning; ///< Empty where nothing at all is worth a line.
    };
    const Case cases[] = {
        {"a missing cue",
         [&] {
             source->CueName = "nobody";
             source->Play();
         },
         "Cannot play \"nobody\" of cue sheet \"steps\""},
        {"a bundle loaded twice",
         [&] {
             Assets::Mount(bundle);
             Assets::Mount(bundle);
             EXPECT_EQ(Assets::Read("Sounds/steps.txt"), ToBytes("steps"));
         },
         ""},
    };
    for (const Case& test : cases) {
        // A fresh capture for each case keeps the lines of one from counting against the next.
        const LogCapture log;
        test.slip();
        EXPECT_THAT(log.errors, testing::IsEmpty()) << test.name;
        if (*test.warning) {
            EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr(test.warning))) << test.name;
        } else {
            EXPECT_THAT(log.warnings, testing::IsEmpty()) << test.name;
        }
    }
    Assets::Unmount(bundle);
}

} // namespace
} // namespace kelm::test
