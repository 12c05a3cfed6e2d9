#pragma once

#include "base/action.h"
#include "base/enum.h"

namespace kelm {

KELM_ENUM(TEST_FLAG, NONE = 1, MAIN_MENU = 2, PRODUCE = 4, FREE_LIVE = 8, TUTORIAL = 16, COSTUME_EDIT = 32,
          ERROR = 64);

/// The game's own automatic runs: while one is on, screens press their own buttons. The mode outlives the
/// return to the title.
namespace KelmTester {

/// Called for each live that a run counts; the program's start-up has it refresh the profiler's figures.
inline Action<> mLiveCounted;

/// `flags` may be several, joined by their bits. The screen stays awake for any value but `NONE`.
void SetFlags(TEST_FLAG flags);
/// Ends the run, and starts both counts again.
void Clear();
/// Every bit of `flag` is set.
bool Has(TEST_FLAG flag);

/// Counts a free live, during a free-live run only.
void SendFreeLiveResult();
/// Counts a produce live, during a produce run only.
void SendProduceLiveResult(u32 questId);
/// Since the last `Clear`.
int FreeLiveCount();
int ProduceLiveCount();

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
/// Defined for an error run, which nothing starts.
inline bool IsError() {
    return Has(TEST_FLAG::ERROR);
}
inline bool IsNotProduce() {
    return !IsProduce();
}
inline bool IsNotFreeLive() {
    return !IsFreeLive();
}
inline bool IsNotTutorial() {
    return !IsTutorial();
}
inline bool IsNotCostumeEdit() {
    return !IsCostumeEdit();
}
inline bool IsNotError() {
    return !IsError();
}
inline bool IsProduceOrFreeLive() {
    return IsProduce() || IsFreeLive();
}
inline bool IsAny() {
    return IsMainMenu() || IsProduceOrFreeLive() || IsTutorial() || IsCostumeEdit();
}

} // namespace KelmTester
} // namespace kelm
