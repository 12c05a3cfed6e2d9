#pragma once

#include "platform/render/texture.h"
#include "platform/widgets/picture.h"

namespace kelm {

class Canvas;

/// Draws the canvas on its object into a picture instead of onto the screen, so that a widget elsewhere can
/// show the canvas as one texture (to blur or fade it as a whole). The canvas must have its own camera; it is
/// sized to the screen, grown by `m_padding` on every side, and the camera is framed on it and draws before
/// the shared widget camera, into a target that follows the window's size.
class CanvasTarget : public Component {
public:
    /// Draws before the shared widget camera, so that the picture is ready when the screen is drawn.
    static constexpr float CAMERA_DEPTH = 49;

    /// The canvas's picture, in pixels of the screen; empty before the canvas is first settled.
    const Ptr<RenderTarget>& Target() const { return m_target; }
    /// The size the canvas is drawn at, in design units.
    Vec2 Extent() const;
    /// Follows the window: a new target when its size changed, the canvas and its camera framed on it.
    void Settle();

protected:
    void OnEnable() override { Settle(); }
    void OnLateUpdate() override { Settle(); }

private:
    /// Shows the target.
    OptionalRef<Picture> m_picture;
    /// Design units beyond each edge of the screen, so that a picture shaken about shows no edge.
    Vec2 m_padding{0};
    Ptr<RenderTarget> m_target;

    KELM_FIELDS(m_picture, m_padding)
};

} // namespace kelm
