#pragma once

#include <tiny_gltf.h>

#include <span>

#include "base/math.h"
#include "platform/assets/assets.h"

namespace kelm {

/// A parsed binary glTF file whose data is read with every index and range checked. For the model's reader.
class GltfFile {
public:
    explicit GltfFile(const AssetFile& file);

    /// An item of one of the file's tables; throws when there is none.
    template <class T>
    static const T& At(const std::vector<T>& table, int index) {
        if (index < 0 || index >= std::ssize(table))
            Throw(ErrorKind::InvalidData, "index {} is out of range", index);
        return table[index];
    }

    /// An accessor's numbers, `width` to an element; elements of fewer are filled up with ones.
    /// Throws at a number that is not finite.
    std::vector<float> Numbers(int accessor, int width) const;
    template <class T>
    List<T> Read(int accessor) const {
        const std::vector<float> numbers = Numbers(accessor, sizeof(T) / sizeof(float));
        List<T> items(numbers.size() * sizeof(float) / sizeof(T));
        std::ranges::copy(std::as_bytes(std::span(numbers)), reinterpret_cast<std::byte*>(items.data()));
        return items;
    }
    /// The file of an embedded picture.
    std::span<const u8> Picture(int image) const;

    tinygltf::Model gltf;

private:
    std::span<const u8> View(int bufferView) const;
};

} // namespace kelm
