/*
 * Checks the helpers that turn a co-op room's members, cards and computed moves into what a live
 * and its screen use. Plain seat, card and move values go in, and the tests compare names, order,
 * object identity and wire fields of what comes out. Tests of seats and moves build on the rules
 * fixture, which supplies the music, units and cards, while those of names, cards and sprites need
 * no match. Names of computer seats depend on a text row, so a test that reads one loads the row
 * first. Two orders matter throughout: the fixed one of CoopLiveMatch::POSITIONS, and the one in
 * which seats were added.
 */
#include "multiplay/coop_live/coop_live_utils.h"

#include "core/sequence.h"
#include "live_rules/rules_test.h"

#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"
#include "multiplay/coop_live/coop_live_ui_scene.h"
#include "userdata/cards/battle_card_data.h"
#include "userdata/rooms/coop_room_data.h"

#include <gmock/gmock.h>

namespace kelm::coop_live {
namespace {

// A computer's seat carries the host's name, and is told apart on screen by its number.
TEST(CoopLiveUtilsTest, AComputerSeatIsNamedAfterTheHostWithItsNumber) {
    SystemTextIdExt::Clear();
    // In the row's format {0} takes the host's name and {1} the computer's number, so "Mio" and 3
    // give "Mio (CPU 3)".
    SystemTextTable::LoadFromCsv("COOP_LIVE,CPU_NAME_FORMAT,{0} (CPU {1})\n");
    RoomUserDataP record;
    record.player_summary_data->name = "Mio";
    const auto host = New<CoopRoomUserData>(record);
    EXPECT_EQ(CoopLiveUtils::PlayerName(LiveUserData(host, true, 1)), "Mio (CPU 1)");
    EXPECT_EQ(CoopLiveUtils::PlayerName(LiveUserData(host, true, 3)), "Mio (CPU 3)");
    // A producer's seat is named without the format, so the -1 passed as its number never shows.
    EXPECT_EQ(CoopLiveUtils::PlayerName(LiveUserData(host, false, -1)), "Mio");
}

// A seat hands back the very member it was made from, along with that member's values and the
// computer flag and number as they were given.
TEST(CoopLiveUtilsTest, ASeatKeepsWhoHeldItWhenTheLiveBegan) {
    RoomUserDataP record{.position_type = POSITION_TYPE::LEFT_SIDE};
    record.player_summary_data->user_id = 42;
    record.player_summary_data->name = "Mio";
    record.player_summary_data->favorite_chara_id = 3001;
    const auto member = New<CoopRoomUserData>(record);
    const LiveUserData seat(member, true, 2);
    EXPECT_EQ(seat.UserData(), member);
    EXPECT_EQ(seat.UserID(), 42u);
    // Name() stays the bare "Mio" even on a computer's seat; the number is added by
    // CoopLiveUtils::PlayerName.
    EXPECT_EQ(seat.Name(), "Mio");
    EXPECT_EQ(seat.PositionType(), POSITION_TYPE::LEFT_SIDE);
    // The value comes from the record's favorite_chara_id, although the seat returns it under a
    // card's name.
    EXPECT_EQ(seat.FavoriteCardID(), 3001u);
    EXPECT_EQ(seat.TitleData(), member->TitleData());
    EXPECT_TRUE(seat.IsComUser());
    EXPECT_EQ(seat.ComNumber(), 2);
}

// My own cards play as they are and every other seat's as versus cards; an empty slot gives no card, and the
// under cards come in the order the seats were added.
TEST(CoopLiveUtilsTest, MyCardsPlayAsTheyAreTheOthersAsVersusCards) {
    using enum POSITION_TYPE;
    // Every card has the same card_id and differs in card_uniqid alone, so the checks below go by
    // which object comes back and by its class.
    const auto card = [](u64 id) { return New<CardData>(CardDataP{.card_uniqid = id, .card_id = 101}); };
    PositionDictionary<Ptr<CardData>> mains;
    PositionDictionary<PtrList<CardData>> unders;
    // This order starts at the right front, unlike POSITIONS, so the main cards, expected by
    // POSITIONS, and the under cards, expected as added, can't pass for one another.
    const List<POSITION_TYPE> added = {RIGHT_FRONT, CENTER, LEFT_FRONT, LEFT_SIDE, RIGHT_SIDE};
    for (const POSITION_TYPE position : added) {
        mains.Add(position, card(10 * u64(position)));
        // Each seat has an empty slot before its one card, so ten slots must come out as five
        // under cards.
        unders.Add(position, {nullptr, card(10 * u64(position) + 1)});
    }
    const auto mainCards = CoopLiveUtils::CreateMainCardData(mains, LEFT_FRONT);
    for (size_t i = 0; i < mainCards.size(); ++i) {
        const POSITION_TYPE position = CoopLiveMatch::POSITIONS[i];
        const bool isMine = position == LEFT_FRONT;
        EXPECT_EQ(mainCards[i]->PositionType(), position);
        EXPECT_EQ(mainCards[i]->CardData() == mains.At(position), isMine) << EnumName(position);
        // A versus card is a BattleCardData, which the cast tells from a plain CardData; the
        // double negation turns the pointer into a bool to compare with !isMine.
        EXPECT_EQ(!!dynamic_cast<const BattleCardData*>(mainCards[i]->CardData().Get()), !isMine);
    }
    const auto underCards = CoopLiveUtils::CreateUnderCardData(unders, LEFT_FRONT);
    // Stops the test on a wrong count, since the loop indexes added by the position in underCards.
    ASSERT_EQ(underCards.size(), added.size());
    for (size_t i = 0; i < underCards.size(); ++i) {
        EXPECT_EQ(underCards[i]->PositionType(), added[i]);
        EXPECT_TRUE(underCards[i]->IsUnder());
        // Index 1 is the seat's real card, as slot 0 is the null one.
        EXPECT_EQ(underCards[i]->CardData() == unders.At(added[i])[1], added[i] == LEFT_FRONT);
    }
}

// The five players go by position from the centre outwards, whatever order the room gave its members in, each
// under its member's name or the computer's; the others are all but mine, in that order.
struct CoopLivePlayersTest : test::RulesTest {};

TEST_F(CoopLivePlayersTest, ThePlayersGoByPositionAndTheOthersLeaveMineOut) {
    using enum POSITION_TYPE;
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("COOP_LIVE,CPU_NAME_FORMAT,{0} (CPU {1})\n");
    const auto user = [](POSITION_TYPE position, u64 id, const string& name) {
        RoomUserDataP record;
        record.position_type = position;
        record.player_summary_data->user_id = id;
        record.player_summary_data->name = name;
        return New<CoopRoomUserData>(record);
    };
    PositionDictionary<LiveUserData> users;
    // The left front is added before the centre, so the order of adding can't yield the expected
    // one, which has the centre first.
    users.Add(LEFT_FRONT, LiveUserData(user(LEFT_FRONT, 2, "Rin"), false, -1));
    users.Add(CENTER, LiveUserData(user(CENTER, 1, "Mio"), false, -1));
    // The computers' seats carry the host's id 1 and name, so only the position and the number
    // tell them apart.
    for (const auto& [position, number] : {std::pair(RIGHT_FRONT, 1), {LEFT_SIDE, 2}, {RIGHT_SIDE, 3}})
        users.Add(position, LiveUserData(user(position, 1, "Mio"), true, number));
    CoopLiveSetup setup{.Music = music,
                        .MyPosition = RIGHT_FRONT,
                        .Unit = Unit({test::VOCAL_APPEAL, test::VOCAL_APPEAL, test::VOCAL_APPEAL,
                                      test::VOCAL_APPEAL, test::VOCAL_APPEAL}),
                        .Rival = {.Unit = Unit({test::VOCAL_APPEAL})}};
    // The lambda holds setup and users by reference, so both must outlive every call to it;
    // declared before the match, they are destroyed after it.
    setup.CreateSeats = [&](const Ptr<RandomGenerator>& dice) {
        return CoopLiveUtils::CreatePlayerDataList(*setup.Unit, users, dice);
    };
    const CoopLiveMatch match(setup);
    const auto byPosition = CoopLiveUtils::PlayerDataListToDictionary(match.Seats());
    const auto scores = CoopLiveUtils::CreateResultScore(match.Seats());
    // Each row gives the position, its index in Seats(), the displayed name and whether a producer
    // plays it. The right front, computer 1, stands at index 2 and reads "Mio (CPU 1)".
    const std::tuple<POSITION_TYPE, size_t, string, bool> mapping[] = {{CENTER, 0, "Mio", true},
                                                                       {LEFT_FRONT, 1, "Rin", true},
                                                                       {RIGHT_FRONT, 2, "Mio (CPU 1)", false},
                                                                       {LEFT_SIDE, 3, "Mio (CPU 2)", false},
                                                                       {RIGHT_SIDE, 4, "Mio (CPU 3)", false}};
    for (const auto& [position, index, name, isUser] : mapping) {
        const Ptr<LivePlayerData>& player = byPosition.at(position);
        // The dictionary must hold the match's own player, not a copy, and the scores below
        // likewise the player's own score data.
        EXPECT_EQ(player, match.Seats()[index]) << EnumName(position);
        EXPECT_EQ(player->MainPosition(), position);
        EXPECT_EQ(player->UnitInfo()->MainPosition(), position);
        EXPECT_EQ(player->UserName(), name);
        EXPECT_EQ(player->IsUser(), isUser) << EnumName(position);
        EXPECT_EQ(scores.at(position), match.Seats()[index]->ScoreData()) << EnumName(position);
    }
    // Mine is left out by position alone: the right front goes although a computer plays it, and
    // the computers at the two sides stay.
    const auto others = CoopLiveUtils::GetOtherPlayerData(byPosition, RIGHT_FRONT);
    EXPECT_EQ(Select(others, &LivePlayerData::MainPosition),
              (List<POSITION_TYPE>{CENTER, LEFT_FRONT, LEFT_SIDE, RIGHT_SIDE}));
}

// A move goes to the room as it was computed; a normal appeal carries no card, no stun and neither flag,
// whatever its result held, and its appeal id 0 is what tells the receivers so.
TEST_F(CoopLivePlayersTest, AMoveGoesToTheRoomInItsWireForm) {
    // Builds the result of a live appeal in which only the two flags vary, so the two live cases
    // differ in nothing else.
    const auto made = [&](bool isCounter, bool isAppealTime) {
        const AppealRequestData request{
            AppealCardData::CreateCard(Card(POSITION_TYPE::LEFT_SIDE, LiveCardType::MAIN),
                                       POSITION_TYPE::LEFT_SIDE, test::ALL_APPEAL, false, false, false),
            PARAM_TYPE::VOCAL,
            {},
            {},
            CounterInfo(isCounter),
            isAppealTime,
            false,
            {1, 1, 1},
            1,
            {}};
        // The result takes the SP, 12, before the stun, 7, while the wire form lists the stun
        // first; hence the 7, 12 in the expected rows.
        return AppealResultData{request, PARAM_TYPE::NONE, 0, 310, 420, 530, 12, 7};
    };
    const AppealResultData appeal = made(true, true), quiet = made(false, false);
    struct Case {
        const char* name;
        LiveAppealDataP sent, expected;
    };
    // The last two numbers of each expected row are the flags, sent as 1 or 0. In the normal
    // appeal the 3 is the SP and lands in the sixth place, 25, 50 and 100 are the vocal, dance and
    // style scores, and the DANCE type isn't among the fields compared.
    const Case cases[] = {
        {"live appeal", CoopLiveUtils::ToLiveAppealSendData(appeal), {4, 310, 420, 530, 7, 12, 1, 1}},
        {"live appeal, neither flag",
         CoopLiveUtils::ToLiveAppealSendData(quiet),
         {4, 310, 420, 530, 7, 12, 0, 0}},
        {"normal appeal",
         CoopLiveUtils::ToNormalAppealSendData({PARAM_TYPE::DANCE, 3, 25, 50, 100}),
         {0, 25, 50, 100, 0, 3, 0, 0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const LiveAppealDataP& sent = each.sent;
        EXPECT_EQ(sent.live_appeal_id, each.expected.live_appeal_id);
        // Scores, stun and SP are compared as one array, so a failure prints all five together and
        // a swap of two is plain to see.
        EXPECT_EQ((std::array{sent.vocal_score, sent.dance_score, sent.style_score, sent.stun, sent.sp}),
                  (std::array{each.expected.vocal_score, each.expected.dance_score, each.expected.style_score,
                              each.expected.stun, each.expected.sp}));
        EXPECT_EQ(sent.counter_flag, each.expected.counter_flag);
        EXPECT_EQ(sent.is_appeal_timing, each.expected.is_appeal_timing);
    }
}

// A member's line: the tip of her target, and the ringed icon of her position for a producer, the plain one
// for the computer.
TEST(CoopLiveUITest, AMembersLineHasTheSpritesOfHerTargetAndPosition) {
    using enum PARAM_TYPE;
    // No target still gives a sprite name, the literal "none", not an empty string.
    const std::pair<PARAM_TYPE, string> targets[] = {
        {VOCAL, "multi_tip_vo"}, {DANCE, "multi_tip_da"}, {STYLE, "multi_tip_st"}, {NONE, "none"}};
    for (const auto& [target, sprite] : targets) EXPECT_EQ(CoopLiveUI::TargetSpriteName(target), sprite);
    // For the five places the producer's name is the computer's with "multi_" in front; NONE gives
    // "none" for both.
    const std::tuple<POSITION_TYPE, string, string> positions[] = {
        {POSITION_TYPE::CENTER, "multi_icon_positionsort_crown", "icon_positionsort_crown"},
        {POSITION_TYPE::LEFT_FRONT, "multi_icon_positionsort_spade", "icon_positionsort_spade"},
        {POSITION_TYPE::RIGHT_FRONT, "multi_icon_positionsort_heart", "icon_positionsort_heart"},
        {POSITION_TYPE::LEFT_SIDE, "multi_icon_positionsort_club", "icon_positionsort_club"},
        {POSITION_TYPE::RIGHT_SIDE, "multi_icon_positionsort_diamond", "icon_positionsort_diamond"},
        {POSITION_TYPE::NONE, "none", "none"}};
    for (const auto& [position, producer, computer] : positions) {
        // The second argument says whether a computer plays the seat: false asks for the ringed
        // icon, true for the plain one.
        EXPECT_EQ(CoopLiveUI::PositionSpriteName(position, false), producer) << static_cast<int>(position);
        EXPECT_EQ(CoopLiveUI::PositionSpriteName(position, true), computer) << static_cast<int>(position);
    }
}

} // namespace
} // namespace kelm::coop_live
