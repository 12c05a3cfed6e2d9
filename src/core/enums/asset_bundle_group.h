#pragma once

#include "base/enum.h"

namespace kelm {

/// When a bundle is downloaded. The bundle list names it in lower case.
KELM_ENUM(AssetBundleDownloadGroup, NONE, PREFIRST, FIRST);

/// Bundles that are unloaded together. The bundle list names it in lower case.
KELM_ENUM(AssetBundleUnloadGroup, NONE, PREFIRST, LIVE_ATLAS, FACE_ATLAS, EVENT_SCRIPT, CAMPUS, RIG2D,
          TEXTURE_ADVENTURE, BANNER, CAMPUS_MAP, CARD, CHARACTER_ADVENTURE, CHARACTER_AWAKE,
          CHARACTER_LIVE_FACE, LIVE_EFFECT, LIVE_IDOL_FACE, CHARACTER_SIMPLE, CHARACTER_NAME, TEXTURE_LIVE,
          MUSIC_JACKET, PREMIUM_BOX, STAGE_CAPTURE, TIPS, TOPIC, TUTORIAL_IMAGE, ENDING_TEXTURE,
          ENGINE_ANIMATION_ADVENTURE, ENGINE_ANIMATION_CAMPUS, ENGINE_ANIMATION_COURSERESULT,
          ENGINE_ANIMATION_GACHA, ENGINE_ANIMATION_IDOL, ENGINE_ANIMATION_IDOL_SPHERE,
          ENGINE_ANIMATION_LESSON, ENGINE_ANIMATION_LIVE, ENGINE_ANIMATION_LIVESETUP,
          ENGINE_ANIMATION_LOGIN_BONUS, ENGINE_ANIMATION_MULTIPLAY, ENGINE_ANIMATION_PRODUCE,
          ENGINE_ANIMATION_TOUR, ENGINE_ANIMATION_TUTORIAL, ENGINE_ANIMATION_VSLIVERESULT, LIVE_CALL_INFO,
          VR_TELEPORTER);

// The group texts of the bundle list: a value's name in lower case, and the empty text, which names no group,
// for a number outside the enumeration.

namespace detail {
template <class E>
string GroupText(E self) {
    return EnumUtils<E>::ToUpper(self).empty() ? string() : EnumUtils<E>::ToLower(self);
}
} // namespace detail

namespace AssetBundleDownloadGroup_Extensions {
inline string ToLower(AssetBundleDownloadGroup self) {
    return detail::GroupText(self);
}
} // namespace AssetBundleDownloadGroup_Extensions

namespace AssetBundleUnloadGroup_Extensions {
inline string ToLower(AssetBundleUnloadGroup self) {
    return detail::GroupText(self);
}
} // namespace AssetBundleUnloadGroup_Extensions

} // namespace kelm
