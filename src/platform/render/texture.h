#pragma once

#include "platform/assets/assets.h"
#include "platform/render/gpu_object.h"
#include "platform/render/image.h"
#include "platform/render/unpacking.h"

namespace kelm {

/// A picture that can be drawn. Texture coordinates run from (0, 0) at the bottom left to (1, 1) at the
/// top right, while pixels are always given top row first. Shaders read premultiplied alpha.
class Texture : public Asset {
public:
    /// `Alpha` is one byte of coverage per pixel, drawn as white: glyphs.
    enum class Format { Rgba, Alpha };
    enum class Filter { Nearest, Linear, Mipmapped };

    /// A transparent texture to be filled with `SetPixels`.
    Texture(int width, int height, Format format = Format::Rgba);
    explicit Texture(const Image& image);

    /// Checks a PNG file and starts decoding it on a worker, keeping it packed for when it must be decoded
    /// again. Throws, naming the file, if its header or chunks are damaged; a body that fails to decode
    /// throws so at its first use.
    static Ptr<Texture> Decode(const AssetFile& file);
    static Ptr<Texture> FromFile(std::span<const u8> file, string_view name);
    static const Ptr<Texture>& White();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// The texture coordinates of a pixel rectangle whose `y` counts from the top.
    Rect UvRect(int x, int y, int width, int height) const;

    /// Replaces a rectangle (`y` from the top) with tightly packed rows. Throws if it does not fit.
    void SetPixels(int x, int y, int width, int height, std::span<const u8> pixels);
    void SetPixels(std::span<const u8> pixels) { SetPixels(0, 0, m_width, m_height, pixels); }
    /// The pixels as they were given; a render target is read back from the GPU.
    virtual Image ReadPixels();

    void SetFilter(Filter filter);
    /// Whether coordinates outside 0..1 wrap round; they are clamped by default.
    void SetRepeat(bool repeat);

    /// Binds to the active texture unit, uploading what has changed. For the render layer.
    virtual void Bind();

protected:
    /// False when the GL texture had to be made, and so has no storage yet.
    bool BindOrCreate();

    GpuObject m_texture;

private:
    void Unpack();
    void UploadRows(int first, int last);
    int BytesPerPixel() const { return m_format == Format::Rgba ? 4 : 1; }

    int m_width;
    int m_height;
    Format m_format;
    Filter m_filter = Filter::Linear;
    bool m_repeat = false;
    string m_fileName;
    std::shared_ptr<const Bytes> m_file; // the packed picture, until pixels are set
    Unpacking m_unpacking;               // its pixels being decoded ahead of the first upload
    Bytes m_pixels;                      // empty while the picture is packed or blank
    int m_dirtyFirst = 0;
    int m_dirtyLast = 0; // exclusive
};

/// A texture that cameras and `Graphics` draw into.
class RenderTarget : public Texture {
public:
    /// Sizes below one pixel become one.
    RenderTarget(int width, int height, bool hasDepth = false);

    /// A target from the pool, with undefined contents. It returns to the pool with its last `Ptr`.
    static Ptr<RenderTarget> Temporary(int width, int height, bool hasDepth = false);
    /// Frees pooled targets that have not been asked for lately; called once per drawn frame.
    static void TrimPool();
    static int PoolSize();

    bool HasDepth() const { return static_cast<bool>(m_depth); }
    /// The depth buffer as a texture; empty without one.
    const Ptr<Texture>& DepthTexture() const { return m_depth; }

    Image ReadPixels() override;
    void Bind() override;
    /// The framebuffer's GL name, made on first use. For the render layer.
    unsigned Framebuffer();

private:
    GpuObject m_framebuffer;
    Ptr<Texture> m_depth;
};

} // namespace kelm
