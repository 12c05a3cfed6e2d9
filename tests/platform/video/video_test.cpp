/*
 * Writes a tiny movie with known pixels and tones, then checks that decoding and playback give
 * them back. One test reads the pictures straight from the decoder; the others play through a
 * scene component, stepping frames by hand and counting calls of the end callback. The fixture
 * builds on the plain test class, so it resets frames and audio itself after each test.
 */
#include "base/files.h"
#include "platform/render/texture.h"
#include "platform/scene/frame.h"
#include "platform/video/movie_file.h"
#include "platform/video/movie_writer.h"
#include "platform/video/video_player.h"
#include "support/checks.h"
#include "support/temp_folder.h"
#include "support/tones.h"

#include <gmock/gmock.h>

namespace kelm::test {
namespace {

class VideoTest : public testing::Test {
protected:
    /// One second of ten frames; the top half of frame n has red 20 n, the bottom half is blue.
    void SetUp() override {
        const auto picture = [](int frame) {
            Bytes pixels;
            for (int i = 0; i < 64 * 32; ++i) {
                const bool isTop = i < 64 * 16;
                pixels.insert(pixels.end(), {u8(isTop ? frame * 20 : 0), 0, u8(isTop ? 0 : 200), 255});
            }
            return pixels;
        };
        WriteMovie(file, {64, 32, 10, 10, picture, Tone({0.1f, 0.3f})});
        player = SceneObject::Create("Player")->AddComponent<VideoPlayer>();
        player->OnEnd = [this] { ++endCount; };
    }
    void TearDown() override {
        Frame::Reset();
        Audio::Close();
    }

    // Must stay ahead of file, whose initialiser uses it.
    TempFolder folder;
    string file = folder / "movie.mp4";
    Ref<VideoPlayer> player;
    int endCount = 0;
};

TEST_F(VideoTest, DecodesThePictureOfEachMoment) {
    MovieFile movie(file);
    EXPECT_EQ(movie.Width(), 64);
    for (const int frame : {0, 3, 4, 9}) {
        // True means that a new picture was taken: 0.01 s into a frame there is one, 0.05 s into
        // the same frame there is not. Going from 0 to 3 and from 4 to 9 skips frames.
        EXPECT_TRUE(movie.AdvanceTo(frame / 10.0 + 0.01));
        EXPECT_FALSE(movie.AdvanceTo(frame / 10.0 + 0.05));
        EXPECT_NEAR(movie.Pixels()[0], frame * 20, 8);
        // The second-last byte is the blue of the last pixel, in the bottom half; the tolerance
        // leaves room for compression.
        EXPECT_NEAR(movie.Pixels()[movie.Pixels().size() - 2], 200, 8);
    }
    EXPECT_TRUE(movie.IsAtEnd());
}

TEST_F(VideoTest, PlaysWithItsSoundAndEndsOnce) {
    Audio::Open(Audio::Output::Loopback);
    player->Play(file);
    for (const float amplitude : {0.1f, 0.3f, 0.f, 0.f}) {
        // The texture has to be there exactly as long as no end has been reported.
        EXPECT_EQ(endCount > 0, !player->GetTexture());
        EXPECT_NEAR(AmplitudeOf(Audio::Mix(0.5f)), amplitude, 0.02f);
        Frame::Step(0.5f, false);
    }
    EXPECT_EQ(endCount, 1);
}

TEST_F(VideoTest, ADamagedMovieIsAWarningAndPlaysOnWithoutAPictureUntilStopped) {
    const LogCapture log;
    WriteFileAtomically(file, ReadTextFile(file).substr(0, 900));
    player->Play(file);
    // 2.5 s pass, more than the movie's one second, yet no end is reported, and Stop does not
    // report one either.
    for (int i = 0; i < 5; ++i) Frame::Step(0.5f, false);
    EXPECT_EQ(endCount, 0);
    EXPECT_FALSE(player->GetTexture());
    player->Stop();
    Frame::Step(0.1f, false);
    EXPECT_EQ(endCount, 0);
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("movie.mp4")));
}

} // namespace
} // namespace kelm::test
