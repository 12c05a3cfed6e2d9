/*
 * Turns whichever kind a table value holds into text.
 */
#include "core/dictionary.h"

namespace kelm {

string ToText(const HashtableValue& value) {
    return std::visit(
        []<class T>(const T& held) -> string {
            // Chosen per type at compile time, so `FormatArg` is never built from `monostate`.
            if constexpr (std::same_as<T, std::monostate>) {
                Throw(ErrorKind::NullReference, "an absent value has no text");
            } else {
                return FormatArg(held).ToString();
            }
        },
        value);
}

} // namespace kelm
