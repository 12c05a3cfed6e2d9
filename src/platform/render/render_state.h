#pragma once

#include "base/enum.h"

namespace kelm {

/// Shaders put out premultiplied alpha, which `Alpha` lays over the picture and `Additive` adds to it.
/// `Decal` is `Alpha` for paint on an opaque surface: it leaves the picture's alpha as it is.
KELM_ENUM(BlendMode, Opaque, Alpha, Additive, Multiply, Decal);
/// Which faces are left out. Front faces are those whose corners appear clockwise.
KELM_ENUM(CullMode, Back, Front, None);

namespace RenderQueue {
inline constexpr int BACKGROUND = 1000;
inline constexpr int GEOMETRY = 2000;
/// Queues up to this one are drawn before everything transparent, whatever their sorting order.
inline constexpr int LAST_OPAQUE = 2500;
inline constexpr int TRANSPARENT = 3000;
inline constexpr int OVERLAY = 4000;
} // namespace RenderQueue

struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    bool depthWrite = true;
};

} // namespace kelm
