#pragma once

#include "core/names/name_table.h"

/// Sprite names for the plates of player titles.
namespace kelm::TitleAtlas {

// clang-format off
KELM_NAMES(
    (title_000) (title_001) (title_chara_001) (title_chara_002) (title_chara_003) (title_chara_004)
    (title_chara_005) (title_chara_006) (title_chara_007) (title_chara_008) (title_chara_009)
    (title_chara_010) (title_chara_011) (title_chara_012) (title_chara_013) (title_chara_014)
    (title_chara_015) (title_chara_016) (title_chara_017) (title_chara_018) (title_chara_019)
    (title_chara_020) (title_chara_021) (title_chara_022) (title_chara_023) (title_chara_024)
    (title_chara_025) (title_chara_026) (title_chara_027) (title_chara_028) (title_chara_029)
    (title_chara_030) (title_chara_031) (title_chara_032) (title_chara_033) (title_chara_034)
    (title_chara_035) (title_chara_036) (title_chara_037) (title_chara_038) (title_chara_039)
    (title_chara_040) (title_chara_041) (title_chara_042) (title_event_001) (title_event_002)
    (title_event_003) (title_event_004) (title_mission_001) (title_mission_002) (title_mission_003)
    (title_mission_004) (title_mission_005) (title_mission_006) (title_mission_007) (title_mission_008)
    (title_mission_009) (title_mission_010) (title_mission_011) (title_mission_012) (title_mission_013)
    (title_mission_014) (title_mission_015) (title_mission_016) (title_mission_017) (title_mission_018)
    (title_mission_019) (title_mission_020) (title_mission_021) (title_mission_022) (title_mission_023)
    (title_mission_024) (title_mission_025) (title_mission_026) (title_mission_027) (title_mission_028)
    (title_mission_029) (title_mission_030) (title_mission_031) (title_mission_032) (title_mission_033)
    (title_mission_034) (title_mission_035) (title_mission_036) (title_mission_037) (title_mission_038)
    (title_mission_039) (title_mission_040) (title_mission_041) (title_mission_042) (title_mission_043)
    (title_mission_044) (title_mission_045) (title_mission_046) (title_mission_047) (title_mission_048)
    (title_mission_049) (title_mission_050) (title_mission_051) (title_ranking_001) (title_ranking_002)
    (title_ranking_003) (title_ranking_004) (title_ranking_005) (title_ranking_006) (title_ranking_007)
    (title_ranking_008) (title_ranking_009) (title_ranking_010) (title_ranking_011) (title_ranking_012)
    (title_ranking_013) (title_ranking_014) (title_ranking_015) (title_ranking_016) (title_ranking_017)
    (title_ranking_018) (title_ranking_019) (title_ranking_020) (title_ranking_021) (title_ranking_022)
    (title_ranking_023) (title_ranking_024) (title_ranking_025) (title_ranking_026) (title_ranking_027)
    (title_ranking_028) (title_ranking_029) (title_ranking_030) (title_ranking_031) (title_ranking_032)
    (title_ranking_033) (title_ranking_034) (title_ranking_035) (title_ranking_036) (title_ranking_037)
    (title_ranking_038) (title_ranking_039) (title_ranking_040) (title_ranking_041) (title_ranking_042)
    (title_ranking_043) (title_ranking_044) (title_ranking_045) (title_ranking_046) (title_ranking_047)
    (title_ranking_048) (title_ranking_049) (title_ranking_050) (title_ranking_051) (title_ranking_052)
    (title_ranking_053) (title_ranking_054) (title_ranking_055) (title_ranking_056) (title_ranking_057)
    (title_ranking_058) (title_ranking_059) (title_ranking_060) (title_ranking_061) (title_ranking_062)
    (title_ranking_063) (title_ranking_064) (title_ranking_065) (title_ranking_066) (title_ranking_067)
    (title_story_001) (title_story_002) (title_story_003) (title_story_004) (title_story_005)
    (title_story_006) (title_unit_001) (title_unit_002) (title_unit_003) (title_unit_004) (title_unit_005)
    (title_unit_006) (title_unit_007) (title_unit_008) (title_unit_009) (title_unit_010))

KELM_PATTERNS(
    (get_title, "title_{0}") (get_title_001, "title_{0}_001") (get_title_002, "title_{0}_002")
    (get_title_003, "title_{0}_003") (get_title_004, "title_{0}_004") (get_title_005, "title_{0}_005")
    (get_title_006, "title_{0}_006") (get_title_007, "title_{0}_007") (get_title_008, "title_{0}_008")
    (get_title_009, "title_{0}_009") (get_title_010, "title_{0}_010") (get_title_011, "title_{0}_011")
    (get_title_012, "title_{0}_012") (get_title_013, "title_{0}_013") (get_title_014, "title_{0}_014")
    (get_title_015, "title_{0}_015") (get_title_016, "title_{0}_016") (get_title_017, "title_{0}_017")
    (get_title_018, "title_{0}_018") (get_title_019, "title_{0}_019") (get_title_020, "title_{0}_020")
    (get_title_021, "title_{0}_021") (get_title_022, "title_{0}_022") (get_title_023, "title_{0}_023")
    (get_title_024, "title_{0}_024") (get_title_025, "title_{0}_025") (get_title_026, "title_{0}_026")
    (get_title_027, "title_{0}_027") (get_title_028, "title_{0}_028") (get_title_029, "title_{0}_029")
    (get_title_030, "title_{0}_030") (get_title_031, "title_{0}_031") (get_title_032, "title_{0}_032")
    (get_title_033, "title_{0}_033") (get_title_034, "title_{0}_034") (get_title_035, "title_{0}_035")
    (get_title_036, "title_{0}_036") (get_title_037, "title_{0}_037") (get_title_038, "title_{0}_038")
    (get_title_039, "title_{0}_039") (get_title_040, "title_{0}_040") (get_title_041, "title_{0}_041")
    (get_title_042, "title_{0}_042") (get_title_043, "title_{0}_043") (get_title_044, "title_{0}_044")
    (get_title_045, "title_{0}_045") (get_title_046, "title_{0}_046") (get_title_047, "title_{0}_047")
    (get_title_048, "title_{0}_048") (get_title_049, "title_{0}_049") (get_title_050, "title_{0}_050")
    (get_title_051, "title_{0}_051") (get_title_chara, "title_chara_{0}")
    (get_title_event, "title_event_{0}") (get_title_mission, "title_mission_{0}")
    (get_title_ranking, "title_ranking_{0}") (get_title_story, "title_story_{0}")
    (get_title_unit, "title_unit_{0}"))
// clang-format on

} // namespace kelm::TitleAtlas
