#include "content/bundles/file_access_engine.h"
#include "content/content_test.h"

namespace kelm::test {
namespace {

using testing::ElementsAre;

/// One worker, advanced by hand once a frame, against the content server.
class FileAccessEngineTest : public ContentTest {
protected:
    FileAccessEngineTest() {
        served["list.json"] = {.Body = ToBytes("[1]")};
        engine.mOnError = [this](const string& message) { errors.push_back(message); };
    }

    void Run(const std::function<bool()>& isDone) {
        const auto step = [&] {
            Frame::Step(TEST_FRAME_SECONDS, false);
            engine.Update();
        };
        ASSERT_TRUE(PumpNetworkUntil(isDone, step));
    }

    /// A text request that records what it is told in `heard`, under `name`.
    void LoadText(const string& url, const string& name, bool isTaken = true) {
        const auto onLoaded = [=, this](const WebRequest& www) {
            heard.push_back(name + ":" + string(AsText(www.Body())));
            return isTaken;
        };
        engine.StartLoadingText(server.Url() + url, onLoaded,
                                [=, this] { heard.push_back(name + ":failed"); });
    }

    FileAccessEngine engine;
    List<string> heard, errors;
};

TEST_F(FileAccessEngineTest, RequestsForOneAddressShareOneDownload) {
    LoadText("list.json", "a");
    LoadText("list.json", "b");
    Run([&] { return heard.Count() == 2; });
    EXPECT_THAT(heard, ElementsAre("a:[1]", "b:[1]"));
    EXPECT_THAT(TakeRequests(".json"), ElementsAre("list.json"));
    EXPECT_EQ(engine.State(), WWW_STATE::READY);

    // The address is free again once its result has been handed out.
    LoadText("list.json", "c");
    Run([&] { return heard.Count() == 3; });
    EXPECT_THAT(TakeRequests(".json"), ElementsAre("list.json"));
}

// The handler is handed the failed download, then those who wait on the address are, then the failure
// callback and the owner hear of it.
TEST_F(FileAccessEngineTest, AFinalFailureGoesToTheHandlersThenToTheFailureCallbackAndTheOwner) {
    served["missing.json"] = {.Status = 404, .Body = ToBytes("gone")};
    LoadText("missing.json", "a");
    LoadText("missing.json", "b");
    LoadText("list.json", "c");
    Run([&] { return heard.Count() == 4; });
    EXPECT_THAT(heard, ElementsAre("a:gone", "b:gone", "a:failed", "c:[1]"));
    EXPECT_THAT(TakeRequests(".json"),
                ElementsAre("list.json", "missing.json", "missing.json", "missing.json"));
    EXPECT_THAT(errors, ElementsAre("【ファイルエンジン】リトライ上限に達したのでエラーとします" +
                                    server.Url() + "missing.json"));
}

// A request that cannot even start is tried again within the same step; with no download to hand over, its
// failure callback and those of its waiters are all that hear of it.
TEST_F(FileAccessEngineTest, AnErrorAtTheStartIsTriedAgainWithinTheSameStep) {
    int starts = 0;
    const auto cannotStart = [&starts](const string&) -> Ptr<WebRequest> {
        ++starts;
        throw std::runtime_error("no network");
    };
    const auto handler = [this](const Ptr<WebRequest>&) {
        heard.push_back("handled");
        return true;
    };
    for (const char* name : {"a", "b"})
        engine.StartLoading({server.Url() + "list.json",
                             {},
                             false,
                             false,
                             false,
                             cannotStart,
                             handler,
                             {},
                             [this, name = string(name)] { heard.push_back(name + ":failed"); }});
    engine.Update();
    EXPECT_EQ(starts, 3);
    EXPECT_THAT(heard, ElementsAre("b:failed", "a:failed"));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(engine.State(), WWW_STATE::READY);
}

// The debug panel's switch is the debug tools' own business: downloads go on.
TEST_F(FileAccessEngineTest, TheDebugSwitchStopsNothing) {
    FileAccessEngine::IsInvalid = true;
    LoadText("list.json", "a");
    Run([&] { return !heard.empty(); });
    FileAccessEngine::IsInvalid = false;
    EXPECT_THAT(heard, ElementsAre("a:[1]"));
}

// A download that the handler does not take is not tried again; those who wait on it wait until a cancel.
TEST_F(FileAccessEngineTest, ADownloadThatIsNotTakenIsNotTriedAgainAndHoldsItsAddress) {
    LoadText("list.json", "a", false);
    LoadText("list.json", "b");
    Run([&] { return !errors.empty(); });
    LoadText("list.json", "c");
    for (int frame = 0; frame < 5; ++frame) engine.Update();
    EXPECT_THAT(heard, ElementsAre("a:[1]"));
    EXPECT_THAT(errors, ElementsAre("onError : NO_DATA"));
    EXPECT_THAT(TakeRequests(".json"), ElementsAre("list.json"));

    engine.Cancel();
    LoadText("list.json", "d");
    Run([&] { return heard.Count() == 2; });
    EXPECT_EQ(heard.back(), "d:[1]");
}

TEST_F(FileAccessEngineTest, AStallFailsAnAttemptAfterThirtySecondsAndACancelCallsNobody) {
    served["list.json"].How = Reply::Delivery::Stalled;
    List<float> progress;
    engine.mOnChangeProgressDefault = [&](float value) { progress.push_back(value); };
    LoadText("list.json", "a");
    Run([&] { return !progress.empty() && progress.back() > 0; });
    // The game's time scale stops nothing: the count is of unscaled time.
    Time::SetTimeScale(0);
    for (int frame = 0; frame < 29; ++frame) {
        Frame::Step(1, false);
        engine.Update();
    }
    EXPECT_EQ(TakeRequests(".json").size(), 1u);
    for (int frame = 0; frame < 3; ++frame) {
        Frame::Step(1, false);
        engine.Update();
    }
    EXPECT_EQ(engine.State(), WWW_STATE::CONNECT) << "tried again at once";
    Time::SetTimeScale(1);
    Run([&] { return TakeRequests(".json").size() == 1; });

    engine.Cancel();
    EXPECT_EQ(engine.State(), WWW_STATE::READY);
    StepFrames(3);
    engine.Update();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(FileAccessEngineTest, TheAddressGainsTheQueryPartsOfItsFlags) {
    const auto address = [](bool isAssetBundle, bool isCDN, bool isTimeStamp) {
        return FileAccessParameter("a\\b.cask", "0f", isAssetBundle, isCDN, isTimeStamp, {}, {}, {}, {})
            .FinalUrl();
    };
    EXPECT_EQ(address(true, false, false), "a/b.cask?hash=0f");
    EXPECT_THAT(address(false, false, true), testing::MatchesRegex(R"(a/b\.cask\?time=[0-9]{14})"));
    EXPECT_THAT(address(true, true, true),
                testing::MatchesRegex(
                    R"(a/b\.cask\?hash=0f\?id=[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\?time=[0-9]{14})"));
    EXPECT_NE(address(false, true, false), address(false, true, false));
}

} // namespace
} // namespace kelm::test
