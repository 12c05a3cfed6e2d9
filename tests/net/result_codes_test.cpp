#include <gtest/gtest.h>

#include "net/result_code.h"

namespace kelm {
namespace {

/// The codes as the server sends them, with their names and comments, whole.
TEST(ResultCodes, EveryCodeHasItsNumberNameAndComment) {
    const struct {
        int code;
        string_view name, comment;
    } table[] = {
        {0, "SUCCESS", "正常に完了"},
        {1, "ERROR_GENERIC", "一般エラー"},
        {2, "ERROR_MAINTENANCE", "メンテナンス中"},
        {3, "ERROR_NOT_COMPLIANT", "非対応端末"},
        {4, "ERROR_DATA_MISMATCH", "データ不整合"},
        {5, "ERROR_GAME_VERSION_MISMATCH", "ゲームバージョン異なる"},
        {6, "ERROR_EVENT_VERSION_MISMATCH", "イベントバージョン異なる"},
        {7, "ERROR_RESOURCE_DL", "リソースが更新された"},
        {8, "ERROR_ALREADY_DO", "既に実施されている"},
        {9, "ERROR_SESSION", "セッション情報が異常"},
        {10, "ERROR_PROTOCOL_IRREGULARITY", "不正なプロトコル"},
        {11, "ERROR_NOT_EXISTS", "データが存在しない"},
        {12, "ERROR_ALREADY_LOADED", "既に読み込み済みです"},
        {13, "ERROR_SHORTAGE_STAMINA", "スタミナが不足しています"},
        {14, "ERROR_SHORTAGE_ITEM", "アイテムが不足しています"},
        {15, "ERROR_OAUTH_NATIVE_USER_ID_CREATE", "Tether認証：ユーザーID作成失敗"},
        {16, "ERROR_OAUTH_NATIVE_USER_ID_CANNOT_GET", "Tether認証：ユーザーID取得失敗"},
        {17, "ERROR_OAUTH_NATIVE_USER_NOT_EXISTS", "Tether認証：ユーザーが存在しない"},
        {18, "ERROR_OAUTH_WORLDID_CREATE", "Tether認証：ワールド登録失敗"},
        {19, "ERROR_OAUTH_TETHER_USER_PROFILE_INFO_CANNOT_GET",
         "認証：oauth認証エラー：ユーザー情報が取得できませんでした"},
        {29, "ERROR_AUTH_USER_DATA_DUPLICATE", "認証：ユーザデータ重複エラー"},
        {30, "ERROR_AUTH_UUID_DUPLICATE", "認証：uuid重複エラー"},
        {31, "ERROR_NGWORD_FOUND", "NGワード：NGワードエラー"},
        {32, "ERROR_PLAYER_NAME_EMPTY", "プレイヤー：プレイヤー名空文字"},
        {33, "ERROR_PLAYER_NAME_LENGTH", "プレイヤー：プレイヤー名サイズエラー"},
        {34, "ERROR_PLAYER_FREE_COMMENT_LENGTH", "プレイヤー：フリーコメントサイズエラー"},
        {35, "ERROR_PLAYER_SUPPORT_CARD_CHANGED", "プレイヤー：サポートカード変更エラー"},
        {36, "ERROR_PLAYER_LIMIT_STAMINA", "プレイヤー：スタミナ上限エラー"},
        {37, "ERROR_ITEM_SALE_UNABLE", "アイテム：売却不可"},
        {38, "ERROR_ITEM_USE_UNABLE", "アイテム：使用不可"},
        {39, "ERROR_ITEM_IS_MAX", "アイテム：所持上限超過"},
        {40, "ERROR_ITEM_QUEST_BUFF_ALREADY_APPLY", "アイテム：既にクエストバフが適用されている"},
        {41, "ERROR_QUEST_LESSON_IS_NULL", "クエスト：レッスン情報がない"},
        {42, "ERROR_QUEST_NOT_OPEN", "クエスト：期間外エラー"},
        {43, "ERROR_FRIEND_ALREADY_REQUEST", "フレンド：申請済み"},
        {44, "ERROR_FRIEND_ALREADY_PENDING", "フレンド：承認待ち"},
        {45, "ERROR_FRIEND_ALREADY_FRIEND", "フレンド：フレンド済み"},
        {46, "ERROR_FRIEND_ALREADY_DELETE", "フレンド：削除済み"},
        {47, "ERROR_FRIEND_MAX", "フレンド：最大のため追加不可"},
        {48, "ERROR_FRIEND_MAX_SELF", "フレンド：最大のため追加不可"},
        {49, "ERROR_FRIEND_MAX_OTHERS", "フレンド：最大のため追加不可"},
        {50, "ERROR_FRIEND_EXPIRE", "フレンド：期限切れ"},
        {51, "ERROR_USER_CREATE", "DBエラー：ユーザデータ作成失敗"},
        {52, "ERROR_USER_CREATE_DUPLICATE", "DBエラー：ユーザデータ作成失敗(重複)"},
        {53, "ERROR_PLAYER_CREATE", "DBエラー：プレイヤーデータ作成失敗"},
        {54, "ERROR_USER_NOT_FOUND", "DBエラー：ユーザデータが無い"},
        {55, "ERROR_USER_BANNED", "ユーザー：BANされている"},
        {56, "ERROR_PLAYER_NOT_FOUND", "DBエラー：プレイヤーデータが無い"},
        {57, "ERROR_CARD_UNIQID_DUPLICATE", "パラメーターエラー：ユニークID重複"},
        {58, "ERROR_CARD_NOT_FOUND", "パラメーターエラー：指定IDカード非所持"},
        {59, "ERROR_CARD_IS_LOCKED", "パラメーターエラー：お気に入りカードは削除不可"},
        {60, "ERROR_CARD_IN_DECK", "パラメーターエラー：デッキ内カードは削除不可"},
        {61, "ERROR_CHARA_NUMBER_LESS", "パラメーターエラー：キャラクター数が最低値未満"},
        {62, "ERROR_CARD_NUMBER_MORE", "パラメーターエラー：合成カード数が最大値より大きい"},
        {63, "ERROR_MIX_ITEM_NUMBER_MORE", "パラメーターエラー：合成アイテム数が最大値より大きい"},
        {64, "ERROR_CARD_IS_MAX", "カード：所持上限超過"},
        {65, "ERROR_CARD_EXPEDITION_RUNNING", "カード：遠征中エラー"},
        {66, "ERROR_DECK_NAME_EMPTY", "デッキ：デッキ名空文字"},
        {67, "ERROR_DECK_NAME_LENGTH", "デッキ：デッキ名サイズエラー"},
        {68, "ERROR_COSTUME_SET_NAME_EMPTY", "衣装：衣装セット名空文字"},
        {69, "ERROR_COSTUME_SET_NAME_LENGTH", "衣装：衣装セット名サイズエラー"},
        {70, "ERROR_PANEL_ALREADY_RELEASE", "パネル解放エラー：解放済みパネル"},
        {71, "ERROR_PANEL_LEVEL_LESS", "パネル解放エラー：レベル不足"},
        {72, "ERROR_PANEL_CHANCE_RANK_LESS", "パネル解放エラー：チャンスランク不足"},
        {73, "ERROR_PANEL_DEAR_LESS", "パネル解放エラー：親愛度不足"},
        {74, "ERROR_PANEL_AWAKE_LESS", "パネル解放エラー：覚醒不足"},
        {75, "ERROR_PANEL_STAR_LESS", "パネル解放エラー：スター不足"},
        {76, "ERROR_PANEL_ITEM_NOT_HAVE", "パネル解放エラー：アイテム非所持"},
        {77, "ERROR_PANEL_ITEM_LESS", "パネル解放エラー：アイテム数不足"},
        {78, "ERROR_PANEL_COIN_LESS", "パネル解放エラー：コイン不足"},
        {79, "ERROR_PANEL_DATA_NOT_GET", "パネル解放エラー：データ取得エラー"},
        {80, "ERROR_PANEL_CREATE_FAILED", "パネル解放エラー：データ作成エラー"},
        {81, "ERROR_PANEL_PARENT_NOT_RELEASE", "パネル解放エラー：親パネル未解放エラー"},
        {82, "ERROR_EXPEDITION_ALREADY_COMPLETE", "遠征：既に完了エラー"},
        {83, "ERROR_GACHA_NOT_OPEN", "ガチャ：非公開エラー"},
        {84, "ERROR_GACHA_MAX_PLAY_COUNT", "ガチャ：最大プレイ回数エラー"},
        {85, "ERROR_EVENT_NOT_OPEN", "イベント：非公開エラー"},
        {86, "ERROR_MULTIPLAY_NOT_OPEN", "マルチプレイ：非公開エラー"},
        {87, "ERROR_ROOM_ALREADY_JOIN", "ルーム参加済み"},
        {88, "ERROR_ROOM_NOT_JOIN", "ルームに参加していない"},
        {89, "ERROR_ROOM_NOT_EXISTS", "ルームがない"},
        {90, "ERROR_ROOM_PASSWORD_INVALID", "ルームのパスワードが違う"},
        {91, "ERROR_ROOM_MEMBER_MAX", "参加中人数が最大"},
        {92, "ERROR_ROOM_HOST_ONLY", "ホストユーザーでないため実行できない"},
        {93, "ERROR_ROOM_READY", "準備完了しているため操作できない"},
        {94, "ERROR_ROOM_PASSWORD_NOT_NUMBER", "パスワードが数字のみでない"},
        {95, "ERROR_ROOM_PASSWORD_LENGTH_OVER", "パスワードが最大文字数を超過している"},
        {96, "ERROR_ROOM_COMMENT_CONTAINS_NGWORD", "コメントに禁止ワードが含まれている"},
        {97, "ERROR_ROOM_ALREADY_LIVE_START", "既にライブが開始されている"},
        {98, "ERROR_ROOM_PARAM_INVALID", "パラメータが不正"},
        {99, "ERROR_ROOM_KICK_HOST", "ホストは追放できない"},
        {100, "ERROR_ROOM_KICK_USER_NOT_EXISTS", "追放対象のユーザーがいない"},
        {101, "ERROR_ROOM_NOT_READY_USER_EXISTS", "準備完了していないユーザーがいる"},
        {102, "ERROR_COOP_LIVE_NOT_OPEN", "協力ライブが開催中ではない"},
        {103, "ERROR_ELECTION_VOTES_MAX", "総選挙：投票数が最大"},
        {104, "ERROR_ELECTION_NOT_OPEN", "総選挙：開催期間ではない"},
        {107, "ERROR_SHOP_BUY_EXPIRE", "ショップ：購入期限が過ぎている"},
    };
    ASSERT_EQ(ResultCodeUtils::List().size(), std::size(table));
    for (size_t i = 0; i < std::size(table); ++i) {
        const auto& [code, name, comment] = table[i];
        const RESULT_CODE value = ResultCodeUtils::List()[i];
        EXPECT_EQ(static_cast<int>(value), code) << name;
        EXPECT_EQ(ResultCodeUtils::ToUpper(value), name) << code;
        EXPECT_EQ(ResultCodeUtils::ToComment(value), comment) << code;
        EXPECT_EQ(ResultCodeUtils::FromString(name), value) << code;
    }
}

TEST(ResultCodes, TextsThatNameNoCodeGiveTheFixedAnswers) {
    for (const string_view text : {"", "error_session", " ERROR_SESSION", "ERROR_SESSION "})
        EXPECT_EQ(ResultCodeUtils::FromString(text), RESULT_CODE::SUCCESS) << text;
    EXPECT_EQ(ResultCodeUtils::FromString("ERROR_SESSION"), RESULT_CODE::ERROR_SESSION);
    const auto outside = static_cast<RESULT_CODE>(500);
    EXPECT_EQ(ResultCodeUtils::ToLower(outside), "_ERROR");
    EXPECT_EQ(ResultCodeUtils::ToUpper(outside), "");
    EXPECT_EQ(ResultCodeUtils::ToComment(outside), "");
    EXPECT_EQ(ResultCodeUtils::ToLower(RESULT_CODE::SUCCESS), "success");
    EXPECT_EQ(&ResultCodeUtils::List(), &ResultCodeUtils::List());
    EXPECT_EQ(ResultCodeUtils::ListWithoutNone(), ResultCodeUtils::List());
}

TEST(ResultCodes, TheComparerHashesACodeAsItsNumber) {
    EXPECT_EQ(ResultCodeComparer().GetHashCode(RESULT_CODE::ERROR_ROOM_READY), 93);
    EXPECT_TRUE(ResultCodeComparer().Equals(RESULT_CODE::ERROR_ROOM_READY, static_cast<RESULT_CODE>(93)));
    EXPECT_FALSE(ResultCodeComparer().Equals(RESULT_CODE::ERROR_ROOM_READY, static_cast<RESULT_CODE>(92)));
}

} // namespace
} // namespace kelm
