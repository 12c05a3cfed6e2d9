/*
 * Declares the commands with their numbers, their display texts and the helpers that turn names
 * into values. The numbers have gaps: 79, 92 and 93 belong to no member, so SIZEOF is 96 while
 * only 93 commands exist, and a loop from 0 to SIZEOF meets numbers without a name. Because a
 * command travels as its name, renaming a member changes what is sent. There is no neutral value:
 * a zeroed variable, or a text that failed to parse, is STAMINA_MAX, so check the text before
 * converting it if the difference matters.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The developer commands that change the player's account on the server. A command travels as its name;
/// value 0 is a real command, and `SIZEOF` is the count of the value range.
KELM_ENUM(CHEAT_COMMAND, STAMINA_MAX, UPDATE_STAMINA, UPDATE_LEVEL, UPDATE_EXP, UPDATE_BATTLE_POINT,
          UPDATE_ADDITION_MAX_CARD, UPDATE_TOTAL_FAN, UPDATE_STORY_PROGRESS, UPDATE_STAR, UPDATE_CURRENCY,
          ADD_CARD, UPDATE_CARD_LEVEL, UPDATE_CARD_EXP, UPDATE_CARD_DEAR, UPDATE_CARD_CHANCE_RANK,
          UPDATE_CARD_AWAKE, UPDATE_CARD_TALENT_LEVEL, UPDATE_CARD_POSITION_LEVEL, ADD_CHARA,
          UPDATE_CHARA_FAN, ADD_COSTUME, ADD_ITEM, DELETE_ITEM, ADD_PRESENT, DELETE_PRESENT,
          UPDATE_BILLING_POINT, ADD_TITLE, DELETE_TITLE, ADD_MUSIC, UPDATE_MUSIC_NEW_FLAG, ADD_STAGE,
          UPDATE_STAGE_NEW_FLAG, ADD_STORY, UPDATE_STORY_NEW_FLAG, ADD_TOPIC, UPDATE_TOPIC_NEW_FLAG,
          ADD_ABILITY, UPDATE_ABILITY, ADD_QUEST, UPDATE_QUEST_NEW_FLAG, UPDATE_QUEST_MISSION_CLEAR_FLAG,
          UPDATE_QUEST_CLEAR_COUNT, ADD_SKILL, UPDATE_SKILL, ADD_MASTER_SKILL, UPDATE_MASTER_SKILL,
          ONCE_GACHA_RESET, UPDATE_ONCE_GACHA_FLAG, UPDATE_COSTUME_EXP, ADD_CARD_ALBUM, DELETE_CARD_ALBUM,
          UPDATE_CARD_ALBUM_AWAKE, ADD_CARD_MEMORIAL, DELETE_CARD_MEMORIAL, EXPEDITION_SKIP,
          UPDATE_EXPEDITION_REMAIN_TIME, DAILY_MISSION_RESET, WEEKLY_MISSION_RESET, MISSION_RESET,
          MISSION_INITIALIZE, MISSION_PROGRESS_UPDATE, UPDATE_LOGIN_BONUS_COUNT, ADD_LOGIN_BONUS_DATE,
          DELETE_LOGIN_BONUS_DATE, UPDATE_LOGIN_BONUS_TIME, SNS_POST_FLAG_RESET, UPDATE_LESSON_TURN,
          UPDATE_LESSON_CONDITION, UPDATE_LESSON_MEMBER_STAMINA, SET_LESSON_EVENT_EFFECT,
          SET_LESSON_CHARA_EVENT, SET_LESSON_GUEST_EVENT, LIVE_SKIP, RANKING_TICKET_RECEIVE_RESET,
          BLACK_TICKET_BUY_RESET, UPDATE_SPHERE_PANEL, UPDATE_MULTI_BATTLE_RANK, UPDATE_MULTI_BATTLE_POINT,
          UPDATE_TUTORIAL_FLAG, UPDATE_EVENT_POINT = 80, UPDATE_EVENT_RANKING_VERIFY_FLAG,
          UPDATE_RANKING_POINT, UPDATE_RANKING_CHARA_POINT, UPDATE_RANKING_RESULT_VERIFY_FLAG,
          UPDATE_ELECTION_RESULT_VERIFY_FLAG, DELETE_CARD_UNUSED, RESET_SPHERE_PANEL, DELETE_COSTUME,
          SET_GACHA_DISCHARGE_CARD, ADD_PRESENT_COSTUME, UPDATE_FREE_LIVE_BATTLE_POINT,
          CAMPUS_EVENT_RESET = 94, UPDATE_ROOM_EXPIRE, SIZEOF);
// Texts pair with members by position, not by number, and the gaps get no filler.
// UPDATE_EVENT_POINT is number 80 but the member at place 79, counting from 0, and
// CAMPUS_EVENT_RESET is number 94 at place 91; MemberIndex gives the place, so it can't stand in
// for the number. The last, empty text belongs to SIZEOF. A command added right after
// UPDATE_TUTORIAL_FLAG takes 79 and moves nothing, but a second one there would take 80 and
// silently share it with UPDATE_EVENT_POINT. Its text must go in at the same place, or the later
// texts slip by one.
KELM_ENUM_COMMENTS(CHEAT_COMMAND, "スタミナ全快", "スタミナ更新", "レベル更新", "経験値更新",
                   "対戦ポイント更新", "カード所持数追加分更新", "総ファン数更新", "ストーリー進行度更新",
                   "スター更新", "通貨更新", "カード追加", "カードレベル更新", "カード経験値更新",
                   "カード親愛度更新", "カードチャンスランク更新", "カード覚醒更新", "カード才能レベル更新",
                   "カードポジションレベル更新", "キャラ追加", "キャラファン数更新", "衣装追加",
                   "アイテム追加", "アイテム削除", "プレゼント追加", "プレゼント削除", "課金通貨更新",
                   "称号追加", "称号削除", "楽曲追加", "楽曲新着フラグ更新", "ステージ追加",
                   "ステージ新着フラグ更新", "ストーリー追加", "ストーリー新着フラグ更新", "トピック追加",
                   "トピック新着フラグ更新", "アビリティ追加", "アビリティ更新", "クエスト追加",
                   "クエスト新着フラグ更新", "クエストミッションクリアフラグ更新", "クエストクリア回数更新",
                   "スキル追加", "スキル更新", "マスタースキル追加", "マスタースキル更新",
                   "1回限りガチャリセット", "1回限りガチャフラグ更新", "衣装経験値更新", "カードアルバム追加",
                   "カードアルバム削除", "カードアルバム覚醒更新", "カードメモリアル追加",
                   "カードメモリアル削除", "遠征スキップ", "遠征残り時間更新", "デイリーミッションリセット",
                   "ウィークリーミッションリセット", "ミッションリセット", "ミッション初期化",
                   "ミッション進捗更新", "カウント型ログインボーナス回数更新",
                   "カレンダー型ログインボーナス追加", "カレンダー型ログインボーナス削除",
                   "タイム型ログインボーナス更新", "SNS投稿フラグリセット", "レッスンターン更新",
                   "レッスンコンディション更新", "レッスンメンバースタミナ更新", "レッスンイベント効果設定",
                   "レッスンキャライベント設定", "レッスンゲストイベント設定", "ライブスキップ(強制勝利)",
                   "ランキングチケット受取リセット", "ブラックチケット購入リセット", "スフィアパネル更新",
                   "マルチ対戦ランク更新", "マルチ対戦ポイント更新", "チュートリアルフラグ更新",
                   "イベントポイント更新", "イベントランキング確認フラグ更新", "ランキングポイント更新",
                   "ランキングキャラポイント更新", "ランキング結果確認フラグ更新", "総選挙結果確認フラグ更新",
                   "未使用のカードを全て削除", "スフィアパネルリセット", "衣装削除", "ガチャ排出カード設定",
                   "衣装プレゼント追加", "フリーライブ対戦ポイント更新", "キャンパスイベントリセット",
                   "ルーム有効期限設定", "");

/// The command helpers. A text that names no command, `SIZEOF` or a lower-case name gives `STAMINA_MAX`;
/// as no command is named NONE, `ListWithoutNone` is `List`.
using CheatCommandUtils = SizeofEnumUtils<CHEAT_COMMAND>;

/// Compares and hashes a command as its number.
using CheatCommandComparer = EnumComparer<CHEAT_COMMAND>;

} // namespace kelm
