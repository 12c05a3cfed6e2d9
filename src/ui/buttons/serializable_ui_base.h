#pragma once

namespace kelm {

/// The empty base of the typed button lists that a screen keeps among its layout-bound fields.
struct SerializableUIBase {};

} // namespace kelm
