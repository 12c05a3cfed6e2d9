/*
 * Compares the texts for enum members and yes/no values with the accessors declared for them, in
 * both directions. Each check first gathers the table's rows in a set and looks there for what the
 * accessors can ask for, then walks the rows again for those that no accessor or member stands
 * behind. Findings are appended as sentences to one shared list; nothing is corrected or thrown
 * here. The tables must be loaded before, since the rows come from them and not from the files.
 */
#include "master/check/enum_text_rows.h"

#include "core/enums/ability_type.h"
#include "core/enums/adv_log_title_type.h"
#include "core/enums/adventure_page_title_type.h"
#include "core/enums/appeal_effect.h"
#include "core/enums/card_sort_type.h"
#include "core/enums/costume_type.h"
#include "core/enums/currency_type.h"
#include "core/enums/expedition_success_type.h"
#include "core/enums/friend_search_type.h"
#include "core/enums/lesson_menu_type.h"
#include "core/enums/lesson_policy_type.h"
#include "core/enums/live_appeal_effect_classification.h"
#include "core/enums/live_rank.h"
#include "core/enums/matching_condition_type.h"
#include "core/enums/multi_style_type.h"
#include "core/enums/param_change_type.h"
#include "core/enums/param_type.h"
#include "core/enums/position_type.h"
#include "core/enums/quest_condition_type.h"
#include "core/enums/quest_difficult_type.h"
#include "core/enums/quest_param_bonus_type.h"
#include "core/enums/rank.h"
#include "core/enums/real_member.h"
#include "core/enums/room_guidance_type.h"
#include "core/enums/timing_result.h"
#include "core/enums/total_param_arrow_type.h"
#include "core/enums/tutorial_flag.h"
#include "core/enums/ui_sprite_number_type.h"
#include "core/enums/vr_mode.h"
#include "core/sequence.h"
#include "core/settings/saved_settings.h"
#include "core/strings.h"
#include "master/texts/bool_string.h"
#include "master/texts/enum_string.h"

#include <set>
#include <tuple>

namespace kelm {
namespace {

/// A feature words only the result codes that it expects and leaves the others to the server's error dialog,
/// so no code needs a row.
constexpr string_view PARTLY_WORDED = "RESULT_CODE";

/// The members of every other enum that an accessor takes.
const EnumInfo* FindEnum(string_view name) {
    // An enum is found by the name its EnumInfo carries, which must equal the name in
    // ENUM_TEXT_ACCESSORS. When an accessor takes a further enum, add it here and include its
    // header, or CheckEnumTexts reports its members as unknown.
    static const EnumInfo* const enums[] = {
        &EnumInfoOf<ABILITY_TYPE>(),
        &EnumInfoOf<ADV_LOG_TITLE_TYPE>(),
        &EnumInfoOf<APPEAL_EFFECT>(),
        &EnumInfoOf<AdventurePageTitleType>(),
        &EnumInfoOf<COSTUME_TYPE>(),
        &EnumInfoOf<CURRENCY_TYPE>(),
        &EnumInfoOf<CardSortType>(),
        &EnumInfoOf<EXPEDITION_SUCCESS_TYPE>(),
        &EnumInfoOf<FRIEND_SEARCH_TYPE>(),
        &EnumInfoOf<FreeLiveUiType>(),
        &EnumInfoOf<LESSON_MENU_TYPE>(),
        &EnumInfoOf<LESSON_POLICY_TYPE>(),
        &EnumInfoOf<LIVE_APPEAL_EFFECT_CLASSIFICATION>(),
        &EnumInfoOf<LessonTimeScaleType>(),
        &EnumInfoOf<LiveRank>(),
        &EnumInfoOf<MATCHING_CONDITION_TYPE>(),
        &EnumInfoOf<MULTI_STYLE_TYPE>(),
        &EnumInfoOf<PARAM_TYPE>(),
        &EnumInfoOf<POSITION_TYPE>(),
        &EnumInfoOf<ParamChangeType>(),
        &EnumInfoOf<QUEST_CONDITION_TYPE>(),
        &EnumInfoOf<QUEST_DIFFICULT_TYPE>(),
        &EnumInfoOf<QUEST_PARAM_BONUS_TYPE>(),
        &EnumInfoOf<RANK>(),
        &EnumInfoOf<ROOM_GUIDANCE_TYPE>(),
        &EnumInfoOf<TUTORIAL_FLAG>(),
        &EnumInfoOf<TimingResult>(),
        &EnumInfoOf<TotalParamArrowType>(),
        &EnumInfoOf<UISpriteNumberType>(),
        &EnumInfoOf<VR_MODE>(),
    };
    for (const EnumInfo* info : enums)
        if (info->Name() == name) return info;
    // This is also the answer for RESULT_CODE, which is left out of the list on purpose; the
    // callers have to expect null.
    return nullptr;
}

// One exemption. It holds for this pair of accessor and enum alone, so another accessor that takes
// the same enum still needs rows for these members.
struct Unasked {
    string_view accessor;
    string_view enumName;
    string_view members; ///< Separated by spaces.
};

/// Beside NONE and SIZEOF, the members that an accessor is never asked for.
constexpr Unasked UNASKED[] = {
    // An unchanged total has no plate.
    {"ToBaseSpriteName", "TotalParamArrowType", "DEFAULT"},
    {"ToIconTextSpriteName", "TimingResult", "Invalid"},
    // Only the explanations open pages with a title; the steps of the tutorial and the notices of the home
    // screen have none.
    {"ToText", "TUTORIAL_FLAG",
     "LIVE_PLAY ADV_AFTER_LIVE_PLAY FAVORITE_CHARA_SELECT DECK_EDIT_PLAY LESSON_PLAY IDOL_SPHERE_PLAY "
     "GACHA_PLAY TUTORIAL_END EXPEDITION_DETAIL_HOME LIVE_CONTROL_TYPE_DETAIL_HOME CARD_TALENT_MIX_DETAIL_HOME "
     "LESSON_SUB_PLAY"},
};

// For example, ToBaseSpriteName is not asked for DEFAULT of TotalParamArrowType, so a missing row
// there is no problem, while the enum's members other than NONE, SIZEOF and DEFAULT need one.
bool IsAsked(string_view accessor, string_view enumName, string_view member) {
    if (member == "NONE" || member == "SIZEOF") return false;
    // The member list is split so that whole names are compared. A search in the text would find
    // LIVE_PLAY inside ADV_AFTER_LIVE_PLAY too.
    return !Any(UNASKED, [&](const Unasked& unasked) {
        return unasked.accessor == accessor && unasked.enumName == enumName &&
               Contains(Split(unasked.members, ' '), string(member));
    });
}

/// A row of the count `SIZEOF` is a row of no member.
bool NamesRealMember(const EnumInfo& info, string_view name) {
    // A name that the enum does not know has no value and fails here, before its value is judged.
    const optional<i32> value = info.ValueOf(name);
    return value && IsRealMember(info, *value);
}

// The first pass goes from accessors to rows and collects the declared pairs on its way; the
// second goes from rows to accessors and needs those pairs complete.
void CheckEnumTexts(List<string>& problems) {
    std::set<std::tuple<string, string, string>> rows; // enum, accessor, member
    for (const auto& row : EnumStringTable::List())
        rows.emplace(row->Category(), row->Methodname(), row->Key());

    std::set<std::pair<string, string>> declared; // enum, accessor
    for (const EnumTextAccessor& accessor : ENUM_TEXT_ACCESSORS) {
        // The enums of one accessor stand in a single text, separated by a comma and a space.
        for (const string& name : Split(accessor.enums, ", ")) {
            // Must come before both skips below. Otherwise the rows of RESULT_CODE, or of an enum
            // missing from FindEnum, would be reported in the second pass as having no accessor.
            declared.emplace(name, accessor.name);
            if (name == PARTLY_WORDED) continue;
            const EnumInfo* info = FindEnum(name);
            if (!info) {
                problems.push_back(fmt::format(
                    "enum_string.csv: the members of {}, which {} takes, are unknown to the check", name,
                    accessor.name));
                // Without its members there is nothing to compare; one message stands for the
                // whole enum.
                continue;
            }
            for (const EnumInfo::Member& member : info->Members()) {
                if (IsAsked(accessor.name, name, member.name) &&
                    !rows.contains({name, string(accessor.name), string(member.name)}))
                    problems.push_back(fmt::format("enum_string.csv: {} has no row for {} {}", accessor.name,
                                                   name, member.name));
            }
        }
    }

    for (const auto& row : EnumStringTable::List()) {
        // Null for RESULT_CODE, whose rows are therefore checked for their accessor but not for
        // their member.
        const EnumInfo* info = FindEnum(row->Category());
        // The pair is tested first, so a row gets one message at most: a wrong member is mentioned
        // only when the accessor does take the enum.
        if (!declared.contains({row->Category(), row->Methodname()}))
            problems.push_back(
                fmt::format("enum_string.csv: no accessor {} takes {}", row->Methodname(), row->Category()));
        else if (info && !NamesRealMember(*info, row->Key()))
            problems.push_back(
                fmt::format("enum_string.csv: {} has no member {}", row->Category(), row->Key()));
    }
}

// Each accessor needs two rows, one with flag 1 for true and one with flag 0 for false.
void CheckBoolTexts(List<string>& problems) {
    std::set<std::pair<string, u32>> rows;
    for (const auto& row : BoolStringTable::List()) rows.emplace(row->Methodname(), row->Flag());
    for (const string_view accessor : BOOL_TEXT_ACCESSORS) {
        // The bool turns into the number the table uses, so true looks for the pair of accessor
        // and 1.
        for (const bool flag : {true, false})
            if (!rows.contains({string(accessor), u32{flag}}))
                problems.push_back(fmt::format("bool_string.csv: {} has no row for {}", accessor, flag));
    }
    for (const auto& row : BoolStringTable::List()) {
        // As with the enums, the accessor's name goes first: a flag of 2 is reported only under a
        // name that exists.
        if (!Contains(BOOL_TEXT_ACCESSORS, string_view(row->Methodname())))
            problems.push_back(fmt::format("bool_string.csv: no accessor is called {}", row->Methodname()));
        else if (row->Flag() > 1)
            problems.push_back(
                fmt::format("bool_string.csv: {} has a flag of {}, where 1 is true and 0 false",
                            row->Methodname(), row->Flag()));
    }
}

} // namespace

// Enum problems come first in the result, then the yes/no ones; an empty list means that both
// tables fit their accessors.
List<string> FindMissingEnumTexts() {
    List<string> problems;
    CheckEnumTexts(problems);
    CheckBoolTexts(problems);
    return problems;
}

} // namespace kelm
