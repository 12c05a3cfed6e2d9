#pragma once

#include "core/names/name_table.h"

/// Sprite names for the costume icons and their rarity bases.
namespace kelm::CostumeIconAtlas {

// clang-format off
KELM_NAMES(
    (base_costume_n) (base_costume_r) (base_costume_sr) (base_costume_ssr) (icon_costume_100000000)
    (icon_costume_100000001) (icon_costume_100000002) (icon_costume_100000003) (icon_costume_100000004)
    (icon_costume_100001000) (icon_costume_100002000) (icon_costume_100003000) (icon_costume_100004000)
    (icon_costume_100004001) (icon_costume_100004002) (icon_costume_100004003) (icon_costume_100004004)
    (icon_costume_100004005) (icon_costume_100005000) (icon_costume_100005001) (icon_costume_100006000)
    (icon_costume_100006001) (icon_costume_100006002) (icon_costume_100006003) (icon_costume_100006004)
    (icon_costume_100006005) (icon_costume_100007000) (icon_costume_100007001) (icon_costume_100007002)
    (icon_costume_100007003) (icon_costume_100007004) (icon_costume_120000000) (icon_costume_120001000)
    (icon_costume_120002000) (icon_costume_120005000) (icon_costume_130000000) (icon_costume_130001000)
    (icon_costume_130002000) (icon_costume_130003000) (icon_costume_130004000) (icon_costume_130005000)
    (icon_costume_130006000) (icon_costume_130015000) (icon_costume_140000000) (icon_costume_140000001)
    (icon_costume_140000002) (icon_costume_140000003) (icon_costume_140000004) (icon_costume_200000000)
    (icon_costume_200000001) (icon_costume_200000002) (icon_costume_200000003) (icon_costume_200000004)
    (icon_costume_200000005) (icon_costume_200001000) (icon_costume_200002000) (icon_costume_200003000)
    (icon_costume_200003001) (icon_costume_200003002) (icon_costume_200003003) (icon_costume_200003004)
    (icon_costume_200003005) (icon_costume_210000000) (icon_costume_210000001) (icon_costume_210000002)
    (icon_costume_210000003) (icon_costume_210001000) (icon_costume_210001001) (icon_costume_210001002)
    (icon_costume_210001003) (icon_costume_210002000) (icon_costume_210002001) (icon_costume_210002002)
    (icon_costume_210002003) (icon_costume_210003000) (icon_costume_210003001) (icon_costume_210003002)
    (icon_costume_210003003) (icon_costume_210004000) (icon_costume_210004001) (icon_costume_210004002)
    (icon_costume_210004003) (icon_costume_220000000) (icon_costume_220001000) (icon_costume_220001100)
    (icon_costume_220002000) (icon_costume_220002100) (icon_costume_220004000) (icon_costume_220004100)
    (icon_costume_230000000) (icon_costume_230001000) (icon_costume_230002000) (icon_costume_230003000)
    (icon_costume_230004000) (icon_costume_230005000) (icon_costume_230006000) (icon_costume_230015000)
    (icon_costume_310000000) (icon_costume_310000001) (icon_costume_310000002) (icon_costume_310000003)
    (icon_costume_310001000) (icon_costume_310001001) (icon_costume_310001002) (icon_costume_310001003)
    (icon_costume_320000000) (icon_costume_320001000) (icon_costume_320002000) (icon_costume_320005000)
    (icon_costume_330000000) (icon_costume_330001000) (icon_costume_330002000) (icon_costume_330003000)
    (icon_costume_400000000) (icon_costume_400000001) (icon_costume_400000002) (icon_costume_400000003)
    (icon_costume_400000004) (icon_costume_400000005) (icon_costume_400001000) (icon_costume_400002000)
    (icon_costume_400003000) (icon_costume_400003001) (icon_costume_400003002) (icon_costume_400003003)
    (icon_costume_400003004) (icon_costume_400003005) (icon_costume_410000000) (icon_costume_410000001)
    (icon_costume_410000002) (icon_costume_410000003) (icon_costume_410001000) (icon_costume_410001001)
    (icon_costume_410001002) (icon_costume_410001003) (icon_costume_410002000) (icon_costume_410002001)
    (icon_costume_410002002) (icon_costume_410002003) (icon_costume_420000000) (icon_costume_420001000)
    (icon_costume_420004000) (icon_costume_430000000) (icon_costume_430001000) (icon_costume_430002000)
    (icon_costume_430003000) (icon_costume_430007000))

KELM_PATTERNS(
    (get_base_costume, "base_costume_{0}") (get_costume, "{0}_costume_{1}")
    (get_icon_costume, "icon_costume_{0}"))
// clang-format on

} // namespace kelm::CostumeIconAtlas
