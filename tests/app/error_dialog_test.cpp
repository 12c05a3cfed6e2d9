/*
 * Tests the error dialogs by raising errors through the same entry points the game uses, then
 * reading the screen, tapping a button and checking what followed. Two kinds of evidence decide
 * each outcome: the words that callbacks made by Note leave in m_heard, in the order they ran, and
 * whether the title scene was loaded. TakeHeard empties that record, so tests that loop over cases
 * can judge each one alone. Time moves only when a test steps it, so waits for sliding and loading
 * are written out.
 */
#include "app/fade_manager.h"
#include "app/frame_test.h"
#include "app/system/local_dialog_scene.h"
#include "app/web/web_view_dialog_ui.h"
#include "core/settings/config_manager.h"
#include "net/server_errors.h"
#include "realtime/messages/system.h"
#include "ui/dialogs/ok_dialog.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum RESULT_CODE;

// Subscribes to the two static events of the error scene, so that an error notice leaves "error"
// in m_heard and a way back to the title leaves "back". A notice that does both leaves them in
// that order.
class ErrorDialogTest : public FrameTest {
protected:
    ErrorDialogTest() {
        ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
        LocalErrorDialogScene::mError += Note("error");
        LocalErrorDialogScene::mBackToTitle += Note("back");
    }
    // The events are static and outlive the fixture, so the subscriptions made in the constructor
    // are dropped here. Handlers that a test adds to other events must be removed by that test.
    ~ErrorDialogTest() override {
        LocalErrorDialogScene::mError.Clear();
        LocalErrorDialogScene::mBackToTitle.Clear();
    }

    // As a member it is built before the constructor's body runs, so its version data is in place
    // before the server type is set. It is destroyed after the destructor's body and clears the
    // configuration then.
    PageServer pages;

    // Tells whether the title was loaded and takes it away in the same call, so the next case
    // starts without one. The two frames let the unload finish. A second call in a row would
    // therefore answer false.
    static bool TakeTitle() {
        const bool isThere = Scenes::Unload("TitleScene");
        StepFrames(2);
        return isThere;
    }
};

// Sends ten notices through two senders, twenty rounds in all. The flag of each row says which
// word must come last: ERROR_SESSION leaves "error", "back", so the last is "back", while
// ERROR_USER_BANNED ends on "error". The title follows the OK in either case.
TEST_F(ErrorDialogTest, EachNoticeExplainsItselfAndLeadsToTheTitle) {
    const std::tuple<RESULT_CODE, string, bool> notices[] = {
        {ERROR_NOT_COMPLIANT, "not supported", false},
        {ERROR_RESOURCE_DL, "New game data", true},
        {ERROR_SESSION, "session has expired", true},
        {ERROR_USER_BANNED, "suspended", false},
        {ERROR_ITEM_IS_MAX, "ran into a problem", false},
        {ERROR_DATA_MISMATCH, "out of step with the server", false},
        {ERROR_GAME_VERSION_MISMATCH, "A new version is available", false},
        {ERROR_PROTOCOL_IRREGULARITY, "did not understand the request", false},
        {ERROR_OAUTH_NATIVE_USER_ID_CANNOT_GET, "linked account could not be checked", false},
        {ERROR_OAUTH_NATIVE_USER_NOT_EXISTS, "No saved game is linked", true},
    };
    // The room server's error notice is the API's.
    const std::function<void(RESULT_CODE)> senders[] = {
        LocalErrorDialogScene::RecvErrorNotify,
        [](RESULT_CODE code) {
            WebSocket::RecvErrorNotify notice;
            notice.result = code;
            WebSocketProtocol::recv_error_notify(notice);
        },
    };
    for (const auto& send : senders)
        for (const auto& [code, words, showsNewsAgain] : notices) {
            SCOPED_TRACE(words);
            send(code);
            StepSeconds(0.5f);
            EXPECT_TRUE(Shows(words));
            EXPECT_EQ(TakeHeard().back(), showsNewsAgain ? "back" : "error");
            Answer("OK");
            EXPECT_TRUE(TakeTitle());
        }
}

// A lost link runs the caller's callback and stays on the screen. A tampered one goes to the title
// instead and drops the callback, so nothing is heard.
TEST_F(ErrorDialogTest, ARoomLinkThatFailsStaysAndATamperedOneLeadsToTheTitle) {
    const std::tuple<ServerError::Kind, string, bool> failures[] = {
        {ServerError::Kind::LinkFailed, "connection to the room was lost", false},
        {ServerError::Kind::LinkTampered, "could not handle the request", true},
    };
    for (const auto& [kind, words, leaves] : failures) {
        SCOPED_TRACE(words);
        LocalErrorDialogScene::OnServerError({kind, RESULT_CODE::ERROR_GENERIC, "", Note("closed")});
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows(words));
        Answer("OK");
        EXPECT_EQ(TakeTitle(), leaves);
        EXPECT_EQ(TakeHeard(), leaves ? std::vector<string>{} : std::vector<string>{"closed"});
    }
}

TEST_F(ErrorDialogTest, ASecondCopyOfTheSceneLeavesTheFirstInCharge) {
    Scenes::Load("LocalErrorDialogScene", SceneLoadMode::Additive);
    StepUntil([] { return !Scenes::IsLoading(); });
    // The extra frames let the surplus copy go before the roots are counted.
    StepFrames(2);
    const auto isDialogScene = [](const Ref<SceneObject>& root) {
        return root->Name() == "LocalErrorDialogScene";
    };
    EXPECT_EQ(std::ranges::count_if(Scenes::Roots(), isDialogScene), 1);
    // The copy's end drops nobody who stops on an error.
    LocalErrorDialogScene::RecvErrorNotify(ERROR_NOT_COMPLIANT);
    EXPECT_THAT(TakeHeard(), ElementsAre("error"));
    Answer("OK");
    EXPECT_TRUE(TakeTitle());

    // Shows that the first scene still opens and closes dialogs after the copy has gone and the
    // title has come and left.
    LocalErrorDialogScene::OpenCommon("", "Only", Note("closed"));
    Answer("OK");
    EXPECT_THAT(m_heard, ElementsAre("closed"));
    EXPECT_FALSE(LocalErrorDialogScene::IsOpen());
}

TEST_F(ErrorDialogTest, ASecondCopyOfTheSharedDialogsLeavesTheFirstInCharge) {
    // The scene without the developer's dialog, which this program does not hold.
    AddAsset("Scenes/LocalDialogScene.xml",
             R"(<Canvas name="LocalDialogScene" with="LocalDialogScene"><OkDialogUI/></Canvas>)");
    // The first round loads the scene, the second the copy that must give way.
    for (int copy = 0; copy < 2; ++copy) {
        Scenes::Load("LocalDialogScene", SceneLoadMode::Additive);
        StepUntil([] { return !Scenes::IsLoading(); });
        StepFrames(2);
    }
    EXPECT_EQ(
        std::ranges::count_if(
            Scenes::Roots(), [](const Ref<SceneObject>& root) { return root->Name() == "LocalDialogScene"; }),
        1);
    OkDialogUI::Open("", "Shared", Note("closed"));
    Answer("OK");
    EXPECT_THAT(m_heard, ElementsAre("closed"));
    // Neither this fixture nor FrameTest loads or clears this scene, so the test takes it down
    // itself.
    LocalDialogScene::Clear();
    StepFrames();
}

TEST_F(ErrorDialogTest, TheFirstErrorStaysAndOnlyItsButtonClosesIt) {
    // With game time stopped the dialog must still slide in and answer its button. Closing it sets
    // the scale back to 1, as checked below.
    Time::SetTimeScale(0);
    LocalErrorDialogScene::OpenCommon("", "First", Note("first"));
    LocalErrorDialogScene::OpenCommon("", "Second", Note("second"));
    LocalErrorDialogScene::Instance()->OpenNetworkErrorDialog(FUNCTIONS::PING, "", Note("retry"),
                                                              LocalErrorDialogScene::OnClosedExceptionDialog);
    PressBack();
    Tap({-480, -260});
    // An exact match on all texts proves that neither later dialog replaced the first or was added
    // to it, and that the back key and the tap elsewhere closed nothing.
    EXPECT_THAT(Texts(), testing::UnorderedElementsAre("First", "OK"));

    m_isBusy = true;
    Answer("OK");
    EXPECT_THAT(m_heard, ElementsAre("first"));
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(TakeTitle());
}

TEST_F(ErrorDialogTest, ARefusalWithWordingLeavesThePlayerWhereTheyAreEvenInTheDark) {
    // The screen is faded out completely, and the dialog must still be answerable.
    FadeManager::CompleteFadeOut();
    LocalErrorDialogScene::OnError("Too long.", Note("explained"));
    Answer("OK");
    EXPECT_FALSE(TakeTitle());

    // A message of one space counts as no wording: the OK leads to the title and "blank" is never
    // heard.
    LocalErrorDialogScene::OnError(" ", Note("blank"));
    Answer("OK");
    EXPECT_TRUE(TakeTitle());
    EXPECT_THAT(m_heard, ElementsAre("explained"));
}

TEST_F(ErrorDialogTest, MaintenanceIsAnnouncedOnceAndItsPageClosesWhileAScreenStillLoads) {
    static constexpr ConnectingUI::Check LOADING[] = {[] { return true; }};
    ConnectingUI::SetChecks(LOADING, {});
    LocalErrorDialogScene::RecvErrorNotify(ERROR_MAINTENANCE);
    LocalErrorDialogScene::RecvErrorNotify(ERROR_MAINTENANCE);
    // The first notice gives "error" and "back", the second only "error": whoever stops on an
    // error is told again, but the way back is not announced twice.
    EXPECT_THAT(m_heard, ElementsAre("error", "back", "error"));
    StepSeconds(0.5f);
    EXPECT_TRUE(PageServer::Shows("closed for maintenance"));
    Tap({-500, -280});
    StepSeconds(0.5f);
    EXPECT_TRUE(TakeTitle());
}

TEST_F(ErrorDialogTest, APageHiddenByAnErrorStaysHiddenAfterTheRetry) {
    WebViewDialogUI::OpenPolicy();
    StepSeconds(0.5f);
    // This form of Shows pumps the network until the page has arrived. It is an ASSERT because the
    // checks for a hidden page below would prove nothing had the page never been shown.
    ASSERT_TRUE(PageServer::Shows("Playing fair"));
    LocalErrorDialogScene::Instance()->OpenNetworkErrorDialog(FUNCTIONS::PING, "", Note("retry"),
                                                              LocalErrorDialogScene::OnClosedExceptionDialog);
    StepSeconds(0.5f);
    // The plain Shows looks once at the current screen. The pumping one would wait its full ten
    // seconds for a text that must not come.
    EXPECT_FALSE(Shows("Playing fair"));
    Answer("Retry");
    StepSeconds(0.5f);
    EXPECT_FALSE(Shows("Playing fair"));
    EXPECT_THAT(m_heard, ElementsAre("retry"));
}

TEST_F(ErrorDialogTest, ASessionNoticeOverAnOpenDialogChangesNothingOnScreenButStillSendsBack) {
    LocalErrorDialogScene::OpenCommon("", "First", Note("first"));
    StepSeconds(0.5f);
    LocalErrorDialogScene::RecvErrorNotify(ERROR_SESSION);
    StepSeconds(0.5f);
    // "first" is missing because the open dialog was not closed, only left standing over the
    // notice.
    EXPECT_THAT(m_heard, ElementsAre("error", "back"));
    EXPECT_FALSE(Shows("session has expired"));
    EXPECT_TRUE(Shows("First"));
}

TEST_F(ErrorDialogTest, LoggedErrorsOnEitherListAreNotShownAndOnlyTheSecondIsReported) {
    std::vector<string> reported;
    // The handler holds a reference to the local list, so the event has to be cleared before this
    // test returns.
    LocalErrorDialogScene::mErrorLogged +=
        [&](const string& line, const string&) { reported.push_back(line); };
    const std::tuple<string, bool> lines[] = {
        {"Too many vertices on one panel: 70000", false},
        {"[EGL] Failed to create window surface: EGL_BAD_ALLOC: EGL failed to allocate resources for the "
         "requested operation.",
         true},
    };
    for (const auto& [line, isReported] : lines) {
        SCOPED_TRACE(line);
        reported.clear();
        // The line is passed as an argument, not as the format, so braces in it would be logged as
        // they are.
        Log::Error("{}", line);
        TakeErrors();
        StepSeconds(0.5f);
        EXPECT_EQ(reported.size(), isReported ? 1u : 0u);
        EXPECT_THAT(m_heard, IsEmpty());
        EXPECT_FALSE(LocalErrorDialogScene::IsOpen());
    }
    LocalErrorDialogScene::mErrorLogged.Clear();
}

// Unlike OpenCommon, which leaves an open dialog alone, the download error replaces it, and the
// replaced dialog's callback never runs. Opened without a callback, its OK leads to the title.
TEST_F(ErrorDialogTest, TheDownloadErrorTakesOverAnOpenDialogAndRunsItsOwnCallback) {
    LocalErrorDialogScene::OpenCommon("", "First", Note("first"));
    StepSeconds(0.5f);
    LocalErrorDialogScene::OpenDownloadError(Note("download"));
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("The download failed"));
    EXPECT_FALSE(Shows("First"));
    Answer("OK");
    EXPECT_THAT(m_heard, ElementsAre("download"));
    EXPECT_FALSE(TakeTitle());

    LocalErrorDialogScene::OpenDownloadError();
    Answer("OK");
    EXPECT_TRUE(TakeTitle());
}

TEST_F(ErrorDialogTest, AFeatureCodeWithWordsStaysAndOneWithoutLeadsToTheTitle) {
    // Connects raised server errors to the dialog as a subscriber. The event is static, so the
    // token is kept to remove just this handler at the end.
    const EventToken token = ServerErrors::Raised.Add(LocalErrorDialogScene::OnServerError);
    const std::tuple<string, Action<>, string, bool> cases[] = {
        {"player text", [] { ServerErrors::OnPlayerError(ERROR_PLAYER_NAME_LENGTH); },
         "That name is too long.", false},
        {"friend",
         [this] { ServerErrors::OnFriendError(ERROR_FRIEND_ALREADY_FRIEND, "Aki", Note("friend")); },
         "You and Aki are already friends.", false},
        // The title replaces the screen's own dialogs, so the ways to it come last.
        {"no player text", [] { ServerErrors::OnPlayerError(ERROR_SESSION); }, "could not handle the request",
         true},
        {"any code, success too", [] { ServerErrors::OnError(SUCCESS); }, "could not handle the request",
         true},
    };
    for (const auto& [name, raise, words, leaves] : cases) {
        SCOPED_TRACE(name);
        raise();
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows(words));
        Answer("OK");
        EXPECT_EQ(TakeTitle(), leaves);
    }
    // Checked once after the loop: of the four cases only the friend error carries a callback, and
    // it ran a single time.
    EXPECT_THAT(m_heard, ElementsAre("friend"));
    ServerErrors::Raised.Remove(token);
}

TEST_F(ErrorDialogTest, DestroyingTheSceneDropsWhoeverStopsOnAnErrorButNotTheWayBack) {
    LocalErrorDialogScene::Clear();
    // The old scene must be gone before the next load, or the new one would be the second copy and
    // give way.
    StepFrames(2);
    Scenes::Load("LocalErrorDialogScene", SceneLoadMode::Additive);
    StepUntil([] { return !Scenes::IsLoading(); });
    LocalErrorDialogScene::RecvErrorNotify(ERROR_SESSION);
    // A session notice normally leaves "error" and "back". Here "error" is missing, as its
    // subscriber went with the destroyed scene, while the one for "back" survived.
    EXPECT_THAT(m_heard, ElementsAre("back"));
}

TEST_F(ErrorDialogTest, OnlyALoggedErrorStopsTheGame) {
    Log::Warning("a missing sprite");
    EXPECT_THAT(m_heard, IsEmpty());
    // A failed sound install and a folder that cannot be used have words of their own.
    const std::pair<string, string> errors[] = {
        {"a broken table", "Something went wrong."},
        {"[Audio] Error:E2016012722:Not handled exception in connecting progress",
         "The sound data could not be installed."},
        {"Lock violation on path /saves", "could not write to its data folder"},
    };
    for (const auto& [line, words] : errors) {
        SCOPED_TRACE(line);
        Log::Error("{}", line);
        EXPECT_THAT(TakeErrors(), ElementsAre(line));
        // Exactly one "error" and no "back": a logged error stops the game without announcing the
        // way back, though its OK still leads to the title.
        EXPECT_THAT(TakeHeard(), ElementsAre("error"));
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows("Error"));
        EXPECT_TRUE(Shows(words));
        Answer("OK");
        EXPECT_TRUE(TakeTitle());
    }
}

} // namespace
} // namespace kelm

namespace kelm {
namespace {

TEST_F(ErrorDialogTest, CloseTakesDownBothDialogsAndCallsNothing) {
    LocalErrorDialogScene::Instance()->OpenNetworkErrorDialog(FUNCTIONS::PING, "", Note("retry"),
                                                              LocalErrorDialogScene::OnClosedExceptionDialog);
    StepSeconds(0.5f);
    // The first 20 characters are enough to recognise the message, and substr returns the whole of
    // a shorter one.
    EXPECT_TRUE(Shows(LocalErrorDialogScene::GetErrorMessage(FUNCTIONS::PING, "").substr(0, 20)));
    EXPECT_TRUE(LocalErrorDialogScene::IsOpen());
    LocalErrorDialogScene::Close();
    StepSeconds(0.5f);
    EXPECT_TRUE(LocalErrorDialogScene::IsNotOpen());
    // Close is not an answer: the retry callback stays silent, where tapping Retry would have run
    // it.
    EXPECT_THAT(m_heard, testing::IsEmpty());
    EXPECT_FALSE(TakeTitle());
}

} // namespace
} // namespace kelm
