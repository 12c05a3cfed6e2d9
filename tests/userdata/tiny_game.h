/*
 * Fills the master tables with a few rows each and plays the server's side by feeding answers to
 * the client. The constructor loads the tables and starts listening for server errors. A test can
 * then log in with PLAYER and go on with further answers, refusals or pushes. These all pass
 * through Reply, which packs items and a result into one payload and dispatches it, while raised
 * errors gather in a list for the test to compare.
 */
#pragma once

#include <gmock/gmock.h>

#include "master/cards/card_level.h"
#include "master/cards/deck_rank.h"
#include "master/cards/initial.h"
#include "master/cards/rarity.h"
#include "master/player/const.h"
#include "master/player/player_level.h"
#include "net/server_errors.h"
#include "net/wire_format.h"
#include "protocol/protocol.h"
#include "support/checks.h"
#include "support/consts.h"
#include "support/dispatch.h"
#include "support/player_test.h"
#include "support/whole_json.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

using testing::ElementsAre;
using testing::IsEmpty;

/// Tables small enough to work results out by hand, and a server that the test plays itself.
class TinyGameTest : public SampleTablesTest, public Object {
protected:
    TinyGameTest() {
        // Card n0 belongs to idol n. Idols 1 to 3 are in unit 1, the others in unit 2.
        CardTable::LoadFromCsv(
            "10,1,Ann,,,,1,VOCAL,SR,1\n11,1,Ann II,,,,1,DANCE,R,1\n20,2,Bea,,,,2,DANCE,R,1\n"
            "30,3,Cat,,,,3,STYLE,N,1\n40,4,Dot,,,,4,VOCAL,N,1\n50,5,Eve,,,,5,VOCAL,N,1\n60,6,Fay,,,,6,STYLE,N,1\n");
        // Ids link the tables: card 40 names idol 4, whose row here names unit 2, which is UNIT_B
        // below.
        CharaTable::LoadFromCsv("1,1,1,Ann\n2,1,1,Bea\n3,1,1,Cat\n4,1,2,Dot\n5,1,2,Eve\n6,1,2,Fay\n");
        UnitTable::LoadFromCsv("1,UNIT_A\n2,UNIT_B\n");
        // Keyed by card id, with a row for each of the seven cards above; a new card needs one
        // here too.
        InitialTable::LoadFromCsv(
            "10,1000,600,333\n11,500,900,400\n20,400,800,300\n30,100,100,500\n40,300,100,100\n50,200,100,100\n60,100,100,100\n");
        // Keep these rows in step with PLAYER: Ann's "e" of 150 lies between the 100 of level 2
        // and the 300 of level 3.
        CardLevelTable::LoadFromCsv(
            "1,1,0,10000,10000,10000\n1,2,100,11000,12000,15000\n1,3,300,20000,20000,20000\n");
        RarityTable::LoadFromCsv(
            "N,50,10,3,2,100\nR,100,20,3,3,100\nSR,200,40,3,4,100\nSRP,250,45,3,5,100\n");
        CostumeTable::LoadFromCsv(
            "7,Gown,,,VOCAL,BODY,R,250,0,0,[],0,200\n8,Hat,,,VOCAL,HEAD,R,1000,0,0,[],0,200\n");
        // The ranges meet without a gap: E ends at 2999 and D begins at 3000.
        DeckRankTable::LoadFromCsv("E,0,2999\nD,3000,99999\n");
        PlayerLevelTable::LoadFromCsv("1,0,50,20\n2,1000,55,21\n3,3000,60,22\n");
        LoadConsts(
            "CARD_TALENT_PARAM_RATE,20\nSTAMINA_RECOVERY_TIME,60\nMAX_STACK,999\nMAX_BATTLE_POINT,5\nBATTLE_POINT_RECOVERY_TIME,600\n");
        Protocol::Init("");
        ServerErrors::Raised +=
            Weak(this, [this](const ServerError& error) { errors.push_back(error.About); });
    }

    ~TinyGameTest() override { Protocol::Init(""); }

    using Items = List<std::pair<i32, string>>;

    /// Answers the request of that id with the items and then the result. No handler may fail.
    static void Reply(i32 request, const Items& items = {}, const string& result = R"({"result":0})") {
        string payload;
        for (const auto& [id, json] : items)
            WireFormat::AppendItem(payload, id, test::Whole(Protocol::Catalogue(), id, json));
        // The result goes last, under the request's id plus one: LogIn sends item 1002 and then
        // result 1001, both for request 1000.
        WireFormat::AppendItem(payload, request + 1, test::Whole(Protocol::Catalogue(), request + 1, result));
        // Capture starts once the payload is built, so only warnings logged from the dispatch on
        // can fail the test.
        const test::LogCapture log;
        EXPECT_TRUE(test::Dispatch(payload, static_cast<FUNCTIONS>(request)));
        EXPECT_THAT(log.warnings, IsEmpty());
    }
    // A refusal must still dispatch successfully and without warnings, as Reply expects both.
    static void Refuse(i32 request) { Reply(request, {}, R"({"result":107})"); }
    static void Push(const Items& items) { Reply(1010, items); }
    // Takes the members of load_data without their outer braces, the form in which PLAYER is
    // written.
    static void LogIn(const string& fields) { Reply(1000, {{1002, R"({"load_data":{)" + fields + "}}"}}); }

    /// Ann (1) at level 2 and talent 3 and Bea (2) lead the deck, Cat (3) is under them, and Dot (4) is
    /// spare.
    static constexpr const char* PLAYER = R"(
        "ud":{"n":"77"},
        "pd":{"u":"18446744073709551615","n":"Mia","l":1,"e":995,"s":10,"su":1000000,"bp":2,"bpu":1000000,"sc":"1","mc":4,"tfil":[1,2]},
        "cud":[{"c":1,"a":500},{"c":3,"a":80}],
        "pdd":{"c":80,"p":30,"f":50},
        "id":[{"iu":"5","ii":101,"a":3},{"iu":"6","ii":101,"a":4}],
        "cad":[{"cu":"1","ca":10,"l":2,"e":150,"v":7,"tl":3,"ml":3,"cb":7,"ch":8,"lf":1},
               {"cu":"2","ca":20,"l":1,"ml":3},{"cu":"3","ca":30,"l":1,"ml":3},{"cu":"4","ca":40,"l":1,"ml":3}],
        "mdd":{"dn":"Main","ui":["1","2","0","0","0"],"ucl":["3","0","0","0","0"]},
        "cod":[{"ci":7,"chi":1,"ce":199},{"ci":8,"chi":2}],
        "chd":[{"ci":1,"sfn":900},{"ci":2}],
        "qd":[{"i":1,"m1":1,"m2":1}],
        "tl":[1])";

    static Ptr<CardData> Card(u64 uniqId, u32 cardId, u16 level = 1) {
        return New<CardData>(CardDataP{.card_uniqid = uniqId, .card_id = cardId, .level = level});
    }

    List<ServerError::Kind> errors;
};

} // namespace kelm
