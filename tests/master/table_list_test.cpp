/*
 * Checks which tables LoadAll asks for and in what order, without any downloaded text. The fixture
 * installs a source that writes down each key and does not call back, so the keys gather in one
 * list. The test compares that list, order included, with the names spelled out below, and reads
 * the tables that ship with the game from the manager's own register instead.
 */
#include "master/master_manager.h"

#include "core/strings.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

/// The tables as the game asks for them, in order: the downloaded ones from the bundles by "MasterData/" and
/// the base name, the four that ship with it from its own files.
class TableList : public testing::Test {
protected:
    TableList() {
        MasterManager::Clear();
        // The callback has no name because it is not used. LoadAll must therefore go on asking
        // without waiting for an earlier answer, or the list would stop short.
        MasterManager::SetSource([this](const string& key, Action<string_view>) { asked.push_back(key); });
    }
    // The source holds this fixture's address and is kept by static calls, so it has to be dropped
    // before the list it writes to goes.
    ~TableList() override {
        MasterManager::SetSource({});
        MasterManager::Clear();
    }

    List<string> asked;
};

TEST_F(TableList, AsksForEveryDownloadedTableInItsOrder) {
    // Each piece ends in a space, which keeps its last name apart from the first of the next
    // piece. The final space is trimmed before the split.
    const string names =
        "ability ability_level_table achievement advice ai_setting appeal_effect appeal_effect_path "
        "appeal_timing back_accessory_model battle_rank bgm billing_action billing_buff bool_string "
        "camera_motion campus_area campus_chara_talk campus_event campus_mob_chara card card_level "
        "card_memorial chara chara_clothes chara_comment chara_costume_model chara_face_model "
        "chara_hair_model chara_model_stg chara_motion chara_profile const coop_live coop_live_reward "
        "costume credit deck_rank dialog_text ending_picture ending_stg enum_string event "
        "event_battle_live event_coop_live event_live event_quest event_ranking expedition "
        "expedition_reward face_accessory_model gacha gacha_riseup_effect_rate gacha_special_effect_rate "
        "head_accessory_model holding_model idol_sphere individual_accessory_stg initial item item_buff "
        "item_buff_quest item_mix item_talent item_training jingle lesson lesson_acquire_effect_star "
        "lesson_call lesson_event_chara lesson_event_effect lesson_event_guest lesson_rest_condition "
        "light_motion live_appeal live_appeal_effect live_chara_setting live_const live_setting "
        "login_bonus login_bonus_reward login_count_reward login_date_reward login_time_reward "
        "login_voice_motion master_skill master_skill_level_table mission mission_reward music "
        "one_picture player_level position_level quest quest_chapter quest_condition quest_continue_buff "
        "quest_first_clear_reward quest_guest_chara quest_lesson_item quest_live quest_live_rehearsal "
        "quest_mission quest_mission_complete_reward quest_mission_reward quest_param_bonus ranking "
        "ranking_election ranking_group ranking_setting rarity rival_chara rival_unit se skill "
        "skill_level_table skin_material sound_effect sphere_appeal_change sphere_panel rig2d stage "
        "stage_effect_camera_motion stage_model stamp standing_position story story_after story_chara "
        "system_text tips title topic tutorial_text unit voice vr_communication_scene "
        "vr_dance_lesson_scene vr_karaoke_lesson_scene vr_lesson ";
    List<string> expected;
    for (const string& name : Split(Trim(names), ' ')) expected.push_back("MasterData/" + name + ".csv");
    MasterManager::LoadAll();
    // Guards the list above: a space lost between two pieces would join two names and give 138.
    EXPECT_EQ(expected.size(), 139u);
    // Equality covers order, repeats and extras, so a shipped table asked of the source would fail
    // here too.
    EXPECT_EQ(asked, expected);

    List<string_view> local;
    for (const MasterTableInfo& table : MasterManager::Tables())
        if (table.isLocal) local.push_back(table.name);
    EXPECT_THAT(local, testing::ElementsAre("local_bgm", "local_se", "local_system_text", "local_voice"));
}

} // namespace
} // namespace kelm
