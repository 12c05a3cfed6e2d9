#include "shop/gacha_effect/effect_data.h"

#include <gtest/gtest.h>

namespace kelm::gacha_effect {
namespace {

TEST(DrawStaging, EachRarityRevealsRisesAndSoundsAsItsPattern) {
    using enum RARITY;
    constexpr SeType SOUND_N = SeType::GACHA_N_CARD, SOUND_SR = SeType::GACHA_SR_CARD,
                     NO_SOUND = SeType::NONE;
    const struct {
        RARITY rare;
        LastRarePattern reveal;
        RARITY risesFrom;
        SeType appears;
    } cases[] = {
        {N, LastRarePattern::N_OR_R, NONE, SOUND_N},     {NP, LastRarePattern::N_OR_R, N, NO_SOUND},
        {R, LastRarePattern::N_OR_R, N, SOUND_N},        {RP, LastRarePattern::N_OR_R, R, NO_SOUND},
        {SR, LastRarePattern::SR, R, SOUND_SR},          {SRP, LastRarePattern::N_OR_R, SR, NO_SOUND},
        {SSR, LastRarePattern::SSR, SR, NO_SOUND},       {SSRP, LastRarePattern::N_OR_R, SSR, NO_SOUND},
        {NONE, LastRarePattern::N_OR_R, NONE, NO_SOUND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}", c.rare));
        EXPECT_EQ(ToLastRarePattern(c.rare), c.reveal);
        EXPECT_EQ(OneBelow(c.rare), c.risesFrom);
        // A reward that rises sounds as what it is.
        EXPECT_EQ((EffectUIData{OneBelow(c.rare), c.rare, true}.AppearSeType()), c.appears);
    }
}

TEST(DrawStaging, OnlyTheLastRewardOfAMultiRisingFromRToSrSkipsItsRise) {
    const EffectUIData rising{RARITY::R, RARITY::SR, true};
    EXPECT_TRUE(rising.CheckSkipFloateeEffect(true, true));
    EXPECT_FALSE(rising.CheckSkipFloateeEffect(false, true));
    EXPECT_FALSE(rising.CheckSkipFloateeEffect(true, false));
    EXPECT_FALSE((EffectUIData{RARITY::SR, RARITY::SSR, true}.CheckSkipFloateeEffect(true, true)));

    EffectUIData shown = rising;
    EXPECT_EQ(shown.ViewRarity(), RARITY::R);
    shown.IsChanged = true;
    EXPECT_EQ(shown.ViewRarity(), RARITY::SR);
}

} // namespace
} // namespace kelm::gacha_effect
