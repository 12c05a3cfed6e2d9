/*
 * Checks a folder of master data files and returns what is wrong with them as a list of messages.
 * Each table's file is kept as text in a Sheet, with line numbers for the messages, and is also
 * loaded into the program's own table. Once all the sheets are there, the ids in them are followed
 * from table to table, first by the fixed list of links and then by reward type. The last two
 * checks come from the neighbouring files, and the enum text check works on the loaded tables. Bad
 * data adds a message and the check goes on, but a link to an unknown column throws.
 */
#include "master/check/master_check.h"

#include "base/files.h"
#include "core/enums/currency_type.h"
#include "core/enums/real_member.h"
#include "core/enums/reward_type.h"
#include "core/parse.h"
#include "core/sequence.h"
#include "core/strings.h"
#include "master/check/enum_text_rows.h"
#include "master/check/required_rows.h"
#include "master/csv.h"
#include "master/master_manager.h"

#include <map>
#include <set>

namespace kelm {
namespace {

/// The columns, as "table.Column", whose values must be found in `key`. After a "?" the value may also be 0.
struct Link {
    // The column that holds the permitted ids, written like the others as "table.Column".
    string_view key;
    // Separated by single spaces. Where a list runs over several literals they are joined as they
    // stand, so each piece but the last must end in a space; without it two names would merge into
    // a column that Resolve cannot find. The "?" counts for its own column alone: 0 is accepted in
    // chara.HomeCostumeBodyId but looked up like other ids in initial.CostumeBodyid.
    string_view columns;
};

// clang-format off
constexpr Link LINKS[] = {
    {"ability.AbilityId", "costume.AbilityId?"},
    {"ability_level_table.AbilityLevelTableId", "ability.AbilityLevelTableId"},
    {"achievement.AchievementId", "quest.AchievementId?"},
    {"appeal_effect.CommandId", "live_appeal.LiveAppealId"},
    {"appeal_effect_path.EffectId", "appeal_effect.EffectId? appeal_effect.StageEffectId?"},
    {"bgm.BgmType", "music.BgmType music.PreviewBgmType music.VrBgmType"},
    {"camera_motion.MotionId", "appeal_effect.CameraMotionId? music.CameraMotionId stage.CameraMotionId "
        "stage_effect_camera_motion.CameraMotionId"},
    {"campus_area.CampusAreaId", "campus_event.CampusAreaId"},
    {"campus_chara_talk.CampusTalkId", "campus_event.CampusTalkId?"},
    {"campus_event.CampusEventId", "campus_area.DefaultCampusEventId"},
    {"campus_mob_chara.CampusMobCharaId", "campus_event.MobCharaIdList"},
    {"card.CardId", "card_memorial.CardId initial.CardId rival_chara.EffectCardId"},
    {"card_level.GrowthTableId", "card.GrowthTableId"},
    {"chara.CharaId", "campus_chara_talk.CharaId campus_event.CharaIdList card.CharaId chara_comment.CharaId "
        "chara_model_stg.CharaId costume.DefaultCharaIdList individual_accessory_stg.CharaId "
        "lesson_event_chara.CharaId live_chara_setting.CharaId login_voice_motion.CharaId "
        "music.CorrectionTargetChara quest_guest_chara.CharaId ranking_setting.CharaId? rival_chara.CharaId "
        "story_chara.CharaId topic.CharaId vr_communication_scene.CharaId vr_dance_lesson_scene.CharaId "
        "vr_karaoke_lesson_scene.CharaId"},
    {"chara_clothes.CharaId", "chara_profile.CharaImageId"},
    {"chara_costume_model.ModelId", "vr_karaoke_lesson_scene.CostumeModelId"},
    {"chara_face_model.ModelId", "chara_model_stg.FaceModelId"},
    {"chara_hair_model.ModelId", "chara_model_stg.HairModelId"},
    {"chara_model_stg.CharaId", "card.CharaId"},
    {"chara_motion.MotionId", "appeal_effect.IdolMotionId chara_model_stg.BasicMotionId "
        "chara_model_stg.AppealResultMotionId music.IdolMotionIdList vr_communication_scene.CharaMotionId "
        "vr_karaoke_lesson_scene.CharaMotionId"},
    {"coop_live.LiveId", "event_coop_live.CoopLiveId"},
    {"coop_live_reward.RewardTableId", "coop_live.RewardTableId"},
    {"costume.CostumeId", "chara.KaraokeCostumeBodyId? chara.HomeCostumeBodyId? chara_clothes.CostumeId? "
        "initial.CostumeBodyid initial.CostumeHeadid? initial.CostumeFaceid? initial.CostumeBackid?"},
    {"event.EventId", "event_battle_live.EventId event_coop_live.EventId event_live.EventId "
        "event_quest.EventId event_ranking.EventId"},
    {"expedition_reward.RewardTableId", "expedition.NormalRewardTableId expedition.GreatRewardTableId"},
    {"holding_model.ModelId", "music.HoldingModelId? vr_communication_scene.HoldingModelId? "
        "vr_karaoke_lesson_scene.HoldingModelId?"},
    {"idol_sphere.SphereId", "card.SphereId sphere_panel.SphereId"},
    {"initial.CardId", "card.CardId"},
    {"item.ItemId", "gacha.TicketItemIdList item_buff.ItemId item_mix.ItemId item_talent.ItemId "
        "item_training.ItemId quest_lesson_item.ItemId? ranking_election.ItemId sphere_panel.ReleaseItemIdList"},
    {"lesson.LessonId", "quest.LessonCommandList quest.LessonAllCommandList"},
    {"light_motion.MotionId", "appeal_effect.LightMotionId music.LightMotionId"},
    {"live_appeal.LiveAppealId", "appeal_effect.CommandId initial.LiveAppealId initial.SpecialAppealId? "
        "rival_chara.LiveAppealId rival_chara.SpecialAppealId?"},
    {"live_appeal.SameKindId", "sphere_appeal_change.OrgSameKindId sphere_appeal_change.ChangedSameKindId"},
    {"live_appeal_effect.EffectId", "live_appeal.AppealEffectIdList"},
    {"live_setting.SettingId", "coop_live.LiveSettingId quest_live.LiveSettingId"},
    {"login_bonus.LoginBonusId", "login_count_reward.LoginBonusId login_date_reward.LoginBonusId "
        "login_time_reward.LoginBonusId"},
    {"login_bonus_reward.LoginBonusRewardId", "login_count_reward.LoginBonusRewardId "
        "login_date_reward.LoginBonusRewardId login_time_reward.LoginBonusRewardId"},
    {"master_skill.MasterSkillId", "costume.MasterSkillId? sphere_panel.GetMasterSkillId?"},
    {"master_skill_level_table.MasterSkillLevelTableId", "master_skill.MasterSkillLevelTableId"},
    {"mission_reward.MissionRewardId", "mission.MissionRewardList"},
    {"music.MusicId", "appeal_timing.MusicId coop_live.MusicId ending_stg.MusicId quest_live.MusicIdList? "
        "vr_karaoke_lesson_scene.MusicId"},
    {"quest.QuestId", "event_live.QuestId event_quest.QuestId quest_first_clear_reward.QuestId "
        "quest_mission_complete_reward.QuestId"},
    {"quest_chapter.QuestChapterId", "ending_stg.ChapterId quest.ChapterId? story.QuestChapterId? "
        "story_after.ChapterId"},
    {"quest_guest_chara.GuestCharaId", "lesson_event_guest.GuestCharaId quest.GuestCharaId?"},
    {"quest_lesson_item.ItemTableId", "quest.ItemTableId? quest.RareItemTableId?"},
    {"quest_live.LiveId", "quest.LiveIdList"},
    {"quest_mission.QuestMissionId", "quest.MissionId1 quest.MissionId2 quest.MissionId3 "
        "quest_mission_reward.QuestMissionId"},
    {"ranking.RankingId", "ranking_election.RankingId ranking_group.ProducerRankingId "
        "ranking_group.CharaProducerRankingId ranking_setting.RankingId"},
    {"rig2d.Rig2DId", "chara.Rig2DId?"},
    {"rival_chara.RivalCharaId", "rival_unit.RivalCharaList rival_unit.RivalUnderCharaList"},
    {"rival_unit.RivalUnitId", "coop_live.RivalUnitId quest_live.RivalUnitId"},
    {"skill.SkillId", "costume.SkillId initial.SkillIdList sphere_panel.ChangeSkillId? "
        "sphere_panel.ChangedSkillId? sphere_panel.GetSkillId?"},
    {"skill_level_table.SkillLevelTableId", "skill.SkillLevelTableId"},
    {"sound_effect.StageId", "stage.StageId"},
    {"stage.StageId", "coop_live.StageId ending_stg.StageId music.TenLiveStageId? quest_live.StageId "
        "sound_effect.StageId"},
    {"stage_model.ModelId", "appeal_effect.StageId? stage.ModelId stage_effect_camera_motion.StageModelId"},
    {"standing_position.StandingPositionId", "music.StandingPositions"},
    {"story.StoryId", "card_memorial.StoryId lesson_event_chara.StoryId lesson_event_guest.StoryId "
        "quest.LessonBeforeStoryId? quest.LiveBeforeStoryIdList? quest.LiveAfterStoryIdList? "
        "quest.StoryIdList? story_after.StoryId story_chara.StoryId"},
    {"title.TitleId", "ranking_setting.TitleId"},
    {"unit.UnitId", "chara.UnitId music.UnitId"},
};
// clang-format on

/// A table as it stands in its file.
struct Sheet {
    // A row as text, together with its place in the file.
    struct Line {
        int number;
        List<string> cells; ///< One for each column.
    };

    string_view name;
    // A view and not a copy, so the column descriptions must outlive the sheet.
    std::span<const MasterColumn> columns;
    List<Line> lines;

    /// -1 when there is no such column.
    int IndexOfColumn(string_view column) const {
        return FindIndex(columns, [&](const MasterColumn& field) { return field.name == column; });
    }
};

/// The items of a list cell, or the one value of another.
List<string> ItemsOf(const string& cell, const TypeInfo& type) {
    // An empty plain cell counts as "0", so a link marked "?" accepts it as no link. A list cell
    // "[3/5]" gives "3" and "5", and "[]" gives no items, so nothing is looked up for it.
    if (type.kind != TypeKind::List) return {cell.empty() ? "0" : cell};
    return SplitAtAny(cell, {"[", "]", "/"}, SplitOptions::RemoveEmpty);
}

// Tells whether the loader's own reader accepts the cell, so that this check and the loading agree
// on what is valid.
bool Converts(const string& cell, const TypeInfo& type) {
    const TypeInfo& itemType = type.kind == TypeKind::List ? type.element() : type;
    // Text takes whatever is in the cell, also as the items of a list.
    if (itemType.kind == TypeKind::String) return true;
    return All(ItemsOf(cell, type), [&](const string& item) {
        i32 value = 0; // Every other kind of cell is this large.
        if (!MasterCsv::ReadCell(item, itemType, &value)) return false;
        // A readable number is not enough for an enum: it must also be a real member, which a
        // count such as SIZEOF is not.
        return itemType.kind != TypeKind::Enum || IsRealMember(itemType.enumInfo(), value);
    });
}

class SheetChecker {
public:
    List<string> problems;

    void Read(const MasterTableInfo& table, string_view csv) {
        Sheet& sheet = m_sheets[table.name] = {table.name, table.columns(), {}};
        int number = 0;
        for (const string& text : Split(csv, '\n')) {
            // The number rises before blank lines are skipped, so a message names the line that an
            // editor shows. A line feed at the end of the file leaves one last empty text, which
            // is skipped as well.
            Sheet::Line line{++number, Split(text, ',')};
            if (text.empty()) continue;
            if (Contains(text, "\r")) Report(sheet, line, "a line must end with a line feed alone");
            // Has to see the cells before the resize below, which would hide a wrong count.
            CheckCells(sheet, line);
            // Later checks index the cells by column without a test, so each kept line must have
            // them all. A line of 3 cells in a table of 5 columns gets two empty ones; surplus
            // cells are dropped.
            line.cells.resize(sheet.columns.size());
            sheet.lines.push_back(std::move(line));
        }
    }

    // Follows the ids of each listed column to the key column. The sheets of both tables must have
    // been read before.
    void CheckLink(const Link& link) {
        for (const string& name : Split(link.columns, ' ')) {
            const auto [sheet, column] = Resolve(TrimEnd(name, "?"));
            for (const Sheet::Line& line : sheet.lines)
                for (const string& item : ItemsOf(line.cells[column], *sheet.columns[column].type))
                    if (item != "0" || !name.ends_with('?')) CheckId(sheet, line, column, item, link.key);
        }
    }

    /// What a RewardId points at depends on the RewardType beside it.
    void CheckRewards() {
        for (const auto& [name, sheet] : m_sheets) {
            // The reward tables are recognised by this column, so a new one is covered without
            // being listed. It must have a RewardType column too.
            const int column = sheet.IndexOfColumn("RewardId");
            if (column < 0) continue;
            for (const Sheet::Line& line : sheet.lines) {
                // Taken whole, not through ItemsOf, and 0 has no exemption: a card reward with id
                // 0 is reported unless such a card exists.
                const string& id = line.cells[column];
                switch (ParseOr<REWARD_TYPE>(line.cells[sheet.IndexOfColumn("RewardType")])) {
                case REWARD_TYPE::CARD: CheckId(sheet, line, column, id, "card.CardId"); break;
                case REWARD_TYPE::ITEM: CheckId(sheet, line, column, id, "item.ItemId"); break;
                case REWARD_TYPE::COSTUME: CheckId(sheet, line, column, id, "costume.CostumeId"); break;
                case REWARD_TYPE::CURRENCY:
                    // A currency has no table of its own here; its id is a member of the enum.
                    if (!ParseRealMember<CURRENCY_TYPE>(id)) Report(sheet, line, id + " is not a currency");
                    break;
                case REWARD_TYPE::NONE:
                case REWARD_TYPE::SIZEOF: break; // a count in the cell is reported with the cells
                }
            }
        }
    }

private:
    // Puts the place before the message, as in "card.csv:12: ", with the line counted from 1.
    void Report(const Sheet& sheet, const Sheet::Line& line, string_view message) {
        problems.push_back(fmt::format("{}.csv:{}: {}", sheet.name, line.number, message));
    }

    void CheckCells(const Sheet& sheet, const Sheet::Line& line) {
        if (line.cells.size() != sheet.columns.size()) {
            // Stops at a wrong count, because a missing or extra cell shifts those after it and
            // each of them would be held against the wrong column.
            return Report(sheet, line,
                          fmt::format("{} cells for {} columns (a cell cannot hold a comma)",
                                      line.cells.size(), sheet.columns.size()));
        }
        for (size_t i = 0; i < line.cells.size(); ++i) {
            if (Converts(line.cells[i], *sheet.columns[i].type)) continue;
            Report(sheet, line, fmt::format("{} cannot be \"{}\"", sheet.columns[i].name, line.cells[i]));
        }
    }

    void CheckId(const Sheet& sheet, const Sheet::Line& line, int column, const string& id, string_view key) {
        // Ids are compared as text with the blanks around them removed, not as numbers, so "007"
        // does not match "7".
        if (ValuesOf(key).contains(Trim(id))) return;
        Report(sheet, line, fmt::format("{} {} is not in {}", sheet.columns[column].name, id, key));
    }

    // Finds the sheet and the column's index for a name such as "card.CardId", split at the dot
    // into "card" and "CardId". The sheet is returned by reference and belongs to m_sheets.
    std::pair<const Sheet&, int> Resolve(string_view name) const {
        const size_t dot = name.find('.');
        const auto sheet = m_sheets.find(name.substr(0, dot));
        const int column = sheet == m_sheets.end() ? -1 : sheet->second.IndexOfColumn(name.substr(dot + 1));
        // An unknown table and an unknown column both end here. That is a mistake in the links or
        // the table definitions, not in the data, so the check ends instead of adding a message. A
        // missing file does not lead here, since its sheet exists without lines.
        if (column < 0) Throw(ErrorKind::KeyNotFound, "there is no column {}", name);
        return {sheet->second, column};
    }

    // The set for a key is gathered at its first use and kept, since many columns point at the
    // same one. No sheet may be read after that, or its ids would be missing from the set.
    const std::set<string>& ValuesOf(string_view key) {
        const auto [values, isNew] = m_keys.try_emplace(key);
        if (isNew) {
            const auto [sheet, column] = Resolve(key);
            // The cell is taken whole, so a key column must hold a single id and not a list.
            for (const Sheet::Line& line : sheet.lines) values->second.insert(Trim(line.cells[column]));
        }
        return values->second;
    }

    // Both maps keep views as keys: the table names here, and the texts of the links below, must
    // outlive the checker.
    std::map<string_view, Sheet> m_sheets;
    std::map<string_view, std::set<string>> m_keys;
};

} // namespace

// Replaces the contents of the program's own tables with those of the folder, besides checking
// them.
List<string> CheckMasterData(const string& folder) {
    SheetChecker checker;
    for (const MasterTableInfo& table : MasterManager::Tables()) {
        const string path = fmt::format("{}/{}.csv", folder, table.name);
        const bool exists = FileExists(path);
        if (!exists) checker.problems.push_back(fmt::format("{}.csv: the file is missing", table.name));
        // A missing file is treated as an empty one. Its sheet then exists, so links from it find
        // nothing to check, while ids that point to it are reported.
        const string csv = exists ? ReadTextFile(path) : "";
        checker.Read(table, csv);
        // Loaded even after problems were found, because the enum text check at the end reads the
        // loaded rows.
        table.loadFromCsv(csv);
    }
    // Needs a loop of its own: a link may point to a table that comes later in the order of
    // reading.
    for (const Link& link : LINKS) checker.CheckLink(link);
    checker.CheckRewards();
    return ToList(Concat(checker.problems, FindMissingRows(), FindMissingEnumTexts()));
}

} // namespace kelm
