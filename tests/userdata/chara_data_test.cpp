#include "master/texts/system_text.h"
#include "support/player_test.h"
#include "userdata/cards/chara_data.h"
#include "userdata/managers/mng_chara_data.h"

namespace kelm {
namespace {

struct CharaDataTest : SampleTablesTest {
    CharaDataTest() {
        CharaTable::LoadFromCsv("5,1,1,Mio Hill\n7,1,2,Nagisa Sea\n3,1,1,Sana Field\n");
        SystemTextIdExt::Clear();
        SystemTextTable::LoadFromCsv("IDOL_DETAIL,FANNUMBER_UNIT,{0} fans\n");
    }
    ~CharaDataTest() override { SystemTextIdExt::Clear(); }
};

TEST_F(CharaDataTest, AnUnknownIdolKeepsHerIdAndShowsTheFirstRow) {
    const CharaData blank(0u);
    EXPECT_EQ(blank.CharaId(), 0u);
    EXPECT_EQ(blank.CharaMst()->CharaId, 5u);
    EXPECT_EQ(blank.FullName(), "Mio Hill");
    EXPECT_EQ(CharaData(7u).FullName(), "Nagisa Sea");
}

TEST_F(CharaDataTest, ACopyKeepsItsOwnRecordAndFansShowWithTheirUnit) {
    CharaData original(CharaDataP{.chara_id = 7, .sum_fan_number = 12000});
    const CharaData copy = original;
    original.Set(CharaDataP{.chara_id = 7, .sum_fan_number = 9});
    EXPECT_EQ(copy.SumFanNumber(), 12000u);
    EXPECT_EQ(original.SumFanNumber(), 9u);
    EXPECT_EQ(copy.SumFanNumberWithUnit(), "12000 fans");
}

TEST_F(CharaDataTest, AnIdolMissingFromAListFallsBackToItsFirst) {
    const Ptr<CharaData> sana = New<CharaData>(3u), mio = New<CharaData>(5u);
    EXPECT_EQ(FindAtCharaIdOrDefault({sana, mio}, 5), mio);
    EXPECT_EQ(FindAtCharaIdOrDefault({sana, mio}, 9), sana);
    EXPECT_EQ(FindAtCharaIdOrDefault({}, 9), nullptr);
}

TEST_F(CharaDataTest, AnUpdatePushChangesTheListedRecordInPlaceAndIgnoresAnUnlistedIdol) {
    MngCharaData::Clear();
    MngCharaData::OnRecvCharaInsertR({{.chara_id = 1, .sum_fan_number = 900}});
    const Ptr<CharaData> held = MngCharaData::List().at(0);
    MngCharaData::OnRecvCharaUpdateR({{.chara_id = 1, .sum_fan_number = 1400}, {.chara_id = 9}});
    ASSERT_EQ(MngCharaData::List().size(), 1u);
    EXPECT_EQ(MngCharaData::List()[0], held);
    EXPECT_EQ(held->SumFanNumber(), 1400u);
    MngCharaData::Clear();
}

} // namespace
} // namespace kelm
