#pragma once

#include "core/names/name_table.h"

/// Sprite names for the icons of items, abilities and skills.
namespace kelm::ItemAtlas {

// clang-format off
KELM_NAMES(
    (base_ability) (base_ability_da) (base_ability_st) (base_ability_vo) (base_item) (base_master_ability)
    (base_master_ability_da) (base_master_ability_st) (base_master_ability_vo) (base_master_unit_a_ability)
    (base_master_unit_b_ability) (base_master_unit_c_ability) (base_master_unit_d_ability)
    (base_master_unit_e_ability) (icon_ability_1000010) (icon_ability_1000020) (icon_ability_1000030)
    (icon_ability_1000040) (icon_ability_1000050) (icon_ability_1002040) (icon_ability_2000010)
    (icon_ability_2000020) (icon_ability_2000030) (icon_ability_2001010) (icon_ability_2001020)
    (icon_ability_2001030) (icon_ability_2002010) (icon_ability_2002020) (icon_ability_2002030)
    (icon_ability_2003010) (icon_ability_2003020) (icon_ability_2003030) (icon_ability_2004010)
    (icon_ability_2004020) (icon_ability_da_01) (icon_ability_st_01) (icon_ability_vo_01) (icon_coin_big)
    (icon_friend) (icon_item_100000500) (icon_item_100001000) (icon_item_101001000) (icon_item_101002000)
    (icon_item_101003000) (icon_item_101004000) (icon_item_200000100) (icon_item_200000200)
    (icon_item_200001100) (icon_item_200001200) (icon_item_200002100) (icon_item_200002200)
    (icon_item_200003100) (icon_item_200003200) (icon_item_200010100) (icon_item_200010200)
    (icon_item_300000100) (icon_item_300000200) (icon_item_300000300) (icon_item_300001100)
    (icon_item_300001200) (icon_item_300001300) (icon_item_300002100) (icon_item_300002200)
    (icon_item_300002300) (icon_item_300010100) (icon_item_300011000) (icon_item_300011100)
    (icon_item_300011200) (icon_item_300011300) (icon_item_300011400) (icon_item_301020100)
    (icon_item_302900100) (icon_item_302900200) (icon_item_302900300) (icon_item_302900400)
    (icon_item_302910100) (icon_item_302910200) (icon_item_302910300) (icon_item_302920100)
    (icon_item_302920200) (icon_item_302920300) (icon_item_302930100) (icon_item_302930200)
    (icon_item_302930300) (icon_item_302940100) (icon_item_302940200) (icon_item_302940300)
    (icon_item_302950100) (icon_item_302950200) (icon_item_302950300) (icon_item_400000000)
    (icon_item_401000010) (icon_item_401000020) (icon_item_500000000) (icon_item_500000010)
    (icon_item_500000011) (icon_item_500000012) (icon_master_skill_10001) (icon_master_skill_10002)
    (icon_master_skill_10003) (icon_master_skill_10004) (icon_master_skill_10005) (icon_master_skill_10006)
    (icon_master_skill_10007) (icon_master_skill_10008) (icon_master_skill_10009) (icon_master_skill_10010)
    (icon_master_skill_10011) (icon_master_skill_10012) (icon_master_skill_10013) (icon_master_skill_10014)
    (icon_master_skill_10015) (icon_master_skill_10016) (icon_master_skill_10017) (icon_master_skill_10018)
    (icon_master_skill_10019) (icon_master_skill_10020) (icon_master_skill_20001) (icon_master_skill_20002)
    (icon_master_skill_20003) (icon_master_skill_20004) (icon_master_skill_20005) (icon_master_skill_30001)
    (icon_master_skill_30002) (icon_master_skill_30003) (icon_master_skill_30004) (icon_master_skill_30005)
    (icon_master_skill_30006) (icon_master_skill_30007) (icon_master_skill_30008) (icon_master_skill_30009)
    (icon_shop_daiya_01) (icon_shop_daiya_02) (icon_shop_daiya_03) (icon_shop_daiya_04) (icon_shop_daiya_05)
    (icon_shop_daiya_06) (icon_shop_daiya_07) (icon_skill_10001) (icon_skill_10002) (icon_skill_10003)
    (icon_skill_10004) (icon_skill_10005) (icon_skill_10006) (icon_skill_10007) (icon_skill_10008)
    (icon_skill_10009) (icon_skill_10010) (icon_skill_10011) (icon_skill_10012) (icon_skill_10013)
    (icon_skill_10014) (icon_skill_10015) (icon_skill_10016) (icon_skill_10017) (icon_skill_10018)
    (icon_skill_10019) (icon_skill_10020) (icon_skill_10021) (icon_skill_10022) (icon_skill_10023)
    (icon_skill_10024) (icon_skill_10025) (icon_skill_10026) (icon_skill_10027) (icon_skill_10028)
    (icon_skill_10029) (icon_skill_10030) (icon_skill_10031) (icon_skill_10032) (icon_skill_10033)
    (icon_skill_10034) (icon_skill_10035) (icon_skill_10036) (icon_skill_19000) (icon_skill_20001)
    (icon_skill_20002) (icon_skill_20003) (icon_skill_20004) (icon_skill_20005) (icon_skill_20006)
    (icon_skill_20007) (icon_skill_20008) (icon_skill_20009) (icon_skill_20010) (icon_skill_20011)
    (icon_skill_20012) (icon_skill_20013) (icon_skill_20014) (icon_skill_20015) (icon_skill_20016)
    (icon_skill_20017) (icon_skill_20018) (icon_skill_20019) (icon_skill_20020) (icon_skill_20021)
    (icon_skill_20022) (icon_skill_20023) (icon_skill_20024) (icon_skill_20025) (icon_skill_20026)
    (icon_skill_20027) (icon_skill_20028) (icon_skill_20029) (icon_skill_20030) (icon_skill_20031)
    (icon_skill_20032) (icon_skill_20033) (icon_skill_20034) (icon_skill_20035) (icon_skill_20036)
    (icon_skill_20037) (icon_skill_20038) (icon_skill_20039) (icon_vsmedal))

KELM_PATTERNS(
    (get_, "{0}_{1}") (get_ability, "{0}_ability") (get_ability_da, "{0}_ability_da")
    (get_ability_st, "{0}_ability_st") (get_ability_vo, "{0}_ability_vo") (get_base, "base_{0}")
    (get_base_ability, "base_ability_{0}") (get_base_master, "base_master_{0}")
    (get_base_master_ability, "base_master_ability_{0}") (get_icon, "icon_{0}_{1}")
    (get_icon__01, "icon_{0}_{1}_01") (get_icon_ability, "icon_ability_{0}")
    (get_icon_ability_01, "icon_ability_{0}_01") (get_icon_item, "icon_item_{0}")
    (get_icon_master_skill, "icon_master_skill_{0}") (get_icon_shop_daiya, "icon_shop_daiya_{0}")
    (get_icon_skill, "icon_skill_{0}") (get_item, "{0}_item") (get_master, "{0}_master_{1}"))
// clang-format on

} // namespace kelm::ItemAtlas
