#pragma once

#include "core/enums/banner_type.h"
#include "core/enums/quest_mission_type.h"
#include "master/table.h"

// The tables that only the server reads. They lie in config/server, in the form of the master tables.
namespace kelm::server {

KELM_ENUM(BANNER_PLACE, HOME, PRODUCE);

KELM_TABLE(Banner, "banner", (u32, BannerId), (BANNER_PLACE, Place), (string, SpriteName),
           (BANNER_TYPE, BannerType), (string, Param1), (string, Param2));

/// What clears a quest mission; the client knows only its name. A mission without a row is cleared with its
/// quest.
KELM_TABLE(QuestMissionGoal, "quest_mission_goal", (u32, QuestMissionId), (QUEST_MISSION_TYPE, MissionType),
           (u32, Value));

/// What moves a mission on. A mission without a row never moves.
KELM_ENUM(MISSION_GOAL, NONE, COURSE_CLEAR, FREE_LIVE, CARD_LEVEL_UP, PLAYER_LEVEL, GACHA, SPHERE_PANEL,
          EXPEDITION, FRIEND, COOP_WIN);
KELM_TABLE(MissionGoal, "mission_goal", (u32, MissionId), (MISSION_GOAL, Goal));

/// Loads these and the master tables from the checkout.
void LoadTables();

} // namespace kelm::server
