#pragma once

#include "base/types.h"
#include "core/dictionary.h"

/// The layers that the game puts objects on, and their bits in the mask of a camera or a ray.
/// `Layers::FromName` (platform/scene/layers.h) finds a layer by its name.
namespace kelm::LayerName {

constexpr i32 Default = 0;
constexpr i32 TransparentFX = 1;
constexpr i32 IgnoreRaycast = 2;
constexpr i32 Water = 4;
constexpr i32 UI = 5;
constexpr i32 CyalumeCollider = 8;
constexpr i32 TransparentEffect = 9;
constexpr i32 DebugUICamera = 31;

constexpr i32 DefaultMask = 1 << Default;
constexpr i32 TransparentFXMask = 1 << TransparentFX;
constexpr i32 IgnoreRaycastMask = 1 << IgnoreRaycast;
constexpr i32 WaterMask = 1 << Water;
constexpr i32 UIMask = 1 << UI;
constexpr i32 CyalumeColliderMask = 1 << CyalumeCollider;
constexpr i32 TransparentEffectMask = 1 << TransparentEffect;
constexpr i32 DebugUICameraMask = 1 << DebugUICamera; ///< The sign bit: negative.

/// The layers above by the names that layouts give them; the same map on every call.
inline const Dictionary<string, i32>& Table() {
    static const Dictionary<string, i32> mTable{
        {"Default", Default},
        {"TransparentFX", TransparentFX},
        {"Ignore Raycast", IgnoreRaycast},
        {"Water", Water},
        {"UI", UI},
        {"CyalumeCollider", CyalumeCollider},
        {"TransparentEffect", TransparentEffect},
        {"DebugUICamera", DebugUICamera},
    };
    return mTable;
}

} // namespace kelm::LayerName
