#pragma once

#include "core/enums/banner_type.h"
#include "core/enums/consume_type.h"
#include "core/enums/event_type.h"
#include "core/enums/quest_mission_type.h"
#include "core/enums/reward_type.h"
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

/// What a gacha draws from. A reward's chance is its weight over the sum of its lineup's weights.
KELM_TABLE(GachaLineup, "gacha_lineup", (u32, LineupId), (REWARD_TYPE, RewardType), (u32, RewardId),
           (u32, RewardAmount), (u32, Weight));

/// What the shop sells. A `BuyLimit` or `BuyExpireTime` of 0 means none.
KELM_TABLE(ShopGoods, "shop_goods", (u32, GoodsId), (u32, LineupId), (string, GoodsName),
           (string, HuriganaName), (string, GoodsDetail), (CONSUME_TYPE, ConsumeType), (u32, Price),
           (REWARD_TYPE, RewardType), (u32, RewardId), (u32, RewardAmount), (u32, BuyLimit),
           (u32, BuyExpireTime));

/// The costumes on sale, each for one idol; their names are the costume table's.
KELM_TABLE(ShopCostume, "shop_costume", (u32, GoodsId), (u32, CharaId), (u32, CostumeId),
           (CONSUME_TYPE, ConsumeType), (u32, Price));

/// A title that the first clear of a quest earns.
KELM_TABLE(TitleGoal, "title_goal", (u32, TitleId), (u32, QuestId));

/// A link of the sub menu: a page of this server, by its path.
KELM_TABLE(Link, "link", (string, LinkName), (string, Page));

/// What moves a mission on. A mission without a row never moves.
KELM_ENUM(MISSION_GOAL, NONE, COURSE_CLEAR, FREE_LIVE, CARD_LEVEL_UP, PLAYER_LEVEL, GACHA, SPHERE_PANEL,
          EXPEDITION, FRIEND, COOP_WIN, EVENT_COURSE_CLEAR);
KELM_TABLE(MissionGoal, "mission_goal", (u32, MissionId), (MISSION_GOAL, Goal));

/// When a campus area opens: once the player has cleared so many quests. An area without a row is open.
KELM_TABLE(CampusAreaOpen, "campus_area_open", (u32, CampusAreaId), (u32, ClearedQuests));

/// How long an expedition takes, in seconds; the master has only the text that shows it.
KELM_TABLE(ExpeditionTime, "expedition_time", (u32, ExpeditionId), (u32, Seconds));

/// The votes of the producers who are not players here, which an election starts from.
KELM_TABLE(ElectionBaseVote, "election_base_vote", (u32, RankingId), (u32, CharaId), (u64, Votes));

/// An event that comes round again: it runs for `RunDays` from `FirstBegin` (Unix seconds), is counted for a
/// day, shows its result until `CycleDays` are over, and then begins anew.
KELM_TABLE(EventTerm, "event_term", (u32, EventId), (string, EventName), (EVENT_TYPE, EventType),
           (u32, RankingFlag), (string, SpriteName), (u32, FirstBegin), (u32, RunDays), (u32, CycleDays));

/// What a place in an event's ranking earns, from `RankLow` to `RankHigh`.
KELM_TABLE(EventRankingReward, "event_ranking_reward", (u32, EventId), (u32, RankLow), (u32, RankHigh),
           (REWARD_TYPE, RewardType), (u32, RewardId), (u32, RewardAmount));

/// What a place in a producer ranking earns when its week ends, from `RankLow` to `RankHigh`.
KELM_TABLE(RankingReward, "ranking_reward", (u32, RankingId), (u32, RankLow), (u32, RankHigh),
           (REWARD_TYPE, RewardType), (u32, RewardId), (u32, RewardAmount));

/// Loads these and the master tables from the checkout.
void LoadTables();

} // namespace kelm::server
