#pragma once

#include "base/enum.h"

namespace kelm {

KELM_ENUM(TEST_FLAG, NONE = 1, MAIN_MENU = 2, PRODUCE = 4, FREE_LIVE = 8, TUTORIAL = 16, COSTUME_EDIT = 32,
          ERROR = 64);

/// The game's own automatic runs: while one is on, screens press their own buttons. The mode outlives the
/// return to the title.
namespace KelmTester {

/// `flags` may be several, joined by their bits. The screen stays awake during a run.
void SetFlags(TEST_FLAG flags);
inline void Clear() {
    SetFlags(TEST_FLAG::NONE);
}
bool Has(TEST_FLAG flag);

inline bool IsMainMenu() {
    return Has(TEST_FLAG::MAIN_MENU);
}
inline bool IsProduce() {
    return Has(TEST_FLAG::PRODUCE);
}
inline bool IsFreeLive() {
    return Has(TEST_FLAG::FREE_LIVE);
}
inline bool IsTutorial() {
    return Has(TEST_FLAG::TUTORIAL);
}
inline bool IsCostumeEdit() {
    return Has(TEST_FLAG::COSTUME_EDIT);
}
inline bool IsProduceOrFreeLive() {
    return IsProduce() || IsFreeLive();
}
inline bool IsAny() {
    return IsMainMenu() || IsProduceOrFreeLive() || IsTutorial() || IsCostumeEdit();
}

} // namespace KelmTester
} // namespace kelm
