#pragma once

#include "master/table.h"

namespace kelm {

/// The text or sprite name that one accessor gives for true (Flag 1) or false (Flag 0).
KELM_TABLE(BoolString, "bool_string", (u32, Flag), (string, Value), (string, Methodname));

namespace BoolStringExt {
/// Empty while the table has no such row.
string GetValue(string_view methodName, bool flag);
} // namespace BoolStringExt

#define KELM_BOOL_TEXT(Accessor, flag)                                                                       \
    inline string Accessor(bool flag) {                                                                      \
        return BoolStringExt::GetValue(#Accessor, flag);                                                     \
    }                                                                                                        \
    static_assert(true)

KELM_BOOL_TEXT(ToIconTrophy, isCleared);
KELM_BOOL_TEXT(ToIconTrophySmall, isCleared);
KELM_BOOL_TEXT(ToIconTrophyMiddle, isCleared);
KELM_BOOL_TEXT(ToSortButton, isSelected);
KELM_BOOL_TEXT(ToButtonLock, isLocked);
KELM_BOOL_TEXT(ToChangeLockMessage, isLocked);
KELM_BOOL_TEXT(ToAscDescText, isDescending);
KELM_BOOL_TEXT(ToButtonIconOrderSpriteName, isDescending);
KELM_BOOL_TEXT(ToFilterMessage, isFiltered);
KELM_BOOL_TEXT(ToFilterAllClearMessage, isAllClear);
KELM_BOOL_TEXT(ToAbilityBase, isActive);
KELM_BOOL_TEXT(ToLoginBonusTitleBase, isLoading);
KELM_BOOL_TEXT(ToLoginBonusFrameBase, isHighlighted);
KELM_BOOL_TEXT(ToLoginBonusNumberBase, isHighlighted);
KELM_BOOL_TEXT(ToMuteButtonSpriteName, isMuted);
KELM_BOOL_TEXT(ToIconVolume01SpriteName, isAudible);
KELM_BOOL_TEXT(ToIconVolume02SpriteName, isAudible);
KELM_BOOL_TEXT(ToGaugeSlider01SpriteName, isAudible);
KELM_BOOL_TEXT(ToGaugeSlider02SpriteName, isAudible);
KELM_BOOL_TEXT(ToButtonSliderSpriteName, isAudible);
KELM_BOOL_TEXT(ToDeckSavePageTitleSpriteName, isLoading);
KELM_BOOL_TEXT(ToIconVsSpriteName, hasWon);
KELM_BOOL_TEXT(ToButtonTabSpriteName, isSelected);
KELM_BOOL_TEXT(ToButtonTabLeftCosSpriteName, isSelected);

#undef KELM_BOOL_TEXT

} // namespace kelm
