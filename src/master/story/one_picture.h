#pragma once

#include "base/math.h"
#include "master/table.h"

namespace kelm {

/// A still that story scripts show: a rectangle of a texture, in pixels from its lower left corner.
struct OnePictureMst {
    KELM_ROW(OnePictureMst, "one_picture", (u32, OnePictureId, onePictureId),
             (string, PictureName, pictureName), (string, FilePath, filePath), // under "Textures/"
             (u32, Scale, scale),                                              // percent
             (i32, UvX, uvX), (i32, UvY, uvY), (i32, UvW, uvW), (i32, UvH, uvH),
             (i32, ImageWidth, imageWidth), (i32, ImageHeight, imageHeight),
             (u32, AutoAdjustmentFlag, autoAdjustmentFlag));

    bool IsOverwriteWidth() const { return ImageWidth() > 0; }
    bool IsOverwriteHeight() const { return ImageHeight() > 0; }
    i32 BaseWidth() const { return IsOverwriteWidth() ? ImageWidth() : UvW(); }
    i32 BaseHeight() const { return IsOverwriteHeight() ? ImageHeight() : UvH(); }
    /// Whether the size follows the shape of the screen.
    bool IsAutoAdjustment() const { return AutoAdjustmentFlag() == 1; }
};
using OnePictureTable = MasterTable<OnePictureMst>;
using OnePictureMstListExtensions = MstListExtensions<OnePictureMst>;

namespace OnePictureMstExt {
/// The picture's rectangle in the coordinates of a texture of that many pixels, for the texture widget as it
/// stands (no flip). Only the origin is held at 0 or more and only the size at 1 or less: a rectangle may
/// reach past the right or top edge, and a negative size stays negative.
Rect ToUvRect(const OnePictureMst& mst, Vec2 textureSize);
/// The same for the loaded texture `tex`, anything with a `Width()` and a `Height()` in pixels.
template <class Texture>
Rect ToUvRect(const OnePictureMst& mst, const Texture& tex) {
    return ToUvRect(mst, Vec2(tex.Width(), tex.Height()));
}
} // namespace OnePictureMstExt

} // namespace kelm
