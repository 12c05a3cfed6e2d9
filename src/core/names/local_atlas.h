#pragma once

#include "core/names/name_table.h"

/// Sprite names for the start-up screens.
namespace kelm::LocalAtlas {

// clang-format off
KELM_NAMES(
    (base_square_white) (base_text_l) (base_text_s) (base_text_s_title) (base_text_s_title_blue)
    (base_white) (button_adv_skip) (button_arrow_left_s) (button_arrow_right_s) (button_back) (button_close)
    (button_default_01) (button_default_01_dm) (button_default_02) (button_default_02_dm)
    (button_default_03_dm) (button_default_04) (button_default_04_dm) (button_default_05_dm)
    (button_default_06_dm) (button_default_s_03) (button_default_s_04) (button_default_s_05)
    (button_default_s_07) (button_default_s_09) (button_default_s_off) (button_system) (button_tab_off)
    (button_tab_on) (button_tether) (button_voice) (buttonicon_menu) (buttontext_agree)
    (buttontext_button_ok) (buttontext_continue) (buttontext_decision) (buttontext_disagree)
    (buttontext_download_all) (buttontext_download_standard) (buttontext_menu) (buttontext_newgame)
    (buttontext_no) (buttontext_s_cacheclear) (buttontext_userpolicy) (buttontext_yes) (chara_left)
    (chara_right) (collider) (common_ef_down_loadingda, "common_ef_down_loading/da")
    (common_ef_down_loadingdo, "common_ef_down_loading/do")
    (common_ef_down_loadingdownloading_base, "common_ef_down_loading/downloading_base")
    (common_ef_down_loadingn, "common_ef_down_loading/n")
    (common_ef_down_loadingro, "common_ef_down_loading/ro")
    (common_ef_down_loadingroo, "common_ef_down_loading/roo")
    (common_ef_down_loadingtyu, "common_ef_down_loading/tyu")
    (common_ef_down_loadingu, "common_ef_down_loading/u")
    (common_ef_now_loadinga, "common_ef_now_loading/a") (common_ef_now_loadingd, "common_ef_now_loading/d")
    (common_ef_now_loadingg, "common_ef_now_loading/g") (common_ef_now_loadingi, "common_ef_now_loading/i")
    (common_ef_now_loadingl, "common_ef_now_loading/l") (common_ef_now_loadingn, "common_ef_now_loading/n")
    (common_ef_now_loadingn_s, "common_ef_now_loading/n_s")
    (common_ef_now_loadingnowloading_base, "common_ef_now_loading/nowloading_base")
    (common_ef_now_loadingo, "common_ef_now_loading/o") (common_ef_now_loadingw, "common_ef_now_loading/w")
    (dotline_blue) (dotline_gray) (fade) (fade_bottom) (gauge_case) (gauge_download_01) (gauge_firstdl)
    (gauge_loading01) (gauge_loading02) (icon_adv_end) (icon_text_clear) (icon_text_clear_m) (loading_bg)
    (loading_circle) (logo_middleware) (scroll_bar) (scroll_bar_base) (text_attention) (text_legal)
    (text_screentouch) (title_logo) (title_logo_middleware) (title_logo_publisher) (title_logo_quill)
    (unitemblem_l_001) (unitemblem_l_002) (unitemblem_l_003) (unitemblem_l_004) (unitemblem_l_005) (window)
    (window_b) (window_c) (window_frame_comment) (window_frame_comment_b) (window_frame_tab)
    (window_pattern) (window_pattern_circle) (window_pattern_stripe) (window_tab_right) (window_title))

KELM_PATTERNS(
    (get_, "{0}_{1}_{2}") (get_01, "{0}_{1}_01") (get_adv, "{0}_adv_{1}") (get_base, "base_{0}_{1}")
    (get_base_text, "base_text_{0}") (get_button, "button_{0}_{1}")
    (get_button_arrow_s, "button_arrow_{0}_s") (get_button_default, "button_default_{0}")
    (get_button_default_dm, "button_default_{0}_dm") (get_button_default_s, "button_default_s_{0}")
    (get_button_tab, "button_tab_{0}") (get_buttontext, "buttontext_{0}")
    (get_buttontext_download, "buttontext_download_{0}") (get_chara, "chara_{0}")
    (get_common_ef, "common_ef_{0}_{1}") (get_common_ef__base, "common_ef_{0}_{1}_base")
    (get_common_ef_down, "common_ef_down_{0}") (get_common_ef_loading_n, "common_ef_{0}_loading/n")
    (get_common_ef_now, "common_ef_now_{0}") (get_dotline, "dotline_{0}") (get_download, "{0}_download_{1}")
    (get_gauge, "gauge_{0}") (get_icon, "icon_{0}_{1}") (get_loading, "loading_{0}") (get_menu, "{0}_menu")
    (get_right, "{0}_{1}_right") (get_s, "{0}_{1}_s") (get_tab, "{0}_tab_{1}") (get_text, "{0}_text_{1}")
    (get_title_logo, "title_logo_{0}") (get_unitemblem_l, "unitemblem_l_{0}") (get_window, "window_{0}")
    (get_window_frame, "window_frame_{0}") (get_window_pattern, "window_pattern_{0}"))
// clang-format on

} // namespace kelm::LocalAtlas
