/*
 * Plays co-op lives and ranked battles between several producers, each with an API client and a
 * socketless link into the same game server's rooms. A test gathers a room, starts the live, sends
 * reports and then reads what reached each link, while the API clients show what was stored.
 * Reading a link empties it, so the order of sends and takes is part of each check. Time passes by
 * moving `now`, and deadlines are noticed on the rooms' Tick. Frame reading and battle outcomes
 * are also tested directly, and one test goes through a real socket.
 */
#include "core/sequence.h"
#include "platform/net/web_socket.h"
#include "protocol/messages/debug.h"
#include "protocol/messages/deck.h"
#include "protocol/messages/lobby.h"
#include "protocol/messages/player.h"
#include "protocol/messages/quest.h"
#include "realtime/messages/battle.h"
#include "realtime/messages/coop_live.h"
#include "realtime/messages/pushes.h"
#include "realtime/messages/room.h"
#include "realtime/web_socket_protocol.h"
#include "server/http_server.h"
#include "server/player.h"
#include "server/room/battle_outcome.h"
#include "server/room/room_frame.h"
#include "server/room/rooms.h"
#include "server/room_peer.h"
#include "support/loopback_listener.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace kelm::server {
namespace {

using enum RESULT_CODE;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
namespace W = WebSocket;

/// A performance that clears the sample live, and wins two of the three voltages.
constexpr string_view REPORT = R"({"total_score":400000,"vocal_score":150000,"gauge_break":1,)"
                               R"("vocal_rate":60,"dance_rate":55,"style_rate":30})";

/// The one item of this kind among `items`.
template <class Item>
Item ItemOf(const List<WireFormat::Item>& items) {
    // Works on a list already taken, so several kinds can be read from one batch; RoomPeer::Got
    // takes the waiting items itself and drops the others.
    const auto found = std::ranges::find(items, Item::Id, &WireFormat::Item::Id);
    if (found == items.end()) Throw(ErrorKind::KeyNotFound, "no item {}", Item::Id);
    return JsonManager::FromJson<Item>(found->Json);
}

/// Producers who have each signed up over the game API and opened a link to the rooms.
class RoomTest : public ServerTest {
protected:
    // The link keeps a reference to the device, so the device is declared first and destroyed
    // last, and a Producer must not move once built.
    struct Producer {
        Producer(RoomTest& test, const string& name)
            : device(test.Device(name)), link(test.game.Rooms(), device) {
            device.SignUp(name);
            // The id exists only after the sign-up, so it is filled in here and not in the
            // initialiser list.
            id = device.State().player_data.user_id;
        }
        TestClient device;
        RoomPeer link;
        u64 id = 0;
    };

    // Producers are held by pointer, so the reference returned stays valid as later ones join.
    // Their order of joining is the index that Link takes.
    Producer& Join(const string& name) {
        Producer& producer = *producers.emplace_back(std::make_unique<Producer>(*this, name));
        producer.link.Connect();
        return producer;
    }

    /// A co-op room of the sample's first live, hosted by the first producer and joined by the others, whose
    /// names begin with `prefix`.
    u32 GatherCoop(size_t members, string_view password = "", string_view prefix = "") {
        // The host is producer 0 when the list was empty before, and the tests count on that.
        RoomPeer& host = Join(fmt::format("{}host", prefix)).link;
        const auto created = [&] {
            host.Send(WebSocketProtocol::JsonSendParamRoomCreate{
                {1, ROOM_GUIDANCE_TYPE::ENJOY, string(password), "Let's go"}});
            return host.Got<W::RecvRoomCreateR>();
        }();
        EXPECT_EQ(created.result, SUCCESS);
        // The host counts as a member: 3 members are the host, guest1 and guest2. Guests report
        // ready, the host does not have to.
        for (size_t i = 1; i < members; ++i) {
            RoomPeer& guest = Join(fmt::format("{}guest{}", prefix, i)).link;
            EXPECT_EQ(guest.Try(WebSocketProtocol::JsonSendParamRoomJoin{created.room_id, string(password)}),
                      SUCCESS);
            EXPECT_EQ(guest.Try(WebSocketProtocol::JsonSendParamRoomReady{1}), SUCCESS);
        }
        // Drops the replies and notices of the gathering, so that a test finds just what its own
        // steps cause.
        TakeAll();
        return created.room_id;
    }

    /// Starts the live and has every member load it.
    void StartCoop() {
        // The host alone starts the live. What the loading brings stays on the links, so a caller
        // either reads it or calls TakeAll.
        EXPECT_EQ(Link(0).Try(WebSocketProtocol::JsonSendParamCoopLiveStart{}), SUCCESS);
        for (auto& producer : producers)
            producer->link.Send(WebSocketProtocol::JsonSendParamCoopLiveLoadComplete{});
    }

    /// Both members report the same performance, and the second asks for her result: what reaches her.
    List<WireFormat::Item> EndCoopAndAskResult() {
        // The live is settled with the last member's report, so in a room of two both must be in
        // before the result is asked for.
        Link(0).Send(WebSocketProtocol::JsonSendParamCoopLiveEnd{string(REPORT)});
        Link(1).Send(WebSocketProtocol::JsonSendParamCoopLiveEnd{string(REPORT)});
        // Clears the notices of the end, so the list returned begins with the answer to the result
        // request.
        TakeAll();
        Link(1).Send(WebSocketProtocol::JsonSendParamCoopLiveResult{});
        return Link(1).Take();
    }

    // Goes through at(), so an index beyond the joined producers throws instead of reading past
    // the list.
    RoomPeer& Link(size_t index) { return producers.at(index)->link; }
    void TakeAll() {
        for (auto& producer : producers) producer->link.Take();
    }

    // Destroyed before the game server in the base class, which the links need: a link that is
    // still open tells the rooms it is closed as it goes.
    List<std::unique_ptr<Producer>> producers;
};

// Bad first frames on a new link are answered with one error and a closed link; the same kind of
// frame on a connected link costs an error alone. Between the two, a second link of one account
// takes the place of the first.
TEST_F(RoomTest, StrangersAndForgersAreRefusedAndShownTheDoor) {
    Producer& mallory = Join("mallory");
    Producer& victim = Join("victim");
    // The result of the one item the peer heard, if it came under `id`. The item is whole, as the client
    // reads it: a refused reply carries every key of its record.
    const auto refusal = [](RoomPeer& peer, i32 id = W::RecvErrorNotify::Id) {
        const List<WireFormat::Item> items = peer.Take();
        // No case expects SUCCESS, so returning it for a missing, extra or differently numbered
        // item makes the comparison fail.
        if (items.size() != 1 || items[0].Id != id) return SUCCESS;
        const MessageCatalogue& catalogue = WebSocketProtocol::Catalogue();
        EXPECT_NO_THROW(catalogue.Decode(*catalogue.FindReceived(id), items[0].Json)) << items[0].Json;
        return JsonManager::FromJson<W::RecvErrorNotify>(items[0].Json).result;
    };
    constexpr i32 CONNECT_R = 101, ROOM_JOIN_R = 1011, ROOM_LEAVE_R = 1014, ERROR_NOTIFY = 1;

    // Where the request id can be read and is a known request, the refusal comes as that request's
    // reply; a wrong signature or an id that is no request is answered with the general error.
    const struct {
        string_view what;
        std::function<void(RoomPeer&)> send;
        i32 answeredAs;
        RESULT_CODE expected;
    } cases[] = {
        {"a CONNECT naming another account",
         [&](RoomPeer& peer) {
             // The session is a real one but belongs to another account than the id beside it.
             peer.Send(WebSocketProtocol::JsonSendParamConnect{
                 victim.id, KelmUtils::ExtractSessionId(mallory.device.Cookie), {}, {}});
         },
         CONNECT_R, ERROR_SESSION},
        {"a made-up session",
         [&](RoomPeer& peer) {
             peer.Send(WebSocketProtocol::JsonSendParamConnect{victim.id, "0123abcd", {}, {}});
         },
         CONNECT_R, ERROR_SESSION},
        {"a request before CONNECT",
         [](RoomPeer& peer) { peer.Send(WebSocketProtocol::JsonSendParamRoomLeave{}); }, ROOM_LEAVE_R,
         ERROR_SESSION},
        {"a room join before CONNECT",
         [](RoomPeer& peer) {
             peer.Send(WebSocketProtocol::JsonSendParamRoomJoin{4, "pw"});
         },
         ROOM_JOIN_R, ERROR_SESSION},
        {"a forged signature",
         [](RoomPeer& peer) { peer.SendRaw(WebSocketProtocol::JsonSendParamPing::Id, "{}", "guess"); },
         ERROR_NOTIFY, ERROR_PROTOCOL_IRREGULARITY},
        {"JSON that does not fit",
         [](RoomPeer& peer) {
             // The frame is well formed and correctly signed; it is the list in place of a number
             // that the record can't take.
             peer.SendRaw(WebSocketProtocol::JsonSendParamConnect::Id, R"({"user_id":[1]})");
         },
         CONNECT_R, ERROR_PROTOCOL_IRREGULARITY},
        {"an id that is no request", [](RoomPeer& peer) { peer.SendRaw(W::RecvRoomJoinNotify::Id, "{}"); },
         ERROR_NOTIFY, ERROR_PROTOCOL_IRREGULARITY},
    };
    for (const auto& [what, send, answeredAs, expected] : cases) {
        // The description doubles as the device name, so each case has a client of its own that
        // has not signed up.
        TestClient stranger = Device(string(what));
        RoomPeer peer(game.Rooms(), stranger);
        peer.Open();
        send(peer);
        EXPECT_EQ(refusal(peer, answeredAs), expected) << what;
        EXPECT_TRUE(peer.isClosed) << what;
    }

    // Nothing was taken over: the victim's own link still speaks for her.
    EXPECT_EQ(victim.link.Try(WebSocketProtocol::JsonSendParamPlayerIdBattleRoomCreate{}), SUCCESS);
    EXPECT_FALSE(victim.link.isClosed);
    // A second link of the same producer takes over, and the first no longer speaks for her.
    RoomPeer second(game.Rooms(), victim.device);
    second.Connect();
    EXPECT_TRUE(victim.link.isClosed);
    // The closed flag does not stop the test link from passing frames on, so this checks that the
    // server itself no longer accepts it.
    victim.link.Send(WebSocketProtocol::JsonSendParamRoomLeave{});
    EXPECT_EQ(refusal(victim.link, ROOM_LEAVE_R), ERROR_SESSION);
    EXPECT_EQ(second.Try(WebSocketProtocol::JsonSendParamRoomLeave{}), SUCCESS);

    // A connected producer is told of a bad frame, and kept.
    mallory.link.SendRaw(WebSocketProtocol::JsonSendParamPing::Id, "{}", "guess");
    // The same forged ping closed the stranger's link above.
    EXPECT_EQ(refusal(mallory.link), ERROR_PROTOCOL_IRREGULARITY);
    EXPECT_FALSE(mallory.link.isClosed);
}

TEST(RoomFrame, ReadsTheClientsFormAndNothingElse) {
    const string param = Base64Encoder::Encode("{}");
    // The signature covers the Base64 text of the parameter, not the JSON inside it.
    const string hash = KelmUtils::CreateHash(param, Packer::GetHashKey());
    // An empty fault marks the readable form. The three fields must come in this order, with
    // nothing missing and nothing after them.
    const struct {
        string text;
        optional<FrameFault> fault;
    } cases[] = {
        {"rpc=20&param=" + param + "&hash=" + hash, {}},
        {"rpc=20&param=" + param + "&hash=" + string(64, '0'), FrameFault::WrongSignature},
        {"rpc=20&param=" + param, FrameFault::Unreadable},
        {"param=" + param + "&rpc=20&hash=" + hash, FrameFault::Unreadable},
        {"rpc=20&param=" + param + "&hash=" + hash + "&more=1", FrameFault::Unreadable},
        {"rpc=x&param=" + param + "&hash=" + hash, FrameFault::Unreadable},
        {"rpc=20&param=%%%&hash=" + KelmUtils::CreateHash("%%%", Packer::GetHashKey()),
         FrameFault::Unreadable},
    };
    for (const auto& [text, fault] : cases) {
        // With true the bytes are read as plain text; with false they must be in the packed form,
        // as the last two checks show.
        const auto read = ReadClientFrame(ToBytes(text), true);
        if (fault) {
            // A frame that was accepted by mistake becomes an empty optional here, so the case
            // fails with its text instead of throwing from std::get.
            EXPECT_EQ(std::get_if<FrameFault>(&read) ? optional(std::get<FrameFault>(read)) : std::nullopt,
                      fault)
                << text;
        } else {
            ASSERT_TRUE(std::holds_alternative<ClientFrame>(read)) << text;
            EXPECT_EQ(std::get<ClientFrame>(read).rpc, 20);
            EXPECT_EQ(std::get<ClientFrame>(read).json, "{}");
        }
    }
    EXPECT_TRUE(std::holds_alternative<ClientFrame>(ReadClientFrame(Packer::PackText(cases[0].text), false)));
    EXPECT_EQ(std::get<FrameFault>(ReadClientFrame(ToBytes(cases[0].text), false)), FrameFault::Unreadable);
}

// Follows one room through refused joins, a join, the lobby search and a removal, checking each
// time what the member, the host and the lobby are shown.
TEST_F(RoomTest, MembersGatherAndTheHostRemovesOne) {
    const u32 roomId = GatherCoop(1, "1234");
    RoomPeer& host = Link(0);
    RoomPeer& wrong = Join("wrong").link;
    EXPECT_EQ(wrong.Try(WebSocketProtocol::JsonSendParamRoomJoin{roomId, "9999"}),
              ERROR_ROOM_PASSWORD_INVALID);
    EXPECT_EQ(wrong.Try(WebSocketProtocol::JsonSendParamRoomJoin{roomId + 1, "1234"}), ERROR_ROOM_NOT_EXISTS);
    // Being in a room already decides the answer, whatever the new room's settings are.
    EXPECT_EQ(
        host.Try(WebSocketProtocol::JsonSendParamRoomCreate{{1, ROOM_GUIDANCE_TYPE::ENJOY, "12ab", ""}}),
        ERROR_ROOM_ALREADY_JOIN);

    RoomPeer& guest = Join("guest").link;
    // A minute passes before the join so that the new expiry differs from the one set when the
    // room was made.
    now += 60;
    guest.Send(WebSocketProtocol::JsonSendParamRoomJoin{roomId, "1234"});
    const RoomDataP room = guest.Got<W::RecvRoomJoinR>().room_data;
    ASSERT_EQ(room.user_list.size(), 2u);
    EXPECT_EQ(room.user_list[0].position_type, POSITION_TYPE::CENTER);
    EXPECT_EQ(room.user_list[1].position_type, POSITION_TYPE::LEFT_FRONT);
    EXPECT_EQ(room.user_list[1].player_summary_data->name, "guest");
    // A member's deck as her game holds it: the centre card, then the unit's other cards and the under cards,
    // which the computer's seats play from the host's.
    const MainDeckDataP& hostDeck = producers[0]->device.State().main_deck_data;
    const DeckDataP& shown = *room.user_list[0].deck_data;
    EXPECT_EQ(shown.main_card_data->card_uniqid, hostDeck.card_uniqid_list.at(0));
    List<u64> unders;
    // An under slot without a card counts as 0, the value the deck's own list is compared with.
    for (const BattleCardDataP& slot : shown.under_card_list)
        unders.push_back(slot.card_data.empty() ? 0 : slot.card_data[0].card_uniqid);
    // Starts after the first card, which sits in the centre: for a unit of five, the other four
    // come first and the deck's under cards after them.
    List<u64> expected(hostDeck.card_uniqid_list.begin() + 1, hostDeck.card_uniqid_list.end());
    expected.insert(expected.end(), hostDeck.under_card_uniqid_list.begin(),
                    hostDeck.under_card_uniqid_list.end());
    EXPECT_EQ(unders, expected);
    // Taking a member, the room waits longer.
    EXPECT_EQ(room.expire, now + ROOM_LIFETIME);
    // Taken once and searched twice, because a second take would no longer find the join notice.
    const List<WireFormat::Item> told = host.Take();
    EXPECT_EQ(JsonManager::FromJson<W::RecvRoomUpdateExpireNotify>(
                  FindBy(told, &WireFormat::Item::Id, W::RecvRoomUpdateExpireNotify::Id)->Json)
                  .room_expire,
              now + ROOM_LIFETIME);
    const auto joined = JsonManager::FromJson<W::RecvRoomJoinNotify>(
                            FindBy(told, &WireFormat::Item::Id, W::RecvRoomJoinNotify::Id)->Json)
                            .user_list;
    // The others are told of the newcomer alone, not of the whole list that she received herself.
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0].player_summary_data->user_id, producers.back()->id);

    // The lobby finds it, and tells nobody its password.
    producers[0]->device.Do(RecvRoomSearch{1, ROOM_GUIDANCE_TYPE::NONE, ""});
    const auto found = producers[0]->device.Got<RecvRoomSearchR>().room_list;
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].room_id, roomId);
    EXPECT_EQ(found[0].password_flag, 1);
    EXPECT_EQ(found[0].room_setting_data->password, "");
    // The host and the guest; the producer who gave the wrong password is not counted.
    EXPECT_EQ(found[0].user_num, 2);
    EXPECT_EQ(found[0].server_url, "127.0.0.1"); // the test's requests name no host

    // The right to remove is checked before the target: a guest who names the host hears that she
    // is not the host, while the host naming herself hears that the host can't be removed.
    EXPECT_EQ(guest.Try(WebSocketProtocol::JsonSendParamRoomKick{producers[0]->id}), ERROR_ROOM_HOST_ONLY);
    EXPECT_EQ(host.Try(WebSocketProtocol::JsonSendParamRoomKick{producers[0]->id}), ERROR_ROOM_KICK_HOST);
    EXPECT_EQ(host.Try(WebSocketProtocol::JsonSendParamRoomKick{producers.back()->id}), SUCCESS);
    EXPECT_THAT(guest.TakeIds(), ElementsAre(W::RecvRoomKickNotify::Id));
    // The removed guest keeps her link and can still send, but she is no longer in a room.
    EXPECT_EQ(guest.Try(WebSocketProtocol::JsonSendParamRoomReady{1}), ERROR_ROOM_NOT_JOIN);
}

TEST_F(RoomTest, AMembersCardChangesReachTheOthersAndOnlyHerOwnCardsAreTaken) {
    GatherCoop(2);
    const LoadDataP guest = producers[1]->device.State();
    const u64 mainCard = guest.main_deck_data.card_uniqid_list.at(0);
    // Looks for a card that is neither her centre card nor one of the deck's under cards.
    const u64 other = Find(guest.card_list, [&](const CardDataP& card) {
                          return card.card_uniqid != mainCard &&
                                 !Contains(guest.main_deck_data.under_card_uniqid_list, card.card_uniqid);
                      }).card_uniqid;
    // The unit's other cards come first among the under cards.
    const size_t slots =
        guest.main_deck_data.card_uniqid_list.size() - 1 + guest.main_deck_data.under_card_uniqid_list.size();
    const u64 strangers = producers[0]->device.State().card_list.at(0).card_uniqid;

    // Slots count from 1, and card 0 empties a slot. The cases run in order on one room, so the
    // last one takes away what the first one placed.
    const struct {
        u8 slot;
        u64 card;
        RESULT_CODE expected;
    } cases[] = {
        {1, other, SUCCESS},
        {1, strangers, ERROR_CARD_NOT_FOUND},
        {1, mainCard, ERROR_CARD_IN_DECK},
        {0, other, ERROR_ROOM_PARAM_INVALID},
        {static_cast<u8>(slots + 1), 0, ERROR_ROOM_PARAM_INVALID}, // nothing there to take away
        {static_cast<u8>(slots + 2), other, ERROR_ROOM_PARAM_INVALID},
        {1, 0, SUCCESS},
    };
    for (const auto& [slot, card, expected] : cases)
        EXPECT_EQ(Link(1).Try(WebSocketProtocol::JsonSendParamRoomUnderCardChange{slot, card}), expected)
            << int(slot) << " " << card;

    // The two accepted changes are passed on, each followed by the new total; the five refused
    // ones leave no trace with the other member.
    const List<i32> heard = Link(0).TakeIds();
    EXPECT_THAT(heard, ElementsAre(W::RecvRoomUnderCardChangeNotify::Id, W::RecvPlayerTotalParamNotify::Id,
                                   W::RecvRoomUnderCardRemoveNotify::Id, W::RecvPlayerTotalParamNotify::Id));
}

TEST_F(RoomTest, MovesReachEveryMemberNamingTheSeatAndRatesReachNobody) {
    GatherCoop(3);
    StartCoop();
    // StartCoop leaves the start notice on the links, so it can still be read here for all three.
    for (size_t i = 0; i < 3; ++i) {
        const auto begun = Link(i).Got<W::RecvCoopLiveLoadCompleteNotify>();
        EXPECT_EQ(begun.host_user_id, producers[0]->id);
        EXPECT_EQ(begun.user_id_list.size(), 3u);
    }

    const LiveAppealDataP appeal{0, 1200, 300, 40, 5, 10, 0, 1};
    // A member's own move names no seat, the room fills it in from the sender; a move for the
    // computer has to name one.
    Link(1).Send(WebSocketProtocol::JsonSendParamCoopLiveUseAppeal{appeal});
    Link(0).Send(WebSocketProtocol::JsonSendParamCoopLiveCpuUseAppeal{POSITION_TYPE::RIGHT_SIDE, appeal});
    Link(0).Send(WebSocketProtocol::JsonSendParamCoopLiveUpdateVoltageRate{{1, 2, 3}});
    // The senders are in the loop too: a move also comes back to the one who made it.
    for (size_t i = 0; i < 3; ++i) {
        List<POSITION_TYPE> seats;
        for (const WireFormat::Item& item : Link(i).Take()) {
            // The rates would arrive under their request's id if the room passed them on.
            EXPECT_NE(item.Id, WebSocketProtocol::JsonSendParamCoopLiveUpdateVoltageRate::Id);
            if (item.Id == W::RecvCoopLiveUseAppealNotify::Id) {
                const auto notify = JsonManager::FromJson<W::RecvCoopLiveUseAppealNotify>(item.Json);
                EXPECT_EQ(JsonManager::ToJson(notify.live_appeal_data), JsonManager::ToJson(appeal));
                seats.push_back(notify.position_type);
            }
        }
        EXPECT_THAT(seats, ElementsAre(POSITION_TYPE::LEFT_FRONT, POSITION_TYPE::RIGHT_SIDE)) << i;
    }

    // A guest may not speak for the computer, the host not for a member's seat, and nobody with an unknown
    // appeal.
    EXPECT_EQ(Link(1).Try(WebSocketProtocol::JsonSendParamCoopLiveCpuChangeTarget{POSITION_TYPE::RIGHT_SIDE,
                                                                                  PARAM_TYPE::VOCAL}),
              ERROR_ROOM_HOST_ONLY);
    EXPECT_EQ(Link(0).Try(WebSocketProtocol::JsonSendParamCoopLiveCpuChangeTarget{POSITION_TYPE::LEFT_FRONT,
                                                                                  PARAM_TYPE::VOCAL}),
              ERROR_ROOM_PARAM_INVALID);
    // The id is the one field given here and the rest of the appeal stays at its defaults.
    EXPECT_EQ(Link(2).Try(WebSocketProtocol::JsonSendParamCoopLiveUseAppeal{{.live_appeal_id = 987654321}}),
              ERROR_ROOM_PARAM_INVALID);
    // None of the refused moves was passed on, neither the host's nor the other guest's.
    EXPECT_TRUE(Link(1).Take().empty());
}

TEST_F(RoomTest, WhatIsOwedWhileAFrameIsOnItsWayLeavesInOneFrameAfterIt) {
    GatherCoop(3);
    StartCoop();
    TakeAll();
    RoomPeer& slow = Link(2);
    // Stands for a socket whose last frame is still going out; the room has to keep back what it
    // owes this link.
    slow.isSending = true;
    const LiveAppealDataP appeal{0, 1200, 300, 40, 5, 10, 0, 1};
    Link(0).Send(WebSocketProtocol::JsonSendParamCoopLiveUseAppeal{appeal});
    // Taking also flushes the rooms, so the server has several chances to send to the slow link
    // while it is busy.
    Link(0).Take();
    Link(1).Send(WebSocketProtocol::JsonSendParamCoopLiveUseAppeal{appeal});
    Link(1).Take();
    game.Rooms().Flush();
    EXPECT_EQ(slow.FrameCount(), 0u);

    slow.isSending = false;
    game.Rooms().Flush();
    // Two moves were owed, and both leave together in a single frame.
    EXPECT_EQ(slow.FrameCount(), 1u);
    List<POSITION_TYPE> seats;
    // Each item is read as a move, so anything else owed would be counted as a third one.
    for (const WireFormat::Item& item : slow.Take())
        seats.push_back(JsonManager::FromJson<W::RecvCoopLiveUseAppealNotify>(item.Json).position_type);
    EXPECT_EQ(seats.size(), 2u);
    // The host's move was sent first, so the guest's seat comes last.
    EXPECT_EQ(seats.back(), POSITION_TYPE::LEFT_FRONT) << "in the order they were sent";
}

/// Each member reports her own points; the room pays everyone on the unit's, five seats at the members' mean.
TEST_F(RoomTest, TheUnitIsPaidOnFiveSeatsAtTheMeanOfTheReports) {
    GatherCoop(2);
    StartCoop();
    TakeAll();
    Link(0).Send(
        WebSocketProtocol::JsonSendParamCoopLiveEnd{R"({"total_score":150000,"vocal_score":150000})"});
    // Her own points on five seats would make 1250000, above the rank's upper limit, so the
    // amounts below show that the mean was used.
    Link(1).Send(
        WebSocketProtocol::JsonSendParamCoopLiveEnd{R"({"total_score":250000,"dance_score":250000})"});
    Link(1).Send(WebSocketProtocol::JsonSendParamCoopLiveResult{});
    // 5 x 200000: rank C of the sample live, between 720000 and 1020000, whose stamina is 10.
    const auto info = Link(1).Got<W::RecvCoopLiveResultInfoR>();
    EXPECT_EQ(info.fan_number, 1000u);
    // 150 experience here, then 600 coins and 300 card experience: the stamina of 10 is a factor
    // in all three.
    EXPECT_EQ(info.exp, 5u * 10 * 3);
    EXPECT_EQ(info.coin, 20u * 10 * 3);
    EXPECT_EQ(info.card_exp, 10u * 10 * 3);
}

/// A co-op win is the voltages' verdict that both result screens show, whatever rank the unit's score
/// reached; the rank alone decides the rewards.
TEST_F(RoomTest, OnlyALiveWonOnTheVoltagesCountsAsACoopWinOnEveryProfile) {
    // Holds the rates as a piece of JSON that is put into the report, and the wins expected on
    // both profiles.
    struct Case {
        string_view what, rates;
        u32 wins;
    };
    // A rate of exactly 50 counts as won: 70 and 50 make two of three, while 70 beside 40 and 45
    // makes one.
    const Case cases[] = {
        {"lost two of three", R"("vocal_rate":70,"dance_rate":40,"style_rate":45)", 0},
        {"won two of three", R"("vocal_rate":70,"dance_rate":50,"style_rate":20)", 1},
        {"lost them all", R"("vocal_rate":0,"dance_rate":0,"style_rate":0)", 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Destroying the producers closes their links, so Link(0) is the new case's host again.
        producers.clear();
        // The case's index goes into the names, as in case0host and case1host, because the
        // accounts of earlier cases remain in the same game. New accounts start without wins, so 0
        // or 1 is the whole count.
        GatherCoop(2, "", fmt::format("case{}", &each - cases));
        StartCoop();
        TakeAll();
        // Doubled braces print as single ones, and the rates fill the one placeholder between
        // them.
        const string report = fmt::format(R"({{"total_score":400000,"vocal_score":400000,{}}})", each.rates);
        for (size_t i = 0; i < 2; ++i) Link(i).Send(WebSocketProtocol::JsonSendParamCoopLiveEnd{report});
        Link(1).Send(WebSocketProtocol::JsonSendParamCoopLiveResult{});
        // Both items come in the lost cases as well, since the score of 400000 is the same
        // throughout.
        EXPECT_EQ(Link(1).Got<W::RecvCoopLiveResultInfoR>().item_list.size(), 2u) << "cleared either way";
        for (const auto& producer : producers)
            EXPECT_EQ(producer->device.State().player_data.multi_coop_data.win, each.wins);
    }
}

/// The growth screen shows the member's five unit cards: each of them grows, her idol wins the fans, and the
/// member hears of every card over the live's link.
TEST_F(RoomTest, EveryCardOfTheMembersUnitGrowsAndItsIdolWinsFans) {
    GatherCoop(2);
    StartCoop();
    TakeAll();
    // A copy from before the live; `unit` refers into it, so it has to stay in place until the end
    // of the test.
    const LoadDataP before = producers[1]->device.State();
    const List<u64>& unit = before.main_deck_data.card_uniqid_list;
    ASSERT_EQ(unit.size(), 5u);
    const List<WireFormat::Item> items = EndCoopAndAskResult();
    const auto info = ItemOf<W::RecvCoopLiveResultInfoR>(items);
    ASSERT_GT(info.card_exp, 0u);
    ASSERT_GT(info.fan_number, 0u);
    const auto pushed = ItemOf<W::RecvCardUpdateParamR>(items);
    List<u64> pushedIds;
    for (const CardParamDataP& card : pushed.card_list) pushedIds.push_back(card.card_uniqid);
    // The push lists the cards in the order of the deck, the centre card first.
    EXPECT_EQ(pushedIds, unit);

    const LoadDataP after = producers[1]->device.State();
    for (const u64 id : unit) {
        const CardDataP& old = Required(FindBy(before.card_list, &CardDataP::card_uniqid, id));
        const CardDataP& now = Required(FindBy(after.card_list, &CardDataP::card_uniqid, id));
        // Each card gets the full amount from the result screen; it is not divided among the five.
        EXPECT_EQ(now.exp, old.exp + info.card_exp) << id;
        EXPECT_EQ(now.dear, old.dear + info.dear) << id;
        const u32 chara = CharaIdOf(now);
        // Reads the idol's fans from either state, so the same lookup serves before and after.
        const auto fansOf = [chara](const LoadDataP& state) {
            return Required(FindBy(state.chara_list, &CharaDataP::chara_id, chara)).sum_fan_number;
        };
        EXPECT_EQ(fansOf(after), fansOf(before) + info.fan_number) << chara;
    }
}

/// A member who swaps cards of her unit between her seat and its under slots still has five distinct cards,
/// and each of them grows once.
TEST_F(RoomTest, AfterSwapsInTheRoomEachCardOfTheUnitGrowsOnce) {
    GatherCoop(2);
    const LoadDataP before = producers[1]->device.State();
    const List<u64>& unit = before.main_deck_data.card_uniqid_list;
    ASSERT_EQ(unit.size(), 5u);
    // The seat holds unit[0] and its first under slots unit[1] to unit[4].
    EXPECT_EQ(Link(1).Try(WebSocketProtocol::JsonSendParamRoomMainCardChange{unit[1]}), SUCCESS);
    // Slot 2 held unit[2]. Putting unit[0] there must neither drop a card of the unit nor leave
    // one in two places.
    EXPECT_EQ(Link(1).Try(WebSocketProtocol::JsonSendParamRoomUnderCardChange{2, unit[0]}), SUCCESS);
    StartCoop();
    TakeAll();
    const List<WireFormat::Item> items = EndCoopAndAskResult();
    const auto info = ItemOf<W::RecvCoopLiveResultInfoR>(items);
    List<u64> pushedIds;
    for (const CardParamDataP& card : ItemOf<W::RecvCardUpdateParamR>(items).card_list)
        pushedIds.push_back(card.card_uniqid);
    // The swaps may change the order, so just the set of five is compared; a card listed twice
    // would fail it.
    EXPECT_THAT(pushedIds, testing::UnorderedElementsAreArray(unit));

    const LoadDataP after = producers[1]->device.State();
    // A card that was paid twice after the swaps would show double the gain here.
    for (const u64 id : unit) {
        const CardDataP& old = Required(FindBy(before.card_list, &CardDataP::card_uniqid, id));
        const CardDataP& now = Required(FindBy(after.card_list, &CardDataP::card_uniqid, id));
        EXPECT_EQ(now.exp, old.exp + info.card_exp) << id;
    }
}

TEST_F(RoomTest, TheResultIsPaidOnceAndKeptAcrossARestart) {
    GatherCoop(2);
    StartCoop();
    TakeAll();
    const u32 expBefore = producers[1]->device.State().player_data.exp;
    Link(0).Send(WebSocketProtocol::JsonSendParamCoopLiveEnd{string(REPORT)});
    // One report of two settles nothing, so the other member hears nothing yet.
    EXPECT_THAT(Link(1).TakeIds(), ElementsAre());
    Link(1).Send(WebSocketProtocol::JsonSendParamCoopLiveEnd{string(REPORT)});
    // The last report brings its own reply and the notice of the end; their order is left open.
    EXPECT_THAT(Link(1).TakeIds(),
                UnorderedElementsAre(WebSocketProtocol::JsonSendParamCoopLiveEnd::Reply::Id,
                                     W::RecvCoopLiveEndNotify::Id));

    Link(1).Send(WebSocketProtocol::JsonSendParamCoopLiveResult{});
    const List<i32> ids = Link(1).TakeIds();
    ASSERT_GE(ids.size(), 3u);
    // The result comes first and the reply that closes the request last, with the pushes between
    // them.
    EXPECT_EQ(ids.front(), W::RecvCoopLiveResultInfoR::Id);
    EXPECT_EQ(ids.back(), WebSocketProtocol::JsonSendParamCoopLiveResult::Reply::Id);
    EXPECT_THAT(ids, testing::Contains(W::RecvPlayerUpdateExpR::Id));
    EXPECT_THAT(ids, testing::Contains(W::RecvMissionAchieveR::Id)) << "a co-op live won";
    // The payout is checked through the account's experience below; the repeated request has to
    // show the same kind of result again.
    Link(1).Send(WebSocketProtocol::JsonSendParamCoopLiveResult{});
    const auto info = Link(1).Got<W::RecvCoopLiveResultInfoR>();
    EXPECT_GT(info.exp, 0u);
    EXPECT_EQ(info.item_list.size(), 2u); // the sample live's two items: the unit cleared it

    // A second request is told the same, and pays nothing more; a restart keeps what was paid.
    const u32 exp = producers[1]->device.State().player_data.exp;
    EXPECT_GT(exp, expBefore);
    // A second server on the same folders reads what the first one stored, and it shares the
    // test's clock.
    GameServer restarted{folder / "data", folder / "content"};
    restarted.Clock = [this] { return now; };
    // Assigned in place, so the link's reference to the device still holds. The uuid is kept,
    // which makes it the same account.
    producers[1]->device =
        TestClient([&](const HttpRequest& r) { return restarted.Serve(r); }, producers[1]->device.Auth.uuid);
    // The new client has no session with the restarted server yet, so it logs in before it asks
    // for anything.
    producers[1]->device.Do(RecvLogin{producers[1]->device.Auth});
    EXPECT_EQ(producers[1]->device.State().player_data.exp, exp);
}

TEST_F(RoomTest, AnotherMemberCarriesOnWhenTheHostIsLost) {
    GatherCoop(3);
    StartCoop();
    TakeAll();
    // The host's link is lost in the middle of the live, with no request to leave.
    Link(0).Drop();
    for (size_t i : {1, 2}) {
        const List<WireFormat::Item> items = Link(i).Take();
        // Two items in this order: first who left, then who is host now. The role passes to the
        // guest who joined first.
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(JsonManager::FromJson<W::RecvRoomLeaveNotify>(items[0].Json).user_id, producers[0]->id);
        EXPECT_EQ(JsonManager::FromJson<W::RecvCoopLiveChangeHostNotify>(items[1].Json).user_id,
                  producers[1]->id);
    }
    // The new host plays the seat that was left, and the live ends when those who stayed have ended. One who
    // ended and went is paid all the same.
    EXPECT_EQ(Link(1).Try(WebSocketProtocol::JsonSendParamCoopLiveCpuChangeTarget{POSITION_TYPE::CENTER,
                                                                                  PARAM_TYPE::DANCE}),
              SUCCESS);
    Link(2).Send(WebSocketProtocol::JsonSendParamCoopLiveEnd{string(REPORT)});
    // Read before the last member's report, which is what settles the live, so a later rise is her
    // pay.
    const u32 exp = producers[2]->device.State().player_data.exp;
    Link(2).Drop();
    Link(1).Send(WebSocketProtocol::JsonSendParamCoopLiveEnd{string(REPORT)});
    EXPECT_THAT(Link(1).TakeIds(), testing::Contains(W::RecvCoopLiveEndNotify::Id));
    // She is paid without a link and without having asked for a result.
    EXPECT_GT(producers[2]->device.State().player_data.exp, exp);
}

/// The room can tell nobody whose link is gone what the live paid her, so her next API reply does, once,
/// before its own pushes: one lost before the live was settled, and one lost after it without asking for her
/// result.
TEST_F(RoomTest, OneWhoEndedAndIsLostHearsHerPayFromTheApi) {
    GatherCoop(3);
    StartCoop();
    TakeAll();
    Link(1).Send(WebSocketProtocol::JsonSendParamCoopLiveEnd{string(REPORT)});
    // Lost after her report but before the live is settled, so the pay comes while she has no
    // link.
    Link(1).Drop();
    Link(2).Send(WebSocketProtocol::JsonSendParamCoopLiveEnd{string(REPORT)});
    Link(0).Send(WebSocketProtocol::JsonSendParamCoopLiveEnd{string(REPORT)});
    Link(2).Send(WebSocketProtocol::JsonSendParamCoopLiveResult{});
    EXPECT_THAT(Link(2).TakeIds(), testing::Contains(W::RecvPlayerUpdateExpR::Id));
    Link(2).Drop();
    // Lost after the live was settled, without having asked for the result.
    Link(0).Drop();

    for (const size_t lost : {0, 1}) {
        TestClient& device = producers[lost]->device;
        // The request itself has nothing to do with the live; the owed push comes along with its
        // reply.
        device.Do(RecvQuestGetBannerList{});
        ASSERT_TRUE(device.Has<RecvPlayerUpdateExpR>()) << lost;
        // Kept in a local because asking for the state below replaces this reply.
        const u32 pushed = device.Got<RecvPlayerUpdateExpR>().exp;
        // The reply to the request stays the last item, and what was owed goes before it.
        EXPECT_EQ(device.Items.back().Id, RecvQuestGetBannerList::Reply::Id) << lost;
        EXPECT_EQ(pushed, device.State().player_data.exp) << lost;
        // Looks at the reply to the state request just made, the second one since the live.
        EXPECT_FALSE(device.Has<RecvPlayerUpdateExpR>()) << lost << ": told once";
    }
    // Her link told the one who asked.
    producers[2]->device.Do(RecvQuestGetBannerList{});
    EXPECT_FALSE(producers[2]->device.Has<RecvPlayerUpdateExpR>());
}

TEST_F(RoomTest, ALiveGoesOnWithoutAMemberWhoDoesNotLoadOrEnd) {
    GatherCoop(2);
    // Starts the live by hand, because StartCoop would have both members load it.
    EXPECT_EQ(Link(0).Try(WebSocketProtocol::JsonSendParamCoopLiveStart{}), SUCCESS);
    Link(0).Send(WebSocketProtocol::JsonSendParamCoopLiveLoadComplete{});
    TakeAll();
    // Reaching the limit exactly is enough, and it takes a Tick for the room to notice.
    now += LOADING_PATIENCE;
    game.Rooms().Tick();
    const auto begun = Link(0).Got<W::RecvCoopLiveLoadCompleteNotify>();
    // The live begins with those who have loaded, here the host alone.
    EXPECT_THAT(begun.user_id_list, ElementsAre(producers[0]->id));
    // The seat of the one left out is the computer's now.
    EXPECT_EQ(Link(0).Try(WebSocketProtocol::JsonSendParamCoopLiveCpuChangeTarget{POSITION_TYPE::LEFT_FRONT,
                                                                                  PARAM_TYPE::VOCAL}),
              SUCCESS);
    EXPECT_EQ(Link(1).Try(WebSocketProtocol::JsonSendParamCoopLiveUseAppeal{}), ERROR_ROOM_NOT_JOIN);
    // Her screen, which waits for the live to start, hears that the room is lost to her.
    EXPECT_TRUE(Link(1).isClosed);
    // The host loaded in time, so her link stays open and the live goes on for her.
    EXPECT_FALSE(Link(0).isClosed);

    // Nor does the live wait for ever for its end.
    now += PLAYING_PATIENCE;
    game.Rooms().Tick();
    // The host never reported an end; the time limit brings the notice in place of her report.
    EXPECT_THAT(Link(0).TakeIds(), ElementsAre(W::RecvCoopLiveEndNotify::Id));
}

/// When nobody has loaded in time, the live is over for all, the host too, and each screen hears so.
TEST_F(RoomTest, ALiveThatNobodyLoadsInTimeLetsEveryMemberGo) {
    GatherCoop(3);
    EXPECT_EQ(Link(0).Try(WebSocketProtocol::JsonSendParamCoopLiveStart{}), SUCCESS);
    // Nobody reports loading after the start, which leaves the room without a single player at the
    // limit.
    TakeAll();
    now += LOADING_PATIENCE;
    game.Rooms().Tick();
    for (const size_t member : {0, 1, 2}) {
        EXPECT_TRUE(Link(member).isClosed) << member;
        // The links are closed without a start notice, since no live began.
        EXPECT_THAT(Link(member).TakeIds(),
                    testing::Not(testing::Contains(W::RecvCoopLiveLoadCompleteNotify::Id)))
            << member;
    }
    // The room is gone from the lobby too, not left behind empty.
    EXPECT_TRUE(game.Rooms().FindCoopRooms(0, ROOM_GUIDANCE_TYPE::NONE, "").empty());
}

// Runs a whole ranked battle: the search, joining, readiness, loading, a move, both reports and
// both results, then checks the points on the accounts.
TEST_F(RoomTest, TwoProducersArePairedAndTheBetterVoltagesWin) {
    RoomPeer& first = Join("first").link;
    RoomPeer& second = Join("second").link;
    // A ranked battle costs a battle point, which one must have.
    game.AllowsCheats = true;
    // Without a point the search is refused; with one point it is accepted, so the account ends at
    // 0.
    producers[1]->device.Do(RecvCheatCommand{"UPDATE_BATTLE_POINT", {"0"}});
    EXPECT_EQ(second.Try(WebSocketProtocol::JsonSendParamRankBattleSearch{}), ERROR_DATA_MISMATCH);
    producers[1]->device.Do(RecvCheatCommand{"UPDATE_BATTLE_POINT", {"1"}});
    const u16 points = producers[0]->device.State().player_data.battle_point;

    // The one who searches first waits and becomes the host once a second producer searches.
    EXPECT_EQ(first.Try(WebSocketProtocol::JsonSendParamRankBattleSearch{}), SUCCESS);
    second.Send(WebSocketProtocol::JsonSendParamRankBattleSearch{});
    const auto matched = first.Got<W::RecvRankBattleMatchingNotify>();
    EXPECT_EQ(matched.is_host, 1);
    EXPECT_EQ(matched.server_url, "127.0.0.1:3000");
    EXPECT_EQ(second.Got<W::RecvRankBattleMatchingNotify>().is_host, 0);

    // The guest joins with the room id from the host's notice, and each of them is then shown the
    // other.
    second.Send(WebSocketProtocol::JsonSendParamRankBattleRoomJoin{matched.room_id});
    EXPECT_EQ(second.Got<W::RecvRankBattleRoomJoinR>().user_data.player_summary_data->name, "first");
    EXPECT_EQ(first.Got<W::RecvBattleRoomJoinNotify>().user_data.player_summary_data->name, "second");

    first.Send(WebSocketProtocol::JsonSendParamBattleReady{1});
    EXPECT_EQ(second.Got<W::RecvBattleReadyNotify>().ready_flag, 1);
    // The live starts when the second of the two is ready; until then the first one's readiness is
    // just passed on.
    second.Send(WebSocketProtocol::JsonSendParamBattleReady{1});
    const auto started = first.Got<W::RecvBattleLiveStartNotify>();
    EXPECT_NE(started.music_id, 0u);
    EXPECT_EQ(started.battle_user_card_list.size(), 10u);
    first.Send(WebSocketProtocol::JsonSendParamBattleLiveLoadComplete{});
    second.Send(WebSocketProtocol::JsonSendParamBattleLiveLoadComplete{});
    // Empties the host's link after the loading, before the move she is to be told of.
    first.Take();
    second.Send(WebSocketProtocol::JsonSendParamBattleLiveChangeTarget{PARAM_TYPE::STYLE});
    EXPECT_EQ(first.Got<W::RecvBattleLiveChangeTargetNotify>().user_id, producers[1]->id);

    // The host scored more, but the guest's voltages won two of three: each reports only her own side, and
    // the room reads both.
    const auto report = [](string_view scores, string_view rates) {
        // The outer braces are doubled for the formatter, which leaves two placeholders: the
        // scores and the rates.
        return WebSocketProtocol::JsonSendParamBattleLiveEnd{fmt::format(
            R"({{{},{},"gauge_break":0,"appeal_count":9,"special_appeal_count":1,"counter_count":2,)"
            R"("condition":500,"continue_count":0,"total_param":0,"card_list":[null,null,null,null,null,)"
            R"(null,null,null,null,null]}})",
            scores, rates)};
    };
    // She scored 9000 against 8000 but leads in one rate of three, 70 to 30; she trails 40 to 60
    // and 45 to 55.
    first.Send(report(R"("total_score":9000,"vocal_score":3000,"dance_score":3000,"style_score":3000)",
                      R"("vocal_rate":40,"dance_rate":45,"style_rate":70)"));
    second.Send(report(R"("total_score":8000,"vocal_score":4000,"dance_score":2000,"style_score":2000)",
                       R"("vocal_rate":60,"dance_rate":55,"style_rate":30)"));
    first.Take();
    first.Send(WebSocketProtocol::JsonSendParamBattleLiveResult{});
    EXPECT_EQ(first.Got<W::RecvBattleLiveResultInfoR>().live_result, LIVE_RESULT_TYPE::LOSE);
    second.Take();
    second.Send(WebSocketProtocol::JsonSendParamBattleLiveResult{});
    const List<WireFormat::Item> items = second.Take();
    const auto ids = items | std::views::transform(&WireFormat::Item::Id);
    // Other pushes may come along, so it is enough that these two are among the items.
    EXPECT_THAT(
        List<i32>(ids.begin(), ids.end()),
        testing::IsSupersetOf({W::RecvBattleLiveResultInfoR::Id, W::RecvPlayerUpdateMultiBattleInfoR::Id}));
    const auto won = JsonManager::FromJson<W::RecvBattleLiveResultInfoR>(
        FindBy(items, &WireFormat::Item::Id, W::RecvBattleLiveResultInfoR::Id)->Json);
    EXPECT_EQ(won.live_result, LIVE_RESULT_TYPE::WIN);
    // A new account starts without battle points in this record, so its total equals what the win
    // gave.
    EXPECT_EQ(producers[1]->device.State().player_data.multi_battle_data.point, u32(won.battle_point));
    // The battle took one point from each of them, the loser as well as the winner.
    EXPECT_EQ(producers[0]->device.State().player_data.battle_point, points - 1);
    EXPECT_EQ(producers[1]->device.State().player_data.battle_point, 0);
}

TEST(BattleOutcome, TwoOfThreeVoltagesWinAndTheHostTakesATieAsTheScreensDecide) {
    using enum LIVE_RESULT_TYPE;
    const auto finished = [](VoltageRateDataP rates) { return BattleSide{true, rates}; };
    // A side left at its defaults has not finished and has no rates of its own.
    const BattleSide gone;
    struct Case {
        string_view what;
        BattleSide host, guest;
        LIVE_RESULT_TYPE forHost, forGuest;
    };
    // With both sides finished, their rates are compared one by one and an even one goes to the
    // host: 50, 49, 60 against 50, 51, 40 gives her two. With one side gone, the other's rates are
    // set against what is left of 100: a guest's 40 stands against 60, and a host's 60 against 40.
    // The one draw is when neither finished.
    const Case cases[] = {
        {"two of three for the host", finished({60, 55, 30}), finished({40, 45, 70}), WIN, LOSE},
        {"two of three for the guest, whatever the totals", finished({90, 45, 49}), finished({10, 55, 51}),
         LOSE, WIN},
        {"even voltages go to the host", finished({50, 50, 50}), finished({50, 50, 50}), WIN, LOSE},
        {"one even voltage and one won", finished({50, 49, 60}), finished({50, 51, 40}), WIN, LOSE},
        {"one even voltage and two lost", finished({50, 49, 40}), finished({50, 51, 60}), LOSE, WIN},
        {"each side's own rates are read", finished({40, 40, 60}), finished({30, 30, 70}), WIN, LOSE},
        {"a guest who stayed is reckoned against the rest of her gauges", gone, finished({40, 40, 40}), WIN,
         LOSE},
        {"and takes even voltages as lost", gone, finished({50, 50, 50}), WIN, LOSE},
        {"or wins two of three", gone, finished({51, 51, 10}), LOSE, WIN},
        {"a host who stayed is paid as her screen shows, lost", finished({10, 10, 10}), gone, LOSE, WIN},
        {"or won", finished({60, 40, 60}), gone, WIN, LOSE},
        {"neither finished", gone, gone, DRAW, DRAW},
        {"rates past 100 count as 100", finished({1000, 0, 0}), finished({0, 100, 100}), LOSE, WIN},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The last argument chooses the side the result is told from: true for the host, false for
        // the guest.
        EXPECT_EQ(BattleOutcome(each.host, each.guest, true), each.forHost);
        EXPECT_EQ(BattleOutcome(each.host, each.guest, false), each.forGuest);
    }
}

// Gives the first producer a smaller deck than the second, so that the two totals shown can't be
// mistaken for each other.
TEST_F(RoomTest, ABattleRoomShowsEachProducersUnitAsItIsNow) {
    RoomPeer& first = Join("first").link;
    RoomPeer& second = Join("second").link;
    // A new account's unit is ten level 1 cards, each the initial table's values as the level's base and
    // again as its own addition; the five in front, without the five under them, have three of 6310 and two
    // of 6250, and all ten 62560.
    MainDeckDataP deck = producers[0]->device.State().main_deck_data;
    // Card 0 leaves a slot empty, so just the five cards in front count for the first producer.
    std::ranges::fill(deck.under_card_uniqid_list, 0);
    producers[0]->device.Do(RecvSetMainDeckData{deck});

    EXPECT_EQ(first.Try(WebSocketProtocol::JsonSendParamRankBattleSearch{}), SUCCESS);
    second.Send(WebSocketProtocol::JsonSendParamRankBattleSearch{});
    const auto matched = first.Got<W::RecvRankBattleMatchingNotify>();
    second.Take();
    second.Send(WebSocketProtocol::JsonSendParamRankBattleRoomJoin{matched.room_id});
    // The guest is shown the host's total: three times 6310 and twice 6250 make 31430.
    EXPECT_EQ(second.Got<W::RecvRankBattleRoomJoinR>().user_data.player_summary_data->total_param, 31430u);
    // The host is shown the guest's untouched unit with its ten cards.
    EXPECT_EQ(first.Got<W::RecvBattleRoomJoinNotify>().user_data.player_summary_data->total_param, 62560u);
}

TEST_F(RoomTest, TheLobbyHandsOutThisAddress) {
    TestClient& device = Join("lobby").device;
    EXPECT_EQ(device.Do(RecvMatchingGetServerInfo{}).Got<RecvMatchingGetServerInfoR>().server_url,
              "127.0.0.1");
    // Searching by a player id that has no room open gives the same error as joining an unknown
    // room.
    EXPECT_EQ(device.Try(RecvRoomSearchPlayerId{"10000000"}), ERROR_ROOM_NOT_EXISTS);
    device.Do(RecvCoopLiveGetList{});
    EXPECT_THAT(device.Got<RecvCoopLiveGetListInfoR>().live_id_list, ElementsAre(1u, 2u));
}

// Runs the rooms behind a real local server and socket: a link without the credential is turned
// away, one with it connects, and an oversized frame ends that link alone.
TEST_F(RoomTest, ASocketReachesTheRoomsAtTheApisAddressWithTheCredential) {
    // Port 0 lets the system choose a free one, which Port() then gives to the clients.
    HttpServer http(0, [this](const HttpRequest& request) { return game.Serve(request); });
    http.ServeSockets(game.Rooms());
    TestClient device = Device("socket");
    device.SignUp();
    const u64 userId = device.State().player_data.user_id;

    const auto open = [&](bool isAuthorised) {
        auto socket = std::make_unique<WebSocketClient>(fmt::format("ws://127.0.0.1:{}/", http.Port()));
        if (isAuthorised) socket->AddHeader("Authorization", WireFormat::BasicAuthorization());
        return socket;
    };
    // Polls the server while it waits for the client, so that one side's progress can reach the
    // other.
    const auto pump = [&](const std::function<bool()>& isDone) {
        return test::PumpNetworkUntil(isDone, [&] { http.Poll(); });
    };

    string failure;
    // Opened without the authorisation header, so the attempt ends in the error handler.
    const auto stranger = open(false);
    stranger->OnError = [&](const string& message) { failure = message; };
    stranger->Open();
    EXPECT_TRUE(pump([&] { return !failure.empty(); }));

    List<string> frames;
    const auto socket = open(true);
    socket->OnMessage = [&](const string& text) { frames.push_back(text); };
    // The connect request may be sent only once the socket is open, hence from this handler. It is
    // packed and signed the way RoomPeer does it.
    socket->OnOpen = [&] {
        const string param =
            Base64Encoder::Encode(JsonManager::ToJson(WebSocketProtocol::JsonSendParamConnect{
                userId, KelmUtils::ExtractSessionId(device.Cookie), {}, {}}));
        socket->Send(Packer::PackText(fmt::format("rpc={}&param={}&hash={}",
                                                  WebSocketProtocol::JsonSendParamConnect::Id, param,
                                                  KelmUtils::CreateHash(param, Packer::GetHashKey()))));
    };
    socket->Open();
    // Stops the test if nothing arrived, because the first frame is read right after.
    ASSERT_TRUE(pump([&] { return !frames.empty(); }));
    const optional<string_view> payload = WireFormat::Verify(frames[0], Packer::GetHashKey());
    ASSERT_TRUE(payload);
    // 101 is the id of the connect reply, and its JSON follows in Base64 after the semicolon.
    EXPECT_EQ(*payload, "101;" + Base64Encoder::Encode(R"({"result":0})"));

    // A frame far longer than any request ends the connection, and the server goes on.
    bool isEnded = false;
    socket->OnClosed = [&](u16, const string&) { isEnded = true; };
    socket->OnError = [&](const string&) { isEnded = true; };
    // 1048576 bytes. Whether the client sees this as a close or as an error is left open, so both
    // handlers set the flag.
    socket->Send(Bytes(1 << 20, 'x'));
    EXPECT_TRUE(pump([&] { return isEnded; }));
    EXPECT_EQ(device.Do(RecvMatchingGetServerInfo{}).Got<RecvMatchingGetServerInfoR>().result, SUCCESS);
}

} // namespace
} // namespace kelm::server
