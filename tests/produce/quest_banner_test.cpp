/*
 * Checks which texture path is picked from a list of banners: that of the first quest banner in
 * list order, or no value when the list holds no quest.
 */
#include "produce/top/quest_banner.h"

#include <gtest/gtest.h>

namespace kelm::produce_top {
namespace {

// The banners by their type on the wire: 1 a gacha, 2 a quest, 3 an event.
PtrList<BannerData> Banners(std::initializer_list<std::pair<int, string>> banners) {
    PtrList<BannerData> list;
    // The order given is kept, since rows such as event before festival, or festival before later,
    // turn on which entry comes first.
    for (const auto& [type, name] : banners)
        list.push_back(
            New<BannerData>(BannerDataP{.banner_sprite_name = name, .banner_type = BANNER_TYPE(type)}));
    return list;
}

TEST(QuestBannerTest, TheFirstQuestBannerLeadsToTheEventAndOtherKindsShowNone) {
    const struct {
        PtrList<BannerData> list;
        optional<string> texture;
    } cases[] = {
        {Banners({}), {}},
        {Banners({{3, "event"}}), {}},
        {Banners({{1, "gacha"}, {3, "event"}}), {}},
        {Banners({{2, "festival"}}), "Textures/Banner/Produce/festival.png"},
        {Banners({{3, "event"}, {2, "festival"}}), "Textures/Banner/Produce/festival.png"},
        {Banners({{2, "festival"}, {2, "later"}}), "Textures/Banner/Produce/festival.png"},
    };
    // Counted by index so that a failure names its row: case 5 is the one where two quest banners
    // compete.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(QuestBannerTexture(cases[i].list), cases[i].texture) << "case " << i;
}

} // namespace
} // namespace kelm::produce_top
