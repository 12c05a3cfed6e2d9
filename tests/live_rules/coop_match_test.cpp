#include "live_rules/coop_live_match.h"
#include "live_rules/live_score_data.h"
#include "live_rules/player_result.h"
#include "master/live/coop_live.h"
#include "master/quests/quest_live.h"
#include "rules_test.h"

#include <gmock/gmock.h>

namespace kelm::test {
namespace {

using enum PARAM_TYPE;
constexpr POSITION_TYPE CENTER = POSITION_TYPE::CENTER, LEFT_FRONT = POSITION_TYPE::LEFT_FRONT,
                        RIGHT_FRONT = POSITION_TYPE::RIGHT_FRONT, LEFT_SIDE = POSITION_TYPE::LEFT_SIDE,
                        RIGHT_SIDE = POSITION_TYPE::RIGHT_SIDE, NOWHERE = POSITION_TYPE::NONE;

constexpr u64 HOST = 10, GUEST = 20;

/// What one client sent, as the room would relay it to every member.
struct Relay {
    enum Kind { APPEAL, TARGET, RIVAL_APPEAL, RIVAL_TARGET, RATE } kind;
    POSITION_TYPE position = NOWHERE;
    LiveAppealDataP move = {};
    PARAM_TYPE target = PARAM_TYPE::NONE;
};

/// A unit whose centre and left front are producers and whose other three seats the computer plays.
struct CoopMatchTest : RulesTest {
    static CoopLiveSetup Setup(const Ptr<MusicMst>& music, POSITION_TYPE me) {
        CoopLiveSetup setup{.Music = music,
                            .MyPosition = me,
                            .Unit =
                                Unit({VOCAL_APPEAL, DANCE_APPEAL, STYLE_APPEAL, VOCAL_APPEAL, DANCE_APPEAL}),
                            .Rival = {.Unit = Unit({VOCAL_APPEAL, DANCE_APPEAL, STYLE_APPEAL}),
                                      .IsValidShuffleAppeal = false}};
        setup.CreateSeats = [unit = setup.Unit](const Ptr<RandomGenerator>& dice) {
            CoopLiveSetup::Seats seats;
            for (size_t i = 0; i < seats.size(); ++i) {
                const POSITION_TYPE position = CoopLiveMatch::POSITIONS[i];
                seats[i] = New<LivePlayerData>(unit->CreateInfo(position, false), i == 1 ? GUEST : HOST,
                                               i == 1 ? "Rin" : "Mio", position, i > 1, dice, false);
            }
            return seats;
        };
        return setup;
    }

    /// The sends of one client, in the room's order, and who may send what.
    static CoopLiveSends Into(List<Relay>& room, POSITION_TYPE me) {
        return {.Appeal =
                    [&room, me](const AppealResultData& result) {
                        room.push_back({Relay::APPEAL, me, result.ToPayload()});
                    },
                .NormalAppeal =
                    [&room, me](const NormalAppealResultData& result) {
                        room.push_back({Relay::APPEAL, me, result.ToPayload()});
                    },
                .Target =
                    [&room, me](PARAM_TYPE target) {
                        room.push_back({Relay::TARGET, me, {}, target});
                    },
                .CpuAppeal =
                    [&room](POSITION_TYPE at, const AppealResultData& result) {
                        room.push_back({Relay::APPEAL, at, result.ToPayload()});
                    },
                .CpuNormalAppeal =
                    [&room](POSITION_TYPE at, const NormalAppealResultData& result) {
                        room.push_back({Relay::APPEAL, at, result.ToPayload()});
                    },
                .CpuTarget =
                    [&room](POSITION_TYPE at, PARAM_TYPE target) {
                        room.push_back({Relay::TARGET, at, {}, target});
                    },
                .RivalAppeal =
                    [&room](const AppealResultData& result) {
                        room.push_back({Relay::RIVAL_APPEAL, result.PositionType(), result.ToPayload()});
                    },
                .RivalNormalAppeal =
                    [&room](const NormalAppealResultData& result) {
                        room.push_back({Relay::RIVAL_APPEAL, CENTER, result.ToPayload()});
                    },
                .RivalTarget =
                    [&room](PARAM_TYPE target) {
                        room.push_back({Relay::RIVAL_TARGET, NOWHERE, {}, target});
                    },
                .VoltageRate = [&room](const VoltageRateDataP&) { room.push_back({Relay::RATE}); },
                .RivalVoltageRate = [&room](const VoltageRateDataP&) { room.push_back({Relay::RATE}); }};
    }

    static void Deliver(CoopLiveMatch& match, const Relay& relay) {
        const bool isNormal = relay.move.live_appeal_id == 0;
        switch (relay.kind) {
        case Relay::APPEAL:
            isNormal ? match.ApplyNormalAppeal(relay.position, relay.move)
                     : match.ApplyAppeal(relay.position, relay.move);
            break;
        case Relay::TARGET: match.ApplyTarget(relay.position, relay.target); break;
        case Relay::RIVAL_APPEAL:
            isNormal ? match.ApplyRivalNormalAppeal(relay.move)
                     : (void)match.ApplyRivalAppeal(relay.position, relay.move);
            break;
        case Relay::RIVAL_TARGET: match.ApplyRivalTarget(relay.target); break;
        case Relay::RATE: break;
        }
    }

    static void Tick(CoopLiveMatch& match) {
        Step(0.25f);
        match.Update();
    }

    static List<Relay::Kind> Kinds(const List<Relay>& sent) {
        List<Relay::Kind> kinds;
        for (const Relay& relay : sent) kinds.push_back(relay.kind);
        return kinds;
    }
};

TEST_F(CoopMatchTest, TheSeatsScoreIntoTheUnitWhoseVoltageTheyShare) {
    CoopLiveMatch match(Setup(music, CENTER));
    EXPECT_TRUE(match.ApplyAppeal(LEFT_FRONT, {DANCE_APPEAL, 0, 400, 0, 600, 10, 0, 0}));
    EXPECT_TRUE(match.ApplyNormalAppeal(RIGHT_SIDE, {0, 100, 0, 0, 0, 24, 0, 0}));
    EXPECT_TRUE(match.ApplyAppeal(CENTER, {VOCAL_APPEAL, 300, 0, 0, 0, 0, 1, 0}));
    match.UpdateVoltage();

    EXPECT_EQ(match.UnitDamage()->Values(), (Scores{400, 400, 0}));
    EXPECT_EQ(match.UnitScore()->Values(), (Scores{4000, 4000, 0}));
    EXPECT_EQ(match.Seat(LEFT_FRONT)->DamageData()->Values(), (Scores{0, 400, 0}));
    EXPECT_EQ(match.Seat(RIGHT_SIDE)->SpData().Value(), 24);
    EXPECT_EQ(match.Stun.RivalData().DanceValue(), 600); // the unit's appeal pushes the rival towards a stun
    for (const auto& seat : match.Seats()) EXPECT_EQ(seat->VoltageData(), match.UnitVoltage());
    EXPECT_GT(match.UnitVoltage()->VocalRate(), 50);
    EXPECT_LT(match.RivalVoltage()->VocalRate(), 50);
    EXPECT_EQ(match.Result().m_myScoreData->Values(), (Scores{4000, 4000, 0}));
}

/// The scene that ends the live drops every listener of its records, the unit's sums among them; a second
/// disposal, by the screen, finds nothing left.
TEST_F(CoopMatchTest, DisposingDropsTheListenersOfTheSidesAndTheUnitsSums) {
    CoopLiveMatch match(Setup(music, CENTER));
    for (const auto& sums : {match.UnitScore(), match.UnitDamage()}) sums->OnChanged += [](i32) {};
    match.Dispose();
    match.Dispose();
    EXPECT_TRUE(match.UnitScore()->OnChanged.IsEmpty());
    EXPECT_TRUE(match.UnitDamage()->OnChanged.IsEmpty());
    for (const auto& seat : match.Seats()) EXPECT_TRUE(seat->ScoreData()->OnChanged.IsEmpty());
    EXPECT_TRUE(match.Rival()->ScoreData()->OnChanged.IsEmpty());
}

/// The room pays every member on the unit's score, which it reckons from what each reports: a report of the
/// whole unit would be counted five times over.
TEST_F(CoopMatchTest, TheEndReportCarriesMyOwnPointsWithTheUnitsRates) {
    CoopLiveMatch match(Setup(music, CENTER));
    match.ApplyAppeal(CENTER, {VOCAL_APPEAL, 30, 0, 0, 0, 0, 1, 0});
    match.ApplyAppeal(LEFT_FRONT, {DANCE_APPEAL, 0, 40, 0, 0, 0, 1, 0});
    match.UpdateVoltage();

    EXPECT_EQ(
        ToPlayerResultData(match.PlayerResult(), {}, 500).ToJson(),
        R"({"total_score":300,"vocal_score":300,"dance_score":0,"style_score":0,)"
        R"("vocal_rate":51,"dance_rate":50,"style_rate":50,"gauge_break":0,)"
        R"("appeal_count":0,"special_appeal_count":0,"counter_count":0,"condition":500,)"
        R"("continue_count":0,"total_param":0,"card_list":[null,null,null,null,null,null,null,null,null,null]})");
    EXPECT_EQ(match.PlayerResult().m_myVoltageData, match.Result().m_myVoltageData);
    EXPECT_EQ(match.Result().m_myScoreData->GetTotal(), 700);
}

/// What the appeal effects push into a seat's voltage (points of the bar) is summed into the unit's, moves
/// the bars in that frame and is then spent: the next frame leaves them where they are.
TEST_F(CoopMatchTest, TheSeatsVoltageBuffsMoveTheBarsOnce) {
    CoopLiveMatch match(Setup(music, CENTER));
    match.Seat(LEFT_SIDE)->DamageData()->AddVoltageBuff(VOCAL, 5);
    match.Seat(CENTER)->DamageData()->AddVoltageBuff(DANCE, 3);
    match.Rival()->DamageData()->AddVoltageBuff(STYLE, 2);
    Tick(match);
    EXPECT_EQ(match.UnitVoltage()->Rates(), (VoltageRates{55, 53, 48}));
    EXPECT_EQ(match.RivalVoltage()->Rates(), (VoltageRates{45, 47, 52}));
    EXPECT_EQ(match.Mine()->DamageData()->VoltageBuffs(), (Scores{}));
    EXPECT_EQ(match.Rival()->DamageData()->VoltageBuffs(), (Scores{}));
    Tick(match);
    EXPECT_EQ(match.UnitVoltage()->Rates(), (VoltageRates{55, 53, 48}));
}

TEST_F(CoopMatchTest, AMoveForNoSeatOrAnAppealWithoutARowChangesNothing) {
    CoopLiveMatch match(Setup(music, CENTER));
    const LiveAppealDataP unknown{999, 5000, 5000, 5000, 9000, 500, 0, 0};
    EXPECT_FALSE(match.ApplyAppeal(CENTER, unknown));
    EXPECT_FALSE(match.ApplyRivalAppeal(CENTER, unknown));
    EXPECT_FALSE(match.ApplyAppeal(NOWHERE, {VOCAL_APPEAL, 5000}));
    EXPECT_FALSE(match.ApplyNormalAppeal(POSITION_TYPE(9), {0, 5000}));
    EXPECT_FALSE(match.ApplyTarget(POSITION_TYPE(9), DANCE));
    EXPECT_FALSE(match.ApplyRivalAppeal(LEFT_SIDE, {VOCAL_APPEAL, 5000})); // the rival has three cards
    match.UpdateVoltage();
    EXPECT_EQ(match.UnitDamage()->GetTotal(), 0);
    EXPECT_EQ(match.Rival()->DamageData()->GetTotal(), 0);
    EXPECT_EQ(match.Stun.MyData().Values(), (PerParam<i32>{}));
}

TEST_F(CoopMatchTest, ATargetTakesEffectWhenTheRoomRelaysIt) {
    CoopLiveMatch match(Setup(music, LEFT_FRONT));
    List<Relay> room;
    match.BindSends(Into(room, LEFT_FRONT));
    EXPECT_TRUE(match.Mine()->SetTargetTypeIfNotEquals(STYLE));
    EXPECT_EQ(match.Mine()->TargetType(), VOCAL);
    ASSERT_EQ(room.size(), 1u);
    Deliver(match, room[0]);
    EXPECT_EQ(match.Mine()->TargetType(), STYLE);
    EXPECT_FALSE(match.ApplyTarget(LEFT_FRONT, STYLE));
    EXPECT_FALSE(match.ApplyTarget(LEFT_FRONT, PARAM_TYPE::NONE));
}

TEST_F(CoopMatchTest, OnlyTheHostSpeaksForTheComputerTheRivalAndTheVoltage) {
    CoopLiveMatch host(Setup(music, CENTER)), guest(Setup(music, LEFT_FRONT));
    List<Relay> fromHost, fromGuest;
    host.BindSends(Into(fromHost, CENTER));
    guest.BindSends(Into(fromGuest, LEFT_FRONT));
    EXPECT_TRUE(host.IsHost());
    EXPECT_FALSE(guest.IsHost());
    for (CoopLiveMatch* match : {&host, &guest}) {
        for (const auto& seat : match->Seats()) seat->AddApGaugeValue(9);
        match->Rival()->AddApGaugeValue(9);
        for (const auto& seat : match->Others()) seat->RequestLiveAppeal(DeckCardType::HAND_01);
        match->Rival()->RequestLiveAppeal(DeckCardType::HAND_01);
        match->Rival()->SetTargetTypeIfNotEquals(DANCE);
        match->Seat(RIGHT_SIDE)->SetTargetTypeIfNotEquals(STYLE);
        Tick(*match);
        // What the screen asks for once a side's voltage has moved.
        match->SendVoltageRate();
        match->SendRivalVoltageRate();
    }
    // The guest's copies of the others decide nothing that leaves it, and it reports no voltage.
    EXPECT_TRUE(fromGuest.empty());
    EXPECT_EQ(std::ranges::count(Kinds(fromHost), Relay::RATE), 2);
    // The host plays the three computer seats and the rival, and not the guest's seat.
    List<POSITION_TYPE> cpuAppeals;
    for (const Relay& relay : fromHost)
        if (relay.kind == Relay::APPEAL) cpuAppeals.push_back(relay.position);
    EXPECT_EQ(cpuAppeals, (List<POSITION_TYPE>{RIGHT_FRONT, LEFT_SIDE, RIGHT_SIDE}));
    EXPECT_EQ(std::ranges::count(Kinds(fromHost), Relay::RIVAL_APPEAL), 1);
    EXPECT_EQ(std::ranges::count(Kinds(fromHost), Relay::RIVAL_TARGET), 1);
    EXPECT_EQ(std::ranges::count(Kinds(fromHost), Relay::TARGET), 1);
    EXPECT_TRUE(host.Seat(RIGHT_SIDE)->IsEnableAutoPlay());
    EXPECT_FALSE(host.Seat(LEFT_FRONT)->IsEnableAutoPlay());
    EXPECT_FALSE(guest.Rival()->IsEnableAutoPlay());
}

// A normal appeal leaves by the send for normal appeals of its side, never as an appeal of a card.
TEST_F(CoopMatchTest, NormalAppealsGoByTheNormalAppealSendOfTheirSide) {
    CoopLiveMatch host(Setup(music, CENTER));
    List<string> sent;
    const auto card = [&sent](string_view who) {
        return [&sent, who = string(who)](auto&&...) { sent.push_back(who + " appeal"); };
    };
    host.BindSends(
        {.Appeal = card("my"),
         .NormalAppeal = [&](const NormalAppealResultData&) { sent.push_back("my normal"); },
         .Target = [](PARAM_TYPE) {},
         .CpuAppeal = card("cpu"),
         .CpuNormalAppeal =
             [&](POSITION_TYPE at, const NormalAppealResultData&) {
                 sent.push_back(fmt::format("cpu normal {}", at));
             },
         .CpuTarget = [](POSITION_TYPE, PARAM_TYPE) {},
         .RivalAppeal = card("rival"),
         .RivalNormalAppeal = [&](const NormalAppealResultData&) { sent.push_back("rival normal"); },
         .RivalTarget = [](PARAM_TYPE) {},
         .VoltageRate = [](const VoltageRateDataP&) {},
         .RivalVoltageRate = [](const VoltageRateDataP&) {}});
    host.Mine()->RequestNormalAppeal();
    host.Seat(RIGHT_SIDE)->RequestNormalAppeal();
    host.Rival()->RequestNormalAppeal();
    Tick(host);
    EXPECT_THAT(sent, testing::UnorderedElementsAre("my normal", "cpu normal RIGHT_SIDE", "rival normal"));
}

TEST_F(CoopMatchTest, SendsBoundAgainTakeEachMoveOnceToWhereTheyNowGo) {
    CoopLiveMatch host(Setup(music, CENTER));
    List<Relay> before, after;
    host.BindSends(Into(before, CENTER));
    host.BindSends(Into(after, CENTER));
    for (const auto& seat : host.Seats()) seat->AddApGaugeValue(9);
    host.Rival()->AddApGaugeValue(9);
    host.Mine()->RequestLiveAppeal(DeckCardType::HAND_01);
    host.Seat(RIGHT_SIDE)->RequestLiveAppeal(DeckCardType::HAND_01);
    host.Rival()->RequestLiveAppeal(DeckCardType::HAND_01);
    host.Mine()->SetTargetTypeIfNotEquals(DANCE);
    host.Rival()->SetTargetTypeIfNotEquals(STYLE);
    Tick(host);
    EXPECT_TRUE(before.empty());
    List<POSITION_TYPE> appeals;
    for (const Relay& relay : after)
        if (relay.kind == Relay::APPEAL) appeals.push_back(relay.position);
    EXPECT_EQ(appeals, (List<POSITION_TYPE>{CENTER, RIGHT_SIDE}));
    EXPECT_EQ(std::ranges::count(Kinds(after), Relay::RIVAL_APPEAL), 1);
    EXPECT_EQ(std::ranges::count(Kinds(after), Relay::TARGET), 1);
    EXPECT_EQ(std::ranges::count(Kinds(after), Relay::RIVAL_TARGET), 1);
}

/// A side raises every result for the screen as it makes it, right after the rules' own event; the screen of
/// a co-op live does not listen (`IsRelayed`) and shows each move as the room relays it. A relayed move
/// counts alike on every client and raises nothing more.
TEST_F(CoopMatchTest, ResultsAreRaisedAsMadeAndRelayedMovesCountAlike) {
    CoopLiveMatch host(Setup(music, CENTER)), guest(Setup(music, LEFT_FRONT));
    EXPECT_TRUE(host.IsRelayed() && guest.IsRelayed());
    List<Relay> fromHost, fromGuest;
    host.BindSends(Into(fromHost, CENTER));
    guest.BindSends(Into(fromGuest, LEFT_FRONT));
    struct Shown {
        string mine, rival;
    } onHost, onGuest;
    for (auto [match, shown] : {std::pair{&host, &onHost}, std::pair{&guest, &onGuest}}) {
        for (const bool isMine : {true, false}) {
            LivePlayerData& side = isMine ? *match->Mine() : *match->Rival();
            string& trace = isMine ? shown->mine : shown->rival;
            Also(side.UseNormalAppeal, [&trace](const NormalAppealResultData&) { trace += "n"; });
            Also(side.UseNormalAppealForUI, [&trace](const NormalAppealResultData&) { trace += "N"; });
            Also(side.UseAppeal, [&trace](const AppealResultData&) { trace += "a"; });
            Also(side.UseAppealForUI, [&trace](const AppealResultData&) { trace += "A"; });
        }
    }
    const auto movesOf = [](const List<Relay>& sent, Relay::Kind kind) {
        List<Relay> moves;
        for (const Relay& relay : sent)
            if (relay.kind == kind) moves.push_back(relay);
        return moves;
    };
    for (CoopLiveMatch* match : {&host, &guest}) {
        match->Mine()->AddApGaugeValue(9);
        match->Mine()->RequestLiveAppeal(DeckCardType::HAND_01);
        match->Mine()->RequestNormalAppeal();
        match->Rival()->AddApGaugeValue(9);
        match->Rival()->RequestLiveAppeal(DeckCardType::HAND_01);
        match->Rival()->RequestNormalAppeal();
        Tick(*match);
    }
    EXPECT_EQ(onHost.mine, "aAnN");
    EXPECT_EQ(onGuest.mine, "aAnN");
    const List<Relay> rivalMoves = movesOf(fromHost, Relay::RIVAL_APPEAL);
    ASSERT_EQ(rivalMoves.size(), 2u);
    EXPECT_EQ(rivalMoves[1].position, CENTER); // the rival's normal appeal belongs to no card
    EXPECT_EQ(rivalMoves[1].move.live_appeal_id, 0u);
    const Shown made[] = {onHost, onGuest};

    LiveAppealDataP rivalNormal = rivalMoves[1].move, guestNormal = movesOf(fromGuest, Relay::APPEAL)[1].move;
    rivalNormal.vocal_score = 123, rivalNormal.dance_score = 0, rivalNormal.style_score = 0;
    guestNormal.vocal_score = 0, guestNormal.dance_score = 45, guestNormal.style_score = 0;
    ASSERT_EQ(guestNormal.live_appeal_id, 0u);
    const i32 rivalBefore = host.Rival()->ScoreData()->GetTotal();
    for (CoopLiveMatch* match : {&host, &guest})
        for (const Relay& relay :
             {Relay{Relay::RIVAL_APPEAL, CENTER, rivalNormal}, Relay{Relay::APPEAL, LEFT_FRONT, guestNormal}})
            Deliver(*match, relay);
    for (int client = 0; client < 2; ++client) {
        const Shown& now = client == 0 ? onHost : onGuest;
        EXPECT_EQ(now.mine, made[client].mine) << client;
        EXPECT_EQ(now.rival, made[client].rival) << client;
    }
    EXPECT_GT(host.Rival()->ScoreData()->GetTotal(), rivalBefore);
    EXPECT_EQ(guest.Rival()->ScoreData()->GetTotal(), host.Rival()->ScoreData()->GetTotal());
    EXPECT_EQ(guest.Mine()->ScoreData()->GetTotal(), host.Seat(LEFT_FRONT)->ScoreData()->GetTotal());

    // A guest that has become the host makes the rival's moves, and raises them as it makes them.
    guest.Leave(HOST);
    guest.ChangeHost(GUEST);
    const size_t rivalShown = onGuest.rival.size();
    guest.Rival()->RequestNormalAppeal();
    Tick(guest);
    ASSERT_EQ(movesOf(fromGuest, Relay::RIVAL_APPEAL).size(), 1u);
    EXPECT_EQ(onGuest.rival.substr(rivalShown), "nN");
    Deliver(guest, movesOf(fromGuest, Relay::RIVAL_APPEAL)[0]);
    EXPECT_EQ(onGuest.rival.substr(rivalShown), "nN");
}

/// Only my seat asks for counters and criticals and takes the appeal windows' bonus; the stun falls on my
/// seat with the unit's side and on the rival with its own. The other seats and the rival play what the room
/// relays with the numbers of the client that decided them.
TEST_F(CoopMatchTest, TheLiveWideRulesReachMySeatAndTheRivalAlone) {
    CoopLiveMatch host(Setup(music, CENTER));
    List<Relay> room;
    host.BindSends(Into(room, CENTER));
    host.Stun.OnStunForMyPlayer(true);
    host.Stun.OnStunForRivalPlayer(true);
    host.AppealTime.OnChanged(true);
    for (const auto& seat : host.Seats()) seat->AddApGaugeValue(9);
    host.Rival()->AddApGaugeValue(9);
    for (const POSITION_TYPE position : {CENTER, RIGHT_FRONT})
        host.Seat(position)->RequestLiveAppeal(DeckCardType::HAND_01);
    host.Rival()->RequestLiveAppeal(DeckCardType::HAND_01);
    Tick(host);

    // The appeal-time flag of the first appeal sent for that seat, of any position for NOWHERE; -1 for none.
    const auto appealTimingOf = [&](Relay::Kind kind, POSITION_TYPE position) {
        for (const Relay& relay : room)
            if (relay.kind == kind && (position == NOWHERE || relay.position == position) &&
                relay.move.live_appeal_id != 0)
                return int(relay.move.is_appeal_timing);
        return -1;
    };
    const struct {
        const char* who;
        Ptr<LivePlayerData> player;
        bool isStun, asks;
        Relay::Kind sentAs;
        POSITION_TYPE position;
        int appealTiming;
    } cases[] = {
        {"my seat", host.Mine(), true, true, Relay::APPEAL, CENTER, 1},
        {"another producer's seat", host.Seat(LEFT_FRONT), false, false, Relay::APPEAL, LEFT_FRONT, -1},
        {"a computer's seat", host.Seat(RIGHT_FRONT), false, false, Relay::APPEAL, RIGHT_FRONT, 0},
        {"the rival", host.Rival(), true, false, Relay::RIVAL_APPEAL, NOWHERE, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.who);
        EXPECT_EQ(each.player->IsStun(), each.isStun);
        EXPECT_EQ(bool(each.player->IsCounter), each.asks);
        EXPECT_EQ(bool(each.player->IsCritical), each.asks);
        EXPECT_EQ(appealTimingOf(each.sentAs, each.position), each.appealTiming);
    }
}

TEST_F(CoopMatchTest, ALeftSeatIsTheComputersAndTheNewHostTakesOverWhatTheOldOneSent) {
    CoopLiveMatch guest(Setup(music, LEFT_FRONT));
    List<Relay> sent;
    guest.BindSends(Into(sent, LEFT_FRONT));
    EXPECT_EQ(guest.ChangeHost(HOST), nullptr); // already the host
    EXPECT_EQ(guest.Leave(HOST), guest.Seat(CENTER));
    EXPECT_EQ(guest.Leave(HOST), nullptr); // a second report of the same leave
    EXPECT_TRUE(guest.Seat(CENTER)->IsCom());
    EXPECT_EQ(guest.ChangeHost(HOST + 1), nullptr); // holds no seat
    EXPECT_EQ(guest.ChangeHost(GUEST), guest.Mine());
    EXPECT_TRUE(guest.IsHost());
    EXPECT_EQ(guest.PlayerInfo().HostUserId(), GUEST);
    EXPECT_TRUE(guest.Seat(CENTER)->IsEnableAutoPlay());
    EXPECT_TRUE(guest.Rival()->IsEnableAutoPlay());
    EXPECT_FALSE(guest.Mine()->IsEnableAutoPlay());

    guest.Seat(CENTER)->AddApGaugeValue(9);
    guest.Seat(CENTER)->RequestLiveAppeal(DeckCardType::HAND_01);
    Tick(guest);
    const auto center = std::ranges::find_if(
        sent, [](const Relay& relay) { return relay.kind == Relay::APPEAL && relay.position == CENTER; });
    ASSERT_NE(center, sent.end());
    EXPECT_EQ(center->move.live_appeal_id, VOCAL_APPEAL);
}

/// The screen reports a side's rates at the end of a frame in which its voltage reported an update: a
/// relayed move of any seat moves the unit's, a frame without moves neither, and a late move still does.
TEST_F(CoopMatchTest, EachSidesVoltageUpdatesOnARelayedMoveAndOnlyThen) {
    CoopLiveMatch match(Setup(music, CENTER));
    int unit = 0, rival = 0;
    match.UnitVoltage()->OnUpdate += [&] { ++unit; };
    match.RivalVoltage()->OnUpdate += [&] { ++rival; };
    Tick(match);
    const int unitBefore = unit, rivalBefore = rival;
    match.ApplyAppeal(LEFT_FRONT, {DANCE_APPEAL, 0, 300});
    Tick(match);
    EXPECT_GT(unit, unitBefore);
    EXPECT_GT(rival, rivalBefore);
    const int unitMoved = unit, rivalMoved = rival;
    Tick(match);
    EXPECT_EQ(unit, unitMoved);
    EXPECT_EQ(rival, rivalMoved);
    // The song is over, and a late move still moves the unit's voltage.
    match.ApplyAppeal(LEFT_FRONT, {DANCE_APPEAL, 0, 300});
    match.UpdateVoltage();
    EXPECT_GT(unit, unitMoved);
}

/// Two clients, each moving its own seat, the host the computer's and the rival's too, and a room that relays
/// what they send to both in one order, a frame later on the guest than on the host: they end alike.
TEST_F(CoopMatchTest, TwoClientsThatApplyTheSameRelayedMovesAgree) {
    AiSettingTable::LoadFromCsv("0,PROMPT,LOW_MOST_AP,RIGHT_MOST,TIMER,2,ORDER,0,0,0\n");
    CoopLiveMatch host(Setup(music, CENTER)), guest(Setup(music, LEFT_FRONT));
    List<Relay> room, late;
    host.BindSends(Into(room, CENTER));
    guest.BindSends(Into(room, LEFT_FRONT));
    guest.Mine()->SetEnableAutoPlay(true);
    host.Mine()->SetEnableAutoPlay(true);
    for (int frame = 0; frame < 240; ++frame) {
        Step(0.25f);
        for (const Relay& relay : late) Deliver(guest, relay);
        late = std::exchange(room, {});
        for (const Relay& relay : late) Deliver(host, relay);
        host.Update();
        guest.Update();
    }
    for (const Relay& relay : late) Deliver(guest, relay);
    host.UpdateVoltage();
    guest.UpdateVoltage();

    const LiveResultData a = host.Result(), b = guest.Result();
    EXPECT_GT(a.m_myScoreData->GetTotal(), 0);
    EXPECT_GT(a.m_rivalScoreData->GetTotal(), 0);
    EXPECT_EQ(a.m_myScoreData->Values(), b.m_myScoreData->Values());
    EXPECT_EQ(a.m_rivalScoreData->Values(), b.m_rivalScoreData->Values());
    EXPECT_EQ(a.m_myVoltageData, b.m_myVoltageData);
    EXPECT_EQ(a.m_rivalVoltageData, b.m_rivalVoltageData);
    EXPECT_EQ(host.Stun.MyData().Values(), guest.Stun.MyData().Values());
    EXPECT_EQ(host.Stun.RivalData().Values(), guest.Stun.RivalData().Values());
    for (const POSITION_TYPE position : CoopLiveMatch::POSITIONS)
        EXPECT_EQ(host.Seat(position)->ScoreData()->Values(), guest.Seat(position)->ScoreData()->Values());
}

/// The room relays the unit's moves and the rival's answer to the last; one client takes the last two in one
/// frame, the other in two. The unit's last move alone breaks the vocal voltage: both must see the break.
TEST_F(CoopMatchTest, AMoveAndItsAnswerCountAlikeInOneFrameOrInTwo) {
    const LiveAppealDataP unitMove = {VOCAL_APPEAL, 3000}, rivalMove = {VOCAL_APPEAL, 3000};
    CoopLiveMatch oneFrame(Setup(music, CENTER)), twoFrames(Setup(music, LEFT_FRONT));
    for (CoopLiveMatch* match : {&oneFrame, &twoFrames})
        for (int frame = 0; frame < 4; ++frame) {
            ASSERT_TRUE(match->ApplyAppeal(CENTER, unitMove));
            Tick(*match);
        }
    ASSERT_EQ(oneFrame.UnitVoltage()->VocalRate(), 99);
    ASSERT_TRUE(oneFrame.ApplyAppeal(CENTER, unitMove));
    ASSERT_TRUE(oneFrame.ApplyRivalAppeal(CENTER, rivalMove));
    Tick(oneFrame);
    ASSERT_TRUE(twoFrames.ApplyAppeal(CENTER, unitMove));
    Tick(twoFrames);
    ASSERT_TRUE(twoFrames.ApplyRivalAppeal(CENTER, rivalMove));
    Tick(twoFrames);

    const LiveResultData a = oneFrame.Result(), b = twoFrames.Result();
    EXPECT_EQ(twoFrames.UnitVoltage()->GetBreakdVoltageType(true), List<PARAM_TYPE>{VOCAL});
    EXPECT_EQ(oneFrame.UnitVoltage()->GetBreakdVoltageType(true), List<PARAM_TYPE>{VOCAL});
    EXPECT_EQ(a.m_gaugeBreak, b.m_gaugeBreak);
    EXPECT_EQ(a.m_myVoltageData, b.m_myVoltageData);
    EXPECT_EQ(a.m_rivalVoltageData, b.m_rivalVoltageData);
}

/// A producer may leave while the others still load, before any move is sent: on the host her seat is the
/// computer's from then on. A seat named as having left is played by the computer whenever the host switches
/// its players on, the host's own among them.
TEST_F(CoopMatchTest, ASeatThatLeavesBeforeTheStartIsPlayedByTheHostsComputer) {
    CoopLiveMatch host(Setup(music, CENTER));
    ASSERT_EQ(host.Leave(GUEST), host.Seat(LEFT_FRONT));
    EXPECT_TRUE(host.Seat(LEFT_FRONT)->IsEnableAutoPlay());

    ASSERT_EQ(host.Leave(HOST), host.Mine());
    host.Mine()->SetEnableAutoPlay(false);
    List<Relay> room;
    host.BindSends(Into(room, CENTER));
    EXPECT_TRUE(host.Mine()->IsEnableAutoPlay());
}

/// The screen hears of a leave once the seat is the computer's, the others once she counts as left, and only
/// then does the host's computer take the seat over.
TEST_F(CoopMatchTest, ALeaveIsToldBeforeTheHostsComputerTakesTheSeat) {
    CoopLiveMatch host(Setup(music, CENTER));
    List<string> told;
    const Ptr<LivePlayerData> seat = host.Leave(
        GUEST,
        [&](const LivePlayerData& left) {
            told.push_back(
                fmt::format("screen com={} listed={}", left.IsCom(), Contains(host.LeftUserIds(), GUEST)));
        },
        [&](const LivePlayerData& left) {
            told.push_back(fmt::format("players listed={} auto={}", Contains(host.LeftUserIds(), GUEST),
                                       left.IsEnableAutoPlay()));
        });
    ASSERT_EQ(seat, host.Seat(LEFT_FRONT));
    EXPECT_EQ(told, (List<string>{"screen com=true listed=false", "players listed=true auto=false"}));
    EXPECT_TRUE(seat->IsEnableAutoPlay());
    EXPECT_EQ(host.LeftUserIds(), List<u64>{GUEST});
}

// A side's rank is that of its total clamped to 0..99999999: a negative sum counts as 0, and a sum past the
// 32-bit range as the largest score, where the bare sum would wrap below every threshold.
TEST(CoopLiveRank, RanksTheClampedTotalOfASide) {
    CoopLiveTable::LoadFromCsv("1,,,,,,,,,,,0,200,300,500,1000,,,,");
    const struct {
        i32 vocal, dance, style;
        LiveRank rank;
    } cases[] = {
        {-5, 0, 0, LiveRank::D},
        {1'000'000'000, 1'000'000'000, 1'000'000'000, LiveRank::S},
        {100, 100, 0, LiveRank::C},
    };
    for (const auto& [vocal, dance, style, rank] : cases) {
        const LiveScoreData score(vocal, dance, style, 0, 0, 0, std::numeric_limits<i32>::min(),
                                  std::numeric_limits<i32>::max());
        EXPECT_EQ(CoopLiveTable::First()->GetRank(score.GetInterface()), rank) << vocal << " " << dance;
    }
    CoopLiveTable::LoadFromCsv("");
}

// A quest live rates a score record by its clamped total as well: a sum past the largest score is S, and a
// negative one E.
TEST(QuestLiveRank, RanksTheClampedTotalOfAScoreRecord) {
    QuestLiveTable::LoadFromCsv("71,0,,,1,2,1000,2000,3000,4000,5000");
    const QuestLiveMst& live = *QuestLiveTable::First();
    const auto rankOf = [&](i32 vocal, i32 dance) {
        const LiveScoreData score(vocal, dance, 0, 0, 0, 0, std::numeric_limits<i32>::min(),
                                  std::numeric_limits<i32>::max());
        return live.GetRank(score.GetInterface());
    };
    EXPECT_EQ(std::tuple(rankOf(2000, 2999), rankOf(60'000'000, 60'000'000),
                         rankOf(2'000'000'000, 2'000'000'000), rankOf(-2000, 1500)),
              std::tuple(LiveRank::A, LiveRank::S, LiveRank::S, LiveRank::E));
    QuestLiveTable::LoadFromCsv("");
}

} // namespace
} // namespace kelm::test
