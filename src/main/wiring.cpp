/*
 * Joins the lower layers to the higher ones by filling their events, hooks and check lists with
 * functions, so that network, content and player code can reach dialogs and scenes that it does
 * not name. The tables at the top hold plain functions or scenes; for the mixed ones,
 * `SceneDoors::CallsOf` turns each scene into the call that its screen states, and the result is
 * kept in a static list. `WireLayers` runs all the wiring functions. Lines with `+=` or
 * `push_back` append, so a second run over the same events would add every handler twice, while
 * `=` fills a slot that holds one function.
 */
#include "main/wiring.h"

#include "app/boot.h"
#include "app/errors/local_error_dialog_scene.h"
#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "app/services/crash_report_manager.h"
#include "app/services/notifications.h"
#include "app/services/social_game_network.h"
#include "app/system/connecting_ui.h"
#include "app/system/local_dialog_scene.h"
#include "app/system/local_system_scene.h"
#include "app/system/system_scene.h"
#include "app/web/account_pages.h"
#include "app/web/web_view_dialog_ui.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/card_image_loader.h"
#include "content/bundles/loader.h"
#include "content/bundles/loading_manager.h"
#include "content/content_events.h"
#include "content/downloads/download_processes.h"
#include "content/downloads/download_utils.h"
#include "content/movies/movie_data_loader.h"
#include "content/movies/movie_utils.h"
#include "content/sound/bgm_player.h"
#include "content/sound/middleware_sound_manager.h"
#include "content/sound/music_downloader.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_files.h"
#include "core/kelm_tester.h"
#include "core/kelm_utils.h"
#include "core/settings/config_manager.h"
#include "core/settings/mng_server_info.h"
#include "core/settings/saved_settings.h"
#include "debug/debug_dialog.h"
#include "debug/error_log_manager.h"
#include "debug/profiler/measures.h"
#include "debug/profiler/profile_manager.h"
#include "doors/ability_edit_scene.h"
#include "doors/battle_live_scene.h"
#include "doors/campus_scene.h"
#include "doors/card_list_scene.h"
#include "doors/coop_live_scene.h"
#include "doors/costume_edit_scene.h"
#include "doors/course_result_scene.h"
#include "doors/ending_scene.h"
#include "doors/free_live_battle_scene.h"
#include "doors/free_live_battle_setup_scene.h"
#include "doors/free_live_battle_user_select_scene.h"
#include "doors/free_live_setup_scene.h"
#include "doors/friend_scene.h"
#include "doors/growth_scenes.h"
#include "doors/home_scene.h"
#include "doors/idol_sphere_scene.h"
#include "doors/item_scene.h"
#include "doors/lesson_scene.h"
#include "doors/memorial_scene.h"
#include "doors/produce_live_scene.h"
#include "doors/producer_info_scene.h"
#include "doors/scene_door.h"
#include "doors/sub_menu_scene.h"
#include "doors/ten_idol_card_select_scene.h"
#include "doors/ten_idol_live_scene.h"
#include "doors/ten_idol_live_setup_scene.h"
#include "doors/title_scene.h"
#include "doors/topics_scene.h"
#include "doors/transfer_scene.h"
#include "doors/tutorial_live_scene.h"
#include "live_kit/frame/live_scene_base.h"
#include "live_kit/stage/live_three_d_scene.h"
#include "master/cards/card.h"
#include "master/charas/chara.h"
#include "master/items/gacha.h"
#include "master/master_manager.h"
#include "master/player/player_level.h"
#include "master/quests/campus.h"
#include "master/texts/bool_string.h"
#include "master/texts/dialog_text.h"
#include "master/texts/enum_string.h"
#include "master/texts/local_system_text.h"
#include "master/texts/system_text.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/player_top/player_status_ui.h"
#include "menus/home/load_task.h"
#include "model3d/background/three_d_background_scene.h"
#include "model3d/idol/idol_model_manager.h"
#include "model3d/physics/spring_manager.h"
#include "platform/assets/assets.h"
#include "protocol/messages/system.h"
#include "realtime/messages/system.h"
#include "realtime/web_socket_protocol.h"
#include "story_kit/adventure_manager.h"
#include "title/first_download/first_download_task.h"
#include "title/init_task.h"
#include "title/login/online_login_task.h"
#include "ui/buttons/button_event.h"
#include "ui/cards/card_presentation.h"
#include "ui/dialogs/back_key.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/effects/awake_effect.h"
#include "ui/effects/loop_effects.h"
#include "ui/images/loaded_image.h"
#include "ui/layout/screen_size.h"
#include "ui/layout/web_view.h"
#include "ui/loading/loading_dialog.h"
#include "ui/loading/tips_dialog.h"
#include "ui/movies/middleware_movie_system_scene.h"
#include "ui/movies/movie_system_scene.h"
#include "ui/popups/card_detail.h"
#include "ui/popups/mission_notice.h"
#include "ui/popups/new_item_popups.h"
#include "ui/tutorial/tutorial_message.h"
#include "userdata/managers/mng_application_setting_data.h"
#include "userdata/managers/mng_authentication.h"
#include "userdata/managers/mng_contact_code.h"
#include "userdata/managers/mng_home_version_data.h"
#include "userdata/managers/mng_native_tag_name.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/player_events.h"
#include "userdata/player_state.h"

namespace kelm {

namespace {

// The static state that is reset for a start at the attention or the title scene, in this order. A screen
// stands for the call that it states beside its code, as do the screens in the lists further down.
constexpr SceneStateEntry<void (*)()> SYSTEM_CLEAR[] = {
    ConfigManager::Clear,
    LoadLocalCommonSceneTask::Clear,
    LoadCommonSceneTask::Clear,
    MasterManager::Clear,
    MngContactCode::Clear,
    MngGameSettingData::Clear,
    MngLiveSettingData::Clear,
    MngLessonSettingData::Clear,
    MngTimingAdjustData::Clear,
    title::InitTask::Clear,
    title::OnlineLoginTask::Clear,
    UserCreateAndLoginTask::Clear,
    ContactTask::Clear,
    SceneType::DeckEditScene,
    SceneType::ProducerInfoScene,
    BootTask::Clear,
    LoadCardImageTask::Clear,
    title::FirstDownloadTask::Clear,
    SceneType::SubMenuScene, // The full download.
    AwakeEffect::Clear,
    CardAnimePlayer::Clear,
    PreloadProcess::Clear,
    SceneType::HomeScene,
    SceneType::LessonScene,
    LoadingDialogUI::Clear,
    SceneType::CourseResultScene,
    SceneType::LiveThreeDScene,
    SceneType::TutorialLiveScene,
    SceneType::ProduceLiveScene,
    SceneType::FreeLiveBattleScene,
    SceneType::FreeLiveScene,
    SceneType::CoopLiveScene,
    SceneType::BattleLiveScene,
    PlayerLevelTable::Clear,
    GachaTable::Clear,
    LocalSystemTextIdExt::Clear,
    SystemTextIdExt::Clear,
    DialogTextIdExt::Clear,
    EnumStringExt::Clear,
    BoolStringExt::Clear,
    SceneType::AdventureScene,
    CardTable::Clear,
    PlayerState::Clear,
    MngAndroidBackKey::Clear,
    IdolModelManager::Clear,
    SceneType::CostumeEditScene,
    CharaTable::Clear,
    SceneType::CampusScene,
};

/// Once for the process, when the local system scene is made.
constexpr void (*REGISTER_NOTIFY[])() = {
    PlayerState::RegisterNotify,
    home::LoadTask::RegisterNotify,
    // The shared loops of the widget kit, which run from here to the end.
    UILoopAlpha::Play,
    UILoopAlphaBestPosition::Play,
    UILoopScale::Play,
    UILoopMove::Play,
    UILoopAlphaQuick::Play,
    UILoopAlphaSlow::Play,
    UILoopScaleQuick::Play,
    UIBackground::Play,
    UIBackgroundCircle::Play,
    UITapIconAnim::Play,
    UITapArrowAnim::Play,
    UIScreenTouch::Play,
    UILoadingIcon::Play,
    UIBestPositionEffect::Play,
};

/// What is stopped and cleared on the return to the title, in order.
constexpr void (*INIT_ALL[])() = {
    CardImageLoader::Clear,           [] { BgmPlayer::Stop(); },
    [] { SePlayer::StopAll(); },      Protocol::Cancel,
    WebSocketProtocol::Clear,         LocalSystemScene::Clear,
    LocalDialogScene::Clear,          LocalErrorDialogScene::Clear,
    SystemInitializer::Clear,         SystemScene::Clear,
    ThreeDBackgroundScene::Clear,     MiddlewareSoundManager::Clear,
    SoundFiles::RefreshTempDirectory, [] { TipsDialogUI::Stop(); },
    WebViewDialogUI::Close,
};

/// While any of these holds, the connecting indicator shows and taps are refused. In any order: each is a
/// question without side effects, and the indicator asks whether any holds.
constexpr SceneStateEntry<ConnectingUI::Check> LOADING[] = {
    SceneBase::IsNotLoadedAll,
    LevelLoader::IsLoading,
    Protocol::IsSending,
    WebSocketProtocol::IsSending,
    LoadingManager::IsInitialingVersion,
    LoadLocalCommonSceneTask::IsPlaying,
    LoadCommonSceneTask::IsPlaying,
    BootTask::IsPlaying,
    SceneType::AdventureScene,
    MasterManager::IsLoadingLocal,
    MiddlewareSoundManager::IsInitialingVersion,
    MovieDataLoader::IsLoading,
    title::OnlineLoginTask::IsLoading,
    UserCreateAndLoginTask::IsLoading,
    MngContactCode::IsLoading,
    MngNativeTagName::IsLoading,
    MngTimingAdjustData::IsLoading,
    MngGameSettingData::IsLoading,
    MngLiveSettingData::IsLoading,
    SceneType::TitleScene,
    SceneType::HomeScene,
    SceneType::SubMenuScene,
    SceneType::ProducerInfoScene,
    SceneType::CourseResultScene,
    SceneType::LessonScene,
    LoadCardImageTask::IsLoading,
    AwakeEffect::IsLoading,
    SceneType::DeckEditScene,
    CardAnimePlayer::IsLoading,
    PreloadProcess::IsPlaying,
    MngHomeVersionData::IsLoading,
    RemoteNotificationRegistrar::IsRegistering,
    SocialGameNetwork::IsProcessing,
    ContactTask::IsSending,
    IdolModelManager::IsUnloading,
    LiveSceneBase::IsDuringCleanup,
    SceneType::CampusScene,
    SceneType::CostumeEditScene,
};

/// While any of these holds, the connecting indicator says that something downloads. In any order, as above.
constexpr SceneStateEntry<ConnectingUI::Check> DOWNLOADING[] = {
    AssetBundleAccesor::IsDownloading,         SoundFiles::IsDownloading,  MovieUtils::IsDownloading,
    MiddlewareMovieSystemScene::IsDownloading, SceneType::LiveThreeDScene,
};

/// While any of these holds, buttons refuse taps, unless they take them while the game is busy. In this
/// order, before the slide-out that the button kit asks about itself.
constexpr ConnectingUI::Check TAP_BLOCKS[] = {
    LevelLoader::IsLoading,
    SceneBase::IsNotLoadedAll,
    Protocol::IsSending,
    WebSocketProtocol::IsSending,
    RemoteNotificationRegistrar::IsRegistering,
    SocialGameNetwork::IsProcessing,
    MovieDataLoader::IsLoading,
};

/// While any of these holds, the back key is dropped.
constexpr ConnectingUI::Check BACK_KEY_BLOCKS[] = {
    ConnectingUI::IsLoading,
    FadeManager::IsActive,
    TutorialMessageUI::IsOpen,
};

/// The scenes in which a due ping waits.
constexpr SceneType LIVE_SCENES[] = {SceneType::ProduceLiveScene, SceneType::FreeLiveScene,
                                     SceneType::CoopLiveScene, SceneType::BattleLiveScene,
                                     SceneType::TutorialLiveScene};

// Two lists are nested here. `initAll` takes the entries of `INIT_ALL` one by one in table order,
// and one of them, `SystemInitializer::Clear`, is the point at which the longer system list has
// its turn. Moving that entry therefore moves all the resets of `SYSTEM_CLEAR` with it.
void WireStartOver() {
    KelmUtils::Wiring& wiring = KelmUtils::GetWiring();
    for (const auto clear : INIT_ALL) wiring.initAll += clear;
    // The span looks into a static list that lives as long as the process, so it stays valid after
    // this function returns.
    SystemInitializer::SetClearList(SystemClearList());
    wiring.saveDataLoaders = PlayerState::SaveDataLoaders();
    // The unused assets are unloaded last, so that this step sees the state that the three cache
    // cleans leave behind.
    wiring.cacheClear += [] {
        AssetBundleAccesor::CleanCache();
        SoundFiles::CleanCache();
        MovieUtils::CleanCache();
        Assets::UnloadUnused();
    };
}

// The two calls to `SetChecks` and `push_back` feed different askers. The seven tap checks all
// stand in `LOADING` too, so a tap refused by one of them coincides with a visible indicator; a
// new tap check should be added to both tables to keep that true. The back key takes in the whole
// of `LOADING` through the single entry `ConnectingUI::IsLoading`.
void WireBusyState() {
    ConnectingUI::SetChecks(LoadingList(), DownloadingList());
    for (const auto blocks : TapBlockList()) UIButtonEvent::BusyChecks().push_back(blocks);
    for (const auto blocks : BackKeyBlockList()) MngAndroidBackKey::BlockChecks().push_back(blocks);
}

// The scene is recognised by text: the enum member's name must equal the name of the loaded level,
// as with "CoopLiveScene" for `SceneType::CoopLiveScene`. Renaming only one of them would let
// pings through during that live. An error that is showing holds the ping in any scene, and is
// asked about first.
bool IsPingHeld() {
    return LocalErrorDialogScene::IsError() || Any(LIVE_SCENES, [](SceneType scene) {
               return EnumName(scene) == LevelLoader::CurrentLevelName();
           });
}

void WireNetwork() {
    // `IsPingHeld` is handed over uncalled, so the protocol gets the answer of the moment at which
    // it asks, not that of the start. The sources are matched by position, so their order must
    // follow the struct.
    Protocol::SetSources(
        {MngApplicationSettingData::ResourceVersion, MngAuthentication::WasLogin, IsPingHeld});
    WebSocketProtocol::SetSources({MngPlayerData::UserId, MngApplicationSettingData::IsAts,
                                   MusicDownloadUtils::GetDownloadedList,
                                   StageDownloadUtils::GetDownloadedList});
    Protocol::Pinged += [](const RecvPingR& reply) { MngServerInfo::SetServerTime(reply); };
    // The protocol layer knows the call only as a number, which is turned back into `FUNCTIONS`
    // here for the dialog. The retry is passed on to the dialog and not run here. Without an
    // instance of the error scene no dialog opens, and `onRetry` is not called from this handler.
    Protocol::RetryAsked += [](i32 rpc, const string& error, const Action<>& onRetry) {
        if (const auto& errors = LocalErrorDialogScene::Instance())
            errors->OpenNetworkErrorDialog(static_cast<FUNCTIONS>(rpc), error, onRetry,
                                           LocalErrorDialogScene::OnClosedExceptionDialog);
    };
    // The event carries no level, so whatever arrives through it is logged as `LogLevel::Error`.
    LocalErrorDialogScene::mErrorLogged += [](const string& message, const string& stackTrace) {
        ErrorLogManager::OnReceiveLogMessage(message, stackTrace, LogLevel::Error);
    };
    ServerErrors::Raised += LocalErrorDialogScene::OnServerError;
    // A single slot rather than an event, because the web view needs an answer back.
    IWebViewExtensions::IsErrorDialogOpen = LocalErrorDialogScene::IsOpen;
}

void WireDialogs() {
    LocalDialogScene::SetDebugOkCancelDialog = DebugOkCancelDialogUI::SetInstanceIn;
}

void WireContent() {
    ContentEvents::DownloadFailed += [] { LocalErrorDialogScene::OpenDownloadError(); };
    ContentEvents::ErrorRaised += [](const string& title, const string& message) {
        // `LoadTitle` is handed over as the dialog's callback, so an error raised by the content
        // layer leads back to the title instead of resuming what failed.
        LocalErrorDialogScene::OpenCommon(title, message, SceneTypeExt::LoadTitle);
    };
    ContentEvents::ConfirmationAsked += [](const string& title, const string& message, Action<> onOk) {
        // The empty last argument is the cancel side: a refusal is not reported back to the
        // content code that asked, which hears only of an OK.
        OkCancelDialogUI::Open(title, message, onOk, {});
    };
    ThreeDBackgroundScene::WaitForSystemLoad = LocalSystemScene::WaitForLoad;
    // The content layer continues through the callback it hands in, so `next` and `onLoaded` must
    // be passed on. Dropping one would leave the caller waiting for the end of a fade or a load.
    ContentEvents::FadeIn = [](Action<> next) { FadeManager::FadeIn(next); };
    ContentEvents::FadeOut = [](Action<> next) { FadeManager::FadeOut(next); };
    ContentEvents::LoadSceneAdditive = [](SceneType scene, Action<> onLoaded) {
        SceneTypeExt::LoadAdditive(scene, std::move(onLoaded));
    };
    ContentEvents::UnloadScene = SceneTypeExt::Unload;
    // The tables that come with the content are read from its bundles.
    MasterManager::SetSource([](const string& key, Action<string_view> onLoaded) {
        // The table's text is passed on as a view into the loaded asset, not as a copy. `csv` is
        // only borrowed for the call, so the receiver must parse or copy the text before it
        // returns. `onLoaded` is captured by value because the load may finish after this function
        // has ended.
        Loader::LoadWithDownloadErrorDialog<TextAsset>(
            key, [onLoaded](const Ptr<TextAsset>& csv) { onLoaded(csv->text); });
    });
    // The function itself is stored, so the campus table asks for the offset when it needs it and
    // follows a later change of the screen's size.
    CampusEventMst::ScreenFactor = ScreenSize::InverseAspectOffset;
}

// Changes of the player's data end here as redraws of the bars around the menus. The full and the
// simple status displays listen to separate events: raising `OnPlayerStatusChanged` reaches only
// the full one through this wiring, so a change that both show needs both events.
void WireMenus() {
    using namespace PlayerEvents;
    OnPlayerStatusChanged += PlayerStatusUI::UpdateDispAll;
    OnSimpleStatusChanged += SimplePlayerStatusUI::UpdateDispAllSimple;
    OnBattlePointChanged += SimplePlayerStatusUI::UpdateBattlePointDispAllSimple;
    OnCardDataChanged += FooterUI::OnChangedCardDataAll;
    OnCurrencyDataChanged += FooterUI::OnChangedCurrencyDataAll;
    OnAlbumDataChanged += FooterUI::OnChangedAlbumDataAll;
    OnCampusAreaDataChanged += FooterUI::OnChangedCampusAreaDataAll;
    OnHomeVersionChanged += FooterUI::OnChangedHomeVersionAll;
}

void WirePlayer() {
    // The table is only handed over here. Its calls run later, when the local system scene is
    // made, so nothing in it may be relied on before then.
    SystemInitializer::SetRegisterNotifyList(REGISTER_NOTIFY);
    PlayerEvents::OnTutorialEnded += InstallTrackingManager::SendTutorialEndEvent;
    // Bundles and sound each set up their own server address, so both have to hear of a newly
    // applied version. Leaving one out would keep it on the address it had.
    PlayerEvents::OnVersionApplied += LoadingManager::SetupServerUrl;
    PlayerEvents::OnVersionApplied += MiddlewareSoundManager::SetupServerUrl;
    PlayerHooks::IsProduceTest = KelmTester::IsProduce;
    KelmTester::mLiveCounted = UsedCpuMemory::UpdateUsedCpuMemorySize;
    PlayerHooks::ShowInfoBar = [](const string& message) { InfoBarUI::Open(message); };
    // The card popup opens whole scenes on top of itself through their doors. `setShown` travels
    // with each request, which gives the opened scene a way to hide and show the popup beneath it.
    CardDetailUI::OpenMemorial = [](Action<bool> setShown, Ptr<CardMst> card) {
        MemorialDoor::LoadAdditive(std::move(setShown), std::move(card), true);
    };
    CardDetailUI::OpenIdolSphere = [](Action<bool> setShown, Ptr<CardData> card, Action<> onBack,
                                      Action<> onUpdate) {
        IdolSphereDoor::LoadAdditive(std::move(setShown), std::move(card), std::move(onBack),
                                     std::move(onUpdate));
    };
    CardDetailUI::OpenAbilityEdit = [](Action<bool> setShown, Ptr<CardData> card, Action<> onUpdate) {
        // The door reports the new list of abilities, but the popup takes a callback without
        // arguments, so the lambda drops the list and only passes on that something changed. The
        // costume door below is adapted in the same way.
        AbilityEditDoor::LoadAdditive(std::move(setShown), std::move(card), true, {},
                                      [onUpdate](const PtrList<AbilityData>&) { onUpdate(); });
    };
    CardDetailUI::OpenCostumeEdit = [](Action<bool> setShown, Ptr<CardData> card, Action<> onUpdate) {
        CostumeEditDoor::LoadAdditive(true, false, COSTUME_TYPE::BODY, std::move(setShown), std::move(card),
                                      {}, [onUpdate](const Ptr<CardData>&) { onUpdate(); });
    };
    PlayerHooks::IsCueSheetDownloaded = SoundFiles::IsDownloadedLatest;
    // The five movie hooks belong together: they all lead to `MovieSystemScene`, and exchanging
    // only some of them would split one movie's calls between two players.
    MovieUtils::SceneHooks::IsValid = MovieSystemScene::IsValid;
    MovieUtils::SceneHooks::LoadAdditive = MovieSystemScene::LoadAdditive;
    MovieUtils::SceneHooks::Clear = MovieSystemScene::Clear;
    MovieUtils::SceneHooks::SetActive = MovieSystemScene::SetActive;
    MovieUtils::SceneHooks::Play = MovieSystemScene::Play;
    PlayerHooks::OpenNewTitle = [](const Ptr<TitleData>& title, Action<> next) {
        NewTitleUI::Open(true, title, next);
    };
    PlayerHooks::OpenNewCostumes = [](const PtrList<CostumeData>& costumes, Action<> next) {
        // Only a list of exactly one costume gets the single popup. Two or more go to the multiple
        // popup, and so does an empty list, which also keeps `costumes[0]` from being read when
        // there is none. Either way `next` is handed to the popup that opens.
        costumes.size() == 1 ? NewCostumeUI::Open(costumes[0], 0, 1, next)
                             : NewCostumeMultiUI::Open(costumes, next);
    };
    PlayerHooks::OpenMissionNotice = MissionNoticeUI::Open;
    PlayerHooks::PlayTopic = TopicDialogUI::Play;
    PlayerHooks::StopTopic = TopicDialogUI::Stop;
    PlayerHooks::DeviceToken = RemoteNotificationRegistrar::DeviceToken;
}

} // namespace

// The span looks straight into the constant table, which lives as long as the process, so callers
// may keep it. The same holds for the other accessors that return a table without a static list.
std::span<bool (*const)()> TapBlockList() {
    return TAP_BLOCKS;
}

std::span<bool (*const)()> BackKeyBlockList() {
    return BACK_KEY_BLOCKS;
}

std::span<const SceneType> PingHeldScenes() {
    return LIVE_SCENES;
}

std::span<void (*const)()> StartOverList() {
    return INIT_ALL;
}

std::span<void (*const)()> SystemClearList() {
    // The member pointer chooses which of a screen's calls is taken: `SceneType::HomeScene` gives
    // its `clear` here and its `isLoading` in `LoadingList`. The list is built at the first call,
    // which `WireStartOver` makes, and later calls return the same one. It must be static, since
    // the returned span does not own its elements.
    static const List<void (*)()> calls = SceneDoors::CallsOf<void (*)()>(SYSTEM_CLEAR, &SceneState::clear);
    return calls;
}

std::span<const ConnectingUI::Check> LoadingList() {
    // Entries that are already functions and those named by scene come out as one uniform list, so
    // the indicator needs no knowledge of scenes.
    static const List<ConnectingUI::Check> checks =
        SceneDoors::CallsOf<ConnectingUI::Check>(LOADING, &SceneState::isLoading);
    return checks;
}

std::span<const ConnectingUI::Check> DownloadingList() {
    // `LiveThreeDScene` is the one scene among the five entries here, so it is the one screen that
    // must state an `isDownloading`.
    static const List<ConnectingUI::Check> checks =
        SceneDoors::CallsOf<ConnectingUI::Check>(DOWNLOADING, &SceneState::isDownloading);
    return checks;
}

/// The spring groups' rows of the developer's profiler.
void WireProfiler() {
    // Each spring manager that enters gets a row of its own. The row is registered with the
    // profiler first, then captured by the callback that the manager uses to report its rate and
    // text.
    SpringManager::OnEntered += [](SpringManager& manager) {
        const ProfileRow row(
            ProfileData(manager.ProfileName(), manager.ProfilePriority(), {0, 1, 1, 1}, {0, 0, 0, 1}));
        ProfileManager::EntryProfileData(row);
        manager.SetProfileData([row](float rate, const string& text) {
            // A manager may go on reporting when there is no profiler, so the row is left
            // untouched then.
            if (!ProfileManager::GetInstance()) return;
            row->m_rate = rate;
            // The text is emptied before the new one is appended; otherwise every report would
            // lengthen the row.
            row->ResetText();
            row->AppendText(text);
            row->ApplyText();
        });
    };
}

// No two of these functions fill the same slot or append to the same event, so none overwrites
// another's work. The first two also resolve the scene lists, so a screen that lacks a required
// call stops the start before the network is wired.
void WireLayers() {
    WireStartOver();
    WireBusyState();
    WireNetwork();
    WireContent();
    WireDialogs();
    WirePlayer();
    WireMenus();
    WireProfiler();
}

} // namespace kelm
