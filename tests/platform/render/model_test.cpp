/*
 * Builds a small skinned, animated model as binary glTF in memory and checks how it is posed and
 * drawn, how its parts load by name, and how damaged variants are refused. JSON describes the
 * model and DATA holds the 324 bytes its accessors point into, so counts, offsets and floats must
 * change together. Glb packs both into one file and can swap a piece of the JSON, which is how a
 * single fault is planted. The last test hands its bytes straight to the decoder, the others go
 * through the assets.
 */
#include "platform/animation/animator.h"
#include "platform/render/model.h"
#include "platform/render/renderer.h"
#include "support/checks.h"
#include "support/render_test.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A red triangle that faces +z. Its top corner follows "Tip", which the clip moves and turns.
constexpr string_view JSON = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
 "nodes": [{"name": "Flag", "mesh": 0, "skin": 0}, {"name": "Pole", "translation": [1, 0, 0], "children": [2]},
           {"name": "Tip", "translation": [0, 1, 0]}],
 "skins": [{"joints": [1, 2], "inverseBindMatrices": 3}],
 "meshes": [{"name": "Cloth", "primitives": [{"attributes": {"POSITION": 0, "WEIGHTS_0": 1, "JOINTS_0": 2}, "material": 0}]}],
 "materials": [{"name": "Red", "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]},
                "extras": {"shader": "Unlit", "queue": 2100, "_Wind": [1, 2]}}],
 "animations": [{"name": "wave", "samplers": [{"input": 4, "output": 5}, {"input": 4, "output": 6}], "channels": [
     {"sampler": 0, "target": {"node": 2, "path": "translation"}}, {"sampler": 1, "target": {"node": 2, "path": "rotation"}}]}],
 "buffers": [{"byteLength": 324}], "bufferViews": [{"buffer": 0, "byteLength": 324}],
 "accessors": [{"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
               {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC4"},
               {"bufferView": 0, "byteOffset": 84, "componentType": 5126, "count": 3, "type": "VEC4"},
               {"bufferView": 0, "byteOffset": 132, "componentType": 5126, "count": 2, "type": "MAT4"},
               {"bufferView": 0, "byteOffset": 260, "componentType": 5126, "count": 2, "type": "SCALAR"},
               {"bufferView": 0, "byteOffset": 268, "componentType": 5126, "count": 2, "type": "VEC3"},
               {"bufferView": 0, "byteOffset": 292, "componentType": 5126, "count": 2, "type": "VEC4"}]})";

// clang-format off
constexpr float DATA[] = {
    1, 0, 0,  2, 0, 0,  2, 1, 0,
    1, 0, 0, 0,  1, 0, 0, 0,  1, 0, 0, 0,
    0, 0, 0, 0,  0, 0, 0, 0,  1, 0, 0, 0,
    1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  -1, 0, 0, 1,
    1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  -1, -1, 0, 1,
    0, 1,
    0, 1, 0,  2, 1, 0,
    0, 0, 0, 1,  0, 0, 0.70710678f, 0.70710678f};
// clang-format on

string Word(size_t value) {
    // The bytes keep the host's order, and glTF wants little-endian, so the host must be
    // little-endian too.
    const auto word = static_cast<u32>(value);
    return {reinterpret_cast<const char*>(&word), sizeof word};
}

/// The model, with one text of its JSON replaced.
string Glb(string_view from = "", string_view to = "") {
    string json(JSON);
    // An empty text is found at 0 and changes nothing; one that is not in the JSON makes replace
    // throw, so a stale case cannot pass as an intact file. Only the first match is replaced.
    // Three spaces and the cut round the size up to the multiple of four that chunks need: 10
    // becomes 13, then 12.
    json.replace(json.find(from), from.size(), to).append(3, ' ').resize(json.size() / 4 * 4);
    const string chunks = Word(json.size()) + "JSON" + json + Word(sizeof DATA) + string("BIN\0", 4) +
                          string(reinterpret_cast<const char*>(DATA), sizeof DATA);
    // The length counts the whole file, including these 12 bytes of magic, version and length.
    return "glTF" + Word(2) + Word(chunks.size() + 12) + chunks;
}

using Models = RenderTest;

TEST_F(Models, AreMirroredSoThatTheyLookAndMoveAsAuthored) {
    AddAsset("flag.glb", Glb());
    AddAsset("flag.controller", R"(<State name="Main" clip="flag.glb#wave"/>)");
    const auto flag = Build(R"(<Include file="flag.glb" Animator.controller="flag.controller">
        <Set target="Tip" tag="Marked"/></Include>)");
    const auto renderer = flag->GetComponentInChildren<SkinnedMeshRenderer>();
    EXPECT_EQ(flag->FindDeep("Tip")->Tag(), "Marked");
    // Mirroring negates x. The rest pose equals the clip's first key, so the corner at (2, 1, 0)
    // is expected at (-2, 1, 0) either way.
    EXPECT_THAT(renderer->PosedPositions(),
                ElementsAre(IsNear(Vec3(-1, 0, 0)), IsNear(Vec3(-2, 0, 0)), IsNear(Vec3(-2, 1, 0))));

    Build(R"(<Camera z="5" rot="0 180 0" orthographic="true" orthographicSize="2"/>)");
    EXPECT_THAT(Graphics::CaptureScreen().At(145, 45), IsRgb(0xff0000))
        << "from the front, the file's +x is right";

    // This runs past the last key at 1 s, so the end pose must hold. Tip is then at (3, 1, 0)
    // under Pole, and its quarter turn swings the corner's offset from (1, 0, 0) to (0, 1, 0): (3,
    // 2, 0), mirrored to (-3, 2, 0).
    StepSeconds(1.2f);
    EXPECT_THAT(renderer->PosedPositions()[2], IsNear(Vec3(-3, 2, 0)));
}

TEST_F(Models, HandOutTheirPartsByName) {
    AddAsset("flag.glb", Glb());
    EXPECT_EQ(Assets::Load<Mesh>("flag.glb#Cloth")->TriangleCount(), 1u);
    const auto material = Assets::Load<Material>("flag.glb#Red");
    EXPECT_EQ(material->Queue(), 2100);
    // The file gives two numbers; the missing components read as zero.
    EXPECT_EQ(material->GetVector("_Wind"), Vec4(1, 2, 0, 0));
    EXPECT_THAT(test::ThrownMessage([] { Assets::Load<AnimationClip>("flag.glb#Red"); }),
                HasSubstr("flag.glb#Red"));
}

TEST_F(Models, ThatAreDamagedAreRefusedByName) {
    const string nested = string(5000, '[') + string(5000, ']');
    // Among the faults are 300 positions in a 324-byte buffer, two positions against three
    // weights, a node that is its own child, and a vertex using joint 1 of a one-joint skin. The
    // line break in the byteLength case makes the text match the buffer view, not the buffer
    // before it.
    const string files[] = {
        "",
        Glb().substr(0, 300),
        Glb(R"("count": 3)", R"("count": 300)"),
        Glb(R"("count": 3)", R"("count": 2)"),
        Glb(R"("byteLength": 324}],)"
            "\n",
            R"("byteLength": 324, "byteOffset": 4000}],)"),
        Glb(R"("children": [2])", R"("children": [1])"),
        Glb(R"("joints": [1, 2])", R"("joints": [1])"),
        Glb(R"("POSITION": 0)", R"("POSITION": 40)"),
        Glb(R"("material": 0)", R"("material": 0, "indices": 40)"),
        Glb(R"("material": 0)", R"("material": 40)"),
        Glb(R"({"byteLength": 324})", R"({"byteLength": 324, "uri": "/etc/passwd"})"),
        Glb("[1, 2]}}", nested + "}}"),
    };
    // This must stay a reference into the array, because the failure message works out the index
    // from its address.
    for (const string& file : files)
        EXPECT_THAT(test::ThrownMessage([&] {
                        Model::Decode({"bad.glb", ToBytes(file)});
                    }),
                    HasSubstr("bad.glb"))
            << "file " << &file - files;
}

} // namespace
} // namespace kelm
