#pragma once

#include "platform/scene/component.h"

namespace kelm {

class Camera;

/// Keeps its camera's horizontal field of view whatever the screen's shape, by setting the vertical one
/// every frame.
class FovAdjuster : public Component {
public:
    /// Degrees across the screen's width.
    float HorizontalFov() const { return m_horizontalFov; }
    void SetHorizontalFov(float degrees) { m_horizontalFov = degrees; }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    float m_horizontalFov = 51;
    Ref<Camera> m_camera;

    KELM_FIELDS(m_horizontalFov)
};

} // namespace kelm
