#include "live_kit/versus/appeal_cut_in_card.h"
#include "live_rules/rules_test.h"

namespace kelm {
namespace {

using enum POSITION_TYPE;

// Where a screen shows the player's support appeal by its support card; elsewhere, as every rival's, it is
// shown by the main card at its position, and by none where the position has no main card.
TEST(AppealCutInCard, TheMainCardAtThePositionShowsAnAppealAndTheSupporterHerOwnWhereShown) {
    const auto card = [](u32 charaId) {
        const auto fake = New<test::FakeCard>();
        fake->charaId = charaId;
        return Ptr<ICardData>(fake);
    };
    // Main cards 1 to 3 at the first three positions, the fourth left empty; under cards 11 and 14 stand at
    // the centre and at the empty one; the supporter is 9.
    const Ptr<UnitInfo> unit = LiveDataCreator::CreateUnitData(
        LineUp(List<Ptr<ICardData>>{card(1), card(2), card(3), nullptr, card(5)}),
        LineUp(List<Ptr<ICardData>>{card(11), nullptr, nullptr, card(14)}), card(9), 0, 0);
    const Ptr<LiveCardData> supporter = unit->SupporterCard();
    const auto under = [&](POSITION_TYPE position) { return unit->GetCard(position, true); };
    const struct {
        bool isSupportCardShown;
        Ptr<LiveCardData> owner;
        POSITION_TYPE position;
        bool isSupport;
        u32 shownCharaId;
    } cases[] = {
        {true, supporter, CENTER, true, 9},
        {false, supporter, CENTER, true, 1},
        {true, under(CENTER), CENTER, false, 1},
        {false, under(CENTER), CENTER, false, 1},
        {false, unit->GetMainCard(RIGHT_FRONT), RIGHT_FRONT, false, 3},
        {false, under(LEFT_SIDE), LEFT_SIDE, false, 0},
    };
    for (const auto& each : cases) {
        const AppealCardData appeal(each.owner, each.position, New<LiveAppealMst>(), !each.isSupport, false,
                                    each.isSupport);
        const Ptr<LiveCardData> shown = AppealCutInCard(each.isSupportCardShown, appeal, *unit);
        EXPECT_EQ(shown ? shown->CharaId() : 0, each.shownCharaId)
            << each.isSupportCardShown << ' ' << ToIndex(each.position);
    }
}

} // namespace
} // namespace kelm
