#pragma once

namespace kelm::Log {

/// Whether the log prints at all; lines are raised to their handlers either way. On by default.
bool IsPrinting();
void SetIsPrinting(bool isPrinting);

} // namespace kelm::Log
