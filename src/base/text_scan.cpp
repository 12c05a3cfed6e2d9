/*
 * Cuts text into trimmed views that point into the caller's characters, so these must outlive the
 * results.
 */
#include "base/text_scan.h"

#include <algorithm>

namespace kelm {

string_view TrimAscii(string_view text) {
    constexpr string_view BLANKS = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    // For blank text the search gives `npos`, and adding 1 wraps it to 0: an empty view.
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::vector<string_view> Tokenize(string_view text, string_view separators) {
    std::vector<string_view> tokens;
    for (size_t begin = 0; begin < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, begin), text.size());
        if (const string_view token = TrimAscii(text.substr(begin, end - begin)); !token.empty())
            tokens.push_back(token);
        begin = end + 1;
    }
    return tokens;
}

} // namespace kelm
