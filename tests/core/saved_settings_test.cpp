#include <gtest/gtest.h>

#include "base/checkout.h"
#include "core/json.h"
#include "core/packer.h"
#include "core/regex.h"
#include "core/settings/build_info.h"
#include "core/settings/config_manager.h"
#include "core/settings/mng_server_info.h"
#include "core/settings/saved_settings.h"
#include "core/settings/server_addresses.h"
#include "core/settings/settings.h"
#include "platform/device/preferences.h"
#include "platform/scene/frame.h"
#include "platform/scene/time.h"

namespace kelm {
namespace {

TEST(SavedSettings, AreStoredEncipheredAndSurviveDamage) {
    const string key = Packer::EncodeString("CacheData_GAME_SETTING");
    GameSettingData settings{.m_isMenu30Fps = false};
    settings.m_bgmSettingData.SetVolumeAmount(0.05f);
    settings.m_bgmSettingData.ChangeMute();
    MngGameSettingData::Save(settings);
    const string stored = Preferences::GetString(key);
    EXPECT_TRUE(Packer::DecodeString(stored).starts_with(
        R"({"m_voiceSettingData":{"m_isMute":false,"m_volume":7,"m_defaultVolume":7},)"
        R"("m_bgmSettingData":{"m_isMute":true,"m_volume":1,"m_defaultVolume":4},)"));

    *MngGameSettingData::Data() = {};
    MngGameSettingData::Load();
    EXPECT_FALSE(MngGameSettingData::Data()->IsMenu30Fps());
    // A muted channel keeps its step and its default.
    SoundSettingData bgm = MngGameSettingData::Data()->BgmSettingData();
    EXPECT_TRUE(bgm.IsMute());
    EXPECT_EQ(bgm.Volume(), 1);
    EXPECT_EQ(bgm.AppliedVolume(), 0.0f);
    bgm.Reset();
    EXPECT_EQ(bgm.Volume(), 4);
    EXPECT_FALSE(MngGameSettingData::Data()->VoiceSettingData().IsMute());

    for (const string& damaged :
         {string("not Base64!"), stored.substr(0, 20), Packer::EncodeString("{\"m_is")}) {
        MngGameSettingData::Save(settings);
        Preferences::SetString(key, damaged);
        MngGameSettingData::Load();
        EXPECT_TRUE(MngGameSettingData::Data()->IsMenu30Fps()) << damaged;
    }
    Preferences::DeleteAll();
}

// Each slot has its own entry by its number's name; a cleared one stays, holding the empty text.
TEST(SavedSettings, SlotsKeepTheirOwnEntries) {
    Preferences::DeleteAll();
    EXPECT_EQ(int(SaveDataType::TIMING_ADJUST), 4);
    EXPECT_EQ(int(SaveDataType::CONTACT_CODE), 6);
    EXPECT_EQ(int(SaveDataType::HOME_VERSION), 9);
    EXPECT_EQ(int(SaveDataType::NATIVE_TAG_NAME), 10);
    EXPECT_EQ(int(SaveDataType::SOCIAL_GAME_NETWORK_AUTO_AUTH), 11);
    EXPECT_EQ(int(SaveDataType::END), 12);

    MngTimingAdjustData::Load();
    EXPECT_EQ(MngTimingAdjustData::Data()->CorrectValue(), 0) << "never written";
    MngTimingAdjustData::Save({.m_correctValue = -12});
    MngCrashReportData::Save(CrashReportData(3, 2));
    *MngTimingAdjustData::Data() = {};
    MngTimingAdjustData::Load();
    EXPECT_EQ(MngTimingAdjustData::Data()->CorrectValue(), -12);
    EXPECT_EQ(Packer::DecodeString(Preferences::GetString(Packer::EncodeString("CacheData_TIMING_ADJUST"))),
              R"({"m_correctValue":-12})");

    SaveDataManager::Save(SaveDataType::CONTACT_CODE, "C-1");
    SaveDataManager::Clear(SaveDataType::CONTACT_CODE);
    EXPECT_EQ(Preferences::GetString(Packer::EncodeString("CacheData_CONTACT_CODE")),
              Packer::EncodeString(""));
    EXPECT_EQ(SaveDataManager::Load(SaveDataType::CONTACT_CODE), "");
    Preferences::DeleteAll();
}

// A slot written twice keeps the second value under the same key; clearing every slot leaves plain keys
// alone; a blank stored text reaches the reader as it is.
TEST(SavedSettings, ASlotKeepsItsLastValueAndClearingAllLeavesThePlainKeys) {
    Preferences::DeleteAll();
    const string key = Packer::EncodeString("CacheData_GAME_SETTING");
    SaveDataManager::Save(SaveDataType::GAME_SETTING, "a");
    SaveDataManager::Save(SaveDataType::GAME_SETTING, "b");
    EXPECT_EQ(Preferences::GetString(key), Packer::EncodeString("b"));
    string read;
    SaveDataManager::Load(SaveDataType::GAME_SETTING, [&](string text) { read = std::move(text); });
    EXPECT_EQ(read, "b");

    SaveDataManager::Save("OFF_LINE_UUID", "u-1");
    SaveDataManager::ClearAll();
    EXPECT_EQ(SaveDataManager::Load(SaveDataType::GAME_SETTING), "");
    EXPECT_EQ(SaveDataManager::Load("OFF_LINE_UUID"), "u-1");
    EXPECT_TRUE(Preferences::HasKey(Packer::EncodeString("CacheData_END")));

    Preferences::SetString(key, "  ");
    SaveDataManager::Load(SaveDataType::GAME_SETTING, [&](string text) { read = std::move(text); });
    EXPECT_EQ(read, "  ");
    Preferences::DeleteAll();
}

// A game that has not read its slots holds no record; its readers go by the defaults or their own fallbacks.
TEST(SavedSettings, NoRecordIsHeldBeforeTheFirstLoad) {
    Preferences::DeleteAll();
    Frame::Reset();
    EXPECT_FALSE(MngGameSettingData::Data());
    EXPECT_FALSE(MngLiveSettingData::Data());
    EXPECT_FALSE(MngLessonSettingData::Data());
    EXPECT_FALSE(GameSettingDataExt::IsIgnoreMenuSlideIfNotNull(MngGameSettingData::Data()));
    EXPECT_EQ(MngLiveSettingData::DataOrDefault().GraphicSettingType(), GraphicSettingType::SIMPLE);
    EXPECT_TRUE(MngGameSettingData::DataOrDefault().IsMenu30Fps());
    MngLiveSettingData::Load();
    ASSERT_TRUE(MngLiveSettingData::Data());
    EXPECT_FALSE(MngLiveSettingData::Data()->IsLive60Fps());
}

// A slot reads as loading until the load's callback has run; clearing ends that and keeps the record.
TEST(SavedSettings, AHolderIsLoadingUntilItsCallbackHasRunAndClearingKeepsTheRecord) {
    Preferences::DeleteAll();
    GameSettingData data;
    data.m_isIgnoreMenuSlide = true;
    MngGameSettingData::Save(data);
    bool isLoadingInCallback = false;
    MngGameSettingData::Load([&] { isLoadingInCallback = MngGameSettingData::IsLoading(); });
    EXPECT_TRUE(isLoadingInCallback);
    EXPECT_FALSE(MngGameSettingData::IsLoading());
    MngGameSettingData::Clear();
    EXPECT_TRUE(GameSettingDataExt::IsIgnoreMenuSlideIfNotNull(MngGameSettingData::Data()));
    EXPECT_FALSE(GameSettingDataExt::IsIgnoreMenuSlideIfNotNull(nullptr));
    EXPECT_FALSE(SoundSettingData::DEFAULT_IS_MUTE);
    EXPECT_EQ(SoundSettingData::VOLUME_UNIT, 0.1f);
    Preferences::DeleteAll();
    MngGameSettingData::Load();
}

// A first start reads an empty slot as the defaults; a saved record is held as the object given, not a copy.
TEST(SavedSettings, AnEmptySlotGivesTheDefaultsAndASavedRecordIsHeldItself) {
    Preferences::DeleteAll();
    MngGameSettingData::Load();
    EXPECT_EQ(JsonManager::ToJson(*MngGameSettingData::Data()),
              R"({"m_voiceSettingData":{"m_isMute":false,"m_volume":7,"m_defaultVolume":7},)"
              R"("m_bgmSettingData":{"m_isMute":false,"m_volume":4,"m_defaultVolume":4},)"
              R"("m_seSettingData":{"m_isMute":false,"m_volume":5,"m_defaultVolume":5},)"
              R"("m_isAutoVoiceDownload":false,"m_isMenu30Fps":true,"m_isReverseCameraHorizontal":false,)"
              R"("m_isReverseCameraVertical":false,"m_isIgnoreMenuSlide":false,)"
              R"("m_isNotSendLocalNotification":false,"m_isSkipClearedProduceAdv":false})");

    const Ptr<GameSettingData> saved = New<GameSettingData>();
    MngGameSettingData::Save(saved);
    saved->m_isIgnoreMenuSlide = true;
    EXPECT_TRUE(MngGameSettingData::Data()->IsIgnoreMenuSlide());
    Preferences::DeleteAll();
    MngGameSettingData::Load();
}

TEST(SavedSettings, ANewLiveSettingAndItsVolumesStartAtTheirDefaults) {
    const LiveSettingData live;
    EXPECT_EQ(JsonManager::ToJson(live),
              R"({"m_graphicSettingType":1,"m_isUseEffect":true,"m_isLive60Fps":false,)"
              R"("m_musicSettingData":{"m_isMute":false,"m_volume":5,"m_defaultVolume":5},)"
              R"("m_shoutSettingData":{"m_isMute":false,"m_volume":5,"m_defaultVolume":5},)"
              R"("m_callSettingData":{"m_isMute":false,"m_volume":5,"m_defaultVolume":5},)"
              R"("m_soundSettingData":{"m_isMute":false,"m_volume":5,"m_defaultVolume":5},)"
              R"("m_voiceSettingData":{"m_isMute":false,"m_volume":7,"m_defaultVolume":7},)"
              R"("m_isSoundEffect":true,"m_isAutoStart":false,"m_liveControlType":0,"m_freeLiveUiType":0})");

    // A changed volume goes back to its default, unmuted.
    SoundSettingData voice = live.m_voiceSettingData;
    voice.SetVolume(12);
    EXPECT_EQ(voice.VolumeAmount(), 1.0f) << "clamped";
    voice.ChangeMute();
    voice.Reset();
    EXPECT_FALSE(voice.IsMute());
    EXPECT_EQ(voice.Volume(), 7);
}

TEST(SavedSettings, ASliderTakesTheVolumeStepAtOrAboveIt) {
    const struct {
        float amount;
        int volume;
    } cases[] = {{0, 0},     {0.01f, 1}, {0.1f, 1}, {0.11f, 2},  {0.3f, 3},
                 {0.55f, 6}, {0.6f, 6},  {0.7f, 7}, {0.99f, 10}, {1, 10}};
    for (const auto& c : cases) {
        SoundSettingData data;
        data.SetVolumeAmount(c.amount);
        EXPECT_EQ(data.Volume(), c.volume) << c.amount;
        // A step read back as a slider position gives the same step.
        data.SetVolumeAmount(data.VolumeAmount());
        EXPECT_EQ(data.Volume(), c.volume) << c.amount;
    }
}

TEST(SavedSettings, TheLessonSpeedIsStoredByNumberAndGivesItsTimeScale) {
    MngLessonSettingData::Save({LessonTimeScaleType::D6});
    EXPECT_EQ(Packer::DecodeString(Preferences::GetString(Packer::EncodeString("CacheData_LESSON_SETTING"))),
              R"({"m_lessonTimeScaleType":3})");
    *MngLessonSettingData::Data() = {};
    MngLessonSettingData::Load();
    EXPECT_EQ(MngLessonSettingData::Data()->LessonTimeScaleType(), LessonTimeScaleType::D6);
    Preferences::DeleteAll();
    MngLessonSettingData::Load();
    EXPECT_EQ(MngLessonSettingData::Data()->LessonTimeScaleType(), LessonTimeScaleType::D1);

    const std::pair<int, int> speeds[] = {{0, 1}, {1, 2}, {2, 4}, {3, 6}, {4, 1}, {-1, 1}};
    for (const auto& [type, scale] : speeds)
        EXPECT_EQ(LessonTimeScaleTypeExt::ToTimeScale(LessonTimeScaleType(type)), scale) << type;
}

TEST(ServerClock, ReadsTheServersTextAndRunsOnUnscaledTime) {
    for (const char* text :
         {"2026/04/01 09:00:00", "2026-04-01T00:00:00.250Z", "2026-03-31 17:00:00 -07:00"}) {
        MngServerInfo::Init();
        EXPECT_TRUE(MngServerInfo::SetServerTime(text)) << text;
        EXPECT_EQ(MngServerInfo::NowUt(), 1775001600u) << text;
    }
    for (const char* text :
         {"", "soon", "2026/13/01 00:00:00", "2026/04/01 09:00:00+9", "9999/12/31 23:59:59Z"})
        EXPECT_FALSE(MngServerInfo::SetServerTime(text)) << text;

    Time::SetTimeScale(0);
    for (int frame = 0; frame < 8; ++frame) {
        Frame::Step(0.25f, false);
        MngServerInfo::Update();
    }
    Time::SetTimeScale(1);
    EXPECT_EQ(MngServerInfo::Now().ToString(), "2026/04/01 09:00:02");
    EXPECT_EQ(MngServerInfo::OffsetTimeSpanInvOrDefault({2026, 4, 1}), TimeSpan());
}

// A ping reply sets the clock to the server's time however far it had run; the last step still began where
// the clock stood before it.
TEST(ServerClock, APingReplyResetsTheClockAndTheLastStepBeganBeforeIt) {
    struct PingReply {
        string server_utc;
    };
    MngServerInfo::Init();
    ASSERT_TRUE(MngServerInfo::SetServerTime("2026/04/01 09:00:00"));
    const DateTime start = MngServerInfo::Now();
    Frame::Step(1, false);
    MngServerInfo::Update();
    ASSERT_TRUE(MngServerInfo::SetServerTime(PingReply{"2026/04/01 10:00:00"}));
    EXPECT_EQ(MngServerInfo::Now().ToString(), "2026/04/01 10:00:00");
    EXPECT_TRUE(MngServerInfo::IsDistance(start));
    EXPECT_TRUE(MngServerInfo::IsDistance(start + TimeSpan::FromSeconds(1800)));
    EXPECT_FALSE(MngServerInfo::IsDistance(start - TimeSpan::FromSeconds(1)));
    EXPECT_FALSE(MngServerInfo::SetServerTime(PingReply{"soon"}));
}

// A period holds both its ends.
TEST(ServerClock, APeriodHoldsBothItsEnds) {
    MngServerInfo::Init();
    ASSERT_TRUE(MngServerInfo::SetServerTime("2026/04/01 09:00:00"));
    const DateTime now = MngServerInfo::Now();
    const TimeSpan hour = TimeSpan::FromSeconds(3600);
    EXPECT_TRUE(MngServerInfo::IsBetween(now, now + hour));
    EXPECT_TRUE(MngServerInfo::IsBetween(now - hour, now));
    EXPECT_FALSE(MngServerInfo::IsBetween(now + hour, now + hour + hour));
}

TEST(ServerAddresses, ComeFromTheVersionReplyElseFromTheTypeAndItsHost) {
    const string api = GetHttpUrl(SERVER_TYPE::QA);
    const string pages = GetHtmlUrl(SERVER_TYPE::QA);
    EXPECT_EQ(GetHtmlUrl(SERVER_TYPE::OFF_LINE), "");

    ConfigManager::SetServerType(SERVER_TYPE::QA);
    ConfigManager::SetVersionData({.http_url = "http://moved.test/", .html_url = " "});
    EXPECT_EQ(ConfigManager::HttpURL(), "http://moved.test/");
    EXPECT_EQ(ConfigManager::HtmlURL(), pages);
    ConfigManager::Clear();
    EXPECT_EQ(ConfigManager::HttpURL(), api);

    ConfigManager::SetVersionData({.assetbundle_url = "http://bundles.test/"});
    EXPECT_EQ(ConfigManager::AssetBundleURL(), "http://bundles.test/");
    EXPECT_EQ(ConfigManager::HttpURL(), api);
    EXPECT_EQ(ConfigManager::HtmlURL(), pages);
    // A later reply's blank addresses put the table's back.
    ConfigManager::SetVersionData(
        {.http_url = "http://a.test/", .assetbundle_url = "http://b.test/", .html_url = "http://c.test/"});
    ConfigManager::SetVersionData({});
    EXPECT_EQ(ConfigManager::HttpURL(), api);
    EXPECT_EQ(ConfigManager::HtmlURL(), pages);
    EXPECT_NE(ConfigManager::AssetBundleURL(), "http://b.test/");
    // The content address is the content server type's, which may differ from the server type.
    ConfigManager::SetAssetBundleServerType(SERVER_TYPE::TEST);
    EXPECT_EQ(ConfigManager::AssetBundleURL(), GetAssetBundleUrl(SERVER_TYPE::TEST));
    EXPECT_NE(ConfigManager::AssetBundleURL(), GetAssetBundleUrl(SERVER_TYPE::QA));
    EXPECT_EQ(ConfigManager::HttpURL(), api);
    ConfigManager::Clear();
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    EXPECT_EQ(ConfigManager::HttpURL() + ConfigManager::AssetBundleURL() + ConfigManager::HtmlURL(), "");
    ConfigManager::SetServerType(Config().m_server);
}

// The run's server types start from the asset, which names no bundle server of its own, and are the run's to
// change: the asset's record is left as it is.
TEST(ServerTypes, StartFromTheAssetAndBothFollowTheSetType) {
    ASSERT_EQ(ConfigManager::Instance().m_assetBundleServer, SERVER_TYPE::NONE);
    EXPECT_EQ(ConfigManager::AssetBundleServerType(), ConfigManager::ServerType());
    const SERVER_TYPE asset = ConfigManager::Instance().m_server;
    ConfigManager::SetServerType(SERVER_TYPE::STAGING);
    EXPECT_EQ(ConfigManager::ServerType(), SERVER_TYPE::STAGING);
    EXPECT_EQ(ConfigManager::AssetBundleServerType(), SERVER_TYPE::STAGING);
    ConfigManager::SetAssetBundleServerType(SERVER_TYPE::QA);
    EXPECT_EQ(ConfigManager::ServerType(), SERVER_TYPE::STAGING);
    EXPECT_EQ(ConfigManager::AssetBundleServerType(), SERVER_TYPE::QA);
    EXPECT_EQ(ConfigManager::Instance().m_server, asset);
    ConfigManager::SetServerType(Config().m_server);

    Config config;
    config.m_server = SERVER_TYPE::QA;
    EXPECT_EQ(config.AssetBundleServerType(), SERVER_TYPE::QA) << "none of its own";
    config.m_assetBundleServer = SERVER_TYPE::DEV;
    EXPECT_EQ(config.AssetBundleServerType(), SERVER_TYPE::DEV);
}

TEST(Configuration, ABuildMayReportAnotherPlatform) {
    const Config read = JsonManager::FromJson<Config>(
        R"({"m_server":7,"m_assetBundleServer":12,"m_dummyPlatform":1,"m_isUseDummyPlatform":true,)"
        R"("m_dummyAssetBundlePlatform":2,"m_isUseDummyAssetBundlePlatform":true})");
    EXPECT_EQ(read.m_server, SERVER_TYPE::QA);
    EXPECT_EQ(read.m_assetBundleServer, SERVER_TYPE::NONE);
    EXPECT_EQ(read.m_dummyPlatform, DEVICE_TYPE::IOS);
    EXPECT_EQ(read.m_dummyAssetBundlePlatform, DEVICE_TYPE::ANDROID);

    Config& config = ConfigManager::Instance();
    const Config saved = config;
    EXPECT_EQ(ConfigManager::DummyPlatform(), DEVICE_TYPE::ANDROID) << "the desktop's own";
    config.m_dummyPlatform = DEVICE_TYPE::IOS;
    EXPECT_EQ(ConfigManager::DummyPlatform(), DEVICE_TYPE::ANDROID) << "not asked for";
    config.m_isUseDummyPlatform = true;
    EXPECT_EQ(ConfigManager::DummyPlatform(), DEVICE_TYPE::IOS);
    ConfigManager::SetIsUseDummyUUID(true);
    ConfigManager::SetDummyUUID("0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_TRUE(config.m_isUseDummyUUID);
    EXPECT_EQ(config.m_dummyUUID, "0f8fad5b-d9cb-469f-a165-70867728950e");
    config = saved;
}

TEST(ServerAddresses, EveryTypeHasItsNameSchemePortAndPath) {
    const struct {
        SERVER_TYPE type;
        int number; // as a configuration file names the type
        string_view name, api, content, pages;
    } table[] = {
        {SERVER_TYPE::TEST, 0, "テストサーバ", "http://test.example:3000/", "http://test.example/kelm_data/",
         "http://test.example/kelm_data/"},
        {SERVER_TYPE::DEV, 1, "開発サーバ", "http://devApi.example:8080/", "http://devContent.example/",
         "http://devContent.example/"},
        {SERVER_TYPE::PG, 2, "PG サーバ", "https://pg.example:3000/", "https://pg.example/kelm_data/",
         "https://pg.example/kelm_data/"},
        {SERVER_TYPE::PL, 3, "PL サーバ", "http://pl.example:3000/", "http://pl.example/kelm_data/",
         "http://pl.example/kelm_data/"},
        {SERVER_TYPE::VELDRASK, 4, "ローカル V サーバ", "http://local.example:3000/",
         "http://local.example:3000/", "http://local.example:3000/"},
        {SERVER_TYPE::VULNERABILITY, 5, "脆弱性診断サーバ", "http://assessmentApi.example:8080",
         "http://assessmentContent.example/", "http://assessmentPages.example/"},
        {SERVER_TYPE::STAGING, 6, "ステージングサーバ", "http://stagingApi.example:8080",
         "http://stagingContent.example/", "http://stagingPages.example/"},
        {SERVER_TYPE::QA, 7, "QA サーバ", "http://qaApi.example:8080", "http://qaContent.example/",
         "http://qaPages.example/"},
        {SERVER_TYPE::APPLE, 8, "APPLE サーバ", "http://reviewApi.example:8080",
         "http://reviewContent.example/", "http://reviewPages.example/"},
        {SERVER_TYPE::CBT, 9, "CBT サーバ", "https://productionApi.example",
         "http://productionContent.example/", "http://productionPages.example/"},
        {SERVER_TYPE::PRODUCT, 10, "本番 サーバ", "https://productionApi.example",
         "http://productionContent.example/", "http://productionPages.example/"},
        {SERVER_TYPE::OFF_LINE, 11, "オフライン", "", "", ""},
        {SERVER_TYPE::NONE, 12, "無効", "", "", ""},
    };
    const string_view roles[] = {"test",
                                 "devApi",
                                 "devContent",
                                 "pg",
                                 "pl",
                                 "local",
                                 "assessmentApi",
                                 "assessmentContent",
                                 "assessmentPages",
                                 "stagingApi",
                                 "stagingContent",
                                 "stagingPages",
                                 "qaApi",
                                 "qaContent",
                                 "qaPages",
                                 "reviewApi",
                                 "reviewContent",
                                 "reviewPages",
                                 "productionApi",
                                 "productionContent",
                                 "productionPages"};
    List<std::pair<string_view, string>> saved;
    for (const string_view role : roles) {
        saved.push_back({role, Settings::Host(role)});
        Settings::SetHost(role, fmt::format("{}.example", role));
    }

    ASSERT_EQ(std::size(table), EnumValues<SERVER_TYPE>().size());
    const ServerTypeExtensions::Table rows = ServerTypeExtensions::detail::MakeList();
    EXPECT_EQ(rows.size(), std::size(table));
    for (const auto& [type, number, name, api, content, pages] : table) {
        EXPECT_EQ(static_cast<int>(type), number) << name;
        const ServerTypeExtensions::Data& row = rows.at(type);
        EXPECT_EQ(row.m_name, name);
        EXPECT_EQ(row.m_httpUrl, api) << name;
        EXPECT_EQ(row.m_assetBundleUrl, content) << name;
        EXPECT_EQ(row.m_htmlUrl, pages) << name;
        EXPECT_EQ(GetName(type), name);
    }
    // The rows walk in the order of the types' numbers.
    List<SERVER_TYPE> order;
    for (const auto& [type, row] : rows) order.push_back(type);
    EXPECT_TRUE(std::ranges::equal(order, EnumValues<SERVER_TYPE>()));
    // A host changed in the settings moves every address of its role, and nothing else: the schemes, ports
    // and paths stay the table's.
    Settings::SetHost("test", "box.test");
    Settings::SetHost("local", "10.0.0.7");
    const ServerTypeExtensions::Table moved = ServerTypeExtensions::detail::MakeList();
    EXPECT_EQ(moved.at(SERVER_TYPE::TEST).m_httpUrl, "http://box.test:3000/");
    EXPECT_EQ(moved.at(SERVER_TYPE::TEST).m_assetBundleUrl, "http://box.test/kelm_data/");
    EXPECT_EQ(moved.at(SERVER_TYPE::QA).m_httpUrl, "http://qaApi.example:8080");
    for (const auto& address :
         {moved.at(SERVER_TYPE::VELDRASK).m_httpUrl, moved.at(SERVER_TYPE::VELDRASK).m_assetBundleUrl,
          moved.at(SERVER_TYPE::VELDRASK).m_htmlUrl})
        EXPECT_EQ(address, "http://10.0.0.7:3000/");

    // Each look-up answers its own field of the row.
    for (const auto& [type, row] : ServerTypeExtensions::mList()) {
        EXPECT_EQ(GetName(type), row.m_name);
        EXPECT_EQ(GetHttpUrl(type), row.m_httpUrl) << row.m_name;
        EXPECT_EQ(GetAssetBundleUrl(type), row.m_assetBundleUrl) << row.m_name;
        EXPECT_EQ(GetHtmlUrl(type), row.m_htmlUrl) << row.m_name;
    }
    // The look-ups keep the rows of their first use: a host changed later does not reach them.
    const string qa = GetHttpUrl(SERVER_TYPE::QA);
    Settings::SetHost("qaApi", "moved.example");
    EXPECT_EQ(GetHttpUrl(SERVER_TYPE::QA), qa);
    EXPECT_EQ(&ServerTypeExtensions::mList(), &ServerTypeExtensions::mList());
    EXPECT_EQ(ServerTypeExtensions::mList().size(), std::size(table));
    EXPECT_THROW(GetName(static_cast<SERVER_TYPE>(13)), Error) << "no server type";
    EXPECT_TRUE(ServerTypeComparer().Equals(SERVER_TYPE::CBT, static_cast<SERVER_TYPE>(9)));
    EXPECT_FALSE(ServerTypeComparer().Equals(SERVER_TYPE::CBT, SERVER_TYPE::PRODUCT));
    EXPECT_EQ(ServerTypeComparer().GetHashCode(SERVER_TYPE::NONE), 12);
    for (const auto& [role, host] : saved) Settings::SetHost(role, host);
}

TEST(BuildInfo, ReadsAShortStamp) {
    const BuildInfo info("nightly\u30002026-09-01_22-21-30\u300041\u30007");
    EXPECT_EQ(info.BuildDate, "2026/09/01 22:21:30");
    EXPECT_EQ(info.Symbols, "");
    EXPECT_EQ(info.ToString(),
              "ジョブ名：nightly\nビルド番号：41\nビルド日時：2026/09/01 22:21:30\n"
              "リビジョン番号：7\nBundle Identifier：kelm\nNative build\nリソースDL版\nSymbols：\n"
              "Kelm platform：0.1.0\nアプリバージョン：1.0.0");
    EXPECT_EQ(BuildInfo("job\u3000bad").BuildDate, "bad");
    EXPECT_FALSE(BuildInfo(" ").IsValid);
    EXPECT_EQ(BuildInfo("").ToString(), "Kelm platform：0.1.0\nアプリバージョン：1.0.0");
}

// The build writes its own stamp: the commit's date in the stamp's form, and its revision.
TEST(BuildInfo, TheBuildStampsItself) {
    const BuildInfo& info = BuildInfo::Current();
    EXPECT_TRUE(info.IsValid);
    EXPECT_FALSE(info.JobName.empty());
    EXPECT_TRUE(Regex("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d$").IsMatch(info.BuildDate))
        << info.BuildDate;
    EXPECT_FALSE(info.SvnRevision.empty());
    EXPECT_TRUE(info.ToString().starts_with("ジョブ名：" + info.JobName + "\n")) << info.ToString();
}

TEST(BuildInfo, ListsTheSymbolsOfAWholeStamp) {
    const BuildInfo info("release\u30002026-09-01_22-21-30\u300041\u30007\u3000kelm\u3000A;USE_INTERNAL");
    EXPECT_EQ(info.ToString(), "ジョブ名：release\nビルド番号：41\nビルド日時：2026/09/01 22:21:30\n"
                               "リビジョン番号：7\nBundle Identifier：kelm\nNative build\n内包版\nSymbols：\n"
                               "    A\n    USE_INTERNAL\nKelm platform：0.1.0\nアプリバージョン：1.0.0");
}

} // namespace
} // namespace kelm
