#include "base/checkout.h"
#include "live/ten_idol_live/idol_model_index.h"
#include "master/master_manager.h"
#include "userdata/cards/card_data.h"

#include <gmock/gmock.h>

namespace kelm::ten_idol_live {
namespace {

using enum POSITION_TYPE;
using testing::ElementsAre;

class TenIdolLive : public testing::Test {
protected:
    TenIdolLive() { MasterManager::LoadFolder(CheckoutPath("assets/master")); }
    ~TenIdolLive() override { MasterManager::Clear(); }

    static AppealCardData Appeal(POSITION_TYPE position, LiveCardType type) {
        return {New<LiveCardData>(New<CardData>(101u), position, type)};
    }
};

TEST_F(TenIdolLive, TheMainUnitDancesOnTheFirstFiveIdolsAndTheUnderUnitOnTheNextFive) {
    const struct {
        POSITION_TYPE position;
        LiveCardType type;
        int index;
    } cases[] = {
        {CENTER, LiveCardType::MAIN, 0},      {LEFT_FRONT, LiveCardType::MAIN, 1},
        {RIGHT_FRONT, LiveCardType::MAIN, 2}, {LEFT_SIDE, LiveCardType::MAIN, 3},
        {RIGHT_SIDE, LiveCardType::MAIN, 4},  {CENTER, LiveCardType::UNDER, 5},
        {LEFT_FRONT, LiveCardType::UNDER, 6}, {RIGHT_FRONT, LiveCardType::UNDER, 7},
        {LEFT_SIDE, LiveCardType::UNDER, 8},  {RIGHT_SIDE, LiveCardType::UNDER, 9},
    };
    for (const auto& [position, type, index] : cases)
        EXPECT_EQ(IdolModelIndexOf(Appeal(position, type)), index) << EnumName(position) << EnumName(type);
}

// Ten cards as the live builds them: main cards 1 to 5, under cards 6 to 10, each unit from the centre.
TEST_F(TenIdolLive, EachAppealOfTheUnitIsDancedByTheIdolOfItsCard) {
    PtrList<CardData> main, under;
    for (const u32 id : {101u, 102u, 103u, 104u, 201u}) main.push_back(New<CardData>(id));
    for (const u32 id : {202u, 203u, 204u, 301u, 302u}) under.push_back(New<CardData>(id));
    const Ptr<UnitInfo> unit = LiveDataCreator::CreateUnitData(main, under, nullptr, 0);

    List<int> indexes;
    for (const Ptr<AppealCardData>& appeal : AppealCardData::CreateAppealDataList(*unit))
        indexes.push_back(IdolModelIndexOf(*appeal));
    EXPECT_THAT(indexes, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));

    const Ptr<LiveCardData> rightUnder = unit->UnderCardDataList().back();
    EXPECT_EQ(IdolModelIndexOf(*AppealCardData::CreateUnderAppealData(rightUnder)), 9);
    EXPECT_EQ(IdolModelIndexOf(*AppealCardData::CreateSpAppealData(unit->GetMainCard())), 0)
        << "the centre's special appeal";
}

} // namespace
} // namespace kelm::ten_idol_live
