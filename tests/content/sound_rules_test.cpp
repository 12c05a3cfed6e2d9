/*
 * Checks the small rules beneath the sound system: how settings become category volumes, how enum
 * values become names, folders and comments, and how a version record becomes a download address
 * and a storage path. The tests run tables of inputs through static functions and compare the
 * results, with no sound played. Category volumes, the saved latency, the device's version list
 * and the server address live outside the test objects, so the order of calls within a test
 * matters. The stall clock at the end is stepped frame by frame and needs no fixture.
 */
#include "content/content_test.h"
#include "content/downloads/file_download.h"
#include "content/sound/bgm_player.h"
#include "content/sound/cue_sheet.h"
#include "content/sound/jingle_player.h"
#include "content/sound/middleware_error_message_manager.h"
#include "content/sound/middleware_sound_manager.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_controller.h"
#include "content/sound/sound_setting.h"
#include "content/sound/voice_player.h"
#include "core/settings/config_manager.h"
#include "core/settings/save_data_manager.h"
#include "core/settings/saved_settings.h"
#include "master/texts/local_system_text.h"
#include "platform/audio/audio.h"
#include "platform/device/folders.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::test {
namespace {

using testing::ElementsAre;

class SoundRulesTest : public ContentTest {
protected:
    ~SoundRulesTest() override { Audio::Close(); }

    // Keeps the list's order and its duplicates, so a comparison with ElementsAre checks the order
    // of the records as well as their presence.
    static List<string> NamesOf(const SoundFileList& files) {
        List<string> names;
        for (const MiddlewareVersionData& file : files) names.push_back(file.FileName);
        return names;
    }

    // The step is set before the mute, so a muted setting still carries its step: Setting(10,
    // true) holds step 10 and must nevertheless come out as volume 0, not 1.
    static SoundSettingData Setting(int step, bool isMute = false) {
        SoundSettingData setting;
        setting.SetVolume(step);
        if (isMute) setting.ChangeMute();
        return setting;
    }
};

TEST_F(SoundRulesTest, ASettingIsItsStepInTenthsAndNothingWhenMuted) {
    // The volume is the step divided by ten and held within 0 and 1: step 4 gives 0.4, step 12
    // would give 1.2 and becomes 1, step -3 becomes 0. Effects at 5 and voices at 7 stay at 0.5
    // and 0.7 throughout, which shows that muting the music does not touch its neighbours.
    const struct {
        int Step;
        bool IsMute;
        float Volume;
    } cases[] = {{4, false, 0.4f}, {10, true, 0}, {12, false, 1}, {-3, false, 0}, {0, false, 0}};
    for (const auto& [step, isMute, volume] : cases) {
        SoundSetting::ApplayGameSoundData(Setting(step, isMute), Setting(5), Setting(7));
        EXPECT_FLOAT_EQ(Audio::CategoryVolume("GAME_BGM"), volume) << step << (isMute ? " muted" : "");
        EXPECT_FLOAT_EQ(Audio::CategoryVolume("GAME_SE"), 0.5f);
        EXPECT_FLOAT_EQ(Audio::CategoryVolume("GAME_VOICE"), 0.7f);
    }

    // The overload that takes plain volumes has to hold them within the same limits: 1.5 becomes 1
    // and -0.2 becomes 0, while 0.3 passes unchanged.
    SoundSetting::ApplayGameSoundData(1.5f, -0.2f, 0.3f);
    EXPECT_FLOAT_EQ(MiddlewareSoundManager::GetCategoryVolume("GAME_BGM"), 1);
    EXPECT_FLOAT_EQ(MiddlewareSoundManager::GetCategoryVolume("GAME_SE"), 0);
    EXPECT_FLOAT_EQ(MiddlewareSoundManager::GetCategoryVolume("GAME_VOICE"), 0.3f);

    // Just the call setting is muted. The other four values are what a new LiveSettingData brings
    // along, 0.5 for music, shouts and sounds and 0.7 for voices, so a changed default shows up
    // here.
    LiveSettingData live;
    live.m_callSettingData.ChangeMute();
    SoundSetting::ApplayLiveSoundSetting(live);
    EXPECT_FLOAT_EQ(Audio::CategoryVolume("LIVE_MUSIC"), 0.5f);
    EXPECT_FLOAT_EQ(Audio::CategoryVolume("LIVE_SHOUT"), 0.5f);
    EXPECT_FLOAT_EQ(Audio::CategoryVolume("LIVE_CALL"), 0);
    EXPECT_FLOAT_EQ(Audio::CategoryVolume("LIVE_SOUND"), 0.5f);
    EXPECT_FLOAT_EQ(Audio::CategoryVolume("LIVE_VOICE"), 0.7f);
}

TEST_F(SoundRulesTest, TheLatencyIsKeptAsDigitsAndIs200WithoutThem) {
    EXPECT_EQ(LatencyDataManager::Load(), 200u) << "a fresh device";
    LatencyDataManager::Save(85);
    EXPECT_EQ(SaveDataManager::Load(SaveDataType::ESTIMATED_LATENCY), "85");
    optional<u32> loaded;
    LatencyDataManager::Load([&](u32 latency) { loaded = latency; });
    EXPECT_EQ(loaded, 85u) << "answered inside the call";

    // A text counts only if it is digits throughout and fits a u32. "85ms" must not be read as 85,
    // and 4294967296 is one more than a u32 can hold, so it has to fall back to 200 and not wrap
    // round to 0.
    for (const char* saved : {"", "   ", "abc", "-5", "85ms", "4294967296"}) {
        SaveDataManager::Save(SaveDataType::ESTIMATED_LATENCY, saved);
        EXPECT_EQ(LatencyDataManager::Load(), 200u) << '"' << saved << '"';
    }
}

TEST_F(SoundRulesTest, TheSoundEnumsNameTheirFoldersCategoriesAndSheets) {
    using enum SoundFileType;
    // SoundFileType(4) and, further down, SoundFileType(-1) are values without an enumerator. They
    // must give an empty text, as a number read from data can be cast to the enum without any
    // check by the language.
    const std::pair<SoundFileType, const char*> names[] = {
        {BGM, "Bgm"}, {SE, "Se"}, {VOICE, "Voice"}, {JINGLE, "Jingle"}, {SoundFileType(4), ""}};
    for (const auto& [type, name] : names) EXPECT_EQ(SoundFileTypeExt::ToName(type), name);
    EXPECT_EQ(SoundFileTypeExt::ToUpper(JINGLE), "JINGLE");
    EXPECT_EQ(SoundFileTypeExt::ToUpper(SoundFileType(-1)), "");

    // The scenario voices lie inside the Temp folder: the folder name is the last part alone, the
    // path is "Temp/" followed by it. Emptying Temp therefore reaches them as well.
    const std::tuple<SoundDirectoryType, const char*, const char*> folders[] = {
        {SoundDirectoryType::NONE, "", ""},
        {SoundDirectoryType::TEMP, "Temp", "Temp"},
        {SoundDirectoryType::ADV_SCENARIO_VOICE, "AdvScenarioVoice", "Temp/AdvScenarioVoice"},
        {SoundDirectoryType(3), "", ""}};
    for (const auto& [type, name, path] : folders) {
        EXPECT_EQ(SoundDirectoryTypeExt::GetFolderName(type), name);
        EXPECT_EQ(SoundDirectoryTypeExt::GetFolderPath(type), path);
    }
    EXPECT_TRUE(SoundDirectoryTypeExt::GetFolderFullPath(SoundDirectoryType::ADV_SCENARIO_VOICE)
                    .ends_with("/Sounds/Temp/AdvScenarioVoice"));

    EXPECT_EQ(SoundCategoryExt::ToCategoryName(SoundCategory::GAME_SE), "GAME_SE");
    EXPECT_EQ(SoundCategoryExt::ToCategoryName(SoundCategory::VR_VOICE), "VR_VOICE");
    EXPECT_EQ(SoundCategoryExt::ToCategoryName(SoundCategory(10)), "");

    EXPECT_FALSE(SoundDownloadTypeExt::IsFirstDLTarget(SoundDownloadType::LATER));
    EXPECT_FALSE(SoundDownloadTypeExt::IsFirstDLTarget(SoundDownloadType::LOCAL));
    EXPECT_TRUE(SoundDownloadTypeExt::IsFirstDLTarget(SoundDownloadType::PREFIRST));
    // A list that spells the type in lower case names no type, so the file is not taken as a first download.
    EXPECT_FALSE((MiddlewareVersionData{"A.acb", "", "SE", 1, "first", "NONE", 0}.IsFirstDLTarget()));

    // Names are matched exactly, so "se_game" finds nothing. 411 still has a name and 412 has
    // none, which marks the end of the range. NONE is found by its name but gives no sheet name
    // back, so it cannot be taken for a file to look up.
    EXPECT_EQ(CueSheetTypeExt::FromName("SE_GAME"), CueSheetType(40));
    EXPECT_EQ(CueSheetTypeExt::FromName("BGM_LIVE_ALL_M0001_PREVIEW"), CueSheetType(4));
    EXPECT_EQ(CueSheetTypeExt::FromName("ADV_MAIN_010101"), CueSheetType(148));
    EXPECT_EQ(CueSheetTypeExt::ToName(CueSheetType(411)), "ADV_CARD_E4_4001_4");
    EXPECT_EQ(CueSheetTypeExt::FromName("NONE"), CueSheetType::NONE);
    EXPECT_EQ(CueSheetTypeExt::FromName("se_game"), CueSheetType::NONE);
    EXPECT_EQ(CueSheetTypeExt::ToName(CueSheetType::NONE), "");
    EXPECT_EQ(CueSheetTypeExt::ToName(CueSheetType(412)), "");
    EXPECT_EQ(CueSheetTypeExt::ToName(CueSheetType(-1)), "");
}

// A button's sound is one of the game's own where there is one, so that the commonest play before any
// download, and else the downloaded effect of its name.
TEST(ButtonSounds, EachKindMapsToALocalOrADownloadedEffect) {
    // A row has at most one side other than NONE, so a button's sound comes from either the local
    // table or the downloaded one. A new kind needs a row here that keeps to this.
    const struct {
        BUTTON_SE_TYPE type;
        const char* local;
        const char* downloaded;
    } cases[] = {
        {BUTTON_SE_TYPE::NONE, "NONE", "NONE"},
        {BUTTON_SE_TYPE::DECIDE_1, "DECISION_01", "NONE"},
        {BUTTON_SE_TYPE::CANCEL, "CANCEL_01", "NONE"},
        {BUTTON_SE_TYPE::DECIDE_2, "DECISION_02", "NONE"},
        {BUTTON_SE_TYPE::EQUIP_SET, "NONE", "EQUIP_SET"},
        {BUTTON_SE_TYPE::USE_ITEM, "NONE", "USE_ITEM"},
        {BUTTON_SE_TYPE::ITEM_GET, "NONE", "ITEM_GET"},
        {BUTTON_SE_TYPE::WINDOW_OPEN, "NONE", "WINDOW_OPEN"},
        {BUTTON_SE_TYPE::DIALOG_APPEAR, "NONE", "DIALOG_APPEAR"},
        {BUTTON_SE_TYPE::SWITCHING, "SWITCHING", "NONE"},
        {BUTTON_SE_TYPE::CHOICE, "NONE", "CHOICE"},
        {BUTTON_SE_TYPE::MESSAGE_FEED, "NONE", "MESSAGE_FEED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        EXPECT_EQ(EnumName(ButtonSeTypeExtensions::ToLocalSeType(c.type)), c.local);
        EXPECT_EQ(EnumName(ButtonSeTypeExtensions::ToSeType(c.type)), c.downloaded);
    }
}

TEST_F(SoundRulesTest, SmallTextsOfTheSoundFilesAndControllers) {
    // The line holds the position in the list, the version and the file name, the numbers filled
    // up to three digits. A minus sign stands before the filled digits: version -5 is written
    // "-005", four characters wide.
    const SoundFileList files{{"A.acb", "Se", "SE", 12, "FIRST", "NONE", 0},
                              {"B.awb", "Se", "SE", 3, "LATER", "TEMP", 0},
                              {"C.acb", "Se", "SE", -5, "LATER", "TEMP", 0}};
    EXPECT_THAT(MiddlewareVersionDataExt::SelectSimpleString(files),
                ElementsAre("000  012  A.acb", "001  003  B.awb", "002  -005  C.acb"));

    // A controller without a sound counts as stopped, whereas a null pointer answers false to
    // IsStopIfNotNull. That false means there is nothing to ask, so it must not be read as a sound
    // still playing.
    const SoundController none;
    EXPECT_TRUE(none.IsInvalid());
    EXPECT_TRUE(none.IsStop());
    EXPECT_FALSE(SoundControllerExt::IsStopIfNotNull(nullptr));
    EXPECT_TRUE(SoundControllerExt::IsStopIfNotNull(&none));

    // A log line that the manager does not recognise gives no data, which the lambda turns into
    // "(none)" so that such lines can be compared like the others.
    const auto messageOf = [](string_view log) {
        const auto data = MiddlewareErrorMessageManager::GetErrorLogData(log);
        return data ? data->m_message : "(none)";
    };
    // The local text is a pattern that takes the player's id, so the expected text is filled in
    // the same way before it is compared with the message.
    const auto localText = [](int id) {
        return FormatWith(LOCAL_SYSTEM_TEXT_ID(id), MngPlayerData::UserId());
    };
    EXPECT_EQ(messageOf("IOException: Lock violation on path /data/Sounds/Temp/A.acb"), localText(16));
    EXPECT_EQ(messageOf("[Audio] Error:E2016012722:Not handled exception in connecting progress (3)"),
              localText(15));
    EXPECT_EQ(messageOf("[Audio] Error:E2015062223:failed to realize OpenSLES player."), "(none)");
    EXPECT_EQ(messageOf("NullReferenceException: at Update"), "(none)");
    EXPECT_EQ(MiddlewareErrorMessageManager::GetErrorLogData("Access to the path /x is denied")->m_title,
              ToText(LOCAL_SYSTEM_TEXT_ID(9)));
}

// The sound folder is taken when the game server's version reply sets the content address, and kept until
// the next reply.
TEST_F(SoundRulesTest, TheSoundFolderIsTakenWhenTheContentAddressIsSet) {
    ConfigManager::SetVersionData({.assetbundle_url = "https://cdn.test/a\\b/"});
    MiddlewareSoundManager::SetupServerUrl();
    // A new address in the config changes nothing by itself: until SetupServerUrl runs again the
    // first one is still in use. In that first one the backslash has become a slash, and its
    // closing slash is not doubled before "Sounds".
    ConfigManager::SetVersionData({.assetbundle_url = "https://other.test/"});
    EXPECT_EQ(MiddlewareSoundManager::ServerUrl(), "https://cdn.test/a/b/Sounds");
    MiddlewareSoundManager::SetupServerUrl();
    EXPECT_EQ(MiddlewareSoundManager::ServerUrl(), "https://other.test/Sounds");
    // The folder is kept outside the fixture, so the config is cleared and the folder taken once
    // more; otherwise later tests would ask the address set here.
    ConfigManager::Clear();
    MiddlewareSoundManager::SetupServerUrl();
}

TEST_F(SoundRulesTest, AFileToInstallComesFromItsServerFolderAndGoesToItsInstallFolder) {
    // The record's folder "Se" goes into the address alone, and its install type TEMP decides the
    // place on the device. The version becomes the query, so version 3 and version 4 of a file
    // have different addresses. Without a folder, as for B.awb below, no second slash may appear.
    const MiddlewareVersionData record{"SE_GAME.acb", "Se", "SE", 3, "FIRST", "TEMP", 0};
    const MiddlewareFilePathInfo file = MiddlewareVersionDataExt::ToFilePathInfo(record);
    EXPECT_EQ(file.DownloadPath, SoundFiles::ServerUrl() + "/Se/SE_GAME.acb?ver=3");
    EXPECT_EQ(file.StoragePath, (Folders::Data() / "Sounds/Temp/SE_GAME.acb").string());
    EXPECT_EQ(file.m_dirType, SoundDirectoryType::TEMP);
    EXPECT_EQ(MiddlewareFilePathInfo("B.awb", 1, SoundDirectoryType::NONE).DownloadPath,
              SoundFiles::ServerUrl() + "/B.awb?ver=1");
    EXPECT_TRUE(file.IsNotExist());
    // Backslashes become slashes in both results. A folder inside the file name, "Voice" here, is
    // kept on the device too, while the server folder "Adv/001" appears in the address and not in
    // the storage path.
    const MiddlewareFilePathInfo slashed("Voice\\A.acb", "Adv\\001", 2,
                                         SoundDirectoryType::ADV_SCENARIO_VOICE);
    EXPECT_EQ(slashed.DownloadPath, SoundFiles::ServerUrl() + "/Adv/001/Voice/A.acb?ver=2");
    EXPECT_EQ(slashed.StoragePath, (Folders::Data() / "Sounds/Temp/AdvScenarioVoice/Voice/A.acb").string());

    for (const auto& [path, stem] :
         {std::pair{"a/b/SE_GAME.acb", "SE_GAME"},
          {"x.tar.gz", "x.tar"},
          {"NAME", "NAME"},
          {"Temp\\AdvScenarioVoice\\VOICE_ADV_000000012.awb", "VOICE_ADV_000000012"}})
        EXPECT_EQ(MiddlewareFilePathInfo::ConvertToWithoutExtension(path), stem) << path;
    // The whole stem has to match, not its beginning: SE_GAME finds its bank and its stream but
    // not SE_GAMES. A name given with ".acb" is reduced to its stem first and so finds the stream
    // as well.
    const SoundFileList files{record,
                              {"SE_GAME.awb", "Se", "SE", 3, "FIRST", "TEMP", 0},
                              {"SE_GAMES.acb", "Se", "SE", 1, "FIRST", "NONE", 0}};
    for (const string_view name : {"SE_GAME", "SE_GAME.acb"})
        EXPECT_THAT(NamesOf(MiddlewareVersionDataExt::FindAtFileNameWithoutExtention(files, name)),
                    ElementsAre("SE_GAME.acb", "SE_GAME.awb"))
            << name;
}

TEST_F(SoundRulesTest, TheDevicesListPutsASavedRecordLastAndIsSavedWhole) {
    // The text names a record's fields by single letters, "a" the file name and "d" the version;
    // fields left out are saved as empty texts or 0. Saving version 2 of A.acb removes its version
    // 1 and appends the new record, so the order A, B becomes B, A.
    SoundFiles::SetLocalVersionList(R"({"a":[{"a":"A.acb","d":1},{"a":"B.acb","d":1}]})", {}, {});
    const MiddlewareVersionData newer{"A.acb", "Se", "SE", 2, "FIRST", "NONE", 0};
    SoundFiles::SaveLocalVersion(&newer);
    EXPECT_THAT(NamesOf(SoundFiles::LocalVersionList()), ElementsAre("B.acb", "A.acb"));
    EXPECT_EQ(SoundFiles::LocalVersionList()[1].Version, 2);
    EXPECT_EQ(SaveDataManager::Load(MiddlewareSoundManager::SAVE_DATA_TYPE),
              R"({"a":[{"a":"B.acb","b":"","c":"","d":1,"e":"","f":"","g":0},)"
              R"({"a":"A.acb","b":"Se","c":"SE","d":2,"e":"FIRST","f":"NONE","g":0}]})");

    bool isFailed = false;
    SoundFiles::SetLocalVersionList("not a list", {}, [&] { isFailed = true; });
    EXPECT_TRUE(isFailed);
    EXPECT_EQ(SoundFiles::LocalVersionList().size(), 2u) << "a damaged text leaves the list as it was";
    // Neither path exists, so the flag decides: with true the file counts as there without a look
    // at the disk, with false the disk is asked.
    EXPECT_TRUE(SoundFiles::IsInstalledOrLocalExists("/no/such/file", true));
    EXPECT_FALSE(SoundFiles::IsInstalledOrLocalExists("/no/such/file", false));
}

TEST_F(SoundRulesTest, TheSoundTypesAreNamedAndDescribed) {
    // The texts are compared byte for byte, full-width signs included, so a change to a comment
    // has to be made here too. Unknown values such as SeType(999) give an empty text, as NONE
    // does.
    const struct {
        string Comment, Expected;
    } comments[] = {
        {SeTypeExt::ToComment(SeType::TAP), "タップ音"},
        {SeTypeExt::ToComment(SeType::CALL_LEFT_TAP), "左コール : タップ / 離し"},
        {SeTypeExt::ToComment(SeType::EXPEDITION_END),
         "遠征終了チャイム(ホームに遷移した時に終了してたら鳴る）"},
        {SeTypeExt::ToComment(SeType::NONE), ""},
        {SeTypeExt::ToComment(SeType(999)), ""},
        {LocalSeTypeExt::ToComment(LocalSeType::OPEN_DIALOG), "ダイアログ開く"},
        {LocalSeTypeExt::ToComment(LocalSeType::SWITCHING), "切替"},
        {BgmTypeExt::ToComment(BgmType::LIVE_RESULT), "ライブリザル"},
        {BgmTypeExt::ToComment(BgmType::STORY_0009), "アドベンチャー : 大団円2（Theme2）"},
        {BgmTypeExt::ToComment(BgmType::LIVE_UNIT_A_M0001_PREVIEW), "ユニットA 楽曲0001番 試聴用"},
        {BgmTypeExt::ToComment(BgmType::LIVE_ALL_M0002_FULL), "全員 楽曲0002番 フル"},
        {BgmTypeExt::ToComment(BgmType::VR_UNIT_E_M0006), "ユニットE 楽曲0006番"},
        {LocalBgmTypeExt::ToComment(LocalBgmType::TITLE), "タイトル用"},
        {JingleTypeExt::ToComment(JingleType::UNIT_E_APPEAR), "ガチャ ユニットE出現時"},
        {LocalJingleTypeExt::ToComment(LocalJingleType::NONE), ""},
        {LocalVoiceTypeExt::ToComment(LocalVoiceType::TITLE_CALL), "タイトルコール"},
        {LocalVoiceTypeExt::ToComment(LocalVoiceType::TITLE_CALL_001), "A1タイトルコール"},
        {LocalVoiceTypeExt::ToComment(LocalVoiceType::CHARA_INTRODUCE_021), "E4キャラ紹介"},
        {LocalVoiceTypeExt::ToComment(LocalVoiceType::CHARA_INTRODUCE_062), "S2キャラ紹介"},
        {VoiceTypeExt::ToComment(VoiceType::NONE), ""},
    };
    for (const auto& [comment, expected] : comments) EXPECT_EQ(comment, expected);

    // Conversion takes the exact enumerator name, so the prefixed "LocalTITLE" falls back to NONE.
    // NONE itself converts to the text "NONE", although its comment is empty.
    EXPECT_EQ(LocalBgmTypeExt::ConvertToEnum("TITLE"), LocalBgmType::TITLE);
    EXPECT_EQ(LocalBgmTypeExt::ConvertToEnum("LocalTITLE"), LocalBgmType::NONE);
    EXPECT_EQ(LocalBgmTypeExt::ConvertToString(LocalBgmType(5)), "");
    EXPECT_EQ(LocalJingleTypeExt::ConvertToString(LocalJingleType::NONE), "NONE");
    EXPECT_EQ(LocalSeTypeExt::ConvertToEnum("OPEN_WINDOW"), LocalSeType::OPEN_WINDOW);
    EXPECT_EQ(JingleTypeExt::ConvertToEnum("NONE"), JingleType::NONE);
    EXPECT_EQ(LocalVoiceTypeExt::ConvertToString(LocalVoiceType::CHARA_INTRODUCE_061), "CHARA_INTRODUCE_061");
    EXPECT_EQ(VoiceTypeExt::ConvertToEnum("SP_APPEAL_GP_003"), VoiceType(129)) << "the last of 130";
    EXPECT_EQ(VoiceTypeExt::ConvertToEnum("NONE"), VoiceType::NONE);
    EXPECT_EQ(VoiceTypeExt::ConvertToString(VoiceType(129)), "SP_APPEAL_GP_003");
}

TEST(StallClock, AnInstallStallsOnProgressThatMovesNoMoreThanAHairFromFrameToFrame) {
    constexpr float FRAME = 1.f / 60;
    const struct {
        float stepPerFrame;
        bool isTotalTime;
        int stallFrame; ///< The frame at which 30 s are counted. The progress moves for the first 400 frames.
    } cases[] = {
        {0, false, 1800},       // stands still
        {0.0005f, false, 1800}, // slow but steady: no frame moves by more than 0.001
        {0.002f, false, 2200},  // every frame moves on, and then it stands still
        {0.002f, true, 1800},   // the whole time counts, moving or not
    };
    // 30 s at 60 frames a second are 1800 frames. Steps of 0.002 exceed the 0.001 that counts as
    // movement and hold the clock at zero for 400 frames, so the stall comes at 400 + 1800 = 2200.
    // Steps of 0.0005 stay below it and count from the first frame.
    for (const auto& [stepPerFrame, isTotalTime, stallFrame] : cases) {
        StallClock clock(isTotalTime);
        int stalled = -1;
        // The loop ends at 40 * 60 = 2400 frames, beyond the latest expected stall, so a clock
        // that fails to stall leaves -1 and the comparison fails instead of the test hanging.
        for (int frame = 1; frame <= 40 * 60 && stalled < 0; ++frame) {
            const float progress = stepPerFrame * float(std::min(frame, 400));
            // Half a frame is allowed for, because 1800 additions of a rounded 1/60 may end
            // slightly below 30 and would then be noticed a frame late.
            if (clock.Step(progress, FRAME) >= DOWNLOAD_STALL_SECONDS - FRAME / 2) stalled = frame;
        }
        EXPECT_EQ(stalled, stallFrame) << stepPerFrame << isTotalTime;
    }
}

} // namespace
} // namespace kelm::test
