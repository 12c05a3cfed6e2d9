#pragma once

#include "core/settings/saved_settings.h"

#include <type_traits>

namespace kelm {

/// The record that a settings holder holds, saved with the defaults first when it holds none yet: for a test
/// that sets a switch in place.
template <class Holder>
const auto& Held() {
    using Record = std::remove_cvref_t<decltype(*Holder::Data())>;
    if (!Holder::Data()) Holder::Save(Record());
    return Holder::Data();
}

} // namespace kelm
