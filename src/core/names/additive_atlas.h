#pragma once

#include "core/names/name_table.h"

/// Sprite names for the effects that are blended additively.
namespace kelm::AdditiveAtlas {

// clang-format off
KELM_NAMES(
    (ef_buff_base_add) (ef_buff_frame_add) (ef_button_specialappeal) (ef_button_support_frame)
    (ef_button_support_frame_2) (ef_counter_tex_blur_add) (ef_cutin_spflame) (ef_cutin_sptext_add)
    (ef_gauge_condition_01) (ef_gauge_life_add) (ef_gauge_physical_add) (ef_icon_daiya_buff)
    (ef_icon_ranking_crown) (ef_icon_shutter_add) (ef_icon_stamp) (ef_icon_text_complete_m_add)
    (ef_icon_text_master_white) (ef_icon_text_master_white_2) (ef_just_tex_blur_add) (ef_live_call_01)
    (ef_live_call_02) (ef_live_countdown_base) (ef_live_countdown_number_1) (ef_live_countdown_number_2)
    (ef_live_countdown_number_3) (ef_live_countdown_number_arrow) (ef_live_countdown_number_tap)
    (ef_live_damage_cutinflash) (ef_live_ef_voltage_break_cutin_break_add)
    (ef_live_ef_voltage_break_cutin_da_add) (ef_live_ef_voltage_break_cutin_enemy_base_efline)
    (ef_live_ef_voltage_break_cutin_player_base_efline) (ef_live_ef_voltage_break_cutin_st_add)
    (ef_live_ef_voltage_break_cutin_vo_add) (ef_live_frame_type) (ef_live_stun_bg01)
    (ef_live_target_appeal_blur_1) (ef_live_target_appeal_blur_2) (ef_live_target_appeal_blur_3)
    (ef_live_targetap) (ef_live_text_danger) (ef_live_text_danger_2) (ef_live_tip) (ef_live_tip_danger)
    (ef_live_tip_danger_enemy) (ef_live_tip_danger_player) (ef_live_tips) (ef_live_typechange_da_add)
    (ef_live_typechange_icon_add) (ef_live_typechange_st_add) (ef_live_typechange_vo_add)
    (ef_livesetup_text_rehearsal_white) (ef_next_card_add) (ef_next_card_arrow_add) (ef_particle_01)
    (ef_player_base) (ef_square) (ef_square_blur) (ef_target_change_button_type) (ef_text_win_add)
    (ef_three_break_fade_add) (ef_waiting_card) (ef_waiting_card_2) (gacha_2_circle_light_add)
    (gacha_2_light_blue_add) (gacha_2_light_pink_add) (gacha_2_light_yellow_add) (gacha_ef_a_unitstar_add)
    (gacha_ef_c_unitmark_add) (gacha_fade_orange_add) (gacha_fade_white_add) (gacha_flash)
    (gacha_light_Certainty_blue_add) (gacha_light_Certainty_pink_add) (gacha_light_Certainty_yellow_add)
    (gacha_light_blue_add) (gacha_light_pink_add) (gacha_rogo_a_add) (gacha_rogo_b_add) (gacha_rogo_c_add)
    (gacha_rogo_d_add) (gacha_rogo_e_add) (gacha_spotlight_blue_add) (gacha_spotlight_pink_add)
    (gacha_spotlight_yellow_add) (icon_rank_result_a_add) (icon_rank_result_b_add) (icon_rank_result_c_add)
    (icon_rank_result_d_add) (icon_rank_result_e_add) (icon_rank_result_s_add)
    (icon_sameunitplus_03_arrow_add) (icon_stamp_event) (icon_totalscore_up_arrow_add) (live_ef_stun_white)
    (number_0_add) (number_1_add) (number_2_add) (number_3_add) (number_4_add) (number_5_add) (number_6_add)
    (number_7_add) (number_8_add) (number_9_add) (number_da_add) (number_plus_add) (number_st_add)
    (number_vo_add))

KELM_PATTERNS(
    (get_, "{0}_{1}_{2}_{3}") (get_2, "{0}_2_{1}") (get_add, "{0}_{1}_{2}_add")
    (get_arrow_add, "{0}_{1}_{2}_arrow_add") (get_ef, "ef_{0}_{1}") (get_ef__01, "ef_{0}_{1}_01")
    (get_ef__2, "ef_{0}_{1}_{2}_2") (get_ef___2, "ef_{0}_{1}_{2}_{3}_2") (get_ef__add, "ef_{0}_{1}_add")
    (get_ef_base, "ef_{0}_base") (get_ef_buff_add, "ef_buff_{0}_add") (get_ef_button, "ef_button_{0}")
    (get_ef_card, "ef_{0}_card") (get_ef_cutin, "ef_cutin_{0}") (get_ef_frame, "ef_{0}_frame_{1}")
    (get_ef_gauge, "ef_gauge_{0}_{1}") (get_ef_gauge_add, "ef_gauge_{0}_add")
    (get_ef_icon, "ef_icon_{0}_{1}") (get_ef_icon_text, "ef_icon_text_{0}_{1}")
    (get_ef_live, "ef_live_{0}_{1}") (get_ef_live__2, "ef_live_{0}_{1}_2")
    (get_ef_live_call, "ef_live_call_{0}") (get_ef_live_countdown, "ef_live_countdown_{0}")
    (get_ef_live_countdown_number, "ef_live_countdown_number_{0}")
    (get_ef_live_danger, "ef_live_{0}_danger")
    (get_ef_live_ef_voltage_break_cutin, "ef_live_ef_voltage_break_cutin_{0}_{1}")
    (get_ef_live_ef_voltage_break_cutin_add, "ef_live_ef_voltage_break_cutin_{0}_add")
    (get_ef_live_ef_voltage_break_cutin_base_efline, "ef_live_ef_voltage_break_cutin_{0}_base_efline")
    (get_ef_live_target_appeal_blur, "ef_live_target_appeal_blur_{0}")
    (get_ef_live_tip_danger, "ef_live_tip_danger_{0}")
    (get_ef_live_typechange_add, "ef_live_typechange_{0}_add") (get_ef_next_card, "ef_next_card_{0}")
    (get_ef_tex_blur_add, "ef_{0}_tex_blur_add") (get_ef_text, "ef_{0}_text_{1}")
    (get_ef_text_white, "ef_{0}_text_{1}_white") (get_gacha, "gacha_{0}_{1}_{2}")
    (get_gacha_2__add, "gacha_2_{0}_{1}_add") (get_gacha_2_light_add, "gacha_2_light_{0}_add")
    (get_gacha__add, "gacha_{0}_{1}_{2}_add") (get_gacha__blue_add, "gacha_{0}_{1}_blue_add")
    (get_gacha__pink_add, "gacha_{0}_{1}_pink_add") (get_gacha__yellow_add, "gacha_{0}_{1}_yellow_add")
    (get_gacha_a, "gacha_{0}_a_{1}") (get_gacha_blue_add, "gacha_{0}_blue_add")
    (get_gacha_c, "gacha_{0}_c_{1}") (get_gacha_ef__add, "gacha_ef_{0}_{1}_add")
    (get_gacha_fade_add, "gacha_fade_{0}_add") (get_gacha_light, "gacha_light_{0}_{1}")
    (get_gacha_light_Certainty_add, "gacha_light_Certainty_{0}_add")
    (get_gacha_light_add, "gacha_light_{0}_add") (get_gacha_pink_add, "gacha_{0}_pink_add")
    (get_gacha_rogo_add, "gacha_rogo_{0}_add") (get_gacha_spotlight_add, "gacha_spotlight_{0}_add")
    (get_icon, "icon_{0}_{1}") (get_icon__add, "icon_{0}_{1}_{2}_add")
    (get_icon__arrow_add, "icon_{0}_{1}_arrow_add") (get_icon_rank_result_add, "icon_rank_result_{0}_add")
    (get_number_add, "number_{0}_add") (get_stun, "{0}_{1}_stun_{2}"))
// clang-format on

} // namespace kelm::AdditiveAtlas
