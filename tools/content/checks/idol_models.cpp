// Checks the built idol models: each file is a sound glTF 2.0 file, and an idol in any costume stays
// within her triangle budget.

#include "build.h"
#include "platform/assets/assets.h"

#include <tiny_gltf.h>

namespace kelm::content {
namespace {

/// Triangles of an idol, costume, hair and face together. Enough to draw her well, few enough that ten
/// of them dance at once.
constexpr int MIN_IDOL_TRIANGLES = 2'500;
// Both bounds are inclusive: an idol of exactly 4,000 triangles passes.
constexpr int MAX_IDOL_TRIANGLES = 4'000;

/// The triangle count of a model, and what is wrong with it.
struct Survey {
    // Counts only the primitives that passed every check, so a model with faults may show fewer
    // than it holds.
    int triangles = 0;
    List<string> faults;
};

// Bytes of one element, components times component size: three floats give 3 * 4 = 12. tinygltf
// answers a type it does not know with -1, which becomes 0 here, so callers have one value to
// test.
size_t ElementSize(const tinygltf::Accessor& accessor) {
    const int components = tinygltf::GetNumComponentsInType(accessor.type),
              bytes = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    return components > 0 && bytes > 0 ? size_t(components * bytes) : 0;
}

/// The bytes of an accessor's bufferView that it reads, which must all lie within the view, as the view
/// must lie within its buffer. Empty with a fault otherwise.
std::span<const u8> BytesOf(const tinygltf::Model& model, int index, List<string>& faults) {
    const auto fault = [&](string what) {
        faults.push_back(fmt::format("accessor {} {}", index, what));
        return std::span<const u8>();
    };
    // Each check guards the indexing that follows it, so their order matters: accessor, then view,
    // then buffer.
    if (index < 0 || index >= std::ssize(model.accessors)) return fault("does not exist");
    const tinygltf::Accessor& accessor = model.accessors[index];
    const size_t size = ElementSize(accessor);
    if (size == 0) return fault("has no known type");
    if (accessor.bufferView < 0 || accessor.bufferView >= std::ssize(model.bufferViews))
        return fault("has no bufferView");
    const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
    if (view.buffer < 0 || view.buffer >= std::ssize(model.buffers) ||
        view.byteOffset + view.byteLength > model.buffers[view.buffer].data.size())
        return fault(fmt::format("reads bufferView {}, which goes past its buffer", accessor.bufferView));
    const size_t stride = view.byteStride != 0 ? view.byteStride : size;
    // The last element needs only its own size, not a whole stride: 10 elements of 12 bytes at
    // stride 16 end at 16 * 9 + 12 = 156, not 160. A count of 0 is kept apart, since count - 1
    // would wrap round.
    const size_t end = accessor.byteOffset + (accessor.count == 0 ? 0 : stride * (accessor.count - 1) + size);
    if (end > view.byteLength)
        return fault(fmt::format("needs {} bytes of bufferView {}, which has {}", end, accessor.bufferView,
                                 view.byteLength));
    return std::span(model.buffers[view.buffer].data)
        .subspan(view.byteOffset + accessor.byteOffset, end - accessor.byteOffset);
}

// The caller must make sure that size is at most 4. Value starts at 0, so a shorter index leaves
// the high bytes clear: the bytes 34 12 give 0x1234. Copying avoids any demand on alignment.
u32 IndexAt(std::span<const u8> bytes, size_t size, size_t stride, size_t i) {
    u32 value = 0;
    std::memcpy(&value, bytes.data() + i * stride, size); // little-endian, as glTF is
    return value;
}

// Adds the primitive's triangles only once everything about it has been checked; each early return
// leaves the count as it was.
void SurveyPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive, Survey& survey) {
    const auto position = primitive.attributes.find("POSITION");
    if (position == primitive.attributes.end()) return survey.faults.push_back("a primitive has no POSITION");
    // BytesOf stands to the left of && so that it runs for every attribute, and one pass reports
    // the faults of all of them.
    bool isWhole = true;
    for (const auto& [name, accessor] : primitive.attributes)
        isWhole = !BytesOf(model, accessor, survey.faults).empty() && isWhole;
    if (!isWhole) return;
    // BytesOf has accepted POSITION by now, so its index can be used unchecked.
    const size_t vertexCount = model.accessors[position->second].count;
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
        return survey.faults.push_back("a primitive is no triangles");
    // tinygltf gives -1 where a primitive has no indices. Its vertices then form triangles three
    // by three in order: 3,600 vertices are 1,200 triangles.
    if (primitive.indices < 0) {
        survey.triangles += int(vertexCount / 3);
        return;
    }
    const std::span<const u8> bytes = BytesOf(model, primitive.indices, survey.faults);
    if (bytes.empty()) return;
    const tinygltf::Accessor& indices = model.accessors[primitive.indices];
    // A byteStride of 0 means tightly packed elements, so the stride is then the element's own
    // size.
    const size_t size = ElementSize(indices),
                 stride = std::max<size_t>(model.bufferViews[indices.bufferView].byteStride, size);
    // The limit on size also keeps IndexAt from copying past its u32.
    if (indices.type != TINYGLTF_TYPE_SCALAR || size > sizeof(u32) || indices.count % 3 != 0)
        return survey.faults.push_back(fmt::format("accessor {} holds no triangles", primitive.indices));
    // Stops at the first index out of range, so a broken accessor gives one fault here rather than
    // thousands.
    for (size_t i = 0; i < indices.count; ++i) {
        if (const u32 index = IndexAt(bytes, size, stride, i); index >= vertexCount)
            return survey.faults.push_back(
                fmt::format("accessor {} names vertex {} of {}", primitive.indices, index, vertexCount));
    }
    survey.triangles += int(indices.count / 3);
}

/// Pictures are the model reader's business.
bool SkipPicture(tinygltf::Image*, int, string*, string*, int, int, const u8*, int, void*) {
    // True tells tinygltf that the picture was loaded; false would fail the whole file.
    return true;
}

// A file that cannot be parsed gives one fault and no triangles. Otherwise the primitives of each
// mesh are counted once, however many nodes show that mesh.
Survey SurveyModel(const string& key) {
    const Bytes file = Assets::Read(key);
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(SkipPicture, nullptr);
    tinygltf::Model model;
    string error, warning;
    if (!loader.LoadBinaryFromMemory(&model, &error, &warning, file.data(), unsigned(file.size())))
        return {0, {"is no binary glTF file: " + error}};
    Survey survey;
    if (model.asset.version != "2.0") survey.faults.push_back("asset.version is not 2.0");
    for (const tinygltf::Mesh& mesh : model.meshes) {
        for (const tinygltf::Primitive& primitive : mesh.primitives)
            SurveyPrimitive(model, primitive, survey);
    }
    return survey;
}

/// Every model of one folder, by key.
std::map<string, int> SurveyFolder(Build& build, string_view folder) {
    std::map<string, int> triangles;
    for (const auto& [key, hash] : build.Files()) {
        if (!key.starts_with(folder) || !key.ends_with(".glb")) continue;
        const Survey survey = SurveyModel(key);
        for (const string& fault : survey.faults) build.Problem(fmt::format("{}: {}", key, fault));
        // A model with faults is entered too, so that its folder is not reported as empty and a
        // hair still finds its face.
        triangles[key] = survey.triangles;
    }
    if (triangles.empty()) build.Problem(fmt::format("there is no model in {}", folder));
    return triangles;
}

// Accessories are surveyed for faults alone; their triangles are not part of the budget.
void CheckIdolModels(Build& build) {
    SurveyFolder(build, "Idol/Accessory/");
    const std::map<string, int> costumes = SurveyFolder(build, "Idol/Costume/"),
                                hairs = SurveyFolder(build, "Idol/Hair/"),
                                faces = SurveyFolder(build, "Idol/Face/");
    // The empty folder has been reported already, and minmax must not be given an empty range.
    if (costumes.empty()) return;
    const auto [fewest, most] = std::ranges::minmax(costumes | std::views::values);
    for (const auto& [hair, hairTriangles] : hairs) {
        // Hair and face of one idol share her number: Hair/hair_007.glb and Face/face_007.glb.
        const string face = "Idol/Face/face_" + hair.substr(hair.rfind('_') + 1);
        const auto found = faces.find(face);
        if (found == faces.end()) {
            build.Problem(fmt::format("{}: there is no {}", hair, face));
            continue;
        }
        // Testing the lightest and the heaviest costume covers all those between. With costumes of
        // 1,500 to 2,200 triangles, a hair of 900 and a face of 700, she has 3,100 to 3,800 and
        // passes.
        const int head = hairTriangles + found->second;
        if (head + fewest < MIN_IDOL_TRIANGLES || head + most > MAX_IDOL_TRIANGLES)
            build.Problem(
                fmt::format("{}: with her face she has {} to {} triangles in a costume, not {} to {}", hair,
                            head + fewest, head + most, MIN_IDOL_TRIANGLES, MAX_IDOL_TRIANGLES));
    }
}

const Step idolModels("idol models", Stage::Check, CheckIdolModels);

} // namespace
} // namespace kelm::content
