#include "base/error.h"

#include <algorithm>

namespace kelm::detail {

void Throw(ErrorKind kind, fmt::string_view format, fmt::format_args args) {
    throw Error(kind, fmt::vformat(format, args));
}

void ThrowEmpty(const char* prettyFunction) {
    // The signature is the only name of a type that may be incomplete: "... [with T = kelm::Label]".
    string_view type = prettyFunction;
    if (const size_t at = type.find("T = "); at != string_view::npos) type.remove_prefix(at + 4);
    type = type.substr(0, type.find_first_of(";]"));
    kelm::Throw(ErrorKind::NullReference, "followed an empty reference to {}", type);
}

void ThrowIndex(size_t index, size_t size) {
    kelm::Throw(ErrorKind::Index, "index {} is outside a list of {}", static_cast<i64>(index), size);
}

} // namespace kelm::detail
