/*
 * Downloads, plays, skips, stores and deletes movies against the test server and a device folder.
 * Two scenes are covered: MovieSystemScene, which MovieUtils reaches through hooks, and
 * MiddlewareMovieSystemScene, which becomes ready after the sound system does. The fixtures serve
 * one short movie and register the scene layouts. A test changes the reply in `served` (held,
 * stalled, cut short or an error status) before the request goes out, then steps frames until a
 * callback has counted. The scenes, the movie list and the settings are reached through static
 * calls, so the order of loading, clearing and playing matters within a test.
 */
#include "content/content_test.h"
#include "content/movies/movie_data_loader.h"
#include "content/movies/movie_utils.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/kelm_utils.h"
#include "core/settings/config_manager.h"
#include "platform/input/input.h"
#include "platform/render/material.h"
#include "platform/render/screen.h"
#include "platform/video/movie_writer.h"
#include "platform/video/video_player.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "support/tones.h"
#include "ui/buttons/button_event.h"
#include "ui/movies/middleware_movie_system_scene.h"
#include "ui/movies/movie_system_scene.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::test {
namespace {

class MoviesTest : public ContentTest {
protected:
    MoviesTest() {
        Screen::SetSize(1024, 576);
        // MovieUtils gets to the scene through these hooks, so they are set before a test plays or
        // unloads a movie by way of it.
        MovieUtils::SceneHooks::IsValid = MovieSystemScene::IsValid;
        MovieUtils::SceneHooks::LoadAdditive = MovieSystemScene::LoadAdditive;
        MovieUtils::SceneHooks::Clear = MovieSystemScene::Clear;
        MovieUtils::SceneHooks::SetActive = MovieSystemScene::SetActive;
        MovieUtils::SceneHooks::Play = MovieSystemScene::Play;
        // Ten pictures at two a second make a movie of 5 s, the length that the timings in the
        // tests rest on. A picture is 16 by 16 pixels of four bytes, with each byte 255.
        WriteMovie(shipped / "made.mp4", {16, 16, 2, 10, [](int) { return Bytes(16 * 16 * 4, 255); }});
        served["Movies/opening.mp4"] = {.Body = ReadFile(shipped / "made.mp4")};
        AddAsset("Scenes/MovieSystemScene.xml", R"(<MovieSystemScene><VideoPlayer name="mediaPlayer"/><Canvas>
            <Widget name="hitUI" size="1024 576" with="Collider UIButtonEvent"/><Picture name="screenUI"/>
            <Widget name="skipButtonUI" size="100 40" pos="400 240" with="Collider UIButtonEvent"/>
            </Canvas></MovieSystemScene>)");
    }

    // The widget kit's other tests run in this program after these: none of them is left offline.
    ~MoviesTest() override {
        ConfigManager::Clear();
        ConfigManager::SetServerType(SERVER_TYPE::VELDRASK);
    }

    /// A finger down and up on the design point, a frame each: two touches in a row are two frames apart.
    static void Touch(Vec2 point) {
        // Touches are posted in screen coordinates, while the tests name points of the 1024 by 576
        // design, so the point is converted for both phases.
        Input::PostTouch(0, TouchPhase::Began, Canvas::DesignToScreen(point));
        StepFrames(1);
        Input::PostTouch(0, TouchPhase::Ended, Canvas::DesignToScreen(point));
        StepFrames(1);
    }
    static void TapMovie() { Touch({0, 0}); }
    // The point is where the scene layouts put skipButtonUI. It lies within hitUI as well, which
    // reaches 512 by 288 from the centre, so a test that wants to skip first taps the movie to
    // bring the button up.
    static void TapSkip() { Touch({400, 240}); }

    // The scene is a parameter so that the same check serves the middleware scene, whose layout
    // uses the same widget name.
    template <class Scene = MovieSystemScene>
    static bool IsSkipShown() {
        return Scene::Instance()->FindDeep("skipButtonUI", true)->IsActiveSelf();
    }
};

TEST_F(MoviesTest, TheMovieListIsReadByItsFieldNames) {
    const Bytes packed = Packer::PackText(
        R"({"m_table":[{"m_fileName":"opening.mp4","m_dirPath":"Movies","m_fileSize":1234},{"m_fileName":"b.usme"}]})");
    const List<MiddlewareMovieData> movies = MovieDataLoader::GetMovieDataList(packed);
    ASSERT_EQ(movies.Count(), 2);
    EXPECT_EQ(movies[0].FileName, "opening.mp4");
    EXPECT_EQ(movies[0].DirPath, "Movies");
    EXPECT_EQ(movies[0].FileSize, 1234u);
    EXPECT_EQ(movies[1].FileSize, 0u) << "a missing field keeps its default";
    // No bytes at all give an empty list, not a failure.
    EXPECT_TRUE(MovieDataLoader::GetMovieDataList({}).empty());
    EXPECT_TRUE(MovieDataLoader::DataFilePath().ends_with("/Movies/MovieDataList.json"));
}

// A movie ends at the rate held before it, which for the first movie of a new scene is 60, not the rate
// the game ran at.
TEST_F(MoviesTest, TheOpeningIsDownloadedPlayedAndEndsAtTheRateOfANewScene) {
    KelmUtils::SetTargetFrameRate(45);
    const double start = Time::UnscaledNow();
    EXPECT_TRUE(Succeeds([](Action<> done, Action<>) { OpMoviePlayer::Play(done); }));
    // The range is 4.5 to 5 s: the last of the ten pictures starts at 4.5 s and would be over at 5
    // s. The time for the download is included.
    EXPECT_NEAR(Time::UnscaledNow() - start, 4.75, 0.25);
    EXPECT_TRUE(MovieUtils::IsDownloaded("opening"));
    EXPECT_FALSE(Scenes::IsLoaded("MovieSystemScene"));
    EXPECT_EQ(KelmUtils::TargetFrameRate(), 60);
}

// A task can be played again while an earlier run of it still waits. The runs share the name and
// the start callback, where the latest play wins, but the end callback stays with its own run:
// letting the first run go plays "opening" and then counts firstEnded.
TEST_F(MoviesTest, APlayTaskPlaysItsStepsAgainWithTheNameAndStartOfItsLatestPlay) {
    // Five pictures at ten a second last half a second, so a run of more than 4 s can't have
    // played this movie.
    WriteMovie(shipped / "short.mp4", {16, 16, 10, 5, [](int) { return Bytes(16 * 16 * 4, 255); }});
    served["Movies/short.mp4"] = {.Body = ReadFile(shipped / "short.mp4")};
    MoviePlayTask task;
    Action<> goOnFirst, goOnSecond;
    int firstEnded = 0;
    task.Play(
        "short", [&](Action<> go) { goOnFirst = go; }, [&] { ++firstEnded; });
    // The start callback hands over `go` and the run stops there until it is called. Keeping it
    // lets the test hold the first run while the second one is started.
    RunUntil([&] { return bool(goOnFirst); });
    // A second play while the first waits to start its movie: a second run over the same steps.
    task.Play(
        "opening", [&](Action<> go) { goOnSecond = go; }, [] { ADD_FAILURE() << "never let go"; });
    RunUntil([&] { return bool(goOnSecond); });
    // The expected names stand in alphabetical order, not in the order of the two plays.
    EXPECT_EQ(TakeRequests(".mp4"), (std::vector<string>{"opening.mp4", "short.mp4"}));

    const double start = Time::UnscaledNow();
    // The second run's `go` is never called, so the end callback given with it must stay silent,
    // even though the movie shown is the one it named.
    goOnFirst();
    RunUntil([&] { return firstEnded == 1; });
    EXPECT_GT(Time::UnscaledNow() - start, 4) << "the first run plays the latest name, the 5 s movie";

    // Played again after it has ended: the stored movie is not fetched, and the new start is the one asked.
    bool isStarted = false;
    EXPECT_TRUE(Succeeds([&](Action<> done, Action<>) {
        task.Play(
            "short", [&](Action<> go) { isStarted = true, go(); }, done);
    }));
    EXPECT_TRUE(isStarted);
    EXPECT_TRUE(TakeRequests(".mp4").empty());
    MovieUtils::UnloadScene();
}

TEST_F(MoviesTest, TheTutorialAsksForTheOpeningUntilItIsStoredOrTheLivePlayIsOver) {
    const struct {
        bool IsLivePlayEnded, IsStored;
        List<string> Items;
    } cases[] = {
        {true, false, {}},
        {false, false, {"opening.mp4"}},
        {false, true, {}},
        {true, true, {}},
    };
    for (const auto& [isLivePlayEnded, isStored, items] : cases) {
        MngTutorialFlag::SetTutorialFlag(isLivePlayEnded, TUTORIAL_FLAG::LIVE_PLAY);
        // The cases share one device folder and nothing is deleted between them, so the two rows
        // with nothing stored have to come before the two with the movie stored. The check keeps
        // the last row from fetching it again.
        if (isStored && MovieUtils::IsNotDownloaded("opening")) {
            EXPECT_TRUE(
                Succeeds([](Action<> done, Action<> fail) { MovieUtils::Download("opening", done, fail); }));
        }
        List<string> names;
        for (const Ptr<IProcess>& item : MovieUtils::GetTutorialDownloadMovieList())
            names.push_back(item->Name());
        EXPECT_EQ(names, items) << isLivePlayEnded << isStored;
    }
    // The flags are set through static calls and the fixture does not reset them, so the test
    // clears them itself.
    MngTutorialFlag::Clear();
}

TEST_F(MoviesTest, AMovieIsFetchedStoredAndDeletedByItsNameWithOrWithoutItsExtension) {
    EXPECT_THAT(MovieUtils::ToDownloadPath("opening"),
                testing::MatchesRegex(".*/Movies/opening\\.mp4\\?time=[0-9]{14}"));
    EXPECT_TRUE(Succeeds([](Action<> done, Action<> fail) { MovieUtils::Download("opening", done, fail); }));
    EXPECT_TRUE(MovieUtils::IsDownloaded("opening") && MovieUtils::IsDownloaded("opening.mp4"));
    // An empty name must delete nothing, neither the folder nor a movie in it.
    MovieUtils::Delete("");
    EXPECT_TRUE(MovieUtils::IsDownloaded("opening"));
    const size_t requestCount = server.Requests.size();
    int emptyCount = 0;
    MovieSystemScene::Download(
        "", [&emptyCount] { ++emptyCount; }, [] { ADD_FAILURE(); });
    EXPECT_EQ(emptyCount, 1) << "an empty name has nothing to fetch";
    EXPECT_FALSE(MovieUtils::IsDownloading());
    // Frames pass before the count is compared, so that a request sent a little later would show
    // as well.
    StepFrames(2);
    EXPECT_EQ(server.Requests.size(), requestCount);
    MovieUtils::Delete("opening.mp4");
    EXPECT_TRUE(MovieUtils::IsNotDownloaded("opening"));
    // The movie is already gone here: deleting what is not stored has to be harmless.
    MovieUtils::Delete("opening");

    served["Movies/second.mp4"] = served["Movies/opening.mp4"];
    for (const char* name : {"opening", "second"})
        EXPECT_TRUE(
            Succeeds([name](Action<> done, Action<> fail) { MovieUtils::Download(name, done, fail); }));
    // Clearing the cache empties the folder but leaves the folder itself, which the next two
    // checks tell apart. Two movies are stored first, so that removing just one would fail.
    MovieSystemScene::CacheClear();
    EXPECT_TRUE(std::filesystem::is_directory(device / "Movies"));
    EXPECT_TRUE(std::filesystem::is_empty(device / "Movies"));
    EXPECT_FALSE(MovieUtils::IsDownloaded("opening") || MovieUtils::IsDownloaded("second"));

    // The reply is held before the request is made, so the download is still under way when the
    // scene is unloaded.
    served["Movies/opening.mp4"].How = Reply::Delivery::Held;
    int updates = 0;
    MovieUtils::Download("opening", {}, {}, [&updates](float) { ++updates; });
    EXPECT_EQ(updates, 1) << "the request is looked at inside the call";
    StepFrames(2);
    ASSERT_TRUE(MovieUtils::IsDownloading());
    MovieUtils::UnloadScene();
    EXPECT_FALSE(MovieUtils::IsDownloading()) << "unloading the scene forgets the downloads";
    server.ReleaseHeld();
}

// A failed fetch of a movie that is stored already is told once and keeps the stored file.
TEST_F(MoviesTest, AFailedDownloadKeepsTheStoredMovie) {
    ASSERT_TRUE(Succeeds([](Action<> done, Action<> fail) { MovieUtils::Download("opening", done, fail); }));
    const Bytes stored = ReadFile(device / "Movies/opening.mp4");
    served["Movies/opening.mp4"] = {.Status = 404};
    int errors = 0;
    MovieUtils::Download(
        "opening", [] { ADD_FAILURE(); }, [&errors] { ++errors; });
    RunUntil([&errors] { return errors > 0; });
    // A few more frames give a second error callback the chance to show before the count is
    // checked.
    StepFrames(3);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(MovieUtils::IsDownloading());
    // The bytes are compared, not just the presence of the file, so a stored movie overwritten by
    // the body of the 404 reply would be noticed.
    EXPECT_EQ(ReadFile(device / "Movies/opening.mp4"), stored);
    EXPECT_TRUE(MovieUtils::IsDownloaded("opening"));
}

// A movie that stops coming in fails its process once 30 s have passed without progress: failed, not
// completed, and told once.
TEST_F(MoviesTest, AStalledMovieFailsItsProcessAfterThirtySeconds) {
    served["Movies/opening.mp4"].How = Reply::Delivery::Stalled;
    const auto process = New<MiddlewareMovieProcess>("opening");
    int errors = 0;
    const double start = Time::UnscaledNow();
    process->Play(
        {}, [&errors] { ++errors; }, [] { ADD_FAILURE(); });
    RunUntil([&errors] { return errors > 0; }, 0.5f);
    EXPECT_NEAR(Time::UnscaledNow() - start, 30, 1.5);
    EXPECT_TRUE(process->IsError());
    EXPECT_FALSE(process->IsCompleted());
    StepFrames(2);
    EXPECT_EQ(errors, 1);
}

// Follows the skip button through its states. Two taps in a row are two frames apart, within the
// three frames in which a second tap is ignored; with StepFrames(3) between them they are five
// apart, and the second one counts. Left alone, the button is still there after 1.9 s and gone
// after 2.1 s.
TEST_F(MoviesTest, ATapShowsTheSkipButtonForTwoSeconds) {
    GoOffline();
    int endCount = 0;
    OpMoviePlayer::Play([&] { ++endCount; });
    StepFrames(5);
    TapMovie();
    EXPECT_TRUE(IsSkipShown());
    TapMovie();
    EXPECT_TRUE(IsSkipShown()) << "a second tap within three frames is not taken";
    StepFrames(3);
    TapMovie();
    EXPECT_FALSE(IsSkipShown()) << "a later second tap hides it";
    StepFrames(3);
    TapMovie();
    StepSeconds(1.9f);
    EXPECT_TRUE(IsSkipShown());
    StepSeconds(0.2f);
    EXPECT_FALSE(IsSkipShown());

    TapMovie();
    StepFrames(3);
    TapSkip();
    EXPECT_EQ(endCount, 1);
    // The wait is as long as the whole movie, so a skipped movie that went on playing would reach
    // its end and call back a second time.
    StepSeconds(5);
    EXPECT_EQ(endCount, 1);
    EXPECT_TRUE(FileExists(device / "Movies/opening.mp4")) << "offline, downloaded from the built content";
}

// The tap area and the skip button take taps only while the game does: not while it is busy.
TEST_F(MoviesTest, ABusyGameTakesNoTapOnTheMovie) {
    GoOffline();
    int endCount = 0;
    OpMoviePlayer::Play([&] { ++endCount; });
    StepFrames(5);
    bool isBusy = true;
    // The check refers to a local variable and the list outlives the test, so it must be taken out
    // again before the test returns. The checks in between are EXPECT, which do not return early
    // and so never pass over the pop.
    UIButtonEvent::BusyChecks().push_back([&] { return isBusy; });
    TapMovie();
    EXPECT_FALSE(IsSkipShown());
    isBusy = false;
    // This tap comes two frames after the refused one and is still taken: a tap refused while busy
    // does not start the three frames in which another is ignored.
    TapMovie();
    EXPECT_TRUE(IsSkipShown());
    StepFrames(3);
    isBusy = true;
    TapSkip();
    EXPECT_EQ(endCount, 0);
    UIButtonEvent::BusyChecks().pop_back();
}

TEST_F(MoviesTest, TheSceneIsReadyOnceLoadedAndAnEmptyNameLeavesTheMovieThatPlays) {
    GoOffline();
    int readyCount = 0;
    // Asked before the scene exists, so the callback is kept and runs once loading is done.
    MovieSystemScene::CallOrAdd([&] { ++readyCount; });
    ASSERT_TRUE(Succeeds([](Action<> done, Action<>) { MovieSystemScene::LoadAdditive(done); }));
    EXPECT_EQ(readyCount, 1);
    const Ref<Picture> screen =
        MovieSystemScene::Instance()->FindDeep("screenUI", true)->GetComponent<Picture>();
    ASSERT_TRUE(screen->GetMaterial());
    EXPECT_EQ(screen->GetMaterial()->Name(), "MovieMaterial");
    EXPECT_EQ(screen->GetMaterial()->Queue(), 3000);
    ASSERT_TRUE(Succeeds(
        [](Action<> done, Action<> failed) { MovieSystemScene::Download("opening", done, failed); }));
    EXPECT_EQ(MovieSystemScene::ToStoragePath("opening"), device / "Movies/opening.mp4");

    int endCount = 0, emptyCount = 0;
    MovieSystemScene::Play("opening", [&] { ++endCount; });
    StepFrames(3);
    // An empty name completes its own callback inside the call and does not touch the movie that
    // is playing.
    MovieSystemScene::Play("", [&] { ++emptyCount; });
    EXPECT_EQ(emptyCount, 1);
    StepFrames(3);
    EXPECT_EQ(endCount, 0) << "still playing";
    // The new callback adds 10 and the old one adds 1, so the sum tells which of them ran: 1 means
    // that the first movie was ended and the second one is still playing.
    MovieSystemScene::Play("opening", [&] { endCount += 10; });
    EXPECT_EQ(endCount, 1) << "ended inside the next play";

    MovieUtils::UnloadScene();
    MovieSystemScene::CallOrAdd([&] { ++readyCount; });
    EXPECT_EQ(readyCount, 1) << "no longer ready";
    EXPECT_EQ(endCount, 1) << "a cleared movie ends without its callback";
}

// The scene has no error path of its own: a stored file that does not open is left by the skip button.
TEST_F(MoviesTest, AMovieWhoseFileDoesNotOpenWaitsForTheSkipButton) {
    GoOffline();
    ASSERT_TRUE(Succeeds([](Action<> done, Action<>) { MovieSystemScene::LoadAdditive(done); }));
    // "broken" is a stored file of 200 bytes that hold no movie, and "absent" has no file at all.
    // Both have to behave alike.
    WriteFileAtomically(device / "Movies/broken.mp4", Bytes(200, 7));
    for (const string name : {"broken", "absent"}) {
        int endCount = 0;
        MovieSystemScene::Play(name, [&] { ++endCount; });
        // Twice the length of the fixture's movie passes without an end callback; the skip button
        // is then the way out.
        StepSeconds(10);
        EXPECT_EQ(endCount, 0) << name;
        TapMovie();
        StepFrames(3);
        TapSkip();
        EXPECT_EQ(endCount, 1) << name;
    }
}

TEST_F(MoviesTest, WhatIsNoMovieIsSkippedAndNotKept) {
    // The download itself succeeds but brings only the first 200 bytes. The opening still reports
    // that it is done, so the game can go on, and no file is left on the device.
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
    // With its owner gone the callback must not run, but the loading state is not tied to the
    // owner: it has to end by time-out, or later loads would wait for it.
    owner->DestroySceneObject();
    RunUntil([] { return !MovieDataLoader::IsLoading(); }, 0.1f);

    served["Movies/MovieDataList.json"] = {.Body = list};
    // The first round fetches the list and the second is answered from the one kept. With the held
    // request from before, that makes two requests in all.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(Succeeds([this](Action<> done, Action<>) { MovieDataLoader::Load(this, done); }));
    EXPECT_EQ(MovieDataLoader::DataList()[0].FileSize, 7u);
    EXPECT_EQ(TakeRequests(".json").size(), 2u) << "once more after the time-out, and then never again";
}

// Once the first of two overlapping fetches has timed out, nothing is loading: the replies that come then are
// dropped, and the second fetch ends by its own time-out.
TEST_F(MoviesTest, RepliesAfterATimeOutEndedTheLoadingAreDropped) {
    const Bytes list = Packer::PackText(R"({"m_table":[{"m_fileName":"opening.mp4","m_fileSize":7}]})");
    served["Movies/MovieDataList.json"] = {.Body = list, .How = Reply::Delivery::Held};
    int firstCount = 0, secondCount = 0;
    const double start = Time::UnscaledNow();
    MovieDataLoader::Load(this, [&] { ++firstCount; });
    RunUntil([&] { return Time::UnscaledNow() - start >= 10; }, 0.1f);
    MovieDataLoader::Load(this, [&] { ++secondCount; });
    RunUntil([&] { return firstCount == 1; }, 0.1f);
    EXPECT_NEAR(Time::UnscaledNow() - start, 20, 0.2);
    EXPECT_FALSE(MovieDataLoader::IsLoading())
        << "a time-out ends the loading, though the second fetch goes on";

    server.ReleaseHeld();
    RunUntil([&] { return secondCount == 1; }, 0.1f);
    EXPECT_NEAR(Time::UnscaledNow() - start, 30, 0.2) << "by its own time-out";
    // Well beyond both time-outs, so that a callback run twice would have been counted.
    RunUntil([&] { return Time::UnscaledNow() - start >= 45; }, 0.1f);
    EXPECT_EQ(firstCount, 1);
    EXPECT_EQ(secondCount, 1);
    EXPECT_FALSE(MovieDataLoader::IsLoading());
    EXPECT_TRUE(MovieDataLoader::DataList().empty());

    served["Movies/MovieDataList.json"] = {.Body = list};
    // Forgets the two timed-out requests, so that the count below covers just the new fetch.
    TakeRequests(".json");
    EXPECT_TRUE(Succeeds([this](Action<> done, Action<>) { MovieDataLoader::Load(this, done); }));
    EXPECT_EQ(TakeRequests(".json").size(), 1u) << "nothing came back in time, so it is fetched again";
    ASSERT_EQ(MovieDataLoader::DataList().Count(), 1);
    EXPECT_EQ(MovieDataLoader::DataList()[0].FileSize, 7u);
}

TEST_F(MoviesTest, TheListIsFetchedFromTheMoviesFolderWithTheTimeAndNeverOffline) {
    served["Movies/MovieDataList.json"] = {.Body = Packer::PackText(R"({"m_table":[]})")};
    GoOffline();
    bool isCompleted = false;
    MovieDataLoader::Load(this, [&] { isCompleted = true; });
    // Offline the load completes before the call returns and leaves nothing loading. The second
    // stepped below would bring out a request sent late.
    EXPECT_TRUE(isCompleted) << "within the call";
    EXPECT_FALSE(MovieDataLoader::IsLoading());
    StepSeconds(1);
    EXPECT_THAT(TakeRequests(".json"), testing::IsEmpty());

    ConfigManager::SetServerType(SERVER_TYPE::VELDRASK);
    ConfigManager::SetVersionData({"", server.Url(), ""});
    EXPECT_TRUE(Succeeds([this](Action<> done, Action<>) {
        MovieDataLoader::Load(this, done);
        EXPECT_TRUE(MovieDataLoader::IsLoading());
    }));
    // An ASSERT, because the next line reads the first request and must not run without one.
    ASSERT_EQ(server.Requests.Count(), 1);
    EXPECT_THAT(server.Requests[0].Target,
                testing::MatchesRegex("/Movies/MovieDataList\\.json\\?time=[0-9]{14}"));
}

// An error status, a body that is no packed list, and an empty body.
class MovieListFailureTest : public MoviesTest, public testing::WithParamInterface<int> {};

// Unlike a time-out, after which the list is fetched again, a reply that is a failure settles the
// matter: the second load completes without another request, and both leave the list empty.
TEST_P(MovieListFailureTest, AListThatCannotBeFetchedIsNoListForTheRestOfTheRun) {
    const Reply failures[] = {{.Status = 500}, {.Body = ToBytes("no packed list")}, {.Body = {}}};
    served["Movies/MovieDataList.json"] = failures[GetParam()];
    int completions = 0;
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(Succeeds([&](Action<> done, Action<>) {
            MovieDataLoader::Load(this, [&completions, done] {
                ++completions;
                done();
            });
        }));
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(MovieDataLoader::DataList().empty());
    EXPECT_FALSE(MovieDataLoader::IsLoading());
    EXPECT_EQ(TakeRequests(".json").size(), 1u);
}

// The range gives 0, 1 and 2, the indexes into `failures`. Its end has to follow the length of
// that array.
INSTANTIATE_TEST_SUITE_P(Replies, MovieListFailureTest, testing::Range(0, 3));

class MiddlewareMoviesTest : public MoviesTest {
protected:
    MiddlewareMoviesTest() {
        served["Movies/intro.usme"] = served["Movies/opening.mp4"];
        AddAsset("Scenes/MiddlewareMovieSystemScene.xml", R"(<MiddlewareMovieSystemScene><Canvas>
            <Widget name="hitUI" size="1024 576" with="Collider UIButtonEvent"/><Picture name="screenUI"/>
            <Widget name="skipButtonUI" size="100 40" pos="400 240" with="Collider UIButtonEvent"/>
            </Canvas></MiddlewareMovieSystemScene>)");
        WriteFileAtomically(shipped / "Sounds/Se/LOCAL.acb", ToneBank({"click"}, "GAME_SE", {0.2f}));
        const MiddlewareVersionData local{"LOCAL.acb", "Se", "SE", 1, "LOCAL", "NONE", 0};
        WriteFileAtomically(shipped / "Sounds/MiddlewareLocalSoundList.json",
                            Packed(JsonMiddlewareVersionTable{{local}}));
        served["Sounds/MiddlewareVersionList.json"] = {.Body = Packed(JsonMiddlewareVersionTable{{local}})};
    }
    // Runs before the base destructor resets the settings. The movie scene goes first, since it
    // may still be waiting for the sound system that is cleared after it.
    ~MiddlewareMoviesTest() override {
        MiddlewareMovieSystemScene::Clear();
        MiddlewareSoundManager::Clear();
    }

    /// With the sound system, which is made ready when somebody waits for it.
    static void StartLoading() {
        SceneObject::Create("SoundSystemScene")->AddComponent<MiddlewareSoundManager>();
        MiddlewareMovieSystemScene::LoadAdditive([] {});
    }

    /// Loads the scene and waits until it is ready, or has failed to be; true when it is ready.
    static bool LoadScene() {
        // The wait through CallOrAdd is also what gets the sound system going, so loading the
        // scene without it would not be enough.
        StartLoading();
        return Succeeds(MiddlewareMovieSystemScene::CallOrAdd, 0.1f);
    }

    static Ref<Picture> Screen() {
        return MiddlewareMovieSystemScene::Instance()->FindDeep("screenUI", true)->GetComponent<Picture>();
    }
};

TEST_F(MiddlewareMoviesTest, AnInstallIsCountedUntilItsCallbackHasRunAndIsKeptInTheInstallFolder) {
    EXPECT_EQ(MiddlewareMovieSystemScene::StoragePath(), string(device / "Movies"));
    EXPECT_THAT(MiddlewareMovieSystemScene::ToDownloadPath("intro"),
                testing::MatchesRegex(".*/Movies/intro\\.usme\\?time=[0-9]{14}"));
    // An empty name still gets the extension and makes a path, so it leads to a request that fails
    // rather than to nothing being done as in MovieSystemScene.
    EXPECT_THAT(MiddlewareMovieSystemScene::ToDownloadPath(""),
                testing::MatchesRegex(".*/Movies/\\.usme\\?time=[0-9]{14}"));
    served["Movies/intro.usme"].How = Reply::Delivery::Held;
    int installCount = 0;
    bool wasDownloading = false;
    MiddlewareMovieSystemScene::Install(
        "intro",
        [&] {
            ++installCount;
            // Read inside the callback, because the state a moment later is already the opposite
            // one.
            wasDownloading = MiddlewareMovieSystemScene::IsDownloading();
        },
        [] { ADD_FAILURE(); });
    EXPECT_TRUE(MiddlewareMovieSystemScene::IsDownloading());
    EXPECT_FALSE(MovieUtils::IsDownloading());
    RunUntil([&] { return !server.Requests.empty(); });
    StepFrames(5);
    EXPECT_TRUE(MiddlewareMovieSystemScene::IsDownloading());

    server.ReleaseHeld();
    RunUntil([&] { return installCount == 1; });
    EXPECT_TRUE(wasDownloading) << "the install counts until its callback has run";
    EXPECT_FALSE(MiddlewareMovieSystemScene::IsDownloading());
    EXPECT_TRUE(FileExists(device / "Movies/intro.usme"));
    EXPECT_TRUE(MiddlewareMovieSystemScene::IsDownloaded("intro.usme"));
    // Both scenes store in the same folder, but MovieUtils looks for a name without extension as
    // .mp4, so intro.usme is not its movie.
    EXPECT_FALSE(MovieUtils::IsDownloaded("intro"));

    MiddlewareMovieSystemScene::CacheClear();
    EXPECT_FALSE(MiddlewareMovieSystemScene::IsDownloaded("intro"));
    EXPECT_THAT(ListFiles(device / "Movies"), testing::IsEmpty());
}

TEST_F(MiddlewareMoviesTest, IsReadyOnceSoundIs) {
    // The working reply is kept aside while a 404 stands in its place, so that the first attempt
    // fails and the second can be given the list back.
    const Reply list = std::exchange(served["Sounds/MiddlewareVersionList.json"], {.Status = 404});
    EXPECT_FALSE(LoadScene());
    EXPECT_FALSE(MiddlewareMovieSystemScene::IsInitialized());

    // The failed scene and the failed sound system are both cleared, so that the second attempt
    // starts afresh.
    MiddlewareMovieSystemScene::Clear();
    MiddlewareSoundManager::Clear();
    served["Sounds/MiddlewareVersionList.json"] = list;
    served["Sounds/MiddlewareVersionList.json"].How = Reply::Delivery::Held;
    // Drops the requests of the first attempt; otherwise the wait for a request below would be
    // over before the new one had gone out.
    TakeRequests(".json");
    StartLoading();
    bool isReady = false;
    MiddlewareMovieSystemScene::CallOrAdd([&] { isReady = true; }, [] { ADD_FAILURE(); });
    RunUntil([&] { return !TakeRequests(".json").empty(); });
    StepFrames(5);
    EXPECT_FALSE(isReady);
    server.ReleaseHeld();
    RunUntil([&] { return isReady; });
    EXPECT_TRUE(MiddlewareMovieSystemScene::IsInitialized());
}

// A scene cleared while it waits for sound is not made ready by the sound that comes after it: a scene loaded
// again waits for its own start.
TEST_F(MiddlewareMoviesTest, AClearedSceneIsNotReadiedBySoundThatComesLater) {
    served["Sounds/MiddlewareVersionList.json"].How = Reply::Delivery::Held;
    StartLoading();
    bool isCalled = false;
    // Both callbacks set the same flag: once the scene is cleared, neither success nor failure may
    // be told.
    MiddlewareMovieSystemScene::CallOrAdd([&] { isCalled = true; }, [&] { isCalled = true; });
    RunUntil([&] { return !TakeRequests(".json").empty(); });
    MiddlewareMovieSystemScene::Clear();
    StepFrames(2);
    server.ReleaseHeld();
    // Waits until sound really is ready, so that the checks after it show a cleared scene staying
    // cleared and not merely sound that has yet to come.
    RunUntil([] { return MiddlewareSoundManager::Initialized(); });
    StepFrames(5);
    EXPECT_FALSE(isCalled);
    EXPECT_FALSE(MiddlewareMovieSystemScene::IsInitialized());
    EXPECT_FALSE(MiddlewareMovieSystemScene::IsValid());

    // The sound system lives on from the first start, so just the scene is loaded here; LoadScene
    // would add a second sound manager.
    MiddlewareMovieSystemScene::LoadAdditive([] {});
    EXPECT_TRUE(Succeeds(MiddlewareMovieSystemScene::CallOrAdd, 0.1f));
    EXPECT_TRUE(MiddlewareMovieSystemScene::IsInitialized());
}

TEST_F(MiddlewareMoviesTest, PlaysOnAPlayerOfItsOwnToTheEndOrASkip) {
    GoOffline();
    EXPECT_FALSE(MiddlewareMovieSystemScene::IsDownloaded("intro")) << "offline too, until it is installed";
    EXPECT_TRUE(Succeeds(
        [](Action<> done, Action<> failed) { MiddlewareMovieSystemScene::Install("intro", done, failed); }));
    EXPECT_FALSE(Succeeds([](Action<> done, Action<> failed) {
        MiddlewareMovieSystemScene::Install("", done, failed);
    })) << "an empty name is asked for, and no movie is found";
    int endCount = 0;
    const auto play = [&](const string& fileName) {
        MiddlewareMovieSystemScene::Play(fileName, [&] { ++endCount; });
    };
    play("intro");
    // With no scene to play on, the callback still runs inside the call, so whoever waits for the
    // movie is not left hanging.
    EXPECT_EQ(endCount, 1) << "without the scene";
    ASSERT_TRUE(LoadScene());
    EXPECT_FALSE(Screen()->IsActiveSelf());
    play("");
    EXPECT_EQ(endCount, 2);

    // Three different rates keep the checks apart: 45 before the movie, 30 while it plays and 60
    // after it. Going back to 45 would fail.
    KelmUtils::SetTargetFrameRate(45);
    const double start = Time::UnscaledNow();
    play("intro");
    EXPECT_TRUE(Screen()->IsActiveSelf());
    EXPECT_TRUE(Screen()->GetTexture()) << "from the first picture";
    EXPECT_EQ(KelmUtils::TargetFrameRate(), 30);
    RunUntil([&] { return endCount == 3; });
    EXPECT_NEAR(Time::UnscaledNow() - start, 4.75, 0.25);
    EXPECT_EQ(KelmUtils::TargetFrameRate(), 60) << "the rate of a new scene";
    EXPECT_FALSE(Screen()->GetTexture());
    StepFrames(1);
    EXPECT_FALSE(Screen()->GetComponent<VideoPlayer>());

    // The player of the first movie is gone by now, so this play has to make a new one.
    play("intro");
    StepSeconds(1);
    TapMovie();
    EXPECT_TRUE(IsSkipShown<MiddlewareMovieSystemScene>());
    StepFrames(3);
    TapSkip();
    EXPECT_EQ(endCount, 4);
    // About 4 s of the movie were left at the skip, so a player still running would have ended
    // within this wait and counted again.
    StepSeconds(5);
    EXPECT_EQ(endCount, 4);
}

} // namespace
} // namespace kelm::test
