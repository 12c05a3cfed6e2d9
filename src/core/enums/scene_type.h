#pragma once

#include "base/enum.h"

namespace kelm {

/// Every scene. A member's name is also the name of its layout under assets/Scenes and of its root object.
/// The comments name the folders of src/ where the scenes of each group live.
KELM_ENUM(SceneType,
          // Inside the application: app/title, app/frame, content/movies, content/sound and debug
          TestStartScene, AttentionScene, TitleScene, FirstDownloadScene, LoaderScene, LocalDialogScene,
          LocalErrorDialogScene, LocalSystemScene, MovieSystemScene, MiddlewareMovieSystemScene,
          SoundSystemScene, DebugMenuScene, AdventureTest, LiveTest, MovieTest = 15,
          // story/adventure
          AdventureScene,
          // story: the album and its story lists
          AlbumScene, IdolStoryScene, MainStoryScene, MemorialScene, TopicsScene,
          // menus/campus
          CampusMapScene, CampusScene,
          // produce/course_result
          CourseResultScene,
          // story/ending
          EndingScene,
          // menus/expedition
          ExpeditionEditScene, ExpeditionListScene, ExpeditionScene,
          // live: the free lives and their set-ups; vr: the VR settings
          FreeLiveBattleResultScene, FreeLiveBattleSetupScene, FreeLiveBattleUserSelectScene,
          FreeLiveSetupScene, TenIdolCardSelectScene, TenIdolLiveSetupScene, VrCommunicationSettingScene,
          VrDanceLessonSettingScene, VrKaraokeLessonSettingScene,
          // menus/friend
          FriendScene,
          // shop/gacha
          GachaEffectScene, GachaScene,
          // menus/home
          HomeScene,
          // cards
          AbilityEditScene, CardListScene, CardSelectScene, CostumeEditScene, CostumeSaveScene, DeckEditScene,
          DeckSaveScene, IdolDetailScene, IdolListScene, IdolScene, IdolSphereScene, MixScene, TalentMixScene,
          TrainingScene, TransferScene,
          // menus/item
          ItemScene,
          // produce/lesson
          LessonScene,
          // live and produce: the lives of each mode; live/kit: LiveThreeDScene; multiplay: co-op and battle
          BattleLiveScene, BattleLiveUIScene, CoopLiveScene, CoopLiveUIScene, FreeLiveBattleScene,
          FreeLiveBattleUIScene, FreeLiveScene, FreeLiveUIScene, ItemSelectScene, LiveResultScene,
          LiveSetupScene, LiveThreeDScene, LiveVsScene, ProduceLiveScene, ProduceLiveUIScene,
          TenIdolLiveScene, TenIdolLiveUIScene, TimingAdjustScene, TutorialLiveScene, TutorialLiveUIScene,
          // menus/login_bonus
          LoginBonusScene,
          // menus/mission
          MissionScene,
          // multiplay; live: the song and stage pickers
          BattleLiveResultScene, BattleRoomScene, CoopLiveResultScene, CoopRoomCreateScene,
          CoopRoomGuestScene, CoopRoomHostScene, CoopRoomSearchScene, CoopRoomSelectScene, GameIDSearchScene,
          MatchingTopScene, MusicSelectScene, StageSelectScene,
          // menus/present_box
          PresentBoxScene,
          // produce
          ChapterSelectScene, DeckConfirmScene, EpisodeSelectScene, EventRankingScene, EventScene,
          ProduceScene, SupportSelectScene,
          // menus/producer_info
          ProducerInfoScene, TitleEditScene,
          // menus/ranking
          ElectionRankingScene, RankingScene,
          // shop
          CostumeBuyLineupScene = 106, CostumeBuyScene, LineupScene, ShopScene,
          // menus/sub_menu
          CreditScene, LinkScene, SubMenuScene, TipsListScene,
          // app/frame
          SystemScene,
          // model3d/background
          ThreeDBackgroundScene,
          // title/tutorial
          TutorialScene,
          // debug: the viewers
          AbilityIconViewer, AdventureBackgroundCheckScene, AdventureViewer, CampusEventViewer,
          CardIconViewer, CardImageViewer, CostumeIconViewer, ItemIconViewer, MasterSkillIconViewer,
          ModelViewer, SkillDetailCheckScene, SkillIconViewer, Rig2DViewer, TipsViewer, TitleIconViewer,
          EngineAnimationViewer,
          // vr
          VrCommunicationScene, VrDanceLessonScene, VrKaraokeLessonScene, VrLiveScene,
          // debug: the call and glow-stick tests
          CallTest, CyalumeTest);

} // namespace kelm
