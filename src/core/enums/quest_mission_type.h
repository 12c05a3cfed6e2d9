/*
 * Lists the goals a quest mission can set, pairs them with display texts, and gives the enum the
 * helpers that leave SIZEOF out.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The goal of a quest mission.
KELM_ENUM(QUEST_MISSION_TYPE, NONE, VOCAL_STAR_OBTAIN, DANCE_STAR_OBTAIN, STYLE_STAR_OBTAIN, ALL_STAR_OBTAIN,
          GUEST_DEAR_MORE, CONDITION_MORE, NO_CONTINUE, LIVE_TOTAL_SCORE, LIVE_VOCAL_SCORE, LIVE_DANCE_SCORE,
          LIVE_STYLE_SCORE, LIVE_GAUGE_BREAK, LIVE_APPEAL_COUNT, LIVE_SPECIAL_APPEAL_COUNT, SIZEOF);
// Matched by position: one text for each of NONE through LIVE_SPECIAL_APPEAL_COUNT, none for
// SIZEOF.
KELM_ENUM_COMMENTS(QUEST_MISSION_TYPE, "なし", "ボーカルスター入手数", "ダンススター入手数",
                   "スタイルスター入手数", "全スター入手数", "ゲストの親愛度一定以上",
                   "コンディション一定以上", "コンティニューなし", "ライブ合計スコア", "ライブボーカルスコア",
                   "ライブダンススコア", "ライブスタイルスコア", "ライブゲージブレイク", "ライブアピール回数",
                   "ライブスペシャルアピール回数");
using QuestMissionTypeUtils = SizeofEnumUtils<QUEST_MISSION_TYPE>;
using QuestMissionTypeComparer = EnumComparer<QUEST_MISSION_TYPE>;

} // namespace kelm
