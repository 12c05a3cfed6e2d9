#pragma once

#include "userdata/social/banner_data.h"

namespace kelm::produce_top {

/// The texture of the first banner whose type is `QUEST`, which leads to the running event; none without one.
optional<string> QuestBannerTexture(const PtrList<BannerData>& list);

} // namespace kelm::produce_top
