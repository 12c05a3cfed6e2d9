/*
 * Numbers banner destinations, with zero for no destination.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// What a banner leads to.
KELM_ENUM(BANNER_TYPE, NONE, GACHA, QUEST, EVENT, WEB_VIEW, WEB_BROWSER, PREMIUM_BOX, SIZEOF);
// WEB_VIEW's text means the browser inside the game, WEB_BROWSER's one outside it.
KELM_ENUM_COMMENTS(BANNER_TYPE, "なし", "ガチャ", "クエスト", "イベント", "ゲーム内ブラウザ", "他のブラウザ",
                   "プレミアムボックス");
using BannerTypeUtils = SizeofEnumUtils<BANNER_TYPE>;
using BannerTypeComparer = EnumComparer<BANNER_TYPE>;

} // namespace kelm
