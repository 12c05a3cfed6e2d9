#include "protocol/messages/load.h"
#include "support/player_test.h"
#include "userdata/cards/card_list.h"
#include "userdata/cards/card_sort_data.h"
#include "userdata/managers/mng_ability_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/offline/offline_player.h"

namespace kelm {
namespace {

struct BadReply {
    const char* name;
    void (*spoil)(LoadDataP& data);
};

/// Each names what the tables do not know, or what the player no longer owns.
const BadReply BAD_REPLIES[] = {
    {"a card of no row", [](LoadDataP& data) { data.card_list[1].card_id = 987654; }},
    {"a costume of no row", [](LoadDataP& data) { data.card_list[0].costume_headid = 98765; }},
    {"an ability of no row",
     [](LoadDataP& data) {
         data.card_list[0].ability_id1 = 98765;
         data.ability_list.push_back({98765, data.card_list[0].card_id / 100, 1});
     }},
    {"a unit card no longer owned", [](LoadDataP& data) { data.card_list.erase(data.card_list.begin()); }},
    {"an empty box", [](LoadDataP& data) { data.card_list.clear(); }},
};

using BadCardRepliesTest = SampleTablesTest;

// What the card list, the unit and the costume and ability edits read of the managers, after each.
TEST_F(BadCardRepliesTest, TheCardScreensStillListSortAndTotalWhatIsLeft) {
    for (const BadReply& reply : BAD_REPLIES) {
        SCOPED_TRACE(reply.name);
        LoadDataP data = BuildOfflinePlayer(NewAccountConfig(), PlayerProgress::Beginner);
        reply.spoil(data);
        Protocol::recv_load_data_r(RecvLoadDataR{.load_data = New<LoadDataP>(data)});

        const PtrList<CardData>& cards = MngCardData::List();
        for (const CardSortType type : EnumValues<CardSortType>())
            EXPECT_EQ(OrderByAtType(cards, type).size(), cards.size());
        CardSortData sort;
        sort.ParamFilterList = {CARD_PARAM_FILTER_FLAG::VOCAL};
        EXPECT_LE(SortAtData(cards, sort).size(), cards.size());
        for (const Ptr<CardData>& card : cards) {
            EXPECT_NO_THROW(card->CostumeList());
            EXPECT_NO_THROW(card->AbilityList());
        }
        const Ptr<MainDeckData> deck = MngDeckData::MainDeckData();
        const PtrList<CardData> inDeck = deck->AllCardListWithoutNull();
        EXPECT_TRUE(
            All(inDeck, [](const Ptr<CardData>& card) { return bool(MngCardData::Find(card->UniqId())); }));
        EXPECT_NO_THROW(GetTotalParam(inDeck));
    }
}

// A costume or an ability that no row describes is still owned: it stays in the lists at login and on insert,
// and the card that names it reads it as empty values, so its list, outfits and parameters still work out.
TEST_F(BadCardRepliesTest, AnOwnedCostumeOfNoRowIsKeptAndReadsAsEmpty) {
    LoadDataP data = BuildOfflinePlayer(NewAccountConfig(), PlayerProgress::Beginner);
    const u32 charaId = CardTable::FindAtCardId(data.card_list[0].card_id)->CharaId();
    data.costume_list.push_back({.costume_id = 98765, .chara_id = charaId});
    data.card_list[0].costume_headid = 98765;
    const size_t costumes = data.costume_list.size();
    data.ability_list.push_back({.ability_id = 98765, .chara_id = charaId, .ability_level = 1});
    const size_t abilities = data.ability_list.size();
    Protocol::recv_load_data_r(RecvLoadDataR{.load_data = New<LoadDataP>(data)});

    EXPECT_EQ(MngCostumeData::List().size(), costumes);
    EXPECT_EQ(MngAbilityData::List().size(), abilities);
    const Ptr<CardData> card = MngCardData::Find(data.card_list[0].card_uniqid);
    EXPECT_NO_THROW(card->CostumeList());
    EXPECT_TRUE(card->GetCostumeData(COSTUME_TYPE::BODY));
    EXPECT_NO_THROW(GetTotalParam({card}));

    MngCostumeData::OnRecvCostumeInsertR({{.costume_id = 98766, .chara_id = charaId}});
    MngAbilityData::OnRecvAbilityInsertR({{.ability_id = 98766, .chara_id = charaId, .ability_level = 1}});
    EXPECT_EQ(MngCostumeData::List().size(), costumes + 1);
    EXPECT_EQ(MngAbilityData::List().size(), abilities + 1);
    EXPECT_EQ(MngCostumeData::List().back()->CostumeName(), "");
}

} // namespace
} // namespace kelm
