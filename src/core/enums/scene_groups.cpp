/*
 * Holds the table that ties scenes to their bundle folders and source folders, and answers lookups
 * from it. The table is built on the first call of SceneGroups and shared from then on. GroupOf
 * searches it for one scene, while ScenesInBuild walks it once and keeps the names of the scenes
 * in flagged groups. The developer's scenes without a SceneType cannot stand in the table, so they
 * have a list of their own.
 */
#include "core/enums/scene_groups.h"

#include <algorithm>

namespace kelm {

// Builds the table once, as a function-local static, so a caller may use it during its own static
// initialisation. A group that gives no fourth value keeps isInBuild false: {"home",
// {"menus/home"}, {HomeScene}} is not in the build, and the first group, with the empty folder, is
// the only one that sets it.
const List<SceneGroup>& SceneGroups() {
    using enum SceneType;
    // scripts/check-scene-groups reads this table: each group is written as {"folder", {sources}, {scenes}}.
    static const List<SceneGroup> SCENE_GROUPS = {
        {"",
         {"debug: the developer's start", "title: the attention and title screens",
          "app: the dialogs and system scenes", "content: bundles and sound", "ui/movies"},
         {TestStartScene, AttentionScene, TitleScene, FirstDownloadScene, LoaderScene, LocalDialogScene,
          LocalErrorDialogScene, LocalSystemScene, MovieSystemScene, MiddlewareMovieSystemScene,
          SoundSystemScene, DebugMenuScene, AdventureTest, LiveTest, MovieTest},
         true},
        {"adventure", {"story/adventure"}, {AdventureScene}},
        {"album",
         {"cards: the album", "story: its story lists", "menus: the topics"},
         {AlbumScene, IdolStoryScene, MainStoryScene, MemorialScene, TopicsScene}},
        {"campus", {"produce: the campus and its map"}, {CampusMapScene, CampusScene}},
        {"course", {"produce/course_result"}, {CourseResultScene}},
        {"ending", {"story/ending"}, {EndingScene}},
        {"expedition",
         {"menus: the expeditions"},
         {ExpeditionEditScene, ExpeditionListScene, ExpeditionScene}},
        {"freeplay",
         {"live: the free lives' set-ups", "cards: the ten idols' choice", "vr: the VR settings"},
         {FreeLiveBattleResultScene, FreeLiveBattleSetupScene, FreeLiveBattleUserSelectScene,
          FreeLiveSetupScene, TenIdolCardSelectScene, TenIdolLiveSetupScene, VrCommunicationSettingScene,
          VrDanceLessonSettingScene, VrKaraokeLessonSettingScene}},
        {"friend", {"menus/friend"}, {FriendScene}},
        {"gacha", {"shop: the gacha and its effect"}, {GachaEffectScene, GachaScene}},
        {"home", {"menus/home"}, {HomeScene}},
        {"idol",
         {"cards"},
         {AbilityEditScene, CardListScene, CardSelectScene, CostumeEditScene, CostumeSaveScene, DeckEditScene,
          DeckSaveScene, IdolDetailScene, IdolListScene, IdolScene, IdolSphereScene, MixScene, TalentMixScene,
          TrainingScene, TransferScene}},
        {"item", {"menus/item"}, {ItemScene}},
        {"lesson", {"produce/lesson"}, {LessonScene}},
        {"live",
         {"multiplay: the co-op and battle lives", "live: the free lives and their tools",
          "produce: the course's live, its set-up and result", "live_kit: LiveThreeDScene"},
         {BattleLiveScene,     BattleLiveUIScene,     CoopLiveScene,      CoopLiveUIScene,
          FreeLiveBattleScene, FreeLiveBattleUIScene, FreeLiveScene,      FreeLiveUIScene,
          ItemSelectScene,     LiveResultScene,       LiveSetupScene,     LiveThreeDScene,
          LiveVsScene,         ProduceLiveScene,      ProduceLiveUIScene, TenIdolLiveScene,
          TenIdolLiveUIScene,  TimingAdjustScene,     TutorialLiveScene,  TutorialLiveUIScene}},
        {"loginbonus", {"menus/login_bonus"}, {LoginBonusScene}},
        {"mission", {"menus/mission"}, {MissionScene}},
        {"multiplay",
         {"multiplay", "live: the song and stage pickers"},
         {BattleLiveResultScene, BattleRoomScene, CoopLiveResultScene, CoopRoomCreateScene,
          CoopRoomGuestScene, CoopRoomHostScene, CoopRoomSearchScene, CoopRoomSelectScene, GameIDSearchScene,
          MatchingTopScene, MusicSelectScene, StageSelectScene}},
        {"presentbox", {"menus/present_box"}, {PresentBoxScene}},
        {"produce",
         {"produce", "menus: the event and its ranking"},
         {ChapterSelectScene, DeckConfirmScene, EpisodeSelectScene, EventRankingScene, EventScene,
          ProduceScene, SupportSelectScene}},
        {"producerinfo", {"menus: the producer's profile and titles"}, {ProducerInfoScene, TitleEditScene}},
        {"ranking", {"menus: the rankings"}, {ElectionRankingScene, RankingScene}},
        {"shop", {"shop"}, {CostumeBuyLineupScene, CostumeBuyScene, LineupScene, ShopScene}},
        {"submenu",
         {"menus: the sub-menu, links and tips", "story: the credits"},
         {CreditScene, LinkScene, SubMenuScene, TipsListScene}},
        {"system", {"app/system"}, {SystemScene}},
        {"threedbackground", {"model3d/background"}, {ThreeDBackgroundScene}},
        {"tutorial", {"title/tutorial"}, {TutorialScene}},
        {"viewer",
         {"debug: the viewers"},
         {AbilityIconViewer, AdventureBackgroundCheckScene, AdventureViewer, CampusEventViewer,
          CardIconViewer, CardImageViewer, CostumeIconViewer, ItemIconViewer, MasterSkillIconViewer,
          ModelViewer, SkillDetailCheckScene, SkillIconViewer, Rig2DViewer, TipsViewer, TitleIconViewer,
          EngineAnimationViewer}},
        {"vr", {"vr"}, {VrCommunicationScene, VrDanceLessonScene, VrKaraokeLessonScene, VrLiveScene}},
    };
    // Handed out by reference, because GroupOf returns pointers into this very list.
    return SCENE_GROUPS;
}

// These are plain names with no enum value, so GroupOf cannot look them up and no walk over
// SceneGroups meets them.
const List<string_view>& UntypedScenes() {
    static const List<string_view> SCENES = {"CallTest", "CyalumeTest"};
    return SCENES;
}

// Searches the groups in table order and stops at the first that lists the scene. HomeScene is
// found in the eleventh group, "home". The number 14, a gap between LiveTest and MovieTest, is in
// no group and gives null. The pointer refers to the shared table, so the caller must not delete
// it.
const SceneGroup* GroupOf(SceneType scene) {
    // Must stay a reference: with a copy, the returned pointer would dangle once this function
    // ends.
    const List<SceneGroup>& groups = SceneGroups();
    const auto group = std::ranges::find_if(
        groups, [&](const SceneGroup& it) { return std::ranges::find(it.scenes, scene) != it.scenes.end(); });
    // A scene added to the enum but not to the table also ends up as null here, so callers have to
    // check.
    return group == groups.end() ? nullptr : &*group;
}

// Makes the list on the first call and returns the same one afterwards. The names are copied into
// owned strings.
const List<string>& SceneName::ScenesInBuild() {
    static const List<string> names = [] {
        List<string> names;
        // Table order decides the order of the names. With only the first group flagged, the
        // result is its fifteen scenes, from TestStartScene to MovieTest.
        for (const SceneGroup& group : SceneGroups())
            if (group.isInBuild)
                for (const SceneType scene : group.scenes) names.emplace_back(EnumName(scene));
        return names;
    }();
    return names;
}

} // namespace kelm
