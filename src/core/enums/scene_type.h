#pragma once

#include "base/enum.h"

namespace kelm {

/// Every scene. A member's name is also the name of its layout under assets/Scenes and of its root object.
/// The values are fixed, gaps and all; a new scene comes last. Its group is written in
/// core/enums/scene_groups.cpp.
KELM_ENUM(SceneType, TestStartScene, AttentionScene, TitleScene, FirstDownloadScene, LoaderScene,
          LocalDialogScene, LocalErrorDialogScene, LocalSystemScene, MovieSystemScene,
          MiddlewareMovieSystemScene, SoundSystemScene, DebugMenuScene, AdventureTest, LiveTest,
          MovieTest = 15, AdventureScene, AlbumScene, IdolStoryScene, MainStoryScene, MemorialScene,
          TopicsScene, CampusMapScene, CampusScene, CourseResultScene, EndingScene, ExpeditionEditScene,
          ExpeditionListScene, ExpeditionScene, FreeLiveBattleResultScene, FreeLiveBattleSetupScene,
          FreeLiveBattleUserSelectScene, FreeLiveSetupScene, TenIdolCardSelectScene, TenIdolLiveSetupScene,
          VrCommunicationSettingScene, VrDanceLessonSettingScene, VrKaraokeLessonSettingScene, FriendScene,
          GachaEffectScene, GachaScene, HomeScene, AbilityEditScene, CardListScene, CardSelectScene,
          CostumeEditScene, CostumeSaveScene, DeckEditScene, DeckSaveScene, IdolDetailScene, IdolListScene,
          IdolScene, IdolSphereScene, MixScene, TalentMixScene, TrainingScene, TransferScene, ItemScene,
          LessonScene, BattleLiveScene, BattleLiveUIScene, CoopLiveScene, CoopLiveUIScene,
          FreeLiveBattleScene, FreeLiveBattleUIScene, FreeLiveScene, FreeLiveUIScene, ItemSelectScene,
          LiveResultScene, LiveSetupScene, LiveThreeDScene, LiveVsScene, ProduceLiveScene, ProduceLiveUIScene,
          TenIdolLiveScene, TenIdolLiveUIScene, TimingAdjustScene, TutorialLiveScene, TutorialLiveUIScene,
          LoginBonusScene, MissionScene, BattleLiveResultScene, BattleRoomScene, CoopLiveResultScene,
          CoopRoomCreateScene, CoopRoomGuestScene, CoopRoomHostScene, CoopRoomSearchScene,
          CoopRoomSelectScene, GameIDSearchScene, MatchingTopScene, MusicSelectScene, StageSelectScene,
          PresentBoxScene, ChapterSelectScene, DeckConfirmScene, EpisodeSelectScene, EventRankingScene,
          EventScene, ProduceScene, SupportSelectScene, ProducerInfoScene, TitleEditScene,
          ElectionRankingScene, RankingScene, CostumeBuyLineupScene = 106, CostumeBuyScene, LineupScene,
          ShopScene, CreditScene, LinkScene, SubMenuScene, TipsListScene, SystemScene, ThreeDBackgroundScene,
          TutorialScene, AbilityIconViewer, AdventureBackgroundCheckScene, AdventureViewer, CampusEventViewer,
          CardIconViewer, CardImageViewer, CostumeIconViewer, ItemIconViewer, MasterSkillIconViewer,
          ModelViewer, SkillDetailCheckScene, SkillIconViewer, Rig2DViewer, TipsViewer, TitleIconViewer,
          EngineAnimationViewer, VrCommunicationScene, VrDanceLessonScene, VrKaraokeLessonScene, VrLiveScene);

} // namespace kelm
