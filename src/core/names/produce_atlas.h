#pragma once

#include "core/names/name_table.h"

/// Sprite names for the produce and play menus.
namespace kelm::ProduceAtlas {

// clang-format off
KELM_NAMES(
    (adv_mob_1002) (adv_mob_1003) (adv_mob_1004) (adv_mob_1005) (adv_mob_1006) (adv_mob_1007) (adv_mob_1008)
    (adv_mob_1009) (adv_mob_1010) (adv_mob_1011) (adv_mob_1300) (adv_mob_1301) (advice_guide)
    (animation_vr_countdown) (button_album_charastory) (button_album_mainstory) (button_album_memorial)
    (button_album_topics) (button_freelive_communication) (button_freelive_dance) (button_freelive_karaoke)
    (button_home_produce) (button_multiplay_battle) (button_multiplay_coop) (button_multiplay_freematch)
    (button_multiplay_join) (button_multiplay_rankmatch) (button_multiplay_recruit)
    (button_playselect_freelive) (button_playselect_freelive_battle) (button_playselect_freelive_show)
    (button_playselect_mainstory) (button_playselect_multiplay) (button_produce_chapter)
    (button_produce_event) (button_produce_songtitle) (button_produce_story) (button_school_map01)
    (button_school_map02) (button_school_map03) (button_school_map04) (button_school_map05)
    (buttontext_vr_notvr) (buttontext_vr_vr) (chara_001) (chara_002) (chara_003) (chara_004) (chara_005)
    (chara_006) (chara_007) (chara_008) (chara_009) (chara_010) (chara_011) (chara_012) (chara_013)
    (chara_014) (chara_015) (chara_016) (chara_017) (chara_018) (chara_019) (chara_020) (chara_021)
    (icon_vr_goggles) (icon_vr_phone) (menubuttonicon_achievements) (menubuttonicon_achievements_android)
    (menubuttonicon_backup) (menubuttonicon_bpcure) (menubuttonicon_cardlist) (menubuttonicon_cardlistplus)
    (menubuttonicon_contact) (menubuttonicon_copy) (menubuttonicon_credit) (menubuttonicon_deckmake)
    (menubuttonicon_download) (menubuttonicon_election) (menubuttonicon_flowering) (menubuttonicon_help)
    (menubuttonicon_idollist) (menubuttonicon_idolsphere) (menubuttonicon_itemlist) (menubuttonicon_link)
    (menubuttonicon_livesetting) (menubuttonicon_livetiming) (menubuttonicon_option)
    (menubuttonicon_paycostume) (menubuttonicon_paycurrency) (menubuttonicon_practice)
    (menubuttonicon_producer) (menubuttonicon_ranking) (menubuttonicon_rules) (menubuttonicon_staminacure)
    (menubuttonicon_tips) (menubuttonicon_training) (menubuttonicon_transfers) (menubuttonicon_vscoin)
    (sphereicon_abilityslotadd) (sphereicon_awakening) (sphereicon_base) (sphereicon_base_red)
    (sphereicon_centerskilllevelup) (sphereicon_danceup) (sphereicon_levellimitup)
    (sphereicon_liveappealchange) (sphereicon_liveappealselect) (sphereicon_positionlevelup)
    (sphereicon_specialappealchange) (sphereicon_start) (sphereicon_styleup) (sphereicon_vocalup)
    (sphereicontext_centerskilllevelup) (sphereicontext_get) (sphereicontext_lvup) (sphereroad_off)
    (sphereroad_on) (title_playselect_event) (tutorial_guide))

KELM_PATTERNS(
    (get_, "{0}_{1}") (get_adv_mob, "adv_mob_{0}") (get_button, "button_{0}_{1}")
    (get_button_album, "button_album_{0}") (get_button_freelive, "button_freelive_{0}")
    (get_button_mainstory, "button_{0}_mainstory") (get_button_multiplay, "button_multiplay_{0}")
    (get_button_playselect, "button_playselect_{0}")
    (get_button_playselect_freelive, "button_playselect_freelive_{0}")
    (get_button_produce, "button_produce_{0}") (get_button_school, "button_school_{0}")
    (get_buttontext_vr, "buttontext_vr_{0}") (get_centerskilllevelup, "{0}_centerskilllevelup")
    (get_chara, "chara_{0}") (get_event, "{0}_{1}_event") (get_guide, "{0}_guide")
    (get_icon_vr, "icon_vr_{0}") (get_menubuttonicon, "menubuttonicon_{0}")
    (get_playselect, "{0}_playselect_{1}") (get_sphereicon, "sphereicon_{0}")
    (get_sphereicontext, "sphereicontext_{0}") (get_sphereroad, "sphereroad_{0}") (get_vr, "{0}_vr_{1}"))
// clang-format on

} // namespace kelm::ProduceAtlas
