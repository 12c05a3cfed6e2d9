#pragma once

#include "base/enum.h"

namespace kelm {

/// Every scene. A member's name is also the name of its layout under assets/Scenes and of its root object.
/// The comments name the folders of src/ where the scenes of each group live, as "folder: what; folder:
/// what"; scripts/check-scene-groups holds them to it.
KELM_ENUM(SceneType,
          // debug: the developer's start; title: the attention and title screens; app: the dialogs and system
          // scenes; content: bundles, movies and sound
          TestStartScene, AttentionScene, TitleScene, FirstDownloadScene, LoaderScene, LocalDialogScene,
          LocalErrorDialogScene, LocalSystemScene, MovieSystemScene, MiddlewareMovieSystemScene,
          SoundSystemScene, DebugMenuScene, AdventureTest, LiveTest, MovieTest = 15,
          // story/adventure
          AdventureScene,
          // cards: the album; story: its story lists; menus: the topics
          AlbumScene, IdolStoryScene, MainStoryScene, MemorialScene, TopicsScene,
          // produce: the campus and its map
          CampusMapScene, CampusScene,
          // produce/course_result
          CourseResultScene,
          // story/ending
          EndingScene,
          // menus: the expeditions
          ExpeditionEditScene, ExpeditionListScene, ExpeditionScene,
          // live: the free lives' set-ups; cards: the ten idols' choice; vr: the VR settings
          FreeLiveBattleResultScene, FreeLiveBattleSetupScene, FreeLiveBattleUserSelectScene,
          FreeLiveSetupScene, TenIdolCardSelectScene, TenIdolLiveSetupScene, VrCommunicationSettingScene,
          VrDanceLessonSettingScene, VrKaraokeLessonSettingScene,
          // menus/friend
          FriendScene,
          // shop: the gacha and its effect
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
          // multiplay: the co-op and battle lives; live: the free lives and their tools; produce: the
          // course's live, its set-up and result; live_kit: LiveThreeDScene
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
          // produce; menus: the event and its ranking
          ChapterSelectScene, DeckConfirmScene, EpisodeSelectScene, EventRankingScene, EventScene,
          ProduceScene, SupportSelectScene,
          // menus: the producer's profile and titles
          ProducerInfoScene, TitleEditScene,
          // menus: the rankings
          ElectionRankingScene, RankingScene,
          // shop
          CostumeBuyLineupScene = 106, CostumeBuyScene, LineupScene, ShopScene,
          // menus: the sub-menu, links and tips; story: the credits
          CreditScene, LinkScene, SubMenuScene, TipsListScene,
          // app/system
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
