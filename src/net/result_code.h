/*
 * Numbers the outcomes of a request, gives each a Japanese description, and names the helper and
 * comparer types for tables and lookups by code. Codes without a value count up from the one
 * before, as in a plain C++ enum: `SUCCESS` is 0 and the first run ends at 19, the second runs
 * from 29 to 104, and the last code is 107. A code inserted inside a run therefore renumbers those
 * after it up to the next explicit value, while one added after the last moves nothing. Whatever
 * is added to the enum needs its description at the same place in the second list.
 */
#pragma once

#include "base/enum.h"

namespace kelm {

/// The outcome of a request. Players see the enum text of a code, never its comment.
KELM_ENUM(RESULT_CODE, SUCCESS, ERROR_GENERIC, ERROR_MAINTENANCE, ERROR_NOT_COMPLIANT, ERROR_DATA_MISMATCH,
          ERROR_GAME_VERSION_MISMATCH, ERROR_EVENT_VERSION_MISMATCH, ERROR_RESOURCE_DL, ERROR_ALREADY_DO,
          ERROR_SESSION, ERROR_PROTOCOL_IRREGULARITY, ERROR_NOT_EXISTS, ERROR_ALREADY_LOADED,
          ERROR_SHORTAGE_STAMINA, ERROR_SHORTAGE_ITEM, ERROR_OAUTH_NATIVE_USER_ID_CREATE,
          ERROR_OAUTH_NATIVE_USER_ID_CANNOT_GET, ERROR_OAUTH_NATIVE_USER_NOT_EXISTS,
          ERROR_OAUTH_WORLDID_CREATE, ERROR_OAUTH_TETHER_USER_PROFILE_INFO_CANNOT_GET,
          ERROR_AUTH_USER_DATA_DUPLICATE = 29, ERROR_AUTH_UUID_DUPLICATE, ERROR_NGWORD_FOUND,
          ERROR_PLAYER_NAME_EMPTY, ERROR_PLAYER_NAME_LENGTH, ERROR_PLAYER_FREE_COMMENT_LENGTH,
          ERROR_PLAYER_SUPPORT_CARD_CHANGED, ERROR_PLAYER_LIMIT_STAMINA, ERROR_ITEM_SALE_UNABLE,
          ERROR_ITEM_USE_UNABLE, ERROR_ITEM_IS_MAX, ERROR_ITEM_QUEST_BUFF_ALREADY_APPLY,
          ERROR_QUEST_LESSON_IS_NULL, ERROR_QUEST_NOT_OPEN, ERROR_FRIEND_ALREADY_REQUEST,
          ERROR_FRIEND_ALREADY_PENDING, ERROR_FRIEND_ALREADY_FRIEND, ERROR_FRIEND_ALREADY_DELETE,
          ERROR_FRIEND_MAX, ERROR_FRIEND_MAX_SELF, ERROR_FRIEND_MAX_OTHERS, ERROR_FRIEND_EXPIRE,
          ERROR_USER_CREATE, ERROR_USER_CREATE_DUPLICATE, ERROR_PLAYER_CREATE, ERROR_USER_NOT_FOUND,
          ERROR_USER_BANNED, ERROR_PLAYER_NOT_FOUND, ERROR_CARD_UNIQID_DUPLICATE, ERROR_CARD_NOT_FOUND,
          ERROR_CARD_IS_LOCKED, ERROR_CARD_IN_DECK, ERROR_CHARA_NUMBER_LESS, ERROR_CARD_NUMBER_MORE,
          ERROR_MIX_ITEM_NUMBER_MORE, ERROR_CARD_IS_MAX, ERROR_CARD_EXPEDITION_RUNNING, ERROR_DECK_NAME_EMPTY,
          ERROR_DECK_NAME_LENGTH, ERROR_COSTUME_SET_NAME_EMPTY, ERROR_COSTUME_SET_NAME_LENGTH,
          ERROR_PANEL_ALREADY_RELEASE, ERROR_PANEL_LEVEL_LESS, ERROR_PANEL_CHANCE_RANK_LESS,
          ERROR_PANEL_DEAR_LESS, ERROR_PANEL_AWAKE_LESS, ERROR_PANEL_STAR_LESS, ERROR_PANEL_ITEM_NOT_HAVE,
          ERROR_PANEL_ITEM_LESS, ERROR_PANEL_COIN_LESS, ERROR_PANEL_DATA_NOT_GET, ERROR_PANEL_CREATE_FAILED,
          ERROR_PANEL_PARENT_NOT_RELEASE, ERROR_EXPEDITION_ALREADY_COMPLETE, ERROR_GACHA_NOT_OPEN,
          ERROR_GACHA_MAX_PLAY_COUNT, ERROR_EVENT_NOT_OPEN, ERROR_MULTIPLAY_NOT_OPEN, ERROR_ROOM_ALREADY_JOIN,
          ERROR_ROOM_NOT_JOIN, ERROR_ROOM_NOT_EXISTS, ERROR_ROOM_PASSWORD_INVALID, ERROR_ROOM_MEMBER_MAX,
          ERROR_ROOM_HOST_ONLY, ERROR_ROOM_READY, ERROR_ROOM_PASSWORD_NOT_NUMBER,
          ERROR_ROOM_PASSWORD_LENGTH_OVER, ERROR_ROOM_COMMENT_CONTAINS_NGWORD, ERROR_ROOM_ALREADY_LIVE_START,
          ERROR_ROOM_PARAM_INVALID, ERROR_ROOM_KICK_HOST, ERROR_ROOM_KICK_USER_NOT_EXISTS,
          ERROR_ROOM_NOT_READY_USER_EXISTS, ERROR_COOP_LIVE_NOT_OPEN, ERROR_ELECTION_VOTES_MAX,
          ERROR_ELECTION_NOT_OPEN, ERROR_SHOP_BUY_EXPIRE = 107);

// The texts stand in the order of the codes, not by their numbers: 97 texts for 97 codes. The gaps
// in the numbering have no filler, so the 20th text belongs to code 19 and the 21st to code 29,
// `ERROR_AUTH_USER_DATA_DUPLICATE`. A text left out or added in the middle would put every later
// one out of step with its code. The three friend-limit codes, 47 to 49, share one text, so a
// description alone does not tell which code it came from; log the code as well where that
// matters.
KELM_ENUM_COMMENTS(
    RESULT_CODE, "正常に完了", "一般エラー", "メンテナンス中", "非対応端末", "データ不整合",
    "ゲームバージョン異なる", "イベントバージョン異なる", "リソースが更新された", "既に実施されている",
    "セッション情報が異常", "不正なプロトコル", "データが存在しない", "既に読み込み済みです",
    "スタミナが不足しています", "アイテムが不足しています", "Tether認証：ユーザーID作成失敗",
    "Tether認証：ユーザーID取得失敗", "Tether認証：ユーザーが存在しない", "Tether認証：ワールド登録失敗",
    "認証：oauth認証エラー：ユーザー情報が取得できませんでした", "認証：ユーザデータ重複エラー",
    "認証：uuid重複エラー", "NGワード：NGワードエラー", "プレイヤー：プレイヤー名空文字",
    "プレイヤー：プレイヤー名サイズエラー", "プレイヤー：フリーコメントサイズエラー",
    "プレイヤー：サポートカード変更エラー", "プレイヤー：スタミナ上限エラー", "アイテム：売却不可",
    "アイテム：使用不可", "アイテム：所持上限超過", "アイテム：既にクエストバフが適用されている",
    "クエスト：レッスン情報がない", "クエスト：期間外エラー", "フレンド：申請済み", "フレンド：承認待ち",
    "フレンド：フレンド済み", "フレンド：削除済み", "フレンド：最大のため追加不可",
    "フレンド：最大のため追加不可", "フレンド：最大のため追加不可", "フレンド：期限切れ",
    "DBエラー：ユーザデータ作成失敗", "DBエラー：ユーザデータ作成失敗(重複)",
    "DBエラー：プレイヤーデータ作成失敗", "DBエラー：ユーザデータが無い", "ユーザー：BANされている",
    "DBエラー：プレイヤーデータが無い", "パラメーターエラー：ユニークID重複",
    "パラメーターエラー：指定IDカード非所持", "パラメーターエラー：お気に入りカードは削除不可",
    "パラメーターエラー：デッキ内カードは削除不可", "パラメーターエラー：キャラクター数が最低値未満",
    "パラメーターエラー：合成カード数が最大値より大きい",
    "パラメーターエラー：合成アイテム数が最大値より大きい", "カード：所持上限超過", "カード：遠征中エラー",
    "デッキ：デッキ名空文字", "デッキ：デッキ名サイズエラー", "衣装：衣装セット名空文字",
    "衣装：衣装セット名サイズエラー", "パネル解放エラー：解放済みパネル", "パネル解放エラー：レベル不足",
    "パネル解放エラー：チャンスランク不足", "パネル解放エラー：親愛度不足", "パネル解放エラー：覚醒不足",
    "パネル解放エラー：スター不足", "パネル解放エラー：アイテム非所持", "パネル解放エラー：アイテム数不足",
    "パネル解放エラー：コイン不足", "パネル解放エラー：データ取得エラー",
    "パネル解放エラー：データ作成エラー", "パネル解放エラー：親パネル未解放エラー", "遠征：既に完了エラー",
    "ガチャ：非公開エラー", "ガチャ：最大プレイ回数エラー", "イベント：非公開エラー",
    "マルチプレイ：非公開エラー", "ルーム参加済み", "ルームに参加していない", "ルームがない",
    "ルームのパスワードが違う", "参加中人数が最大", "ホストユーザーでないため実行できない",
    "準備完了しているため操作できない", "パスワードが数字のみでない", "パスワードが最大文字数を超過している",
    "コメントに禁止ワードが含まれている", "既にライブが開始されている", "パラメータが不正",
    "ホストは追放できない", "追放対象のユーザーがいない", "準備完了していないユーザーがいる",
    "協力ライブが開催中ではない", "総選挙：投票数が最大", "総選挙：開催期間ではない",
    "ショップ：購入期限が過ぎている");

using ResultCodeUtils = EnumUtils<RESULT_CODE>;
/// The key comparer of a table by result code.
using ResultCodeComparer = EnumComparer<RESULT_CODE>;

} // namespace kelm
