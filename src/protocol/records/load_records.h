#pragma once

#include "base/fields.h"
#include "base/list.h"
#include "protocol/records/album_records.h"
#include "protocol/records/card_records.h"
#include "protocol/records/deck_records.h"
#include "protocol/records/player_records.h"
#include "protocol/records/quest_records.h"
#include "protocol/records/ranking_records.h"
#include "protocol/records/reward_records.h"
#include "protocol/records/social_records.h"

namespace kelm {

/// Everything the player owns. `expedition_data` and `suspend_data` hold one entry at most.
KELM_RECORD(LoadDataP, (UserDataP, user_data, "ud"), (PlayerDataP, player_data, "pd"),
            (List<CurrencyDataP>, currency_list, "cud"), (List<ItemDataP>, item_list, "id"),
            (List<QuestDataP>, quest_list, "qd"), (List<CardDataP>, card_list, "cad"),
            (MainDeckDataP, main_deck_data, "mdd"), (List<SaveDeckDataP>, save_deck_data_list, "sdl"),
            (List<CostumeDataP>, costume_list, "cod"), (List<AbilityDataP>, ability_list, "abd"),
            (List<MasterSkillDataP>, master_skill_list, "msl"), (List<CharaDataP>, chara_list, "chd"),
            (List<PanelDataP>, panel_list, "pl"), (List<u32>, title_list, "tl"),
            (List<CardAlbumDataP>, card_album_list, "caal"),
            (List<CardMemorialDataP>, card_memorial_list, "caml"), (List<StoryDataP>, story_list, "stl"),
            (List<TopicDataP>, topic_list, "tol"), (List<MusicDataP>, music_list, "mul"),
            (List<StageDataP>, stage_list, "stal"), (List<ExpeditionDataP>, expedition_data, "ed"),
            (List<QuestSuspendDataP>, suspend_data, "sud"), (List<u32>, quest_buff_list, "qbl"),
            (PointDetailsDataP, point_details_data, "pdd"), (string, native_tag_name, "ntn"));

/// What the home screen shows. `version_data` is itself a JSON text.
KELM_RECORD(LoadHomeDataP, (u32, present_count, "pc"), (List<FriendDataP>, new_friend_list, "nfl"),
            (u32, friend_pending_count, "fpc"), (u32, support_friend_point, "sfp"),
            (List<BannerDataP>, banner_list, "bl"), (LoginBonusDataP, login_bonus_data, "lbd"),
            (u32, mission_receivable_count, "mrc"), (u8, mission_challenge_flag, "mcf"),
            (u8, sns_post_flag, "spf"), (List<RankingResultDataP>, ranking_result_list, "rrd"),
            (u8, event_exist_flag, "eef"), (List<EventRankingResultDataP>, event_ranking_result_list, "errl"),
            (u8, election_result_flag, "erf"), (string, version_data, "vd"),
            (u32, premium_box_remain_count, "pbrc"), (List<string>, event_html_list, "ehl"));

} // namespace kelm
