// Master tables, each read from a line written out here column by column: the content tool and the game share
// one declaration of each table, so only a literal line shows a column that stands in the wrong place.

#include "core/enums/campus_event_type.h"
#include "core/enums/mission_condition.h"
#include "core/enums/mission_target1.h"
#include "core/enums/mission_target2.h"
#include "core/enums/quest_result_type.h"
#include "core/enums/quest_status.h"
#include "core/enums/quest_type.h"
#include "core/enums/timing_result.h"
#include "master/cards/costume.h"
#include "master/cards/initial.h"
#include "master/cards/rarity.h"
#include "master/cards/sphere.h"
#include "master/charas/accessory_model.h"
#include "master/charas/chara.h"
#include "master/charas/chara_clothes.h"
#include "master/charas/chara_model.h"
#include "master/live/ai_setting.h"
#include "master/live/appeal_effect.h"
#include "master/live/coop_live.h"
#include "master/live/live_appeal.h"
#include "master/live/live_const.h"
#include "master/live/live_setting.h"
#include "master/live/music.h"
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
#include "master/story/ending.h"
#include "master/story/one_picture.h"
#include "master/story/story.h"

#include "core/sequence.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

/// The first row of `csv`, read as the table reads its file.
template <class Table>
const auto& Read(string_view csv) {
    // Loading replaces whatever rows the table held, so a second Read of the same table discards
    // the row that the first one returned. Finish with one reference before reading that table
    // again.
    Table::LoadFromCsv(csv);
    // The row is dereferenced without a check, so the text passed in must yield at least one row.
    // The result refers to a row reached through the table, not to a copy made here.
    return *Table::First();
}

// Each cell is given a value that its neighbours do not share, as far as the column types allow,
// so two swapped columns change what the getters return. Later expectations in this test reload
// some of the same tables, so the order of the blocks matters.
TEST(QuestTables, ReadEveryColumnInItsPlace) {
    using enum PARAM_TYPE;
    // The enum cells mix letter cases on purpose: event_live is lower case while DANCE and HARD
    // are upper case. List cells are written in brackets with slashes between the items, which
    // leaves the comma free to separate columns.
    const QuestMst& quest = Read<QuestTable>(
        "101,2,Spring<br>Course,event_live,DANCE,3,40,HARD,5,[1/3],Sum,12,61,62,63,7,9,[11/12],[13],[4/8/12],"
        "[201/202],[301/0],[401/402],3,1,2,[2/6],[501/502],601,15,20,31,32,71,999");
    // The break tag in the name cell arrives as a line feed, so Spring<br>Course is compared as
    // two lines of text.
    EXPECT_EQ(std::tuple(quest.QuestId(), quest.EpisodeNumber(), quest.Name(), quest.QuestType(),
                         quest.ParamType(), quest.ChapterId(), quest.EpisodeId(), quest.DifficultType(),
                         quest.DifficultLevel()),
              std::tuple(101u, 2u, "Spring\nCourse", QUEST_TYPE::EVENT_LIVE, DANCE, 3u, 40u,
                         QUEST_DIFFICULT_TYPE::HARD, 5u));
    // A list of enums may be written with numbers too: [1/3] gives VOCAL for 1 and STYLE for 3.
    EXPECT_EQ(quest.TrendList(), (List<PARAM_TYPE>{VOCAL, STYLE}));
    EXPECT_EQ(std::tuple(quest.Summary(), quest.UseStamina(), quest.MissionId1(), quest.MissionId2(),
                         quest.MissionId3(), quest.GuestCharaId(), quest.LessonCount()),
              std::tuple("Sum", 12u, 61u, 62u, 63u, 7u, 9u));
    // Six lists stand side by side, and their lengths and contents differ so that an exchange
    // shows. A list of one item, [13], still needs to come back as a list, and the 0 in [301/0] is
    // kept as an item instead of being dropped.
    EXPECT_EQ(std::tuple(quest.LessonCommandList(), quest.LessonAllCommandList(), quest.LiveTurnList(),
                         quest.LiveIdList(), quest.LiveBeforeStoryIdList(), quest.LiveAfterStoryIdList()),
              std::tuple(List<u32>{11, 12}, List<u32>{13}, List<u32>{4, 8, 12}, List<u32>{201, 202},
                         List<u32>{301, 0}, List<u32>{401, 402}));
    // The failure flag is written as 3 and read back as 3, so the flag columns hold the number in
    // the cell and do not reduce it to 0 or 1. Code that tests such a flag must decide itself what
    // values above 1 mean.
    EXPECT_EQ(std::tuple(quest.CanLiveFailureFlag(), quest.CanLiveContinueFlag(), quest.ContinueCountMax(),
                         quest.StoryTurnIdList(), quest.StoryIdList(), quest.LessonBeforeStoryId(),
                         quest.LessonAllUseStamina(), quest.HotModeUseStamina(), quest.ItemTableId(),
                         quest.RareItemTableId(), quest.AchievementId()),
              std::tuple(3u, 1u, 2u, List<u32>{2, 6}, List<u32>{501, 502}, 601u, 15u, 20u, 31u, 32u, 71u));
    // The search compares with the text after the break tag has been converted. The spelling used
    // in the file therefore finds nothing, as the next expectation shows.
    EXPECT_EQ(QuestTable::FindAtName("Spring\nCourse"), QuestTable::First());
    EXPECT_EQ(QuestTable::FindAtName("Spring<br>Course"), nullptr);
    // The difficulty cell is present but empty, and an empty enum cell gives the member numbered
    // 0, here EASY. The line also stops long before the last column, which does not prevent the
    // row from being read. This reload ends the use of the quest reference above.
    EXPECT_EQ(Read<QuestTable>("1,,,,,,,,,,").DifficultType(), QUEST_DIFFICULT_TYPE::EASY);

    // The list [large/0] mixes both ways of writing an enum: the name in lower case gives LARGE,
    // and the number 0 gives SMALL.
    const QuestLiveMst& live = Read<QuestLiveTable>("8,1,[5/6],[large/0],9,10,100,200,300,400,500,11");
    EXPECT_EQ(
        std::tuple(live.LiveId(), live.MusicSelectFlag(), live.MusicIdList(), live.SameUnitCorrectTypeList(),
                   live.StageId(), live.RivalUnitId(), live.ScoreD(), live.ScoreC(), live.ScoreB(),
                   live.ScoreA(), live.ScoreS(), live.LiveSettingId()),
        std::tuple(8u, 1u, List<u32>{5, 6},
                   List<SAME_UNIT_CORRECT_TYPE>{SAME_UNIT_CORRECT_TYPE::LARGE, SAME_UNIT_CORRECT_TYPE::SMALL},
                   9u, 10u, 100u, 200u, 300u, 400u, 500u, 11u));
    // The recovery condition is the first column. With ",5" that cell is empty and reads as 0,
    // which shows that the 5 in the second place is not taken for it.
    EXPECT_EQ(Read<QuestLiveRehearsalTable>("4").RecoveryCondition(), 4u);
    EXPECT_EQ(Read<QuestLiveRehearsalTable>(",5").RecoveryCondition(), 0u);

    const QuestChapterMst& chapter = Read<QuestChapterTable>("9,2,Bell<br>Tower");
    EXPECT_EQ(std::tuple(chapter.QuestChapterId(), chapter.ChapterNumber(), chapter.Name()),
              std::tuple(9u, 2u, "Bell\nTower"));
    const QuestGuestCharaMst& guest = Read<QuestGuestCharaTable>("4,17,style,guest_rig,guest_face");
    EXPECT_EQ(std::tuple(guest.GuestCharaId(), guest.CharaId(), guest.ParamType(), guest.Rig2DName(),
                         guest.SpriteName()),
              std::tuple(4u, 17u, STYLE, "guest_rig", "guest_face"));
    // The type cell 4 becomes NORMAL_APPEAL_POWER_UP. The detail text keeps its {0} placeholder
    // unchanged, since reading the row fills in nothing.
    const QuestContinueBuffMst& buff = Read<QuestContinueBuffTable>("3,4,5,30,Power,+{0}%,buff_icon");
    EXPECT_EQ(
        std::tuple(buff.ContinueBuffId(), buff.ContinueBuffType(), buff.EffectValue(), buff.EffectValueMax(),
                   buff.BuffName(), buff.BuffDetailFormat(), buff.SpriteName()),
        std::tuple(3u, CONTINUE_BUFF_TYPE::NORMAL_APPEAL_POWER_UP, 5u, 30u, "Power", "+{0}%", "buff_icon"));
    // The lower bound comes before the upper one, so this row holds 31 as its minimum and 70 as
    // its maximum.
    const QuestConditionMst& band = Read<QuestConditionTable>("yellow,31,70");
    EXPECT_EQ(std::tuple(band.QuestConditionType(), band.Min(), band.Max()),
              std::tuple(QUEST_CONDITION_TYPE::YELLOW, 31u, 70u));
    // The bounds of this table are signed, unlike those of the condition table above: -10 has to
    // survive as a negative number.
    const QuestParamBonusMst& grade = Read<QuestParamBonusTable>("AQUA,-10,19");
    EXPECT_EQ(std::tuple(grade.QuestParamBonusType(), grade.Min(), grade.Max()),
              std::tuple(QUEST_PARAM_BONUS_TYPE::AQUA, -10, 19));

    // Three tables of rewards share one shape; the key comes first in each.
    const QuestMissionRewardMst& missionReward = Read<QuestMissionRewardTable>("11,currency,FREE,50,1");
    // The reward id is text, not a number, because a currency reward is named by a word such as
    // FREE. An id made of digits stays text as well, as the two tables below show with 2001 and
    // 31.
    EXPECT_EQ(std::tuple(missionReward.QuestMissionId(), missionReward.RewardType(), missionReward.RewardId(),
                         missionReward.RewardAmount(), missionReward.PositionFixFlag()),
              std::tuple(11u, REWARD_TYPE::CURRENCY, "FREE", 50u, 1u));
    // The flag cell is 2 here, 1 in the table above and 0 in the one below, so that each table is
    // seen to pass on the number it was given.
    const QuestMissionCompleteRewardMst& complete =
        Read<QuestMissionCompleteRewardTable>("101,CARD,2001,1,2");
    EXPECT_EQ(std::tuple(complete.QuestId(), complete.RewardType(), complete.RewardId(),
                         complete.RewardAmount(), complete.PositionFixFlag()),
              std::tuple(101u, REWARD_TYPE::CARD, "2001", 1u, 2u));
    const QuestFirstClearRewardMst& first = Read<QuestFirstClearRewardTable>("102,item,31,3,0");
    EXPECT_EQ(std::tuple(first.QuestId(), first.RewardType(), first.RewardId(), first.RewardAmount(),
                         first.PositionFixFlag()),
              std::tuple(102u, REWARD_TYPE::ITEM, "31", 3u, 0u));
    const QuestMissionMst& mission = Read<QuestMissionTable>("61,Clear<br>with S");
    EXPECT_EQ(std::tuple(mission.QuestMissionId(), mission.Name()), std::tuple(61u, "Clear\nwith S"));
    // Several items may share one item table id, so the id is not unique. Rows 1 and 3 both have
    // 31, and the search for all of them returns their items in file order, 5 and then 0. An item
    // id of 0 does not remove the row from the result.
    QuestLessonItemTable::LoadFromCsv("31,5\n32,6\n31,0");
    EXPECT_THAT(
        Select(QuestLessonItemTable::FindAllAtItemTableId(31), [](auto& row) { return row->ItemId(); }),
        testing::ElementsAre(5u, 0u));
    // For an id that no row has, the search for one row gives null, while the search for all rows
    // gives an empty list. Callers of the first have to check before using the result.
    EXPECT_EQ(QuestLessonItemTable::FindAtItemTableId(33), nullptr);
    EXPECT_TRUE(QuestLessonItemTable::FindAllAtItemTableId(33).empty());
    // A line that ends before a number column leaves that number at 0, the same value that a
    // written 0 gives.
    const QuestLessonItemMst& lone = Read<QuestLessonItemTable>("31");
    EXPECT_EQ(std::tuple(lone.ItemTableId(), lone.ItemId()), std::tuple(31u, 0u));
    // A row made from its cells' texts reads as the line of those cells would.
    QuestLessonItemMst item;
    // ConstructFromString fills a row that belongs to no table, taking one text for each column in
    // column order.
    item.ConstructFromString("31", "5");
    EXPECT_EQ(std::tuple(item.ItemTableId(), item.ItemId()), std::tuple(31u, 5u));
    QuestLessonItemMst shortItem;
    // Arguments left off the end behave like cells missing from the end of a line, so the item id
    // becomes 0.
    shortItem.ConstructFromString("32");
    EXPECT_EQ(std::tuple(shortItem.ItemTableId(), shortItem.ItemId()), std::tuple(32u, 0u));

    const RivalCharaMst& rival =
        Read<RivalCharaTable>("5,17,vocal,icon_17,100,200,300,SSR,41,42,43,image_17,1");
    // The icon and image columns are text while the appeal and card ids between them are numbers.
    // The three parameters follow the order vocal, dance, style, so 100, 200 and 300 belong to
    // them in that order.
    EXPECT_EQ(
        std::tuple(rival.RivalCharaId(), rival.CharaId(), rival.ParamType(), rival.CardIconId(),
                   rival.Vocal(), rival.Dance(), rival.Style(), rival.Rarity(), rival.LiveAppealId(),
                   rival.SpecialAppealId(), rival.EffectCardId(), rival.CardImageId(), rival.AwakeFlag()),
        std::tuple(5u, 17u, VOCAL, "icon_17", 100u, 200u, 300u, RARITY::SSR, 41u, 42u, 43u, "image_17", 1u));
    const RivalUnitMst& unit = Read<RivalUnitTable>("6,Rivals,[5/7],[8],10,20,30");
    // The unit's two lists of rival ids stand next to each other and have the same type, so the
    // lengths two and one tell them apart.
    EXPECT_EQ(std::tuple(unit.RivalUnitId(), unit.RivalUnitName(), unit.RivalCharaList(),
                         unit.RivalUnderCharaList(), unit.RivalUnitVocal(), unit.RivalUnitDance(),
                         unit.RivalUnitStyle()),
              std::tuple(6u, "Rivals", List<u32>{5, 7}, List<u32>{8}, 10u, 20u, 30u));
}

TEST(LessonTables, ReadEveryColumnInItsPlace) {
    // The two effect sizes use the same enum, and only the different values SMALL and LARGE can
    // show an exchange. The six bounds rise from 10 to 60 in column order, so a swapped minimum
    // and maximum would show too.
    const LessonMst& lesson = Read<LessonTable>("3,hard_dance,SMALL,LARGE,10,20,30,40,50,60");
    EXPECT_EQ(std::tuple(lesson.LessonId(), lesson.LessonMenuType(), lesson.StaminaEffectValueType(),
                         lesson.LessonEffectValueType(), lesson.ConditionBaseMin(), lesson.ConditionBaseMax(),
                         lesson.UseStaminaMin(), lesson.UseStaminaMax(), lesson.ChangeUseStaminaMin(),
                         lesson.ChangeUseStaminaMax()),
              std::tuple(3u, LESSON_MENU_TYPE::HARD_DANCE, LESSON_EFFECT_VALUE_TYPE::SMALL,
                         LESSON_EFFECT_VALUE_TYPE::LARGE, 10u, 20u, 30u, 40u, 50u, 60u));
    const LessonEventCharaMst& chara = Read<LessonEventCharaTable>("7,17,1701");
    EXPECT_EQ(std::tuple(chara.CharaEventId(), chara.CharaId(), chara.StoryId()), std::tuple(7u, 17u, 1701u));
    const LessonEventGuestMst& guest = Read<LessonEventGuestTable>("8,4,1801");
    EXPECT_EQ(std::tuple(guest.GuestEventId(), guest.GuestCharaId(), guest.StoryId()),
              std::tuple(8u, 4u, 1801u));
    // The target command is written in lower case and the event effect in upper case. Both are
    // found, since rows ignore the letter case of enum names.
    const LessonEventEffectMst& effect =
        Read<LessonEventEffectTable>("9,Stamina<br>up,rest,CONDITION_UP,15,2");
    EXPECT_EQ(
        std::tuple(effect.EffectId(), effect.EffectDetail(), effect.EffectTargetCommand(),
                   effect.EventEffect(), effect.EffectValue(), effect.EffectTurn()),
        std::tuple(9u, "Stamina\nup", LESSON_COMMAND::REST, LESSON_EVENT_EFFECT::CONDITION_UP, 15u, 2u));
    // The whole row is one list column, and its three costs keep the order in which they were
    // written.
    EXPECT_EQ(Read<LessonCallTable>("[5/10/15]").UseStamina(), (List<u32>{5, 10, 15}));
    const LessonRestConditionMst& rest = Read<LessonRestConditionTable>("40,5,12");
    EXPECT_EQ(std::tuple(rest.Condition(), rest.ConditionRecoveryMin(), rest.ConditionRecoveryMax()),
              std::tuple(40u, 5u, 12u));
    // The threshold is a signed number, so a row may hold one below zero.
    const LessonAcquireEffectStarMst& star = Read<LessonAcquireEffectStarTable>("star_large,-3");
    EXPECT_EQ(std::tuple(star.EffectStarSizeSpriteName(), star.EffectStarThreshold()),
              std::tuple("star_large", -3));
}

TEST(CampusTables, ReadEveryColumnInItsPlace) {
    const CampusAreaMst& area =
        Read<CampusAreaTable>("2,Court<br>yard,outside_campus,btn_court,Campus/Court,21");
    EXPECT_EQ(std::tuple(area.CampusAreaId(), area.AreaName(), area.AreaType(), area.ButtonSpriteName(),
                         area.LandscapeTemplatePath(), area.DefaultCampusEventId()),
              std::tuple(2u, "Court\nyard", AREA_TYPE::OUTSIDE_CAMPUS, "btn_court", "Campus/Court", 21u));
    // This row is built by hand from the same texts as the line above, except for the last one. An
    // x where a number belongs gives 0 and does not stop the rest of the row from being filled.
    CampusAreaMst made;
    made.ConstructFromString("2", "Court<br>yard", "outside_campus", "btn_court", "Campus/Court", "x");
    EXPECT_EQ(std::tuple(made.CampusAreaId(), made.AreaName(), made.AreaType(), made.LandscapeTemplatePath(),
                         made.DefaultCampusEventId()),
              std::tuple(2u, "Court\nyard", AREA_TYPE::OUTSIDE_CAMPUS, "Campus/Court", 0u));
    CampusAreaMst madeShort;
    // Only four of the six texts are given. The empty third text gives the default area type,
    // while the landscape path and the event id are not given at all.
    madeShort.ConstructFromString("4", "Gate", "", "btn_gate");
    // The search helpers work on lists of shared rows, so the local row is copied into a new one.
    // No table is involved, which shows that the helpers depend only on the list handed to them.
    const List<Ptr<CampusAreaMst>> gate{New<CampusAreaMst>(madeShort)};
    EXPECT_EQ(CampusAreaMstListExtensions::FindAtLandscapeTemplatePath(gate, std::nullopt), gate[0])
        << "a cell not given is absent";
    // An absent text and an empty text are different keys. The landscape path was never given, so
    // std::nullopt finds this row and the empty text does not.
    EXPECT_EQ(CampusAreaMstListExtensions::FindAtLandscapeTemplatePath(gate, ""), nullptr);
    // An empty cell and an unknown name such as GARDEN lead to the same result, IN_CAMPUS, the
    // member numbered 0. The row alone cannot tell a wrong name from a missing one.
    EXPECT_EQ(Read<CampusAreaTable>("3,,,").AreaType(), AREA_TYPE::IN_CAMPUS);
    EXPECT_EQ(Read<CampusAreaTable>("3,,GARDEN,").AreaType(), AREA_TYPE::IN_CAMPUS);
    // The comma at the end of the line makes the sixth cell present but empty, and an empty number
    // cell reads as 0.
    EXPECT_EQ(Read<CampusAreaTable>("3,Gate,,btn_gate,Campus/Gate,").DefaultCampusEventId(), 0u);

    // A text matches as it reads, its line break and letter case included, over a list that the caller gives.
    CampusAreaTable::LoadFromCsv("3,Library<br>2F,OUTSIDE_CAMPUS,btn_lib,Campus/Court,120\n"
                                 "2,B,,b,Campus/Gate,0\n3,C,,c,Campus/Court,0");
    // The rows are reached by position from here on: index 0 is the library, 1 is area B and 2 is
    // area C. Rows 0 and 2 share both the id 3 and the path Campus/Court, which the searches below
    // rely on.
    const auto& areas = CampusAreaTable::List();
    EXPECT_EQ(CampusAreaMstListExtensions::FindAtAreaName(areas, "Library\n2F", true), areas[0]);
    // The key must hold the line feed that the row holds. The tag as written in the file does not
    // match.
    EXPECT_EQ(CampusAreaMstListExtensions::FindAtAreaName(areas, "Library<br>2F"), nullptr);
    EXPECT_EQ(CampusAreaMstListExtensions::FindAtCampusAreaId(areas, 3, true), areas[0]) << "the earlier";
    // Leaving out the first row moves the first match for Campus/Court from row 0 to row 2. The
    // helper must therefore search the list it receives and not the whole table.
    const List<Ptr<CampusAreaMst>> later(areas.begin() + 1, areas.end());
    EXPECT_EQ(CampusAreaMstListExtensions::FindAtLandscapeTemplatePath(later, "Campus/Court"), areas[2]);
    // The search for all matches keeps file order and skips the row between them.
    EXPECT_EQ(CampusAreaMstListExtensions::FindAllAtLandscapeTemplatePath(areas, "Campus/Court"),
              (List<Ptr<CampusAreaMst>>{areas[0], areas[2]}));
    // Texts are compared with their letter case, in contrast to enum cells: campus/court does not
    // find Campus/Court.
    EXPECT_TRUE(CampusAreaMstListExtensions::FindAllAtLandscapeTemplatePath(areas, "campus/court").empty());
    // The campus scene's name of the landscape column finds the same rows.
    EXPECT_EQ(areas[0]->LandscapeObjectPath(), "Campus/Court");
    EXPECT_EQ(CampusAreaMstListExtensions::FindAllAtLandscapeObjectPath(areas, "Campus/Court"),
              (List<Ptr<CampusAreaMst>>{areas[0], areas[2]}));
    // The second name of the column works for the table's own search as well, and returns the same
    // shared row as the list does.
    EXPECT_EQ(CampusAreaTable::FindAtLandscapeObjectPath("Campus/Gate"), areas[1]);
    // The other two rows have 0 as their default event, so 120 can only match the library.
    EXPECT_EQ(CampusAreaTable::FindAtDefaultCampusEventId(120), areas[0]);

    const CampusMobCharaMst& mob = Read<CampusMobCharaTable>("9,Gardener,Rig/gardener");
    EXPECT_EQ(std::tuple(mob.CampusMobCharaId(), mob.Name(), mob.Rig2DSkeletonDataPath()),
              std::tuple(9u, "Gardener", "Rig/gardener"));

    // Only the message holds a break tag, and only the balloon type is an enum. The three names
    // after it are plain text and differ, so their order is checked.
    const CampusCharaTalkMst& talk = Read<CampusCharaTalkTable>("7,17,Hello<br>there,shout,wave,joy,v_017");
    EXPECT_EQ(std::tuple(talk.CampusTalkId(), talk.CharaId(), talk.Message(), talk.BalloonType(),
                         talk.AnimationName(), talk.EmotionName(), talk.VoiceName()),
              std::tuple(7u, 17u, "Hello\nthere", BALLOON_TYPE::SHOUT, "wave", "joy", "v_017"));
    // The line ends after the message. The balloon type falls back to NORMAL and the getters give
    // empty texts for the three absent names, so code that merely reads them needs no special
    // case.
    const CampusCharaTalkMst& shortTalk = Read<CampusCharaTalkTable>("7,17,Hi");
    EXPECT_EQ(std::tuple(shortTalk.BalloonType(), shortTalk.AnimationName(), shortTalk.EmotionName(),
                         shortTalk.VoiceName()),
              std::tuple(BALLOON_TYPE::NORMAL, "", "", ""));

    // The idols and the other characters each have four parallel lists: ids, x, y and direction.
    // In the first group, idol 17 stands at 1.5, 3 facing left and idol 18 at -2, 4 facing right.
    // The reward and the talk id lie between the two groups.
    const CampusEventMst& event = Read<CampusEventTable>(
        "21,3,2,Lunch<br>time,[17/18],[1.5/-2],[3/4],[left/right],currency,FREE,30,7,[9],[5.5],[6],[LEFT]");
    EXPECT_EQ(std::tuple(event.CampusEventId(), event.LineupId(), event.CampusAreaId(), event.EventName(),
                         event.CharaIdList(), event.CharaXList(), event.CharaYList(),
                         event.CharaDirectionTypeList()),
              std::tuple(21u, 3u, 2u, "Lunch\ntime", List<u32>{17, 18}, List<float>{1.5f, -2},
                         List<float>{3, 4},
                         List<DIRECTION_TYPE>{DIRECTION_TYPE::LEFT, DIRECTION_TYPE::RIGHT}));
    // The second group has one item in each list, so it cannot be mistaken for the first, which
    // has two. LEFT is written in upper case here and in lower case above.
    EXPECT_EQ(std::tuple(event.RewardType(), event.RewardId(), event.RewardAmount(), event.CampusTalkId(),
                         event.MobCharaIdList(), event.MobCharaXList(), event.MobCharaYList(),
                         event.MobCharaDirectionTypeList()),
              std::tuple(REWARD_TYPE::CURRENCY, "FREE", 30u, 7u, List<u32>{9}, List<float>{5.5f},
                         List<float>{6}, List<DIRECTION_TYPE>{DIRECTION_TYPE::LEFT}));
    // The first character is the first item of the id list, 17, and not the one with the lowest
    // position or any other order.
    EXPECT_EQ(event.FirstCharaData()->CharaId(), 17u);

    // With only four cells the event has no characters, no talk and no reward. The row is still
    // read, and the counts come from the empty lists as 0.
    const CampusEventMst& bare = Read<CampusEventTable>("22,3,2,Quiet");
    EXPECT_EQ(std::tuple(bare.CampusTalkId(), bare.RewardType(), bare.CharaCount(), bare.IsNotExistChara(),
                         bare.MobCharaCount()),
              std::tuple(0u, REWARD_TYPE::NONE, 0, true, 0));
    // With an empty id list there is no first character to return, so callers must test the result
    // before following it.
    EXPECT_FALSE(bare.FirstCharaData());
}

TEST(ExpeditionTables, ReadEveryColumnInItsPlace) {
    // The expedition time is free text, so "3 hours" is kept as written and not parsed. The rank
    // is an enum and accepts the lower case b.
    const ExpeditionMst& expedition =
        Read<ExpeditionTable>("4,12,Sea<br>side,3 hours,b,STYLE,9000,11000,10500,9500,41,42,6");
    EXPECT_EQ(std::tuple(expedition.ExpeditionId(), expedition.StoryProgress(), expedition.ExpeditionName(),
                         expedition.ExpeditionTime(), expedition.ExpeditionRank(), expedition.ParamType(),
                         expedition.RecommendParam()),
              std::tuple(4u, 12u, "Sea\nside", "3 hours", RANK::B, PARAM_TYPE::STYLE, 9000u));
    // The corrections follow the order vocal, dance, style. Their values 11000, 10500 and 9500 are
    // all different, so an exchange among the three columns shows.
    EXPECT_EQ(std::tuple(expedition.VocalCorrection(), expedition.DanceCorrection(),
                         expedition.StyleCorrection(), expedition.NormalRewardTableId(),
                         expedition.GreatRewardTableId(), expedition.SortId()),
              std::tuple(11000u, 10500u, 9500u, 41u, 42u, 6u));
    // The fourth column is read here as a minimum amount, while the similar reward tables of
    // quests and missions call the same place simply the amount.
    const ExpeditionRewardMst& reward = Read<ExpeditionRewardTable>("41,costume,301,2,1");
    EXPECT_EQ(std::tuple(reward.RewardTableId(), reward.RewardType(), reward.RewardId(),
                         reward.RewardAmountMin(), reward.PositionFixFlag()),
              std::tuple(41u, REWARD_TYPE::COSTUME, "301", 2u, 1u));
}

TEST(MissionTables, ReadEveryColumnInItsPlace) {
    // The reward list holds two ids and is followed by the progress value 3. The last two cells
    // belong together, as a challenge type and the parameter that goes with it.
    const MissionMst& mission = Read<MissionTable>("5,New<br>Faces,Draw once,daily,[51/52],3,GACHA,8");
    EXPECT_EQ(std::tuple(mission.MissionId(), mission.MissionName(), mission.MissionDetail(),
                         mission.MissionType(), mission.MissionRewardList(), mission.MissionProgressValue(),
                         mission.MissionChallengeType(), mission.MissionChallengeParam()),
              std::tuple(5u, "New\nFaces", "Draw once", MISSION_TYPE::DAILY, List<u32>{51, 52}, 3u,
                         MISSION_CHALLENGE_TYPE::GACHA, 8u));
    // In this table too the reward id 12 is text while the amount 4 is a number.
    const MissionRewardMst& reward = Read<MissionRewardTable>("51,item,12,4,1");
    EXPECT_EQ(std::tuple(reward.MissionRewardId(), reward.RewardType(), reward.RewardId(),
                         reward.RewardAmount(), reward.PositionFixFlag()),
              std::tuple(51u, REWARD_TYPE::ITEM, "12", 4u, 1u));
}

// The rows read their enum cells in any case; the helpers' own parsing is exact.
TEST(MissionTables, HelpersParseOnlyExactUpperCaseNames) {
    // MissionConditionUtils accepts the name only as the enum spells it. The same word in lower
    // case gives NONE, so this helper cannot stand in for the reading of a cell.
    EXPECT_EQ(MissionConditionUtils::FromString("LOGIN_COUNT"), MISSION_CONDITION::LOGIN_COUNT);
    // The number is fixed here because a cell may hold it in place of the name. Inserting a member
    // before this one would shift the number and change what existing files mean.
    EXPECT_EQ(int(MISSION_CONDITION::LOGIN_COUNT), 64);
    EXPECT_EQ(MissionConditionUtils::FromString("login_count"), MISSION_CONDITION::NONE);
    // The number 65 is the one just above LOGIN_COUNT and belongs to no named member, which makes
    // it the nearest value to try outside the range.
    const auto outside = static_cast<MISSION_CONDITION>(65);
    // The two conversions answer an unknown value differently: ToLower returns the text _ERROR,
    // while ToUpper returns an empty text. Code that checks for failure must look for the one that
    // fits its call.
    EXPECT_EQ(std::tuple(MissionConditionUtils::ToLower(outside), MissionConditionUtils::ToUpper(outside)),
              std::tuple("_ERROR", ""));
    // The same word, daily, is refused by the helper and accepted by the row. The pair shows that
    // rows do not parse their enum cells with the helper's exact rule.
    EXPECT_EQ(MissionTypeUtils::FromString("daily"), MISSION_TYPE::NONE);
    EXPECT_EQ(Read<MissionTable>("1,,,daily").MissionType(), MISSION_TYPE::DAILY);
}

// Every table takes an enum cell by its member's name in any letter case, or as the number it holds, whether
// or not a member has it.
TEST(CampusAndMissionTables, ReadAnEnumCellByNameOrAsItsNumber) {
    using enum DIRECTION_TYPE;
    EXPECT_EQ(Read<CampusAreaTable>("3,,1,").AreaType(), static_cast<AREA_TYPE>(1));
    // The number 7 has no member in this enum, yet it is kept as it is and not turned into the
    // default. Code that switches over the type can therefore meet values outside the named ones.
    EXPECT_EQ(Read<CampusAreaTable>("3,,7,").AreaType(), static_cast<AREA_TYPE>(7));
    // Blanks around the name are ignored along with its letter case, so this cell still gives
    // OUTSIDE_CAMPUS.
    EXPECT_EQ(Read<CampusAreaTable>("3,, Outside_Campus ,").AreaType(), AREA_TYPE::OUTSIDE_CAMPUS);
    // An unknown name gives the member numbered 0. This differs from an unknown number, which is
    // kept.
    EXPECT_EQ(Read<CampusAreaTable>("3,,somewhere,").AreaType(), AREA_TYPE::IN_CAMPUS);
    // The same rules hold for each item of a list. In [5/1/left] the 5 is kept without a member, 1
    // is the number of LEFT, and left is found by name; the unknown name UP becomes 0, which is
    // RIGHT. The reward type 9 is also kept.
    const CampusEventMst& event = Read<CampusEventTable>("1,0,1,E,[3/4/5],[0/0/0],[0/0/0],[5/1/left],9,,0,0,"
                                                         "[9],[0],[0],[UP]");
    EXPECT_EQ(
        std::tuple(event.CharaDirectionTypeList(), event.RewardType(), event.MobCharaDirectionTypeList()),
        std::tuple(List<DIRECTION_TYPE>{static_cast<DIRECTION_TYPE>(5), static_cast<DIRECTION_TYPE>(1), LEFT},
                   static_cast<REWARD_TYPE>(9), List<DIRECTION_TYPE>{RIGHT}));
    // The line stops right after the reward type, and the four empty lists before it do not move
    // the column: the 2 is still read as ITEM.
    EXPECT_EQ(Read<CampusEventTable>("1,0,1,E,[],[],[],[],2").RewardType(), REWARD_TYPE::ITEM);

    // The two enum cells hold numbers: 3 is DAILY among the mission types and 2 is IDOL among the
    // challenge types.
    const MissionMst& mission = Read<MissionTable>("5,a,b,3,[51],3,2,8");
    EXPECT_EQ(std::tuple(mission.MissionType(), mission.MissionChallengeType()),
              std::tuple(static_cast<MISSION_TYPE>(3), static_cast<MISSION_CHALLENGE_TYPE>(2)));
    EXPECT_EQ(Read<MissionRewardTable>("51,2,12,4,1").RewardType(), REWARD_TYPE::ITEM);
    // REWARD_TYPE numbers its members CARD 1, ITEM 2, CURRENCY 3 and COSTUME 4, so 3 has to give
    // CURRENCY in whichever table it stands.
    EXPECT_EQ(Read<QuestMissionRewardTable>("11,3,FREE,50,1").RewardType(), REWARD_TYPE::CURRENCY);
    // The reward type 9 is above the last member and comes back unchanged, as it does in the
    // campus events.
    EXPECT_EQ(Read<QuestMissionCompleteRewardTable>("100,9,701,1,0").RewardType(),
              static_cast<REWARD_TYPE>(9));
    EXPECT_EQ(Read<QuestMissionCompleteRewardTable>("100,Item,701,1,0").RewardType(), REWARD_TYPE::ITEM);

    EXPECT_EQ(Read<QuestFirstClearRewardTable>("100,2,701,1,0").RewardType(), REWARD_TYPE::ITEM);
    // The fourth cell is the quest type, and 9 lies beyond its last member, TUTORIAL with 4. The
    // empty name before it does not shift the count of cells.
    EXPECT_EQ(Read<QuestTable>("1,0,,9").QuestType(), static_cast<QUEST_TYPE>(9));
}

TEST(SphereTables, ReadEveryColumnInItsPlace) {
    // The list of children comes before the single parent in the line, so panel 30 has the
    // children 31 and 32 and the parent 29.
    const IdolSphereMst& node = Read<IdolSphereTable>("3,30,[31/32],29");
    EXPECT_EQ(std::tuple(node.SphereId(), node.PanelId(), node.ChildPid(), node.ParentPid()),
              std::tuple(3u, 30u, List<u32>{31, 32}, 29u));
    // The line falls into two parts. The first fourteen cells name the panel and what its release
    // asks for, and the thirteen after [31] begin with what it grows or grants, with the producer
    // level for its release as the very last.
    const SpherePanelMst& panel = Read<SpherePanelTable>(
        "30,3,skill_level_up,1000,20,2,[7/8],[1/2],3,1,4,5,6,[31],11,12,13,101,102,1,2,103,104,5,1,2,40");
    EXPECT_EQ(std::tuple(panel.PanelId(), panel.SphereId(), panel.PanelType(), panel.ReleaseCoin(),
                         panel.ReleaseLevel(), panel.ReleaseChanceRank(), panel.ReleaseItemIdList(),
                         panel.ReleaseItemNumberList(), panel.ReleaseDear(), panel.ReleaseAwake(),
                         panel.ReleaseVocalStar(), panel.ReleaseDanceStar(), panel.ReleaseStyleStar(),
                         panel.ReleasePanelIdList()),
              std::tuple(30u, 3u, PANEL_TYPE::SKILL_LEVEL_UP, 1000u, 20u, 2u, List<u32>{7, 8},
                         List<u32>{1, 2}, 3u, 1u, 4u, 5u, 6u, List<u32>{31}));
    EXPECT_EQ(std::tuple(panel.GrowVocal(), panel.GrowDance(), panel.GrowStyle(), panel.ChangeSkillId(),
                         panel.ChangedSkillId(), panel.SkillLevelUp(), panel.ChangedAppeal(),
                         panel.GetSkillId(), panel.GetMasterSkillId(), panel.GrowMaxLevel(),
                         panel.AddAbilitySlot(), panel.GrowPositionLevel(), panel.ReleaseProducerLevel()),
              std::tuple(11u, 12u, 13u, 101u, 102u, 1u, 2u, 103u, 104u, 5u, 1u, 2u, 40u));
    // The name nothing is unknown, and the member numbered 0 is VOCAL. A misspelt panel type thus
    // reads as a real vocal panel, with no sign in the row that the cell was wrong.
    EXPECT_EQ(Read<SpherePanelTable>("31,3,nothing").PanelType(), PANEL_TYPE::VOCAL);

    // The original id comes first and the changed one second. A line with the original alone
    // leaves the changed id at 0.
    const SphereAppealChangeMst& change = Read<SphereAppealChangeTable>("12,15");
    EXPECT_EQ(std::tuple(change.OrgSameKindId(), change.ChangedSameKindId()), std::tuple(12u, 15u));
    EXPECT_EQ(Read<SphereAppealChangeTable>("12").ChangedSameKindId(), 0u);
}

TEST(StoryTables, ReadEveryColumnInItsPlace) {
    const StoryMst& story = Read<StoryTable>("1203,memorial,2,3,9,0,1,First<br>Snow,cue_1203");
    EXPECT_EQ(std::tuple(story.StoryId(), story.StoryType(), story.ChapterNumber(), story.StoryNumber(),
                         story.QuestChapterId(), story.PrologueFlag(), story.AfterStoryFlag(),
                         story.StoryName(), story.CueSheetName()),
              std::tuple(1203u, STORY_TYPE::MEMORIAL, 2u, 3u, 9u, 0u, 1u, "First\nSnow", "cue_1203"));
    // The story name is searched by its converted text, with the line feed in place of the tag, as
    // with quest names.
    EXPECT_EQ(StoryTable::FindAtStoryName("First\nSnow"), StoryTable::First());
    // The type is given as the number 1, which is MAIN. The line ends after the two flags, so the
    // name and the cue sheet come back as empty texts.
    const StoryMst& shortStory = Read<StoryTable>("1204,1,2,4,9,1,0");
    EXPECT_EQ(std::tuple(shortStory.StoryType(), shortStory.StoryName(), shortStory.CueSheetName()),
              std::tuple(STORY_TYPE::MAIN, "", ""));

    const StoryCharaMst& idol = Read<StoryCharaTable>("17,5000,1701");
    EXPECT_EQ(std::tuple(idol.CharaId(), idol.FanNumber(), idol.StoryId()), std::tuple(17u, 5000u, 1701u));
    // These helpers accept a null row and answer with 0 or null, so a failed search can be passed
    // straight in. An answer of 0 stands for no row, so it should not be used as an idol's id.
    EXPECT_EQ(StoryCharaMstExt::GetCharaIdIfNotNull(StoryCharaTable::First()), 17u);
    EXPECT_EQ(StoryCharaMstExt::GetCharaIdIfNotNull(nullptr), 0u);
    EXPECT_EQ(StoryCharaMstExt::GetCharaMstIfNotNull(nullptr), nullptr);
    const StoryAfterMst& after = Read<StoryAfterTable>("9,1290");
    EXPECT_EQ(std::tuple(after.ChapterId(), after.StoryId()), std::tuple(9u, 1290u));

    // The scale is unsigned, while the position and size columns are signed. The image height is 0
    // and the last flag is 2, both chosen for the derived values checked below.
    const OnePictureMst& picture = Read<OnePictureTable>("6,sunset,Story/sunset,150,256,128,512,256,640,0,2");
    EXPECT_EQ(std::tuple(picture.OnePictureId(), picture.PictureName(), picture.FilePath(), picture.Scale(),
                         picture.UvX(), picture.UvY(), picture.UvW(), picture.UvH(), picture.ImageWidth(),
                         picture.ImageHeight(), picture.AutoAdjustmentFlag()),
              std::tuple(6u, "sunset", "Story/sunset", 150u, 256, 128, 512, 256, 640, 0, 2u));
    // The base width is the image width, 640. The image height is 0, and the base height becomes
    // 256, the height of the picture's own area. A flag of 2 does not count as automatic
    // adjustment, so the flag is not simply tested against zero.
    EXPECT_EQ(std::tuple(picture.BaseWidth(), picture.BaseHeight(), picture.IsAutoAdjustment()),
              std::tuple(640, 256, false));
    // The area in pixels becomes fractions of the texture size: x is 256 / 1024 = 0.25, the width
    // 512 / 1024 = 0.5 and the height 256 / 512 = 0.5. For y, 128 / 512 from the top and (512 -
    // 128 - 256) / 512 from the bottom both give 0.25, so this case fits either direction.
    const Rect uv = OnePictureMstExt::ToUvRect(picture, Vec2(1024, 512));
    EXPECT_EQ(std::tuple(uv.x, uv.y, uv.width, uv.height), std::tuple(0.25f, 0.25f, 0.5f, 0.5f));
    // A negative number in the unsigned scale column reads as 0 and does not wrap round to a huge
    // value.
    EXPECT_EQ(Read<OnePictureTable>("7,a,b,-50").Scale(), 0u);

    // The times are fractional numbers and compare exactly here, since values such as 92.5 and
    // 80.25 have an exact float form. The fade-out's start comes before its duration, and the
    // start of the credits follows.
    const EndingStgMst& ending = Read<EndingStgTable>("4,6,92.5,80.25,3,10.5,Logo/end,12,13");
    EXPECT_EQ(std::tuple(ending.ChapterId(), ending.EpisodeNumber(), ending.SceneTime(),
                         ending.LiveFadeoutStartTime(), ending.LiveFadeoutDuration(),
                         ending.CreditStartTime(), ending.LogoTexPath(), ending.MusicId(), ending.StageId()),
              std::tuple(4u, 6u, 92.5f, 80.25f, 3.0f, 10.5f, "Logo/end", 12u, 13u));
    EXPECT_EQ(Read<EndingPictureTable>("ending_01").PictTextureName(), "ending_01");
    const CreditMst& credit = Read<CreditTable>("Director,Someone");
    EXPECT_EQ(std::tuple(credit.TextL(), credit.TextR()), std::tuple("Director", "Someone"));
}

// The chapter is the ending's and so is the episode number, or the clear leads elsewhere.
TEST(EndingTables, LeadToTheEndingOnItsChapterAndEpisodeAlone) {
    const EndingStgMst& ending = Read<EndingStgTable>("4,6,95.5");
    EXPECT_EQ(ending.SceneTime(), 95.5f);
    // Besides a wrong episode and a wrong chapter, the cases include 6 and 4, the right numbers in
    // the wrong places. That case would pass if the function mixed up its two arguments or looked
    // only for the presence of both numbers.
    const std::tuple<u32, u32, bool> cases[] = {{4, 6, true}, {4, 5, false}, {3, 6, false}, {6, 4, false}};
    for (const auto& [chapter, episode, leads] : cases)
        EXPECT_EQ(EndingStgMstExt::CheckEndingQuest(ending, chapter, episode), leads)
            << chapter << "," << episode;
    // A text that is not a number gives 0 in a float column, just as it does in the integer ones.
    EXPECT_EQ(Read<EndingStgTable>("4,6,late").SceneTime(), 0.0f);
}

TEST(CharaModelTables, ReadEveryColumnInItsPlace) {
    // The two scales of body and head are single numbers, while those of breast and waist are
    // lists of three. The stiffness comes before the drag force, and the basic motion before the
    // one for the appeal result.
    const CharaModelStgMst& model = Read<CharaModelStgTable>(
        "17,1701,1702,white,shy,1.02,0.98,[1/1.1/1.2],[0.9/1/1],0.5,0.25,3,4,[Hat/Bow]");
    EXPECT_EQ(std::tuple(model.CharaId(), model.FaceModelId(), model.HairModelId(), model.SkinTexType(),
                         model.FaceBlushType(), model.BodyScale(), model.HeadScale()),
              std::tuple(17u, 1701u, 1702u, SKIN_TEX_TYPE::WHITE, FACE_BLUSH_TYPE::SHY, 1.02f, 0.98f));
    EXPECT_EQ(std::tuple(model.BreastScale(), model.WaistScale(), model.BreastStiffness(),
                         model.BreastDragForce(), model.BasicMotionId(), model.AppealResultMotionId(),
                         model.DefaultAccessoryBones()),
              std::tuple(List<float>{1, 1.1f, 1.2f}, List<float>{0.9f, 1, 1}, 0.5f, 0.25f, 3u, 4u,
                         List<string>{"Hat", "Bow"}));

    const CharaFaceModelMst& face = Read<CharaFaceModelTable>("1701,Model/face_17");
    EXPECT_EQ(std::tuple(face.ModelId(), face.AssetPath()), std::tuple(1701u, "Model/face_17"));
    const CharaHairModelMst& hair = Read<CharaHairModelTable>("1702,Model/hair_17");
    EXPECT_EQ(std::tuple(hair.ModelId(), hair.AssetPath()), std::tuple(1702u, "Model/hair_17"));
    // This table has separate paths for the model and the material, unlike the face and hair
    // models above with their single path. The index and the shadow type follow the paths.
    const CharaCostumeModelMst& body =
        Read<CharaCostumeModelTable>("301,Model/body_301,Material/body_301,2,short");
    EXPECT_EQ(std::tuple(body.ModelId(), body.ModelAssetPath(), body.MaterialAssetPath(),
                         body.CosMaterialIndex(), body.SkirtShadowType()),
              std::tuple(301u, "Model/body_301", "Material/body_301", 2u, SKIRT_SHADOW_TYPE::SHORT));
    // The skin material depends on two enums besides its id, the skin tone first and the skirt's
    // shadow second.
    const SkinMaterialMst& skin = Read<SkinMaterialTable>("5,black,short,Material/skin_5");
    EXPECT_EQ(std::tuple(skin.ModelId(), skin.SkinTexType(), skin.SkirtShadowType(), skin.AssetPath()),
              std::tuple(5u, SKIN_TEX_TYPE::BLACK, SKIRT_SHADOW_TYPE::SHORT, "Material/skin_5"));
    const FaceAccessoryModelMst& glasses = Read<FaceAccessoryModelTable>("401,Model/glasses,Mat/glasses");
    EXPECT_EQ(std::tuple(glasses.ModelId(), glasses.ModelAssetPath(), glasses.MaterialAssetPath()),
              std::tuple(401u, "Model/glasses", "Mat/glasses"));
    const BackAccessoryModelMst& back = Read<BackAccessoryModelTable>("402,Model/wings,Mat/wings");
    EXPECT_EQ(std::tuple(back.ModelId(), back.ModelAssetPath(), back.MaterialAssetPath()),
              std::tuple(402u, "Model/wings", "Mat/wings"));

    // The position of the face may be negative and fractional, so -12.5 must keep both its sign
    // and its half.
    const CharaClothesMst& clothes = Read<CharaClothesTable>("301,17,uniform,-12.5,40,stand_17,log_17,1");
    EXPECT_EQ(std::tuple(clothes.CostumeId(), clothes.CharaId(), clothes.Clothes(), clothes.FacePosX(),
                         clothes.FacePosY(), clothes.FileName(), clothes.LogIconSpriteName(),
                         clothes.ExpressionsExistFlag()),
              std::tuple(301u, 17u, "uniform", -12.5f, 40.0f, "stand_17", "log_17", 1u));
    // The expression comes before the clothes, and both are text, so only their different words
    // show the order. The message is the one cell here whose break tag is converted.
    const CharaProfileMst& profile =
        Read<CharaProfileTable>("3,17,smile,uniform,Nice<br>to meet you,cue_17,hello");
    EXPECT_EQ(std::tuple(profile.CharaProfileId(), profile.CharaImageId(), profile.ExpressionName(),
                         profile.ClothesName(), profile.Message(), profile.CueSheetName(), profile.CueName()),
              std::tuple(3u, 17u, "smile", "uniform", "Nice\nto meet you", "cue_17", "hello"));
}

TEST(CharaModelTables, FindTheIdolsSettingsElseTheFirstRowsAndAShortLineKeepsItsDefaults) {
    // The lambda makes an idol with nothing but an id, outside the idol table. That is enough,
    // because the search under test is expected to depend on the id alone.
    const auto chara = [](u32 id) {
        const auto row = New<CharaMst>();
        row->m_charaId = id;
        return row;
    };
    // With no rows there is not even a first one to fall back to, so Find returns null. Callers
    // cannot count on the fallback while the table is empty.
    CharaModelStgTable::LoadFromCsv("");
    EXPECT_EQ(CharaModelStgMst::Find(chara(3)), nullptr);

    // Idol 4 has its own row and gets it. Idol 9 has none and gets the first row of the file, that
    // of idol 3, so the order of the lines decides which settings serve as the default.
    CharaModelStgTable::LoadFromCsv("3,1,1\n4,2,2\n");
    EXPECT_EQ(CharaModelStgMst::Find(chara(4))->CharaId(), 4u);
    EXPECT_EQ(CharaModelStgMst::Find(chara(9))->CharaId(), 3u);
    // The table's own search has no such fallback and returns null. Use it where it matters
    // whether the idol really has a row.
    EXPECT_EQ(CharaModelStgTable::FindAtCharaId(9), nullptr);

    // Only three cells are given. The enums take their members numbered 0, and the scales become 0
    // and not 1, so a short line does not mean a model at its normal size.
    const CharaModelStgMst& shortLine = Read<CharaModelStgTable>("1,2,3");
    EXPECT_EQ(std::tuple(shortLine.CharaId(), shortLine.FaceModelId(), shortLine.HairModelId(),
                         shortLine.SkinTexType(), shortLine.FaceBlushType(), shortLine.BodyScale(),
                         shortLine.HeadScale()),
              std::tuple(1u, 2u, 3u, SKIN_TEX_TYPE::BASE, FACE_BLUSH_TYPE::NORMAL, 0.0f, 0.0f));
    EXPECT_EQ(std::tuple(shortLine.BreastStiffness(), shortLine.BreastDragForce(), shortLine.BasicMotionId(),
                         shortLine.AppealResultMotionId()),
              std::tuple(0.0f, 0.0f, 0u, 0u));
    // Absent list cells give empty lists, so code that takes the three scale values by index must
    // check the length first.
    EXPECT_TRUE(shortLine.BreastScale().empty() && shortLine.WaistScale().empty() &&
                shortLine.DefaultAccessoryBones().empty());
}

TEST(CharaModelTables, ReadSkinTonesAndScaleListsInEveryFormAndFindTheEarlierOfTwoRows) {
    // The four cells cover a name, the same name in another letter case, a number and an unknown
    // name. Here 2 is BLACK, and grey falls back to BASE.
    const std::pair<const char*, SKIN_TEX_TYPE> skins[] = {{"white", SKIN_TEX_TYPE::WHITE},
                                                           {"White", SKIN_TEX_TYPE::WHITE},
                                                           {"2", SKIN_TEX_TYPE::BLACK},
                                                           {"grey", SKIN_TEX_TYPE::BASE}};
    // Each pass reloads the table and reads the value within the same expression, so no reference
    // to a row outlives the next reload. The cell is printed on failure to tell the cases apart.
    for (const auto& [cell, skin] : skins)
        EXPECT_EQ(Read<CharaModelStgTable>(fmt::format("1,2,3,{}", cell)).SkinTexType(), skin) << cell;

    // The brackets around a list are optional. An item that is not a number becomes 0 and keeps
    // its place, so [a/2] gives two items and the 2 stays second.
    const std::pair<const char*, List<float>> scales[] = {
        {"[1.05/0.98/1]", {1.05f, 0.98f, 1}}, {"1.05/0.98/1", {1.05f, 0.98f, 1}}, {"[a/2]", {0, 2}}};
    for (const auto& [cell, scale] : scales)
        EXPECT_EQ(Read<CharaModelStgTable>(fmt::format("1,2,3,,,1,1,{}", cell)).BreastScale(), scale) << cell;
    // The bone list is the fourteenth column, hence the run of empty cells. Break tags are
    // converted inside the items of a list of texts too.
    EXPECT_EQ(Read<CharaModelStgTable>("1,2,3,,,,,,,,,,,[Hat<br>L/Bow]").DefaultAccessoryBones(),
              (List<string>{"Hat\nL", "Bow"}));

    // Idol 4 appears twice with other rows between. Both single searches must give row 0, and the
    // search for all must give rows 0 and 2 in file order.
    CharaModelStgTable::LoadFromCsv("4,10,1\n5,20,1\n4,30,1\n");
    const auto& rows = CharaModelStgTable::List();
    const auto four = New<CharaMst>();
    four->m_charaId = 4;
    EXPECT_EQ(CharaModelStgMst::Find(four), rows[0]);
    EXPECT_EQ(CharaModelStgTable::FindAtCharaId(4), rows[0]);
    EXPECT_THAT(CharaModelStgTable::FindAllAtCharaId(4), testing::ElementsAre(rows[0], rows[2]));

    // Floats are equal only to the last bit: 1.0000001 is the float just above 1.
    CharaModelStgTable::LoadFromCsv("1,0,0,,,1\n2,0,0,,,1.00\n3,0,0,,,1.0000001\n");
    // The variable rows is a reference taken before this reload, and it now has to show the rows
    // of the new file. The cells 1 and 1.00 read as the same float and match, while the third row
    // is left out because no tolerance is applied.
    EXPECT_THAT(CharaModelStgMstListExtensions::FindAllAtBodyScale(CharaModelStgTable::List(), 1.0f),
                testing::ElementsAre(rows[0], rows[1]));
    // The table is shared by all tests of the process, so it is emptied here and the rows made
    // above do not stay behind.
    CharaModelStgTable::LoadFromCsv("");
}

TEST(CharaModelTables, ReadAccessoriesHeldItemsAndRigsInTheirPlace) {
    const HeadAccessoryModelMst& hat = Read<HeadAccessoryModelTable>("403,Model/hat,Mat/hat");
    EXPECT_EQ(std::tuple(hat.ModelId(), hat.ModelAssetPath(), hat.MaterialAssetPath()),
              std::tuple(403u, "Model/hat", "Mat/hat"));
    const HoldingModelMst& mic = Read<HoldingModelTable>("9,Model/mic");
    EXPECT_EQ(std::tuple(mic.ModelId(), mic.AssetPath()), std::tuple(9u, "Model/mic"));
    // A carriage return stays with the last text of its line (the content check refuses such files).
    EXPECT_EQ(Read<HoldingModelTable>("9,Model/mic\r").AssetPath(), "Model/mic\r");
    // The closing bracket is removed although a carriage return follows it, but the return itself
    // stays at the end of the last item. A bone name read this way would not equal Hair_a.
    EXPECT_THAT(Read<IndividualAccessoryStgTable>("403,17,[Hair_a]\r").HideBones(),
                testing::ElementsAre("Hair_a\r"));

    // The model comes before the idol in the hiding settings; an absent, blank or empty list hides nothing.
    const IndividualAccessoryStgMst& hide = Read<IndividualAccessoryStgTable>("403,17,[Hair_a/Hair_b]");
    // Both leading columns are numeric ids, so only the values 403 for the model and 17 for the
    // idol show which comes first.
    EXPECT_EQ(std::tuple(hide.ModelId(), hide.CharaId(), hide.HideBones()),
              std::tuple(403u, 17u, List<string>{"Hair_a", "Hair_b"}));
    // The three lines give a missing cell, an empty cell and an empty pair of brackets. None of
    // them may produce a list holding one empty name.
    for (string_view line : {"403,17", "403,17,", "403,17,[]"})
        EXPECT_THAT(Read<IndividualAccessoryStgTable>(line).HideBones(), testing::IsEmpty()) << line;

    // An idol's rig is the earlier of two rows with its id; a line with only the id names none.
    Rig2DTable::LoadFromCsv("7,rig_a\n7,rig_b\n8");
    // The name is the fourth cell of an idol's line, and 25 commas lead from there to the
    // twenty-ninth, the rig id. If a column is added to or removed from that stretch, this count
    // has to change with it.
    const string toRig(25, ','); // from the name to the rig id
    CharaTable::LoadFromCsv(fmt::format("17,1,3,Mio{0}7\n18,1,3,Rin{0}8", toRig));
    // Idol 17 refers to rig 7, which two rows share, so the earlier one, rig_a, is the answer.
    // Idol 18 refers to rig 8, whose row exists but has no name, and the result is an empty text.
    EXPECT_EQ(CharaTable::FindAtCharaId(17)->Rig2DMst(), Rig2DTable::First());
    EXPECT_EQ(CharaTable::FindAtCharaId(17)->Rig2DName(), "rig_a");
    EXPECT_EQ(CharaTable::FindAtCharaId(18)->Rig2DName(), "");

    // Each motion's type is its id less one, so the eleven rows try the type numbers 0 to 10 in
    // order. The position of a character in the strings below is therefore the type number itself.
    CharaMotionTable::LoadFromCsv("1,0\n2,1\n3,2\n4,3\n5,4\n6,5\n7,6\n8,7\n9,8\n10,9\n11,10");
    string appeal, home, tpose;
    for (const Ptr<CharaMotionMst>& motion : CharaMotionTable::List()) {
        appeal += motion->IsAppeal() ? '1' : '0';
        home += motion->IsHome() ? '1' : '0';
        tpose += motion->IsTPose() ? '1' : '0';
    }
    // The types 1, 2 and 3 all count as appeals, so a test for a single member would be too
    // narrow. Home is type 6 alone and the T-pose is type 0 alone.
    EXPECT_EQ(appeal, "01110000000");
    EXPECT_EQ(home, "00000010000");
    EXPECT_EQ(tpose, "10000000000");

    // The type is given by name in lower case, and the two paths are the body's first and the
    // face's second.
    const CharaMotionMst& music = Read<CharaMotionTable>("7,music,Body/a,Face/a,live");
    EXPECT_EQ(music.MotionId(), 7u);
    EXPECT_EQ(music.MotionType(), MOTION_TYPE::MUSIC);
    EXPECT_EQ(music.BodyPath(), "Body/a");
    EXPECT_EQ(music.FacePath(), "Face/a");
    EXPECT_EQ(music.Use(), "live");
    EXPECT_TRUE(music.IsMusic());
    // The name dance is no member of this enum, so the type becomes the one numbered 0. The row
    // also ends before its last column, and the getter then gives an empty text.
    const CharaMotionMst& dance = Read<CharaMotionTable>("8,dance,b,f");
    EXPECT_EQ(dance.MotionType(), MOTION_TYPE::TPOSE) << "an unknown kind is the T-pose";
    EXPECT_TRUE(dance.IsTPose());
    EXPECT_EQ(dance.FacePath(), "f");
    EXPECT_EQ(dance.Use(), "");
    // The number 4 and the name in two spellings lead to the same type.
    for (const char* kind : {"Music", "4", "MUSIC"})
        EXPECT_EQ(Read<CharaMotionTable>(fmt::format("9,{},b", kind)).MotionType(), MOTION_TYPE::MUSIC)
            << kind;
}

// Look-ups give the first row in file order; an absent text finds the rows whose line stops before its
// cell, and the empty text only a cell written empty.
TEST(CharaTables, MotionLookUpsTakeTheFirstRowAndTellAnAbsentTextFromAnEmptyOne) {
    // Row 4 ends before its body path, row 5 has that cell empty, and row 6 has its last two cells
    // empty. Id 9 is used twice, and the ids are out of order so that file order cannot be
    // confused with sorting.
    CharaMotionTable::LoadFromCsv(
        "1,TPOSE,a\n9,MUSIC,b\n9,HOME,c\n4,APPEAL\n5,APPEAL,,f\n6,HOME,x,,\n7,TPOSE,d");
    // The lambda reduces rows to their ids, which keeps both order and repeats, so a result such
    // as 1, 9, 9, 4, 7 can be compared directly.
    const auto ids = [](const List<Ptr<CharaMotionMst>>& rows) {
        List<u32> found;
        for (const Ptr<CharaMotionMst>& row : rows) found.push_back(row->MotionId());
        return found;
    };
    EXPECT_EQ(CharaMotionTable::FindAtMotionType(MOTION_TYPE::TPOSE)->MotionId(), 1u);
    EXPECT_THAT(ids(CharaMotionTable::FindAllAtMotionType(MOTION_TYPE::TPOSE)), testing::ElementsAre(1, 7));
    EXPECT_EQ(CharaMotionTable::FindAtMotionId(9)->BodyPath(), "b");
    EXPECT_EQ(CharaMotionTable::FindAtMotionId(3), nullptr);
    // Only row 4 has no body cell at all, and only row 5 has an empty one. Their getters alone
    // would not show this difference, since an absent text is also read as empty.
    EXPECT_THAT(ids(CharaMotionTable::FindAllAtBodyPath(std::nullopt)), testing::ElementsAre(4));
    EXPECT_THAT(ids(CharaMotionTable::FindAllAtBodyPath("")), testing::ElementsAre(5));
    // The rows 1, 9, 9, 4 and 7 stop before the face path. Row 5 has f there, and row 6 has the
    // cell but leaves it empty, so only the empty text finds row 6.
    EXPECT_THAT(ids(CharaMotionTable::FindAllAtFacePath(std::nullopt)), testing::ElementsAre(1, 9, 9, 4, 7));
    EXPECT_THAT(ids(CharaMotionTable::FindAllAtFacePath("")), testing::ElementsAre(6));
    // Many rows lack the last column, and the first of them is row 1. Row 6 is the only one whose
    // line reaches that cell, and it is empty there.
    EXPECT_EQ(CharaMotionTable::FindAtUse(std::nullopt)->MotionId(), 1u);
    EXPECT_EQ(CharaMotionTable::FindAtUse(""), CharaMotionTable::FindAtMotionId(6));
    // The list holds the second row with id 9, the one with path c, and row 6. Both have a body
    // path, so searching for an absent one gives null, although row 4 of the table would match.
    const List<Ptr<CharaMotionMst>> homes = CharaMotionTable::FindAllAtMotionType(MOTION_TYPE::HOME);
    EXPECT_EQ(CharaMotionMstListExtensions::FindAtBodyPath(homes, std::nullopt), nullptr);
    EXPECT_THAT(ids(CharaMotionMstListExtensions::FindAllAtUse(homes, std::nullopt)),
                testing::ElementsAre(9));
}

TEST(CardTables, ReadEveryColumnInItsPlace) {
    // The three parameters are 300, 0 and 200. The 0 in the middle is there for the derived values
    // below, and the list of skills comes before the single ability.
    const CostumeMst& costume = Read<CostumeTable>(
        "4,Star<br>light,sutaa,Shines,vocal,head,sr,300,0,200,[21/22],31,5000,41,cos_4,403,[17/18]");
    EXPECT_EQ(std::tuple(costume.CostumeId(), costume.CostumeName(), costume.HuriganaName(),
                         costume.CostumeDetail(), costume.ParamType(), costume.CostumeType(),
                         costume.Rarity(), costume.VocalParam(), costume.DanceParam(), costume.StyleParam()),
              std::tuple(4u, "Star\nlight", "sutaa", "Shines", PARAM_TYPE::VOCAL, COSTUME_TYPE::HEAD,
                         RARITY::SR, 300u, 0u, 200u));
    EXPECT_EQ(std::tuple(costume.SkillId(), costume.AbilityId(), costume.CostumeExpMax(),
                         costume.MasterSkillId(), costume.SpriteName(), costume.ModelId(),
                         costume.DefaultCharaIdList()),
              std::tuple(List<u32>{21, 22}, 31u, 5000u, 41u, "cos_4", 403u, List<u32>{17, 18}));
    // A parameter counts as raised when it is above zero, so vocal and style do and dance does
    // not. The total is 300 + 0 + 200 = 500.
    EXPECT_EQ(std::tuple(costume.IsUpVocal(), costume.IsUpDance(), costume.IsUpStyle(), costume.TotalParam()),
              std::tuple(true, false, true, 500u));
    // For a null row the two name helpers give an empty text, so the result of a failed search can
    // go straight to display.
    EXPECT_EQ(CostumeMstExt::GetCostumeNameIfNotNull(CostumeTable::First()), "Star\nlight");
    EXPECT_EQ(CostumeMstExt::GetHuriganaNameIfNotNull(CostumeTable::First()), "sutaa");
    EXPECT_EQ(CostumeMstExt::GetCostumeNameIfNotNull(nullptr), "");
    EXPECT_EQ(CostumeMstExt::GetHuriganaNameIfNotNull(nullptr), "");

    // The cells after the rarity count up from 2 to 14, each number being the position of its
    // column in the line. A wrong value in a failure thus names the column that was read.
    const RarityMst& rarity = Read<RarityTable>("SSR,2,3,4,5,6,7,8,9,10,11,12,13,14");
    EXPECT_EQ(std::tuple(rarity.Rarity(), rarity.Exp(), rarity.SellPrice(), rarity.LevelMax(),
                         rarity.ChanceRankMax(), rarity.DearMax(), rarity.TalentMax()),
              std::tuple(RARITY::SSR, 2u, 3u, 4u, 5u, 6u, 7u));
    EXPECT_EQ(std::tuple(rarity.TalentRateN(), rarity.TalentRateR(), rarity.TalentRateSr(),
                         rarity.TalentRateSsr(), rarity.MixPrice(), rarity.TrainingPrice(),
                         rarity.TalentPrice()),
              std::tuple(8u, 9u, 10u, 11u, 12u, 13u, 14u));

    // The numbers again match their positions from 2 to 17. The position levels follow the order
    // c, lf, rf, ls, rs, and the costume ids the order body, head, face, back.
    const InitialMst& initial = Read<InitialTable>("5,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,[101/102]");
    EXPECT_EQ(std::tuple(initial.CardId(), initial.Vocal(), initial.Dance(), initial.Style(), initial.Ap(),
                         initial.PositionLevelC(), initial.PositionLevelLf(), initial.PositionLevelRf(),
                         initial.PositionLevelLs()),
              std::tuple(5u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u));
    EXPECT_EQ(std::tuple(initial.PositionLevelRs(), initial.AbilitySlot(), initial.CostumeBodyid(),
                         initial.CostumeHeadid(), initial.CostumeFaceid(), initial.CostumeBackid(),
                         initial.LiveAppealId(), initial.SpecialAppealId(), initial.SkillIdList()),
              std::tuple(10u, 11u, 12u, 13u, 14u, 15u, 16u, 17u, List<u32>{101, 102}));
    // GetParam picks the column by type, so DANCE gives the third cell, 3. For NONE there is no
    // column, and the answer is 0.
    EXPECT_EQ(initial.GetParam(PARAM_TYPE::DANCE), 3u);
    EXPECT_EQ(initial.GetParam(PARAM_TYPE::NONE), 0u);
    // A list of numbers reads the same with or without brackets and with a carriage return at its
    // end. This differs from lists of text, where the return stays in the last item.
    const std::pair<string_view, List<u32>> skills[] = {
        {"101/102", {101, 102}}, {"[101/102]\r", {101, 102}}, {"[]", {}}};
    // The seventeen commas put the tested cell in the eighteenth place, that of the skill list.
    for (const auto& [cell, list] : skills)
        EXPECT_EQ(Read<InitialTable>(fmt::format("5,,,,,,,,,,,,,,,,,{}", cell)).SkillIdList(), list) << cell;
    // The line stops one cell before the skill list. A missing list is empty and does not hold a
    // 0.
    EXPECT_THAT(Read<InitialTable>("5,,,,,,,,,,,,,,,,").SkillIdList(), testing::IsEmpty())
        << "seventeen cells";
}

/// The members of an enum with their numbers, as a cell may give them; the count member left out.
template <DescribedEnum E>
string Numbered() {
    string text;
    // The members are joined as name=number with one space between them and none at the ends. The
    // whole enum can then be compared as a single line, and an added, removed or renumbered member
    // shows at once.
    for (const EnumInfo::Member& member : EnumInfoOf<E>().Members()) {
        // The count member is no value that a cell should hold, and its number would change with
        // each added member.
        if (member.name == "SIZEOF") continue;
        if (!text.empty()) text += ' ';
        text += string(member.name) + "=" + std::to_string(member.value);
    }
    return text;
}

TEST(QuestTables, NumberTheirEnumsAsTheFilesDo) {
    // Files may give any of these enums by number, so renumbering one changes the meaning of lines
    // already written. Similar enums differ: A is 5 in RANK but 4 in LiveRank, which has no NONE,
    // and GREEN is 1 among the conditions but 3 among the parameter bonuses. A number must not be
    // carried from one to another.
    const std::pair<string, const char*> cases[] = {
        {Numbered<STORY_TYPE>(), "NONE=0 MAIN=1 MEMORIAL=2 CHARA=3 EVENT=4"},
        {Numbered<RANK>(), "NONE=0 E=1 D=2 C=3 B=4 A=5 S=6"},
        {Numbered<REWARD_TYPE>(), "NONE=0 CARD=1 ITEM=2 CURRENCY=3 COSTUME=4"},
        {Numbered<AREA_TYPE>(), "IN_CAMPUS=0 OUTSIDE_CAMPUS=1"},
        {Numbered<DIRECTION_TYPE>(), "RIGHT=0 LEFT=1"},
        {Numbered<CAMPUS_EVENT_TYPE>(), "NONE=0 NORMAL=1 EVENT_ONLY=2"},
        {Numbered<BALLOON_TYPE>(), "NORMAL=0 SHOUT=1 RECALL=2"},
        {Numbered<MISSION_TYPE>(), "NONE=0 NORMAL=1 EVENT=2 DAILY=3 WEEKLY=4 TITLE=5 LOG=6 BEGINNER=7"},
        {Numbered<MISSION_CHALLENGE_TYPE>(), "NONE=0 COURSE_SELECT=1 IDOL=2 GACHA=3 FRIEND=4 SUB_MENU=5 "
                                             "EXPEDITION=6 MATCHING_TOP=7 ALBUM_TOP=8 ALBUM_VR=9 EVENT=10"},
        {Numbered<MISSION_TARGET2>(),
         "NONE=0 LESSON=1 ALL_LIVE=2 NUMBER_OF_LIVE=3 MUSIC_LIVE=4 STAGE_LIVE=5 UNIT_MUSIC_LIVE=6 PRODUCE=7"},
        {Numbered<PANEL_TYPE>(),
         "VOCAL=0 DANCE=1 STYLE=2 ABILITY_SLOT_ADD=3 CENTER_SKILL_GET=4 CENTER_SKILL_LEVEL_UP=5 "
         "CARD_LEVEL_MAX_UP=6 LIVE_APPEAR_CHANGE=7 LIVE_APPEAR_SELECT=8 MASTER_SKILL_GET=9 POSITION_LEVEL_UP=10 "
         "SKILL_CHANGE=11 SKILL_GET=12 SKILL_LEVEL_UP=13 SPECIAL_APPEAL_CHANGE=14 AWAKE=15"},
        {Numbered<QUEST_TYPE>(), "NONE=0 NORMAL=1 EVENT_QUEST=2 EVENT_LIVE=3 TUTORIAL=4"},
        {Numbered<QUEST_STATUS>(), "NONE=0 OCCUR=1 CLEAR=2 STANDBY=3"},
        {Numbered<QUEST_RESULT_TYPE>(), "TUTORIAL=0 MAIN_STORY=1 EVENT=2 COOP_LIVE=3"},
        {Numbered<QUEST_DIFFICULT_TYPE>(), "EASY=0 NORMAL=1 HARD=2"},
        {Numbered<QUEST_CONDITION_TYPE>(), "NONE=0 GREEN=1 YELLOW=2 RED=3"},
        {Numbered<QUEST_PARAM_BONUS_TYPE>(), "NONE=0 RED=1 YELLOW=2 GREEN=3 AQUA=4 BLUE=5"},
        {Numbered<CONTINUE_BUFF_TYPE>(), "NONE=0 APPEAL_GAUGE_SPEED_UP=1 VOLTAGE_BAR_INITIAL_UP=2 "
                                         "SPECIAL_APPEAL_GAUGE_ADD_UP=3 NORMAL_APPEAL_POWER_UP=4"},
        {Numbered<SAME_UNIT_CORRECT_TYPE>(), "SMALL=0 MIDDLE=1 LARGE=2"},
        {Numbered<LiveRank>(), "E=0 D=1 C=2 B=3 A=4 S=5"},
    };
    for (const auto& [numbered, expected] : cases) EXPECT_EQ(numbered, expected);

    // These enums are long, so single numbers are checked in place of the full list. The spelling
    // of the names counts as well, because cells are matched by them.
    EXPECT_EQ(EnumInfoOf<MISSION_TARGET1>().NameOf(36), "EVENT");
    EXPECT_EQ(EnumInfoOf<MISSION_TARGET1>().NameOf(21), "ALL_COSTUME_ACCESARY");
    // The number 64 has a name and 65 has none, so the member 64 is the last in an unbroken run,
    // and an unknown number gives an empty name.
    EXPECT_EQ(EnumInfoOf<MISSION_CONDITION>().NameOf(64).empty(), false);
    EXPECT_EQ(EnumInfoOf<MISSION_CONDITION>().NameOf(65), "");

    using enum QUEST_TYPE;
    // Several quest types share one result type: NONE and NORMAL both lead to the main story, and
    // the two event types to the event. COOP_LIVE is not reached from any quest type listed here.
    const std::pair<QUEST_TYPE, QUEST_RESULT_TYPE> results[] = {{NONE, QUEST_RESULT_TYPE::MAIN_STORY},
                                                                {NORMAL, QUEST_RESULT_TYPE::MAIN_STORY},
                                                                {EVENT_QUEST, QUEST_RESULT_TYPE::EVENT},
                                                                {EVENT_LIVE, QUEST_RESULT_TYPE::EVENT},
                                                                {TUTORIAL, QUEST_RESULT_TYPE::TUTORIAL}};
    for (const auto& [type, result] : results) EXPECT_EQ(ToQuestResultType(type), result) << int(type);
    // This helper is as strict as the one for missions: event_live, which a quest row accepts,
    // gives NONE here.
    EXPECT_EQ(QuestTypeUtils::FromString("EVENT_LIVE"), EVENT_LIVE);
    EXPECT_EQ(QuestTypeUtils::FromString("event_live"), NONE);
    // ToObject accepts the number 7 although no status has it, and the failure only shows as
    // _ERROR when the value is turned into text.
    EXPECT_EQ(QuestStatusUtils::ToLower(QuestStatusUtils::ToObject(7)), "_ERROR");
    // The comment of a member is Japanese text, so this source must be read as UTF-8 for the
    // comparison to hold.
    EXPECT_EQ(QuestStatusUtils::ToComment(QUEST_STATUS::STANDBY), "スタンバイ");
}

TEST(LiveTables, ReadEveryColumnInItsPlace) {
    // After the name come five values, one for each kind of live in the order tutorial, produce,
    // free battle, co-op and battle. The comment closes the line, and GetValue picks the column
    // that belongs to the kind.
    const LiveConstMst& constant = Read<LiveConstTable>("COUNTER_CORRECTION_VALUE,1,2,3,4,5,counter");
    using enum LiveConstType;
    EXPECT_EQ(std::tuple(constant.GetValue(TUTORIAL), constant.GetValue(PRODUCE),
                         constant.GetValue(FREE_BATTLE), constant.GetValue(COOP), constant.GetValue(BATTLE),
                         constant.Comment()),
              std::tuple(1.0f, 2.0f, 3.0f, 4.0f, 5.0f, "counter"));

    // The columns run from the worst timing to the best: invalid 10, good 20, great 30, perfect
    // 40. The expectations go the other way round, so reading the columns in the order of the
    // calls below would fail.
    const LiveSettingMst& setting = Read<LiveSettingTable>("1,,,10,20,30,40");
    EXPECT_EQ(std::tuple(setting.GetCallAddApValue(TimingResult::Perfect),
                         setting.GetCallAddApValue(TimingResult::Great),
                         setting.GetCallAddApValue(TimingResult::Good),
                         setting.GetCallAddApValue(TimingResult::Invalid)),
              std::tuple(40.0f, 30.0f, 20.0f, 10.0f));

    // The name and both details are separate text columns, with the effect's own detail far behind
    // the first. The appeal type and the ability are enums, written here in different letter
    // cases.
    const LiveAppealMst& appeal = Read<LiveAppealTable>(
        "21,Shine,Glows bright,2,9,special,DANCE,1.5,3,40,6,[301/302],Dance up,DA_BOOST");
    EXPECT_EQ(std::tuple(appeal.LiveAppealId(), appeal.LiveAppealName(), appeal.LiveAppealDetail(),
                         appeal.LiveAppealLevel(), appeal.SameKindId(), appeal.AppealType(),
                         appeal.EffectiveAbility(), appeal.MainAppealPower(), appeal.StunVal(),
                         appeal.AddSpGaugeVal(), appeal.ConsumptionAp(), appeal.AppealEffectIdList(),
                         appeal.EffectDetail(), appeal.EffectClassification()),
              std::tuple(21u, "Shine", "Glows bright", 2u, 9u, APPEAL_TYPE::SPECIAL, ABILITY_TYPE::DANCE,
                         1.5f, 3u, 40u, 6u, List<u32>{301, 302}, "Dance up",
                         LIVE_APPEAL_EFFECT_CLASSIFICATION::DA_BOOST));

    // The command comes first and the effect second. The three motion ids at the end follow the
    // order camera, light, idol, and 31, 11 and 41 keep them apart.
    const AppealEffectMst& effect = Read<AppealEffectTable>("111,1,5,6,floor,31,11,41");
    EXPECT_EQ(std::tuple(effect.CommandId(), effect.EffectId(), effect.StageEffectId(), effect.StageId(),
                         effect.StageEffectType(), effect.CameraMotionId(), effect.LightMotionId(),
                         effect.IdolMotionId()),
              std::tuple(111u, 1u, 5u, 6u, STAGE_EFFECT_TYPE::FLOOR, 31u, 11u, 41u));

    // The server pays a co-op live from these columns.
    const CoopLiveRewardMst& reward = Read<CoopLiveRewardTable>("7,currency,FREE,50,1");
    // The columns have the same order as in the quest rewards: key, type, id as text, amount,
    // flag.
    EXPECT_EQ(std::tuple(reward.RewardTableId(), reward.RewardType(), reward.RewardId(),
                         reward.RewardAmount(), reward.PositionFixFlag()),
              std::tuple(7u, REWARD_TYPE::CURRENCY, "FREE", 50u, 1u));

    // The trigger and its parameter stand together, RANDOM_TIMER with 4, and the parameter is a
    // signed number. The waiting times follow as the base, then the least and the greatest random
    // part.
    const AiSettingMst& ai =
        Read<AiSettingTable>("7,WIN,LEFT_TO_RIGHT,DANCE,RANDOM_TIMER,4,ORDER,1.5,0.25,2.75");
    EXPECT_EQ(std::tuple(ai.AiSettingId(), ai.SpAppealTrigger(), ai.AppealFirstPriority(),
                         ai.AppealSecondPriority(), ai.TargetSelectTrigger(), ai.TargetSelectTriggerParam(),
                         ai.TargetPriority(), ai.BaseWaitTime(), ai.MinRandomWaitTime(),
                         ai.MaxRandomWaitTime()),
              std::tuple(7u, AI_SP_APPEAL_TRIGGER_TYPE::WIN, AI_APPEAL_FIRST_PRIORITY_TYPE::LEFT_TO_RIGHT,
                         AI_APPEAL_SECOND_PRIORITY_TYPE::DANCE, AI_TARGET_SELECT_TRIGGER_TYPE::RANDOM_TIMER,
                         4, AI_TARGET_PRIORITY_TYPE::ORDER, 1.5f, 0.25f, 2.75f));
}

TEST(LiveTables, ReadEveryColumnOfASongInItsPlace) {
    // The line is split over several literals that the compiler joins, so each one but the last
    // has to end with its comma. Without it, two cells would merge and all later columns would
    // move by one.
    const MusicMst& music = Read<MusicTable>(
        "12,Song,jacket_12,About it,Lyrics,Tune,Arrangement,DANCE,none,bgm_12,preview_12,vr_12,128,95.5,1.25,0.75,"
        "30.5,call_12,7,[10.5/20],[3/4],11000,12000,13000,5,[1/2/3],[0/1/0],[41/42],[201/202/203],301,[0/9],"
        "0.375,1,2,3,8");
    EXPECT_EQ(std::tuple(music.MusicId(), music.MusicName(), music.JacketFilename(), music.MusicDetail(),
                         music.LyricWriter(), music.Composer(), music.Arranger(), music.ParamType(),
                         music.MusicGenre(), music.BgmType(), music.PreviewBgmType(), music.VrBgmType()),
              std::tuple(12u, "Song", "jacket_12", "About it", "Lyrics", "Tune", "Arrangement",
                         PARAM_TYPE::DANCE, MUSIC_GENRE_TYPE::NONE, "bgm_12", "preview_12", "vr_12"));
    // The two lists at the end have different item types: the timings may be fractions such as
    // 10.5, while the target idols are whole ids.
    EXPECT_EQ(
        std::tuple(music.Bpm(), music.Length(), music.EndTimeOffset(), music.DelayTime(),
                   music.CallStartTime(), music.CallInfoFilename(), music.CallJudgmentCount(),
                   music.AlleapTiming(), music.CorrectionTargetChara()),
        std::tuple(128u, 95.5f, 1.25f, 0.75f, 30.5f, "call_12", 7u, List<float>{10.5f, 20}, List<u32>{3, 4}));
    // The camera motion is a list in spite of its singular name, and so is the holding model,
    // while the light motion between them is a single id. The zeros in the back dancer and holding
    // model lists stay in place, so positions in these lists are kept.
    EXPECT_EQ(std::tuple(music.VocalCorrectionValue(), music.DanceCorrectionValue(),
                         music.StyleCorrectionValue(), music.UnitId(), music.StandingPositions(),
                         music.BackDancerSetting(), music.IdolMotionIdList(), music.CameraMotionId(),
                         music.LightMotionId(), music.HoldingModelId()),
              std::tuple(11000u, 12000u, 13000u, 5u, List<u32>{1, 2, 3}, List<u32>{0, 1, 0},
                         List<u32>{41, 42}, List<u32>{201, 202, 203}, 301u, List<u32>{0, 9}));
    // The three flags are written as 1, 2 and 3 so that an exchange shows, which works because
    // they are kept as numbers. The stage id for the last flag's kind of live ends the line.
    EXPECT_EQ(std::tuple(music.AudienceJumpHeight(), music.AllFlag(), music.NonPlayableFlag(),
                         music.TenLiveFlag(), music.TenLiveStageId()),
              std::tuple(0.375f, 1u, 2u, 3u, 8u));
}

} // namespace
} // namespace kelm
