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

KELM_TABLE(Banner, "banner", (u32, BannerId, bannerId), (BANNER_PLACE, Place, place),
           (string, SpriteName, spriteName), (BANNER_TYPE, BannerType, bannerType), (string, Param1, param1),
           (string, Param2, param2));

/// What clears a quest mission; the client knows only its name. A mission without a row is cleared with its
/// quest.
KELM_TABLE(QuestMissionGoal, "quest_mission_goal", (u32, QuestMissionId, questMissionId),
           (QUEST_MISSION_TYPE, MissionType, missionType), (u32, Value, value));

/// What a gacha draws from. A reward's chance is its weight over the sum of its lineup's weights.
KELM_TABLE(GachaLineup, "gacha_lineup", (u32, LineupId, lineupId), (REWARD_TYPE, RewardType, rewardType),
           (u32, RewardId, rewardId), (u32, RewardAmount, rewardAmount), (u32, Weight, weight));

/// What the shop sells. A `BuyLimit` or `BuyExpireTime` of 0 means none.
KELM_TABLE(ShopGoods, "shop_goods", (u32, GoodsId, goodsId), (u32, LineupId, lineupId),
           (string, GoodsName, goodsName), (string, HuriganaName, huriganaName),
           (string, GoodsDetail, goodsDetail), (CONSUME_TYPE, ConsumeType, consumeType), (u32, Price, price),
           (REWARD_TYPE, RewardType, rewardType), (u32, RewardId, rewardId),
           (u32, RewardAmount, rewardAmount), (u32, BuyLimit, buyLimit), (u32, BuyExpireTime, buyExpireTime));

/// The costumes on sale, each for one idol; their names are the costume table's.
KELM_TABLE(ShopCostume, "shop_costume", (u32, GoodsId, goodsId), (u32, CharaId, charaId),
           (u32, CostumeId, costumeId), (CONSUME_TYPE, ConsumeType, consumeType), (u32, Price, price));

/// A title that the first clear of a quest earns.
KELM_TABLE(TitleGoal, "title_goal", (u32, TitleId, titleId), (u32, QuestId, questId));

/// A link of the sub menu: a page of this server, by its path.
KELM_TABLE(Link, "link", (string, LinkName, linkName), (string, Page, page));

/// What moves a mission on. A mission without a row never moves.
KELM_ENUM(MISSION_GOAL, NONE, COURSE_CLEAR, FREE_LIVE, CARD_LEVEL_UP, PLAYER_LEVEL, GACHA, SPHERE_PANEL,
          EXPEDITION, FRIEND, COOP_WIN, EVENT_COURSE_CLEAR);
KELM_TABLE(MissionGoal, "mission_goal", (u32, MissionId, missionId), (MISSION_GOAL, Goal, goal));

/// When a campus area opens: once the player has cleared so many quests. An area without a row is open.
KELM_TABLE(CampusAreaOpen, "campus_area_open", (u32, CampusAreaId, campusAreaId),
           (u32, ClearedQuests, clearedQuests));

/// How long an expedition takes, in seconds; the master has only the text that shows it.
KELM_TABLE(ExpeditionTime, "expedition_time", (u32, ExpeditionId, expeditionId), (u32, Seconds, seconds));

/// The votes of the producers who are not players here, which an election starts from.
KELM_TABLE(ElectionBaseVote, "election_base_vote", (u32, RankingId, rankingId), (u32, CharaId, charaId),
           (u64, Votes, votes));

/// An event that comes round again: it runs for `RunDays` from `FirstBegin` (Unix seconds), is counted for a
/// day, shows its result until `CycleDays` are over, and then begins anew.
KELM_TABLE(EventTerm, "event_term", (u32, EventId, eventId), (string, EventName, eventName),
           (EVENT_TYPE, EventType, eventType), (u32, RankingFlag, rankingFlag),
           (string, SpriteName, spriteName), (u32, FirstBegin, firstBegin), (u32, RunDays, runDays),
           (u32, CycleDays, cycleDays));

/// What a place in an event's ranking earns, from `RankLow` to `RankHigh`.
KELM_TABLE(EventRankingReward, "event_ranking_reward", (u32, EventId, eventId), (u32, RankLow, rankLow),
           (u32, RankHigh, rankHigh), (REWARD_TYPE, RewardType, rewardType), (u32, RewardId, rewardId),
           (u32, RewardAmount, rewardAmount));

/// What a place in a producer ranking earns when its week ends, from `RankLow` to `RankHigh`.
KELM_TABLE(RankingReward, "ranking_reward", (u32, RankingId, rankingId), (u32, RankLow, rankLow),
           (u32, RankHigh, rankHigh), (REWARD_TYPE, RewardType, rewardType), (u32, RewardId, rewardId),
           (u32, RewardAmount, rewardAmount));

/// Loads these and the master tables from the checkout.
void LoadTables();

} // namespace kelm::server
