#pragma once

#include "platform/scene/component.h"

namespace kelm {

struct BloomSettings {
    static constexpr int MAX_LEVELS = 4;

    struct FilterSettings {
        Vec2 m_blur{1.0f};      ///< The blur's step, in texels of the level.
        float m_brightness = 1; ///< The level's weight in the merge.
        KELM_FIELDS(m_blur, m_brightness)
    };

    int GetFilterNumber() const { return std::min(m_filters.Count(), MAX_LEVELS); }
    /// The steps of level i's two blurs, across and down.
    Vec2 GetFilterBlurScaleX(int i) const { return {m_filters[i].m_blur.x * m_blurScale.x, 0}; }
    Vec2 GetFilterBlurScaleY(int i) const { return {0, m_filters[i].m_blur.y * m_blurScale.y}; }
    float GetFilterBrightness(int i) const { return m_filters[i].m_brightness; }

    bool m_isDisable = false;
    int m_mgfOffset = 1; ///< Level i is the bright picture halved i + this many times.
    List<FilterSettings> m_filters{{Vec2(1), 1}, {Vec2(1), 2}, {Vec2(1), 4}};
    Vec2 m_blurScale{1.0f};
    KELM_FIELDS(m_isDisable, m_mgfOffset, m_filters, m_blurScale)
};

struct DofSettings {
    Vec2 m_srcTexScale{1.0f};
    Vec2 m_blurScale{0.5f};               ///< The blur's step, in texels of a quarter-size picture.
    OptionalRef<Transform> m_focalTarget; ///< The world's origin when empty.
    float m_focalDistance = 0;            ///< How far before and behind the focus all is sharp.
    float m_bokehPower = 100;             ///< The blur is full after 1 / this of the far clip distance.
    KELM_FIELDS(m_srcTexScale, m_blurScale, m_focalTarget, m_focalDistance, m_bokehPower)
};

/// A stage's say in depth of field.
struct DofController {
    float GetBokehScaling() const { return m_bokehScaling; }

    float m_bokehScaling = 1;
    KELM_FIELDS(m_bokehScaling)
};

} // namespace kelm
