/*
 * Builds a texture path by putting the sprite name of the first matching banner into a fixed
 * pattern.
 */
#include "produce/top/quest_banner.h"

#include "core/sequence.h"

namespace kelm::produce_top {

optional<string> QuestBannerTexture(const PtrList<BannerData>& list) {
    const Ptr<BannerData> banner =
        Find(list, [](const Ptr<BannerData>& each) { return each->BannerType() == BANNER_TYPE::QUEST; });
    // Without a match the pointer is null, so this must come before the name is read.
    if (!banner) return {};
    return fmt::format("Textures/Banner/Produce/{}.png", banner->BannerSpriteName());
}

} // namespace kelm::produce_top
