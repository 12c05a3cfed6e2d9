/*
 * Holds the card, costume and deck messages to their exact form on the wire. Requests are built as
 * records and compared with whole JSON texts, while replies are read from JSON, either directly or
 * through the dispatch that raises an event for each message. In the dispatch test the handlers
 * must be in place before the answer is sent; they turn what they read into lines in `heard`,
 * which is then compared in order. Since the records are filled by position, a change in the order
 * of their fields shows here as values under the wrong keys.
 */
#include "core/json.h"
#include "protocol/answers.h"
#include "protocol/messages/card.h"
#include "protocol/messages/costume.h"
#include "protocol/messages/deck.h"
#include "support/dispatch.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using JsonManager::ToJson;
using testing::ElementsAre;

// The card, costume and deck families as the server reads and writes them. The ids, names and keys are
// written out here rather than taken from the declarations, which client and server share.

constexpr u64 LARGEST = 18446744073709551615u;

// The catalogue is asked by the number written here and not by the declared one, so a wrong
// declaration and a wrong catalogue entry fail separately. The list is a selection:
// `RecvUpdateCardLock` is written out in the next test, yet only its reply has a row here. A new
// message is therefore not checked until a row is added.
TEST(CardCostumeDeckMessages, HaveTheirIdsAndNames) {
    ExpectIdsAndNames({
        {4020, RecvMixCard::Id, "MIX_CARD"},
        {4021, RecvMixCardR::Id, "MIX_CARD_R"},
        {4022, RecvMixCardInfoR::Id, "MIX_CARD_INFO_R"},
        {4050, RecvTrainingCard::Id, "TRAINING_CARD"},
        {4052, RecvTrainingCardInfoR::Id, "TRAINING_CARD_INFO_R"},
        {4060, RecvSettingCard::Id, "SETTING_CARD"},
        {4062, RecvSettingCardInfoR::Id, "SETTING_CARD_INFO_R"},
        {4080, RecvTalentMix::Id, "TALENT_MIX"},
        {4082, RecvTalentMixInfoR::Id, "TALENT_MIX_INFO_R"},
        {4090, RecvSellCard::Id, "SELL_CARD"},
        {4101, RecvUpdateCardLockR::Id, "UPDATE_CARD_LOCK_R"},
        {4110, RecvUpdateCardNew::Id, "UPDATE_CARD_NEW"},
        {4500, RecvCharaCostumeSetting::Id, "CHARA_COSTUME_SETTING"},
        {4501, RecvCharaCostumeSettingR::Id, "CHARA_COSTUME_SETTING_R"},
        {4900, RecvCardInsertR::Id, "CARD_INSERT_R"},
        {4902, RecvCardUpdateR::Id, "CARD_UPDATE_R"},
        {4903, RecvCardUpdateParamR::Id, "CARD_UPDATE_PARAM_R"},
        {4910, RecvCharaInsertR::Id, "CHARA_INSERT_R"},
        {4911, RecvCharaUpdateR::Id, "CHARA_UPDATE_R"},
        {4920, RecvAbilityInsertR::Id, "ABILITY_INSERT_R"},
        {4921, RecvAbilityUpdateR::Id, "ABILITY_UPDATE_R"},
        {4930, RecvSkillInsertR::Id, "SKILL_INSERT_R"},
        {4931, RecvSkillUpdateR::Id, "SKILL_UPDATE_R"},
        {4940, RecvMasterSkillInsertR::Id, "MASTER_SKILL_INSERT_R"},
        {4941, RecvMasterSkillUpdateR::Id, "MASTER_SKILL_UPDATE_R"},
        {5010, RecvSetCostumeSet::Id, "SET_COSTUME_SET"},
        {5020, RecvLoadCostumeSet::Id, "LOAD_COSTUME_SET"},
        {5022, RecvLoadCostumeSetInfoR::Id, "LOAD_COSTUME_SET_INFO_R"},
        {5030, RecvGetCostumeSetList::Id, "GET_COSTUME_SET_LIST"},
        {5032, RecvGetCostumeSetListInfoR::Id, "GET_COSTUME_SET_LIST_INFO_R"},
        {5040, RecvDeleteCostumeSet::Id, "DELETE_COSTUME_SET"},
        {5051, RecvSetCostumeSetNameR::Id, "SET_COSTUME_SET_NAME_R"},
        {5900, RecvCostumeInsertR::Id, "COSTUME_INSERT_R"},
        {5901, RecvCostumeUpdateR::Id, "COSTUME_UPDATE_R"},
        {5902, RecvAlreadyGetCostumeR::Id, "ALREADY_GET_COSTUME_R"},
        {6030, RecvSetSaveDeckData::Id, "SET_SAVE_DECK_DATA"},
        {6040, RecvSetSaveDeckName::Id, "SET_SAVE_DECK_NAME"},
        {6042, RecvDeleteSaveDeck::Id, "DELETE_SAVE_DECK"},
        {6043, RecvDeleteSaveDeckR::Id, "DELETE_SAVE_DECK_R"},
        {6050, RecvLoadSaveDeckData::Id, "LOAD_SAVE_DECK_DATA"},
        {6060, RecvSetMainDeckData::Id, "SET_MAIN_DECK_DATA"},
        {6900, RecvSaveDeckInsertR::Id, "SAVE_DECK_INSERT_R"},
        {6901, RecvSaveDeckUpdateR::Id, "SAVE_DECK_UPDATE_R"},
        {6902, RecvSaveDeckRemoveR::Id, "SAVE_DECK_REMOVE_R"},
        {6910, RecvMainDeckInsertR::Id, "MAIN_DECK_INSERT_R"},
        {6911, RecvMainDeckUpdateR::Id, "MAIN_DECK_UPDATE_R"},
    });
}

/// Unique ids go as decimal texts; the delete of a costume set names its slot before the idol.
TEST(CardCostumeDeckMessages, RequestsWriteTheirKeys) {
    // The values differ where they can, so that exchanged keys show: idol 7, slot 2, body 101, no
    // head, face 103, back 104, then the three display flags 1, 0, 1. The quotes in the name check
    // that text is escaped.
    const CostumeSetDataP set{7, 2, "Stage \"best\"", 101, 0, 103, 104, 1, 0, 1};
    // Whole texts are compared, so the order of keys, the missing spaces, empty lists as [] and
    // zeros that are still written all count. 9007199254740993 is 2^53 + 1, the first whole number
    // a double cannot hold; written through one, it would end in 992. `LARGEST` does the same for
    // the top of 64 bits. An item given twice, as in {3, 3}, is written twice and not merged.
    const std::pair<string, string_view> cases[] = {
        {ToJson(RecvTrainingCard{1, {LARGEST}, {3, 3}}),
         R"({"base_card_uniqid":"1","add_card_uniqids":["18446744073709551615"],"add_item_uniqids":["3","3"]})"},
        {ToJson(RecvTalentMix{9007199254740993, {}, {}}),
         R"({"base_card_uniqid":"9007199254740993","add_card_uniqids":[],"add_item_uniqids":[]})"},
        {ToJson(RecvSettingCard{5, 12, 101, 102, 103, 104, 1, 0, 1, 11, 0, 13, 14}),
         R"({"card_uniqid":"5","chara_id":12,"costume_bodyid":101,"costume_headid":102,"costume_faceid":103,)"
         R"("costume_backid":104,"costume_head_disp_flag":1,"costume_face_disp_flag":0,)"
         R"("costume_back_disp_flag":1,"ability_id1":11,"ability_id2":0,"ability_id3":13,"ability_id4":14})"},
        {ToJson(RecvCharaCostumeSetting{12, 101, 0, 0, 104}),
         R"({"chara_id":12,"costume_bodyid":101,"costume_headid":0,"costume_faceid":0,"costume_backid":104})"},
        {ToJson(RecvSellCard{{4, 5}}), R"({"sell_card_uniqids":["4","5"]})"},
        {ToJson(RecvUpdateCardLock{LARGEST, 1}), R"({"card_uniqid":"18446744073709551615","lock_flag":1})"},
        {ToJson(RecvUpdateCardNew{{}}), R"({"card_uniqids":[]})"},
        {ToJson(RecvSetCostumeSet{set}),
         R"({"costume_set":{"ci":7,"nu":2,"na":"Stage \"best\"","cb":101,"ch":0,"cf":103,"cba":104,)"
         R"("chdf":1,"cfdf":0,"cbdf":1}})"},
        {ToJson(RecvLoadCostumeSet{LARGEST, 7, 2}),
         R"({"card_uniqid":"18446744073709551615","chara_id":7,"set_num":2})"},
        {ToJson(RecvGetCostumeSetList{7}), R"({"chara_id":7})"},
        {ToJson(RecvDeleteCostumeSet{2, 7}), R"({"set_num":2,"chara_id":7})"},
        {ToJson(RecvSetCostumeSetName{7, 2, "A long name, cut nowhere"}),
         R"({"chara_id":7,"set_num":2,"set_name":"A long name, cut nowhere"})"},
        {ToJson(RecvSetSaveDeckData{3}), R"({"deck_num":3})"},
        {ToJson(RecvSetSaveDeckName{3, "Night"}), R"({"deck_num":3,"deck_name":"Night"})"},
        {ToJson(RecvDeleteSaveDeck{3}), R"({"deck_num":3})"},
        {ToJson(RecvLoadSaveDeckData{3}), R"({"deck_num":3})"},
    };
    // A mismatch does not end the loop, so one run reports all the requests that differ.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

/// The success kinds travel as their numbers and read back as their enums; the result code is written too.
TEST(CardCostumeDeckMessages, EnumFieldsReadAndWriteThroughTheirTypedNames) {
    // The card is given with its id alone; the keys left out do not keep the record from being
    // read.
    auto mix = JsonManager::FromJson<RecvMixCardInfoR>(R"({"card_data":{"cu":"5"},"success_type":2})");
    EXPECT_EQ(mix.MixSuccessType(), MIX_SUCCESS_TYPE::GREAT);
    mix.SetMixSuccessType(MIX_SUCCESS_TYPE::NORMAL);
    // Only the end is compared, because the card written before it brings all its own keys.
    EXPECT_THAT(ToJson(mix), testing::EndsWith(R"("success_type":1})"));

    // The same key and number mean different things in the two records: 1 is `NORMAL` for a mix
    // but `FAILURE` for a talent mix. Each must be read through its own enum.
    auto talent = JsonManager::FromJson<RecvTalentMixInfoR>(R"({"card_data":{},"success_type":1})");
    EXPECT_EQ(talent.TalentMixSuccessType(), TALENT_MIX_SUCCESS_TYPE::FAILURE);

    // A reply counts as a success until a code is set, so one that is never filled in does not
    // pass for an error.
    RecvMixCardR reply;
    EXPECT_TRUE(reply.IsSuccess());
    reply.SetResultCode(RESULT_CODE::ERROR_CARD_NOT_FOUND);
    // The error goes out as its bare number, 58, under the key `result`, and the same code is read
    // back through the enum.
    EXPECT_EQ(ToJson(reply), R"({"result":58})");
    EXPECT_EQ(reply.ResultCode(), RESULT_CODE::ERROR_CARD_NOT_FOUND);
    EXPECT_TRUE(reply.IsError());
}

/// A copy of an info record holds the same card as its source, so a change through one shows in the other.
TEST(CardCostumeDeckMessages, CopiesOfAnInfoRecordShareItsCard) {
    // Both records are const, and still the card can be changed below: const covers the handle to
    // the card and not the card itself. Code that needs a card of its own cannot get one by
    // copying the record.
    const auto mix = JsonManager::FromJson<RecvMixCardInfoR>(R"({"card_data":{"cu":"5"},"success_type":2})");
    const RecvMixCardInfoR copy = mix;
    copy.card_data->exp = 700;
    // The id was sent as the text "5" and is read into a number.
    EXPECT_EQ(mix.card_data->card_uniqid, 5u);
    EXPECT_EQ(mix.card_data->exp, 700u);
    // Sharing comes from copying alone. If default records had one card in common, filling the
    // first would change the second as well.
    const RecvSettingCardInfoR first, second;
    EXPECT_FALSE(first.card_data.IsSharedWith(second.card_data)) << "a new record has a card of its own";
}

// Adds nothing to its base; it gives the tests a suite name of their own, while the base sets up
// `Protocol` before each test and again after it.
class CardCostumeDeckAnswers : public AnswersTest {};

/// The compact costume records: `ci` is the costume in a costume, and the idol in a saved outfit.
TEST_F(CardCostumeDeckAnswers, PushesAndInfoItemsReadTheirCompactKeys) {
    // Here `ci` 301 is read as the costume, and the idol comes from `chi`; the next handler finds
    // the idol under `ci`.
    Protocol::recv_costume_insert_r += Weak(this, [this](const RecvCostumeInsertR& push) {
        for (const CostumeDataP& c : push.costume_list)
            heard.push_back(fmt::format("costume {} of {} exp {}", c.costume_id, c.chara_id, c.costume_exp));
    });
    Protocol::recv_get_costume_set_list_info_r += Weak(this, [this](const RecvGetCostumeSetListInfoR& info) {
        // The three display flags are printed without spaces, so the 101 that ends the expected
        // line is the flags 1, 0 and 1 and not a costume id.
        for (const CostumeSetDataP& s : info.costume_list)
            heard.push_back(fmt::format("set {} of {} \"{}\" {} {} {} {} {}{}{}", s.set_num, s.chara_id,
                                        s.set_name, s.costume_bodyid, s.costume_headid, s.costume_faceid,
                                        s.costume_backid, s.costume_head_disp_flag, s.costume_face_disp_flag,
                                        s.costume_back_disp_flag));
    });
    Protocol::recv_save_deck_update_r += Weak(this, [this](const RecvSaveDeckUpdateR& push) {
        // One field is picked from each kind of nested data: `clf` gives the outfit of the left
        // front, whose `b` is the body 55, and `ars` the abilities of the right side. The first
        // card id is the largest 64-bit value, sent as text, and must come through without loss.
        const SaveDeckDataP& d = push.save_deck_data;
        heard.push_back(fmt::format("deck {} \"{}\" {} under {} left front body {} right side abilities {}",
                                    d.deck_num, d.deck_name, fmt::join(d.card_uniqid_list, "/"),
                                    fmt::join(d.under_card_uniqid_list, "/"), d.costume_data_lf.bodyid,
                                    fmt::join(d.ability_id_list_rs, "/")));
    });
    // `save_deck_num` is a list in spite of its singular name, so one push can remove several
    // decks: [1,4] is heard as 1/4.
    Protocol::recv_save_deck_remove_r += Weak(this, [this](const RecvSaveDeckRemoveR& push) {
        heard.push_back(fmt::format("removed {}", fmt::join(push.save_deck_num, "/")));
    });
    // Zeros in the card list are kept, so a card stays at its place: 1/0/0/0/5 still has the last
    // card fifth.
    Protocol::recv_main_deck_update_r += Weak(this, [this](const RecvMainDeckUpdateR& push) {
        heard.push_back(fmt::format("main \"{}\" {}", push.main_deck_data.deck_name,
                                    fmt::join(push.main_deck_data.card_uniqid_list, "/")));
    });
    // Six items are joined into one answer to request 5030, pushes from other families among them.
    // `Item` fills in the keys left out here, so each text names just what its handler prints. The
    // closing reply, 5031, has no handler in this test and adds no line.
    EXPECT_TRUE(test::Dispatch(
        Item(5900, R"({"costume_list":[{"ci":301,"chi":4,"ce":250}]})") +
            Item(5032, R"({"costume_list":[{"ci":4,"nu":1,"na":"Gala","cb":301,"ch":0,"cf":0,"cba":9,)"
                       R"("chdf":1,"cfdf":0,"cbdf":1}]})") +
            Item(6901,
                 R"({"save_deck_data":{"d":2,"dn":"Night","ui":["18446744073709551615","2"],"ucl":["3"],)"
                 R"("clf":{"b":55,"h":0,"f":0,"ba":0},"ars":[7,8]}})") +
            Item(6902, R"({"save_deck_num":[1,4]})") +
            Item(6911, R"({"main_deck_data":{"dn":"Main","ui":["1","0","0","0","5"],"ucl":[]}})") +
            Item(5031, R"({"result":0})"),
        FUNCTIONS(5030)));
    // The five lines must come in the order of the items and with nothing besides, so a handler
    // that is skipped, called twice or called out of turn fails the test.
    EXPECT_THAT(
        heard,
        ElementsAre(
            "costume 301 of 4 exp 250", R"(set 1 of 4 "Gala" 301 0 0 9 101)",
            R"(deck 2 "Night" 18446744073709551615/2 under 3 left front body 55 right side abilities 7/8)",
            "removed 1/4", R"(main "Main" 1/0/0/0/5)"));
}

} // namespace
} // namespace kelm
