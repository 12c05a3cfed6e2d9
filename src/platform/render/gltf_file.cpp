/*
 * Loads a binary glTF file and reads its pictures and numeric arrays. The constructor checks the
 * frame of the file, then hands it to tinygltf and refuses models that require an extension.
 * Afterwards `View` turns a buffer view into a checked span, on which `Picture` and `Numbers`
 * build. Pictures stay encoded, while numbers of any supported type come out as finite floats. Bad
 * data ends in an `InvalidData` error.
 */
#include "platform/render/gltf_file.h"

#include "base/text_scan.h"

namespace kelm {
namespace {

// The JSON text starts here; its length is stored at byte 12 and the length of the whole file at
// byte 8.
constexpr size_t HEADER_SIZE = 20;
constexpr int MAX_JSON_DEPTH = 64;

// Copies instead of casting the pointer, because file data may start at any address and a
// misaligned read is undefined behaviour.
template <class T>
T Unaligned(const u8* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <class T>
float Integer(const u8* bytes, bool normalized) {
    const auto value = static_cast<float>(Unaligned<T>(bytes));
    // Signed types have one more negative value than positive ones: as i8, -128 / 127 is about
    // -1.008 and is raised to -1.
    return normalized ? std::max(value / static_cast<float>(std::numeric_limits<T>::max()), -1.0f) : value;
}

float Component(const u8* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Unaligned<float>(bytes);
    case TINYGLTF_COMPONENT_TYPE_BYTE: return Integer<i8>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Integer<u8>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return Integer<i16>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Integer<u16>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Integer<u32>(bytes, accessor.normalized);
    // Doubles and signed 32-bit integers arrive here: they have a valid size, so the checks in
    // `Numbers` let them through.
    default: Throw(ErrorKind::InvalidData, "component type {} is not supported", accessor.componentType);
    }
}

/// The parser trusts the header's lengths and recurses once per level of JSON.
void CheckFrame(const Bytes& bytes) {
    // The size is tested first: it makes the reads at 8 and 12 valid and keeps the subtraction
    // from wrapping.
    if (bytes.size() < HEADER_SIZE || Unaligned<u32>(&bytes[8]) != bytes.size() ||
        Unaligned<u32>(&bytes[12]) > bytes.size() - HEADER_SIZE)
        Throw(ErrorKind::InvalidData, "not a whole binary glTF file");
    const string_view json = AsText(bytes).substr(HEADER_SIZE, Unaligned<u32>(&bytes[12]));
    const size_t rest = bytes.size() - HEADER_SIZE - json.size();
    // What follows the JSON is either nothing or a chunk with 8 bytes of header, its length first.
    // In a file of 100 bytes with 40 of JSON, 40 remain and the chunk may claim at most 32.
    if (rest != 0 && (rest < 8 || Unaligned<u32>(&bytes[bytes.size() - rest]) > rest - 8))
        Throw(ErrorKind::InvalidData, "the binary chunk is cut short");

    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        // Skips the escaped character, so that `\"` does not end a string. Brackets inside strings
        // do not count towards the depth.
        if (json[i] == '\\')
            ++i;
        else if (json[i] == '"')
            inString = !inString;
        else if (!inString)
            depth += (json[i] == '[' || json[i] == '{') - (json[i] == ']' || json[i] == '}');
        if (depth > MAX_JSON_DEPTH) Throw(ErrorKind::InvalidData, "the JSON is nested too deeply");
    }
}

// Stands in for the parser's image decoder and leaves the picture encoded. One that lies in a
// buffer view is not copied, as `Picture` finds it there; other bytes are kept in the image
// itself.
bool KeepPacked(tinygltf::Image* image, int, string*, string*, int, int, const u8* bytes, int size, void*) {
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

} // namespace

GltfFile::GltfFile(const AssetFile& file) {
    // Has to run before the parser sees the bytes.
    CheckFrame(file.bytes);
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepPacked, nullptr);
    // A name inside a model never reaches the file system.
    parser.SetFsCallbacks({.FileExists = [](const string&, void*) { return false; },
                           .ExpandFilePath = [](const string& path, void*) { return path; },
                           .ReadWholeFile = [](Bytes*, string*, const string&, void*) { return false; },
                           .WriteWholeFile = nullptr,
                           .user_data = nullptr});
    string error, warning;
    if (!parser.LoadBinaryFromMemory(&gltf, &error, &warning, file.bytes.data(), file.bytes.size()))
        Throw(ErrorKind::InvalidData, "{}", TrimAscii(error));
    if (!gltf.extensionsRequired.empty())
        Throw(ErrorKind::InvalidData, "the extension {} is not supported", gltf.extensionsRequired.front());
}

std::span<const u8> GltfFile::View(int bufferView) const {
    const tinygltf::BufferView& view = At(gltf.bufferViews, bufferView);
    const std::span<const u8> buffer = At(gltf.buffers, view.buffer).data;
    // Compares by subtraction, since offset plus length could wrap round and pass. The returned
    // span points into `gltf` and is valid as long as that data stays.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset)
        Throw(ErrorKind::InvalidData, "buffer view {} lies outside its buffer", bufferView);
    return buffer.subspan(view.byteOffset, view.byteLength);
}

std::span<const u8> GltfFile::Picture(int image) const {
    const tinygltf::Image& picture = At(gltf.images, image);
    return picture.bufferView < 0 ? picture.image : View(picture.bufferView);
}

// Returns `width` floats per element, with element i starting at i * `width`. Components that the
// file lacks stay 1, so an RGB colour read with width 4 gets an alpha of 1. An accessor with more
// components than `width` is refused.
std::vector<float> GltfFile::Numbers(int index, int width) const {
    const tinygltf::Accessor& accessor = At(gltf.accessors, index);
    if (accessor.sparse.isSparse) Throw(ErrorKind::InvalidData, "sparse accessors are not supported");
    const std::span<const u8> bytes = View(accessor.bufferView);
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(gltf.bufferViews[accessor.bufferView]);
    // The order matters: a count of 0 would wrap in `count - 1`, and bounding the count first
    // limits both the product and the allocation below. The last element needs its own bytes but
    // not a full stride: three elements of 12 bytes at stride 16 take 2 * 16 + 12 = 44.
    if (components < 1 || components > width || size < 1 || stride < 1 || accessor.count == 0 ||
        accessor.count > bytes.size() || accessor.byteOffset > bytes.size() ||
        accessor.byteOffset + (accessor.count - 1) * stride + components * size > bytes.size())
        Throw(ErrorKind::InvalidData, "accessor {} does not fit its data or its use", index);

    std::vector<float> numbers(accessor.count * width, 1.0f);
    const u8* element = bytes.data() + accessor.byteOffset;
    for (size_t i = 0; i < accessor.count; ++i)
        for (int k = 0; k < components; ++k)
            if (!std::isfinite(numbers[i * width + k] = Component(element + i * stride + k * size, accessor)))
                Throw(ErrorKind::InvalidData, "accessor {} holds a number that is not finite", index);
    return numbers;
}

} // namespace kelm
