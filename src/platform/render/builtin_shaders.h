#pragma once

#include "base/types.h"

/// GLSL that is part of the program, so that widgets and errors can be drawn with no content.
namespace kelm::BuiltinShaders {

/// What is put before every shader's source.
extern const string_view PRELUDE;
/// The vertex stage of a `#pragma overlay` shader, ending in the `#else` of its fragment stage.
extern const string_view OVERLAY_STAGE;
/// Empty for an unknown name.
string_view Source(string_view name);

} // namespace kelm::BuiltinShaders
