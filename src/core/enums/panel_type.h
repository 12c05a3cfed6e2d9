#pragma once

#include "base/enum.h"

namespace kelm {

/// What a panel of the idol sphere grants.
KELM_ENUM(PANEL_TYPE, VOCAL, DANCE, STYLE, ABILITY_SLOT_ADD, CENTER_SKILL_GET, CENTER_SKILL_LEVEL_UP,
          CARD_LEVEL_MAX_UP, LIVE_APPEAR_CHANGE, LIVE_APPEAR_SELECT, MASTER_SKILL_GET, POSITION_LEVEL_UP,
          SKILL_CHANGE, SKILL_GET, SKILL_LEVEL_UP, SPECIAL_APPEAL_CHANGE, AWAKE);
KELM_ENUM_COMMENTS(PANEL_TYPE, "ボーカルパネル", "ダンスパネル", "スタイルパネル", "アビリティスロット増加",
                   "センタースキル取得", "センタースキルLV上昇", "LV上限上昇", "ライブアピール変化",
                   "ライブアピールセレクト変化", "マスタースキル取得", "ポジション適正LV上昇", "スキル変化",
                   "スキル取得", "スキルLV上昇", "スペシャルアピール変化", "覚醒");
/// With no `NONE`, a text that names no member reads as `VOCAL`, and both lists hold all sixteen. A number
/// that is no member has no name in any case.
struct PanelTypeUtils : EnumUtils<PANEL_TYPE> {
    static string ToLower(PANEL_TYPE value) {
        return ToUpper(value).empty() ? "" : EnumUtils::ToLower(value);
    }
};
using PanelTypeComparer = EnumComparer<PANEL_TYPE>;

} // namespace kelm
