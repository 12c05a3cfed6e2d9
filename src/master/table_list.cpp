// The one file that knows every table.

#include "master/cards/ability.h"
#include "master/cards/card.h"
#include "master/cards/card_level.h"
#include "master/cards/card_memorial.h"
#include "master/cards/costume.h"
#include "master/cards/deck_rank.h"
#include "master/cards/initial.h"
#include "master/cards/master_skill.h"
#include "master/cards/rarity.h"
#include "master/cards/skill.h"
#include "master/cards/sphere.h"
#include "master/charas/accessory_model.h"
#include "master/charas/chara.h"
#include "master/charas/chara_clothes.h"
#include "master/charas/chara_comment.h"
#include "master/charas/chara_model.h"
#include "master/charas/unit.h"
#include "master/events/achievement.h"
#include "master/events/event.h"
#include "master/events/login_bonus.h"
#include "master/events/ranking.h"
#include "master/events/stamp.h"
#include "master/items/billing.h"
#include "master/items/gacha.h"
#include "master/items/item.h"
#include "master/items/item_buff.h"
#include "master/items/item_growth.h"
#include "master/live/ai_setting.h"
#include "master/live/appeal_effect.h"
#include "master/live/battle_rank.h"
#include "master/live/coop_live.h"
#include "master/live/live_appeal.h"
#include "master/live/live_const.h"
#include "master/live/live_motion.h"
#include "master/live/live_setting.h"
#include "master/live/music.h"
#include "master/live/stage.h"
#include "master/master_manager.h"
#include "master/player/const.h"
#include "master/player/player_level.h"
#include "master/player/title.h"
#include "master/player/topic.h"
#include "master/quests/campus.h"
#include "master/quests/expedition.h"
#include "master/quests/lesson.h"
#include "master/quests/mission.h"
#include "master/quests/quest.h"
#include "master/quests/quest_condition.h"
#include "master/quests/quest_continue_buff.h"
#include "master/quests/quest_live.h"
#include "master/quests/quest_reward.h"
#include "master/quests/rival.h"
#include "master/sound/sound.h"
#include "master/story/ending.h"
#include "master/story/one_picture.h"
#include "master/story/story.h"
#include "master/texts/bool_string.h"
#include "master/texts/dialog_text.h"
#include "master/texts/enum_string.h"
#include "master/texts/local_system_text.h"
#include "master/texts/system_text.h"
#include "master/texts/tips.h"
#include "master/texts/tutorial_text.h"
#include "master/vr/vr.h"

namespace kelm {
namespace {

// Turns a list of row types into an array with one MasterTableInfo for each, so that code which
// knows no row type can still load, print or clear a table through the entry's pointers. The array
// is built at compile time and handed out by MasterManager::Tables. Its length is sizeof...(Row)
// and its order is that of the type list: Describe<AbilityMst, AbilityLevelTableMst> gives two
// entries, AbilityMst first. A new table needs its header included and its row type added to the
// list; without the latter it compiles but has no entry here. A type named twice would get two
// entries.
template <class... Row>
constexpr std::array<MasterTableInfo, sizeof...(Row)> Describe() {
    // The pattern before the dots is repeated for each row type, and naming the MasterTable<Row>
    // functions here is what instantiates them for that row. Nothing is loaded yet, since only
    // their addresses are stored. The values match the members of MasterTableInfo by position, so
    // a reordering there must be repeated here. The second value comes from the file name alone: a
    // name that begins with "local_" gives true, while "bool_string" gives false, as would a name
    // with "local_" further in. The test heeds case, and renaming a table's file can therefore
    // flip the flag.
    return {MasterTableInfo{Row::FILE_NAME, Row::FILE_NAME.starts_with("local_"), &Row::Columns,
                            MasterTable<Row>::LoadFromCsv, MasterTable<Row>::LoadFromAssetBundle,
                            MasterTable<Row>::LoadFromLocal, MasterTable<Row>::ToJson,
                            detail::ClearKept<Row>}...};
}

// In the order in which the full load asks for them.
constexpr auto TABLES = Describe<
    AbilityMst, AbilityLevelTableMst, AchievementMst, AdviceMst, AiSettingMst, AppealEffectMst,
    AppealEffectPathMst, AppealTimingMst, BackAccessoryModelMst, BattleRankMst, BgmMst, BillingActionMst,
    BillingBuffMst, BoolStringMst, CameraMotionMst, CampusAreaMst, CampusCharaTalkMst, CampusEventMst,
    CampusMobCharaMst, CardMst, CardLevelMst, CardMemorialMst, CharaMst, CharaClothesMst, CharaCommentMst,
    CharaCostumeModelMst, CharaFaceModelMst, CharaHairModelMst, CharaModelStgMst, CharaMotionMst,
    CharaProfileMst, ConstMst, CoopLiveMst, CoopLiveRewardMst, CostumeMst, CreditMst, DeckRankMst,
    DialogTextMst, EndingPictureMst, EndingStgMst, EnumStringMst, EventMst, EventBattleLiveMst,
    EventCoopLiveMst, EventLiveMst, EventQuestMst, EventRankingMst, ExpeditionMst, ExpeditionRewardMst,
    FaceAccessoryModelMst, GachaMst, GachaRiseupEffectRateMst, GachaSpecialEffectRateMst,
    HeadAccessoryModelMst, HoldingModelMst, IdolSphereMst, IndividualAccessoryStgMst, InitialMst, ItemMst,
    ItemBuffMst, ItemBuffQuestMst, ItemMixMst, ItemTalentMst, ItemTrainingMst, JingleMst, LessonMst,
    LessonAcquireEffectStarMst, LessonCallMst, LessonEventCharaMst, LessonEventEffectMst, LessonEventGuestMst,
    LessonRestConditionMst, LightMotionMst, LiveAppealMst, LiveAppealEffectMst, LiveCharaSettingMst,
    LiveConstMst, LiveSettingMst, LocalBgmMst, LocalSeMst, LocalSystemTextMst, LocalVoiceMst, LoginBonusMst,
    LoginBonusRewardMst, LoginCountRewardMst, LoginDateRewardMst, LoginTimeRewardMst, LoginVoiceMotionMst,
    MasterSkillMst, MasterSkillLevelTableMst, MissionMst, MissionRewardMst, MusicMst, OnePictureMst,
    PlayerLevelMst, PositionLevelMst, QuestMst, QuestChapterMst, QuestConditionMst, QuestContinueBuffMst,
    QuestFirstClearRewardMst, QuestGuestCharaMst, QuestLessonItemMst, QuestLiveMst, QuestLiveRehearsalMst,
    QuestMissionMst, QuestMissionCompleteRewardMst, QuestMissionRewardMst, QuestParamBonusMst, RankingMst,
    RankingElectionMst, RankingGroupMst, RankingSettingMst, RarityMst, RivalCharaMst, RivalUnitMst, SeMst,
    SkillMst, SkillLevelTableMst, SkinMaterialMst, SoundEffectMst, SphereAppealChangeMst, SpherePanelMst,
    Rig2DMst, StageMst, StageEffectCameraMotionMst, StageModelMst, StampMst, StandingPositionMst, StoryMst,
    StoryAfterMst, StoryCharaMst, SystemTextMst, TipsMst, TitleMst, TopicMst, TutorialTextMst, UnitMst,
    VoiceMst, VrCommunicationSceneMst, VrDanceLessonSceneMst, VrKaraokeLessonSceneMst, VrLessonMst>();

} // namespace

// The span is a view and copies no entry. It stays valid for the whole run, because the array
// behind it has static storage, and its elements are const, so callers can't alter the list.
// Walking it from the front visits the tables in load order.
std::span<const MasterTableInfo> MasterManager::Tables() {
    // The array converts to a span that takes its length from the array type, so no count has to
    // be kept in step with the list. As the array is a compile-time constant, this also works
    // during the start-up of other static objects.
    return TABLES;
}

} // namespace kelm
