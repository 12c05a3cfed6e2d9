/*
 * Drives the bundle accessor, the loaders over it and the download processes against a server
 * whose replies the tests write into the served map. A test publishes bundles, runs a start, which
 * reads the packed list and then the manifest, asks for loads and steps frames until the callbacks
 * have answered; TakeRequests shows what was fetched meanwhile. The accessor, the loading manager
 * and the master tables are static, so their state carries over from step to step and some tests
 * put it back themselves. Later tests cover what lies beneath: list rows, manifest data, groups,
 * paths and card pictures.
 */
#include "content/bundles/card_image_loader.h"
#include "content/bundles/loader_manager.h"
#include "content/bundles/loading_manager.h"
#include "content/bundles/rig_2d_loader.h"
#include "content/content_test.h"
#include "content/downloads/download_processes.h"
#include "content/downloads/download_utils.h"
#include "master/cards/card.h"
#include "master/items/billing.h"
#include "master/live/stage.h"
#include "master/master_manager.h"
#include "platform/assets/bundle.h"
#include "platform/render/image.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "support/checks.h"
#include "support/player_test.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/player_state.h"

#include <map>

namespace kelm::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BundlesTest : public ContentTest {
protected:
    // The desktop's bundle folder, with the slash at its end, as bundle names are put straight
    // after it to make the keys of the served map.
    const string folder = "AssetBundles/PC/";

    BundlesTest() {
        Publish("a.cask", "Text/a.txt", "A", {"b.cask"});
        Publish("b.cask", "Text/b.txt", "B");
        Publish("card/12_3.cask", "Text/card.txt", "C", {}, "card");
    }

    // Zips the text as the one entry of a bundle and serves it, then writes the manifest and the
    // list again with everything published so far. The hash comes from the bytes, so publishing
    // b.cask again with other text gives it a new hash, while its earlier row stays in the list
    // beside the new one. A start that has already read the list and the manifest does not learn
    // of the change; the next start does.
    void Publish(const string& bundle, const string& key, const string& text, List<string> needs = {},
                 const string& unloadGroup = "none", const string& dlGroup = "first") {
        const Bytes file = WriteZip({{key, ToBytes(text)}});
        served[folder + bundle] = {.Body = file};
        manifest.Bundles[bundle] = {Bundle::HashOf(file), needs};
        rows.push_back({bundle, key, key, dlGroup, unloadGroup, u32(file.size())});
        // The manifest travels as a bundle of its own, named after the platform folder, with its
        // text under the entry AssetBundleManifest.
        served[folder + "PC"] = {.Body = WriteZip({{"AssetBundleManifest", ToBytes(manifest.ToText())}})};
        served[folder + "AssetBundleList.json"] = {.Body = Packed(JsonAssetBundleSettingLineData{rows})};
    }

    static bool Start() { return Succeeds(LoadingManager::InitVersion); }

    // Runs a start and downloads what the cache lacks. The processes are nested: the inner lists
    // hold up to two bundles apiece, and the outer list plays those. Afterwards the bundles are in
    // the cache and none of them is loaded, which the last check makes sure of.
    static void DownloadWhatIsMissing() {
        ASSERT_TRUE(Start());
        EXPECT_TRUE(Succeeds([](Action<> done, Action<> failed) {
            const auto missing = New<List<Ptr<AssetBundleData>>>();
            // Held by a pointer that the callback copies, because the list may be answered after
            // this lambda has returned.
            KelmDownloadUtils::CreateDownloadAssetBundleList(false, 2, missing, [=] {
                New<AssetBundleListProcess>(ToProcessList(*missing, 2))->Play({}, failed, done);
            });
        }));
        EXPECT_EQ(AssetBundleAccesor::LoadedCount(), 0);
    }

    // Waits for the asset and gives its text, or "failed" for a null asset. The optional tells an
    // answer with empty text from no answer yet.
    static string LoadText(const string& key, float busySeconds = 0) {
        optional<string> text;
        Loader::Load<TextAsset>(key,
                                [&](const Ptr<TextAsset>& asset) { text = asset ? asset->text : "failed"; });
        RunUntil([&] { return text.has_value(); }, busySeconds);
        return *text;
    }

    /// Starts, and makes the catalogue again from a packed list, under the base path of the start.
    static void ReadList(const Bytes& packed) {
        // The start comes first because the records take their addresses from its base path; the
        // given list then replaces the one that the start read.
        ASSERT_TRUE(Start());
        ASSERT_TRUE(AssetBundleAccesor::CreateSettingData(packed));
    }
    static string Base() { return AssetBundleAccesor::BasePath(); }

    BundleManifest manifest;
    List<AssetBundleSettingLineData> rows;
};

// Of a group whose two members the server lacks, one failure is told, and the group never succeeds.
TEST_F(BundlesTest, AGroupWithTwoFailingMembersTellsOneErrorAndNoSuccess) {
    ASSERT_TRUE(Start());
    // Taken from the server after the start, so the list and the manifest still name both bundles
    // and the failure comes from the fetch itself. Of the three missing bundles, only
    // card/12_3.cask could still be had.
    served.erase(folder + "a.cask");
    served.erase(folder + "b.cask");
    const auto missing = New<List<Ptr<AssetBundleData>>>();
    bool isListed = false;
    KelmDownloadUtils::CreateDownloadAssetBundleList(false, 2, missing, [&isListed] { isListed = true; });
    RunUntil([&isListed] { return isListed; });
    ASSERT_EQ(missing->size(), 3u);
    const auto group = New<AssetBundleListProcess>(ToProcessList(*missing));
    int errors = 0, successes = 0;
    group->Play(
        {}, [&errors] { ++errors; }, [&successes] { ++successes; });
    // The first final failure drops the other members' loads: they end neither way.
    RunUntil([&errors] { return errors > 0; });
    // A few more frames give a second error or a late success the time to show itself.
    StepFrames(5);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(group->IsError());
    EXPECT_FALSE(group->IsCompleted());
}

// Four workers take the loads in turn: a fifth load waits behind the first, on the first worker.
TEST_F(BundlesTest, FourWorkersTakeTheLoadsInTurn) {
    for (const char* name : {"c", "d", "e", "f", "g"})
        Publish(fmt::format("{}.cask", name), fmt::format("Text/{}.txt", name), name);
    ASSERT_TRUE(Start());
    TakeRequests(".cask");
    // Holding c.cask keeps the first worker busy. The calls go round the four workers, so the
    // fifth, g.cask, lands on the first again and waits there, although the other three are idle
    // once d, e and f have come.
    served[folder + "c.cask"].How = Reply::Delivery::Held;
    int loaded = 0;
    // A null record counts 100, so the waits for 3 and for 5 can be met by loaded bundles alone.
    for (const char* name : {"c.cask", "d.cask", "e.cask", "f.cask", "g.cask"})
        AssetBundleAccesor::Load(name, [&](const Ptr<AssetBundleData>& data) { loaded += data ? 1 : 100; });
    RunUntil([&] { return loaded == 3; });
    StepFrames(5);
    EXPECT_THAT(TakeRequests(".cask"), ElementsAre("c.cask", "d.cask", "e.cask", "f.cask"));
    EXPECT_EQ(loaded, 3);
    server.ReleaseHeld();
    RunUntil([&] { return loaded == 5; });
    EXPECT_THAT(TakeRequests(".cask"), ElementsAre("g.cask"));
}

// A bundle in the cache is loaded without counting as a download; its name is kept as the caller spelled it,
// and cleaning the cache sends the next load to the server again.
TEST_F(BundlesTest, ACachedBundleIsNoDownloadUntilTheCacheIsCleaned) {
    // Leaves the bundles in the state that the first half needs: cached, but not loaded.
    DownloadWhatIsMissing();
    TakeRequests(".cask");
    optional<bool> isLoaded;
    AssetBundleAccesor::Load("b.cask", [&](const Ptr<AssetBundleData>& data) { isLoaded = bool(data); });
    EXPECT_FALSE(AssetBundleAccesor::IsDownloading());
    RunUntil([&] { return isLoaded.has_value(); });
    EXPECT_EQ(isLoaded, true);
    EXPECT_THAT(TakeRequests(".cask"), IsEmpty());
    // The record is found and unloaded under another spelling, but the list of loaded bundles
    // holds the name as the load gave it, so "B.CASK" does not take "b.cask" off it and the count
    // stays 1.
    AssetBundleAccesor::Unload("B.CASK");
    EXPECT_FALSE(AssetBundleAccesor::GetAssetBundleData("b.cask")->IsDone());
    EXPECT_EQ(AssetBundleAccesor::LoadedCount(), 1) << "b.cask stays on the list";

    int cleaned = 0;
    // Answers within the call and empties the list of loaded bundles too. The start after it reads
    // the catalogue again, which then finds b.cask no longer cached.
    AssetBundleAccesor::CleanCache([&] { ++cleaned; });
    EXPECT_EQ(cleaned, 1);
    EXPECT_EQ(AssetBundleAccesor::LoadedCount(), 0);
    ASSERT_TRUE(Start());
    EXPECT_FALSE(AssetBundleAccesor::IsCaching("b.cask"));
    isLoaded.reset();
    AssetBundleAccesor::Load("b.cask", [&](const Ptr<AssetBundleData>& data) { isLoaded = bool(data); });
    EXPECT_TRUE(AssetBundleAccesor::IsDownloading());
    RunUntil([&] { return isLoaded.has_value(); });
    EXPECT_THAT(TakeRequests(".cask"), ElementsAre("b.cask"));
}

// A bundle played again starts clean: once the server has it, the process ends completed and not failed.
TEST_F(BundlesTest, ABundlePlayedAgainAfterAFailureClearsItsFlags) {
    ASSERT_TRUE(Start());
    // A copy of the reply, taken before its entry goes, to put the bundle back for the second
    // play.
    const Reply good = served.at(folder + "b.cask");
    served.erase(folder + "b.cask");
    const auto missing = New<List<Ptr<AssetBundleData>>>();
    bool isListed = false;
    KelmDownloadUtils::CreateDownloadAssetBundleList(false, 2, missing, [&isListed] { isListed = true; });
    RunUntil([&isListed] { return isListed; });
    const auto bundle = std::ranges::find(*missing, "b.cask", &AssetBundleData::AssetBundleName);
    ASSERT_NE(bundle, missing->end());
    // The same process object is played twice, so the second play meets the error flag that the
    // first one left. In the end the counts stand at one error and one success.
    const auto process = New<AssetBundleProcess>(*bundle);
    int errors = 0, successes = 0;
    const auto play = [&] {
        process->Play(
            {}, [&errors] { ++errors; }, [&successes] { ++successes; });
    };
    play();
    RunUntil([&errors] { return errors == 1; });
    EXPECT_TRUE(process->IsError());

    served[folder + "b.cask"] = good;
    play();
    EXPECT_FALSE(process->IsError()) << "cleared at the start";
    RunUntil([&successes] { return successes == 1; });
    EXPECT_TRUE(process->IsCompleted());
    EXPECT_FALSE(process->IsError());
    EXPECT_EQ(process->Progress(), 1.0f);
    EXPECT_EQ(errors, 1);
}

// Three rounds over one cache: the first fetches the three bundles, the second nothing, and the
// third b.cask alone, since its new bytes changed its hash in the manifest while the other two
// hashes stayed as they were.
TEST_F(BundlesTest, FetchesEverythingOnceAndThenOnlyWhatChanged) {
    DownloadWhatIsMissing();
    // A bundle that the manifest does not know is answered with 32 zeros, so the second check
    // shows that a real hash was found.
    EXPECT_EQ(AssetBundleAccesor::GetHash("b.cask"), manifest.HashOf("b.cask")) << "the manifest's";
    EXPECT_NE(AssetBundleAccesor::GetHash("b.cask"), string(32, '0'));
    // The second request of a start is the manifest's, after the list's. Its address ends in an
    // empty hash and a time of fourteen digits.
    EXPECT_THAT(server.Requests[1].Target,
                testing::MatchesRegex(R"(/AssetBundles/PC/PC\?hash=\?time=[0-9]{14})"));
    // TakeRequests gives the last part of a path, so card/12_3.cask shows as 12_3.cask, and it
    // forgets the requests that it has given.
    EXPECT_THAT(TakeRequests(".cask"), ElementsAre("12_3.cask", "a.cask", "b.cask"));

    DownloadWhatIsMissing();
    // The key is asked for in another case than it is listed in. Loading a.cask brings in b.cask,
    // which it needs, and both come from the cache.
    EXPECT_EQ(LoadText("TEXT/A.txt"), "A");
    EXPECT_TRUE(Assets::Exists("Text/b.txt")) << "a dependency";
    EXPECT_THAT(TakeRequests(".cask"), IsEmpty());

    Publish("b.cask", "Text/b.txt", "B2");
    DownloadWhatIsMissing();
    EXPECT_THAT(TakeRequests(".cask"), ElementsAre("b.cask"));
    EXPECT_EQ(LoadText("Text/b.txt"), "B2");
}

// Five replies spoil b.cask in five ways with the same end: three requests, an empty cache and the
// dialog. Text/a.txt is asked for because its bundle needs b.cask, so the failure has to travel
// from the dependency to the caller, and a.cask itself is not even requested.
TEST_F(BundlesTest, ABadDownloadIsTriedThreeTimesAndLeavesNothingBehind) {
    const Bytes good = served[folder + "b.cask"].Body;
    // The last two arrive whole but with the wrong bytes: a page of HTML in place of a zip, and
    // the zip of a.cask, which opens as a bundle but does not match the hash of b.cask.
    const Reply badReplies[] = {{.Status = 404},
                                {.Body = good, .How = Reply::Delivery::Truncated},
                                {.Body = good, .How = Reply::Delivery::Stalled},
                                {.Body = ToBytes("<html>Log in to this network</html>")},
                                {.Body = served[folder + "a.cask"].Body}};
    for (const Reply& reply : badReplies) {
        served[folder + "b.cask"] = reply;
        ASSERT_TRUE(Start());
        dialogCount = 0;
        Loader::LoadWithDownloadErrorDialog<TextAsset>("Text/a.txt",
                                                       [](const Ptr<TextAsset>&) { ADD_FAILURE(); });
        RunUntil([&] { return dialogCount > 0; }, reply.How == Reply::Delivery::Stalled ? 0.1f : 0);

        EXPECT_THAT(TakeRequests(".cask"), ElementsAre("b.cask", "b.cask", "b.cask"));
        EXPECT_THAT(ListFiles(Folders::Cache()), IsEmpty());
        EXPECT_FALSE(AssetBundleAccesor::IsDownloading());
    }
    // Nothing of the bad replies was kept and nothing is blocked by the earlier failures: the good
    // reply is fetched and loads.
    served[folder + "b.cask"] = {.Body = good};
    EXPECT_EQ(LoadText("Text/a.txt"), "A");
}

// A fetch that fails for good is reported to the loads of its bundle; every other pending load is dropped
// without a call.
TEST_F(BundlesTest, AFinalFailureDropsEveryOtherPendingLoadWithoutACall) {
    ASSERT_TRUE(Start());
    // a.cask stays on its way while b.cask runs out of tries. Each is asked for twice, a.cask in
    // two spellings, so the test sees both sides: the two callers of b.cask hear of the one failed
    // fetch, the two of a.cask hear nothing.
    served[folder + "a.cask"].How = Reply::Delivery::Held;
    served.erase(folder + "b.cask");
    int failures = 0;
    for (const char* name : {"a.cask", "A.CASK"})
        AssetBundleAccesor::Load(
            name, [](const Ptr<AssetBundleData>&) { ADD_FAILURE() << "a dropped load is silent"; },
            [] { ADD_FAILURE() << "a dropped load is silent"; });
    for (const char* name : {"b.cask", "b.cask"})
        AssetBundleAccesor::Load(
            name, [](const Ptr<AssetBundleData>&) { ADD_FAILURE(); }, [&] { ++failures; });

    RunUntil([&] { return failures > 0; });
    // The held reply is let go after the drop, to show that a late answer to a dropped fetch
    // reaches nobody and leaves nothing loaded.
    server.ReleaseHeld();
    StepFrames(5);
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(AssetBundleAccesor::LoadedCount(), 0);
    EXPECT_FALSE(AssetBundleAccesor::IsDownloading());

    // The dropped bundle is still marked as loading; a later load of it fetches it afresh, not waiting on the
    // fetch that was dropped.
    served[folder + "a.cask"].How = Reply::Delivery::Whole;
    optional<bool> isLoaded;
    AssetBundleAccesor::Load(
        "a.cask", [&](const Ptr<AssetBundleData>& data) { isLoaded = data && data->IsDone(); },
        [&] { isLoaded = false; });
    RunUntil([&] { return isLoaded.has_value(); });
    EXPECT_EQ(isLoaded, true);
    EXPECT_FALSE(AssetBundleAccesor::GetAssetBundleData("a.cask")->IsLoading);
    EXPECT_EQ(AssetBundleAccesor::LoadedCount(), 1);

    AssetBundleAccesor::Unload("a.cask");
    // The bundle is unloaded first, as a loaded one would be answered at once and leave Clear
    // nothing pending to drop.
    AssetBundleAccesor::Load("a.cask", {}, [] { ADD_FAILURE() << "Clear is silent"; });
    AssetBundleAccesor::Clear();
    StepFrames(3);
}

// A load that ends in the download error dialog and is dropped by another's final failure opens nothing.
TEST_F(BundlesTest, ALoadDroppedByAnotherFailureOpensNoDialog) {
    ASSERT_TRUE(Start());
    // The dialog form waits on the held card bundle while a plain load fails on b.cask, so the
    // final failure belongs to another caller. That caller gets its null asset, and the waiting
    // one must not open a dialog for it.
    served[folder + "card/12_3.cask"].How = Reply::Delivery::Held;
    served.erase(folder + "b.cask");
    dialogCount = 0;
    Loader::LoadWithDownloadErrorDialog<TextAsset>("Text/card.txt",
                                                   [](const Ptr<TextAsset>&) { ADD_FAILURE(); });
    bool isNothing = false;
    Loader::Load<TextAsset>("Text/b.txt", [&](const Ptr<TextAsset>& asset) { isNothing = !asset; });
    RunUntil([&] { return isNothing; });
    server.ReleaseHeld();
    StepFrames(5);
    EXPECT_EQ(dialogCount, 0);
}

// A load waits for the list only. Between the list and the manifest it is fetched at once, with no version to
// check the download against, and loads; the start goes on when the manifest comes.
TEST_F(BundlesTest, ALoadBetweenTheListAndTheManifestIsFetchedAtOnceAndLoads) {
    // Holding the manifest's reply stops the start halfway: IsCreated turns true once the list is
    // read, while IsLoadedManifest stays false until the reply is let go.
    served[folder + "PC"].How = Reply::Delivery::Held;
    bool isStarted = false;
    LoadingManager::InitVersion([&] { isStarted = true; }, [] { ADD_FAILURE(); });
    RunUntil([] { return AssetBundleAccesor::IsCreated(); });
    TakeRequests(".cask");
    optional<bool> isLoaded;
    AssetBundleAccesor::Load(
        "b.cask", [&](const Ptr<AssetBundleData>& data) { isLoaded = data && data->IsDone(); },
        [&] { isLoaded = false; });
    RunUntil([&] { return isLoaded.has_value(); });
    EXPECT_EQ(isLoaded, true);
    // The number of requests is left open; what counts is that b.cask was asked for and no other
    // bundle was.
    EXPECT_THAT(TakeRequests(".cask"), testing::AllOf(testing::Not(IsEmpty()), testing::Each("b.cask")));
    EXPECT_FALSE(AssetBundleAccesor::IsLoadedManifest());
    server.ReleaseHeld();
    RunUntil([&] { return isStarted; });
    EXPECT_TRUE(AssetBundleAccesor::IsLoadedManifest());
}

// A fetch that fails for good while the manifest is on its way stops the manifest's fetch with all other
// work: the start fails, once, where it would otherwise wait for ever.
TEST_F(BundlesTest, AFinalFailureWhileTheManifestIsOnItsWayFailsTheStart) {
    // Again the start stops halfway, with the list read and the manifest held, but this time
    // b.cask cannot be had and its failure is final.
    served[folder + "PC"].How = Reply::Delivery::Held;
    served.erase(folder + "b.cask");
    int failures = 0;
    LoadingManager::InitVersion([] { ADD_FAILURE() << "the manifest never came"; }, [&] { ++failures; });
    RunUntil([] { return AssetBundleAccesor::IsCreated(); });
    bool isLoadFailed = false;
    AssetBundleAccesor::Load("b.cask", {}, [&] { isLoadFailed = true; });
    RunUntil([&] { return isLoadFailed; });
    // The manifest's late reply does not revive the start: it has failed once and stays without a
    // manifest.
    server.ReleaseHeld();
    StepFrames(5);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(AssetBundleAccesor::IsLoadedManifest());
}

// An asset whose bundle needs one that the server lacks fails to its own caller, once, and its bundle is
// never fetched.
TEST_F(BundlesTest, AnAssetWhoseDependencyFailsFailsOnceWithoutItsOwnBundle) {
    ASSERT_TRUE(Start());
    TakeRequests(".cask");
    // Text/a.txt is in a.cask, which needs b.cask. What is needed is fetched first, so the
    // requests seen are the tries for b.cask.
    served.erase(folder + "b.cask");
    int failures = 0;
    AssetBundleAccesor::LoadAsset(
        "Text/a.txt", AssetKind::Of<TextAsset>(), [](const Ptr<Object>&) { ADD_FAILURE(); },
        [&] { ++failures; });
    RunUntil([&] { return failures > 0; });
    StepFrames(5);
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(TakeRequests(".cask"), testing::AllOf(testing::Not(IsEmpty()), testing::Each("b.cask")));
}

// After a final failure has cancelled everything, the workers tell nobody else of failures: a load that fails
// then is reported to its caller once, and a load of the same bundle asked from that report is not failed by
// the same failure reaching the worker's failure callback too.
TEST_F(BundlesTest, AFailureAfterOnErrorIsReportedOnceAndSparesALoadAskedFromIt) {
    ASSERT_TRUE(Start());
    // Copied so that it can be served again from inside the failure callback below.
    const Reply bundle = served.at(folder + "b.cask");
    served.erase(folder + "b.cask");
    bool isFirstFailed = false;
    // This first failure brings about the state under test: everything cancelled, and no new start
    // made since.
    AssetBundleAccesor::Load("b.cask", {}, [&] { isFirstFailed = true; });
    RunUntil([&] { return isFirstFailed; });
    int failures = 0;
    optional<bool> isRetryLoaded;
    // The inner load is asked while the outer failure is still being told. With b.cask served
    // again it has to succeed, and the outer count has to stay 1: a second report of the same
    // failure would raise that count or fail the inner load.
    AssetBundleAccesor::Load("b.cask", {}, [&] {
        ++failures;
        served[folder + "b.cask"] = bundle;
        AssetBundleAccesor::Load(
            "b.cask", [&](const Ptr<AssetBundleData>& data) { isRetryLoaded = data && data->IsDone(); },
            [&] { isRetryLoaded = false; });
    });
    RunUntil([&] { return isRetryLoaded.has_value(); });
    StepFrames(3);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(isRetryLoaded, true);
}

// Starting again, clearing or cleaning the cache from a callback inside a worker's turn leaves the accessor
// sound: after a start it reads the list and the manifest again and loads.
TEST_F(BundlesTest, StartingAgainOrClearingFromALoadsCallbackIsSound) {
    const Action<> restarts[] = {
        [] { LoadingManager::InitVersion({}, [] { ADD_FAILURE(); }); },
        [] { AssetBundleAccesor::Clear(); },
        [] { AssetBundleAccesor::CleanCache(); },
    };
    for (const Action<>& restart : restarts) {
        ASSERT_TRUE(Start());
        bool isCalled = false;
        AssetBundleAccesor::Load("a.cask", [&](const Ptr<AssetBundleData>& data) {
            EXPECT_TRUE(data);
            isCalled = true;
            restart();
        });
        RunUntil([&] { return isCalled; });
        StepFrames(3);
        // a.cask had just come in, yet the count is 0: each of the three restarts empties the list
        // of loaded bundles, and nothing puts a.cask back on it once the callback has returned.
        EXPECT_EQ(AssetBundleAccesor::LoadedCount(), 0);
        ASSERT_TRUE(Start());
        EXPECT_EQ(LoadText("Text/b.txt"), "B");
        // Begins the next round with nothing loaded, as LoadText has just brought in b.cask.
        AssetBundleAccesor::Clear();
    }
}

// A manifest that cannot be fetched, or whose bundle holds none, fails the start once the list is read. A
// load asked meanwhile is fetched once the list is there, without a version to check, and loads.
TEST_F(BundlesTest, AStartWithoutAManifestFailsAndALoadAskedMeanwhileLoads) {
    // A well-formed bundle whose entry has another name: the manifest is looked for under
    // AssetBundleManifest, not Manifest.
    const Reply noManifest{.Body = WriteZip({{"Manifest", ToBytes(manifest.ToText())}})};
    const struct {
        optional<Reply> manifest;
        int answers;
    } cases[] = {{{}, 1}, {noManifest, 1}};
    for (const auto& [reply, expected] : cases) {
        if (reply)
            served[folder + "PC"] = *reply;
        else
            served.erase(folder + "PC");
        int failures = 0, answers = 0;
        LoadingManager::InitVersion([] { ADD_FAILURE(); }, [&] { ++failures; });
        // Asked before the list is there. An answer weighs 1 for a bundle, 10 for a null record
        // and 100 for a failure, so a sum of 1 means one good answer and no further one of another
        // kind.
        AssetBundleAccesor::Load(
            "b.cask", [&answers](const Ptr<AssetBundleData>& data) { answers += data ? 1 : 10; },
            [&answers] { answers += 100; });
        RunUntil([&] { return failures > 0; });
        // The load may come in after the start has failed, so the wait goes on until it is
        // answered or nothing is being downloaded.
        RunUntil([&] { return answers > 0 || !AssetBundleAccesor::IsDownloading(); });
        StepFrames(5);
        EXPECT_EQ(failures, 1) << bool(reply);
        EXPECT_EQ(answers, expected) << bool(reply);
        EXPECT_TRUE(AssetBundleAccesor::IsCreated());
        EXPECT_FALSE(AssetBundleAccesor::IsLoadedManifest());
        AssetBundleAccesor::Clear();
    }
}

// Calls that wait for the manifest take turns until it is there, and are all answered then.
TEST_F(BundlesTest, DependencyLoadsWaitForTheManifestInTurn) {
    served[folder + "PC"].How = Reply::Delivery::Held;
    LoadingManager::InitVersion({}, [] { ADD_FAILURE(); });
    RunUntil([] { return AssetBundleAccesor::IsCreated(); });
    List<string> answered;
    // b.cask and card/12_3.cask need nothing, yet their calls wait as well, since what a bundle
    // needs is written in the manifest that is still held.
    for (const char* name : {"a.cask", "card/12_3.cask", "b.cask"})
        AssetBundleAccesor::LoadDependencies(name, 0, [&answered, name](const Ptr<AssetBundleData>& data) {
            answered.push_back(data ? name : "none");
        });
    // The manifest's request has to be out before the next frames are stepped; otherwise the empty
    // list of answers would prove little.
    RunUntil([&] {
        return std::ranges::any_of(server.Requests,
                                   [](const auto& request) { return request.Path().ends_with("/PC"); });
    });
    StepFrames(5);
    EXPECT_THAT(answered, IsEmpty());
    server.ReleaseHeld();
    RunUntil([&] { return answered.size() == 3; });
    // Compared without their order, as the waiting calls take turns.
    EXPECT_THAT(answered, testing::UnorderedElementsAre("a.cask", "card/12_3.cask", "b.cask"));
}

// Loads asked for before the list has been read wait for it, and then run in the order they came, one a
// frame.
TEST_F(BundlesTest, LoadsBeforeTheListRunOneAFrameInTheirOrder) {
    served[folder + "AssetBundleList.json"].How = Reply::Delivery::Held;
    LoadingManager::InitVersion({}, [] { ADD_FAILURE(); });
    List<string> heard;
    // No bundle has these names, so a load fails as soon as it is run, with no fetch to wait for.
    // That lets the names in the list show in which order and in which frame the loads ran.
    for (const char* name : {"x.cask", "y.cask", "z.cask"})
        AssetBundleAccesor::Load(
            name, [](const Ptr<AssetBundleData>&) { ADD_FAILURE(); },
            [&heard, name] { heard.push_back(name); });
    // Waits until the list has been asked for, so that the frames after this lie between its
    // request and its reply.
    RunUntil([&] { return !server.Requests.empty(); });
    StepFrames(3);
    EXPECT_THAT(heard, IsEmpty());

    server.ReleaseHeld();
    RunUntil([] { return AssetBundleAccesor::IsCreated(); });
    EXPECT_THAT(heard, IsEmpty()) << "the frame that reads the list runs nothing else";
    // One more name in each of three frames, and a fourth frame that adds none.
    for (const size_t count : {1u, 2u, 3u, 3u}) {
        StepFrames(1);
        EXPECT_EQ(heard.size(), count);
    }
    EXPECT_THAT(heard, ElementsAre("x.cask", "y.cask", "z.cask"));
}

// A start made again forgets what the last one was doing: a load waiting for the manifest and a fetch on its
// way are never answered, and the list is read afresh.
TEST_F(BundlesTest, StartingAgainDropsQueuedLoadsAndFetchesWithoutACall) {
    served[folder + "PC"].How = Reply::Delivery::Held;
    served[folder + "b.cask"].How = Reply::Delivery::Held;
    LoadingManager::InitVersion({}, {});
    RunUntil([] { return AssetBundleAccesor::IsCreated(); });
    // This call waits for the held manifest, and the load below has its own fetch held, so the new
    // start meets both kinds of unfinished work.
    AssetBundleAccesor::LoadDependencies(
        "a.cask", 0, [](const Ptr<AssetBundleData>&) { ADD_FAILURE() << "dropped"; },
        [] { ADD_FAILURE() << "dropped"; });
    AssetBundleAccesor::Load(
        "b.cask", [](const Ptr<AssetBundleData>&) { ADD_FAILURE() << "dropped"; },
        [] { ADD_FAILURE() << "dropped"; });
    // Waits until the fetch of b.cask has gone out; looking takes the request off the record at
    // the same time.
    RunUntil([&] { return TakeRequests(".cask") == std::vector<string>{"b.cask"}; });
    StepFrames(3);

    // The new start must not be held, so both replies are whole from here on. The two that are
    // still held belong to the old start and are let go after the new one, when nobody may hear of
    // them.
    served[folder + "PC"].How = Reply::Delivery::Whole;
    served[folder + "b.cask"].How = Reply::Delivery::Whole;
    ASSERT_TRUE(Start());
    EXPECT_THAT(TakeRequests(".json"), ElementsAre("AssetBundleList.json"));
    server.ReleaseHeld();
    StepFrames(10);
    EXPECT_EQ(AssetBundleAccesor::LoadedCount(), 0);
    // The list read afresh leaves no mark of the dropped fetch. A Cancel, by contrast, keeps the
    // records, and a dropped bundle stays marked as loading.
    EXPECT_FALSE(AssetBundleAccesor::GetAssetBundleData("b.cask")->IsLoading);
}

// The second load names the bundle in another case while the fetch of the first is held. It joins
// that fetch: there is one request, and both callers are handed the same record when the reply is
// let go.
TEST_F(BundlesTest, TwoLoadsOfABundleOnItsWayShareOneFetch) {
    ASSERT_TRUE(Start());
    TakeRequests(".cask");
    served[folder + "a.cask"].How = Reply::Delivery::Held;
    List<Ptr<AssetBundleData>> loaded;
    int progressReports[2] = {};
    for (const int i : {0, 1})
        AssetBundleAccesor::Load(
            i == 0 ? "a.cask" : "A.CASK", [&](const Ptr<AssetBundleData>& data) { loaded.push_back(data); },
            [] { ADD_FAILURE(); }, [&progressReports, i](float) { ++progressReports[i]; });
    RunUntil([&] { return !server.Requests.empty(); });
    StepFrames(3);
    EXPECT_THAT(loaded, IsEmpty());

    server.ReleaseHeld();
    RunUntil([&] { return loaded.Count() == 2; });
    StepFrames(3);
    EXPECT_THAT(TakeRequests(".cask"), ElementsAre("a.cask"));
    ASSERT_EQ(loaded.Count(), 2);
    EXPECT_EQ(loaded[0], AssetBundleAccesor::GetAssetBundleData("a.cask"));
    EXPECT_EQ(loaded[1], loaded[0]);
    EXPECT_TRUE(loaded[0]->IsDone());
    EXPECT_GT(progressReports[0], 0);
    EXPECT_EQ(progressReports[1], 0) << "a load that joins is not told of the fetch's progress";
}

// The first call finds no list and sets off the start; the second joins the queue, as the single
// request for the list shows. Once the queue has been answered, a further call is answered before
// it returns and asks the server for nothing.
TEST_F(BundlesTest, CallersBeforeTheListAreAnsweredInOrderByOneStartAndLaterOnesAtOnce) {
    List<string> heard;
    LoadingManager::CallOrAdd([&] { heard.push_back("first"); });
    LoadingManager::CallOrAdd([&] { heard.push_back("second"); }, [] { ADD_FAILURE(); });
    EXPECT_TRUE(LoadingManager::IsInitialingVersion());
    RunUntil([&] { return heard.size() == 2; });
    EXPECT_THAT(heard, ElementsAre("first", "second"));
    EXPECT_FALSE(LoadingManager::IsInitialingVersion());
    EXPECT_THAT(TakeRequests(".json"), ElementsAre("AssetBundleList.json"));

    LoadingManager::CallOrAdd([&] { heard.push_back("third"); });
    EXPECT_THAT(heard, ElementsAre("first", "second", "third"));
    EXPECT_THAT(TakeRequests(".json"), IsEmpty());
}

// The developers' entry screen clears the loading manager with the cache: the next caller reads the list
// again.
TEST_F(BundlesTest, ACallerAfterTheCacheAndTheManagerAreClearedIsAnsweredOnceTheListIsReadAgain) {
    ASSERT_TRUE(Succeeds([](Action<> done, Action<> failed) { LoadingManager::CallOrAdd(done, failed); }));
    TakeRequests(".json");
    // Both have to be cleared. CleanCache takes the accessor's list away, and Clear makes the
    // manager forget that it has started; a manager that remembers a start lets a new caller wait
    // and begins no read.
    AssetBundleAccesor::CleanCache();
    LoadingManager::Clear();
    ASSERT_FALSE(AssetBundleAccesor::IsCreated());

    bool isAnswered = false;
    LoadingManager::CallOrAdd([&] { isAnswered = true; }, [] { ADD_FAILURE(); });
    RunUntil([&] { return isAnswered; });
    EXPECT_TRUE(AssetBundleAccesor::IsCreated());
    EXPECT_THAT(TakeRequests(".json"), ElementsAre("AssetBundleList.json"));
}

// A list that cannot be read answers the failure queue alone, and only the first caller starts a read: the
// download error dialog opens only when nobody waits at all.
TEST_F(BundlesTest, AFailedListAnswersOnlyTheQueuedFailuresAndIsNotReadAgain) {
    served.erase(folder + "AssetBundleList.json");
    // Two callers with failure callbacks hear of it in their order. Two without one hear nothing
    // and still keep the dialog shut, since somebody was waiting. With no caller at all, Init
    // reads the list and the dialog opens.
    const struct {
        int callers;
        bool isFailureGiven;
        std::vector<string> heard;
        int dialogs;
    } cases[] = {{2, true, {"failure 0", "failure 1"}, 0}, {2, false, {}, 0}, {0, false, {}, 1}};
    for (const auto& [callers, isFailureGiven, expected, dialogs] : cases) {
        // Lets the next case start a read again, as the manager otherwise remembers its start even
        // when it failed.
        LoadingManager::Clear();
        std::vector<string> heard;
        dialogCount = 0;
        for (int i = 0; i < callers; ++i) {
            // Makes a callback that writes down what it was called for and by whom, such as
            // "failure 1" for the second caller. The number is copied because the callback
            // outlives this step of the loop.
            const auto note = [&heard, i](const char* what) {
                return [&heard, what, i] { heard.push_back(fmt::format("{} {}", what, i)); };
            };
            LoadingManager::CallOrAdd(note("success"),
                                      isFailureGiven ? Action<>(note("failure")) : Action<>());
        }
        if (callers == 0) LoadingManager::Init();
        // The manager counts as busy until the queue has been answered, so this wait also ends for
        // the cases in which no callback is heard.
        RunUntil([] { return !LoadingManager::IsInitialingVersion(); });
        StepFrames(3);
        EXPECT_EQ(heard, expected) << callers << isFailureGiven;
        EXPECT_EQ(dialogCount, dialogs) << callers << isFailureGiven;
        EXPECT_FALSE(AssetBundleAccesor::IsCreated());
        EXPECT_THAT(TakeRequests("/PC"), IsEmpty()) << "no manifest without the list";
        TakeRequests(".json");

        // Those who come later wait: the manager has started once.
        if (callers == 0) continue;
        LoadingManager::CallOrAdd([&heard] { heard.push_back("later"); });
        StepFrames(3);
        EXPECT_EQ(heard, expected);
        EXPECT_THAT(TakeRequests(".json"), IsEmpty());
    }
}

// The bundles of a start are fetched side by side; one that is missing opens the dialog and holds the start,
// and the ones that came stay listed for the unload.
TEST_F(BundlesTest, AStartsDownloadWithAMissingBundleEndsInTheDialogAndStillUnloadsWhatCame) {
    Publish("c.cask", "Text/c.txt", "C");
    // c.cask is in the list and in the manifest, but the server answers 404, with a body that must
    // not be taken for a bundle.
    served[folder + "c.cask"] = {.Status = 404, .Body = ToBytes("gone")};
    ASSERT_TRUE(Start());
    bool isCompleted = false;
    dialogCount = 0;
    LoadingManager::DownloadStart({"b.cask", "c.cask"}, false, [&] { isCompleted = true; });
    // Waits for both ends, since the fetches run side by side and the dialog may open before or
    // after b.cask is in.
    RunUntil([&] { return dialogCount > 0 && AssetBundleAccesor::LoadedCount() == 1; });
    StepFrames(3);
    EXPECT_EQ(dialogCount, 1);
    EXPECT_FALSE(isCompleted);
    LoadingManager::UnLoadAllAssetBundle();
    EXPECT_EQ(AssetBundleAccesor::LoadedCount(), 0);
}

// A start's bundles answer once, after the last of them; the unload forgets them, so a second one does
// nothing.
TEST_F(BundlesTest, AStartsDownloadAnswersOnceAfterEveryBundleAndItsUnloadForgetsThem) {
    Publish("c.cask", "Text/c.txt", "C");
    ASSERT_TRUE(Start());
    int completions = 0;
    dialogCount = 0;
    // The count is read inside the completion: both bundles are loaded by then, so the answer
    // cannot have come after the first of them.
    LoadingManager::DownloadStart({"b.cask", "c.cask"}, false, [&] {
        ++completions;
        EXPECT_EQ(AssetBundleAccesor::LoadedCount(), 2);
    });
    RunUntil([&] { return completions > 0; });
    StepFrames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(dialogCount, 0);
    LoadingManager::UnLoadAllAssetBundle();
    EXPECT_EQ(AssetBundleAccesor::LoadedCount(), 0);
    // The same bundle again, this time by a plain load and not by DownloadStart. It survives the
    // second unload, so that unload goes by what the manager's own downloads listed, which the
    // first unload has emptied.
    AssetBundleAccesor::Load("b.cask", [](const Ptr<AssetBundleData>&) {});
    RunUntil([] { return AssetBundleAccesor::LoadedCount() == 1; });
    LoadingManager::UnLoadAllAssetBundle();
    EXPECT_EQ(AssetBundleAccesor::LoadedCount(), 1);
}

// Five lists that cannot be used: bytes that do not unpack, an object without rows, and a row
// whose name leads out of the base path in three ways. Each start ends in one dialog and without a
// catalogue. The starts are given no failure callback, which is the case in which the dialog tells
// of the failure.
TEST_F(BundlesTest, AHostileOrDamagedListEndsInTheDialog) {
    List<Bytes> lists{ToBytes("junk"), Packer::PackText("{}")};
    for (const char* name : {"/etc/passwd", "../up.cask", "file:///etc/passwd"})
        lists.push_back(Packed(JsonAssetBundleSettingLineData{{{{name, "k", "k", "first", "none", 1}}}}));
    for (const Bytes& list : lists) {
        served[folder + "AssetBundleList.json"].Body = list;
        dialogCount = 0;
        LoadingManager::InitVersion([] { ADD_FAILURE(); });
        RunUntil([&] { return dialogCount == 1; });
        StepFrames(3);
        EXPECT_EQ(dialogCount, 1);
        EXPECT_FALSE(AssetBundleAccesor::IsCreated());
    }
    // Each failure above was read afresh by the next start; so is a good list.
    served[folder + "AssetBundleList.json"].Body = Packed(JsonAssetBundleSettingLineData{rows});
    EXPECT_TRUE(Start());
}

// Follows the offline path, on which the bundles come from the built content: a scene, an asset,
// the unloading by group, and two requests that fail. The last check shows that none of it asked
// the server.
TEST_F(BundlesTest, OfflineLoadsFromTheBuiltContentAndUnloadsByGroup) {
    Publish("scenes/x.cask", "Scenes/X.xml", "<Object name='X'/>");
    GoOffline();
    bool isSceneLoaded = false;
    LoadingManager::CallOrAdd({});
    RunUntil([] { return AssetBundleAccesor::IsLoadedManifest(); });
    // The built content stands in for the server: a bundle is cached only once it has been brought into the
    // cache, and is downloading until then.
    EXPECT_FALSE(AssetBundleAccesor::IsCaching("scenes/x.cask"));
    // A scene is addressed by the name of its bundle, a slash and the name of the scene.
    AssetBundleAccesor::LoadLevel("scenes/x.cask/X", false, [&] { isSceneLoaded = true; });
    EXPECT_TRUE(AssetBundleAccesor::IsDownloading());
    RunUntil([&] { return isSceneLoaded; });
    EXPECT_TRUE(Scenes::Find("X"));
    EXPECT_TRUE(AssetBundleAccesor::IsCaching("scenes/x.cask"));
    EXPECT_FALSE(AssetBundleAccesor::IsDownloading());

    EXPECT_EQ(LoadText("Text/card.txt"), "C");
    // The digits of 12_3 run together to 123.
    EXPECT_EQ(AssetBundleAccesor::GetAssetBundleData("card/12_3.cask")->Param, 123u);
    // Unloading NONE takes nothing away, as "none" marks a bundle without a group. The card group
    // then takes card/12_3.cask, which leaves scenes/x.cask as the one bundle still loaded.
    AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::NONE);
    AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::CARD);
    EXPECT_FALSE(Assets::Exists("Text/card.txt"));
    EXPECT_EQ(AssetBundleAccesor::LoadedCount(), 1);

    // A path to a bundle's file is not a key, so it finds nothing, and the scene Y below was
    // neither published nor added to the application.
    EXPECT_EQ(LoadText("../AssetBundles/PC/a.cask"), "failed");
    EXPECT_FALSE(Succeeds(
        [](Action<> done, Action<> failed) { AssetBundleAccesor::LoadLevel("Y", true, done, {}, failed); }));
    EXPECT_THAT(server.Requests, IsEmpty());
}

// A scene whose layout does not build is a failure of the load, for the caller to hear.
TEST_F(BundlesTest, ASceneThatDoesNotBuildFailsItsLoad) {
    // The tag is left open, so the bundle arrives in good order and it is the layout inside it
    // that cannot be read.
    Publish("scenes/bad.cask", "Scenes/Bad.xml", "<Object name='Bad'");
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Succeeds([](Action<> done, Action<> failed) {
        AssetBundleAccesor::LoadLevel("scenes/bad.cask/Bad", false, done, {}, failed);
    }));
    EXPECT_FALSE(Scenes::Find("Bad"));
}

// Even a list that names a bundle for it: a scene of the application's own is never fetched.
TEST_F(BundlesTest, ASceneThatShipsInsideTheApplicationLoadsWithoutABundle) {
    Publish("scenes/titlescene.cask", "Scenes/TitleScene.xml", "<Object name='TitleScene'/>");
    // The scene is now both in a listed bundle and among the application's own assets; the empty
    // list of requests shows that the second is used.
    AddAsset("Scenes/TitleScene.xml", "<Object name='TitleScene'/>");
    ASSERT_TRUE(Start());
    TakeRequests(".cask");
    bool isSceneLoaded = false;
    AssetBundleAccesor::LoadLevel("TitleScene", false, [&] { isSceneLoaded = true; });
    RunUntil([&] { return isSceneLoaded; });
    EXPECT_TRUE(Scenes::Find("TitleScene"));
    EXPECT_THAT(TakeRequests(".cask"), IsEmpty());
}

// Any other scene waits for the list and the manifest, also one that no bundle holds.
TEST_F(BundlesTest, ASceneOfItsOwnBundleWaitsForTheListAndTheManifest) {
    // The scene's file ships with the application, but the load below names a bundle for it, one
    // that the list does not have. It still waits for the manifest before it takes the file.
    AddAsset("Scenes/Z.xml", "<Object name='Z'/>");
    served[folder + "PC"].How = Reply::Delivery::Held;
    LoadingManager::InitVersion({}, [] { ADD_FAILURE(); });
    RunUntil([] { return AssetBundleAccesor::IsCreated(); });
    bool isSceneLoaded = false;
    AssetBundleAccesor::LoadLevel("scenes/z.cask/Z", false, [&] { isSceneLoaded = true; });
    // Waits until the manifest has been asked for, so that the ten frames after this lie between
    // its request and its reply.
    RunUntil([&] {
        return std::ranges::any_of(server.Requests,
                                   [](const auto& request) { return request.Path().ends_with("/PC"); });
    });
    StepFrames(10);
    EXPECT_FALSE(isSceneLoaded || Scenes::Find("Z")) << "before the manifest";

    server.ReleaseHeld();
    RunUntil([&] { return isSceneLoaded; });
    EXPECT_TRUE(AssetBundleAccesor::IsLoadedManifest());
    EXPECT_TRUE(Scenes::Find("Z"));
    EXPECT_THAT(TakeRequests(".cask"), IsEmpty());
    // The accessor's own object, which takes its per-frame call, outlives the scene that replaced the others.
    EXPECT_TRUE(Scenes::Find("AssetBundleManager"));
}

// An unloader unloads the bundles of its keys in one go and forgets them; an empty one still calls back.
TEST_F(BundlesTest, AnUnloaderUnloadsTheBundlesOfItsKeys) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(LoadText("Text/a.txt"), "A");
    ASSERT_EQ(AssetBundleAccesor::LoadedCount(), 2) << "a.cask and the b.cask that it needs";
    AssetBundleUnloader unloader("owner");
    unloader.Add("Text/a.txt");
    // Keys are kept as they were added, the same key in another case included. Unload turns them
    // into bundles, and here the three keys stand for two: a.cask and b.cask.
    unloader.AddRange({"Text/A.TXT", "Text/b.txt"});
    EXPECT_THAT(unloader.GetAssets(), ElementsAre("Text/a.txt", "Text/A.TXT", "Text/b.txt"));
    int calls = 0;
    unloader.Unload([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(AssetBundleAccesor::LoadedCount(), 0);
    EXPECT_FALSE(AssetBundleAccesor::GetAssetBundleData("a.cask")->IsDone());
    EXPECT_EQ(unloader.GetAssetCount(), 0);
    // The list was emptied by the first unload, so this one has nothing to do and still calls back
    // within the call.
    unloader.Unload([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

// An asset arrives some frames after its LoadAsset call, and its bundle has to stay readable until
// then. The test puts an unload into that gap four times: once with two assets on their way, twice
// followed by a new load that calls the unload off, and once on a bundle that the asset's own
// bundle needs.
TEST_F(BundlesTest, ABundleStaysUntilTheAssetsOnTheirWayHaveArrived) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(LoadText("Text/card.txt"), "C");
    int arrived = 0;
    const auto load = [&] {
        AssetBundleAccesor::LoadAsset("Text/card.txt", AssetKind::Of<TextAsset>(), [&](const Ptr<Object>&) {
            EXPECT_TRUE(Assets::Exists("Text/card.txt")) << "what arrives may read more of its bundle";
            ++arrived;
        });
    };
    // Two assets are asked for, so the unload has to wait for the second and may not go ahead
    // after the first.
    load();
    load();
    AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::CARD);
    RunUntil([&] { return arrived == 2; });
    EXPECT_FALSE(Assets::Exists("Text/card.txt")) << "the unload follows";

    // The bundle has just been unloaded, so this time the unload comes while the bundle itself is
    // still being loaded.
    load();
    AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::CARD);
    EXPECT_EQ(LoadText("Text/card.txt"), "C") << "a later load keeps it";
    EXPECT_EQ(arrived, 3);
    EXPECT_TRUE(Assets::Exists("Text/card.txt"));

    // Loaded this time when the unload comes, and wanted again before what is on its way has arrived.
    load();
    AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::CARD);
    EXPECT_EQ(LoadText("Text/card.txt"), "C");
    EXPECT_EQ(arrived, 4);
    EXPECT_TRUE(AssetBundleAccesor::GetAssetBundleData("card/12_3.cask")->IsDone());
    EXPECT_EQ(AssetBundleAccesor::LoadedCount(), 1) << "and counted among the loaded";

    // What arrives may read the bundles that its own needs too (a model its materials), which are held alike.
    EXPECT_EQ(LoadText("Text/a.txt"), "A");
    AssetBundleAccesor::LoadAsset("Text/a.txt", AssetKind::Of<TextAsset>(), [&](const Ptr<Object>&) {
        EXPECT_TRUE(Assets::Exists("Text/b.txt")) << "the bundle that a.cask needs";
        ++arrived;
    });
    // b.cask is unloaded by name while an asset of a.cask is on its way. The unload waits for that
    // asset and then takes b.cask alone; a.cask stays loaded.
    AssetBundleAccesor::Unload("b.cask");
    RunUntil([&] { return arrived == 5; });
    EXPECT_FALSE(Assets::Exists("Text/b.txt")) << "the unload follows";
    EXPECT_TRUE(Assets::Exists("Text/a.txt"));
}

// Goes first through answers that come within the call and then through Download, whose second
// argument says whether the bundle is unloaded again: true leaves it cached but not loaded, false
// leaves it loaded and counted.
TEST_F(BundlesTest, WhatIsNotThereIsAnsweredAtOnceAndADownloadLeavesItsBundleUnloaded) {
    bool isFailed = false;
    AssetBundleAccesor::LoadAsset(
        "Text/nowhere.txt", AssetKind::Of<TextAsset>(), [](const Ptr<Object>&) { ADD_FAILURE(); },
        [&] { isFailed = true; });
    EXPECT_TRUE(isFailed) << "before the list, a key that nothing holds";
    // The accessor knows only the catalogue; what ships inside the application comes through the loader.
    AddAsset("Text/inside.txt", "I");
    isFailed = false;
    AssetBundleAccesor::LoadAsset(
        "Text/inside.txt", AssetKind::Of<TextAsset>(), [](const Ptr<Object>&) { ADD_FAILURE(); },
        [&] { isFailed = true; });
    EXPECT_TRUE(isFailed) << "an unlisted key that ships inside";
    EXPECT_EQ(LoadText("Text/inside.txt"), "I");

    ASSERT_TRUE(Start());
    bool isCompleted = false;
    // No bundle has this group, and the completion is still called before the call returns.
    AssetBundleAccesor::UnloadForGroup("nothing", [&] { isCompleted = true; });
    EXPECT_TRUE(isCompleted);

    // Fetched with its version's hash, it counts as cached at its address without the query, and it is not
    // counted among the loaded bundles.
    EXPECT_FALSE(AssetBundleAccesor::IsCaching("card/12_3.cask"));
    EXPECT_TRUE(Succeeds([](Action<> done, Action<> failed) {
        AssetBundleAccesor::Download("card/12_3.cask", true, done, failed);
    }));
    EXPECT_THAT(TakeRequests(".cask"), ElementsAre("12_3.cask"));
    EXPECT_TRUE(AssetBundleAccesor::IsCaching("card/12_3.cask"));
    EXPECT_FALSE(AssetBundleAccesor::IsCaching("card/12_4.cask")) << "not in the catalogue";
    EXPECT_EQ(AssetBundleAccesor::LoadedCount(), 0);
    EXPECT_FALSE(AssetBundleAccesor::GetAssetBundleData("card/12_3.cask")->IsDone());

    // Even one that was loaded before: what was taken from it stays valid.
    EXPECT_EQ(LoadText("Text/b.txt"), "B");
    // Read after LoadText has brought in b.cask. The download then unloads that bundle although
    // somebody else had loaded it, so the count falls by one, and the next LoadText loads it
    // again.
    const int loaded = AssetBundleAccesor::LoadedCount();
    EXPECT_TRUE(Succeeds(
        [](Action<> done, Action<> failed) { AssetBundleAccesor::Download("b.cask", true, done, failed); }));
    EXPECT_FALSE(AssetBundleAccesor::GetAssetBundleData("b.cask")->IsDone());
    EXPECT_EQ(AssetBundleAccesor::LoadedCount(), loaded - 1);
    EXPECT_EQ(LoadText("Text/b.txt"), "B");

    // One that is to stay is loaded.
    const int loadedNow = AssetBundleAccesor::LoadedCount();
    // With false the bundle, which is already cached, ends up loaded, and the count rises by one.
    EXPECT_TRUE(Succeeds([](Action<> done, Action<> failed) {
        AssetBundleAccesor::Download("card/12_3.cask", false, done, failed);
    }));
    EXPECT_TRUE(AssetBundleAccesor::GetAssetBundleData("card/12_3.cask")->IsDone());
    EXPECT_EQ(AssetBundleAccesor::LoadedCount(), loadedNow + 1);

    // A group is named exactly, case and all.
    AssetBundleAccesor::UnloadForGroup("CARD");
    EXPECT_TRUE(AssetBundleAccesor::GetAssetBundleData("card/12_3.cask")->IsDone());
    AssetBundleAccesor::UnloadForGroup("card");
    EXPECT_FALSE(AssetBundleAccesor::GetAssetBundleData("card/12_3.cask")->IsDone());
}

// A manager that keeps each text asset just as it came. Its hook writes "all in" into the same
// list that the tests' callers write to, so the order of the two can be read off that list.
class TextManager : public LoaderManager<TextManager, TextAsset, Ptr<TextAsset>> {
public:
    List<string> heard;

private:
    Ptr<TextAsset> OnLoadedAsset(const Ptr<TextAsset>& asset) override { return asset; }
    void OnCompleted() override { heard.push_back("all in"); }
};

// With nothing listed the caller hears first, within the call; otherwise the manager's own hook comes first.
TEST_F(BundlesTest, AManagerTellsItselfAndItsCallerInTurn) {
    ASSERT_TRUE(Start());
    const auto manager = SceneObject::Create("Manager")->AddComponent<TextManager>();
    manager->Load([manager] { manager->heard.push_back("caller"); });
    EXPECT_THAT(manager->heard, ElementsAre("caller", "all in"));

    manager->heard.clear();
    manager->SetLoadList({"Text/b.txt"});
    manager->Load([manager] { manager->heard.push_back("caller"); });
    RunUntil([&] { return manager->heard.Count() == 2; });
    EXPECT_THAT(manager->heard, ElementsAre("all in", "caller"));
    EXPECT_EQ(manager->GetAsset("Text/b.txt")->text, "B");
    // An asset that was not on the load list is answered with null, even though the catalogue has
    // its key.
    EXPECT_FALSE(manager->GetAsset("Text/card.txt")) << "never listed";
    // Destroyed by hand, because a manager is reached through a static Instance and other tests
    // make one of the same type.
    manager->DestroyComponentImmediate();
}

// A key that is nowhere is answered within the call, quietly; an asset of another kind than the one asked
// for is no asset, and the dialog form opens the dialog once for it and never calls.
TEST_F(BundlesTest, AMissingOrWrongKindOfAssetIsNothing) {
    ASSERT_TRUE(Start());
    // Catches the warnings written while it lives, so the check below covers both values of
    // isWarning: even when a warning is asked for, a missing key writes none.
    const test::LogCapture log;
    for (const bool isWarning : {true, false}) {
        optional<bool> isEmpty;
        Loader::Load<TextAsset>("Text/none.txt", isWarning,
                                [&](const Ptr<TextAsset>& asset) { isEmpty = !asset; });
        EXPECT_EQ(isEmpty, true) << isWarning;
    }
    EXPECT_THAT(log.warnings, IsEmpty());

    dialogCount = 0;
    // The key is listed and its bundle loads, but what it holds is a text and no Layout.
    Loader::LoadWithDownloadErrorDialog<Layout>("Text/b.txt", [](const Ptr<Layout>&) { ADD_FAILURE(); });
    RunUntil([&] { return dialogCount > 0; });
    StepFrames(2);
    EXPECT_EQ(dialogCount, 1);
}

// A key answers only as it is listed: a layout's with its ".xml", in the catalogue and in the built content.
TEST_F(BundlesTest, ALayoutAnswersOnlyToItsListedKey) {
    Publish("live/effect.cask", "live/effects/appeal/specialresult/effect.xml", "<Object name='Result'/>");
    // A key listed without ".xml", the counterpart of the first: it answers to Scenes/X in other
    // cases too, while the spelling with the ending finds nothing.
    Publish("x/text.cask", "Scenes/X", "text");
    // A null layout is an answer as well, which the optional tells from no answer yet.
    const auto loadLayout = [](const string& key) {
        optional<Ptr<Layout>> layout;
        Loader::Load<Layout>(key, [&](const Ptr<Layout>& asset) { layout = asset; });
        RunUntil([&] { return layout.has_value(); });
        return *layout;
    };
    ASSERT_TRUE(Start());
    EXPECT_TRUE(loadLayout("live/effects/appeal/specialresult/effect.xml"));
    EXPECT_FALSE(AssetBundleAccesor::GetInAssetData("live/effects/appeal/specialresult/effect"));
    EXPECT_FALSE(AssetBundleAccesor::GetInAssetData("Scenes/X.xml"));
    EXPECT_EQ(AssetBundleAccesor::GetInAssetData("SCENES/x")->AssetBundleName, "x/text.cask");
    EXPECT_THAT(AssetBundleAccesor::ConvertToAssetBundleName({"live/effects/appeal/specialresult/effect"}),
                IsEmpty());
    // A key that finds nothing is left out and does not spoil the rest, so the two keys give one
    // bundle.
    EXPECT_THAT(AssetBundleAccesor::ConvertToAssetBundleName(
                    {"LIVE/effects/appeal/specialresult/effect.xml", "Scenes/X.xml"}),
                ElementsAre("live/effect.cask"));

    AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::NONE);
    GoOffline();
    EXPECT_TRUE(loadLayout("live/effects/appeal/specialresult/effect.xml"));
    EXPECT_FALSE(loadLayout("live/effects/appeal/specialresult/effect"));
}

// A listed asset that is missing opens the dialog and the load never completes; the dialog form with an owner
// that is gone hands an empty result to nobody, the dialog included.
TEST_F(BundlesTest, AMissingAssetOpensTheDialogAndCompletesNothing) {
    ASSERT_TRUE(Start());
    dialogCount = 0;
    const auto manager = SceneObject::Create("Manager")->AddComponent<TextManager>();
    // The first key can be loaded and the second is in no bundle. One miss is enough to keep the
    // manager from completing.
    manager->SetLoadList({"Text/b.txt", "Text/none.txt"});
    manager->Load([manager] { manager->heard.push_back("caller"); });
    RunUntil([&] { return dialogCount > 0; });
    StepFrames(10);
    EXPECT_EQ(dialogCount, 1);
    EXPECT_THAT(manager->heard, IsEmpty()) << "neither the hook nor the caller hears of a load that failed";
    manager->DestroyComponentImmediate();

    dialogCount = 0;
    // Text/b.txt is no Layout, so with a living owner this load would end in the dialog, as the
    // test of the wrong kind of asset shows. The owner is destroyed before the answer comes, and
    // that silences the dialog along with the callback.
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    Loader::LoadWithDownloadErrorDialog<Layout>(owner, "Text/b.txt",
                                                [](const Ptr<Layout>&) { ADD_FAILURE(); });
    owner->DestroyImmediate();
    StepFrames(10);
    EXPECT_EQ(dialogCount, 0) << "an empty result for an owner that is gone reaches nobody";
}

TEST_F(BundlesTest, AManagerKeepsItsAssetsUntilItIsDestroyed) {
    ASSERT_TRUE(Start());
    const auto manager = SceneObject::Create("Manager")->AddComponent<TextManager>();
    // The key that is listed twice is fetched once: three keys, two requests.
    manager->SetLoadList({"Text/b.txt", "Text/card.txt", "Text/b.txt"});
    EXPECT_TRUE(Succeeds([&](Action<> done, Action<>) { manager->Load(done); }));
    EXPECT_EQ(TextManager::Instance()->GetAsset("Text/b.txt")->text, "B");
    EXPECT_THAT(TakeRequests(".cask"), ElementsAre("12_3.cask", "b.cask"));

    // The manager is the owner of this load, so destroying it drops the callback. It also unloads
    // the bundles that the manager had loaded, and the count goes back to 0.
    Loader::Load<TextAsset>(manager, "Text/b.txt", [](const Ptr<TextAsset>&) { ADD_FAILURE(); });
    manager->DestroyComponentImmediate();
    StepFrames(3);
    EXPECT_EQ(AssetBundleAccesor::LoadedCount(), 0);
}

// One key that loads and one that is missing, with and without a warning. The results are compared
// without their order, since the missing key is answered within its call and the other may first
// need a fetch.
TEST_F(BundlesTest, AWarningOrNoneTheCallerIsHandedTheSameResults) {
    ASSERT_TRUE(Start());
    for (const bool isWarning : {true, false}) {
        List<string> heard;
        for (const string key : {"Text/b.txt", "Text/none.txt"})
            Loader::Load<TextAsset>(key, isWarning, [&](const Ptr<TextAsset>& asset) {
                heard.push_back(asset ? asset->text : "-");
            });
        RunUntil([&] { return heard.Count() == 2; });
        EXPECT_THAT(heard, testing::UnorderedElementsAre("B", "-")) << isWarning;
    }
}

// Cancel drops the work but not the start: the records stay, and a load asked afterwards goes
// ahead without another start, even for the bundle that is still marked as loading.
TEST_F(BundlesTest, ACancelDropsWhatWaitsWithoutACallAndKeepsTheCatalogue) {
    ASSERT_TRUE(Start());
    // a.cask needs b.cask, so it is b.cask that is being loaded when the cancel comes and that
    // keeps the mark.
    Loader::Load<TextAsset>("Text/a.txt", [](const Ptr<TextAsset>&) { ADD_FAILURE(); });
    AssetBundleAccesor::Cancel();
    StepFrames(10);
    EXPECT_FALSE(AssetBundleAccesor::IsDownloading());
    EXPECT_TRUE(AssetBundleAccesor::GetAssetBundleData("a.cask"));
    EXPECT_TRUE(AssetBundleAccesor::GetAssetBundleData("b.cask")->IsLoading) << "a dropped load stays marked";
    EXPECT_EQ(LoadText("Text/b.txt"), "B") << "and the next load goes ahead";
}

// Answers that are known are given before the call returns.
TEST_F(BundlesTest, ALoadedOrUnlistedBundleIsAnsweredWithinTheCall) {
    ASSERT_TRUE(Start());
    // Loaded beforehand, so that the first two cases find the bundle done, in either spelling.
    EXPECT_EQ(LoadText("Text/b.txt"), "B");
    struct Case {
        const char* name;
        bool hasFailure;
        const char* expected;
    };
    // A name that is not listed goes to the failure callback if one is given; without one, the
    // load callback is called with a null record, which it has to check for.
    const Case cases[] = {{"b.cask", true, "loaded"},
                          {"B.CASK", false, "loaded"},
                          {"nothing.cask", true, "failure"},
                          {"nothing.cask", false, "no record"}};
    for (const Case& c : cases) {
        // Filled from inside the call: an answer that came later would leave this empty at the
        // check.
        string heard;
        AssetBundleAccesor::Load(
            c.name,
            [&](const Ptr<AssetBundleData>& data) {
                heard = data && data->IsDone() ? "loaded" : "no record";
            },
            c.hasFailure ? Action<>([&] { heard = "failure"; }) : Action<>());
        EXPECT_EQ(heard, c.expected) << c.name << " " << c.hasFailure;
    }
}

// An unload neither stops a fetch nor waits for it. It is passed over: the bundle keeps its mark
// as loading, its caller is answered, and the bundle ends up loaded.
TEST_F(BundlesTest, AnUnloadWhileTheBundleIsOnItsWayChangesNothing) {
    ASSERT_TRUE(Start());
    served[folder + "b.cask"].How = Reply::Delivery::Held;
    bool isLoaded = false;
    AssetBundleAccesor::Load("b.cask",
                             [&](const Ptr<AssetBundleData>& data) { isLoaded = data && data->IsDone(); });
    RunUntil([&] { return !TakeRequests("b.cask").empty(); });
    AssetBundleAccesor::Unload("b.cask");
    EXPECT_TRUE(AssetBundleAccesor::GetAssetBundleData("b.cask")->IsLoading);
    server.ReleaseHeld();
    RunUntil([&] { return isLoaded; });
    EXPECT_TRUE(AssetBundleAccesor::GetAssetBundleData("b.cask")->IsDone());
    EXPECT_EQ(AssetBundleAccesor::LoadedCount(), 1);
}

// Each bundle that an asset's bundle needs is fetched only once the one before it has come.
TEST_F(BundlesTest, AnAssetsBundleComesAfterEachOfItsDependenciesInTurn) {
    Publish("c.cask", "Text/c.txt", "C", {"b.cask", "card/12_3.cask"});
    ASSERT_TRUE(Start());
    TakeRequests(".cask");
    // With both held, each step stops with one request out. Were the second bundle fetched beside
    // the first, the first pass of the loop would see two names.
    served[folder + "b.cask"].How = Reply::Delivery::Held;
    served[folder + "card/12_3.cask"].How = Reply::Delivery::Held;
    optional<string> text;
    Loader::Load<TextAsset>("Text/c.txt",
                            [&](const Ptr<TextAsset>& asset) { text = asset ? asset->text : "-"; });
    for (const char* expected : {"b.cask", "12_3.cask"}) {
        RunUntil([&] { return !server.Requests.empty(); });
        StepFrames(5);
        EXPECT_THAT(TakeRequests(".cask"), ElementsAre(expected));
        // Lets the reply of this step go, which is what sets off the next fetch.
        server.ReleaseHeld();
    }
    RunUntil([&] { return text.has_value(); });
    EXPECT_THAT(TakeRequests(".cask"), ElementsAre("c.cask"));
    EXPECT_EQ(text, "C");
}

// Pictures are kept by their path: the first load has to bring in the bundle, the second is
// answered within the call with the same texture, and after Clear the picture is loaded again. A
// missing picture is answered with null and leaves no entry.
TEST_F(BundlesTest, ACardPictureIsFetchedOnceAndThenHandedBackWithinTheCall) {
    // A real PNG of 4 by 4 white pixels, since the answer has to be a texture and a short text
    // would not decode into one.
    const Bytes png = Image(4, 4, {255, 255, 255, 255}).EncodePng();
    Publish("textures/card/1001.cask", "Textures/Card/card_1001.png", string(png.begin(), png.end()), {},
            "card");
    ASSERT_TRUE(Start());
    // The kept pictures are static, so earlier tests may have left some.
    CardImageLoader::Clear();
    const string path = CardImageLoader::GetCardImagePath("1001", false);
    Ptr<Texture> first;
    CardImageLoader::Load(path, [&](const Ptr<Texture>& texture) { first = texture; });
    EXPECT_FALSE(first);
    RunUntil([&] { return bool(first); });
    EXPECT_EQ(CardImageLoader::Count(), 1);

    Ptr<Texture> second;
    CardImageLoader::Load(path, [&](const Ptr<Texture>& texture) { second = texture; });
    EXPECT_EQ(second, first) << "from the cache, within the call";
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    owner->DestroyImmediate();
    // The picture is kept and could be handed over at once, but a call for an owner that is gone
    // is not made.
    CardImageLoader::Load(owner, path, [](const Ptr<Texture>&) { ADD_FAILURE() << "its context is gone"; });

    optional<bool> isMissing;
    CardImageLoader::Load("Textures/Card/card_9.png",
                          [&](const Ptr<Texture>& texture) { isMissing = !texture; });
    RunUntil([&] { return isMissing.has_value(); });
    EXPECT_EQ(isMissing, true);
    EXPECT_EQ(CardImageLoader::Count(), 1) << "nothing is kept for a missing picture";

    CardImageLoader::Clear();
    EXPECT_EQ(CardImageLoader::Count(), 0);
    Ptr<Texture> third;
    CardImageLoader::Load(path, [&](const Ptr<Texture>& texture) { third = texture; });
    EXPECT_FALSE(third) << "loaded again";
    RunUntil([&] { return bool(third); });
    EXPECT_EQ(CardImageLoader::Count(), 1);
}

/// The sample tables and offline player, with a main deck of the given cards and empty slots after them.
class DeckBundlesTest : public BundlesTest {
protected:
    DeckBundlesTest() {
        BillingActionIdExt::Init();
        MasterManager::LoadFolder(CheckoutPath("assets/master"));
        LogInSampleOfflinePlayer();
        ConfigManager::SetServerType(SERVER_TYPE::VELDRASK);
    }
    // The player's state is static and would otherwise stay in place for the next test.
    ~DeckBundlesTest() override { PlayerState::Clear(); }

    // Puts the sample player's own cards into the first slots and leaves the others 0, which is an
    // empty slot. The deck holds unique ids, so each card id is first looked up among the player's
    // cards. There may be no more ids than slots, and an id that the player lacks ends this helper
    // but not the test that called it.
    static void SetMainDeck(const List<u32>& cardIds) {
        List<u64> slots(MainDeckData::CARD_SLOT_COUNT, 0);
        for (size_t i = 0; i < cardIds.size(); ++i) {
            const auto card = std::ranges::find(MngCardData::List(), cardIds[i], &CardData::CardId);
            ASSERT_NE(card, MngCardData::List().end()) << cardIds[i];
            slots[i] = (*card)->UniqId();
        }
        MngDeckData::MainDeckData()->Set(
            MainDeckDataP{"", slots, List<u64>(MainDeckData::CARD_SLOT_COUNT, 0)});
    }
};

// Four cards in four states: 101 is loaded and in the deck, 102 is in the deck but has no bundle
// here, 103 is loaded and not in the deck, and 104 is on its way. The unload takes 103 alone. A
// bundle is matched to its card by the digits of its name, such as 101 in textures/card/101.cask.
TEST_F(DeckBundlesTest, ACardUnloadKeepsTheDecksCardsAndThoseStillLoading) {
    for (const char* id : {"101", "103", "104"})
        Publish(fmt::format("textures/card/{}.cask", id), fmt::format("Textures/Card/card_{}.png", id), id,
                {}, "card");
    ASSERT_TRUE(Start());
    SetMainDeck({101, 102});
    for (const char* name : {"textures/card/101.cask", "textures/card/103.cask"})
        EXPECT_TRUE(Succeeds([name](Action<> done, Action<> failed) {
            AssetBundleAccesor::Load(name,
                                     [=](const Ptr<AssetBundleData>& data) { data ? done() : failed(); });
        }));
    served[folder + "textures/card/104.cask"].How = Reply::Delivery::Held;
    bool isLoaded = false;
    AssetBundleAccesor::Load("textures/card/104.cask",
                             [&](const Ptr<AssetBundleData>& data) { isLoaded = data && data->IsDone(); });
    RunUntil([&] { return !TakeRequests("104.cask").empty(); });

    bool isCompleted = false;
    AssetBundleAccesor::UnloadForCard([&] { isCompleted = true; });
    EXPECT_TRUE(isCompleted);
    EXPECT_TRUE(AssetBundleAccesor::GetAssetBundleData("textures/card/101.cask")->IsDone());
    EXPECT_FALSE(AssetBundleAccesor::GetAssetBundleData("textures/card/103.cask")->IsDone());
    server.ReleaseHeld();
    RunUntil([&] { return isLoaded; });
    // The two are 101, which the deck kept, and 104, whose fetch went on through the unload.
    EXPECT_EQ(AssetBundleAccesor::LoadedCount(), 2);
}

// Two cards of idol 1 and three empty slots: her figure is loaded, once, and kept for the next caller.
TEST_F(DeckBundlesTest, TheFiguresOfTheMainDeckAreLoadedOncePerIdol) {
    Publish("rig2d.cask", "Rig2D/Lesson/chara_0001/sp_chara_0001.xml", "<Object name='Figure'/>", {},
            "rig2d");
    ASSERT_TRUE(Start());
    SetMainDeck({101, 102});
    TakeRequests(".cask");
    const Ref<Rig2DLoader> loader = SceneObject::Create("Lesson")->AddComponent<Rig2DLoader>();
    EXPECT_FALSE(loader->FindAtCharaId(1));
    EXPECT_TRUE(Succeeds([&](Action<> done, Action<>) { loader->LoadFromMainDeckData(done); }));
    EXPECT_THAT(TakeRequests(".cask"), ElementsAre("rig2d.cask"));
    const Ptr<NewRig2DData> figure = loader->FindAtCharaId(1);
    ASSERT_TRUE(figure && figure->m_rigDataAsset);
    EXPECT_FALSE(loader->FindAtCharaId(2)) << "never loaded";

    Ptr<NewRig2DData> again;
    const auto mio = std::ranges::find(MngCardData::List(), 101u, &CardData::CardId);
    loader->LoadFromFilename((*mio)->CharaMst(), [&](const Ptr<NewRig2DData>& data) { again = data; });
    EXPECT_EQ(again, figure) << "kept, so within the call";

    // With the figures' bundle unloaded, a figure loaded again would load it again.
    AssetBundleAccesor::UnloadForGroup("rig2d");
    EXPECT_TRUE(Succeeds([&](Action<> done, Action<>) { loader->LoadFromMainDeckData(done); }));
    EXPECT_FALSE(AssetBundleAccesor::GetAssetBundleData("rig2d.cask")->IsDone())
        << "each idol's figure is kept";
    EXPECT_EQ(loader->FindAtCharaId(1), figure);
    loader->GetSceneObject()->DestroyImmediate();
}

// A slash is put between the parts unless the first is empty or already ends in one, and the
// second part is kept as written, so sub/../a.cask is not shortened. What decides is where the
// name leads: sub/../ comes back to the base, while a/../../b.cask goes down one folder and up
// two, and is refused like an absolute path.
TEST(BundlePathTest, TwoPartsAreJoinedByOneSeparatorAndTheSecondMayNotLeadOut) {
    const std::tuple<string, string, string> joined[] = {
        {"http://host/AssetBundles/PC", "a.cask", "http://host/AssetBundles/PC/a.cask"},
        {"http://host/AssetBundles/PC/", "scenes/home/homescene.cask",
         "http://host/AssetBundles/PC/scenes/home/homescene.cask"},
        {"", "AssetBundleList.json", "AssetBundleList.json"},
        {"base", "sub/../a.cask", "base/sub/../a.cask"}};
    for (const auto& [base, name, address] : joined) EXPECT_EQ(JoinAddress(base, name), address);
    for (const char* name :
         {"/etc/passwd", "\\host\\share", "file:///etc/passwd", "../a.cask", "a/../../b.cask"})
        EXPECT_THROW(JoinAddress("http://host/AssetBundles/PC", name), Error) << name;

    // The content folder is a static setting, so it is remembered here and put back for the tests
    // that follow.
    const std::filesystem::path content = Folders::Content();
    Folders::SetContent("/opt/kelm/content");
    EXPECT_EQ(AssetBundleConst::GetAssetBundleLocalPath(), "/opt/kelm/content/AssetBundles/PC");
    Folders::SetContent(content);
}

TEST(BundlePathTest, EachPlatformHasItsFolderAndEveryOtherThePCOne) {
    const std::pair<RuntimePlatform, string> folders[] = {{RuntimePlatform::IPhonePlayer, "iOS"},
                                                          {RuntimePlatform::Android, "Android"},
                                                          {RuntimePlatform::WebGLPlayer, "WebGL"},
                                                          {RuntimePlatform::Desktop, "PC"}};
    for (const auto& [platform, folder] : folders)
        EXPECT_EQ(AssetBundleConst::GetPlatformFolderForAssetBundles(platform), folder);
    EXPECT_EQ(AssetBundleConst::GetPlatformFolderForAssetBundles(), "PC");
}

// Lookups by bundle name and by key ignore case, the lookup by group does not, so "Card" finds
// nothing where "card" finds one bundle. The second half hands the catalogue an empty list, a
// damaged one and one that breaks off, and looks at what is left after each.
TEST_F(BundlesTest, TheCatalogueAnswersByNameKeyAndGroup) {
    EXPECT_EQ(AssetBundleConst::GetAssetBundleServerPath("http://host/"), "http://host/AssetBundles/PC");
    EXPECT_EQ(AssetBundleConst::GetAssetBundleServerPath("http://host"), "http://hostAssetBundles/PC")
        << "nothing is put after the address";
    EXPECT_TRUE(AssetBundleAccesor::ConvertToAssetBundleName({"Text/a.txt"}).empty()) << "before the list";
    ASSERT_TRUE(Start());
    EXPECT_TRUE(AssetBundleAccesor::SettingFilePath().ends_with("/AssetBundles/PC/AssetBundleList.json"));
    EXPECT_EQ(AssetBundleAccesor::GetAssetBundleData("A.CASK")->AssetBundleName, "a.cask");
    EXPECT_FALSE(AssetBundleAccesor::GetAssetBundleData("c.cask"));
    EXPECT_EQ(AssetBundleAccesor::GetInAssetData("text/B.TXT")->AssetBundleName, "b.cask");
    EXPECT_FALSE(AssetBundleAccesor::GetInAssetData("Text/none.txt"));
    // The answer follows the order of the list, not that of the keys: a.cask comes first, and
    // b.cask is given once for its two spellings.
    EXPECT_THAT(AssetBundleAccesor::ConvertToAssetBundleName({"TEXT/B.txt", "Text/a.txt", "Text/b.txt"}),
                ElementsAre("a.cask", "b.cask"));
    EXPECT_THAT(AssetBundleAccesor::GetAssetBundleListForUnloadGroup("card"), ElementsAre("card/12_3.cask"));
    EXPECT_THAT(AssetBundleAccesor::GetAssetBundleListForUnloadGroup("Card"), IsEmpty());
    // "a.cask" and "b.cask" are listed with the group "none", which is no group.
    EXPECT_THAT(AssetBundleAccesor::GetAssetBundleListForUnloadGroup("none"), IsEmpty());
    EXPECT_THAT(AssetBundleAccesor::GetAssetBundleListForUnloadGroup(""), IsEmpty());
    EXPECT_EQ(AssetBundleDataClassExt::ToDataList(AssetBundleDownloadGroup::FIRST).Count(), 3);
    EXPECT_THAT(AssetBundleDataClassExt::ToDataList(AssetBundleDownloadGroup::PREFIRST), IsEmpty());
    EXPECT_TRUE(AssetBundleDataClassExt::IsNotCaching(*AssetBundleAccesor::GetAssetBundleData("a.cask")));

    bool isLoaded = false;
    AssetBundleAccesor::Load("card/12_3.cask", [&](const Ptr<AssetBundleData>&) { isLoaded = true; });
    // A bundle on its way is left out of its group, so an unload that goes by this list does not
    // reach it. Once loaded it is listed again.
    EXPECT_THAT(AssetBundleAccesor::GetAssetBundleListForUnloadGroup("card"), IsEmpty()) << "while it loads";
    RunUntil([&] { return isLoaded; });
    EXPECT_THAT(AssetBundleAccesor::GetAssetBundleListForUnloadGroup("card"), ElementsAre("card/12_3.cask"));

    // The answer is false, but no bytes at all are not treated as a damaged list, so the records
    // and their loaded state stay.
    EXPECT_FALSE(AssetBundleAccesor::CreateSettingData({}));
    EXPECT_EQ(AssetBundleAccesor::AssetBundleDataList().Count(), 3) << "an empty list changes nothing";
    EXPECT_TRUE(AssetBundleAccesor::GetAssetBundleData("card/12_3.cask")->IsDone());

    // A damaged one empties the catalogue rather than keep the last list's.
    EXPECT_FALSE(AssetBundleAccesor::CreateSettingData(ToBytes("not a packed list")));
    EXPECT_THAT(AssetBundleAccesor::AssetBundleDataList(), IsEmpty());
    EXPECT_FALSE(AssetBundleAccesor::GetAssetBundleData("card/12_3.cask"));
    EXPECT_TRUE(AssetBundleAccesor::IsCreated()) << "the list of this start was read";

    // One that breaks off at its third row keeps the two rows before it.
    const List<AssetBundleSettingLineData> broken{
        {"b.cask", "Text/b.txt", "Text/b.txt", "first", "none", 1},
        {"a.cask", "Text/a.txt", "Text/a.txt", "first", "none", 1},
        {"../up.cask", "Text/up.txt", "Text/up.txt", "first", "none", 1},
        {"c.cask", "Text/c.txt", "Text/c.txt", "first", "none", 1}};
    // The third row leads out of the base path and stops the reading there, so the good row after
    // it is not read either.
    EXPECT_FALSE(AssetBundleAccesor::CreateSettingData(Packed(JsonAssetBundleSettingLineData{broken})));
    List<string> kept;
    for (const Ptr<AssetBundleData>& data : AssetBundleAccesor::AssetBundleDataList())
        kept.push_back(data->AssetBundleName);
    EXPECT_THAT(kept, ElementsAre("b.cask", "a.cask"));
    EXPECT_TRUE(AssetBundleAccesor::GetInAssetData("Text/a.txt"));
    EXPECT_FALSE(AssetBundleAccesor::GetInAssetData("Text/c.txt"));
}
TEST(DownloadProcessTest, AStandInEndsWithinHalfASecondAndNeverFails) {
    for (int i = 0; i < 5; ++i) {
        const auto process = New<DummyProcess>();
        EXPECT_TRUE(process->Name().starts_with("ダミー")) << process->Name();
        int errors = 0, successes = 0;
        process->Play(
            {}, [&errors] { ++errors; }, [&successes] { ++successes; });
        // Thirty frames of 0.02 s make 0.6 s, a little more than the half second that the process
        // may take.
        for (int frame = 0; frame < 30; ++frame) Frame::Step(0.02f, false);
        EXPECT_EQ(successes, 1);
        EXPECT_EQ(errors, 0);
        EXPECT_TRUE(process->IsCompleted());
        EXPECT_EQ(process->Progress(), 1.0f) << "the tween's last step";
    }
}

// The connecting indicator counts a preload while the tables come in; the panel is shown before the success,
// and the progress never moves.
TEST(DownloadProcessTest, APreloadIsUnderWayUntilTheTablesAreInAndShowsThePanelFirst) {
    // Emptied first, so that the preload has tables to ask for.
    MasterManager::Clear();
    // The source below stores the callback of each request here and does not answer it, which lets
    // the test look at the preload while the tables are still on their way.
    std::map<string, Action<string_view>> asked;
    MasterManager::SetSource(
        [&asked](const string& key, Action<string_view> onText) { asked[key] = onText; });
    List<string> heard;
    const auto process = New<PreloadProcess>([&heard] { heard.push_back("panel"); });
    process->Play([&heard](IProcess&) { heard.push_back("update"); }, [&heard] { heard.push_back("error"); },
                  [&heard] { heard.push_back("success"); });
    EXPECT_TRUE(PreloadProcess::IsPlaying());
    EXPECT_FALSE(asked.empty());
    // An empty text counts as an answer too, so the preload ends when the last key has been given
    // one.
    for (const auto& [key, onText] : asked) onText("");
    EXPECT_FALSE(PreloadProcess::IsPlaying());
    EXPECT_EQ(heard, (List<string>{"panel", "success"}));
    EXPECT_TRUE(process->IsCompleted());
    EXPECT_EQ(process->Progress(), 0.0f);
    // The source refers to the map of this test, so it has to be taken away before the map is
    // gone.
    MasterManager::SetSource({});
    MasterManager::Clear();
}

// One record stands in the list twenty times, as the grouping goes by position and not by what the
// bundles are: 8, 8 and the remaining 4. An empty list gives no group, and without a size each
// bundle gets a group of its own.
TEST(BundleGroupTest, TwentyBundlesDownloadInGroupsOfEightAndTheLastTakesTheRest) {
    const List<Ptr<AssetBundleData>> bundles(20, New<AssetBundleData>());
    List<size_t> sizes;
    for (const Ptr<IProcess>& group : ToProcessList(bundles, 8))
        sizes.push_back(group.As<AssetBundleListProcess>()->Members().size());
    EXPECT_EQ(sizes, (List<size_t>{8, 8, 4}));
    EXPECT_TRUE(ToProcessList(List<Ptr<AssetBundleData>>(), 8).empty());
    EXPECT_EQ(ToProcessList(bundles).size(), 20u);
}

TEST(BundleGroupTest, AGroupIsNamedInLowerCaseAndANumberOutsideTheGroupsNamesNone) {
    using enum AssetBundleUnloadGroup;
    // The numbers 43 and -1 name no group and are answered with empty text, not with an error. The
    // download groups do the same for 3.
    const std::pair<AssetBundleUnloadGroup, string> cases[] = {
        {PREFIRST, "prefirst"},
        {RIG2D, "rig2d"},
        {ENGINE_ANIMATION_LIVE, "engine_animation_live"},
        {VR_TELEPORTER, "vr_teleporter"},
        {AssetBundleUnloadGroup(43), ""},
        {AssetBundleUnloadGroup(-1), ""}};
    for (const auto& [group, text] : cases)
        EXPECT_EQ(AssetBundleUnloadGroup_Extensions::ToLower(group), text);
    EXPECT_EQ(AssetBundleDownloadGroup_Extensions::ToLower(AssetBundleDownloadGroup::PREFIRST), "prefirst");
    EXPECT_EQ(AssetBundleDownloadGroup_Extensions::ToLower(AssetBundleDownloadGroup(3)), "");
}

// Awakening changes the front of the file name and the rimless form its end, so the four pairs
// give four paths. The card's own methods have to agree with the loader's for the same id.
TEST(CardImageLoaderTest, APictureIsNamedByItsIdAndWhetherTheCardIsAwakened) {
    const std::tuple<bool, bool, string> paths[] = {
        {false, false, "Textures/Card/card_1001.png"},
        {true, false, "Textures/Card/awake_card_1001.png"},
        {false, true, "Textures/Card/card_1001_rimless.png"},
        {true, true, "Textures/Card/awake_card_1001_rimless.png"}};
    CardMst card;
    card.m_cardImageId = "1001";
    for (const auto& [isAwake, isRimless, path] : paths) {
        EXPECT_EQ(isRimless ? CardImageLoader::GetCardImageRimlessPath("1001", isAwake)
                            : CardImageLoader::GetCardImagePath("1001", isAwake),
                  path);
        EXPECT_EQ(isRimless ? card.GetCardImageRimlessPath(isAwake) : card.GetCardImagePath(isAwake), path)
            << "the card's own";
    }
}

// An empty list leaves the connecting mark as it was; a list of empty entries raises it and, once its
// caller has been told, lowers it again within the call.
TEST(CardImageLoaderTest, ATaskShowsTheConnectingMarkOnlyWhileItHasCards) {
    // The mark is static and is cleared so that an earlier task cannot show up in the first check.
    LoadCardImageTask::Clear();
    optional<bool> isLoadingWhenTold;
    LoadCardImageTask::Play(true, false, List<Ptr<CardData>>{},
                            [&] { isLoadingWhenTold = LoadCardImageTask::IsLoading(); });
    EXPECT_EQ(isLoadingWhenTold, false);

    isLoadingWhenTold.reset();
    // Two null entries: the list is not empty, but there is no picture to wait for, so the whole
    // run happens within this call. The callback still sees the mark raised, and the check after
    // the call finds it lowered.
    LoadCardImageTask::Play(true, true, List<Ptr<CardData>>{nullptr, nullptr},
                            [&] { isLoadingWhenTold = LoadCardImageTask::IsLoading(); });
    EXPECT_EQ(isLoadingWhenTold, true);
    EXPECT_FALSE(LoadCardImageTask::IsLoading());
}

// Param is the number that a name's digits make, for bundles of the unload group "card"; where
// they make no usable id it is 0 and the bundle stays out of the card list. The largest id is
// 4294967295, the most that 32 bits hold. A number above it is refused, not cut down: 99999999999
// would otherwise turn into 1215752191 and pass for a card.
TEST_F(BundlesTest, ACardBundleIsTheCardOfTheDigitsOfItsName) {
    struct Case {
        const char* name;
        const char* unloadGroup;
        u32 param;
        bool isCard;
    };
    const Case cases[] = {
        {"card_0123.cask", "card", 123, true},
        {"card/12_3.cask", "card", 123, true}, // digits from several parts, in order
        {"card_4294967295.cask", "card", 4294967295u, true},
        {"card_4294967296.cask", "card", 0, false}, // too big for the id
        {"card_99999999999.cask", "card", 0, false},
        {"card_x.cask", "card", 0, false},
        {"card_0.cask", "card", 0, false},
        {"card_7.cask", "CARD", 0, false}, // an ordinary group
        {"chara_8.cask", "chara", 0, false},
    };
    // Hides the fixture's member of the same name: this list is read directly and is not served.
    List<AssetBundleSettingLineData> rows;
    for (const Case& c : cases) rows.push_back({c.name, "k", c.name, "first", c.unloadGroup, 1});
    ReadList(Packer::PackText(JsonManager::ToJson(JsonAssetBundleSettingLineData{rows})));
    List<string> cards;
    for (const Ptr<AssetBundleData>& card : AssetBundleAccesor::CardAssetBundleList())
        cards.push_back(card->AssetBundleName);
    EXPECT_THAT(cards, ElementsAre("card_0123.cask", "card/12_3.cask", "card_4294967295.cask"));
    for (const Case& c : cases)
        EXPECT_EQ(AssetBundleAccesor::GetAssetBundleData(c.name)->Param, c.param) << c.name;
    // Being no card does not take a bundle out of its unload group: the seven rows marked "card"
    // are listed, the four without an id included.
    EXPECT_EQ(AssetBundleAccesor::GetAssetBundleListForUnloadGroup("card").size(), 7u);
    EXPECT_THAT(AssetBundleAccesor::GetAssetBundleListForUnloadGroup("CARD"), ElementsAre("card_7.cask"));
}

// A row that leaves out its groups, path and size is read with them empty.
TEST_F(BundlesTest, ARowWithOnlyItsNameAndKeyHasNoGroupsPathOrSize) {
    // The outer "a" is the list of rows; within a row, "a" is the bundle's name and "e" the key.
    ReadList(Packer::PackText(R"({"a":[{"a":"x.cask","e":"Key/X"},{"e":"Key/Y"}]})"));
    ASSERT_EQ(AssetBundleAccesor::AssetBundleDataList().Count(), 2);
    EXPECT_EQ(AssetBundleAccesor::GetInAssetData("key/y")->AssetBundleName, "")
        << "a row without a name is read too";
    const AssetBundleData& data = *AssetBundleAccesor::AssetBundleDataList()[0];
    // Fields that are missing from the row are read as empty text and a size of 0, and do not make
    // the row invalid.
    EXPECT_EQ(std::tuple(data.AssetBundleName, data.DlGroup, data.UnloadGroup, data.FileSize),
              std::tuple("x.cask", "", "", 0u));
    ASSERT_TRUE(AssetBundleAccesor::GetInAssetData("key/x"));
    EXPECT_EQ(AssetBundleAccesor::GetInAssetData("key/x")->AssetPath, "");
    EXPECT_EQ(AssetBundleAccesor::GetInAssetData("key/x")->AssetBundleName, "x.cask");
    EXPECT_TRUE(AssetBundleAccesor::GetAssetBundleListForUnloadGroup("").empty());
}

TEST_F(BundlesTest, RowsMakeOneRecordPerExactNameAndNoGroupOfBlankOrNone) {
    // Bundle, asset path, key, download group, unload group, size.
    const List<AssetBundleSettingLineData> rows{
        {"A.cask", "a1", "Key/A1", "first", "", 10},    {"a.cask", "a2", "Key/A2", "prefirst", "none", 20},
        {"A.cask", "a3", "Key/A3", "none", "card", 30}, {"b.cask", "b", "Key/B", "first", "  ", 40},
        {"c.cask", "c", "Key/C", "first", "chara", 50},
    };
    // Fixes the short names under which a row is written: a for the bundle, b and c for the
    // download and unload group, d for the path, e for the key and f for the size. A list written
    // under other names could not be read.
    EXPECT_EQ(JsonManager::ToJson(rows[0]),
              R"({"a":"A.cask","b":"first","c":"","d":"a1","e":"Key/A1","f":10})");
    ReadList(Packer::PackText(JsonManager::ToJson(JsonAssetBundleSettingLineData{rows})));
    ASSERT_EQ(AssetBundleAccesor::AssetBundleDataList().Count(), 4);
    const AssetBundleData& upper = *AssetBundleAccesor::AssetBundleDataList()[0];
    EXPECT_EQ(upper.AssetBundleName, "A.cask");
    EXPECT_EQ(upper.DlGroup, "first") << "the first row of a bundle sets its groups and size";
    EXPECT_EQ(upper.UnloadGroup, "");
    EXPECT_EQ(upper.FileSize, 10u);
    EXPECT_EQ(upper.AccessUrl, Base() + "/A.cask");
    EXPECT_EQ(AssetBundleAccesor::AssetBundleDataList()[1]->AssetBundleName, "a.cask");
    for (const char* spelling : {"A.cask", "a.cask", "a.CASK"})
        EXPECT_EQ(AssetBundleAccesor::GetAssetBundleData(spelling),
                  AssetBundleAccesor::AssetBundleDataList()[0])
            << "the earlier: " << spelling;
    EXPECT_EQ(AssetBundleAccesor::InAssetDataList().Count(), 5);
    EXPECT_EQ(AssetBundleAccesor::GetInAssetData("key/a3")->AssetBundleName, "A.cask");
    // The third row does name the group "card", but the record took its groups from the first row,
    // which has no unload group.
    EXPECT_TRUE(AssetBundleAccesor::CardAssetBundleList().empty());
    for (const char* noGroup : {"", "none", "  "})
        EXPECT_TRUE(AssetBundleAccesor::GetAssetBundleListForUnloadGroup(noGroup).empty());
    EXPECT_THAT(AssetBundleAccesor::GetAssetBundleListForUnloadGroup("chara"), ElementsAre("c.cask"));
    string expected = R"({
  "m_assetBundleName": "A.cask",
  "m_dlGroup": "first",
  "m_unloadGroup": "",
  "m_accessUrl": "BASE/A.cask",
  "m_fileSize": 10
})";
    // The base path is known only when the test runs, so it is put into the expected text
    // afterwards.
    expected.replace(expected.find("BASE"), 4, Base());
    EXPECT_EQ(upper.ToString(), expected);
}

// Case is ignored beyond the Latin letters: two keys that differ only in it find the earlier row either way.
TEST_F(BundlesTest, KeysDifferingOnlyInCaseFindTheEarlierRowInAnyScript) {
    ReadList(Packer::PackText(R"({"a":[{"a":"x.cask","e":"Text/Äpfel"},{"a":"y.cask","e":"Text/äpfel"}]})"));
    for (const char* spelling : {"Text/Äpfel", "text/äPFEL"}) {
        ASSERT_TRUE(AssetBundleAccesor::GetInAssetData(spelling)) << spelling;
        EXPECT_EQ(AssetBundleAccesor::GetInAssetData(spelling)->AssetBundleName, "x.cask") << spelling;
    }
    // A lookup stops at the earlier row, while the conversion goes through the whole list and
    // gives the bundles of both keys.
    EXPECT_THAT(AssetBundleAccesor::ConvertToAssetBundleName({"TEXT/äpfel"}),
                ElementsAre("x.cask", "y.cask"));
    // The Kelvin sign lowers to k, but k raises to K: the two are different keys.
    ReadList(Packer::PackText(R"({"a":[{"a":"k.cask","e":"Text/k"}]})"));
    // K and the listed k are one key. The Kelvin sign is an upper-case letter already, so raising
    // it does not make it a K.
    EXPECT_TRUE(AssetBundleAccesor::GetInAssetData("TEXT/K"));
    EXPECT_FALSE(AssetBundleAccesor::GetInAssetData("Text/\u212A"));
}

// Two keys of one bundle give it once; a download group is named exactly, in lower case.
TEST_F(BundlesTest, TwoKeysOfOneBundleGiveItOnceAndADownloadGroupIsNamedExactly) {
    ReadList(
        Packer::PackText(R"({"a":[{"a":"x.cask","b":"First","e":"Text/1"},{"a":"x.cask","e":"Text/2"}]})"));
    EXPECT_THAT(AssetBundleAccesor::ConvertToAssetBundleName({"Text/1", "Text/2"}), ElementsAre("x.cask"));
    ASSERT_EQ(AssetBundleAccesor::AssetBundleDataList().size(), 1u);
    // The list says "First", which is not the group's name "first", so the bundle is not in it.
    // The second row has no group and changes nothing.
    EXPECT_FALSE(AssetBundleAccesor::AssetBundleDataList()[0]->IsIn(AssetBundleDownloadGroup::FIRST));
}

// A name that stays inside the base is a name, whatever its separators.
TEST_F(BundlesTest, ANameThatStaysInsideTheBaseIsRead) {
    ReadList(Packer::PackText(
        R"({"a":[{"a":"sub/../a.cask","e":"Text/a"},{"a":"textures\\card\\1.cask","e":"Text/1"}]})"));
    ASSERT_EQ(AssetBundleAccesor::AssetBundleDataList().size(), 2u);
    // The address is the base and the name put together as written: the dots are not resolved and
    // the backslashes not turned round.
    EXPECT_EQ(AssetBundleAccesor::AssetBundleDataList()[0]->AccessUrl, Base() + "/sub/../a.cask");
    EXPECT_EQ(AssetBundleAccesor::AssetBundleDataList()[1]->AccessUrl, Base() + "/textures\\card\\1.cask");
    // A NUL would cut the address short where it is handed on as a C string.
    EXPECT_FALSE(AssetBundleAccesor::CreateSettingData(
        Packer::PackText(R"({"a":[{"a":"a\u0000.cask","e":"Text/a"}]})")));
}

// Shows what the manifest data remembers. An answer once given, for the needs of a bundle or for
// the list of bundles, outlives the next SetManifest, even one with null, and is dropped by Init.
// IsEnable, by contrast, follows the bundle that was set last.
TEST(ManifestDataTest, KeepsItsBundleAndTheFirstAnswerForEachBundlesDependencies) {
    const string hashA(32, 'a'), hashB(32, 'b'), zeros(32, '0');
    // Wraps the text as the manifest entry of a bundle. The text has one line for each bundle,
    // with tabs between its name, its hash and what it needs.
    const auto bundleOf = [](const string& manifestText) {
        return New<Bundle>(WriteZip({{"AssetBundleManifest", ToBytes(manifestText)}}), "PC");
    };
    AssetBundleAccesor::ManifestData manifest;
    EXPECT_FALSE(manifest.IsEnable());
    EXPECT_EQ(manifest.GetHash("a.cask"), zeros);
    EXPECT_TRUE(manifest.GetDependencies("a.cask").empty());

    manifest.SetManifest(
        bundleOf("a.cask\t" + hashA + "\tb.cask\nb.cask\t" + hashB + "\tc.cask\nc.cask\t" + zeros + "\n"));
    ASSERT_TRUE(manifest.IsEnable());
    EXPECT_EQ(manifest.GetHash("b.cask"), hashB);
    EXPECT_EQ(manifest.GetHash("x.cask"), zeros);
    // a.cask needs b.cask, which needs c.cask. The answer includes the indirect one and puts it
    // first, so that loading them in this order meets each need before the bundle that has it.
    EXPECT_THAT(manifest.GetDependencies("a.cask"), ElementsAre("c.cask", "b.cask"));
    EXPECT_THAT(manifest.AllAssetBundle(), ElementsAre("a.cask", "b.cask", "c.cask"));

    // The new text names a.cask alone and without needs, yet both answers stay those of the first
    // text.
    manifest.SetManifest(bundleOf("a.cask\t" + hashA + "\n"));
    EXPECT_THAT(manifest.GetDependencies("a.cask"), ElementsAre("c.cask", "b.cask")) << "asked before";
    EXPECT_THAT(manifest.AllAssetBundle(), ElementsAre("a.cask", "b.cask", "c.cask"));
    manifest.SetManifest(nullptr);
    EXPECT_THAT(manifest.GetDependencies("a.cask"), ElementsAre("c.cask", "b.cask")) << "without a manifest";
    manifest.Init();
    EXPECT_FALSE(manifest.IsEnable());
    EXPECT_TRUE(manifest.AllAssetBundle().empty());
    // The same short text as before, but after Init it gives its own answer: a.cask needs nothing.
    manifest.SetManifest(bundleOf("a.cask\t" + hashA + "\n"));
    EXPECT_TRUE(manifest.GetDependencies("a.cask").empty()) << "forgotten by Init";

    manifest.SetManifest(New<Bundle>(WriteZip({{"Other", ToBytes("x")}}), "PC"));
    EXPECT_FALSE(manifest.IsEnable()) << "a bundle without a manifest";
    manifest.SetManifest(nullptr);
    EXPECT_FALSE(manifest.IsEnable());
}

// LoadAssetSync answers within the call, while LoadAsset gives a request that is filled from the
// next frame on. Both give null while the bundle is not loaded, so a caller has to check the
// request itself before asking whether it is done.
TEST_F(BundlesTest, ALoadedBundleHandsOutItsAssetsAtOnceOrFromTheNextFrame) {
    ASSERT_TRUE(Start());
    const Ptr<AssetBundleData> data = AssetBundleAccesor::GetAssetBundleData("b.cask");
    EXPECT_FALSE(data->LoadAsset<TextAsset>("Text/b.txt")) << "not loaded";
    EXPECT_FALSE(data->LoadAssetSync<TextAsset>("Text/b.txt"));
    EXPECT_TRUE(Succeeds([](Action<> done, Action<> failed) {
        AssetBundleAccesor::Load("b.cask",
                                 [=](const Ptr<AssetBundleData>& loaded) { loaded ? done() : failed(); });
    }));
    EXPECT_EQ(data->LoadAssetSync<TextAsset>("Text/b.txt")->text, "B");
    EXPECT_FALSE(data->LoadAssetSync<TextAsset>("Text/a.txt")) << "in another bundle";
    const Ptr<AssetBundleRequest> request = data->LoadAsset<TextAsset>("Text/b.txt");
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->IsDone() || request->Asset<TextAsset>());
    // Unloaded between the request and the frame that fills it, which must not take the asset
    // away.
    data->Unload(false);
    StepFrames(1);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Asset<TextAsset>()->text, "B") << "decoded while it was loaded";
    struct OtherAsset : Asset {};
    EXPECT_FALSE(request->Asset<OtherAsset>()) << "of another kind";
}

TEST_F(BundlesTest, TheFirstDownloadTakesTheFirstGroupAndNotThePrefirstOne) {
    // One bundle in the group "prefirst" and one in "none" join the three of the group "first".
    // With isAll false the list takes the group "first" alone, with true these two as well. A
    // bundle that is already cached is left out, as pre.cask is in the last check.
    Publish("pre.cask", "Text/pre.txt", "P", {}, "none", "prefirst");
    Publish("later.cask", "Text/later.txt", "L", {}, "none", "none");
    ASSERT_TRUE(Start());
    const auto listed = [](bool isAll) {
        List<string> names;
        // The list is added to, and what it held stays.
        const auto missing = New<List<Ptr<AssetBundleData>>>(1, New<AssetBundleData>());
        missing->front()->AssetBundleName = "held";
        // The callback refers to the local names, which holds because the wait below does not end
        // before the callback has run.
        KelmDownloadUtils::CreateDownloadAssetBundleList(isAll, 2, missing, [&names, missing] {
            for (const Ptr<AssetBundleData>& data : *missing) names.push_back(data->AssetBundleName);
            names.push_back("end");
        });
        // The closing "end" tells a list that has been answered from one that has not, even if it
        // had nothing to add.
        RunUntil([&] { return !names.empty() && names.back() == "end"; });
        return names;
    };
    EXPECT_THAT(listed(false), ElementsAre("held", "a.cask", "b.cask", "card/12_3.cask", "end"));
    EXPECT_THAT(listed(true),
                ElementsAre("held", "a.cask", "b.cask", "card/12_3.cask", "pre.cask", "later.cask", "end"));
    EXPECT_TRUE(Succeeds([](Action<> done, Action<> failed) {
        AssetBundleAccesor::Download("pre.cask", true, done, failed);
    }));
    EXPECT_THAT(listed(true), ElementsAre("held", "a.cask", "b.cask", "card/12_3.cask", "later.cask", "end"));
}

// The last column of the table is the model, and the bundle is named after it: stages 1 and 3
// share model 5 and with it stage/5.cask. Downloading that one bundle makes both count as
// downloaded. Stage 2 still lacks stage/6.cask, and stage 4 has model 7, for which there is no
// bundle.
TEST_F(BundlesTest, AStageIsDownloadedWithTheBundleOfItsModel) {
    Publish("stage/5.cask", "Stages/5.xml", "5");
    Publish("stage/6.cask", "Stages/6.xml", "6");
    StageTable::LoadFromCsv("1,A,,large,5\n2,B,,large,6\n3,C,,large,5\n4,D,,large,7\n");
    ASSERT_TRUE(Start());
    EXPECT_THAT(StageDownloadUtils::GetDownloadedList(), IsEmpty());
    EXPECT_TRUE(Succeeds([](Action<> done, Action<> failed) {
        AssetBundleAccesor::Download("stage/5.cask", true, done, failed);
    }));
    EXPECT_THAT(StageDownloadUtils::GetDownloadedList(), ElementsAre(1, 3)) << "both stages of model 5";
    EXPECT_FALSE(StageDownloadUtils::IsDownloaded(*StageTable::FindAtStageId(4))) << "model 7 is not listed";
    // The table is static, so it is left empty for the tests after this one.
    StageTable::LoadFromCsv("");
}

// With a fourth callback the scene is loaded but not opened: that callback is handed an action,
// and the scene appears and the completion runs only after the action has been called. The second
// half sets the log type and checks which types IsLog then lets through.
TEST_F(BundlesTest, ASceneWaitsForItsActivationAndTheLogWritesOnlyWhatItsTypeAsksFor) {
    Publish("scenes/x.cask", "Scenes/X.xml", "<Object name='X'/>");
    GoOffline();
    LoadingManager::CallOrAdd({});
    Action<> activate;
    bool isCompleted = false;
    AssetBundleAccesor::LoadLevel(
        "scenes/x.cask/X", true, [&] { isCompleted = true; }, [&](Action<> go) { activate = go; });
    RunUntil([&] { return bool(activate); });
    StepFrames(5);
    EXPECT_FALSE(isCompleted || Scenes::Find("X")) << "held until it is let go";
    activate();
    RunUntil([&] { return isCompleted; });
    EXPECT_TRUE(Scenes::Find("X"));
    // There is no operation to wait for, and the completion is not called either.
    AssetBundleAccesor::LoadAsyncOperation(nullptr, [] { ADD_FAILURE(); });

    using enum AssetBundleLogType;
    // IsLog says yes when the set type is not None and the asked one is not above it, in the order
    // None, Default, Detail. Set to Default, it refuses Detail but lets None through; set to None,
    // it refuses even None.
    const std::tuple<AssetBundleLogType, AssetBundleLogType, bool> cases[] = {
        {None, None, false},      {None, Default, false},  {Default, None, true},  {Default, Default, true},
        {Default, Detail, false}, {Detail, Default, true}, {Detail, Detail, true},
    };
    for (const auto& [set, asked, expected] : cases) {
        AssetBundleAccesor::SetABLogType(set);
        EXPECT_EQ(AssetBundleAccesor::IsLog(asked), expected) << EnumName(set) << " " << EnumName(asked);
    }
    // Catches the warnings written while it lives, over calls with the type at Default and, for
    // the last one, at None.
    const LogCapture log;
    AssetBundleAccesor::SetABLogType(Default);
    AssetBundleAccesor::Warning("a");
    AssetBundleAccesor::WarningDetail("b");
    // The placeholder has no argument behind it, and the call still has to return without an
    // error.
    AssetBundleAccesor::Warning(Detail, "{9}");
    AssetBundleAccesor::Warning(Default, "{0}", "c");
    AssetBundleAccesor::SetABLogType(None);
    AssetBundleAccesor::Warning("d");
    EXPECT_THAT(log.warnings, IsEmpty()) << "the trace points write nothing";
}

} // namespace
} // namespace kelm::test
