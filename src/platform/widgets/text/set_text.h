#pragma once

#include <concepts>

#include "base/types.h"

namespace kelm {

/// Something that shows one text. An implementer brings the other forms in with `using ISetText::SetText`.
class ISetText {
public:
    virtual void SetText(string_view text) = 0;
    void SetEmpty() { SetText(""); }

    /// Plain decimal digits.
    template <std::integral Number>
    void SetText(Number number) {
        SetText(std::to_string(number));
    }

    /// The wording of a text id, which is any enum that has a `ToText` and a `FormatWith` beside it.
    template <class Id, class... Args>
    requires std::is_enum_v<Id>
    void SetText(Id id, const Args&... args) {
        if constexpr (sizeof...(args) == 0) {
            SetText(ToText(id));
        } else {
            SetText(FormatWith(id, args...));
        }
    }

protected:
    ~ISetText() = default;
};

} // namespace kelm
