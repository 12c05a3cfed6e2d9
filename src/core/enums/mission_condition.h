/*
 * Enumerates the goals that a mission can set, from card growth, decks and gacha to lives, produce
 * runs and logins, with a Japanese text for each. The goal says what has to be done; the enums
 * MISSION_TARGET1 and MISSION_TARGET2 name what it is done to or in. There is no SIZEOF member, so
 * the helper alias rests on EnumUtils and not on SizeofEnumUtils.
 */
#pragma once

#include "base/enum.h"

namespace kelm {

/// The kinds of goal of the server's mission rules.
KELM_ENUM(MISSION_CONDITION, NONE, CARD_SET_ALBUM, CARD_MIX, CARD_MIX_ITEM, CARD_LEVEL_OVER, CARD_TRAINING,
          CARD_CHANCE_RANK_OVER, CARD_POTENTIAL_MIX, CARD_POTENTIAL_MIX_SUCCESS, CARD_POTENTIAL_LEVEL_OVER,
          CARD_POSITION_LEVEL_OVER, CARD_POSITION_CHANGE, CARD_AWAKE, CARD_SPHERE_PANEL_RELEASE,
          CARD_MEMORIAL_PLAY, CHARA_FAN_NUMBER_OVER, UNIT_FAN_NUMBER_OVER, COSTUME_EQUIP, COSTUME_EXP_MAX,
          DECK_CARD_CHANGE, DECK_NAME_CHANGE, DECK_UNDER_CARD_CHANGE, DECK_DATA_LOAD, DECK_DATA_SAVE,
          ABILITY_SET, RUN_FRIEND_GACHA, RUN_PREMIUM_GACHA, RUN_PREMIUM_GACHA_10, FRIEND_NUMBER_OVER,
          SET_FAVORITE_CHARA, CHANGE_TITLE, EXPEDITION_RUN, ALL_MEMBER_LESSON, LESSON_CHARA, LESSON_UNIT,
          GET_STAR_COUNT, LIVE_CLEAR_RANK_S, LIVE_CLEAR_RANK_A, LIVE_CLEAR_RANK_B, LIVE_CLEAR_RANK_C,
          LIVE_ALL_VOLTAGE_BREAK, LIVE_SPECIAL_APPEAL, LIVE_COUNTER_NUMBER, LIVE_SCORE_OVER,
          LIVE_UNIT_DECK_ALL, LIVE_CHARA_DECK, QUEST_GET_TROPHY_NUMBER, USE_LIVE_ITEM, LIVE_REHEARSAL,
          FREE_LIVE, VR_LESSON, VR_COMMUNICATION, BATTLE_LIVE_WIN, COOP_LIVE_SUCCESS, DATA_BACKUP,
          PRODUCER_LEVEL_OVER, TOTAL_FAN_NUMBER_OVER, PRODUCE_CLEAR, PRODUCE_CLEAR_CHARA, PRODUCE_CLEAR_UNIT,
          LIVE_CLEAR, EVENT_POINT_OVER, SUPPORT_CARD_CHANGE, BEGINNER_MISSION_COMP, LOGIN_COUNT);
// There are 65 texts for 65 members, tied by order alone: one left out in the middle would shift
// the texts after it. POTENTIAL here is what the item enums call TALENT_MIX, as the shared text
// 潜在能力解放 shows. The live ranks run downwards, S at 36 to C at 39, while LiveRank rises from E to
// S, so comparing numbers across the two gives the reverse result.
KELM_ENUM_COMMENTS(MISSION_CONDITION, "なし", "図鑑に登録", "合成をする", "合成をする(素材あり)",
                   "レベル一定以上", "特訓をする", "チャンスランク一定以上", "潜在能力解放",
                   "潜在レベル上げ成功", "潜在レベル一定以上", "ポジションレベル一定以上", "ポジション変更",
                   "覚醒", "アイドルスフィアパネル解放", "メモリアル閲覧", "キャラファン人数一定以上",
                   "ユニットファン人数一定以上", "装備する", "熟練度を一定以上MAXにする",
                   "デッキカード入れ替え", "デッキ名変更", "デッキアンダーカード入れ替え",
                   "デッキデータロード", "デッキデータセーブ", "アビリティセット", "フレンドガチャ実行",
                   "プレミアムガチャ実行", "プレミアムガチャ10連実行", "フレンド数一定以上", "推し設定",
                   "称号変更", "遠征実行", "全員揃ったレッスン", "指定のキャラをレッスン",
                   "指定のユニットのキャラをレッスン", "スター指定数取得", "ライブランクSクリア",
                   "ライブランクAクリア", "ライブランクBクリア", "ライブランクCクリア",
                   "全ボルテージブレイク", "スペシャルアピール発動", "カウンター指定回数発動",
                   "ライブスコア指定値以上", "指定ユニット全キャラデッキ内ライブ", "指定キャラデッキ内ライブ",
                   "トロフィー指定数以上取得", "ライブアイテム使用", "リハーサル実行", "フリーライブ実行",
                   "VRレッスン実行", "VRコミュ実行", "対戦ライブ勝利", "協力ライブ成功", "データバックアップ",
                   "プロデューサーレベル一定以上", "総ファン人数一定以上", "プロデュースクリア",
                   "キャラ指定プロデュースクリア", "ユニット指定プロデュースクリア", "ライブクリア",
                   "イベントポイント一定以上", "サポートカード変更", "ビギナーミッションコンプリート",
                   "累計ログイン数");

using MissionConditionUtils = EnumUtils<MISSION_CONDITION>;
using MissionConditionComparer = EnumComparer<MISSION_CONDITION>;

} // namespace kelm
