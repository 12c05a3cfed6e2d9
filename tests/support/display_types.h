#pragma once

#include "core/settings/saved_settings.h"
#include "platform/scene/scene_object.h"

#include <gtest/gtest.h>

namespace kelm::test {

/// What a screen without a rival switches on for each display type: the HUD, the call judge, the full-screen
/// pause area and the hidden pause corner.
struct DisplayType {
    FreeLiveUiType type;
    bool hud, calls, filter, corner;
};
inline constexpr DisplayType DISPLAY_TYPES[] = {
    {FreeLiveUiType::SHOW, true, true, false, false},
    {FreeLiveUiType::HIDE_CALL, false, true, false, true},
    {FreeLiveUiType::HIDE_PAUSE, false, false, true, false},
};

/// Checks the screen against its type's row; the pause hint and the call verdicts start hidden in every type.
inline void ExpectDisplay(const Ref<SceneObject>& scene, const DisplayType& each) {
    const auto active = [&](string_view name) { return scene->FindDeep(name, true)->IsActiveSelf(); };
    EXPECT_EQ(active("baseUI"), each.hud);
    EXPECT_EQ(active("callManager"), each.calls);
    EXPECT_EQ(active("pauseFilterUI"), each.filter);
    EXPECT_EQ(active("invisiblePauseButtonUI"), each.corner);
    EXPECT_FALSE(active("pauseTextTweener"));
    EXPECT_FALSE(active("callTimingUI"));
}

} // namespace kelm::test
