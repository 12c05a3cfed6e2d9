/*
 * Takes the sound system from its version lists through installation to the loudness of the mixed
 * output. Publish changes what the server offers, Start clears the manager and begins anew from
 * those replies, and StartAndInstall then fetches what the device lacks; players, controllers,
 * fades and song downloads build on that state. Managers, tables, registrations and the audio
 * output are shared statics, so a test's order of calls is part of what it checks. Tests that
 * listen advance a frame first and then measure the mixed sound.
 */
#include "content/content_test.h"
#include "content/downloads/download_processes.h"
#include "content/downloads/download_utils.h"
#include "content/sound/bgm_player.h"
#include "content/sound/cue_sheet.h"
#include "content/sound/cue_sheet_download.h"
#include "content/sound/jingle_player.h"
#include "content/sound/middleware_sound_manager.h"
#include "content/sound/music_downloader.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_download_task.h"
#include "content/sound/sound_setting.h"
#include "content/sound/voice_handle.h"
#include "content/sound/voice_player.h"
#include "core/enums/home_voice_type.h"
#include "core/json.h"
#include "core/packer.h"
#include "core/settings/config_manager.h"
#include "core/settings/save_data_manager.h"
#include "core/settings/saved_settings.h"
#include "master/live/music.h"
#include "master/sound/sound.h"
#include "support/tones.h"
#include "userdata/album/music_data.h"

namespace kelm::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

class SoundTest : public ContentTest {
protected:
    // Nothing is started here, so that a test can still change the lists, the tables or the
    // network before it calls Start. Shipped files are written straight into the shipped folder,
    // while published ones exist at first only as server replies.
    SoundTest() {
        CueSheets::Clear(); // The middleware keeps its registrations through `MiddlewareSoundManager::Clear`.
        WriteFileAtomically(shipped / "Sounds/Se/LOCAL.acb", ToneBank({"click"}, "GAME_SE", {0.2f, 0.2f}));
        WriteFileAtomically(
            shipped / "Sounds/MiddlewareLocalSoundList.json",
            Packed(JsonMiddlewareVersionTable{{{"LOCAL.acb", "Se", "SE", 1, "LOCAL", "NONE", 0}}}));
        Publish("MUSIC.acb", ToneBank({"home", "gacha"}, "GAME_BGM", {0.4f, 0.4f}, true));
        Publish("VOICE_COMMON_007.acb", ToneBank({"1", "2", "3"}, "GAME_VOICE", {0.1f}));
        LocalSeTable::LoadFromCsv("DECISION_01,LOCAL,click,\n");
        // The row's name ends in a blank and still has to be found as GACHA_CHEER. Its sheet
        // EFFECTS is not published here; until StartListening does so, this effect has no file to
        // play.
        SeTable::LoadFromCsv("GACHA_CHEER ,EFFECTS,click,\n");
        BgmTable::LoadFromCsv("HOME,MUSIC,home,\nGACHA_MENU,MUSIC,gacha,\n");
        // {0} is filled with the character's id in three digits: character 7 reads
        // VOICE_COMMON_007, the sheet published above, and character 8 a sheet that does not
        // exist.
        VoiceTable::LoadFromCsv("DAMAGE_L_001,VOICE_COMMON_{0},1,\nDAMAGE_L_002,VOICE_COMMON_{0},2,\n"
                                "DAMAGE_L_003,VOICE_COMMON_{0},3,\n");
        ContentEvents::ErrorRaised += Weak(this, [this](const string&, const string&) { ++notFoundCount; });
    }
    ~SoundTest() override { Audio::Close(); }

    // A file published again moves to the end of the list, which matters where a test checks the
    // order of installs. The folder goes into the record alone; the body is served under All
    // whatever is passed. Type, download type and install type are fixed, so a test that needs
    // others edits list.Table.back() and serves the list again.
    void Publish(const string& fileName, const Bytes& bank, int version = 1, const string& folder = "All") {
        served["Sounds/All/" + fileName] = {.Body = bank};
        std::erase_if(list.Table, [&](const MiddlewareVersionData& old) { return old.FileName == fileName; });
        list.Table.push_back({fileName, folder, "BGM", version, "FIRST", "NONE", u32(bank.size())});
        served["Sounds/MiddlewareVersionList.json"] = {.Body = Packed(list)};
    }

    /// As at the title: the music is stopped before the sound system is cleared.
    static bool Start() {
        BgmPlayer::Stop();
        MiddlewareSoundManager::Clear();
        // After the clear there is no manager, so a new one is created before CallOrAdd; without
        // an instance the call would merely wait. The result is false when the version list cannot
        // be had.
        SceneObject::Create("SoundSystemScene")->AddComponent<MiddlewareSoundManager>();
        return Succeeds(MiddlewareSoundManager::CallOrAdd);
    }

    // A fatal assertion leaves just this helper, not the test that called it. A failed start is
    // thus reported, but the lines after the call still run.
    static void StartAndInstall() {
        ASSERT_TRUE(Start());
        EXPECT_TRUE(Succeeds([](Action<> done, Action<>) { SoundBulkDounloadTask().Play(done); }));
    }

    /// Offline, at the default volumes (music 0.4, effects 0.5, voices 0.7), after the download. The effects
    /// table's sheet is a downloaded copy of the shipped one.
    void StartListening() {
        // EFFECTS has to be published before GoOffline and installed after it, since offline the
        // content is read from a folder and no longer from the served replies.
        Publish("EFFECTS.acb", ToneBank({"click"}, "GAME_SE", {0.2f, 0.2f}));
        GoOffline();
        Audio::Open(Audio::Output::Loopback);
        StartAndInstall();
    }

    /// Plays a frame of a fifth of a second, and gives how loud it is.
    static float Hear() {
        // The frame comes before the mix, so volumes moved by a fade in that frame are already
        // audible in the block measured. The result is the bank's level times the sound's volume
        // times its category's: a tone of 0.4 in the music category at 0.4 gives 0.16.
        Frame::Step(0.2f, false);
        return AmplitudeOf(Audio::Mix(0.2f));
    }

    // What the server lists. The reply holds a packed copy, so a change made here directly takes
    // effect only after the list is packed and served again.
    JsonMiddlewareVersionTable list;
    // Counts the content errors raised, which here tell of a sheet name that is in no list.
    // Download failures are counted by dialogCount instead.
    int notFoundCount = 0;
};

TEST_F(SoundTest, InstallsEverythingOnceAndThenOnlyWhatChanged) {
    StartAndInstall();
    // The first request is the version list, so the first sound file is at index 1.
    EXPECT_EQ(server.Requests[1].Target, "/Sounds/All/MUSIC.acb?ver=1");
    EXPECT_THAT(TakeRequests(".acb"), ElementsAre("MUSIC.acb", "VOICE_COMMON_007.acb"));
    StartAndInstall();
    EXPECT_THAT(TakeRequests(".acb"), IsEmpty());
    EXPECT_TRUE(BgmTypeExt::Play(BgmType::HOME).IsValid());

    // The same bytes under version 0, which is lower than the installed 1, are fetched all the
    // same: a different version is enough. The voice sheet kept its version and is not asked for.
    Publish("MUSIC.acb", served["Sounds/All/MUSIC.acb"].Body, 0);
    StartAndInstall();
    EXPECT_THAT(TakeRequests(".acb"), ElementsAre("MUSIC.acb"));

    // Without this removal the bank already opened would go on playing and the overwritten file
    // would not be read. Opening the damaged file fails and deletes it, which is why the sheet no
    // longer counts as downloaded afterwards.
    MiddlewareSoundManager::RemoveCueSheet("MUSIC"); // Registered sheets outlive the return to the title.
    WriteFileAtomically(device / "Sounds/MUSIC.acb", "rotten");
    EXPECT_FALSE(BgmTypeExt::Play(BgmType::HOME).IsValid());
    EXPECT_FALSE(SoundFiles::IsDownloaded("MUSIC"));
}

static_assert(ICueSheet<SeMst> && ICueSheet<BgmMst>);
static_assert(!ICueSheet<LocalSeMst> && !ICueSheet<SoundEffectMst>, "these name no downloaded file");

TEST_F(SoundTest, AnInstallIsUnderWayUntilItsCallbackHasRun) {
    ASSERT_TRUE(Start());
    // A sheet name gives one entry for each of its listed files. MUSIC has a bank and no stream,
    // hence one.
    const List<MiddlewareFilePathInfo> files = SoundFiles::CreatePath("MUSIC", SoundDirectoryType::NONE);
    ASSERT_EQ(files.Count(), 1);
    // The optional tells "not called yet" from an answer of false. The flag is read inside the
    // callback and must still be set there, so code that runs on completion sees the install as
    // under way; it has dropped once the run is over.
    optional<bool> wasDownloading;
    SoundFiles::PreInstall(
        files[0], [&] { wasDownloading = SoundFiles::IsDownloading(); }, [] { ADD_FAILURE(); }, {}, 30);
    RunUntil([&] { return wasDownloading.has_value(); });
    EXPECT_TRUE(*wasDownloading);
    EXPECT_FALSE(SoundFiles::IsDownloading());
}

// Once sound has started, eight installs make their requests at once and the ninth waits for one of them to
// end; a transfer that stands still fails after the installer's sixty seconds, whatever its caller allows.
TEST_F(SoundTest, TheInstallerRunsEightInstallsAtOnceAndGivesUpAfterAMinuteStill) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(SoundFiles::IsInstallerInitialized());
    const auto fileOf = [](int i) { return MiddlewareFilePathInfo(fmt::format("F{}.acb", i), "All", 1, {}); };
    // The first eight replies are held back and keep their installers busy. The ninth would be
    // answered whole at once, so if it did not wait, both the request count and the number of
    // ended installs would show it.
    for (int i = 0; i < 9; ++i)
        served[fmt::format("Sounds/All/F{}.acb", i)] = {
            .Body = ToBytes("bank"), .How = i < 8 ? Reply::Delivery::Held : Reply::Delivery::Whole};
    TakeRequests(".acb");
    const auto asked = [this] {
        return std::ranges::count_if(server.Requests,
                                     [](const auto& request) { return request.Path().ends_with(".acb"); });
    };
    int ended = 0;
    for (int i = 0; i < 9; ++i)
        SoundFiles::PreInstall(
            fileOf(i), [&] { ++ended; }, [&] { ++ended; }, {}, 90);
    RunUntil([&] { return asked() == 8; });
    // Ten idle frames give a ninth request time to appear before the count is taken.
    StepFrames(10);
    EXPECT_EQ(asked(), 8) << "the ninth waits for an installer";
    EXPECT_EQ(ended, 0);
    // Releasing the replies frees the installers, and the waiting ninth install then makes its
    // request without being called again. Successes and failures both count as ended.
    server.ReleaseHeld();
    RunUntil([&] { return ended == 9; });
    EXPECT_EQ(asked(), 9);

    // The served reply for this file is still a held one, so no byte arrives. The caller allows 90
    // s and the installer 60, and the shorter limit decides; steps of 0.5 s explain the tolerance
    // of one second.
    const double start = Time::UnscaledNow();
    bool isFailed = false;
    SoundFiles::PreInstall(
        fileOf(0), [] { ADD_FAILURE(); }, [&] { isFailed = true; }, {}, 90);
    RunUntil([&] { return isFailed; }, 0.5f);
    EXPECT_NEAR(Time::UnscaledNow() - start, 60, 1) << "the installer's time-out, before the caller's";
    server.ReleaseHeld();

    // The download tasks' 30 s come first; a stalled install fails once, and leaves the device's list alone.
    const size_t held = SoundFiles::LocalVersionList().Count();
    const string saved = SaveDataManager::Load(SaveDataType::MIDDLEWARE_SOUND_VERSION);
    const double second = Time::UnscaledNow();
    int errors = 0;
    SoundFiles::PreInstall(
        fileOf(1), [] { ADD_FAILURE(); }, [&] { ++errors; }, {}, 30);
    RunUntil([&] { return errors > 0; }, 0.5f);
    EXPECT_NEAR(Time::UnscaledNow() - second, 30, 1);
    // Five further seconds would bring to light a second error for the same install, for instance
    // from the installer's own, later limit of 60 s being counted from an earlier start.
    StepSeconds(5);
    EXPECT_EQ(errors, 1);
    EXPECT_THAT(SoundFiles::InstallList(), IsEmpty());
    EXPECT_EQ(SoundFiles::LocalVersionList().Count(), held);
    EXPECT_EQ(SaveDataManager::Load(SaveDataType::MIDDLEWARE_SOUND_VERSION), saved);
    server.ReleaseHeld();

    MiddlewareSoundManager::Clear();
    EXPECT_FALSE(SoundFiles::IsInstallerInitialized());
}

TEST_F(SoundTest, ARowIsDownloadedWhileTheNewestFileOfItsSheetIsOnTheDevice) {
    const Ptr<BgmMst> home = BgmTable::FindAtBgmType("HOME");
    ASSERT_TRUE(Start());
    // The list is known after the start but no file is on the device yet, so the row's sheet is
    // missing until the download has run.
    EXPECT_TRUE(ICueSheetExt::IsNotDownload(*home));
    StartAndInstall();
    EXPECT_TRUE(ICueSheetExt::IsDownload(*home));
    EXPECT_FALSE(ICueSheetExt::IsNotDownload(*home));

    // The bytes are the same and only the listed version rises to 2, while the device's record
    // stays at 1. The row's check asks for the newest file and turns to "not downloaded" with the
    // old file still in place.
    Publish("MUSIC.acb", served["Sounds/All/MUSIC.acb"].Body, 2);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(ICueSheetExt::IsNotDownload(*home)) << "an older version is not enough";
}

// Versions are compared for equality only, and a shipped file is there whatever the device's version of it.
TEST_F(SoundTest, AFileIsCurrentAtTheServersVersionOnlyAndAShippedOneAtAnyVersion) {
    Publish("MUSIC.acb", served["Sounds/All/MUSIC.acb"].Body, 2);
    // The shipped list names LOCAL.acb at version 1 and the server's now at 5. The record is added
    // by hand because Publish would give it the wrong type and folder for a shipped file.
    list.Table.push_back({"LOCAL.acb", "Se", "SE", 5, "LOCAL", "NONE", 0});
    served["Sounds/MiddlewareVersionList.json"] = {.Body = Packed(list)};
    ASSERT_TRUE(Start());
    const MiddlewareVersionData* shipped =
        MiddlewareVersionDataExt::FindAtFileName(SoundFiles::GlobalVersionList(), "LOCAL.acb");
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->Version, 5) << "the server's record hides the shipped one";

    struct Case {
        int deviceVersion;
        bool isFileThere, isCache, isDownloaded;
    };
    // The server stands at version 2. Device version 2 is current; 3 and 1 are not, newer or older
    // alike, yet both count as downloaded because a file is there. In the last case the version
    // agrees but the file is missing, and then neither holds.
    for (const Case& c : {Case{2, true, true, true}, Case{3, true, false, true}, Case{1, true, false, true},
                          Case{2, false, false, false}}) {
        if (c.isFileThere)
            WriteFileAtomically(device / "Sounds/MUSIC.acb", served["Sounds/All/MUSIC.acb"].Body);
        else
            std::filesystem::remove(device / "Sounds/MUSIC.acb");
        // The device's list is handed over as text, the way a saved one is read, so that it can
        // disagree with the disk. LOCAL stays at version 1 against the server's 5 and must remain
        // cached in all four cases.
        const JsonMiddlewareVersionTable onDevice{
            {{"MUSIC.acb", "All", "BGM", c.deviceVersion, "FIRST", "NONE", 0},
             {"LOCAL.acb", "Se", "SE", 1, "LOCAL", "NONE", 0}}};
        bool isSet = false;
        SoundFiles::SetLocalVersionList(
            JsonManager::ToJson(onDevice), [&] { isSet = true; }, [] { ADD_FAILURE(); });
        ASSERT_TRUE(isSet);
        EXPECT_EQ(SoundFiles::IsCache("MUSIC.acb"), c.isCache) << c.deviceVersion << " " << c.isFileThere;
        EXPECT_EQ(SoundFiles::IsDownloaded("MUSIC"), c.isDownloaded)
            << c.deviceVersion << " " << c.isFileThere;
        EXPECT_TRUE(SoundFiles::IsCache("LOCAL.acb"));
        EXPECT_TRUE(SoundFiles::IsDownloaded("LOCAL"));
    }

    // The text is valid and its table is merely empty. Taking it as a success would leave the
    // sound system running with nothing to install or play.
    served["Sounds/MiddlewareVersionList.json"] = {.Body = Packer::PackText(R"({"a":[]})")};
    optional<bool> isLoaded;
    SoundFiles::LoadGlobalVersion([&] { isLoaded = true; }, [&] { isLoaded = false; });
    RunUntil([&] { return isLoaded.has_value(); });
    EXPECT_EQ(isLoaded, false) << "a list without records is a failure";
}

TEST_F(SoundTest, ASheetIsCachedWithItsBankAndTheStreamIfItHasOne) {
    const Bytes bank = ToneBank({"click"}, "GAME_SE", {0.2f});
    // Three shapes of sheet: SE_GAME with bank and stream, SE_ADV with a stream alone and
    // VOICE_SELF_INTRODUCE with a bank alone. A missing stream is fine as long as the list names
    // none; a missing bank is not.
    Publish("SE_GAME.acb", bank);
    Publish("SE_GAME.awb", bank);
    Publish("SE_ADV.awb", bank);
    Publish("VOICE_SELF_INTRODUCE.acb", bank);
    StartAndInstall();
    EXPECT_TRUE(CueSheetTypeExt::IsCache(CueSheetType::SE_GAME));
    EXPECT_TRUE(CueSheetTypeExt::IsCache(CueSheetType::VOICE_SELF_INTRODUCE));
    EXPECT_FALSE(CueSheetTypeExt::IsCache(CueSheetType::SE_ADV)) << "a stream without its bank";
    EXPECT_FALSE(CueSheetTypeExt::IsCache(CueSheetType::LIVE_SOUND)) << "not listed";
    EXPECT_FALSE(CueSheetTypeExt::IsCache(CueSheetType::NONE));
    // The stream's record is found from the list whether or not the sheet is usable, so SE_ADV
    // gives one although it is not cached.
    EXPECT_EQ(CueSheetTypeExt::GetAwbData(CueSheetType::SE_GAME)->FileName, "SE_GAME.awb");
    EXPECT_EQ(CueSheetTypeExt::GetAwbData(CueSheetType::SE_ADV)->FileName, "SE_ADV.awb");
    EXPECT_FALSE(CueSheetTypeExt::GetAcbData(CueSheetType::SE_ADV));

    // With the stream gone, adding the sheet has to fail before anything is registered. A
    // registration left behind would be taken for a usable sheet by the next play.
    std::filesystem::remove(device / "Sounds/SE_GAME.awb");
    EXPECT_FALSE(CueSheetTypeExt::IsCache(CueSheetType::SE_GAME));
    EXPECT_FALSE(MiddlewareSoundManager::SafeAddCueSheet("SE_GAME", false)) << "its listed stream is missing";
    EXPECT_FALSE(MiddlewareSoundManager::GetCueSheet("SE_GAME"));
    EXPECT_TRUE(MiddlewareSoundManager::SafeAddCueSheet("LOCAL", true)) << "a shipped bank is not looked for";
}

/// Offline the content server is a folder beside the game. The sound system's start installs nothing: the
/// download installs from the folder what the device lacks, as from a server, and a served file then plays
/// from the device alone.
TEST_F(SoundTest, OfflineTheDownloadInstallsFromTheContentFolderAndTheFilesPlayFromTheDevice) {
    // The story's file is of the LATER type and installs into the scenario voice folder, so the
    // bulk download has to pass it over although the content folder has it.
    served["Sounds/Story/STORY.acb"] = {.Body = ToneBank({"1"}, "GAME_VOICE", {0.1f})};
    list.Table.push_back({"STORY.acb", "Story", "VOICE", 1, "LATER", "ADV_SCENARIO_VOICE", 0});
    served["Sounds/MiddlewareVersionList.json"] = {.Body = Packed(list)};
    GoOffline();
    ASSERT_TRUE(Start());
    EXPECT_FALSE(SoundFiles::IsCache("MUSIC.acb")) << "the start installs nothing";
    EXPECT_FALSE(BgmTypeExt::Play(BgmType::HOME).IsValid());
    EXPECT_TRUE(Succeeds([](Action<> done, Action<>) { SoundBulkDounloadTask().Play(done); }));
    for (const char* file : {"LOCAL.acb", "MUSIC.acb", "VOICE_COMMON_007.acb"})
        EXPECT_TRUE(SoundFiles::IsCache(file)) << file;
    EXPECT_FALSE(SoundFiles::IsCache("STORY.acb")) << "a story's voice: installed when asked for";
    EXPECT_TRUE(SoundFiles::IsDownloadedLatest("MUSIC"));
    const SoundFileList& listed = SoundFiles::GlobalVersionList();
    // An installed file gets a full path on the device, a shipped one a path relative to the game.
    // The same function serves both, so callers need not know which kind a record is.
    EXPECT_EQ(SoundFiles::GetFileFullPath(*MiddlewareVersionDataExt::FindAtFileName(listed, "MUSIC.acb")),
              device / "Sounds/MUSIC.acb");
    EXPECT_EQ(SoundFiles::GetFileFullPath(*MiddlewareVersionDataExt::FindAtFileName(listed, "LOCAL.acb")),
              "Sounds/Se/LOCAL.acb");
    // Three records: the shipped LOCAL.acb and the two installed files. The story's voice was not
    // installed and so is not entered.
    EXPECT_EQ(SoundFiles::LocalVersionList().Count(), 3);
    EXPECT_THAT(SaveDataManager::Load(SaveDataType::MIDDLEWARE_SOUND_VERSION),
                testing::HasSubstr("MUSIC.acb"));

    // The record stays on the device's list while the file is gone, so the check has to look at
    // the disk as well.
    std::filesystem::remove(device / "Sounds/MUSIC.acb");
    EXPECT_FALSE(SoundFiles::IsDownloaded("MUSIC"));
    EXPECT_FALSE(BgmTypeExt::Play(BgmType::HOME).IsValid()) << "never the content folder's copy";

    // The content folder's copy is deleted after the second install. A play that still succeeds
    // can have read nothing but the device's file.
    StartAndInstall();
    std::filesystem::remove(shipped / "Sounds/All/MUSIC.acb");
    EXPECT_TRUE(BgmTypeExt::Play(BgmType::HOME).IsValid()) << "the device's copy, installed again";
}

/// The cache clear leaves the shipped records alone on the device's list, an empty text in its slot, and the
/// install folder empty but for its two temporary folders; the server's list is read again by the next start.
TEST_F(SoundTest, TheCacheClearKeepsOnlyTheShippedRecordsAndEmptyFolders) {
    // The shipped list gets two records, so the check shows that the clear keeps the list whole
    // and in order, not just its first record.
    WriteFileAtomically(
        shipped / "Sounds/MiddlewareLocalSoundList.json",
        Packed(JsonMiddlewareVersionTable{{{"LOCAL.acb", "Se", "SE", 1, "LOCAL", "NONE", 0},
                                           {"LOCAL.awb", "Se", "SE", 2, "LOCAL", "NONE", 0}}}));
    StartAndInstall();
    // Put there by hand and named by no list, so the clear must empty the folder itself and cannot
    // rely on the records to find what to delete.
    WriteFileAtomically(device / "Sounds/Temp/AdvScenarioVoice/STORY.acb", "voice");
    ASSERT_TRUE(SoundFiles::IsCache("MUSIC.acb"));

    SoundFiles::CleanCache();
    EXPECT_EQ(SaveDataManager::Load(SaveDataType::MIDDLEWARE_SOUND_VERSION), "");
    List<string> held;
    for (const MiddlewareVersionData& record : SoundFiles::LocalVersionList())
        held.push_back(record.FileName);
    EXPECT_THAT(held, ElementsAre("LOCAL.acb", "LOCAL.awb"));
    // The server's list is emptied too, so a new Start is needed before anything can be looked up
    // or installed again.
    EXPECT_EQ(SoundFiles::GlobalVersionList().Count(), 0);
    // ListFiles reports files and not folders, which is why the result is empty although the
    // temporary folders are still there, as the next check confirms.
    EXPECT_THAT(ListFiles(device / "Sounds"), IsEmpty());
    EXPECT_TRUE(std::filesystem::is_directory(device / "Sounds/Temp/AdvScenarioVoice"));
    EXPECT_FALSE(SoundFiles::IsCache("MUSIC.acb"));
}

TEST_F(SoundTest, AVoiceSheetIsDownloadedByKindAndId) {
    ASSERT_TRUE(Start());
    // The kind COMMON and the id 7 lead to the sheet VOICE_COMMON_007. The second form of Download
    // takes that sheet name directly, and with the file already there it calls back before it
    // returns.
    EXPECT_FALSE(VoiceDownloader::IsDownloaded(VoiceFileType::COMMON, 7));
    EXPECT_TRUE(
        Succeeds([](Action<> done, Action<>) { VoiceDownloader::Download(VoiceFileType::COMMON, 7, done); }));
    EXPECT_TRUE(VoiceDownloader::IsDownloaded(VoiceFileType::COMMON, 7));
    EXPECT_FALSE(VoiceDownloader::IsDownloaded(VoiceFileType::COMMON, 8));
    int completed = 0;
    VoiceDownloader::Download("VOICE_COMMON_007", [&] { ++completed; });
    EXPECT_EQ(completed, 1) << "all cached: at once";
}

TEST_F(SoundTest, ABadDownloadEndsInTheDialogAndInstallsNothing) {
    ASSERT_TRUE(Start());
    const Bytes good = served["Sounds/All/MUSIC.acb"].Body;
    // A refused file, one cut short and one that stops midway must end alike: one dialog, no
    // success, no file. The good body is copied first because the loop overwrites the served
    // reply.
    for (const Reply& reply : {Reply{.Status = 404}, Reply{.Body = good, .How = Reply::Delivery::Truncated},
                               Reply{.Body = good, .How = Reply::Delivery::Stalled}}) {
        served["Sounds/All/MUSIC.acb"] = reply;
        dialogCount = 0;
        SoundDownloadTask().Play("MUSIC", [] { ADD_FAILURE(); });
        EXPECT_TRUE(SoundFiles::IsDownloading());
        // Steps of 0.1 s keep the stalled case short, as its time-out has to pass in full: 30 s
        // take some 300 steps.
        RunUntil([&] { return dialogCount == 1; }, 0.1f);
        EXPECT_FALSE(SoundFiles::IsDownloading());
        // The whole device folder is looked at, so a partial or temporary file left beside the
        // install folder would fail the check too.
        EXPECT_THAT(ListFiles(device.Path()), IsEmpty());
    }
}

// The installer does not look into what it is sent: a body that is no bank is installed, and fails to play.
TEST_F(SoundTest, AnInstalledBodyThatIsNoBankIsKeptUntilItFailsToOpen) {
    ASSERT_TRUE(Start());
    served["Sounds/All/MUSIC.acb"] = Reply{.Body = ToBytes("<html>")};
    bool isInstalled = false;
    SoundDownloadTask().Play("MUSIC", [&] { isInstalled = true; });
    RunUntil([&] { return isInstalled; }, 0.1f);
    EXPECT_EQ(dialogCount, 0);
    EXPECT_TRUE(SoundFiles::IsDownloaded("MUSIC"));
    // PlaySound is used on the source directly, since it is what opens the bank. Until this moment
    // the file counts as downloaded, because only its presence was checked.
    const Ref<SoundSource> music = MiddlewareSoundManager::Sources(SoundFileType::BGM)[0];
    EXPECT_FALSE(MiddlewareSoundManager::PlaySound(music, "MUSIC", "home"));
    EXPECT_FALSE(SoundFiles::IsDownloaded("MUSIC")) << "the damaged file is deleted";
}

// Unlike a bundle's, a sound file's flags stay from an earlier play: after a failure and then a success it is
// both completed and failed.
TEST_F(SoundTest, ASoundFilePlayedAgainAfterAFailureKeepsItsErrorFlag) {
    ASSERT_TRUE(Start());
    const Reply good = served["Sounds/All/MUSIC.acb"];
    served["Sounds/All/MUSIC.acb"] = Reply{.Status = 404};
    const List<MiddlewareFilePathInfo> files = SoundFiles::CreatePath("MUSIC", SoundDirectoryType::NONE);
    ASSERT_EQ(files.Count(), 1);
    // One process is played twice, which is what carries the flag over. Code that reuses a process
    // has to go by the callbacks of the run, since IsError may still speak of an earlier one.
    const auto process = New<MiddlewareProcess>(files[0]);
    int errors = 0, successes = 0;
    const auto play = [&] {
        process->Play(
            {}, [&errors] { ++errors; }, [&successes] { ++successes; });
    };
    play();
    RunUntil([&errors] { return errors == 1; }, 0.1f);
    EXPECT_TRUE(process->IsError());

    served["Sounds/All/MUSIC.acb"] = good;
    play();
    RunUntil([&successes] { return successes == 1; });
    EXPECT_TRUE(process->IsCompleted());
    EXPECT_TRUE(process->IsError());
    EXPECT_EQ(errors, 1);
}

TEST_F(SoundTest, HostileRecordsAreDroppedAndUnknownSheetsAreReported) {
    // Sound has not been started here, so the play stops before it looks at the name: no success,
    // no error shown.
    SoundDownloadTask().Play("MUSIC", [] { ADD_FAILURE() << "not ready"; });
    EXPECT_EQ(notFoundCount, 0) << "sound that is not ready only stops the run";
    // First good folders with bad file names, then good names with bad folders. The length in the
    // name keeps the last two apart, as ".." gives in2.acb and "/etc" gives in4.acb; with equal
    // names the second Publish would replace the first.
    for (const char* name : {"../escape.acb", "/var/escape.acb", "sub/escape.acb", "."}) Publish(name, {});
    for (const char* folder : {"..", "/etc"}) Publish(fmt::format("in{}.acb", strlen(folder)), {}, 1, folder);
    ASSERT_TRUE(Start());
    // The three left are the shipped LOCAL.acb and the two files from the constructor. Records are
    // dropped one by one, so bad ones do not cost the good ones beside them.
    EXPECT_EQ(SoundFiles::GlobalVersionList().size(), 3u);

    // Only an unlisted name is shown; an empty one stops the run without a word, with or without a listener.
    List<SoundDownloadTask::ERROR_CODE> errors;
    // Each name is played without a listener and with one. "escape" raises the content error both
    // times, making 2, and the empty name raises none; the listeners hear one code apiece, in that
    // order.
    for (const char* name : {"escape", ""}) {
        SoundDownloadTask().Play(name, [] { ADD_FAILURE(); });
        SoundDownloadTask().Play(
            name, false, false, [&](auto code) { errors.push_back(code); }, [] { ADD_FAILURE(); });
    }
    EXPECT_EQ(notFoundCount, 2);
    EXPECT_THAT(errors, ElementsAre(SoundDownloadTask::ERROR_CODE::FILE_NAME_NOT_FOUND,
                                    SoundDownloadTask::ERROR_CODE::FILE_NAME_INVALID));
    EXPECT_EQ(i32(SoundDownloadTask::ERROR_CODE::FILE_NAME_NOT_FOUND), 3);

    served["Sounds/MiddlewareVersionList.json"].Body = Packer::PackText(R"({"a":[]})");
    EXPECT_FALSE(Start());
    EXPECT_EQ(dialogCount, 1);
}

TEST_F(SoundTest, ATasksRunsReadItsLatestPlayAndItsProgressReceiverStays) {
    using enum SoundDownloadTask::ERROR_CODE;
    // The manager exists but has not been initialised, so both plays are made while sound is not
    // ready and end up waiting together.
    MiddlewareSoundManager::Clear();
    SceneObject::Create("SoundSystemScene")->AddComponent<MiddlewareSoundManager>();
    SoundDownloadTask task;
    int progressCount = 0;
    task.OnUpdateDLProcess([&](IProcess&) { ++progressCount; });
    List<SoundDownloadTask::ERROR_CODE> firstErrors, latestErrors;
    // Both runs wait for sound, which the first one starts. By then the second play has emptied the name.
    task.Play(
        "MUSIC", true, false, [&](auto code) { firstErrors.push_back(code); }, [] { ADD_FAILURE(); });
    task.Play(
        "", true, false, [&](auto code) { latestErrors.push_back(code); }, [] { ADD_FAILURE(); });
    RunUntil([] { return MiddlewareSoundManager::Initialized(); });
    StepFrames(2);
    EXPECT_THAT(firstErrors, IsEmpty());
    // A run reads the task's name and listener when it goes on, not when Play was called. Both
    // runs therefore find the empty name and both tell the second listener, so two plays that
    // overlap need two tasks.
    EXPECT_THAT(latestErrors, ElementsAre(FILE_NAME_INVALID, FILE_NAME_INVALID));
    EXPECT_THAT(TakeRequests(".acb"), IsEmpty());
    EXPECT_EQ(notFoundCount, 0) << "each run had somebody to tell";

    // Each play sets the name and the flags anew; the progress receiver stays.
    EXPECT_TRUE(Succeeds([&](Action<> done, Action<>) { task.Play("MUSIC", done); }));
    EXPECT_THAT(TakeRequests(".acb"), ElementsAre("MUSIC.acb"));
    // The count is read and set back to zero in one step, so the check at the end speaks of the
    // later downloads alone.
    EXPECT_GT(std::exchange(progressCount, 0), 0);
    // The device has version 1 and the server now lists 2. With the third argument true the old
    // file is good enough and the play ends at once; the short form that follows sets the flag
    // back and fetches version 2.
    Publish("MUSIC.acb", served["Sounds/All/MUSIC.acb"].Body, 2);
    ASSERT_TRUE(Start());
    int completed = 0;
    task.Play("MUSIC", false, true, {}, [&] { ++completed; });
    EXPECT_EQ(completed, 1) << "an older version is allowed: at once";
    EXPECT_TRUE(Succeeds([&](Action<> done, Action<>) { task.Play("MUSIC", done); }));
    EXPECT_THAT(TakeRequests(".acb"), ElementsAre("MUSIC.acb")) << "and then no longer";
    EXPECT_GT(progressCount, 0);
}

TEST_F(SoundTest, ATaskInstallsEveryFileOfASheetThatIsNotCurrentInListOrder) {
    const Bytes bank = ToneBank({"click"}, "GAME_SE", {0.2f});
    // Publishing appends, so this order of calls is the order of the list, and with it the order
    // in which the files are expected to be asked for.
    const auto publishSheet = [&](int streamVersion, int bankVersion) {
        // The stream is listed before its bank.
        Publish("SE_GAME.awb", bank, streamVersion);
        Publish("SE_GAME.acb", bank, bankVersion);
    };
    publishSheet(1, 1);
    StartAndInstall();
    // The server's own handler is kept to be called from the wrapper and put back after each case.
    // The wrapper refers to variables of the loop body, so it must not stay in place beyond it.
    const auto serve = server.OnRequest;
    const struct {
        string Name;
        optional<std::pair<int, int>> Versions; ///< Published anew before the play.
        List<string>
            Installed; ///< In the order asked for, each with progress; none: completes inside `Play`.
    } cases[] = {
        {"MUSIC", {}, {}},
        {"LOCAL", {}, {}},
        {"SE_GAME", std::pair(2, 2), {"SE_GAME.awb", "SE_GAME.acb"}},
        {"SE_GAME", std::pair(3, 2), {"SE_GAME.awb", "SE_GAME.acb"}}, // the bank is current
        {"SE_GAME", {}, {}},
    };
    for (const auto& [name, versions, installed] : cases) {
        SCOPED_TRACE(name + (versions ? fmt::format(" {}/{}", versions->first, versions->second) : ""));
        // New versions take effect only with a new start, since that is when the server's list is
        // read. The case 3/2 raises the stream alone, yet both files are installed again: a sheet
        // that is not current is fetched whole.
        if (versions) {
            publishSheet(versions->first, versions->second);
            ASSERT_TRUE(Start());
        }
        SoundDownloadTask task;
        List<string> progressed;
        task.OnUpdateDLProcess([&](IProcess& process) {
            // Progress is reported many times for one file, so a name is noted just when it
            // differs from the last one noted.
            if (progressed.empty() || progressed.back() != process.Name())
                progressed.push_back(process.Name());
        });
        List<string> askedFor;
        server.OnRequest = [&](const ReceivedRequest& request) {
            // When the next file is asked for, the one before must already be cached. This proves
            // that the files are installed one after another and not merely requested in order.
            if (!askedFor.empty()) {
                EXPECT_TRUE(SoundFiles::IsCache(askedFor.back())) << "each file is installed before the next";
            }
            askedFor.push_back(request.Path().substr(request.Path().rfind('/') + 1));
            return serve(request);
        };
        bool isCompleted = false;
        task.Play(name, [&] { isCompleted = true; });
        // With nothing to install the callback has to run inside Play. In the other cases it must
        // not have run yet, so this line checks both directions.
        EXPECT_EQ(isCompleted, installed.empty());
        RunUntil([&] { return isCompleted; });
        EXPECT_EQ(askedFor, installed);
        EXPECT_EQ(progressed, installed);
        server.OnRequest = serve;
    }
}

TEST_F(SoundTest, TheManagerStartsOnceAndClearKeepsOnlyTheShippedList) {
    MiddlewareSoundManager::Clear();
    bool isAnswered = false;
    // The callback is queued, and no request is made, because a manager is needed to do the work.
    // It stays queued until another call comes after the manager exists.
    MiddlewareSoundManager::CallOrAdd([&] { isAnswered = true; }, [] { ADD_FAILURE(); });
    StepFrames(2);
    EXPECT_FALSE(isAnswered) << "without an instance the call only waits";
    EXPECT_THAT(server.Requests, IsEmpty());

    const Ref<SceneObject> scene = SceneObject::Create("SoundSystemScene");
    scene->AddComponent<MiddlewareSoundManager>();
    const Ref<MiddlewareSoundManager> instance = MiddlewareSoundManager::Instance();
    ASSERT_TRUE(instance);
    EXPECT_FALSE(MiddlewareSoundManager::DuringMeasurementOfLatency());
    EXPECT_EQ(MiddlewareSoundManager::EstimatedLatency(), LatencyDataManager::Load());
    // Twelve effect sources and one for each other kind. The twelve set the limit on effects that
    // can sound together, and their names count from Se0 to Se11.
    const List<Ref<SoundSource>> effects = MiddlewareSoundManager::Sources(SoundFileType::SE);
    ASSERT_EQ(effects.Count(), 12);
    EXPECT_EQ(effects[0]->Name(), "Se0");
    EXPECT_EQ(effects[11]->Name(), "Se11");
    EXPECT_EQ(effects[0]->GetParent()->Name(), "SeSources");
    EXPECT_EQ(effects[0]->GetParent()->GetParent()->GetLocalPositionX(), 9999);
    for (const SoundFileType kind : {SoundFileType::BGM, SoundFileType::VOICE, SoundFileType::JINGLE})
        EXPECT_EQ(MiddlewareSoundManager::Sources(kind).Count(), 1);

    bool isMeasuredAgain = false;
    // Calling it again has to answer without making the sources anew: the same objects are handed
    // out, and their parent still has twelve children, not twenty-four.
    instance->MiddlewareInit([&] { isMeasuredAgain = true; });
    EXPECT_TRUE(isMeasuredAgain) << "the estimate answers at once";
    EXPECT_EQ(MiddlewareSoundManager::Sources(SoundFileType::SE), effects) << "the sources are made once";
    EXPECT_EQ(effects[0]->GetParent()->ChildCount(), 12);

    // A second manager does not take the place of the first. If it did, the sources handed out
    // before would belong to a manager no longer in use.
    SceneObject::Create("Second")->AddComponent<MiddlewareSoundManager>();
    StepFrames(1);
    EXPECT_EQ(MiddlewareSoundManager::Instance(), instance);

    // The queued call is served by the next one, whose `Init` runs once for both.
    bool isSecondAnswered = false;
    MiddlewareSoundManager::CallOrAdd([&] {
        EXPECT_TRUE(isAnswered) << "callers are served in the order they came";
        isSecondAnswered = true;
    });
    RunUntil([&] { return isSecondAnswered; });
    // Two callers but a single request for the list, so the initialisation is shared between them.
    EXPECT_THAT(TakeRequests(".json"), ElementsAre("MiddlewareVersionList.json"));

    // The instance, both version lists and the initialised state go, while the one shipped record
    // stays, because it comes with the game and not from the server.
    MiddlewareSoundManager::Clear();
    StepFrames(1);
    EXPECT_FALSE(MiddlewareSoundManager::Initialized());
    EXPECT_FALSE(MiddlewareSoundManager::Instance());
    EXPECT_THAT(MiddlewareSoundManager::GlobalVersionList(), IsEmpty());
    EXPECT_THAT(MiddlewareSoundManager::LocalVersionList(), IsEmpty());
    EXPECT_EQ(MiddlewareSoundManager::InternalSoundList().Count(), 1);
    EXPECT_FALSE(SeTypeExt::Play(SeType::GACHA_CHEER).IsValid()) << "the cleared sources play nothing";
    bool hasStopped = false;
    BgmPlayer::Stop(1, [&] { hasStopped = true; });
    EXPECT_TRUE(hasStopped) << "with nothing to stop, the music calls back at once";
}

TEST_F(SoundTest, EffectsOfOneFrameAddUpToTwelve) {
    StartListening();
    ButtonSeTypeExtensions::Play(BUTTON_SE_TYPE::DECIDE_1);
    SeTypeExt::Play(SeType::GACHA_CHEER, 0.5f);
    // The button's effect plays at full volume and the second at half: (0.2 + 0.2 * 0.5) times the
    // effects category's 0.5 makes 0.15.
    EXPECT_NEAR(Hear(), (0.2f + 0.1f) * 0.5f, 0.005f);

    // Two of the twelve sources are still busy, so ten looped effects fill the rest and the next
    // play is refused with an invalid controller. No running effect is cut off to make room.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(SeTypeExt::Play(SeType::GACHA_CHEER, true).IsValid());
    EXPECT_FALSE(SeTypeExt::Play(SeType::GACHA_CHEER).IsValid());
    // The ten loops stop and the two first effects go on, so the level is 0.15 as before. After a
    // further second they have run out by themselves.
    SePlayer::StopAllIfLoop();
    EXPECT_NEAR(Hear(), 0.15f, 0.005f);
    Audio::Mix(1);
    EXPECT_NEAR(Hear(), 0, 0.001f);
}

TEST_F(SoundTest, MusicPlaysOnFadesAndFollowsItsSetting) {
    StartListening();
    const SoundController music = BgmTypeExt::Play(BgmType::HOME);
    EXPECT_NEAR(Hear(), 0.16f, 0.005f);
    // Asking for the piece that is already playing must not restart it: the position remains at
    // the 200 ms of the one block heard.
    BgmTypeExt::Play(BgmType::HOME);
    EXPECT_NEAR(music.Handle()->TimeMs(), 200, 2);
    BgmTypeExt::Play(BgmType::GACHA_MENU);
    EXPECT_NEAR(Hear(), 0.16f, 0.005f) << "one piece at a time";

    GameSettingData setting;
    // Step 12 is held at full volume, so from here on the music's level is the tone's 0.4 without
    // the default factor.
    setting.m_bgmSettingData.SetVolume(12);
    SoundSetting::ApplayGameSoundData(setting);
    bool hasEnded = false;
    BgmPlayer::Stop(1, [&] { hasEnded = true; });
    // A fade takes its first step inside the call, with the last frame's 0.2 s: the volume falls
    // from 1 to 0.8 before anything is heard. The four blocks follow at 0.6, 0.4, 0.2 and 0.
    for (const float volume : {0.6f, 0.4f, 0.2f, 0.f}) EXPECT_NEAR(Hear(), 0.4f * volume, 0.005f);
    // At volume 0 the source still plays. One frame stops it and the next notices the stop and
    // calls back, hence two.
    StepFrames(2);
    EXPECT_TRUE(hasEnded && BgmPlayer::IsStop());

    // The three calls come without a frame in between, so the new piece starts while the old one's
    // fade is pending. After a second, twice the fade's length, the new piece must sound at its
    // full 0.4.
    BgmTypeExt::Play(BgmType::HOME);
    BgmPlayer::Stop(0.5f);
    BgmTypeExt::Play(BgmType::GACHA_MENU);
    StepSeconds(1);
    EXPECT_NEAR(Hear(), 0.4f, 0.005f) << "the old piece's fade leaves the new one alone";
}

TEST_F(SoundTest, CueInformationIsReadFromTheListedBankAndRegistrationsOutliveTheTitle) {
    StartListening();
    const Ref<MiddlewareSoundManager> manager = MiddlewareSoundManager::Instance();
    EXPECT_EQ(MiddlewareSoundManager::GetCueInfo("MUSIC", "gacha").Name, "gacha");
    // The second string stays empty: it is the path of the stream, which this sheet does not have.
    const string bankFile = SoundFiles::GetFileFullPath(SoundFiles::FilesOf("MUSIC")[0]), waveFile;
    // Registered directly, past the lists. That makes the sheet known to the middleware, but
    // GetCueInfo goes by the lists and so gives an empty result for it below, even for a cue that
    // the bank contains.
    ASSERT_TRUE(manager->AddCueSheet("UNLISTED", bankFile, waveFile)->Bank);
    const Ptr<CueSheet> registered = MiddlewareSoundManager::GetCueSheet("UNLISTED");
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->Name, "UNLISTED");
    EXPECT_TRUE(registered->Bank);
    for (const auto& [sheet, cue] : {std::pair{"", "home"}, {"UNLISTED", "home"}, {"MUSIC", "no such cue"}}) {
        const CueInfo info = MiddlewareSoundManager::GetCueInfo(sheet, cue);
        EXPECT_TRUE(info.Name.empty() && info.LengthMs == 0 && info.Id == 0) << sheet << " " << cue;
    }

    // A bank that cannot be opened is registered without one, so finding a sheet is not enough: a
    // caller has to look at its Bank too. An empty name, in contrast, is not registered at all.
    const Ptr<CueSheet> broken = manager->AddCueSheet("BROKEN", "nowhere.acb", "");
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->Name, "BROKEN");
    EXPECT_FALSE(broken->Bank);
    ASSERT_TRUE(MiddlewareSoundManager::GetCueSheet("BROKEN")) << "registered, though without a bank";
    EXPECT_FALSE(MiddlewareSoundManager::GetCueSheet("BROKEN")->Bank);
    EXPECT_FALSE(manager->AddCueSheet("", bankFile, waveFile));
    EXPECT_FALSE(MiddlewareSoundManager::GetCueSheet(""));

    MiddlewareSoundManager::Clear();
    EXPECT_TRUE(MiddlewareSoundManager::GetCueSheet("UNLISTED")) << "the middleware keeps its registrations";
    MiddlewareSoundManager::RemoveCueSheet("UNLISTED");
    EXPECT_FALSE(MiddlewareSoundManager::GetCueSheet("UNLISTED"));
}

// Once sound is ready a caller is answered at once and never told of a failure; a sheet that is registered
// with its bank plays though its files have gone meanwhile, without a second registration.
TEST_F(SoundTest, AReadySoundAnswersAtOnceAndARegisteredSheetIsNotLookedForAgain) {
    StartAndInstall();
    bool isAnswered = false;
    MiddlewareSoundManager::CallOrAdd([&] { isAnswered = true; }, [] { ADD_FAILURE(); });
    EXPECT_TRUE(isAnswered);
    ASSERT_TRUE(MiddlewareSoundManager::SafeAddCueSheet("MUSIC"));
    // The pointer to the bank is kept for comparison. With the file deleted, the same pointer
    // after the second call proves that nothing was opened again.
    const Ptr<SoundBank> bank = MiddlewareSoundManager::GetCueSheet("MUSIC")->Bank;
    std::filesystem::remove(device / "Sounds/MUSIC.acb");
    EXPECT_TRUE(MiddlewareSoundManager::SafeAddCueSheet("MUSIC"));
    EXPECT_EQ(MiddlewareSoundManager::GetCueSheet("MUSIC")->Bank, bank);
    // A failure reported late would reach the callback passed above within these frames and fail
    // the test.
    StepFrames(3);
}

// A failed start stays failed until the return to the title: later callers only wait.
TEST_F(SoundTest, CallersAfterAFailedStartWaitUntilTheTitleClearsIt) {
    served["Sounds/MiddlewareVersionList.json"] = Reply{.Status = 404};
    EXPECT_FALSE(Start());
    EXPECT_EQ(dialogCount, 1);
    // Takes the failed start's request out of the log, so that the empty result further down shows
    // that the waiting caller caused no new attempt.
    TakeRequests(".json");
    bool isAnswered = false;
    MiddlewareSoundManager::CallOrAdd([&] { isAnswered = true; });
    StepSeconds(1);
    EXPECT_FALSE(isAnswered);
    EXPECT_THAT(TakeRequests(".json"), IsEmpty());

    served["Sounds/MiddlewareVersionList.json"] = {.Body = Packed(list)};
    EXPECT_TRUE(Start());
    EXPECT_FALSE(isAnswered) << "the title's clear drops the callers that waited";
}

// The title's version lists alone: a list that cannot be had ends in the caller's failure and the dialog, and
// the flag of the run is cleared either way.
TEST_F(SoundTest, TheVersionListsAloneCallOneOfTheirCallbacksAndClearTheirFlag) {
    // The failing round comes first, so the second one also shows that a failed run does not block
    // the next.
    for (const bool isServed : {false, true}) {
        SCOPED_TRACE(isServed);
        if (isServed)
            served["Sounds/MiddlewareVersionList.json"] = {.Body = Packed(list)};
        else
            served["Sounds/MiddlewareVersionList.json"] = Reply{.Status = 404};
        dialogCount = 0;
        List<string> heard;
        MiddlewareSoundManager::InitVersion([&] { heard.push_back("success"); },
                                            [&] { heard.push_back("failure"); });
        // The flag is set inside the call, before the first frame, and has dropped again by the
        // time the callback has been heard.
        EXPECT_TRUE(MiddlewareSoundManager::IsInitialingVersion());
        RunUntil([&] { return !heard.empty(); });
        EXPECT_THAT(heard, ElementsAre(isServed ? "success" : "failure"));
        EXPECT_FALSE(MiddlewareSoundManager::IsInitialingVersion());
        EXPECT_EQ(dialogCount, isServed ? 0 : 1);
    }
}

// The return to the title drops the callers waiting for the start to succeed, not those waiting for it to
// fail.
TEST_F(SoundTest, TheTitlesClearKeepsTheCallersWaitingForAFailedStart) {
    MiddlewareSoundManager::Clear();
    List<string> heard;
    // There is no manager at this point, so both callbacks are queued. Start clears first, which
    // drops the success, and then fails against the missing list, which leaves "failure" as the
    // single entry.
    MiddlewareSoundManager::CallOrAdd([&] { heard.push_back("success"); },
                                      [&] { heard.push_back("failure"); });
    served["Sounds/MiddlewareVersionList.json"] = Reply{.Status = 404};
    EXPECT_FALSE(Start());
    EXPECT_THAT(heard, ElementsAre("failure"));
}

TEST_F(SoundTest, StoppingEveryEffectCallsBackAtOnceOrAfterTheFade) {
    StartListening();
    ASSERT_TRUE(SePlayer::Play(SeType::GACHA_CHEER, false, 1));
    // The callbacks add 1, 10 and 100, so the sum shows which of them ran and how often: 11 means
    // the first two once each.
    int endCount = 0;
    // Without a fade there is nothing to finish early, so the action returned does nothing, and
    // the same one is handed out again by the next call of this kind.
    const Action<> first = SePlayer::StopAll(0, [&] { ++endCount; });
    EXPECT_EQ(endCount, 1);
    EXPECT_EQ(MiddlewareSoundManager::Sources(SoundFileType::SE)[0]->Status(), SoundStatus::Stop);
    EXPECT_TRUE(SePlayer::StopAll(0) == first) << "the cached do-nothing callback";

    // The effects are stopped already, yet the callback waits for the length of the fade: not
    // after 1.4 s, but by 1.6 s. StopAllIfLoop differs, as it answers at once when no loop is
    // running.
    SePlayer::StopAll(1.5f, [&] { endCount += 10; });
    StepSeconds(1.4f);
    EXPECT_EQ(endCount, 1);
    StepSeconds(0.2f);
    EXPECT_EQ(endCount, 11);

    SePlayer::StopAllIfLoop(1, [&] { endCount += 100; });
    EXPECT_EQ(endCount, 111) << "no looped effect to wait for";
}

TEST_F(SoundTest, EffectsAndLinesAskForLowLatencyVoicesAndStopAtOnceWithoutAFade) {
    StartListening();
    const Ref<SoundSource> effect = SePlayer::Play(SeType::GACHA_CHEER, false, 1);
    ASSERT_TRUE(effect);
    // The flag is a property of the source and is chosen by the kind of sound: set for a short
    // effect, where a delay would be noticed, and left off for music.
    EXPECT_TRUE(effect->UseLowLatencyPlayback);
    const Ref<SoundSource> music = BgmPlayer::Play("HOME");
    ASSERT_TRUE(music);
    EXPECT_FALSE(music->UseLowLatencyPlayback);

    bool hasEnded = false;
    // A fade of length 0 stops the source and calls back before returning, and the result is empty
    // because no fade is left that could be finished early.
    EXPECT_FALSE(MiddlewareSoundManager::StopSound(music, 0, [&] { hasEnded = true; }));
    EXPECT_TRUE(hasEnded);
    EXPECT_EQ(music->Status(), SoundStatus::Stop);
}

TEST_F(SoundTest, AButtonOfNoKindAsksForTheLocalEffectNone) {
    StartListening();
    const Ref<SoundSource> first = MiddlewareSoundManager::Sources(SoundFileType::SE)[0];
    ButtonSeTypeExtensions::Play(BUTTON_SE_TYPE::NONE);
    // Two reasons could keep the source unused, no request or no row. Loading a row named NONE
    // tells them apart: the next play then uses it, so the request is made either way.
    EXPECT_TRUE(first->CueName.empty()) << "silent without a row";
    LocalSeTable::LoadFromCsv("DECISION_01,LOCAL,click,\nNONE,LOCAL,click,\n");
    ButtonSeTypeExtensions::Play(BUTTON_SE_TYPE::NONE);
    EXPECT_EQ(first->CueName, "click");
}

TEST_F(SoundTest, AnIdolsShippedLinesAreNamedWithThreeDigitsAtLeast) {
    StartListening();
    LocalVoiceTable::LoadFromCsv("CHARA_INTRODUCE_007,LOCAL,click,\nTITLE_CALL_001,LOCAL,click,\n");
    const Ref<SoundSource> voice = MiddlewareSoundManager::Sources(SoundFileType::VOICE)[0];
    // Row TITLE_CALL_001 exists, so a name cut to its last three digits would wrongly play it for
    // 1001. The id is filled up to three digits and longer ones are kept whole.
    VoicePlayer::PlayTitleCall(1001);
    EXPECT_TRUE(voice->CueSheet.empty()) << "TITLE_CALL_1001 has no row";
    VoicePlayer::PlayCharaIntroduce(7);
    EXPECT_EQ(voice->CueSheet, "LOCAL");
    EXPECT_NE(voice->Status(), SoundStatus::Stop);
    // The source is emptied by hand before the next play, as the sheet name of the last one would
    // otherwise satisfy the check.
    voice->Stop();
    voice->CueSheet.clear();
    VoicePlayer::PlayTitleCall(1);
    EXPECT_EQ(voice->CueSheet, "LOCAL");

    EXPECT_TRUE(VoiceHandle::GetHandle("VOICE_COMMON_007"));
    EXPECT_FALSE(VoiceHandle::GetHandle("VOICE_COMMON_007.acb")) << "the name is taken as it is given";
}

TEST_F(SoundTest, MusicRestartsWhenAskedAbsolutelyOrAfterAStop) {
    StartListening();
    const Ref<SoundSource> music = BgmPlayer::Play(BgmType::HOME);
    ASSERT_TRUE(music);
    Hear();
    // Counted after the first play, so the table below speaks of additional starts alone.
    const u32 plays = music->PlayCount();
    // The rows build on one another: the first adds no start, the second one and the third one
    // more. A row put in between has to raise the counts after it.
    const struct {
        const char* step;
        std::function<void()> act;
        u32 playsAfter;
    } steps[] = {
        {"asked again", [] { BgmPlayer::Play(BgmType::HOME); }, plays},
        {"asked absolutely at 1.5 s", [] { BgmPlayer::Play(BgmType::HOME, true, true, 1500); }, plays + 1},
        {"asked after a stop", [] { BgmPlayer::Stop(0), BgmPlayer::Play(BgmType::HOME); }, plays + 2},
    };
    for (const auto& [step, act, playsAfter] : steps) {
        act();
        EXPECT_EQ(music->PlayCount(), playsAfter) << step;
    }
    // The last argument is the starting position in milliseconds; the source reports it at once,
    // before a frame has been mixed.
    BgmPlayer::Play(BgmType::HOME, true, true, 1500);
    EXPECT_NEAR(music->TimeMs(), 1500, 2);
}

TEST_F(SoundTest, ACategorysVolumeIsHeldBetweenSilenceAndFull) {
    // The value is read back through the manager and compared exactly, which works because 1 and 0
    // are the limits themselves and 0.3 passes through unchanged.
    for (const auto& [volume, held] : {std::pair{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.3f, 0.3f}}) {
        SoundCategoryExt::SetCategoryVolume(SoundCategory::GAME_SE, volume);
        EXPECT_EQ(MiddlewareSoundManager::GetCategoryVolume("GAME_SE"), held) << volume;
    }
}

TEST_F(SoundTest, DeletingASheetRemovesItsInstalledFilesAndKeepsTheDevicesList) {
    Publish("SE_GAME.acb", ToneBank({"click"}, "GAME_SE", {0.2f}));
    Publish("SE_GAME.awb", ToneBank({"click"}, "GAME_SE", {0.2f}));
    StartAndInstall();
    ASSERT_TRUE(CueSheetTypeExt::IsCache(CueSheetType::SE_GAME));
    // The size is remembered because deletion is to touch the disk alone. The records stay behind,
    // so a record on the device's list is no proof that its file is there; IsCache says no because
    // it looks for the file too.
    const size_t held = MiddlewareSoundManager::LocalVersionList().size();
    CueSheetTypeExt::Delete(CueSheetType::SE_GAME);
    EXPECT_FALSE(FileExists(device / "Sounds/SE_GAME.acb"));
    EXPECT_FALSE(FileExists(device / "Sounds/SE_GAME.awb"));
    EXPECT_FALSE(CueSheetTypeExt::IsCache(CueSheetType::SE_GAME));
    EXPECT_EQ(MiddlewareSoundManager::LocalVersionList().size(), held);
    EXPECT_TRUE(
        MiddlewareVersionDataExt::FindAtFileName(MiddlewareSoundManager::LocalVersionList(), "SE_GAME.awb"));
}

TEST_F(SoundTest, AFadeEndsTheFrameAfterItsSourceHasStopped) {
    StartListening();
    const Ref<SoundSource> source = MiddlewareSoundManager::Sources(SoundFileType::BGM)[0];
    // The frame of 0.25 s after the play is part of the set-up: a fade takes its first step with
    // the length of the last frame.
    const auto play = [&] {
        ASSERT_TRUE(
            MiddlewareSoundManager::PlaySound(source, "MUSIC", "home", {.Volume = 0.8f, .IsLoop = true}));
        Frame::Step(0.25f, false);
    };
    play();
    bool hasEnded = false;
    MiddlewareSoundManager::SoundFade(source, 0.8f, 0, 1, [&] { hasEnded = true; });
    // The first value is read right after the call: 0.8 less a quarter of 0.8 is already 0.6.
    // Three more frames give 0.4, 0.2 and 0, so the fade of one second needs three frames after
    // its start and not four.
    List<float> volumes{source->Volume()};
    for (int frame = 0; frame < 3; ++frame) {
        Frame::Step(0.25f, false);
        volumes.push_back(source->Volume());
    }
    EXPECT_THAT(volumes, ElementsAre(FloatNear(0.6f, 1e-4f), FloatNear(0.4f, 1e-4f), FloatNear(0.2f, 1e-4f),
                                     FloatNear(0, 1e-4f)));
    EXPECT_EQ(source->Status(), SoundStatus::Playing) << "the last step only sets the volume";
    // This frame stops the source; the end is reported in the one after, because the fade looks at
    // the source's state before it decides to stop it.
    Frame::Step(0.25f, false);
    EXPECT_EQ(source->Status(), SoundStatus::Stop);
    EXPECT_FALSE(hasEnded) << "the stop is read before the fade ends";
    Frame::Step(0.25f, false);
    EXPECT_TRUE(hasEnded);

    play();
    hasEnded = false;
    const Action<> finishNow =
        MiddlewareSoundManager::SoundFade(source, 0.8f, 0.1f, 1, [&] { hasEnded = true; });
    Frame::Step(0.25f, false);
    // Finishing early sets the target volume of 0.1 and stops the source inside the call. The
    // callback still waits for the next frame, so a caller must not expect it to have run when the
    // action returns.
    finishNow();
    EXPECT_EQ(source->Volume(), 0.1f);
    EXPECT_EQ(source->Status(), SoundStatus::Stop);
    EXPECT_FALSE(hasEnded);
    Frame::Step(0.25f, false);
    EXPECT_TRUE(hasEnded);
}

// A fade belongs to the sound it began on: a sound played on its source meanwhile keeps its volume and plays
// on. Once the fade has ended, its finish-now action has nothing left to finish: the end is not told twice,
// and a sound played since then is left alone too.
TEST_F(SoundTest, AFadeLeavesAloneASoundStartedOnItsSourceMeanwhile) {
    StartListening();
    const Ref<SoundSource> source = MiddlewareSoundManager::Sources(SoundFileType::BGM)[0];
    const auto play = [&](float volume) {
        ASSERT_TRUE(
            MiddlewareSoundManager::PlaySound(source, "MUSIC", "home", {.Volume = volume, .IsLoop = true}));
        Frame::Step(0.25f, false);
    };
    const auto steps = [](int count) {
        for (int frame = 0; frame < count; ++frame) Frame::Step(0.25f, false);
    };
    play(0.8f);
    int endCount = 0;
    MiddlewareSoundManager::SoundFade(source, 0.8f, 0, 1, [&] { ++endCount; });
    // The fade has begun to lower the volume when the second sound starts on the same source. Six
    // frames of 0.25 s are 1.5 s, well past the fade's one second, so any further step of the old
    // fade would show in the volume.
    steps(1);
    play(0.5f);
    steps(6);
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_EQ(source->Status(), SoundStatus::Playing);
    EXPECT_EQ(endCount, 1) << "the fade still ends";

    play(0.8f);
    endCount = 0;
    // A fade of half a second is over well within the six frames. The action is then called twice,
    // once with the stopped sound still on the source and once with a new one, and must change
    // nothing either time.
    const Action<> finishNow = MiddlewareSoundManager::SoundFade(source, 0.8f, 0, 0.5f, [&] { ++endCount; });
    steps(6);
    ASSERT_EQ(endCount, 1);
    finishNow();
    steps(3);
    EXPECT_EQ(endCount, 1) << "the same sound, stopped already";
    play(0.5f);
    finishNow();
    steps(3);
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_EQ(source->Status(), SoundStatus::Playing);
    EXPECT_EQ(endCount, 1);
}

// The first source that names neither a cue sheet nor a cue is free.
TEST_F(SoundTest, AnUnusedSourceNamesNoCue) {
    StartListening();
    const List<Ref<SoundSource>> effects = MiddlewareSoundManager::Sources(SoundFileType::SE);
    ASSERT_GE(effects.Count(), 3);
    // A source is free only when both names are empty, so one with a cue alone and one with a
    // sheet alone are passed over. A null entry in the list is skipped, and with no free source
    // the result is null.
    effects[0]->CueSheet = "";
    effects[0]->CueName = "click";
    effects[1]->CueSheet = "LOCAL";
    effects[1]->CueName = "";
    effects[2]->CueSheet = effects[2]->CueName = "";
    EXPECT_EQ(MiddlewareSoundManager::GetUnuseSoundSource({effects[0], effects[1], effects[2]}), effects[2]);
    EXPECT_EQ(MiddlewareSoundManager::GetUnuseSoundSource({effects[0], nullptr, effects[2]}), effects[2]);
    EXPECT_FALSE(MiddlewareSoundManager::GetUnuseSoundSource({effects[0], effects[1]}));
}

// A source stops what it plays before it plays again, unless the new sound is to sound beside it.
TEST_F(SoundTest, ASecondSoundOnASourceEndsTheFirstUnlessDuplicatesAreAllowed) {
    StartListening();
    const Ref<SoundSource> source = MiddlewareSoundManager::Sources(SoundFileType::SE)[0];
    for (const bool enableDuplicate : {false, true}) {
        SCOPED_TRACE(enableDuplicate);
        Ptr<Playback> first, second;
        // Both sounds are looped, so neither can end by itself and a removed first playback can
        // only be the work of the second play.
        ASSERT_TRUE(MiddlewareSoundManager::PlaySound(source, "LOCAL", "click",
                                                      {.IsLoop = true, .IsLocalSound = true},
                                                      [&](Ptr<Playback> playback) { first = playback; }));
        Hear();
        ASSERT_TRUE(MiddlewareSoundManager::PlaySound(
            source, "LOCAL", "click",
            {.EnableDuplicate = enableDuplicate, .IsLoop = true, .IsLocalSound = true},
            [&](Ptr<Playback> playback) { second = playback; }));
        Hear();
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->GetStatus() != Playback::Status::Removed, enableDuplicate);
        EXPECT_NE(second->GetStatus(), Playback::Status::Removed);
        // The stop and the block mixed after it clear the source before the next round, so that
        // the loops of one round do not reach into the other.
        source->Stop();
        Hear();
    }
}

// The list's fetch has a budget of 15 s: taken to 0 it goes on waiting, and fails once it falls below.
TEST_F(SoundTest, TheListFailsOnlyOnceItsFifteenSecondsAreMoreThanUsedUp) {
    served["Sounds/MiddlewareVersionList.json"] = {.Body = Packed(list), .How = Reply::Delivery::Held};
    optional<bool> isLoaded;
    SoundFiles::LoadVersionData(
        server.Url() + "Sounds/MiddlewareVersionList.json", [&](const SoundFileList&) { isLoaded = true; },
        [&] { isLoaded = false; });
    // The request is made in the next frame, which counts.
    for (int frame = 0; frame < 3; ++frame) Frame::Step(5, false);
    EXPECT_FALSE(isLoaded.has_value()) << "15 s taken";
    Frame::Step(0.5f, false);
    EXPECT_EQ(isLoaded, false);
}

// A first start, from an empty device list, lists exactly the shipped files; entering a file that no list
// names writes nothing and still calls back.
TEST_F(SoundTest, AFirstStartListsTheShippedFilesAndAnUnlistedFileIsNotEntered) {
    ASSERT_TRUE(Start());
    ASSERT_EQ(SoundFiles::LocalVersionList().Count(), 1);
    EXPECT_EQ(SoundFiles::LocalVersionList()[0].FileName, "LOCAL.acb");
    EXPECT_EQ(SoundFiles::LocalVersionList()[0].Version, 1);
    // The saved text is compared as well as the list in memory, because an entry could be written
    // to one and not to the other.
    const string saved = SaveDataManager::Load(SaveDataType::MIDDLEWARE_SOUND_VERSION);
    bool isCompleted = false;
    MiddlewareSoundManager::UpdateLocalVersion("NOT_LISTED.acb", [&] { isCompleted = true; });
    EXPECT_TRUE(isCompleted);
    EXPECT_EQ(SoundFiles::LocalVersionList().Count(), 1);
    EXPECT_EQ(SaveDataManager::Load(SaveDataType::MIDDLEWARE_SOUND_VERSION), saved);
}

// A temporary file lasts until the title: the refresh empties its folder, its device record stays, and it
// counts as neither cached nor downloaded.
TEST_F(SoundTest, ARefreshOfTheTemporaryFoldersLeavesTheRecordOfAFileItDeleted) {
    Publish("TEMP.acb", ToneBank({"1"}, "GAME_VOICE", {0.1f}));
    // The install type cannot be passed to Publish, so the record it has just appended is changed
    // and the list served again, before Start reads it.
    list.Table.back().InstallTypeName = "TEMP";
    served["Sounds/MiddlewareVersionList.json"] = {.Body = Packed(list)};
    ASSERT_TRUE(Start());
    // NONE is passed here, yet the file goes to Temp: for a listed file the install type in its
    // record decides the folder.
    const List<MiddlewareFilePathInfo> files = SoundFiles::CreatePath("TEMP", SoundDirectoryType::NONE);
    ASSERT_EQ(files.Count(), 1);
    EXPECT_EQ(files[0].StoragePath, string(device / "Sounds/Temp/TEMP.acb"));
    EXPECT_TRUE(Succeeds([&](Action<> done, Action<> failed) {
        MiddlewareSoundManager::Instance()->PreInstall(files[0], done, failed, {}, 30);
    }));
    EXPECT_TRUE(MiddlewareSoundManager::IsCache("TEMP.acb") && MiddlewareSoundManager::IsDownloaded("TEMP"));

    MiddlewareSoundManager::RefreshTempDirectory();
    // The scenario voice folder lies within Temp and has to exist again after the refresh;
    // is_empty would throw for a missing folder.
    EXPECT_TRUE(std::filesystem::is_empty(device / "Sounds/Temp/AdvScenarioVoice") &&
                !FileExists(device / "Sounds/Temp/TEMP.acb"));
    EXPECT_TRUE(MiddlewareVersionDataExt::FindAtFileName(SoundFiles::LocalVersionList(), "TEMP.acb"));
    EXPECT_FALSE(MiddlewareSoundManager::IsCache("TEMP.acb") || MiddlewareSoundManager::IsDownloaded("TEMP"));
}

// The list file's download hands on the bytes as they came; decoding them is the list's load.
TEST_F(SoundTest, AListFileIsDownloadedAsItIsAndAMissingOneFails) {
    // A text that is not packed would fail to decode as a list, so receiving it unchanged proves
    // that this step does not look inside.
    served["Sounds/raw"] = {.Body = ToBytes("not packed")};
    optional<string> received;
    bool hasFailed = false;
    MiddlewareSoundManager::DoDownloadVersionFile(
        server.Url() + "Sounds/raw", [&](const Bytes& body) { received = string(AsText(body)); },
        [&] { hasFailed = true; });
    RunUntil([&] { return received.has_value(); });
    EXPECT_EQ(received, "not packed");
    MiddlewareSoundManager::DoDownloadVersionFile(
        server.Url() + "Sounds/missing", [](const Bytes&) { ADD_FAILURE(); }, [&] { hasFailed = true; });
    RunUntil([&] { return hasFailed; });
}

/// A music row of a song with its music and preview music rows and its non_playable_flag, all else empty.
string SongRow(u32 id, string_view bgmType, string_view previewBgmType = "",
               string_view nonPlayableFlag = "") {
    // The row has 36 cells, and the columns are found by position: 0 the id, 9 and 10 the two
    // music rows, 33 the flag. Cells are joined without quoting, so a value must not contain a
    // comma.
    List<string> cells(36);
    cells[0] = std::to_string(id);
    cells[9] = bgmType;
    cells[10] = previewBgmType;
    cells[33] = nonPlayableFlag;
    string csv = cells[0];
    for (size_t i = 1; i < cells.size(); ++i) csv += "," + cells[i];
    return csv;
}

// The songs on the device are listed in table order, without those that cannot be played.
TEST_F(SoundTest, TheDownloadedSongsAreThePlayableOnesOnTheDeviceInTableOrder) {
    // Four songs in the order 3, 2, 1, 4. Song 2 is marked as not playable and song 4 names a
    // music row that does not exist, which leaves 3 and 1, in the table's order and not sorted by
    // id.
    MusicTable::LoadFromCsv(SongRow(3, "HOME") + "\n" + SongRow(2, "HOME", "", "1") + "\n" +
                            SongRow(1, "HOME") + "\n" + SongRow(4, "NO_SUCH_ROW"));
    ASSERT_TRUE(Start());
    EXPECT_THAT(MusicDownloadUtils::GetDownloadedList(), testing::IsEmpty());
    EXPECT_TRUE(Succeeds([](Action<> done, Action<>) { SoundBulkDounloadTask().Play(done); }));
    EXPECT_THAT(MusicDownloadUtils::GetDownloadedList(), testing::ElementsAre(3u, 1u));
    // The constructor does not reload the music table, so a test that fills it empties it again,
    // or its songs would still be there for the next one.
    MusicTable::LoadFromCsv("");
}

TEST_F(SoundTest, AScreensSongsKeepTheMarksTheyWereMadeWith) {
    MusicTable::LoadFromCsv(SongRow(1, "HOME") + "\n" + SongRow(2, "NO_SUCH_ROW"));
    ASSERT_TRUE(Start());
    // Song 1 is in the list twice, which must do no harm. Song 2 has a row whose music is missing,
    // and the second downloader below is made without any songs.
    const List<Ptr<MusicData>> songs{New<MusicData>(1u), New<MusicData>(2u), New<MusicData>(1u)};
    MusicDownloader before(songs), nothing;
    EXPECT_TRUE(Succeeds([](Action<> done, Action<>) { SoundBulkDounloadTask().Play(done); }));

    // IsDownloaded answers from the mark set at construction, IsDownloadedCore asks the device
    // now. After a download a screen therefore needs a new downloader before its marks change.
    EXPECT_FALSE(before.IsDownloaded(1)) << "marked when the screen was made";
    EXPECT_TRUE(before.IsDownloadedCore(1));
    const MusicDownloader after(songs);
    EXPECT_TRUE(after.IsDownloaded(1));
    EXPECT_FALSE(after.IsDownloaded(2)) << "a song without its music row";
    EXPECT_FALSE(after.IsDownloaded(3)) << "a song outside the list";
    EXPECT_FALSE(nothing.IsDownloaded(1) || nothing.IsDownloadedCore(1));
    EXPECT_TRUE(MusicDownloadUtils::IsDownloaded(*MusicTable::FindAtMusicId(1)));

    int calls = 0;
    // A song that is not in the downloader's list is ignored: no question, no callback. The sum of
    // 1 comes from the second call alone.
    nothing.Download(1, [&] { ++calls; });
    MusicDownloader(after).SafeDownload(1, [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "only the song that is there, at once";

    // A song whose music the tables lack is bad data: asked and answered, its download throws, which the
    // frame turns into the error dialog, and it is still not there.
    ContentEvents::ConfirmationAsked +=
        Weak(this, [](const string&, const string&, const Action<>& ok) { ok(); });
    MusicDownloader unlisted({songs[0], songs[1], New<MusicData>(5u)});
    // A song of the list that the music table lacks altogether is asked for alike.
    for (const u32 id : {2u, 5u}) {
        EXPECT_ANY_THROW(unlisted.Download(id, [&] { ++calls; })) << id;
        // One frame later the count is checked, so a success reported after the exception would be
        // caught as well.
        Frame::Step(1, false);
        EXPECT_EQ(calls, 1) << "no success for a song without its music";
        EXPECT_FALSE(unlisted.IsDownloaded(id));
    }
    MusicTable::LoadFromCsv("");
}

// The question comes first even for a song that is all there; a cancel ends everything, and after OK a song
// with nothing missing completes at once.
TEST_F(SoundTest, ASongsDownloadAsksFirstAndFetchesOnlyWhatIsMissing) {
    MusicTable::LoadFromCsv(SongRow(1, "HOME"));
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Succeeds([](Action<> done, Action<>) { SoundBulkDounloadTask().Play(done); }));
    List<string> messages;
    Action<> ok;
    // The listener keeps the confirmation instead of calling it, so the test decides when, or
    // whether, the answer comes.
    ContentEvents::ConfirmationAsked +=
        Weak(this, [&](const string&, const string& message, const Action<>& yes) {
            messages.push_back(message);
            ok = yes;
        });
    int calls = 0;
    const auto task = New<MusicDownloadTask>();
    const auto song = New<MusicData>(1u);
    // The question is asked, but ok is not called, and a frame passes without an answer. That
    // counts as a cancel, and the second Play has to ask anew, which makes the two messages
    // counted below.
    task->Play(song, [&] { ++calls; });
    Frame::Step(1, false);
    EXPECT_EQ(calls, 0) << "cancelled";
    task->Play(song, [&] { ++calls; });
    ok();
    EXPECT_EQ(calls, 1) << "nothing to fetch, so at once";
    EXPECT_THAT(messages, testing::Each(testing::StartsWith("The song's sound will be downloaded.\n")));
    EXPECT_EQ(messages.size(), 2u);

    // A cue sheet that the server does not list has no file missing either.
    BgmTable::LoadFromCsv("HOME,MUSIC,home,\nLOST,NO_SUCH_SHEET,lost,\n");
    MusicTable::LoadFromCsv(SongRow(2, "LOST"));
    // The row LOST names a sheet that no list holds, so there is nothing to fetch, and the task
    // completes without raising the error that SoundDownloadTask shows for an unknown sheet.
    task->Play(New<MusicData>(2u), [&] { ++calls; });
    ok();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(notFoundCount, 0);
    MusicTable::LoadFromCsv("");
}

TEST_F(SoundTest, APreviewPlaysOnWhenAskedAgainAndGivesUpItsSheetForTheNextSong) {
    // The first bank's level rises from 0.2 to 0.8, so the loudness tells how far it has played.
    // The second has one level throughout.
    Publish("PREVIEW_A.acb", ToneBank({"a"}, "GAME_BGM", {0.2f, 0.8f, 0.8f}, true));
    Publish("PREVIEW_B.acb", ToneBank({"b"}, "GAME_BGM", {0.5f, 0.5f}, true));
    BgmTable::LoadFromCsv("PREVIEW_A,PREVIEW_A,a,\nPREVIEW_B,PREVIEW_B,b,\n");
    MusicTable::LoadFromCsv(SongRow(1, "", "PREVIEW_A") + "\n" + SongRow(2, "", "PREVIEW_B"));
    StartListening();

    MusicPreviewer::Play(1u);
    // After 0.6 s the tone has reached its louder part. Playing on gives 0.4 * 0.8 = 0.32, whereas
    // a restart would give 0.4 * 0.2 = 0.08.
    for (int i = 0; i < 3; ++i) Hear();
    MusicPreviewer::Play(1u);
    EXPECT_NEAR(Hear(), 0.4f * 0.8f, 0.005f) << "the same song's preview goes on, not from its start";
    ASSERT_TRUE(MiddlewareSoundManager::GetCueSheet("PREVIEW_A"));

    MusicPreviewer::Play(2u);
    EXPECT_NEAR(Hear(), 0.4f * 0.5f, 0.005f);
    EXPECT_FALSE(MiddlewareSoundManager::GetCueSheet("PREVIEW_A")) << "the last song's sheet is let go";
    MusicPreviewer::Stop();
    EXPECT_FALSE(MiddlewareSoundManager::GetCueSheet("PREVIEW_B"));
    MusicTable::LoadFromCsv("");
}

TEST_F(SoundTest, APreviewWithTheMusicOffStartsNothingAndLetsTheMenusSheetBe) {
    Publish("HOME.acb", ToneBank({"home"}, "GAME_BGM", {0.5f}, true));
    Publish("PREVIEW_A.acb", ToneBank({"a"}, "GAME_BGM", {0.2f}, true));
    BgmTable::LoadFromCsv("HOME,HOME,home,\nPREVIEW_A,PREVIEW_A,a,\n");
    MusicTable::LoadFromCsv(SongRow(1, "", "PREVIEW_A"));
    StartListening();
    BgmPlayer::Play("HOME");
    Hear();
    // The sheet has to be registered beforehand, or the same check at the end would say nothing
    // about the previewer.
    ASSERT_TRUE(MiddlewareSoundManager::GetCueSheet("HOME"));

    // With the music switched off Play starts no preview, so the Stop after it has no sheet of its
    // own. Were it to remove the sheet of whatever music is on the source, the menu's HOME would
    // be lost.
    ConfigManager::Instance().m_isDisableBgm = true;
    MusicPreviewer::Play(1u);
    MusicPreviewer::Stop();
    // The config is shared with the tests that follow, so the switch is put back before the
    // checks.
    ConfigManager::Instance().m_isDisableBgm = false;
    EXPECT_TRUE(MiddlewareSoundManager::GetCueSheet("HOME"))
        << "no preview started, so no sheet is its to remove";
    MusicTable::LoadFromCsv("");
}

TEST_F(SoundTest, TheDownloadListTakesTheFirstDownloadOrEverythingKeptForGood) {
    const Bytes bank = ToneBank({"1"}, "GAME_VOICE", {0.1f});
    // Download type and install type vary separately. TEMP.acb is a first download that is not
    // kept, and LATER.acb is kept but is no first download; they are what tells the two lists
    // apart.
    const struct {
        string FileName, DownloadType, InstallType;
    } files[] = {{"PRE.acb", "PREFIRST", "NONE"},
                 {"LATER.acb", "LATER", "NONE"},
                 {"TEMP.acb", "FIRST", "TEMP"},
                 {"ADV.acb", "LATER", "ADV_SCENARIO_VOICE"}};
    for (const auto& [fileName, downloadType, installType] : files) {
        Publish(fileName, bank);
        list.Table.back().DownloadTypeName = downloadType;
        list.Table.back().InstallTypeName = installType;
    }
    served["Sounds/MiddlewareVersionList.json"] = {.Body = Packed(list)};
    ASSERT_TRUE(Start());
    const auto listed = [](bool isAll) {
        List<string> names;
        // The list is filled across several frames and handed over through the callback, so it is
        // shared with the callback and its names are copied out there. The wait ends with the
        // first name, so this helper suits only lists that are not empty.
        const auto wanted = New<SoundFileList>();
        KelmDownloadUtils::CreateDownloadSoundList(isAll, 2, wanted, [&names, wanted] {
            for (const MiddlewareVersionData& file : *wanted) names.push_back(file.FileName);
        });
        RunUntil([&] { return !names.empty(); });
        return names;
    };
    // false takes PREFIRST and FIRST whatever the install type; true takes any download type but
    // just the install type NONE. The shipped file is in neither, as it is not missing.
    EXPECT_THAT(listed(false), ElementsAre("MUSIC.acb", "VOICE_COMMON_007.acb", "PRE.acb", "TEMP.acb"));
    EXPECT_THAT(listed(true), ElementsAre("MUSIC.acb", "VOICE_COMMON_007.acb", "PRE.acb", "LATER.acb"));
}

TEST_F(SoundTest, TheListsAreWalkedAChunkAFrameAndReadTheCacheAsTheyGo) {
    Publish("SE_GAME.acb", ToneBank({"click"}, "GAME_SE", {0.2f}));
    StartAndInstall();
    ASSERT_EQ(SoundFiles::GlobalVersionList().size(), 4u) << "with the shipped one";
    // The first chunk is walked inside the call, each further one at the end of a frame, and the list is
    // handed over at the end of the frame after the last chunk.
    const struct { int ChunkSize, Frames; } timings[] = {{1, 4}, {2, 2}, {3, 2}, {4, 1}, {5, 1}};
    // With four files the count is 4 divided by the chunk size, rounded up: chunks of 3 need two,
    // one inside the call and one at the end of frame 1, and the list arrives at the end of frame
    // 2.
    for (const auto [chunkSize, frames] : timings) {
        optional<int> handedOverAt;
        int frame = 0;
        const auto missing = New<SoundFileList>();
        KelmDownloadUtils::CreateDownloadSoundList(false, chunkSize, missing, [&, missing] {
            handedOverAt = frame;
            EXPECT_THAT(*missing, IsEmpty());
        });
        // The limit of six frames lies above the longest expected wait of four, so a list that is
        // not handed over fails the check instead of looping for ever.
        while (!handedOverAt && frame < 6) {
            ++frame;
            StepFrames(1);
        }
        EXPECT_EQ(handedOverAt, frames) << chunkSize;
    }

    // A file is listed when its chunk finds it missing: the first inside the call, the second at the end of
    // the frame, the third at the end of the frame after.
    List<string> listed;
    const auto missing = New<SoundFileList>();
    KelmDownloadUtils::CreateDownloadSoundList(false, 1, missing, [&, missing] {
        for (const MiddlewareVersionData& file : *missing) listed.push_back(file.FileName);
        listed.push_back("end");
    });
    // MUSIC.acb is deleted too late: its chunk has already found it inside the call, so it is
    // missing from the result. The voice file is deleted before its chunk at the end of this
    // frame, and SE_GAME.acb before the one after.
    for (const char* file : {"Sounds/MUSIC.acb", "Sounds/VOICE_COMMON_007.acb"})
        std::filesystem::remove(device / file);
    StepFrames(1);
    std::filesystem::remove(device / "Sounds/SE_GAME.acb");
    RunUntil([&] { return !listed.empty(); });
    EXPECT_THAT(listed, ElementsAre("VOICE_COMMON_007.acb", "SE_GAME.acb", "end"));

    // Without a bundle list there is nothing to walk: at once.
    bool isHandedOver = false;
    const auto bundles = New<List<Ptr<AssetBundleData>>>();
    KelmDownloadUtils::CreateDownloadAssetBundleList(true, 2, bundles,
                                                     [&, bundles] { isHandedOver = bundles->empty(); });
    EXPECT_TRUE(isHandedOver);
}

TEST_F(SoundTest, APieceWithoutARowOrNamesIsNothing) {
    StartListening();
    EXPECT_FALSE(BgmPlayer::Play("NO_SUCH_PIECE"));
    EXPECT_TRUE(BgmPlayer::GetBgmInfo("", "home").Name.empty());
    EXPECT_FALSE(JinglePlayer::Play(LocalJingleType::NONE)) << "no jingle ships inside the game";
    EXPECT_FALSE(JinglePlayer::Play("NO_SUCH_JINGLE"));
    // The row exists but its sheet does not. The source is returned all the same, so a result that
    // is not null does not mean that the jingle can be heard.
    JingleTable::LoadFromCsv("LIVE_VS,NO_SUCH_SHEET,vs,\n");
    EXPECT_TRUE(JinglePlayer::Play(JingleType::LIVE_VS)) << "the source, whether or not the cue starts";
}

TEST_F(SoundTest, AVoiceLineEndsExactlyOnce) {
    StartListening();
    const Ptr<VoiceHandle> handle = VoiceHandle::GetHandle(VoiceFileType::COMMON, 7);
    int endCount = 0;
    handle->Play("1", [&] { ++endCount; });
    // The line's 0.1 times the voices' default volume of 0.7 gives 0.07.
    EXPECT_NEAR(Hear(), 0.07f, 0.005f);
    handle->Stop();
    EXPECT_EQ(endCount, 1);

    handle->Play("2", [&] { endCount += 10; });
    // The first line's end was reported by Stop. If its callback or its stop were still pending,
    // this frame would raise the count or silence the second line.
    Hear();
    EXPECT_EQ(endCount, 1) << "the first line's end does not cut the second";
    // Four more blocks are 0.8 s, enough for the short line to run out by itself, which brings the
    // sum from 1 to 11.
    for (int i = 0; i < 4; ++i) Hear();
    EXPECT_EQ(endCount, 11);

    // A cue that the sheet does not have still calls back, at once, so that code waiting for the
    // end of a line is not left hanging.
    handle->Play("unknown", [&] { endCount += 100; });
    EXPECT_EQ(endCount, 111);
    EXPECT_FALSE(VoiceHandle::GetHandle(VoiceFileType::COMMON, 8));
}

TEST_F(SoundTest, CharactersLinesAreFoundByGroupIndexAndId) {
    const struct {
        VoiceFileType type;
        u32 id;
        string_view sheet;
    } sheets[] = {
        {VoiceFileType::COMMON, 7, "VOICE_COMMON_007"},
        {VoiceFileType::ADVENTURE, 12, "VOICE_ADV_000000012"},
        {VoiceFileType::ADVENTURE, 1001, "VOICE_ADV_000001001"},
        {VoiceFileType::LIVE, 1234, "VOICE_LIVE_1234"},
    };
    for (const auto& [type, id, sheet] : sheets)
        EXPECT_EQ(VoiceFileTypeExt::GetCueSheetName(type, id), sheet);

    const struct {
        HOME_VOICE_TYPE type;
        bool isTouch;
    } touches[] = {{HOME_VOICE_TYPE::NONE, false},     {HOME_VOICE_TYPE::NORMAL, false},
                   {HOME_VOICE_TYPE::NIGHT, false},    {HOME_VOICE_TYPE::TOUCH_ANGRY, true},
                   {HOME_VOICE_TYPE::TOUCH_SHY, true}, {HOME_VOICE_TYPE::TOUCH_AMAZE, true}};
    for (const auto& [type, isTouch] : touches) {
        EXPECT_EQ(HomeVoiceTypeExt::IsTouch(type), isTouch) << EnumName(type);
        EXPECT_EQ(HomeVoiceTypeExt::IsNotTouch(type), !isTouch) << EnumName(type);
    }

    StartListening();
    // A local type with nothing but CharaId is enough for PlayAtIndex, so it does not depend on a
    // particular character class.
    const struct {
        u32 CharaId() const { return 7; }
    } chara;
    // The index counts from 0 within the group while the cues begin at "1", so index 2 plays cue
    // "3". Index 3 is one past the end, and like -1 it gives silence.
    const struct {
        int index;
        string_view cue; ///< Empty for silence.
    } indexes[] = {{0, "1"}, {2, "3"}, {3, ""}, {-1, ""}};
    for (const auto& [index, cue] : indexes) {
        // The number of playbacks shows that a refused index did not start anything, which the
        // invalid controller alone would not prove.
        const size_t before = Playback::All().size();
        const SoundController line =
            VoiceGroupTypeExt::PlayAtIndex(VoiceGroupType::LIVE_DAMAGE_L, chara, index);
        EXPECT_EQ(line.IsValid(), !cue.empty()) << index;
        if (!cue.empty())
            EXPECT_EQ(Playback::All().back()->Settings().Cue, cue) << index;
        else
            EXPECT_EQ(Playback::All().size(), before) << index;
    }
    EXPECT_FALSE(CharaVoicePlayer::Play(VoiceType::DAMAGE_L_001, 8).IsValid()) << "her sheet is not there";
    EXPECT_FALSE(CharaVoicePlayer::Play(VoiceType::NONE, 7).IsValid());
}

TEST_F(SoundTest, GroupsGoRoundWithoutRepeats) {
    EXPECT_EQ(CharaVoicePlayer::Values().size(), 101u);
    // The full list keeps its repeats: a line that belongs to several groups appears once for
    // each, so its size is not the number of different lines.
    EXPECT_EQ(std::ranges::count(CharaVoicePlayer::Values(), VoiceType::N_APPEAL_GP_002), 4);
    // The addresses are compared, not the contents: Get has to return a reference to the stored
    // list, the same one each time.
    EXPECT_EQ(&CharaVoicePlayer::Get(VoiceGroupType::LIVE_WIN_NORMAL),
              &CharaVoicePlayer::Get(VoiceGroupType::LIVE_WIN_NORMAL))
        << "the group's own list";
    const struct {
        VoiceGroupType group;
        List<VoiceType> lines;
    } groups[] = {
        {VoiceGroupType::LIVE_WIN_NORMAL, {VoiceType::WIN_M1_001, VoiceType::WIN_M1_002}},
        {VoiceGroupType::ELECTION_RANKING,
         {VoiceType::RANKING_L_001, VoiceType::RANKING_M_001, VoiceType::RANKING_S_001}},
        {VoiceGroupType::LIVE_N_APPEAL_BF,
         {VoiceType::N_APPEAL_GP_001, VoiceType::N_APPEAL_GP_002, VoiceType::N_APPEAL_BF_001,
          VoiceType::N_APPEAL_DF_001}},
        {VoiceGroupType::LIVE_DAMAGE_S,
         {VoiceType::DAMAGE_S_001, VoiceType::DAMAGE_S_002, VoiceType::DAMAGE_S_003}},
    };
    for (const auto& [group, lines] : groups)
        EXPECT_EQ(CharaVoicePlayer::Get(group), lines) << EnumName(group);

    StartListening();
    // The group has three lines. The player goes through them in a random order and then begins a
    // new round, so 30 plays are ten rounds.
    RandomCharaVoicePlayer player(VoiceGroupType::LIVE_DAMAGE_L);
    string heard;
    for (int i = 0; i < 30; ++i) {
        player.Play(7);
        heard += Playback::All().back()->Settings().Cue;
    }
    // No cue may follow itself, which matters where rounds meet: after "213" the next round must
    // not begin with "3".
    EXPECT_EQ(std::ranges::adjacent_find(heard), heard.end()) << heard;
    // Cut into threes, each piece has to contain 1, 2 and 3 once. The cue names are one character
    // long, so a position in the text is the number of a play.
    for (size_t i = 0; i < heard.size(); i += 3)
        EXPECT_TRUE(std::ranges::is_permutation(heard.substr(i, 3), string("123")));
}

} // namespace
} // namespace kelm::test
