/*
 * Names the kinds of produce quest and maps each to the kind of course its result belongs to.
 */
#pragma once

#include "core/enums/quest_result_type.h"
#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The kind of a produce quest.
KELM_ENUM(QUEST_TYPE, NONE, NORMAL, EVENT_QUEST, EVENT_LIVE, TUTORIAL, SIZEOF);
KELM_ENUM_COMMENTS(QUEST_TYPE, "不明", "通常クエスト", "イベントクエスト", "イベントライブ",
                   "チュートリアル");

constexpr QUEST_RESULT_TYPE ToQuestResultType(QUEST_TYPE type) {
    switch (type) {
    case QUEST_TYPE::EVENT_QUEST:
    case QUEST_TYPE::EVENT_LIVE: return QUEST_RESULT_TYPE::EVENT;
    case QUEST_TYPE::TUTORIAL: return QUEST_RESULT_TYPE::TUTORIAL;
    // NORMAL lands here, and so do NONE, SIZEOF and any unlisted number. COOP_LIVE is never
    // returned by this function.
    default: return QUEST_RESULT_TYPE::MAIN_STORY;
    }
}

using QuestTypeUtils = SizeofEnumUtils<QUEST_TYPE>;
using QuestTypeComparer = EnumComparer<QUEST_TYPE>;

} // namespace kelm
