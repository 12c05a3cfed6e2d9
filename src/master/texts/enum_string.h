#pragma once

#include "base/enum.h"
#include "core/enums/consume_type.h"
#include "master/table.h"

namespace kelm {

/// The text or sprite name that one accessor gives for one member of an enum.
KELM_TABLE(EnumString, "enum_string", (string, Category, category),   // the enum's name
           (string, Key, key),                                        // the member's name
           (string, Value, value), (string, Methodname, methodname)); // the accessor's name

namespace EnumStringExt {
/// A row of empty texts, for a member that the table lacks.
extern const Ptr<EnumStringMst> DUMMY_MST;
/// The first row of the three names, or `DUMMY_MST`.
Ptr<EnumStringMst> GetMst(string_view category, string_view methodName, string_view key);
/// Empty while the table has no such row.
string GetValue(string_view category, string_view methodName, string_view key);
/// Forgets the rows found. Until then a row once found is kept, even when the table is read again.
void Clear();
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
enum class MATCHING_CONDITION_TYPE : i32;
enum class MULTI_STYLE_TYPE : i32;
enum class PARAM_TYPE : i32;
enum class POSITION_TYPE : i32;
enum class ParamChangeType : i32;
enum class QUEST_CONDITION_TYPE : i32;
enum class QUEST_DIFFICULT_TYPE : i32;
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

/// Every accessor with the enums that it takes: `ToShortText(CURRENCY_TYPE::FREE)`.
#define KELM_ENUM_TEXTS(X)                                                                                   \
    /* Wording. */                                                                                           \
    X(ToPlayerMessage, RESULT_CODE)                                                                          \
    X(ToFriendMessage, RESULT_CODE)                                                                          \
    X(ToItemMessage, RESULT_CODE)                                                                            \
    X(ToCardMessage, RESULT_CODE)                                                                            \
    X(ToCoopMultiPlayMessage, RESULT_CODE)                                                                   \
    X(ToBattleMultiPlayMessage, RESULT_CODE)                                                                 \
    X(ToText, FRIEND_SEARCH_TYPE, CURRENCY_TYPE, PARAM_TYPE, ROOM_GUIDANCE_TYPE, VR_MODE, FreeLiveUiType,    \
      TUTORIAL_FLAG, LESSON_POLICY_TYPE, MULTI_STYLE_TYPE, MATCHING_CONDITION_TYPE, QUEST_DIFFICULT_TYPE)    \
    X(ToShortText, CURRENCY_TYPE)                                                                            \
    X(ToHuriganaName, CURRENCY_TYPE)                                                                         \
    X(ToStarText, PARAM_TYPE)                                                                                \
    X(ToName, LESSON_MENU_TYPE)                                                                              \
    X(ToNameWithColorTag, LESSON_MENU_TYPE)                                                                  \
    X(ToLogTitleText, ADV_LOG_TITLE_TYPE)                                                                    \
    /* Sprite names. */                                                                                      \
    X(ToIconSpriteName, RANK, CURRENCY_TYPE, PARAM_TYPE, ParamChangeType, LiveRank, COSTUME_TYPE,            \
      EXPEDITION_SUCCESS_TYPE, APPEAL_EFFECT)                                                                \
    X(ToSmallIconSpriteName, CURRENCY_TYPE, PARAM_TYPE)                                                      \
    X(ToDialogIconSpriteName, CURRENCY_TYPE)                                                                 \
    X(ToMiddleIconSpriteName, PARAM_TYPE)                                                                    \
    X(ToStarSpriteName, PARAM_TYPE)                                                                          \
    X(ToBasePositionSpriteName, POSITION_TYPE)                                                               \
    X(ToOffIconSpriteName, POSITION_TYPE)                                                                    \
    X(ToOnIconSpriteName, POSITION_TYPE)                                                                     \
    X(ToBalloonPositionSpriteName, POSITION_TYPE)                                                            \
    X(ToFrameSpriteName, POSITION_TYPE)                                                                      \
    X(ToSortIconSpriteName, POSITION_TYPE)                                                                   \
    X(ToMatchIconSpriteName, POSITION_TYPE)                                                                  \
    X(ToElectionIconSpriteName, ParamChangeType)                                                             \
    X(ToTextSpriteName, CardSortType, LessonTimeScaleType)                                                   \
    X(ToLessonIconSpriteName, QUEST_CONDITION_TYPE)                                                          \
    X(ToLessonGaugeSpriteName, QUEST_CONDITION_TYPE)                                                         \
    X(ToBaseSpriteName, QUEST_PARAM_BONUS_TYPE, TotalParamArrowType)                                         \
    X(ToNumberSpriteName, UISpriteNumberType)                                                                \
    X(ToCardFrameSpriteName, ABILITY_TYPE)                                                                   \
    X(ToIconTypeSpriteName, ABILITY_TYPE)                                                                    \
    X(ToIconTextSpriteName, TimingResult)                                                                    \
    X(ToButtonOnIconSpriteName, COSTUME_TYPE)                                                                \
    X(ToButtonOffIconSpriteName, COSTUME_TYPE)                                                               \
    X(ToCardTypeSpriteName, LIVE_APPEAL_EFFECT_CLASSIFICATION)                                               \
    X(ToPageTitleSpriteName, AdventurePageTitleType)

// A member's row is looked up on its first call and kept until `EnumStringExt::Clear`; a member that has no
// row is asked for again on each call.
#define KELM_DETAIL_ENUM_TEXT(Accessor, ...)                                                                 \
    template <IsOneOf<__VA_ARGS__> E>                                                                        \
    string Accessor(E value) {                                                                               \
        return EnumStringExt::GetValue(EnumInfoOf<E>().Name(), #Accessor, fmt::format("{}", value));         \
    }
KELM_ENUM_TEXTS(KELM_DETAIL_ENUM_TEXT)
#undef KELM_DETAIL_ENUM_TEXT

struct EnumTextAccessor {
    string_view name;
    string_view enums; ///< Their names, as "A, B".
};

/// For the content check, which needs to know every row that an accessor may ask for.
inline constexpr EnumTextAccessor ENUM_TEXT_ACCESSORS[] = {
#define KELM_DETAIL_LIST_ENUM_TEXT(Accessor, ...) {#Accessor, #__VA_ARGS__},
    KELM_ENUM_TEXTS(KELM_DETAIL_LIST_ENUM_TEXT)
#undef KELM_DETAIL_LIST_ENUM_TEXT
};
#undef KELM_ENUM_TEXTS

// A way of paying is shown as its currency.
inline namespace ConsumeTypeExt {
string ToText(CONSUME_TYPE type);
string ToShortText(CONSUME_TYPE type);
string ToDialogIconSpriteName(CONSUME_TYPE type);
string ToSmallIconSpriteName(CONSUME_TYPE type);
} // namespace ConsumeTypeExt

} // namespace kelm
