/*
 * Pixels live in main memory, top row first, and reach the GPU only on demand: `Bind` makes the GL
 * texture if there is none and uploads the rows marked dirty. `SetPixels` merely marks rows, while
 * a change of filter or wrapping drops the GL texture for the next `Bind` to rebuild. A texture
 * loaded from a file keeps the packed bytes to unpack again. Render targets have storage on the
 * GPU alone and can come from a pool, which tells a free target by its reference count.
 */
#include "platform/render/texture.h"

#include "platform/render/gpu.h"

namespace kelm {
namespace {

/// A pooled target is freed after this many drawn frames without use.
constexpr int POOL_PATIENCE = 30;

struct Pooled {
    Ptr<RenderTarget> target;
    int idleFrames = 0;
};
std::vector<Pooled> g_pool;

void AllocateBound(GLenum format, int width, int height) {
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
}

// Filtered by nearest because OpenGL ES 3.0 cannot filter depth values linearly unless they are
// compared, and would treat the texture as incomplete.
class DepthBuffer : public Texture {
public:
    DepthBuffer(int width, int height) : Texture(width, height) { SetFilter(Filter::Nearest); }

    void Bind() override {
        if (!BindOrCreate()) AllocateBound(GL_DEPTH_COMPONENT24, Width(), Height());
    }
    GLuint GlName() const { return m_texture.Name(); }
};

/// Rows are turned upside down and premultiplied into a strip of about this size, reused until the last row
/// is up: a big picture then needs no second copy of itself, and the strip stays in the cache.
constexpr size_t STRIP_BYTES = 256 * 1024;

/// `x * alpha / 255` rounded to the nearest, as `(t + t / 256) / 256` with `t = x * alpha + 128`, for red and
/// blue at once in the two halves of a word: a product is below 65536 and never reaches the other half.
void PremultiplyRow(const u8* from, u8* to, int pixels) {
    constexpr u32 HALVES = 0x00ff00ff;
    for (const u8* end = from + pixels * 4; from != end; from += 4, to += 4) {
        const u32 alpha = from[3];
        // Red 200 with alpha 128 gives 25600 + 128 = 25728; adding 25728 >> 8 = 100 makes 25828,
        // whose upper byte is 100, for an exact 100.39.
        u32 redBlue = (from[0] | u32(from[2]) << 16) * alpha + 0x00800080;
        redBlue = (redBlue + (redBlue >> 8 & HALVES)) >> 8 & HALVES;
        const u32 green = from[1] * alpha + 0x80;
        to[0] = u8(redBlue);
        to[1] = u8((green + (green >> 8)) >> 8);
        to[2] = u8(redBlue >> 16);
        to[3] = u8(alpha);
    }
}

} // namespace

Texture::Texture(int width, int height, Format format) : m_width(width), m_height(height), m_format(format) {
    if (width < 1 || height < 1 || width > Image::MAX_SIDE || height > Image::MAX_SIDE)
        Throw(ErrorKind::ArgumentOutOfRange, "a texture cannot be {} x {} pixels", width, height);
}

Texture::Texture(const Image& image) : Texture(image.width, image.height) {
    SetPixels(image.AsBytes());
}

Ptr<Texture> Texture::Decode(const AssetFile& file) {
    return FromFile(file.bytes, file.key);
}

// The bytes are copied and shared with the worker, so neither the caller's span nor this texture
// has to outlive the decoding. If the budget is spent, `m_unpacking` stays empty and `Unpack`
// decodes from `m_file`.
Ptr<Texture> Texture::FromFile(std::span<const u8> file, string_view name) {
    const glm::ivec2 size = Image::Measure(file, name);
    auto texture = New<Texture>(size.x, size.y);
    texture->m_file = std::make_shared<const Bytes>(file.begin(), file.end());
    texture->m_fileName = name;
    texture->m_unpacking =
        Unpacking::Start(texture->m_file, texture->m_fileName, static_cast<size_t>(size.x) * size.y * 4);
    return texture;
}

const Ptr<Texture>& Texture::White() {
    static const auto white = New<Texture>(Image(1, 1, Rgba8{}));
    return white;
}

Rect Texture::UvRect(int x, int y, int width, int height) const {
    const float w = m_width, h = m_height;
    // Rows count from the top but coordinates from the bottom: in a 64 x 64 texture, the 16 x 16
    // square at (16, 0) has its lower edge at (64 - 0 - 16) / 64 = 0.75.
    return {x / w, (m_height - y - height) / h, width / w, height / h};
}

// The job is asked before the file because both are set after loading. `Take` ends the job even
// when it throws, so a later call decodes the file again. With neither job nor file the texture is
// blank and starts as zeros.
void Texture::Unpack() {
    if (!m_pixels.empty()) return;
    if (m_unpacking) {
        m_pixels = m_unpacking.Take();
        return;
    }
    if (!m_file) return m_pixels.resize(static_cast<size_t>(m_width) * m_height * BytesPerPixel());
    m_pixels = Image::DecodeBytes(*m_file, m_fileName);
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const u8> pixels) {
    const size_t rowBytes = static_cast<size_t>(width) * BytesPerPixel();
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > m_width - x || height > m_height - y ||
        pixels.size() < rowBytes * height)
        Throw(ErrorKind::Argument, "{} bytes at ({}, {}, {}, {}) do not fit a texture of {} x {}",
              pixels.size(), x, y, width, height, m_width, m_height);
    // Unpacked before the file is let go, because the pixels outside the rectangle still come from
    // it. Without a file, `UploadRows` keeps `m_pixels`, now the only source for a new GL texture.
    Unpack();
    m_file = nullptr;
    for (size_t row = 0; row < static_cast<size_t>(height); ++row)
        std::copy_n(pixels.data() + row * rowBytes, rowBytes,
                    m_pixels.data() + ((y + row) * m_width + x) * BytesPerPixel());
    // One range covers all changes: rows 10 to 20 and then 40 to 48 leave 10 to 48, so the
    // untouched rows between are sent as well.
    m_dirtyFirst = m_dirtyFirst < m_dirtyLast ? std::min(m_dirtyFirst, y) : y;
    m_dirtyLast = std::max(m_dirtyLast, y + height);
}

Image Texture::ReadPixels() {
    // A packed picture is decoded again rather than kept unpacked; pixels decoded ahead wait for the upload.
    if (m_file && m_pixels.empty() && !m_unpacking) return Image::Decode(*m_file, m_fileName);
    Unpack();
    Image image(m_width, m_height);
    const u8* from = m_pixels.data();
    for (Rgba8& pixel : image.pixels) {
        pixel = m_format == Format::Rgba ? Rgba8{from[0], from[1], from[2], from[3]} : Rgba8{.a = from[0]};
        from += BytesPerPixel();
    }
    return image;
}

// Filters are set only when the GL texture is made, hence the release. A render target loses what
// was drawn in it.
void Texture::SetFilter(Filter filter) {
    if (std::exchange(m_filter, filter) != filter) m_texture.Release();
}

void Texture::SetRepeat(bool repeat) {
    if (std::exchange(m_repeat, repeat) != repeat) m_texture.Release();
}

bool Texture::BindOrCreate() {
    if (m_texture) {
        glBindTexture(GL_TEXTURE_2D, m_texture.Name());
        return true;
    }
    glBindTexture(GL_TEXTURE_2D, m_texture.Create(GpuObject::Kind::Texture));
    const GLint magnify = m_filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    m_filter == Filter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, m_repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return false;
}

void Texture::Bind() {
    if (!BindOrCreate()) {
        const bool rgba = m_format == Format::Rgba;
        glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, m_width, m_height, 0, rgba ? GL_RGBA : GL_RED,
                     GL_UNSIGNED_BYTE, nullptr);
        // The red byte is read in all four channels, which is white premultiplied by coverage: 128
        // is seen as (128, 128, 128, 128).
        if (!rgba)
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        m_dirtyFirst = 0;
        m_dirtyLast = m_height;
    }
    if (m_dirtyFirst < m_dirtyLast) UploadRows(std::exchange(m_dirtyFirst, 0), std::exchange(m_dirtyLast, 0));
}

void Texture::UploadRows(int first, int last) {
    Unpack();
    const size_t rowBytes = static_cast<size_t>(m_width) * BytesPerPixel();
    // At 1024 RGBA pixels a row takes 4096 bytes and a strip 64 rows. A row longer than the strip
    // size still goes up, one at a time.
    const int stripRows = std::clamp(static_cast<int>(STRIP_BYTES / rowBytes), 1, last - first);
    Bytes strip(rowBytes * stripRows);
    for (int top = first; top < last; top += stripRows) {
        const int bottom = std::min(top + stripRows, last);
        for (int y = top; y < bottom; ++y) {
            const u8* from = &m_pixels[y * rowBytes];
            u8* to = &strip[(bottom - 1 - y) * rowBytes];
            if (m_format == Format::Rgba)
                PremultiplyRow(from, to, m_width);
            else
                std::copy_n(from, rowBytes, to);
        }
        // With 100 rows in strips of 64, rows 0 to 63 land at GL row 36 and rows 64 to 99 at GL
        // row 0.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_height - bottom, m_width, bottom - top,
                        m_format == Format::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, strip.data());
    }
    if (m_filter == Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    if (m_file) m_pixels = Bytes();
}

RenderTarget::RenderTarget(int width, int height, bool hasDepth)
    : Texture(std::max(width, 1), std::max(height, 1)) {
    if (hasDepth) m_depth = New<DepthBuffer>(Width(), Height());
}

// A count of one means that the pool alone holds the target, so one still in use is not handed out
// twice. Sizes are compared after the clamping that the constructor does, or a request for 0
// pixels would never match.
Ptr<RenderTarget> RenderTarget::Temporary(int width, int height, bool hasDepth) {
    for (Pooled& pooled : g_pool) {
        const RenderTarget& target = *pooled.target;
        if (pooled.target.UseCount() == 1 && target.Width() == std::max(width, 1) &&
            target.Height() == std::max(height, 1) && target.HasDepth() == hasDepth) {
            pooled.idleFrames = 0;
            return pooled.target;
        }
    }
    return g_pool.emplace_back(Pooled{New<RenderTarget>(width, height, hasDepth)}).target;
}

// Targets in use age too: one held for longer leaves the pool but lives on with its holder, and
// does not come back.
void RenderTarget::TrimPool() {
    for (Pooled& pooled : g_pool) ++pooled.idleFrames;
    std::erase_if(g_pool, [](const Pooled& pooled) { return pooled.idleFrames > POOL_PATIENCE; });
}

int RenderTarget::PoolSize() {
    return static_cast<int>(g_pool.size());
}

Image RenderTarget::ReadPixels() {
    return Gpu::ReadFramebuffer(Framebuffer(), Width(), Height());
}

void RenderTarget::Bind() {
    if (BindOrCreate()) return;
    AllocateBound(GL_RGBA8, Width(), Height());
    // The old framebuffer was attached to a texture that is gone; `Framebuffer` makes a new one.
    m_framebuffer.Release();
}

unsigned RenderTarget::Framebuffer() {
    // Comes first, because it may replace the texture and release the framebuffer tested next.
    Bind();
    if (m_framebuffer) return m_framebuffer.Name();
    // Attached through the read binding, which leaves the current drawing target alone.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.Create(GpuObject::Kind::Framebuffer));
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture.Name(), 0);
    if (m_depth) {
        m_depth->Bind();
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D,
                               m_depth.As<DepthBuffer>()->GlName(), 0);
    }
    return m_framebuffer.Name();
}

} // namespace kelm
