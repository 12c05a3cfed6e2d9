/*
 * Runs the opening movie and the movie list against replies that the fixture serves, stepping
 * frames and time by hand. The constructor writes one small movie file, serves its bytes and adds
 * the scene whose widgets the tests press by name. A test sets its replies first, then starts a
 * play or a load, and judges it by callbacks, elapsed time, requests and files left on the device.
 */
#include "content/content_test.h"
#include "content/movies/movie_data_loader.h"
#include "content/movies/movie_system_scene.h"
#include "content/movies/movie_utils.h"
#include "core/kelm_utils.h"
#include "platform/video/movie_writer.h"
#include "platform/widgets/pointer.h"

namespace kelm::test {
namespace {

class MoviesTest : public ContentTest {
protected:
    MoviesTest() {
        WriteMovie(shipped / "made.mp4", {16, 16, 2, 10, [](int) { return Bytes(16 * 16 * 4, 255); }});
        served["Movies/opening.mp4"] = {.Body = ReadFile(shipped / "made.mp4")};
        AddAsset("Scenes/MovieSystemScene.xml", R"(<MovieSystemScene><VideoPlayer name="mediaPlayer"/><Canvas>
            <Widget name="hitUI" with="Button"/><Picture name="screenUI"/><Widget name="skipButtonUI" with="Button"/>
            </Canvas></MovieSystemScene>)");
    }

    // Call it once the scene has loaded: the instance, the object and its button are used
    // unchecked. A hidden object has to be found too, as the skip button is looked up after it
    // disappears.
    static Ref<Button> ButtonNamed(string_view name) {
        return MovieSystemScene::Instance()->FindDeep(name, true)->GetComponent<Button>();
    }
};

TEST_F(MoviesTest, TheOpeningIsDownloadedPlayedAndLeavesTheFrameRateAsItWas) {
    KelmUtils::SetTargetFrameRate(45);
    const double start = Time::UnscaledNow();
    EXPECT_TRUE(Succeeds([](Action<> done, Action<>) { OpMoviePlayer::Play(done); }));
    EXPECT_NEAR(Time::UnscaledNow() - start, 4.75, 0.25);
    EXPECT_TRUE(MovieUtils::IsDownloaded("opening"));
    EXPECT_FALSE(Scenes::IsLoaded("MovieSystemScene"));
    EXPECT_EQ(KelmUtils::TargetFrameRate(), 45);
}

TEST_F(MoviesTest, ATapShowsTheSkipButtonForTwoSeconds) {
    GoOffline();
    int endCount = 0;
    OpMoviePlayer::Play([&] { ++endCount; });
    StepFrames(5);
    ButtonNamed("hitUI")->OnClick();
    StepSeconds(1.9f);
    EXPECT_TRUE(ButtonNamed("skipButtonUI")->IsActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(ButtonNamed("skipButtonUI")->IsActiveSelf());

    // The skip must call back inside the click. Five more seconds outlast the movie, so a second
    // callback at its natural end would be counted.
    ButtonNamed("hitUI")->OnClick();
    ButtonNamed("skipButtonUI")->OnClick();
    EXPECT_EQ(endCount, 1);
    StepSeconds(5);
    EXPECT_EQ(endCount, 1);
}

TEST_F(MoviesTest, WhatIsNoMovieIsSkippedAndNotKept) {
    served["Movies/opening.mp4"].Body.resize(200);
    EXPECT_TRUE(Succeeds([](Action<> done, Action<>) { OpMoviePlayer::Play(done); }));
    EXPECT_THAT(ListFiles(device.Path()), testing::IsEmpty());
    EXPECT_FALSE(MovieUtils::IsDownloading());
}

TEST_F(MoviesTest, TheListStopsLoadingWhateverBecomesOfItsOwner) {
    const Bytes list = Packer::PackText(R"({"m_table":[{"m_fileName":"opening.mp4","m_fileSize":7}]})");
    served["Movies/MovieDataList.json"] = {.Body = list, .How = Reply::Delivery::Held};
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    MovieDataLoader::Load(owner, [] { ADD_FAILURE(); });
    owner->DestroySceneObject();
    RunUntil([] { return !MovieDataLoader::IsLoading(); }, 0.1f);

    // The held request ended by time-out without a callback. Of these two loads the first asks
    // again and the second is answered from the kept list, so two requests are logged altogether.
    served["Movies/MovieDataList.json"] = {.Body = list};
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(Succeeds([this](Action<> done, Action<>) { MovieDataLoader::Load(this, done); }));
    EXPECT_EQ(MovieDataLoader::DataList()[0].FileSize, 7u);
    EXPECT_EQ(TakeRequests(".json").size(), 2u) << "once more after the time-out, and then never again";
}

} // namespace
} // namespace kelm::test
