#pragma once

#include "core/strings.h"

namespace kelm {

/// For any finished request with an error text: a download, or a bundle's request.
namespace WWWExtensions {
/// An absent request counts as failed, and so does an error text with more than white space in it.
template <class Request>
requires requires(const Request& request) {
    string_view(request.Error());
}
bool IsError(const Request* self) {
    return !self || IsNotNullOrWhiteSpace(self->Error());
}
inline bool IsError(std::nullptr_t) {
    return true;
}
template <class Request>
bool IsNotError(const Request* self) {
    return !IsError(self);
}
} // namespace WWWExtensions

} // namespace kelm
