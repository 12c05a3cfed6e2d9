#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The state of a quest as the server holds it.
KELM_ENUM(QUEST_STATUS, NONE, OCCUR, CLEAR, STANDBY, SIZEOF);
KELM_ENUM_COMMENTS(QUEST_STATUS, "不明", "発生", "クリア", "スタンバイ");

using QuestStatusUtils = SizeofEnumUtils<QUEST_STATUS>;
using QuestStatusComparer = EnumComparer<QUEST_STATUS>;

} // namespace kelm
