/*
 * Tests the real-time link from its catalogue down to single fields. The fixture tests work over
 * an opened connection: a send function makes the server record a frame, which is compared as "id
 * json", or a batch of items is pushed and each handler adds one line to `heard`, which is
 * compared in order. Pump keeps the link running until a condition holds, so a test waits on a
 * result and not on a delay. The plain tests need no connection; they convert records to and from
 * JSON and check which nested records a copy shares with its source.
 */
#include "core/json.h"
#include "net/message_catalogue.h"
#include "protocol/live_result_info.h"
#include "realtime/messages/battle.h"
#include "realtime/messages/coop_live.h"
#include "realtime/messages/pushes.h"
#include "realtime/messages/room.h"
#include "realtime/messages/system.h"
#include "support/room_link.h"

#include <gmock/gmock.h>

// Every message of the real-time link as the room server writes and reads it: ids, names, labels and keys are
// spelt out here rather than taken from the declarations that client and server share.
namespace kelm {
namespace {

using namespace WebSocketProtocol;
using testing::ElementsAreArray;

// Looks up each row of the table in the catalogue and compares the totals as well. The lookups
// find a message that is lost or renamed, and the equal sizes find one that was added to the
// catalogue without a row here.
TEST(RoomCatalogue, HoldsEveryMessageByIdWithItsNameAndLabel) {
    // A new message needs a row in this table and, depending on its kind, a change to the counts
    // below. The label starts with the direction: 送信 for a request, 応答 for a reply and 通知 for a
    // notify. A request's reply is the id after it, and where a notify goes with the pair it
    // usually takes the next one, as 1010, 1011 and 1012 show. The pushes from 4000 to 6000 are
    // labelled as replies although no request stands before them.
    const struct {
        i32 id;
        // Views are enough here because the rows are built from literals, which live as long as
        // the program.
        string_view name, comment;
    } messages[] = {
        {1, "ERROR_NOTIFY", "[通知]汎用エラー"},
        {2, "UNDEFINED_NOTIFY", "[通知]未定義エラー"},
        {20, "PING", "[送信]定期通信"},
        {21, "PING_R", "[応答]定期通信"},
        {100, "CONNECT", "[送信]マッチングサーバー接続"},
        {101, "CONNECT_R", "[応答]マッチングサーバー接続"},
        {500, "CHEAT_COMMAND", "[送信]チートコマンド"},
        {501, "CHEAT_COMMAND_R", "[応答]チートコマンド"},
        {1000, "ROOM_CREATE", "[送信]ルーム作成"},
        {1001, "ROOM_CREATE_R", "[応答]ルーム作成"},
        {1010, "ROOM_JOIN", "[送信]ルーム参加"},
        {1011, "ROOM_JOIN_R", "[応答]ルーム参加"},
        {1012, "ROOM_JOIN_NOTIFY", "[通知]ルーム参加"},
        {1013, "ROOM_LEAVE", "[送信]ルーム退出"},
        {1014, "ROOM_LEAVE_R", "[応答]ルーム退出"},
        {1015, "ROOM_LEAVE_NOTIFY", "[通知]ルーム退出"},
        {1016, "ROOM_BREAK_NOTIFY", "[通知]ルーム解散"},
        {1020, "ROOM_KICK", "[送信]ルーム追放"},
        {1021, "ROOM_KICK_R", "[応答]ルーム追放"},
        {1022, "ROOM_KICK_NOTIFY", "[通知]ルーム追放"},
        {1040, "ROOM_READY", "[送信]準備フラグ変更"},
        {1041, "ROOM_READY_R", "[応答]準備フラグ変更"},
        {1042, "ROOM_READY_NOTIFY", "[通知]準備フラグ変更"},
        {1050, "ROOM_MAIN_CARD_CHANGE", "[送信]メインカード変更"},
        {1051, "ROOM_MAIN_CARD_CHANGE_R", "[応答]メインカード変更"},
        {1052, "ROOM_MAIN_CARD_CHANGE_NOTIFY", "[通知]メインカード変更"},
        {1053, "ROOM_MAIN_CARD_COSTUME_CHANGE", "[送信]メインカード衣装変更"},
        {1054, "ROOM_MAIN_CARD_COSTUME_CHANGE_R", "[応答]メインカード衣装変更"},
        {1055, "ROOM_MAIN_CARD_COSTUME_CHANGE_NOTIFY", "[通知]メインカード衣装変更"},
        {1056, "ROOM_MAIN_CARD_ABILITY_CHANGE", "[送信]メインカードアビリティ変更"},
        {1057, "ROOM_MAIN_CARD_ABILITY_CHANGE_R", "[応答]メインカードアビリティ変更"},
        {1058, "ROOM_MAIN_CARD_ABILITY_CHANGE_NOTIFY", "[通知]メインカードアビリティ変更"},
        {1060, "ROOM_UNDER_CARD_CHANGE", "[送信]アンダーカード変更"},
        {1061, "ROOM_UNDER_CARD_CHANGE_R", "[応答]アンダーカード変更"},
        {1062, "ROOM_UNDER_CARD_CHANGE_NOTIFY", "[通知]アンダーカード変更"},
        {1063, "ROOM_UNDER_CARD_REMOVE_NOTIFY", "[通知]アンダーカード除外"},
        {1100, "PLAYER_TOTAL_PARAM_NOTIFY", "[通知]総能力値更新通知"},
        {1500, "STAMP", "[送信]スタンプ送信"},
        {1501, "STAMP_R", "[応答]スタンプ送信"},
        {1502, "STAMP_NOTIFY", "[通知]スタンプ通知"},
        {2000, "RANK_BATTLE_SEARCH", "[送信]ランクマッチ対戦相手検索"},
        {2001, "RANK_BATTLE_SEARCH_R", "[応答]ランクマッチ対戦相手検索"},
        {2002, "RANK_BATTLE_SEARCH_CANCEL", "[送信]ランクマッチ対戦相手検索キャンセル"},
        {2003, "RANK_BATTLE_SEARCH_CANCEL_R", "[応答]ランクマッチ対戦相手検索キャンセル"},
        {2004, "RANK_BATTLE_MATCHING_NOTIFY", "[通知]ランクマッチ対戦相手マッチング通知"},
        {2005, "RANK_BATTLE_ROOM_JOIN", "[送信]ランクマッチルーム参加"},
        {2006, "RANK_BATTLE_ROOM_JOIN_R", "[応答]ランクマッチルーム参加"},
        {2010, "FREE_BATTLE_SEARCH", "[送信]フリーマッチ対戦相手検索"},
        {2011, "FREE_BATTLE_SEARCH_R", "[応答]フリーマッチ対戦相手検索"},
        {2012, "FREE_BATTLE_SEARCH_CANCEL", "[送信]フリーマッチ対戦相手検索キャンセル"},
        {2013, "FREE_BATTLE_SEARCH_CANCEL_R", "[応答]フリーマッチ対戦相手検索キャンセル"},
        {2014, "FREE_BATTLE_MATCHING_NOTIFY", "[通知]フリーマッチ対戦相手マッチング通知"},
        {2015, "FREE_BATTLE_ROOM_JOIN", "[送信]フリーマッチルーム参加"},
        {2016, "FREE_BATTLE_ROOM_JOIN_R", "[応答]フリーマッチルーム参加"},
        {2020, "PLAYER_ID_BATTLE_ROOM_CREATE", "[送信]ゲームID限定対戦ルーム作成"},
        {2021, "PLAYER_ID_BATTLE_ROOM_CREATE_R", "[応答]ゲームID限定対戦ルーム作成"},
        {2022, "PLAYER_ID_BATTLE_ROOM_JOIN", "[送信]ゲームID限定ルーム参加"},
        {2023, "PLAYER_ID_BATTLE_ROOM_JOIN_R", "[応答]ゲームID限定ルーム参加"},
        {2050, "BATTLE_ROOM_JOIN_NOTIFY", "[通知]対戦ルーム参加"},
        {2100, "BATTLE_ROOM_LEAVE", "[送信]ルーム退出"},
        {2101, "BATTLE_ROOM_LEAVE_R", "[応答]ルーム退出"},
        {2102, "BATTLE_ROOM_LEAVE_NOTIFY", "[通知]ルーム退出"},
        {2103, "BATTLE_ROOM_BREAK_NOTIFY", "[通知]ルーム解散"},
        {2110, "BATTLE_DECK_CHANGE", "[送信]デッキ変更"},
        {2111, "BATTLE_DECK_CHANGE_R", "[応答]デッキ変更"},
        {2120, "BATTLE_CARD_CHANGE", "[送信]対戦カード変更"},
        {2121, "BATTLE_CARD_CHANGE_R", "[応答]対戦カード変更"},
        {2130, "BATTLE_CARD_COSTUME_CHANGE", "[送信]対戦カード衣装変更"},
        {2131, "BATTLE_CARD_COSTUME_CHANGE_R", "[応答]対戦カード衣装変更"},
        {2140, "BATTLE_CARD_ABILITY_CHANGE", "[送信]対戦カードアビリティ変更"},
        {2141, "BATTLE_CARD_ABILITY_CHANGE_R", "[応答]対戦カードアビリティ変更"},
        {2200, "BATTLE_READY", "[送信]準備完了"},
        {2201, "BATTLE_READY_R", "[応答]準備完了"},
        {2202, "BATTLE_READY_NOTIFY", "[通知]準備完了or準備中"},
        {2203, "BATTLE_LIVE_START_NOTIFY", "[通知]対戦ライブ開始"},
        {2300, "BATTLE_LIVE_LOAD_COMPLETE", "[送信]対戦ライブ読込完了"},
        {2301, "BATTLE_LIVE_LOAD_COMPLETE_R", "[応答]対戦ライブ読込完了"},
        {2302, "BATTLE_LIVE_LOAD_COMPLETE_NOTIFY", "[通知]対戦ライブ読込完了"},
        {2310, "BATTLE_LIVE_CHANGE_TARGET", "[送信]対戦ライブターゲット変更"},
        {2311, "BATTLE_LIVE_CHANGE_TARGET_R", "[応答]対戦ライブターゲット変更"},
        {2312, "BATTLE_LIVE_CHANGE_TARGET_NOTIFY", "[通知]対戦ライブターゲット変更"},
        {2320, "BATTLE_LIVE_USE_APPEAL", "[送信]対戦ライブアピール使用"},
        {2321, "BATTLE_LIVE_USE_APPEAL_R", "[応答]対戦ライブアピール使用"},
        {2322, "BATTLE_LIVE_USE_APPEAL_NOTIFY", "[通知]対戦ライブアピール使用"},
        {2323, "BATTLE_LIVE_UPDATE_VOLTAGE_RATE", "[送信]対戦ライブボルテージレート更新"},
        {2324, "BATTLE_LIVE_UPDATE_VOLTAGE_RATE_R", "[応答]対戦ライブボルテージレート更新"},
        {2330, "BATTLE_LIVE_END", "[送信]対戦ライブ終了"},
        {2331, "BATTLE_LIVE_END_R", "[応答]対戦ライブ終了"},
        {2332, "BATTLE_LIVE_END_NOTIFY", "[通知]対戦ライブ終了"},
        {2400, "BATTLE_LIVE_RESULT", "[送信]対戦ライブリザルト"},
        {2401, "BATTLE_LIVE_RESULT_R", "[応答]対戦ライブリザルト"},
        {2402, "BATTLE_LIVE_RESULT_INFO_R", "[応答]対戦ライブリザルト"},
        {2410, "BATTLE_LIVE_EXIT", "[送信]対戦ライブ退出"},
        {2411, "BATTLE_LIVE_EXIT_R", "[応答]対戦ライブ退出"},
        {3000, "COOP_LIVE_START", "[送信]協力ライブ開始"},
        {3001, "COOP_LIVE_START_R", "[応答]協力ライブ開始"},
        {3002, "COOP_LIVE_START_NOTIFY", "[通知]協力ライブ開始"},
        {3003, "COOP_LIVE_LOAD_COMPLETE", "[送信]協力ライブ読込完了"},
        {3004, "COOP_LIVE_LOAD_COMPLETE_R", "[応答]協力ライブ読込完了"},
        {3005, "COOP_LIVE_LOAD_COMPLETE_NOTIFY", "[通知]協力ライブ読込完了"},
        {3010, "COOP_LIVE_CHANGE_TARGET", "[送信]協力ライブターゲット変更"},
        {3011, "COOP_LIVE_CHANGE_TARGET_R", "[応答]協力ライブターゲット変更"},
        {3012, "COOP_LIVE_CHANGE_TARGET_NOTIFY", "[通知]協力ライブターゲット変更"},
        {3020, "COOP_LIVE_USE_APPEAL", "[送信]協力ライブアピール使用"},
        {3021, "COOP_LIVE_USE_APPEAL_R", "[応答]協力ライブアピール使用"},
        {3022, "COOP_LIVE_USE_APPEAL_NOTIFY", "[通知]協力ライブアピール使用"},
        {3023, "COOP_LIVE_UPDATE_VOLTAGE_RATE", "[送信]協力ライブボルテージレート更新"},
        {3024, "COOP_LIVE_UPDATE_VOLTAGE_RATE_R", "[応答]協力ライブボルテージレート更新"},
        {3030, "COOP_LIVE_CPU_CHANGE_TARGET", "[送信]協力ライブCPUターゲット変更"},
        {3031, "COOP_LIVE_CPU_CHANGE_TARGET_R", "[応答]協力ライブCPUターゲット変更"},
        {3040, "COOP_LIVE_CPU_USE_APPEAL", "[送信]協力ライブCPUアピール使用"},
        {3041, "COOP_LIVE_CPU_USE_APPEAL_R", "[応答]協力ライブCPUアピール使用"},
        {3050, "COOP_LIVE_RIVAL_CHANGE_TARGET", "[送信]協力ライブライバルターゲット変更"},
        {3051, "COOP_LIVE_RIVAL_CHANGE_TARGET_R", "[応答]協力ライブライバルターゲット変更"},
        {3052, "COOP_LIVE_RIVAL_CHANGE_TARGET_NOTIFY", "[通知]協力ライブライバルターゲット変更"},
        {3060, "COOP_LIVE_RIVAL_USE_APPEAL", "[送信]協力ライブライバルアピール使用"},
        {3061, "COOP_LIVE_RIVAL_USE_APPEAL_R", "[応答]協力ライブライバルアピール使用"},
        {3062, "COOP_LIVE_RIVAL_USE_APPEAL_NOTIFY", "[通知]協力ライブライバルアピール使用"},
        {3063, "COOP_LIVE_RIVAL_UPDATE_VOLTAGE_RATE", "[送信]協力ライブライバルボルテージレート更新"},
        {3064, "COOP_LIVE_RIVAL_UPDATE_VOLTAGE_RATE_R", "[応答]協力ライブライバルボルテージレート更新"},
        {3070, "COOP_LIVE_CHANGE_HOST_NOTIFY", "[通知]協力ライブホスト変更"},
        {3080, "COOP_LIVE_END", "[送信]協力ライブ終了"},
        {3081, "COOP_LIVE_END_R", "[応答]協力ライブ終了"},
        {3082, "COOP_LIVE_END_NOTIFY", "[通知]協力ライブ終了"},
        {3100, "COOP_LIVE_RESULT", "[送信]協力ライブリザルト"},
        {3101, "COOP_LIVE_RESULT_R", "[応答]協力ライブリザルト"},
        {3102, "COOP_LIVE_RESULT_INFO_R", "[応答]協力ライブリザルト"},
        {3110, "COOP_LIVE_EXIT", "[送信]協力ライブ退出"},
        {3111, "COOP_LIVE_EXIT_R", "[応答]協力ライブ退出"},
        {4000, "PLAYER_UPDATE_LEVEL_R", "[応答]プレイヤーレベル更新"},
        {4001, "PLAYER_UPDATE_EXP_R", "[応答]プレイヤー経験値更新"},
        {4002, "PLAYER_UPDATE_STAMINA_R", "[応答]プレイヤースタミナ更新"},
        {4003, "PLAYER_UPDATE_STAMINA_RECOVERY_TIME_R", "[応答]プレイヤースタミナ最終回復時間更新"},
        {4004, "PLAYER_UPDATE_STAR_R", "[応答]プレイヤー所持スター更新"},
        {4005, "PLAYER_UPDATE_MULTI_COOP_INFO_R", "[応答]プレイヤーマルチ協力データ更新"},
        {4006, "PLAYER_UPDATE_MULTI_BATTLE_INFO_R", "[応答]プレイヤーマルチ対戦データ更新"},
        {4007, "PLAYER_UPDATE_TOTAL_FAN_R", "[応答]プレイヤー総ファン数更新"},
        {4009, "PLAYER_UPDATE_BATTLE_POINT_R", "[応答]プレイヤーバトルポイント更新"},
        {4010, "PLAYER_UPDATE_BATTLE_POINT_RECOVERY_TIME_R",
         "[応答]プレイヤーバトルポイント最終回復時間更新"},
        {4100, "CURRENCY_UPDATE_AMOUNT_R", "[応答]通貨個数更新"},
        {4200, "CARD_INSERT_R", "[応答]カード追加"},
        {4201, "CARD_UPDATE_PARAM_R", "[応答]カードパラメータ更新"},
        {4202, "CHARA_INSERT_R", "[応答]キャラクター追加"},
        {4203, "CHARA_UPDATE_R", "[応答]キャラクター更新"},
        {4204, "ABILITY_INSERT_R", "[応答]アビリティ追加"},
        {4205, "SKILL_INSERT_R", "[応答]スキル追加"},
        {4206, "MASTER_SKILL_INSERT_R", "[応答]マスタースキル追加"},
        {4207, "MASTER_SKILL_UPDATE_R", "[応答]マスタースキル更新"},
        {4300, "COSTUME_INSERT_R", "[応答]衣装追加"},
        {4301, "COSTUME_UPDATE_R", "[応答]衣装更新"},
        {4400, "ITEM_INSERT_R", "[応答]アイテム追加"},
        {4401, "ITEM_UPDATE_AMOUNT_R", "[応答]アイテム個数更新"},
        {4500, "ALBUM_CARD_INSERT_R", "[応答]カードアルバム追加"},
        {4501, "ALBUM_CARD_MEMORIAL_INSERT_R", "[応答]カードメモリアル追加"},
        {4502, "ALBUM_CARD_UPDATE_R", "[応答]カードアルバム更新"},
        {4510, "ALBUM_STORY_INSERT_R", "[応答]ストーリー追加"},
        {5000, "MISSION_ACHIEVE_R", "[応答]ミッション達成"},
        {6000, "TITLE_INSERT_R", "[応答]称号追加"},
        {9900, "DEBUG_ROOM_DISPLAY", "[送信]ルーム全表示"},
        {9901, "DEBUG_ROOM_DISPLAY_R", "[応答]ルーム全表示"},
        {9910, "ROOM_UPDATE_EXPIRE_NOTIFY", "[通知]ルーム有効日時更新"},
    };
    const MessageCatalogue& catalogue = Catalogue();
    // EXPECT lets the loop below run even when the sizes differ, and the loop's messages then help
    // to find the row concerned.
    EXPECT_EQ(catalogue.All().size(), std::size(messages));
    size_t received = 0;
    for (const auto& [id, name, comment] : messages) {
        // The id is streamed into the failure message, since the name alone would not tell which
        // row was being looked up.
        EXPECT_EQ(catalogue.NamesOf(id).Upper, name) << id;
        EXPECT_EQ(catalogue.ToComment(id), comment) << name;
        // The comparison yields a bool, which adds 1 for a message that the client can receive and
        // 0 for a request.
        received += catalogue.FindReceived(id) != nullptr;
    }
    // The table has 161 rows. Of these 48 are requests, which have no receiving entry, and the
    // other 113 are 48 replies, 34 notifies, the 2 result information items 2402 and 3102, and 29
    // pushes.
    EXPECT_EQ(received, 113u) << "replies, notifies and pushes";
    const auto& waiting = catalogue.CountTable();
    // One entry belongs to each of the 48 replies that answer a request. The result information
    // items and the pushes also end in _R, but they are not counted here, otherwise the number
    // would be 79.
    EXPECT_EQ(waiting.size(), 48u) << "one-shot events of the replies";
    // The key is the message name in lower case between `recv_` and `_once`.
    EXPECT_TRUE(waiting.contains("recv_debug_room_display_r_once"));
    // No message has the id 7, and asking for the label of an unknown id gives an empty text.
    EXPECT_EQ(catalogue.ToComment(7), "");
}

/// A move's enum fields read and write, under the names given to them, the numbers at the server's keys.
TEST(RoomMessages, EnumFieldsReadAndWriteThroughTheirTypedNames) {
    using JsonManager::FromJson;
    using JsonManager::ToJson;
    // The setters take the typed enum and the JSON has to show its number, so STYLE is expected as
    // 3 under `target`.
    WebSocketProtocol::JsonSendParamBattleLiveChangeTarget battleTarget;
    battleTarget.setTarget(PARAM_TYPE::STYLE);
    WebSocketProtocol::JsonSendParamCoopLiveCpuChangeTarget cpuTarget;
    // This message has two enum fields. LEFT_FRONT and DANCE both stand for 2, so the expected
    // text tells them apart by key and not by value.
    cpuTarget.setPositionType(POSITION_TYPE::LEFT_FRONT);
    cpuTarget.setTarget(PARAM_TYPE::DANCE);
    WebSocketProtocol::JsonSendParamCoopLiveRivalUseAppeal rivalAppeal;
    rivalAppeal.setPositionType(POSITION_TYPE::RIGHT_SIDE);
    WebSocketProtocol::JsonSendParamBattleLiveUseAppeal battleAppeal;
    battleAppeal.setPositionType(POSITION_TYPE::CENTER);
    WebSocketProtocol::JsonSendParamCoopLiveRivalChangeTarget rivalTarget;
    rivalTarget.setTarget(PARAM_TYPE::STYLE);
    // The two appeal messages go on with a whole appeal record after the position. Their first 18
    // characters are `{"position_type":` and one digit, which is the part of interest, so the rest
    // is cut off.
    const std::pair<string, string> written[] = {
        {ToJson(battleTarget), R"({"target":3})"},
        {ToJson(cpuTarget), R"({"position_type":2,"target":2})"},
        {ToJson(rivalAppeal).substr(0, 18), R"({"position_type":5)"},
        {ToJson(battleAppeal).substr(0, 18), R"({"position_type":1)"},
        {ToJson(rivalTarget), R"({"target":3})"},
    };
    for (const auto& [actual, expected] : written) EXPECT_EQ(actual, expected);

    // The request types are read back as well as written, to show that the getter undoes what the
    // setter does. The text holds just the key under test.
    EXPECT_EQ(FromJson<WebSocketProtocol::JsonSendParamCoopLiveCpuUseAppeal>(R"({"position_type":3})")
                  .getPositionType(),
              POSITION_TYPE::RIGHT_FRONT);
    EXPECT_EQ(FromJson<WebSocketProtocol::JsonSendParamCoopLiveChangeTarget>(R"({"target":1})").getTarget(),
              PARAM_TYPE::VOCAL);
    EXPECT_EQ(FromJson<WebSocketProtocol::JsonSendParamBattleLiveUseAppeal>(R"({"position_type":2})")
                  .getPositionType(),
              POSITION_TYPE::LEFT_FRONT);
    EXPECT_EQ(
        FromJson<WebSocketProtocol::JsonSendParamCoopLiveRivalChangeTarget>(R"({"target":2})").getTarget(),
        PARAM_TYPE::DANCE);
    // The received types keep the enum in a field such as `target` and offer it through an
    // accessor named after the enum's type, hence ParamType() here and PositionType() or
    // LiveResultType() below.
    EXPECT_EQ(FromJson<WebSocket::RecvBattleLiveChangeTargetNotify>(R"({"target":2})").ParamType(),
              PARAM_TYPE::DANCE);
    EXPECT_EQ(FromJson<WebSocket::RecvBattleLiveUseAppealNotify>(R"({"position_type":4})").PositionType(),
              POSITION_TYPE::LEFT_SIDE);
    // The result 2 is LOSE. The medal count in the same text shows that a neighbouring key does
    // not disturb the reading.
    EXPECT_EQ(FromJson<WebSocket::RecvBattleLiveResultInfoR>(R"({"live_result":2,"battle_medal":10})")
                  .LiveResultType(),
              LIVE_RESULT_TYPE::LOSE);
    // Both enums are read from a single record here. The numbers 5 and 3 differ, so an accessor
    // that took the other one's field would be noticed.
    const auto coopTarget =
        FromJson<WebSocket::RecvCoopLiveChangeTargetNotify>(R"({"position_type":5,"target":3})");
    EXPECT_EQ(coopTarget.PositionType(), POSITION_TYPE::RIGHT_SIDE);
    EXPECT_EQ(coopTarget.ParamType(), PARAM_TYPE::STYLE);
    EXPECT_EQ(FromJson<WebSocket::RecvCoopLiveRivalChangeTargetNotify>(R"({"target":1})").ParamType(),
              PARAM_TYPE::VOCAL);
}

// Fixture for tests that exchange messages with the room server of RoomLink. Hear is called first,
// once for each event of interest, and ExpectHeard then sends the items and compares. `heard` is
// not cleared in between, so a second ExpectHeard in one test would also see the lines of the
// first.
class RoomWire : public test::RoomLink {
protected:
    /// Says what a record holds, in the words of `say`, whenever its persistent event is raised.
    template <class Record, class Say>
    void Hear(Event<const Record&>& event, Say say) {
        // `say` is captured by value because the handler stays subscribed after Hear has returned
        // and its parameter is gone.
        event += Weak(this, [this, say](const Record& record) { heard.push_back(say(record)); });
    }

    /// Sends the items in one payload and expects each heard as said, in order. The last one closes the
    /// wait, so that an item that is never heard fails at once.
    void ExpectHeard(std::initializer_list<std::pair<WireFormat::Item, string>> items) {
        // Splits the pairs into the payload and the expected lines, keeping their order, so that
        // item n of the one belongs to line n of the other.
        List<WireFormat::Item> payload;
        List<string> expected;
        for (const auto& [item, said] : items) {
            payload.push_back(item);
            expected.push_back(said);
        }
        // The items go out together in a single call, so the comparison below also covers the
        // order in which one payload is delivered.
        Push(payload);
        // The emptiness test comes first because back() on an empty list is undefined. The list of
        // items must not be empty either, for the same reason. The last line has to differ from
        // the earlier ones, or the wait could end before the payload has been worked through.
        // ASSERT leaves this helper on failure and not the test that called it.
        ASSERT_TRUE(Pump([&] { return !heard.empty() && heard.back() == expected.back(); }));
        EXPECT_THAT(heard, ElementsAreArray(expected));
    }
};

// Writes the fields of an appeal in a fixed order: id, the three scores, stun, sp, and the two
// flags. The keys lai 7, vs 1, ds 2, ss 3, st 4, sp 5, cf 1 and iat 0 give "7:1/2/3:4:5:1:0",
// where nearly each number is different so that swapped keys stand out.
string Appeal(const LiveAppealDataP& a) {
    return fmt::format("{}:{}/{}/{}:{}:{}:{}:{}", a.live_appeal_id, a.vocal_score, a.dance_score,
                       a.style_score, a.stun, a.sp, a.counter_flag, a.is_appeal_timing);
}
// Gives "id/character/level" for each skill with a space between them, so two skills read "1/2/3
// 4/5/6". An empty list gives an empty text, which the callers make visible by putting brackets
// around it.
string Skills(const List<MasterSkillDataP>& skills) {
    List<string> each;
    for (const MasterSkillDataP& s : skills)
        each.push_back(fmt::format("{}/{}/{}", s.master_skill_id, s.chara_id, s.master_skill_level));
    return fmt::format("{}", fmt::join(each, " "));
}
// Renders a battle opponent for the messages that carry one. The user id, name and level come from
// the summary, the win/rank/point group from the battle record and the ready flag from the user
// itself, as in "5 Bea 3 4/2/150 1".
string Battler(const BattleUserDataP& user) {
    const auto& p = *user.player_summary_data;
    const auto& b = *user.multi_battle_data;
    return fmt::format("{} {} {} {}/{}/{} {}", p.user_id, p.name, p.level, b.win, b.rank, b.point,
                       user.ready_flag);
}
// Starts a reply's line with the Id of its C++ type and not with the id that was pushed. A pushed
// item that was read as the wrong type would therefore show a different number at the front.
template <class Record>
string Result(const Record& reply) {
    return fmt::format("{} {}", Record::Id, i32(reply.result));
}

// Calls the send functions one after another over a single connection and compares the frame that
// the server recorded for each. The reply to one request is awaited before the next is sent.
TEST_F(RoomWire, RequestsWriteTheirIdsAndKeys) {
    // The connection has to be open before the first send, because the loop below waits for the
    // frames at the server.
    Open();
    // The fields that are not named stay at zero and are still written: the frames below contain
    // lai, st, cf and iat with 0 beside the four values set here.
    const LiveAppealDataP normal{.vocal_score = 10, .dance_score = 20, .style_score = 30, .sp = 5};
    // The live report travels as a string inside the JSON and not as a nested object, which is why
    // the quotes in the 2330 row are escaped. This one, 4100 characters long, has to arrive
    // complete in one recorded frame, because the whole text is compared.
    const string longReport(4100, 'x');
    // The actions are stored and run later, one by one. Those that use `normal` or `longReport`
    // capture by reference, which holds because both locals outlive the loop. The expected text is
    // the message id, a space and the JSON body.
    const std::pair<std::function<void()>, string> sends[] = {
        {[] { send_ping(); }, "20 {}"},
        {[] { send_cheat_command("UPDATE_ROOM_EXPIRE", {"3600"}); },
         R"(500 {"command":"UPDATE_ROOM_EXPIRE","args":["3600"]})"},
        {[] { send_cheat_command("NONE", {}); }, R"(500 {"command":"NONE","args":[]})"},
        {[] { send_debug_room_display(); }, "9900 {}"},
        {[] {
             // The braces build the room setting in the order of its fields, so 7 becomes `li` and
             // the guidance type GACHI goes out as 2 under `rgt`.
             send_room_create({7, ROOM_GUIDANCE_TYPE::GACHI, "", "Hi"});
         },
         R"(1000 {"room_setting_data":{"li":7,"rgt":2,"p":"","c":"Hi"}})"},
        {[] { send_room_join(4294967295, ""); }, R"(1010 {"room_id":4294967295,"password":""})"},
        {[] { send_room_leave(); }, "1013 {}"},
        {[] { send_room_kick(4294967301); }, R"(1020 {"user_id":"4294967301"})"},
        {[] { send_room_ready(1); }, R"(1040 {"ready_flag":1})"},
        {[] { send_room_main_card_change(18446744073709551615u); },
         R"(1050 {"card_uniqid":"18446744073709551615"})"},
        {[] { send_room_main_card_costume_change(11, 12, 13, 14, 1, 0, 1); },
         R"(1053 {"costume_bodyid":11,"costume_headid":12,"costume_faceid":13,"costume_backid":14,)"
         R"("costume_head_disp_flag":1,"costume_face_disp_flag":0,"costume_back_disp_flag":1})"},
        {[] { send_room_main_card_ability_change(1, 2, 3, 4); },
         R"(1056 {"ability_id1":1,"ability_id2":2,"ability_id3":3,"ability_id4":4})"},
        {[] { send_room_under_card_change(5, 77); }, R"(1060 {"slot_num":5,"card_uniqid":"77"})"},
        {[] { send_stamp(3); }, R"(1500 {"stamp_id":3})"},
        {[] { send_rank_battle_search(); }, "2000 {}"},
        {[] { send_rank_battle_search_cancel(); }, "2002 {}"},
        {[] { send_rank_battle_room_join(9); }, R"(2005 {"room_id":9})"},
        {[] { send_free_battle_search(); }, "2010 {}"},
        {[] { send_free_battle_search_cancel(); }, "2012 {}"},
        {[] { send_free_battle_room_join(10); }, R"(2015 {"room_id":10})"},
        {[] { send_player_id_battle_room_create(); }, "2020 {}"},
        {[] { send_player_id_battle_room_join(11); }, R"(2022 {"room_id":11})"},
        {[] { send_battle_room_leave(); }, "2100 {}"},
        {[] { send_battle_deck_change(3); }, R"(2110 {"deck_num":3})"},
        {[] { send_battle_card_change(9, 12345678901); },
         R"(2120 {"slot_num":9,"card_uniqid":"12345678901"})"},
        {[] { send_battle_card_costume_change(5, 1, 2, 3, 4, 1, 1, 0); },
         R"(2130 {"card_uniqid":"5","costume_bodyid":1,"costume_headid":2,"costume_faceid":3,)"
         R"("costume_backid":4,"costume_head_disp_flag":1,"costume_face_disp_flag":1,"costume_back_disp_flag":0})"},
        {[] { send_battle_card_ability_change(5, 6, 7, 8, 9); },
         R"(2140 {"card_uniqid":"5","ability_id1":6,"ability_id2":7,"ability_id3":8,"ability_id4":9})"},
        {[] { send_battle_ready(0); }, R"(2200 {"ready_flag":0})"},
        {[] { send_battle_live_load_complete(); }, "2300 {}"},
        {[] { send_battle_live_change_target(PARAM_TYPE::VOCAL); }, R"(2310 {"target":1})"},
        {[&] { send_battle_live_use_appeal(POSITION_TYPE::CENTER, normal); },
         R"(2320 {"position_type":1,"live_appeal_data":{"lai":0,"vs":10,"ds":20,"ss":30,"st":0,"sp":5,"cf":0,)"
         R"("iat":0}})"},
        {[] {
             // The three rates are given in the order vocal, dance, style and come out as vr 40,
             // dr 45 and sr 70.
             send_battle_live_update_voltage_rate({40, 45, 70});
         },
         R"(2323 {"voltage_rate_data":{"vr":40,"dr":45,"sr":70}})"},
        {[] { send_battle_live_end(R"({"total_score":1})"); },
         R"(2330 {"json_live_data":"{\"total_score\":1}"})"},
        {[] { send_battle_live_result(); }, "2400 {}"},
        {[] { send_battle_live_exit(); }, "2410 {}"},
        {[] { send_coop_live_start(); }, "3000 {}"},
        {[] { send_coop_live_load_complete(); }, "3003 {}"},
        {[] { send_coop_live_change_target(PARAM_TYPE::DANCE); }, R"(3010 {"target":2})"},
        {[&] { send_coop_live_use_appeal(normal); },
         R"(3020 {"live_appeal_data":{"lai":0,"vs":10,"ds":20,"ss":30,"st":0,"sp":5,"cf":0,"iat":0}})"},
        {[] {
             // The co-op message has the same body as the battle one above, so the id 3023 is what
             // tells the two frames apart.
             send_coop_live_update_voltage_rate({40, 45, 70});
         },
         R"(3023 {"voltage_rate_data":{"vr":40,"dr":45,"sr":70}})"},
        {[] { send_coop_live_cpu_change_target(POSITION_TYPE::LEFT_SIDE, PARAM_TYPE::DANCE); },
         R"(3030 {"position_type":4,"target":2})"},
        {[&] { send_coop_live_cpu_use_appeal(POSITION_TYPE::RIGHT_SIDE, normal); },
         R"(3040 {"position_type":5,"live_appeal_data":{"lai":0,"vs":10,"ds":20,"ss":30,"st":0,"sp":5,"cf":0,)"
         R"("iat":0}})"},
        {[] { send_coop_live_rival_change_target(PARAM_TYPE::STYLE); }, R"(3050 {"target":3})"},
        {[&] { send_coop_live_rival_use_appeal(POSITION_TYPE::CENTER, normal); },
         R"(3060 {"position_type":1,"live_appeal_data":{"lai":0,"vs":10,"ds":20,"ss":30,"st":0,"sp":5,"cf":0,)"
         R"("iat":0}})"},
        {[] {
             // The rival's rates use smaller numbers than the player's, so the body as well as the
             // id 3063 would reveal a mix-up with 3023.
             send_coop_live_rival_update_voltage_rate({1, 2, 3});
         },
         R"(3063 {"voltage_rate_data":{"vr":1,"dr":2,"sr":3}})"},
        {[&] { send_coop_live_end(longReport); }, "3080 {\"json_live_data\":\"" + longReport + "\"}"},
        {[] { send_coop_live_result(); }, "3100 {}"},
        {[] { send_coop_live_exit(); }, "3110 {}"},
    };
    // A failed ASSERT ends the test here, since the frame index of the following requests would no
    // longer be reliable.
    for (const auto& [send, sent] : sends) {
        // Taken before the send: the frames are numbered from zero, so the new one will be at
        // index `count`.
        const size_t count = server.Frames.size();
        send();
        // Sent(count) may be read only after that many frames have arrived, so this wait has to
        // come before the comparison.
        ASSERT_TRUE(Receives(count + 1)) << sent;
        EXPECT_EQ(Sent(count), sent);
        // Waits for the reply to the request just sent. Moving on earlier would start the next
        // request while this one is still outstanding, and a request whose reply does not have the
        // following id would be held against the wrong row.
        ASSERT_TRUE(Pump([] { return !IsAnyAwaitingReply(); })) << sent << ": its reply is the id after it";
    }
}

// Subscribes a handler to each event under test and then pushes one payload with an item for each.
// A handler turns the fields into text in an order of its own choosing, so the expected lines show
// which field received which key.
TEST_F(RoomWire, RepliesAndNotifiesReadTheirKeys) {
    Open();
    // Hear deduces the record type from the event, so a generic lambda is enough and the type need
    // not be spelt out.
    Hear(recv_ping_r, [](const auto& r) { return fmt::format("{} {}", Result(r), r.server_utc); });
    // Here the function itself is passed, and the record type must be given because a template
    // name alone has no type that Hear could deduce.
    Hear(recv_error_notify, Result<WebSocket::RecvErrorNotify>);
    Hear(recv_undefined_notify, Result<WebSocket::RecvUndefinedNotify>);
    Hear(recv_room_create_r,
         [](const auto& r) { return fmt::format("{} {} {}", Result(r), r.room_id, r.room_expire); });
    // The room is a plain member of the reply, while its setting sits behind a holder and is
    // dereferenced. One text is built for the room and each user then adds a group separated by a
    // space.
    Hear(recv_room_join_r, [](const WebSocket::RecvRoomJoinR& r) {
        const RoomDataP& room = r.room_data;
        const RoomSettingDataP& s = *room.room_setting_data;
        string text = fmt::format("{} {} {}/{}/{}/{} {}", Result(r), room.room_id, s.live_id,
                                  i32(s.room_guidance_type), s.password, s.comment, room.expire);
        // A user's group runs from the seat to the ready flag. The sample user gives
        // "1:18446744073709551615:Ann:12:3:4:5000:yo:77/100:78:1", where 77/100 is the main card's
        // unique id and card id and 78 is the first under card. The two at(0) calls throw on an
        // empty list, so a user in this message needs at least one under card with card data.
        for (const RoomUserDataP& user : room.user_list) {
            const auto& p = *user.player_summary_data;
            const auto& d = *user.deck_data;
            text += fmt::format(" {}:{}:{}:{}:{}:{}:{}:{}:{}/{}:{}:{}", i32(user.position_type), p.user_id,
                                p.name, p.level, p.title_id, p.favorite_chara_id, p.total_param,
                                p.free_comment, d.main_card_data->card_uniqid, d.main_card_data->card_id,
                                d.under_card_list.at(0).card_data.at(0).card_uniqid, user.ready_flag);
        }
        return text;
    });
    // Leaves the deck out on purpose of the text: the users in the 1012 items have an empty `d`,
    // so there is no under card to ask for. An empty user list leaves just "1012".
    Hear(recv_room_join_notify, [](const WebSocket::RecvRoomJoinNotify& r) {
        string text = "1012";
        for (const RoomUserDataP& user : r.user_list)
            text += fmt::format(" {}:{}:{}:{}", i32(user.position_type), user.player_summary_data->user_id,
                                user.player_summary_data->name, user.ready_flag);
        return text;
    });
    // Notifies carry no result, so their line starts with the id written out instead of going
    // through Result.
    Hear(recv_room_leave_notify, [](const auto& r) { return fmt::format("1015 {}", r.user_id); });
    // There is nothing to read in this message. Its item carries an unknown key, which must not
    // keep the event from being raised.
    Hear(recv_room_break_notify, [](const auto&) { return string("1016"); });
    Hear(recv_room_kick_notify, [](const auto&) { return string("1022"); });
    Hear(recv_room_ready_notify,
         [](const auto& r) { return fmt::format("1042 {} {}", r.user_id, r.ready_flag); });
    Hear(recv_room_update_expire_notify, [](const auto& r) { return fmt::format("9910 {}", r.room_expire); });
    // The card sits behind a holder. Its unique id is 4294967296 in the sample, one more than 32
    // bits can hold, so a narrower field would lose it.
    Hear(recv_room_main_card_change_notify, [](const auto& r) {
        return fmt::format("1052 {} {}/{}", r.user_id, r.card_data->card_uniqid, r.card_data->card_id);
    });
    // The three flags are written without a separator, in the order head, face, back, so 1, 0 and
    // 1 read "101".
    Hear(recv_room_main_card_costume_change_notify, [](const auto& r) {
        return fmt::format("1055 {} {}/{}/{}/{} {}{}{}", r.user_id, r.costume_bodyid, r.costume_headid,
                           r.costume_faceid, r.costume_backid, r.costume_head_disp_flag,
                           r.costume_face_disp_flag, r.costume_back_disp_flag);
    });
    Hear(recv_room_main_card_ability_change_notify, [](const auto& r) {
        return fmt::format("1058 {} {}/{}/{}/{}", r.user_id, r.ability_id1, r.ability_id2, r.ability_id3,
                           r.ability_id4);
    });
    // Both the user id and the slot are 5 in the sample, so it is the card part "9/101" that
    // distinguishes the remaining keys.
    Hear(recv_room_under_card_change_notify, [](const auto& r) {
        return fmt::format("1062 {} {} {}/{}", r.user_id, r.slot_num, r.card_data->card_uniqid,
                           r.card_data->card_id);
    });
    Hear(recv_room_under_card_remove_notify,
         [](const auto& r) { return fmt::format("1063 {} {}", r.user_id, r.slot_num); });
    Hear(recv_player_total_param_notify,
         [](const auto& r) { return fmt::format("1100 {} {}", r.user_id, r.total_param); });
    Hear(recv_stamp_notify, [](const auto& r) { return fmt::format("1502 {} {}", r.user_id, r.stamp_id); });
    // The two matching notifies are different types with the same four fields, so one factory
    // serves both. It returns a generic lambda that captures the id by value, because the
    // parameter is gone by the time an item arrives. `is_host` is printed as the number received,
    // 2 in one sample and 1 in the other.
    const auto match = [](i32 id) {
        return [id](const auto& r) {
            return fmt::format("{} {} {} {} {}", id, r.server_url, r.room_id, r.room_expire, r.is_host);
        };
    };
    Hear(recv_rank_battle_matching_notify, match(2004));
    Hear(recv_free_battle_matching_notify, match(2014));
    // The reply's own result comes first and the opponent follows, so 2006 reads "2006 0 5 Bea 3
    // 4/2/150 1".
    Hear(recv_rank_battle_room_join_r, [](const auto& r) { return Result(r) + " " + Battler(r.user_data); });
    Hear(recv_free_battle_room_join_r, [](const auto& r) { return Result(r) + " " + Battler(r.user_data); });
    Hear(recv_player_id_battle_room_create_r,
         [](const auto& r) { return fmt::format("{} {} {}", Result(r), r.room_id, r.room_expire); });
    Hear(recv_player_id_battle_room_join_r, [](const auto& r) {
        return fmt::format("{} {} {}", Result(r), Battler(r.user_data), r.room_expire);
    });
    Hear(recv_battle_room_join_notify, [](const auto& r) { return "2050 " + Battler(r.user_data); });
    Hear(recv_battle_room_leave_notify, [](const auto& r) { return fmt::format("2102 {}", r.user_id); });
    Hear(recv_battle_room_break_notify, [](const auto&) { return string("2103"); });
    // Unlike the room's ready notify 1042, this one is read for the flag alone.
    Hear(recv_battle_ready_notify, [](const auto& r) { return fmt::format("2202 {}", r.ready_flag); });
    // The unit lists are the hard part of this message: users are separated by a comma and the
    // cards of one user by a plus sign.
    Hear(recv_battle_live_start_notify, [](const WebSocket::RecvBattleLiveStartNotify& r) {
        List<string> cards;
        // Two users with the cards 5 and 6, 7 read "5,6+7". A user without cards still adds an
        // empty text, so the second sample reads ",5" and the position of the other user is kept.
        for (const BattleCardDataP& entry : r.battle_user_card_list) {
            List<u64> ids;
            for (const CardDataP& card : entry.card_data) ids.push_back(card.card_uniqid);
            // The join is turned into a string at once, because fmt::join refers to `ids`, which
            // is destroyed at the end of this pass.
            cards.push_back(fmt::format("{}", fmt::join(ids, "+")));
        }
        return fmt::format("2203 {} {} {} {} [{}] [{}]", r.music_id, r.stage_id, r.appeal_timing_pattern_id,
                           fmt::join(cards, ","), Skills(r.active_master_skill_list),
                           Skills(r.battle_user_active_master_skill_list));
    });
    // The user ids arrive as quoted strings both alone and inside the list. The sample uses the
    // largest 64-bit value in both places.
    Hear(recv_battle_live_load_complete_notify, [](const auto& r) {
        return fmt::format("2302 {} [{}]", r.host_user_id, fmt::join(r.user_id_list, ","));
    });
    Hear(recv_battle_live_change_target_notify,
         [](const auto& r) { return fmt::format("2312 {} {}", r.user_id, i32(r.target)); });
    // The position is cast to its number and the appeal is rendered by the shared helper after
    // being taken out of its holder.
    Hear(recv_battle_live_use_appeal_notify, [](const auto& r) {
        return fmt::format("2322 {} {} {}", r.user_id, i32(r.position_type), Appeal(*r.live_appeal_data));
    });
    Hear(recv_battle_live_end_notify, [](const auto&) { return string("2332"); });
    // The battle points can fall as well as rise: the sample has -12, so the field must be signed.
    Hear(recv_battle_live_result_info_r, [](const auto& r) {
        return fmt::format("2402 {} {} {}", i32(r.live_result), r.battle_medal, r.battle_point);
    });
    // The skills are written before the pattern id. With two skills and the pattern 9 the line is
    // "3002 [1/2/3 4/5/6] 9".
    Hear(recv_coop_live_start_notify, [](const auto& r) {
        return fmt::format("3002 [{}] {}", Skills(r.active_master_skill_list), r.appeal_timing_pattern_id);
    });
    Hear(recv_coop_live_load_complete_notify, [](const auto& r) {
        return fmt::format("3005 {} [{}]", r.host_user_id, fmt::join(r.user_id_list, ","));
    });
    Hear(recv_coop_live_change_host_notify, [](const auto& r) { return fmt::format("3070 {}", r.user_id); });
    Hear(recv_coop_live_end_notify, [](const auto&) { return string("3082"); });
    // Collects the items and the cards first and puts them in brackets at the end. An item reads
    // "9x1", and a card reads "12/100:1" with its new flag last.
    Hear(recv_coop_live_result_info_r, [](const WebSocket::RecvCoopLiveResultInfoR& r) {
        List<string> items, cards;
        for (const RewardItemDataP& item : r.item_list)
            items.push_back(fmt::format("{}x{}", item.item_id, item.amount));
        for (const RewardCardDataP& card : r.card_list)
            cards.push_back(
                fmt::format("{}/{}:{}", card.card_data->card_uniqid, card.card_data->card_id, card.new_flag));
        const StarDataP& star = *r.star_data;
        return fmt::format("3102 {} {} {} {} {} {}/{}/{} [{}] [{}]", r.exp, r.coin, r.card_exp, r.dear,
                           r.fan_number, star.vocal_star, star.dance_star, star.style_star,
                           fmt::join(items, " "), fmt::join(cards, " "));
    });

    // The JSON of one battle user, spliced into the items 2006, 2016, 2023 and 2050. Those lines
    // therefore share the part "5 Bea 3 4/2/150 1", and a change here has to be made in four
    // expected texts.
    const string host = R"({"p":{"u":"5","n":"Bea","l":3},"mbd":{"w":4,"r":2,"p":150},"r":1})";
    // Some ids appear twice, once with filled lists and once with empty ones: 1012, 2203 and 3005.
    // The item 3102 stands last and so ends the wait.
    ExpectHeard({
        {{21, R"({"result":0,"server_utc":"2026-12-29 18:00:00"})"}, "21 0 2026-12-29 18:00:00"},
        {{1, R"({"result":107})"}, "1 107"},
        {{2, R"({"result":3})"}, "2 3"},
        {{1001, R"({"result":0,"room_id":4294967295,"room_expire":1798729200})"},
         "1001 0 4294967295 1798729200"},
        {{1011,
          R"({"result":0,"room_data":{"ri":12,"rsd":{"li":7,"rgt":3,"p":"1234","c":"Hi"},"ul":[{"pt":1,)"
          R"("p":{"u":"18446744073709551615","n":"Ann","l":12,"ti":3,"fci":4,"tp":5000,"fc":"yo"},)"
          R"("d":{"mcd":{"cu":"77","ca":100},"ucl":[{"cd":[{"cu":"78","ca":101}]}]},"r":1}],"e":1798729200}})"},
         "1011 0 12 7/3/1234/Hi 1798729200 1:18446744073709551615:Ann:12:3:4:5000:yo:77/100:78:1"},
        {{1012,
          R"({"user_list":[{"pt":2,"p":{"u":"5","n":"Bea"},"d":{},"r":0},{"pt":3,"p":{"u":"6","n":"Cy"},)"
          R"("d":{},"r":1}]})"},
         "1012 2:5:Bea:0 3:6:Cy:1"},
        {{1012, R"({"user_list":[]})"}, "1012"},
        {{1015, R"({"user_id":"18446744073709551615"})"}, "1015 18446744073709551615"},
        {{1016, R"({"whatever":1})"}, "1016"},
        {{1022, "{}"}, "1022"},
        {{1042, R"({"user_id":"5","ready_flag":1})"}, "1042 5 1"},
        {{9910, R"({"room_expire":1798729300})"}, "9910 1798729300"},
        {{1052, R"({"user_id":"5","card_data":{"cu":"4294967296","ca":100}})"}, "1052 5 4294967296/100"},
        {{1055,
          R"({"user_id":"5","costume_bodyid":1,"costume_headid":2,"costume_faceid":3,"costume_backid":4,)"
          R"("costume_head_disp_flag":1,"costume_face_disp_flag":0,"costume_back_disp_flag":1})"},
         "1055 5 1/2/3/4 101"},
        {{1058, R"({"user_id":"5","ability_id1":1,"ability_id2":2,"ability_id3":3,"ability_id4":4})"},
         "1058 5 1/2/3/4"},
        {{1062, R"({"user_id":"5","slot_num":5,"card_data":{"cu":"9","ca":101}})"}, "1062 5 5 9/101"},
        {{1063, R"({"user_id":"5","slot_num":1})"}, "1063 5 1"},
        {{1100, R"({"user_id":"5","total_param":12345})"}, "1100 5 12345"},
        {{1502, R"({"user_id":"5","stamp_id":7})"}, "1502 5 7"},
        {{2004,
          R"({"server_url":"127.0.0.1:9000","room_id":4294967295,"room_expire":1798729200,"is_host":2})"},
         "2004 127.0.0.1:9000 4294967295 1798729200 2"},
        {{2014, R"({"server_url":"room:1","room_id":1,"room_expire":2,"is_host":1})"}, "2014 room:1 1 2 1"},
        {{2006, R"({"result":0,"user_data":)" + host + "}"}, "2006 0 5 Bea 3 4/2/150 1"},
        {{2016, R"({"result":0,"user_data":)" + host + "}"}, "2016 0 5 Bea 3 4/2/150 1"},
        {{2021, R"({"result":0,"room_id":8,"room_expire":1798729200})"}, "2021 0 8 1798729200"},
        {{2023, R"({"result":0,"user_data":)" + host + R"(,"room_expire":1798729200})"},
         "2023 0 5 Bea 3 4/2/150 1 1798729200"},
        {{2050, R"({"user_data":)" + host + "}"}, "2050 5 Bea 3 4/2/150 1"},
        {{2102, R"({"user_id":"5"})"}, "2102 5"},
        {{2103, "{}"}, "2103"},
        {{2202, R"({"ready_flag":1})"}, "2202 1"},
        {{2203,
          R"({"music_id":1,"stage_id":2,"appeal_timing_pattern_id":3,"battle_user_card_list":[{"cd":[{"cu":"5"}]},)"
          R"({"cd":[{"cu":"6"},{"cu":"7"}]}],"active_master_skill_list":[{"i":1,"c":2,"l":3}],)"
          R"("battle_user_active_master_skill_list":[{"i":4,"c":5,"l":6}]})"},
         "2203 1 2 3 5,6+7 [1/2/3] [4/5/6]"},
        {{2203,
          R"({"music_id":1,"stage_id":2,"appeal_timing_pattern_id":3,"battle_user_card_list":[{"cd":[]},)"
          R"({"cd":[{"cu":"5"}]}],"active_master_skill_list":[],"battle_user_active_master_skill_list":[]})"},
         "2203 1 2 3 ,5 [] []"},
        {{2302, R"({"host_user_id":"18446744073709551615","user_id_list":["5","18446744073709551615"]})"},
         "2302 18446744073709551615 [5,18446744073709551615]"},
        {{2312, R"({"user_id":"5","target":3})"}, "2312 5 3"},
        {{2322,
          R"({"user_id":"5","position_type":2,"live_appeal_data":{"lai":7,"vs":1,"ds":2,"ss":3,"st":4,"sp":5,)"
          R"("cf":1,"iat":0}})"},
         "2322 5 2 7:1/2/3:4:5:1:0"},
        {{2332, R"({"extra":1})"}, "2332"},
        {{2402, R"({"live_result":1,"battle_medal":30,"battle_point":-12})"}, "2402 1 30 -12"},
        {{3002,
          R"({"active_master_skill_list":[{"i":1,"c":2,"l":3},{"i":4,"c":5,"l":6}],"appeal_timing_pattern_id":9})"},
         "3002 [1/2/3 4/5/6] 9"},
        {{3005, R"({"host_user_id":"5","user_id_list":[]})"}, "3005 5 []"},
        {{3005, R"({"host_user_id":"18446744073709551615","user_id_list":["18446744073709551615"]})"},
         "3005 18446744073709551615 [18446744073709551615]"},
        {{3070, R"({"user_id":"18446744073709551615"})"}, "3070 18446744073709551615"},
        {{3082, R"({"x":1})"}, "3082"},
        {{3102, R"({"exp":1,"coin":2,"card_exp":3,"dear":4,"fan_number":5,"star_data":{"v":6,"d":7,"s":8},)"
                R"("item_list":[{"i":9,"a":1},{"i":10,"a":2},{"i":11,"a":3}],)"
                R"("card_list":[{"c":{"cu":"12","ca":100},"n":1},{"c":{"cu":"13","ca":101},"n":0}]})"},
         "3102 1 2 3 4 5 6/7/8 [9x1 10x2 11x3] [12/100:1 13/101:0]"},
    });
}

// A copy of the co-op result information has lists of its own, but its stars are the source's.
TEST(CoopLiveResultInfo, ACopySharesItsStarsButNotItsLists) {
    // Not parsed from text: a record made by default already has stars that can be written to.
    WebSocket::RecvCoopLiveResultInfoR source;
    source.item_list = {{9, 1}};
    WebSocket::RecvCoopLiveResultInfoR copy = source;
    // The copy now has two items while the source must still have one.
    copy.item_list.push_back({10, 2});
    copy.star_data->vocal_star = 6;
    EXPECT_EQ(source.item_list.size(), 1u);
    EXPECT_EQ(source.star_data->vocal_star, 6u);
    // The equal value above could also come from a copy made at the right moment; this asks
    // directly whether both hold the same record.
    EXPECT_TRUE(copy.star_data.IsSharedWith(source.star_data));
}

// A course result made of the co-op result information takes its gains, has no clear or mission flags, and
// has stars of its own.
TEST(CoopLiveResultInfo, MakesACourseResultWithoutFlagsAndWithStarsOfItsOwn) {
    // The record is const, but its stars can still be changed further down, because constness does
    // not reach through the holder.
    const auto info = JsonManager::FromJson<WebSocket::RecvCoopLiveResultInfoR>(
        R"({"exp":1,"coin":2,"card_exp":3,"dear":4,"fan_number":5,"star_data":{"v":6},"item_list":[{"i":9,"a":1}]})");
    // Builds the course result from the co-op information. From here on the two must be
    // independent of each other.
    const RecvLiveResultInfo result(info);
    // The numbers 1 to 6 are all different, so two gains exchanged in the conversion would be
    // noticed. The item list is reached through `->` on this side, whereas the source holds it as
    // a plain list.
    EXPECT_EQ(std::tuple(result.exp, result.coin, result.card_exp, result.dear, result.fan_number,
                         result.star_data->vocal_star, result.item_list->size()),
              std::tuple(1u, 2u, 3u, 4u, 5u, 6u, size_t{1}));
    EXPECT_EQ(std::tuple(result.clear_flag, result.mission1_clear_flag, result.mission2_clear_flag,
                         result.mission3_clear_flag),
              std::tuple(u8{0}, u8{0}, u8{0}, u8{0}));
    // The source is changed after the conversion. The result keeps 6, whereas a plain copy of the
    // information would have followed to 9.
    info.star_data->vocal_star = 9;
    EXPECT_EQ(result.star_data->vocal_star, 6u);
}

/// Reads `json` as `Notify`, copies it, changes the copy's nested record through `field` and reports what the
/// source then reads there.
template <class Notify, class Field, class Read>
auto SourceAfterTheCopyChanges(const char* json, Field field, Read read, auto value) {
    // Notify appears in no parameter, so the caller has to name it; the other types are deduced.
    auto source = JsonManager::FromJson<Notify>(json);
    Notify copy = source;
    // `copy.*field` selects the holder, the star in front goes to the record, and `read` returns a
    // reference to one field of it. That reference is what makes the call assignable.
    read(*(copy.*field)) = value;
    // Checks the identity of the record in addition to the value, and the JSON in the message
    // tells which caller failed.
    EXPECT_TRUE((copy.*field).IsSharedWith(source.*field)) << json;
    // The return type `auto` drops the reference, so the caller gets a value and not a reference
    // into `source`, which ends with this function.
    return read(*(source.*field));
}

// A copy of a relayed move shares its appeal with the source, in a battle and in a co-op live, for a seat and
// for the rival.
TEST(RelayedAppealNotifies, ACopySharesItsAppeal) {
    // The return type must be written out. Without it the lambda would return a copy of the
    // number, and the helper could not assign to it.
    const auto sp = [](LiveAppealDataP& appeal) -> u32& { return appeal.sp; };
    // The text sets sp to 4 and the copy is given 9, so reading 9 from the source shows the
    // sharing.
    EXPECT_EQ(SourceAfterTheCopyChanges<WebSocket::RecvBattleLiveUseAppealNotify>(
                  R"({"user_id":"5","position_type":2,"live_appeal_data":{"lai":7,"sp":4}})",
                  &WebSocket::RecvBattleLiveUseAppealNotify::live_appeal_data, sp, 9u),
              9u);
    EXPECT_EQ(SourceAfterTheCopyChanges<WebSocket::RecvCoopLiveUseAppealNotify>(
                  R"({"position_type":3,"live_appeal_data":{"lai":7,"sp":4}})",
                  &WebSocket::RecvCoopLiveUseAppealNotify::live_appeal_data, sp, 9u),
              9u);
    // The rival's notify is a type of its own, so it is checked separately although its text has
    // the same shape as the one for a seat.
    EXPECT_EQ(SourceAfterTheCopyChanges<WebSocket::RecvCoopLiveRivalUseAppealNotify>(
                  R"({"position_type":1,"live_appeal_data":{"lai":7,"sp":4}})",
                  &WebSocket::RecvCoopLiveRivalUseAppealNotify::live_appeal_data, sp, 9u),
              9u);
}

// A copy of another member's main or under card change shares the card record with the source.
TEST(RoomCardChangeNotifies, ACopySharesItsCard) {
    // Returns a reference for the same reason as `sp` above. The card id starts at 101 and is
    // changed to 102 through the copy.
    const auto card = [](CardDataP& data) -> u32& { return data.card_id; };
    EXPECT_EQ(SourceAfterTheCopyChanges<WebSocket::RecvRoomMainCardChangeNotify>(
                  R"({"user_id":"5","card_data":{"cu":"18446744073709551615","ca":101}})",
                  &WebSocket::RecvRoomMainCardChangeNotify::card_data, card, 102u),
              102u);
    // The under card notify also has a slot number, which plays no part in the check.
    EXPECT_EQ(SourceAfterTheCopyChanges<WebSocket::RecvRoomUnderCardChangeNotify>(
                  R"({"user_id":"5","slot_num":2,"card_data":{"cu":"7","ca":101}})",
                  &WebSocket::RecvRoomUnderCardChangeNotify::card_data, card, 102u),
              102u);
}

// A copy of a push of the player's stars, co-op or battle record shares that record with the source.
TEST(PlayerRecordPushes, ACopySharesItsRecord) {
    // The three pushes are made by default, without any text, and already hold a record each.
    WebSocket::RecvPlayerUpdateStarR stars;
    WebSocket::RecvPlayerUpdateMultiCoopInfoR coop;
    WebSocket::RecvPlayerUpdateMultiBattleInfoR battle;
    // The copies are taken before the writes, so a value seen in a source afterwards must have
    // reached it through the shared record.
    auto starsCopy = stars;
    auto coopCopy = coop;
    auto battleCopy = battle;
    starsCopy.star_data->dance_star = 3;
    coopCopy.multi_coop_data->win = 4;
    battleCopy.multi_battle_data->rank = 5;
    // Three different values are used, one for each kind of record, and each is read back from the
    // object that was not written to.
    EXPECT_EQ(stars.star_data->dance_star, 3u);
    EXPECT_EQ(coop.multi_coop_data->win, 4u);
    EXPECT_EQ(battle.multi_battle_data->rank, 5u);
}

// Covers the 29 pushes from 4000 to 6000. Messages with single values are checked by value, and
// most of those with a list just by its length, so for the latter the test shows that the list's
// key is right and not how its elements are read.
TEST_F(RoomWire, PushesReadTheKeysOfThePlayersState) {
    Open();
    // The sample is 65535, the largest value of 16 bits, and the experience below uses 4294967295,
    // the largest of 32 bits, so a narrower field would not give the number back.
    Hear(recv_player_update_level_r, [](const auto& r) { return fmt::format("level {}", r.level); });
    Hear(recv_player_update_exp_r, [](const auto& r) { return fmt::format("exp {}", r.exp); });
    Hear(recv_player_update_stamina_r, [](const auto& r) { return fmt::format("stamina {}", r.stamina); });
    Hear(recv_player_update_stamina_recovery_time_r,
         [](const auto& r) { return fmt::format("stamina at {}", r.stamina_recovery_time); });
    // The three stars sit in one record under the keys v, d and s, and are written in that order
    // as "stars 1/2/3".
    Hear(recv_player_update_star_r, [](const auto& r) {
        return fmt::format("stars {}/{}/{}", r.star_data->vocal_star, r.star_data->dance_star,
                           r.star_data->style_star);
    });
    Hear(recv_player_update_multi_coop_info_r,
         [](const auto& r) { return fmt::format("coop {}", r.multi_coop_data->win); });
    Hear(recv_player_update_multi_battle_info_r, [](const auto& r) {
        const auto& b = *r.multi_battle_data;
        return fmt::format("battle {}/{}/{}", b.win, b.rank, b.point);
    });
    // The total of fans is a 64-bit number and arrives as a quoted string, unlike the other
    // counters here.
    Hear(recv_player_update_total_fan_r, [](const auto& r) { return fmt::format("fans {}", r.total_fan); });
    Hear(recv_player_update_battle_point_r,
         [](const auto& r) { return fmt::format("bp {}", r.battle_point); });
    Hear(recv_player_update_battle_point_recovery_time_r,
         [](const auto& r) { return fmt::format("bp at {}", r.battle_point_recovery_time); });
    // The currency type is an enum and is cast to its number, so 4 and 30 read "currency 4 30".
    Hear(recv_currency_update_amount_r,
         [](const auto& r) { return fmt::format("currency {} {}", i32(r.currency_type), r.amount); });
    // Makes a handler that writes a label and the length of one list. The list is chosen by a
    // pointer to member, so the same factory serves records of different types. Both arguments are
    // captured by value because the handler runs later; the captured view stays valid since the
    // labels are literals.
    const auto count = [](string_view what, auto list) {
        return [what, list](const auto& r) { return fmt::format("{} {}", what, (r.*list).size()); };
    };
    using W = WebSocket::RecvCardInsertR;
    Hear(recv_card_insert_r, count("cards", &W::card_list));
    // Insert and update pushes often have a list of the same name, here card_list for both 4200
    // and 4201. The label is what shows which of the two events was raised.
    Hear(recv_card_update_param_r, count("card params", &WebSocket::RecvCardUpdateParamR::card_list));
    Hear(recv_chara_insert_r, count("charas", &WebSocket::RecvCharaInsertR::chara_list));
    Hear(recv_chara_update_r, count("chara updates", &WebSocket::RecvCharaUpdateR::chara_list));
    Hear(recv_ability_insert_r, count("abilities", &WebSocket::RecvAbilityInsertR::ability_list));
    Hear(recv_skill_insert_r, count("skills", &WebSocket::RecvSkillInsertR::skill_list));
    Hear(recv_master_skill_insert_r,
         count("master skills", &WebSocket::RecvMasterSkillInsertR::master_skill_list));
    Hear(recv_master_skill_update_r,
         count("master skill updates", &WebSocket::RecvMasterSkillUpdateR::master_skill_list));
    Hear(recv_costume_insert_r, count("costumes", &WebSocket::RecvCostumeInsertR::costume_list));
    Hear(recv_costume_update_r, count("costume updates", &WebSocket::RecvCostumeUpdateR::costume_list));
    Hear(recv_item_insert_r, count("items", &WebSocket::RecvItemInsertR::item_list));
    Hear(recv_item_update_amount_r, count("item amounts", &WebSocket::RecvItemUpdateAmountR::item_list));
    // The insert 4500 and the update 4502 both use card_album_list, whereas the memorials between
    // them have a list of their own name.
    Hear(recv_album_card_insert_r, count("album cards", &WebSocket::RecvAlbumCardInsertR::card_album_list));
    Hear(recv_album_card_memorial_insert_r,
         count("memorials", &WebSocket::RecvAlbumCardMemorialInsertR::card_memorial_list));
    Hear(recv_album_card_update_r, count("album updates", &WebSocket::RecvAlbumCardUpdateR::card_album_list));
    Hear(recv_album_story_insert_r, count("stories", &WebSocket::RecvAlbumStoryInsertR::story_list));
    // The mission ids are plain numbers, so they are written out in full and not merely counted.
    Hear(recv_mission_achieve_r,
         [](const auto& r) { return fmt::format("missions {}", fmt::join(r.mission_id_list, ",")); });
    Hear(recv_title_insert_r,
         [](const auto& r) { return fmt::format("titles {}", fmt::join(r.title_list, ",")); });

    // Empty objects are enough as list elements where just the length counts. Neighbouring pushes
    // mostly have different lengths, such as 3 characters added and 1 updated. An empty list still
    // raises its event, so 4502 reads "album updates 0". The title push stands last and ends the
    // wait.
    ExpectHeard({
        {{4000, R"({"level":65535})"}, "level 65535"},
        {{4001, R"({"exp":4294967295})"}, "exp 4294967295"},
        {{4002, R"({"stamina":52})"}, "stamina 52"},
        {{4003, R"({"stamina_recovery_time":1798729200})"}, "stamina at 1798729200"},
        {{4004, R"({"star_data":{"v":1,"d":2,"s":3}})"}, "stars 1/2/3"},
        {{4005, R"({"multi_coop_data":{"w":7}})"}, "coop 7"},
        {{4006, R"({"multi_battle_data":{"w":4,"r":2,"p":150}})"}, "battle 4/2/150"},
        {{4007, R"({"total_fan":"18446744073709551615"})"}, "fans 18446744073709551615"},
        {{4009, R"({"battle_point":3})"}, "bp 3"},
        {{4010, R"({"battle_point_recovery_time":1798729300})"}, "bp at 1798729300"},
        {{4100, R"({"currency_type":4,"amount":30})"}, "currency 4 30"},
        {{4200, R"({"card_list":[{"cu":"1"},{"cu":"18446744073709551615"}]})"}, "cards 2"},
        {{4201, R"({"card_list":[{"cu":"3"}]})"}, "card params 1"},
        {{4202, R"({"chara_list":[{},{},{}]})"}, "charas 3"},
        {{4203, R"({"chara_list":[{}]})"}, "chara updates 1"},
        {{4204, R"({"ability_list":[{},{}]})"}, "abilities 2"},
        {{4205, R"({"skill_list":[{}]})"}, "skills 1"},
        {{4206, R"({"master_skill_list":[{}]})"}, "master skills 1"},
        {{4207, R"({"master_skill_list":[{},{}]})"}, "master skill updates 2"},
        {{4300, R"({"costume_list":[{}]})"}, "costumes 1"},
        {{4301, R"({"costume_list":[{},{}]})"}, "costume updates 2"},
        {{4400, R"({"item_list":[{"iu":"4"}]})"}, "items 1"},
        {{4401, R"({"item_list":[{"iu":"5"},{"iu":"6"}]})"}, "item amounts 2"},
        {{4500, R"({"card_album_list":[{}]})"}, "album cards 1"},
        {{4501, R"({"card_memorial_list":[{},{}]})"}, "memorials 2"},
        {{4502, R"({"card_album_list":[]})"}, "album updates 0"},
        {{4510, R"({"story_list":[{}]})"}, "stories 1"},
        {{5000, R"({"mission_id_list":[101,202]})"}, "missions 101,202"},
        {{6000, R"({"title_list":[3]})"}, "titles 3"},
    });
}

} // namespace
} // namespace kelm
