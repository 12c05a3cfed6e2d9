/*
 * Gives code compile-time names for animation states and parameters, so that callers refer to a
 * constant and not to a string typed at the place of use. One group serves the controllers that
 * share a state layout, and two more are keyed by controller, one for parameters and one for
 * states. A caller picks the group first, then the controller, then the entry. Nothing here holds
 * mutable state or needs set-up, and no order of calls applies. The constants must agree with the
 * names inside the animation assets, so a rename on either side has to be made on both.
 */
#pragma once

#include "core/names/name_table.h"

// The hashes by which code names the states and parameters of each animation controller.

namespace kelm {

/// What the idol, camera and light controllers of a live have in common.
namespace AnimatorHash {
// The hashed text is a path, with the layer name, a dot and then the state name. The prefix is
// part of the input, so this is the hash of "Base Layer.Idle" and can't be swapped for a hash of
// plain "Idle". Being constexpr, it is worked out while compiling and can serve as a case label or
// a template argument.
constexpr i32 IdleState = NameHash("Base Layer.Idle");
// Same path form as the idle state. Moving the state to another layer, or renaming that layer,
// changes the text to be hashed, so both constants would have to follow.
constexpr i32 MainState = NameHash("Base Layer.Main");
// The parameters in this group are kept as text, unlike the two states above, which are already
// hashes. Code that needs a number for one must hash it first, and the i32 constants can't be
// passed where these strings are expected. Compare them by content and not by pointer, since equal
// literals in different places need not share an address.
constexpr const char* ParamMotionId = "MotionId";
constexpr const char* ParamInstant = "Instant";
constexpr const char* ParamBreak = "Break";
constexpr const char* ParamIdleAction = "IdleAction";
} // namespace AnimatorHash

// clang-format off
namespace AnimatorParamName {
// Each entry takes a controller name, then its members as a run of parenthesised names with no
// commas between them; a comma stands only after the controller. The names must be valid C++
// identifiers, so a path such as "Base Layer.Idle" could not be listed this way. The three
// controllers here appear again under AnimatorStateName, and the enclosing namespace is what keeps
// the two sets apart. Spelling styles are mixed, as in onExit and on_loop_end, and must stay as
// they are for callers to compile.
KELM_CONTROLLER(gacha_ef_one_controller,
    (rare) (unit_id) (repeat_count) (is_great) (is_multi) (is_floatee) (last_rare) (is_tap) (unit_se_delay))
KELM_CONTROLLER(live_ef_stun_2_controller, (onExit) (aa))
KELM_CONTROLLER(login_bonus_ef_itemfocus_controller, (on_loop_end))
} // namespace AnimatorParamName

namespace AnimatorStateName {
namespace adv_ef_emotion_exclamationmark_controller {
// Written out by hand because the value can't be got from the identifier: hashing the name would
// give another number, and lookups that rely on this one would no longer match. Don't fold it into
// the KELM_CONTROLLER list below. The minus sign only reflects the signed 32-bit type; the same
// bits read as unsigned are 3854455554.
constexpr i32 adv_ef_emotion_exclamationmark = -440511742; // not the hash of this spelling
}
// A state name can't be derived safely by cutting "_controller" off the controller name. It works
// for this entry, but ef_condition_gauge_controller_2 holds ef_condition_gauge_2,
// tutorial_ef_get_card_n_controller holds tutorial_ef_get_n_card, and
// title_ef_screen_touch_controller has only a _loop and an _end state. Look the state up under its
// controller instead. Where an effect has a separate _loop state, as with live_ef_stun_controller,
// the first state and the loop are distinct entries, so a check for one does not cover the other.
KELM_CONTROLLER(adv_ef_card_sr_up_controller, (adv_ef_card_sr_up))
KELM_CONTROLLER(adv_ef_emotion_drop_controller, (adv_ef_emotion_drop))
KELM_CONTROLLER(adv_ef_emotion_gloomy_controller, (adv_ef_emotion_gloomy))
KELM_CONTROLLER(adv_ef_emotion_heart_controller, (adv_ef_emotion_heart))
KELM_CONTROLLER(adv_ef_emotion_humph_humph_controller, (adv_ef_emotion_humph_humph))
KELM_CONTROLLER(adv_ef_emotion_panic_controller, (adv_ef_emotion_panic))
KELM_CONTROLLER(adv_ef_emotion_question_controller, (adv_ef_emotion_question))
KELM_CONTROLLER(adv_ef_emotion_startling_controller, (adv_ef_emotion_startling))
KELM_CONTROLLER(adv_ef_emotion_yay_yay_controller, (adv_ef_emotion_yay_yay))
KELM_CONTROLLER(common_ef_cmn_effects_1_controller, (common_ef_cmn_effects_1))
KELM_CONTROLLER(common_ef_down_loading_controller, (common_ef_down_loading))
KELM_CONTROLLER(common_ef_now_loading_controller, (common_ef_now_loading))
KELM_CONTROLLER(courseresult_ef_card_levelup_controller, (courseresult_ef_card_levelup))
KELM_CONTROLLER(courseresult_ef_cos_max_3_controller, (courseresult_ef_cos_max_3))
KELM_CONTROLLER(courseresult_ef_dear_max_controller, (courseresult_ef_dear_max))
KELM_CONTROLLER(courseresult_ef_get_remuneration_controller, (courseresult_ef_get_remuneration))
KELM_CONTROLLER(courseresult_ef_p_gauge_levelup_controller, (courseresult_ef_p_gauge_levelup))
KELM_CONTROLLER(courseresult_p_levelup_2_controller, (courseresult_p_levelup_2))
KELM_CONTROLLER(ef_condition_gauge_controller, (ef_condition_gauge))
KELM_CONTROLLER(ef_condition_gauge_controller_2, (ef_condition_gauge_2))
KELM_CONTROLLER(ef_counter_2_controller, (ef_counter_2))
KELM_CONTROLLER(ef_just_controller, (ef_just))
KELM_CONTROLLER(ef_rank_1_controller, (ef_rank_1))
KELM_CONTROLLER(ef_rank_2_controller, (ef_rank_2))
KELM_CONTROLLER(ef_rank_3_controller, (ef_rank_3))
KELM_CONTROLLER(ef_rank_4_controller, (ef_rank_4))
KELM_CONTROLLER(ef_rank_5_controller, (ef_rank_5))
KELM_CONTROLLER(ef_sp_cutin_controller, (ef_sp_cutin))
KELM_CONTROLLER(ef_target_appeal_blur_01_controller, (ef_target_appeal_blur_01))
KELM_CONTROLLER(ef_target_appeal_laser_controller, (ef_target_appeal_laser))
KELM_CONTROLLER(gacha_ef_one_controller,
    (gacha_ef_one_1) (gacha_ef_one_3_1) (gacha_ef_one_4) (gacha_ef_one_5_1) (gacha_ef_one_5_2)
    (gacha_ef_one_6_2) (gacha_ef_one_3_3) (gacha_ef_one_f_3) (gacha_ef_10_film_in)
    (gacha_ef_10_film_not_nariagari) (gacha_ef_10_film_nariagari) (gacha_ef_10_ssr) (gacha_ef_one_3_2))
KELM_CONTROLLER(idol_potential_release_failure_contollor, (idol_potential_release_failure))
KELM_CONTROLLER(idol_potential_release_success_contollor, (idol_potential_release_success))
KELM_CONTROLLER(idol_special_training_controller, (idol_special_training))
KELM_CONTROLLER(idol_training_great_success_controller, (idol_training_great_success))
KELM_CONTROLLER(idol_training_success_controller, (idol_training_success))
KELM_CONTROLLER(idolsphere_awakening_contollor, (idolsphere_awakening))
KELM_CONTROLLER(idolsphere_ef_panel_release_02_controller, (idolsphere_ef_panel_release_02))
KELM_CONTROLLER(lesson_ef_deck_chara_event_controller, (lesson_ef_deck_chara_event))
KELM_CONTROLLER(lesson_ef_guest_event_controller, (lesson_ef_guest_event))
KELM_CONTROLLER(lesson_ef_judgment_failure_controller, (lesson_ef_judgment_failure))
KELM_CONTROLLER(lesson_ef_judgment_success_controller, (lesson_ef_judgment_success))
KELM_CONTROLLER(lesson_ef_live_battle_controller, (lesson_ef_live_battle))
KELM_CONTROLLER(lesson_ef_physical_decrease_controller, (lesson_ef_physical_decrease))
KELM_CONTROLLER(lesson_ef_produce_start_controller, (lesson_ef_produce_start))
KELM_CONTROLLER(lesson_ef_select_lesson_controller, (lesson_ef_select_lesson))
KELM_CONTROLLER(live_ef_appoint_anim_controller, (live_ef_appoint_anim))
KELM_CONTROLLER(live_ef_buff_controller, (live_ef_buff))
KELM_CONTROLLER(live_ef_call_good_controller, (live_ef_call_good))
KELM_CONTROLLER(live_ef_call_great_controller, (live_ef_call_great))
KELM_CONTROLLER(live_ef_call_perfect_controller, (live_ef_call_perfect))
KELM_CONTROLLER(live_ef_card_next_controller, (live_ef_card_next))
KELM_CONTROLLER(live_ef_card_use_controller, (live_ef_card_use))
KELM_CONTROLLER(live_ef_countdown_3_controller, (live_ef_countdown_3))
KELM_CONTROLLER(live_ef_countdown_controller, (live_ef_countdown))
KELM_CONTROLLER(live_ef_counter_valid_card_controller, (live_ef_counter_valid_card))
KELM_CONTROLLER(live_ef_cutin_controller, (live_ef_cutin))
KELM_CONTROLLER(live_ef_cutin_text_controller, (live_ef_cutin_text))
KELM_CONTROLLER(live_ef_damage01_controller, (live_ef_damage01))
KELM_CONTROLLER(live_ef_damage_controller, (live_ef_damage))
KELM_CONTROLLER(live_ef_damage_l_controller, (live_ef_damage_l))
KELM_CONTROLLER(live_ef_damage_m_controller, (live_ef_damage_m))
KELM_CONTROLLER(live_ef_damage_s_controller, (live_ef_damage_m))
KELM_CONTROLLER(live_ef_danger_controller, (live_ef_danger))
KELM_CONTROLLER(live_ef_gauge_max_controller, (live_ef_gauge_max))
KELM_CONTROLLER(live_ef_ko_controller, (live_ef_ko))
KELM_CONTROLLER(live_ef_livestart_controller, (live_ef_livestart))
KELM_CONTROLLER(live_ef_normal_appeal_controller, (live_ef_normal_appeal))
KELM_CONTROLLER(live_ef_spatextbase_controller, (live_ef_spatextbase))
KELM_CONTROLLER(live_ef_stun_2_controller, (live_ef_stun_2) (live_ef_stun_2_loop))
KELM_CONTROLLER(live_ef_stun_3_controller, (live_ef_stun_3) (live_ef_stun_3_loop))
KELM_CONTROLLER(live_ef_stun_controller, (live_ef_stun) (live_ef_stun_loop))
KELM_CONTROLLER(live_ef_support_invocation_controller, (live_ef_support_invocation))
KELM_CONTROLLER(live_ef_target_appeal_blur_controller, (live_ef_target_appeal_blur))
KELM_CONTROLLER(live_ef_target_appeal_change2_controller, (live_ef_target_appeal_change2))
KELM_CONTROLLER(live_ef_targetap_controller, (live_ef_targetap))
KELM_CONTROLLER(live_ef_tunes_controller, (live_ef_tunes))
KELM_CONTROLLER(live_ef_voltage_break_controller, (live_ef_voltage_break))
KELM_CONTROLLER(live_ef_voltage_break_controller_2, (live_ef_voltage_break_2))
KELM_CONTROLLER(live_ef_voltage_break_controller_3, (live_ef_voltage_break_3))
KELM_CONTROLLER(live_ef_voltage_break_cutin_2_controller, (live_ef_voltage_break_cutin_2))
KELM_CONTROLLER(liveresult_ef_lose_effect_controller, (liveresult_ef_lose_effect))
KELM_CONTROLLER(liveresult_ef_scoreicon_animation_controller, (liveresult_ef_scoreicon_animation))
KELM_CONTROLLER(liveresult_ef_scorerank_abcde_controller, (liveresult_ef_scorerank_abcde))
KELM_CONTROLLER(liveresult_ef_scorerank_s_controller, (liveresult_ef_scorerank_s))
KELM_CONTROLLER(liveresult_ef_scorewin_icon_controller, (liveresult_ef_scorewin_icon))
KELM_CONTROLLER(liveresult_ef_vs_icon_controller, (liveresult_ef_vs_icon))
KELM_CONTROLLER(liveresult_ef_win_effect_controller, (liveresult_ef_win_effect))
KELM_CONTROLLER(liveresult_ef_win_lose_controller, (liveresult_ef_win_lose))
KELM_CONTROLLER(livesetup_ef_rehearsal_controller, (livesetup_ef_rehearsal))
KELM_CONTROLLER(livesetup_ef_vs_controller, (livesetup_ef_vs) (livesetup_ef_vs_loop))
KELM_CONTROLLER(login_bonus_ef_itemfocus_controller,
    (login_bonus_ef_itemfocus) (login_bonus_ef_itemfocus_loop) (login_bonus_ef_itemfocus_end))
KELM_CONTROLLER(login_bonus_ef_onstamp_controller, (login_bonus_ef_onstamp) (login_bonus_ef_onstamp_loop))
KELM_CONTROLLER(produce_ef_icon_sameunitplus_01_controller, (produce_ef_icon_sameunitplus_01))
KELM_CONTROLLER(produce_ef_icon_sameunitplus_02_controller, (produce_ef_icon_sameunitplus_02))
KELM_CONTROLLER(produce_ef_icon_sameunitplus_03_controller, (produce_ef_icon_sameunitplus_03))
KELM_CONTROLLER(title_ef_screen_touch_controller, (title_ef_screen_touch_loop) (title_ef_screen_touch_end))
KELM_CONTROLLER(tour_ef_result_great_success_2_controller, (tour_ef_result_great_success_2))
KELM_CONTROLLER(tour_ef_result_success_2_controller, (tour_ef_result_success_2))
KELM_CONTROLLER(tutorial_ef_get_card_n_controller, (tutorial_ef_get_n_card))
KELM_CONTROLLER(tutorial_ef_get_card_r_controller, (tutorial_ef_get_r_card))
KELM_CONTROLLER(vsliveresult_ef_rankdown_controller, (vsliveresult_ef_rankdown))
KELM_CONTROLLER(vsliveresult_ef_rankup_controller, (vsliveresult_ef_rankup))
} // namespace AnimatorStateName
// clang-format on

} // namespace kelm
