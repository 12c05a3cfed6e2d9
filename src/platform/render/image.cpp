/*
 * Turns PNG and JPEG files into RGBA pixels, and pixels back into PNG. Decode and DecodeBytes
 * share DecodeRgba, which has Measure check the format, a PNG's checksums and the size before stb
 * decodes any pixels. Pixels lie row by row, four bytes each, and the constructor makes width
 * times height of them. Input that fails a check is reported by throwing.
 */
#include "platform/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

#include <memory>
#include <utility>

#include "base/files.h"
#include "base/numeric.h"

namespace kelm {
namespace {

// Four bytes must remain at the offset. The first is widened before its shift, as an int's sign
// bit would be in the way; 0, 0, 1, 2 reads as 258.
u32 BigEndianAt(std::span<const u8> file, size_t offset) {
    return u32{file[offset]} << 24 | file[offset + 1] << 16 | file[offset + 2] << 8 | file[offset + 3];
}

/// The decoder ignores a PNG file's checksums, and would turn damage into wrong pixels.
bool AreChunksWhole(std::span<const u8> file) {
    // Besides its data, a chunk has a length, a type and a checksum of four bytes each.
    constexpr size_t SIGNATURE = 8, FRAME = 12;
    constexpr u32 END = 0x49454E44;
    for (size_t at = SIGNATURE; at + FRAME <= file.size();) {
        const size_t length = BigEndianAt(file, at);
        // The loop's condition leaves at least FRAME bytes, so the subtraction cannot wrap.
        if (length > file.size() - at - FRAME) return false;
        // The checksum covers the type and the data but not the length. For 13 bytes of data in a
        // chunk at 8, it covers bytes 12 to 28 and is stored at 29.
        if (crc32_z(0, &file[at + 4], length + 4) != BigEndianAt(file, at + 8 + length)) return false;
        if (BigEndianAt(file, at + 4) == END) return true;
        at += FRAME + length;
    }
    // The file ended before its closing chunk, so it was cut short.
    return false;
}

} // namespace

Rgba8 Rgba8::From(const Color& color) {
    // The half rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
    const auto byte = [](float value) { return Truncate<u8>(value * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Image::Image(int width, int height, Rgba8 fill) : width(width), height(height) {
    // A side of 0 is accepted and gives a picture without pixels.
    if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE)
        Throw(ErrorKind::ArgumentOutOfRange, "a picture cannot be {} x {} pixels", width, height);
    pixels.assign(static_cast<size_t>(width) * height, fill);
}

const Rgba8& Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        Throw(ErrorKind::Index, "pixel ({}, {}) is outside a picture of {} x {}", x, y, width, height);
    return pixels[static_cast<size_t>(y) * width + x];
}

Rgba8& Image::At(int x, int y) {
    // Takes off only the const that as_const put on, so both forms share one range check.
    return const_cast<Rgba8&>(std::as_const(*this).At(x, y));
}

std::span<const u8> Image::AsBytes() const {
    return {reinterpret_cast<const u8*>(pixels.data()), pixels.size() * sizeof(Rgba8)};
}

glm::ivec2 Image::Measure(std::span<const u8> file, string_view name) {
    glm::ivec2 size;
    // The size is tested first, so an empty file's first byte is not read.
    const bool isPng = file.size() > 8 && file[0] == 0x89, isJpeg = file.size() > 8 && file[0] == 0xFF;
    if (!(isJpeg || (isPng && AreChunksWhole(file))) ||
        !stbi_info_from_memory(file.data(), ToInt(file.size()), &size.x, &size.y, nullptr))
        Throw(ErrorKind::InvalidData, "{} is not a whole PNG or JPEG picture", name);
    // Only the size has been read so far, so a huge picture is refused before memory is spent on
    // its pixels.
    if (size.x > MAX_SIDE || size.y > MAX_SIDE)
        Throw(ErrorKind::InvalidData, "{} is too large: {} x {} pixels", name, size.x, size.y);
    return size;
}

namespace {

/// stb's pixels of a picture file, four bytes a pixel, and their size.
std::unique_ptr<u8, void (*)(void*)> DecodeRgba(std::span<const u8> file, string_view name,
                                                glm::ivec2& size) {
    size = Image::Measure(file, name);
    // The final 4 has stb expand grey or RGB files to RGBA. The memory is stb's own and goes back
    // through stbi_image_free.
    std::unique_ptr<u8, void (*)(void*)> decoded(
        stbi_load_from_memory(file.data(), ToInt(file.size()), &size.x, &size.y, nullptr, 4),
        stbi_image_free);
    if (!decoded) Throw(ErrorKind::InvalidData, "{} is damaged: {}", name, stbi_failure_reason());
    return decoded;
}

} // namespace

Image Image::Decode(std::span<const u8> file, string_view name) {
    glm::ivec2 size;
    const auto decoded = DecodeRgba(file, name, size);
    Image image(size.x, size.y);
    std::copy_n(reinterpret_cast<const Rgba8*>(decoded.get()), image.pixels.size(), image.pixels.begin());
    return image;
}

Bytes Image::DecodeBytes(std::span<const u8> file, string_view name) {
    glm::ivec2 size;
    const auto decoded = DecodeRgba(file, name, size);
    return Bytes(decoded.get(), decoded.get() + static_cast<size_t>(size.x) * size.y * sizeof(Rgba8));
}

Bytes Image::EncodePng(PngColor color) const {
    std::vector<u8> rgb;
    if (color == PngColor::Rgb) {
        rgb.reserve(pixels.size() * 3);
        // Alpha is dropped, not blended in, so a transparent pixel keeps its stored colour.
        for (const Rgba8& pixel : pixels) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
    }
    const int channels = color == PngColor::Rgb ? 3 : 4;
    const void* source = color == PngColor::Rgb ? static_cast<const void*>(rgb.data()) : pixels.data();
    Bytes file;
    // stb may hand over the file in several pieces, so each is added at the end.
    const auto append = [](void* bytes, void* data, int size) {
        auto& out = *static_cast<Bytes*>(bytes);
        out.insert(out.end(), static_cast<u8*>(data), static_cast<u8*>(data) + size);
    };
    // The last 0 is the row stride and means rows without gaps. A picture without pixels is turned
    // away before stb sees it.
    if (pixels.empty() || !stbi_write_png_to_func(append, &file, width, height, channels, source, 0))
        Throw(ErrorKind::InvalidOperation, "a picture of {} x {} pixels cannot be saved", width, height);
    return file;
}

void Image::SavePng(const string& path, PngColor color) const {
    // The encoding is finished before writing begins, so a picture that cannot be encoded leaves
    // an existing file as it was.
    WriteFileAtomically(path, EncodePng(color));
}

} // namespace kelm
