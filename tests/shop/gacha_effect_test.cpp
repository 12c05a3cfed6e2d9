/*
 * Checks the staging rules of a draw on plain values, with no scene: which reveal a rarity gets,
 * which rarity it rises from, and when that rise is skipped.
 */
#include "shop/gacha_effect/effect_data.h"

#include <gtest/gtest.h>

namespace kelm::gacha_effect {
namespace {

TEST(DrawStaging, EachRarityRevealsAndRisesAsItsPattern) {
    using enum RARITY;
    // A P rarity rises from its plain one, and a plain one from the plain one below: SRP from SR,
    // but SR from R, not RP. N has none below and gives NONE.
    const struct {
        RARITY rare;
        LastRarePattern reveal;
        RARITY risesFrom;
    } cases[] = {
        {N, LastRarePattern::N_OR_R, NONE},    {NP, LastRarePattern::N_OR_R, N},
        {R, LastRarePattern::N_OR_R, N},       {RP, LastRarePattern::N_OR_R, R},
        {SR, LastRarePattern::SR, R},          {SRP, LastRarePattern::N_OR_R, SR},
        {SSR, LastRarePattern::SSR, SR},       {SSRP, LastRarePattern::N_OR_R, SSR},
        {NONE, LastRarePattern::N_OR_R, NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}", c.rare));
        EXPECT_EQ(ToLastRarePattern(c.rare), c.reveal);
        EXPECT_EQ(OneBelow(c.rare), c.risesFrom);
    }
}

TEST(DrawStaging, OnlyTheLastRewardOfAMultiRisingFromRToSrSkipsItsRise) {
    const EffectUIData rising{RARITY::R, RARITY::SR, true};
    EXPECT_TRUE(rising.CheckSkipFloateeEffect(true, true));
    EXPECT_FALSE(rising.CheckSkipFloateeEffect(false, true));
    EXPECT_FALSE(rising.CheckSkipFloateeEffect(true, false));
    EXPECT_FALSE((EffectUIData{RARITY::SR, RARITY::SSR, true}.CheckSkipFloateeEffect(true, true)));

    // A copy, since `rising` is const; setting IsChanged turns the rarity shown from R to SR.
    EffectUIData shown = rising;
    EXPECT_EQ(shown.ViewRarity(), RARITY::R);
    shown.IsChanged = true;
    EXPECT_EQ(shown.ViewRarity(), RARITY::SR);
}

} // namespace
} // namespace kelm::gacha_effect
