#pragma once

#include "core/enums/consume_type.h"
#include "master/table.h"

namespace kelm {

/// The text or sprite name that one accessor gives for one member of an enum.
KELM_TABLE(EnumString, "enum_string", (string, Category), // the enum's name
           (string, Key),                                 // the member's name
           (string, Value), (string, Methodname));        // the accessor's name

namespace EnumStringExt {
/// Empty while the table has no such row.
string GetValue(string_view category, string_view methodName, string_view key);
} // namespace EnumStringExt

// A caller includes the enum that it passes.
enum class ABILITY_TYPE : i32;
enum class ADV_LOG_TITLE_TYPE : i32;
enum class APPEAL_EFFECT : i32;
enum class AdventurePageTitleType : i32;
enum class COSTUME_TYPE : i32;
enum class CURRENCY_TYPE : i32;
enum class CardSortType : i32;
enum class EXPEDITION_SUCCESS_TYPE : i32;
enum class FRIEND_SEARCH_TYPE : i32;
enum class FreeLiveUiType : i32;
enum class LESSON_MENU_TYPE : i32;
enum class LESSON_POLICY_TYPE : i32;
enum class LIVE_APPEAL_EFFECT_CLASSIFICATION : i32;
enum class LessonTimeScaleType : i32;
enum class LiveRank : i32;
enum class PARAM_TYPE : i32;
enum class POSITION_TYPE : i32;
enum class ParamChangeType : i32;
enum class QUEST_CONDITION_TYPE : i32;
enum class QUEST_PARAM_BONUS_TYPE : i32;
enum class RANK : i32;
enum class RESULT_CODE : i32;
enum class ROOM_GUIDANCE_TYPE : i32;
enum class TUTORIAL_FLAG : i32;
enum class TimingResult : i32;
enum class TotalParamArrowType : i32;
enum class UISpriteNumberType : i32;
enum class VR_MODE : i32;

template <class E, class... Allowed>
concept IsOneOf = (std::is_same_v<E, Allowed> || ...);

/// Declares an accessor for the listed enums: `ToShortText(CURRENCY_TYPE::FREE)`.
#define KELM_ENUM_TEXT(Accessor, ...)                                                                        \
    template <IsOneOf<__VA_ARGS__> E>                                                                        \
    string Accessor(E value) {                                                                               \
        return EnumStringExt::GetValue(EnumInfoOf<E>().Name(), #Accessor, fmt::format("{}", value));         \
    }                                                                                                        \
    static_assert(true)

// Wording.
KELM_ENUM_TEXT(ToPlayerMessage, RESULT_CODE);
KELM_ENUM_TEXT(ToFriendMessage, RESULT_CODE);
KELM_ENUM_TEXT(ToItemMessage, RESULT_CODE);
KELM_ENUM_TEXT(ToCardMessage, RESULT_CODE);
KELM_ENUM_TEXT(ToCoopMultiPlayMessage, RESULT_CODE);
KELM_ENUM_TEXT(ToBattleMultiPlayMessage, RESULT_CODE);
KELM_ENUM_TEXT(ToText, FRIEND_SEARCH_TYPE, CURRENCY_TYPE, PARAM_TYPE, ROOM_GUIDANCE_TYPE, VR_MODE,
               FreeLiveUiType, TUTORIAL_FLAG, LESSON_POLICY_TYPE);
KELM_ENUM_TEXT(ToShortText, CURRENCY_TYPE);
KELM_ENUM_TEXT(ToHuriganaName, CURRENCY_TYPE);
KELM_ENUM_TEXT(ToStarText, PARAM_TYPE);
KELM_ENUM_TEXT(ToName, LESSON_MENU_TYPE);
KELM_ENUM_TEXT(ToNameWithColorTag, LESSON_MENU_TYPE);
KELM_ENUM_TEXT(ToLogTitleText, ADV_LOG_TITLE_TYPE);

// Sprite names.
KELM_ENUM_TEXT(ToIconSpriteName, RANK, CURRENCY_TYPE, PARAM_TYPE, ParamChangeType, LiveRank, COSTUME_TYPE,
               EXPEDITION_SUCCESS_TYPE, APPEAL_EFFECT);
KELM_ENUM_TEXT(ToSmallIconSpriteName, CURRENCY_TYPE, PARAM_TYPE);
KELM_ENUM_TEXT(ToDialogIconSpriteName, CURRENCY_TYPE);
KELM_ENUM_TEXT(ToMiddleIconSpriteName, PARAM_TYPE);
KELM_ENUM_TEXT(ToStarSpriteName, PARAM_TYPE);
KELM_ENUM_TEXT(ToBasePositionSpriteName, POSITION_TYPE);
KELM_ENUM_TEXT(ToOffIconSpriteName, POSITION_TYPE);
KELM_ENUM_TEXT(ToOnIconSpriteName, POSITION_TYPE);
KELM_ENUM_TEXT(ToBalloonPositionSpriteName, POSITION_TYPE);
KELM_ENUM_TEXT(ToFrameSpriteName, POSITION_TYPE);
KELM_ENUM_TEXT(ToSortIconSpriteName, POSITION_TYPE);
KELM_ENUM_TEXT(ToMatchIconSpriteName, POSITION_TYPE);
KELM_ENUM_TEXT(ToElectionIconSpriteName, ParamChangeType);
KELM_ENUM_TEXT(ToTextSpriteName, CardSortType, LessonTimeScaleType);
KELM_ENUM_TEXT(ToLessonIconSpriteName, QUEST_CONDITION_TYPE);
KELM_ENUM_TEXT(ToLessonGaugeSpriteName, QUEST_CONDITION_TYPE);
KELM_ENUM_TEXT(ToBaseSpriteName, QUEST_PARAM_BONUS_TYPE, TotalParamArrowType);
KELM_ENUM_TEXT(ToNumberSpriteName, UISpriteNumberType);
KELM_ENUM_TEXT(ToCardFrameSpriteName, ABILITY_TYPE);
KELM_ENUM_TEXT(ToIconTypeSpriteName, ABILITY_TYPE);
KELM_ENUM_TEXT(ToIconTextSpriteName, TimingResult);
KELM_ENUM_TEXT(ToButtonOnIconSpriteName, COSTUME_TYPE);
KELM_ENUM_TEXT(ToButtonOffIconSpriteName, COSTUME_TYPE);
KELM_ENUM_TEXT(ToCardTypeSpriteName, LIVE_APPEAL_EFFECT_CLASSIFICATION);
KELM_ENUM_TEXT(ToPageTitleSpriteName, AdventurePageTitleType);

#undef KELM_ENUM_TEXT

// A way of paying is shown as its currency.
string ToText(CONSUME_TYPE type);
string ToShortText(CONSUME_TYPE type);
string ToDialogIconSpriteName(CONSUME_TYPE type);
string ToSmallIconSpriteName(CONSUME_TYPE type);

} // namespace kelm
