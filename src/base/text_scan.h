#pragma once

#include "base/types.h"

namespace kelm {

/// Without the ASCII white space at both ends.
string_view TrimAscii(string_view text);

/// The trimmed, non-empty pieces between any of the `separators`.
std::vector<string_view> Tokenize(string_view text, string_view separators = " ,\t\r\n");

} // namespace kelm
