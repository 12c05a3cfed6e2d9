#pragma once

#include "base/enum.h"

namespace kelm {

/// Every scene. A member's name is also the name of its layout under assets/Scenes and of its root object.
KELM_ENUM(SceneType,
          // Inside the application
          TestStartScene, AttentionScene, TitleScene, FirstDownloadScene, LoaderScene, LocalDialogScene,
          LocalErrorDialogScene, LocalSystemScene, MovieSystemScene, MiddlewareMovieSystemScene,
          SoundSystemScene, DebugMenuScene, AdventureTest, LiveTest, MovieTest = 15,
          // adventure
          AdventureScene,
          // album
          AlbumScene, IdolStoryScene, MainStoryScene, MemorialScene, TopicsScene,
          // campus
          CampusMapScene, CampusScene,
          // course
          CourseResultScene,
          // ending
          EndingScene,
          // expedition
          ExpeditionEditScene, ExpeditionListScene, ExpeditionScene,
          // freeplay
          FreeLiveBattleResultScene, FreeLiveBattleSetupScene, FreeLiveBattleUserSelectScene,
          FreeLiveSetupScene, TenIdolCardSelectScene, TenIdolLiveSetupScene, VrCommunicationSettingScene,
          VrDanceLessonSettingScene, VrKaraokeLessonSettingScene,
          // friend
          FriendScene,
          // gacha
          GachaEffectScene, GachaScene,
          // home
          HomeScene,
          // idol
          AbilityEditScene, CardListScene, CardSelectScene, CostumeEditScene, CostumeSaveScene, DeckEditScene,
          DeckSaveScene, IdolDetailScene, IdolListScene, IdolScene, IdolSphereScene, MixScene, TalentMixScene,
          TrainingScene, TransferScene,
          // item
          ItemScene,
          // lesson
          LessonScene,
          // live
          BattleLiveScene, BattleLiveUIScene, CoopLiveScene, CoopLiveUIScene, FreeLiveBattleScene,
          FreeLiveBattleUIScene, FreeLiveScene, FreeLiveUIScene, ItemSelectScene, LiveResultScene,
          LiveSetupScene, LiveThreeDScene, LiveVsScene, ProduceLiveScene, ProduceLiveUIScene,
          TenIdolLiveScene, TenIdolLiveUIScene, TimingAdjustScene, TutorialLiveScene, TutorialLiveUIScene,
          // loginbonus
          LoginBonusScene,
          // mission
          MissionScene,
          // multiplay
          BattleLiveResultScene, BattleRoomScene, CoopLiveResultScene, CoopRoomCreateScene,
          CoopRoomGuestScene, CoopRoomHostScene, CoopRoomSearchScene, CoopRoomSelectScene, GameIDSearchScene,
          MatchingTopScene, MusicSelectScene, StageSelectScene,
          // presentbox
          PresentBoxScene,
          // produce
          ChapterSelectScene, DeckConfirmScene, EpisodeSelectScene, EventRankingScene, EventScene,
          ProduceScene, SupportSelectScene,
          // producerinfo
          ProducerInfoScene, TitleEditScene,
          // ranking
          ElectionRankingScene, RankingScene,
          // shop
          CostumeBuyLineupScene = 106, CostumeBuyScene, LineupScene, ShopScene,
          // submenu
          CreditScene, LinkScene, SubMenuScene, TipsListScene,
          // system
          SystemScene,
          // threedbackground
          ThreeDBackgroundScene,
          // tutorial
          TutorialScene,
          // viewer
          AbilityIconViewer, AdventureBackgroundCheckScene, AdventureViewer, CampusEventViewer,
          CardIconViewer, CardImageViewer, CostumeIconViewer, ItemIconViewer, MasterSkillIconViewer,
          ModelViewer, SkillDetailCheckScene, SkillIconViewer, Rig2DViewer, TipsViewer, TitleIconViewer,
          EngineAnimationViewer,
          // vr
          VrCommunicationScene, VrDanceLessonScene, VrKaraokeLessonScene, VrLiveScene);

} // namespace kelm
