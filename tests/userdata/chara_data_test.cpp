/*
 * Checks idol records: which table row they show, whether they share or copy their wire payload,
 * and how the static managers list and update them. Most tests build a record directly or push
 * wire records into a manager, then read the result through the record. The fixture loads a small
 * idol table whose first row serves as the fallback for unknown ids. Manager lists outlive a
 * single test, so tests that fill them clear them before use, after it, or both.
 */
#include "master/texts/system_text.h"
#include "protocol/messages/load.h"
#include "support/player_test.h"
#include "userdata/cards/chara_data.h"
#include "userdata/cards/vr_communication_release.h"
#include "userdata/managers/mng_ability_data.h"
#include "userdata/managers/mng_chara_data.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_master_skill_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {
namespace {

// The base fixture is constructed first, so the rows loaded here are the ones the tests see. The
// idol rows are not in id order: the first is 5 and the lowest is 3, which lets a test tell "first
// in the file" from "lowest id". The text id state is cleared on both sides so that nothing
// carries over between this text table and that of another test.
struct CharaDataTest : SampleTablesTest {
    CharaDataTest() {
        CharaTable::LoadFromCsv("5,1,1,Mio Hill\n7,1,2,Nagisa Sea\n3,1,1,Sana Field\n");
        SystemTextIdExt::Clear();
        SystemTextTable::LoadFromCsv("IDOL_DETAIL,FANNUMBER_UNIT,{0} fans\n");
    }
    ~CharaDataTest() override { SystemTextIdExt::Clear(); }
};

TEST_F(CharaDataTest, AnUnknownIdolKeepsHerIdAndShowsTheFirstRow) {
    // Id 0 has no row. The record keeps 0 as its own id while the row and the name come from idol
    // 5, so CharaId() and CharaMst()->CharaId() can differ.
    const CharaData blank(0u);
    EXPECT_EQ(blank.CharaId(), 0u);
    EXPECT_EQ(blank.CharaMst()->CharaId(), 5u);
    EXPECT_EQ(blank.FullName(), "Mio Hill");
    EXPECT_EQ(CharaData(7u).FullName(), "Nagisa Sea");
}

TEST_F(CharaDataTest, ACopyKeepsItsOwnRecordAndFansShowWithTheirUnit) {
    CharaData original(CharaDataP{.chara_id = 7, .sum_fan_number = 12000});
    const CharaData copy = original;
    // Set replaces the payload of the original only. The copy was made earlier and keeps 12000,
    // which the unit text then shows without a thousands separator.
    original.Set(CharaDataP{.chara_id = 7, .sum_fan_number = 9});
    EXPECT_EQ(copy.SumFanNumber(), 12000u);
    EXPECT_EQ(original.SumFanNumber(), 9u);
    EXPECT_EQ(copy.SumFanNumberWithUnit(), "12000 fans");
}

TEST_F(CharaDataTest, AnIdolMissingFromAListFallsBackToItsFirst) {
    const Ptr<CharaData> sana = New<CharaData>(3u), mio = New<CharaData>(5u);
    EXPECT_EQ(CharaDataExt::FindAtCharaIdOrDefault({sana, mio}, 5), mio);
    // The fallback is the first record of the list passed in, here idol 3, and not the first row
    // of the table. An empty list has nothing to fall back to and gives null, so callers have to
    // allow for that.
    EXPECT_EQ(CharaDataExt::FindAtCharaIdOrDefault({sana, mio}, 9), sana);
    EXPECT_EQ(CharaDataExt::FindAtCharaIdOrDefault({}, 9), nullptr);
}

TEST_F(CharaDataTest, TheWireRecordHandedInIsSharedAndEveryWalkOfToWithMstMakesNewRecords) {
    const auto wire = New<CharaDataP>(CharaDataP{.chara_id = 7, .sum_fan_number = 10});
    // A record made from a pointer keeps that same payload, so later writes through the pointer
    // show in it. Copying the record cuts this tie: the copy holds 11 and does not see the 12
    // written afterwards.
    const CharaData shared(wire);
    wire->sum_fan_number = 11;
    EXPECT_EQ(shared.SumFanNumber(), 11u);
    const CharaData copy = shared;
    wire->sum_fan_number = 12;
    EXPECT_EQ(copy.SumFanNumber(), 11u);

    const List<CharaDataP> wires = {{.chara_id = 3}, {.chara_id = 9}};
    // The result is a sequence that makes its records while it is walked. Two walks give different
    // objects for the same wire record, so code that needs stable pointers has to walk once and
    // keep the list.
    const auto records = CharaDataExt::ToWithMst(wires);
    const PtrList<CharaData> first = ToList(records), second = ToList(records);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(first[0], second[0]);
    EXPECT_EQ(first[0]->FullName(), "Sana Field");
    EXPECT_EQ(first[1]->CharaId(), 9u);
    EXPECT_EQ(first[1]->FullName(), "Mio Hill");
}

TEST_F(CharaDataTest, WornPartsAndOwnedListsAreOnlyTheIdolsOwn) {
    MngCostumeData::Clear();
    MngAbilityData::Clear();
    // Costume 101 is owned by idols 6 and 5, with 6 first. A search by costume id alone would find
    // the wrong owner's record, so the body check below passes only if the idol id is matched too.
    MngCostumeData::OnRecvCostumeInsertR({{.costume_id = 101, .chara_id = 6},
                                          {.costume_id = 101, .chara_id = 5},
                                          {.costume_id = 201, .chara_id = 6},
                                          {.costume_id = 102, .chara_id = 5}});
    MngAbilityData::OnRecvAbilityInsertR({{.ability_id = 8, .chara_id = 7},
                                          {.ability_id = 4, .chara_id = 5},
                                          {.ability_id = 3, .chara_id = 5}});
    const CharaData mio(CharaDataP{.chara_id = 5, .costume_bodyid = 101, .costume_headid = 201});
    ASSERT_TRUE(mio.CostumeBodyData());
    EXPECT_EQ(mio.CostumeBodyData()->CharaId(), 5u);
    EXPECT_EQ(mio.CostumeBodyData()->CostumeId(), 101u);
    EXPECT_EQ(mio.CostumeHeadData(), nullptr) << "head 201 is owned by another idol";
    EXPECT_EQ(mio.CostumeHeadDataConsiderDispFlag(), nullptr);
    // No face id was set, so it is 0, and no owned costume matches.
    EXPECT_EQ(mio.CostumeFaceData(), nullptr);
    EXPECT_EQ(Select(mio.CostumeList(), &CostumeData::CostumeId), (List<u32>{101, 102}));
    // Ability 4 came before 3 and stays before it: the lists filter by idol and keep the order of
    // arrival, without sorting by id.
    EXPECT_EQ(Select(mio.AbilityList(), &AbilityData::AbilityId), (List<u32>{4, 3}));
    MngMasterSkillData::Clear();
    // Only the first pair names its type, and the other two braces take theirs from it. Skill 2
    // belongs to idol 7 and must be missing from the result.
    for (const auto& [skillId, charaId] : {std::pair{9u, 5u}, {2u, 7u}, {6u, 5u}})
        MngMasterSkillData::AddMasterSkillData(
            New<MasterSkillData>(MasterSkillDataP{.master_skill_id = skillId, .chara_id = charaId}));
    EXPECT_EQ(Select(mio.MasterSkillList(), &MasterSkillData::MasterSkillId), (List<u32>{9, 6}));
    MngCostumeData::Clear();
    MngAbilityData::Clear();
    MngMasterSkillData::Clear();
}

TEST_F(CharaDataTest, AnUpdatePushChangesTheListedRecordInPlaceAndIgnoresAnUnlistedIdol) {
    MngCharaData::Clear();
    MngCharaData::OnRecvCharaInsertR({{.chara_id = 1, .sum_fan_number = 900}});
    const Ptr<CharaData> held = MngCharaData::List().at(0);
    // Idol 1 is listed and idol 9 is not. The update writes into the existing record, so a pointer
    // taken before the push shows 1400 fans, and it adds no record for 9. Only an insert makes the
    // list grow.
    MngCharaData::OnRecvCharaUpdateR({{.chara_id = 1, .sum_fan_number = 1400}, {.chara_id = 9}});
    ASSERT_EQ(MngCharaData::List().size(), 1u);
    EXPECT_EQ(MngCharaData::List()[0], held);
    EXPECT_EQ(held->SumFanNumber(), 1400u);
    MngCharaData::Clear();
}

TEST_F(CharaDataTest, ARecordSetToAnotherIdolStaysTheSameObjectAndShowsHer) {
    MngCharaData::Clear();
    MngCharaData::OnRecvCharaInsertR({{.chara_id = 3}});
    const Ptr<CharaData> held = MngCharaData::List().at(0);
    // The held record changes from idol 3 to idol 7 in place. Its row and name follow the new id,
    // so neither may be remembered from when the record was made.
    held->Set(New<CharaDataP>(CharaDataP{.chara_id = 7, .sum_fan_number = 40}));
    EXPECT_EQ(MngCharaData::List().at(0), held);
    EXPECT_EQ(held->CharaMst()->CharaId(), 7u);
    EXPECT_EQ(held->FullName(), "Nagisa Sea");
    EXPECT_EQ(held->SumFanNumber(), 40u);
    MngCharaData::Clear();
}

TEST_F(CharaDataTest, TheLoadReplysWireRecordsAreSharedWithTheListedRecords) {
    const auto reply = New<LoadDataP>();
    reply->chara_list = {{.chara_id = 5, .sum_fan_number = 100}, {.chara_id = 7, .sum_fan_number = 200}};
    // The idol list has to be filled before this call, which builds the listed records from it.
    Protocol::recv_load_data_r(RecvLoadDataR{.load_data = reply});
    ASSERT_EQ(MngCharaData::List().size(), 2u);
    // The listed records point at the elements of the reply's own list, as the address check below
    // confirms. Writing 250 into the reply therefore changes what the manager shows, with no
    // update push.
    reply->chara_list[1].sum_fan_number = 250;
    EXPECT_EQ(MngCharaData::List()[1]->SumFanNumber(), 250u);
    EXPECT_EQ(&MngCharaData::List()[0]->Data(), &reply->chara_list[0]);
    MngCharaData::Clear();
}

TEST_F(CharaDataTest, WithNoIdolListedTheFavouriteIsABlankRecordShowingTheFirstRow) {
    MngCharaData::Clear();
    // The favourite is never null here, even with an empty list. An id of 0 is what tells this
    // blank record from a real idol, since the name alone looks like that of idol 5.
    const Ptr<CharaData> favourite = MngPlayerData::FavoriteCharaData();
    ASSERT_TRUE(favourite);
    EXPECT_EQ(favourite->CharaId(), 0u);
    EXPECT_EQ(favourite->FullName(), "Mio Hill");
}

TEST_F(CharaDataTest, AnIdolsCommunicationScenesAreReleasedByHerOwnFansInFileOrder) {
    // Idol, motion, camera, cue sheet, cue, delay, holding model, release fans.
    VrCommunicationSceneTable::LoadFromCsv("1,5,,,,,,0\n2,6,,,,,,0\n1,7,,,,,,500\n1,8,,,,,,501");
    const auto motions = [](const VrCommunicationSceneTable::Rows& rows) {
        List<u32> ids;
        for (const auto& row : rows) ids.push_back(row->CharaMotionId());
        return ids;
    };
    const auto released = [&](u32 fans) {
        return motions(FindAllReleasedVrMst(VrCommunicationSceneTable::List(),
                                            CharaData(CharaDataP{.chara_id = 1, .sum_fan_number = fans})));
    };
    EXPECT_EQ(released(499), List<u32>{5});
    EXPECT_EQ(released(500), (List<u32>{5, 7}));

    MngCharaData::Clear();
    // The random pick is given only an idol id, so the fan numbers come from the manager's list.
    // Idol 2 is listed first, so taking the first record instead of the matching one would use the
    // wrong fans.
    MngCharaData::OnRecvCharaInsertR(
        {{.chara_id = 2, .sum_fan_number = 0}, {.chara_id = 1, .sum_fan_number = 600}});
    // One draw could hit the right idol by chance, so it is repeated. With 600 fans all three of
    // her scenes are open, and only the owner of the row is checked.
    for (int draw = 0; draw < 20; ++draw) {
        const auto row = FindReleasedVrMstAtRandom(VrCommunicationSceneTable::List(), 1);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->CharaId(), 1u);
    }
    // Idol 2 has a single scene that needs 0 fans, so the random pick has one possible result.
    // Idol 3 has no scenes and is not listed, and the answer is null.
    EXPECT_EQ(FindReleasedVrMstAtRandom(VrCommunicationSceneTable::List(), 2)->CharaMotionId(), 6u);
    EXPECT_FALSE(FindReleasedVrMstAtRandom(VrCommunicationSceneTable::List(), 3));
    MngCharaData::Clear();
}

} // namespace
} // namespace kelm
