#pragma once

#include "master/table.h"

namespace kelm {

/// The text or sprite name that one accessor gives for true (Flag 1) or false (Flag 0).
KELM_TABLE(BoolString, "bool_string", (u32, Flag, flag), (string, Value, value),
           (string, Methodname, methodname));

namespace BoolStringExt {
/// A row of empty texts, for an accessor that the table lacks.
extern const Ptr<BoolStringMst> DUMMY_MST;
/// The first row of the accessor and flag, or `DUMMY_MST`.
Ptr<BoolStringMst> GetMst(string_view methodName, bool flag);
/// Empty while the table has no such row.
string GetValue(string_view methodName, bool flag);
/// Forgets the rows found. Until then a row once found is kept, even when the table is read again.
void Clear();
} // namespace BoolStringExt

/// Every accessor with the meaning of its flag. Each has a row for true and one for false.
#define KELM_BOOL_TEXTS(X)                                                                                   \
    X(ToIconTrophy, isCleared)                                                                               \
    X(ToIconTrophySmall, isCleared)                                                                          \
    X(ToIconTrophyMiddle, isCleared)                                                                         \
    X(ToSortButton, isSelected)                                                                              \
    X(ToButtonLock, isLocked)                                                                                \
    X(ToChangeLockMessage, isLocked)                                                                         \
    X(ToAscDescText, isDescending)                                                                           \
    X(ToButtonIconOrderSpriteName, isDescending)                                                             \
    X(ToFilterMessage, isFiltered)                                                                           \
    X(ToFilterAllClearMessage, isAllClear)                                                                   \
    X(ToAbilityBase, isActive)                                                                               \
    X(ToLoginBonusTitleBase, isLoading)                                                                      \
    X(ToLoginBonusFrameBase, isHighlighted)                                                                  \
    X(ToLoginBonusNumberBase, isHighlighted)                                                                 \
    X(ToMuteButtonSpriteName, isMuted)                                                                       \
    X(ToIconVolume01SpriteName, isAudible)                                                                   \
    X(ToIconVolume02SpriteName, isAudible)                                                                   \
    X(ToGaugeSlider01SpriteName, isAudible)                                                                  \
    X(ToGaugeSlider02SpriteName, isAudible)                                                                  \
    X(ToButtonSliderSpriteName, isAudible)                                                                   \
    X(ToDeckSavePageTitleSpriteName, isLoading)                                                              \
    X(ToIconVsSpriteName, hasWon)                                                                            \
    X(ToButtonTabSpriteName, isSelected)                                                                     \
    X(ToButtonTabLeftCosSpriteName, isSelected)

#define KELM_DETAIL_BOOL_TEXT(Accessor, flag)                                                                \
    inline string Accessor(bool flag) {                                                                      \
        return BoolStringExt::GetValue(#Accessor, flag);                                                     \
    }
KELM_BOOL_TEXTS(KELM_DETAIL_BOOL_TEXT)
#undef KELM_DETAIL_BOOL_TEXT

/// For the content check.
inline constexpr string_view BOOL_TEXT_ACCESSORS[] = {
#define KELM_DETAIL_LIST_BOOL_TEXT(Accessor, flag) #Accessor,
    KELM_BOOL_TEXTS(KELM_DETAIL_LIST_BOOL_TEXT)
#undef KELM_DETAIL_LIST_BOOL_TEXT
};
#undef KELM_BOOL_TEXTS

} // namespace kelm
