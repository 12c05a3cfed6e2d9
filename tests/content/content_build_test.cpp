/*
 * Copies the checkout's assets to a temporary folder, spoils the copy in many places, runs the
 * content builder on it once as a separate process, and searches what it printed for the expected
 * messages. Faults are planted in two ways: text is replaced in files that exist already, and
 * whole files are added beside them. Both must be on disk before the single build starts. Since
 * one run has to name them all, a builder that stopped at its first fault would fail here.
 */
#include "base/checkout.h"
#include "base/files.h"
#include "core/strings.h"
#include "support/temp_folder.h"

#include <cstdio>
#include <filesystem>
#include <gmock/gmock.h>
#include <sys/wait.h>

namespace kelm {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The builder run on a copy of the sources. Gives its exit status and what it printed.
std::pair<int, string> BuildContent(const string& assets, const string& out) {
    // Error output joins standard output in the one pipe, so a message is found whichever stream
    // it was written to. The single quotes keep a path with spaces in one argument.
    const string command =
        fmt::format("'{}' --assets '{}' --out '{}' 2>&1", ProgramPath("kelm-content"), assets, out);
    FILE* const output = popen(command.c_str(), "r");
    string printed;
    char buffer[4096];
    // fread gives 0 only at the end of the output or on an error, so a short read does not end the
    // loop. The pipe has to be drained before pclose, which waits for the process to end.
    for (size_t count; (count = std::fread(buffer, 1, sizeof buffer, output)) > 0;)
        printed.append(buffer, count);
    const int status = pclose(output);
    // The status from pclose is in wait format, and the exit code has to be taken out of it. A run
    // ended by a signal has none and gives -1, which matches neither success nor EXIT_FAILURE.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, printed};
}

/// A binary glTF file of one triangle, with `change` made to its JSON, and its third index.
string OneTriangle(std::pair<string_view, string_view> change, u16 lastIndex = 2) {
    // The numbers fit the binary part below: three VEC3 floats take 36 bytes, and the three u16
    // indices take the 6 bytes from offset 36.
    string json =
        R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":44}],"bufferViews":[)"
        R"({"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":6}],"accessors":[)"
        R"({"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]},)"
        R"({"bufferView":1,"componentType":5123,"count":3,"type":"SCALAR"}],)"
        R"("meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1}]}],"nodes":[{"mesh":0}]})";
    // Only the first match is replaced, so a change to "count":3 reaches accessor 0 and leaves
    // accessor 1 alone. It comes before the padding and the lengths, which therefore stay right
    // when the replacement is longer. A default pair changes nothing.
    if (!change.first.empty()) json.replace(json.find(change.first), change.first.size(), change.second);
    // A chunk's length must be a multiple of 4, and JSON is padded with spaces: 401 bytes would
    // become 404.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // The fourth index is padding that no accessor reads. It brings the indices from 6 bytes to 8,
    // and the buffer to the 36 + 8 = 44 that the JSON declares.
    const u16 indices[] = {0, 1, lastIndex, 0};
    string binary(reinterpret_cast<const char*>(positions), sizeof positions);
    binary.append(reinterpret_cast<const char*>(indices), sizeof indices);

    const auto word = [](size_t value) {
        const u32 little = u32(value); // this machine's order is glTF's
        return string(reinterpret_cast<const char*>(&little), 4);
    };
    // The total counts the 12-byte file header and an 8-byte header for each of the two chunks:
    // JSON of 400 bytes would give 12 + 8 + 400 + 8 + 44 = 472. The explicit 4 keeps the zero byte
    // that ends the BIN tag.
    return "glTF" + word(2) + word(12 + 8 + json.size() + 8 + binary.size()) + word(json.size()) + "JSON" +
           json + word(binary.size()) + string("BIN\0", 4) + binary;
}

TEST(ContentBuild, ReportsEveryPlantedFault) {
    struct Fault {
        const char* file;    ///< Under the sources,
        const char* row;     ///< a part of a sample row,
        const char* planted; ///< and what replaces it.
        const char* problem;
    };
    const Fault faults[] = {
        {"master/se.csv", "TAP,SE_GAME,tap,", "TAP,SE_GAME,tapp,",
         "se.csv:1: CueName: there is no cue tapp in SE_GAME"},
        {"master/bgm.csv", "HOME,BGM_HOME,", "HOME,BGM_NOWHERE,",
         "bgm.csv:1: CueSheetName: there is no cue sheet BGM_NOWHERE"},
        {"master/item.csv", "icon_item_200000100", "icon_item_missing",
         "item.csv:1: SpriteName: there is no sprite icon_item_missing"},
        {"master/head_accessory_model.csv", "accessory_201.xml", "accessory_299.xml",
         "head_accessory_model.csv:1: ModelAssetPath: there is no asset Idol/Accessory/accessory_299.xml"},
        {"master/music.csv", "Starlight Parade,m001,", "Starlight Parade,m009,",
         "music.csv:1: JacketFilename: there is no asset Textures/MusicJacket/L/m009.png"},
        {"master/unit.csv", "1,UNIT_A,", "9,UNIT_A,",
         "unit.csv:1: UnitId: there is no sprite unitemblem_009"},
        // Seen over her shoulder from further back, the centre is filmed from inside the under unit's centre,
        // who stands behind her in a ten-idol live.
        {"Live/Recipes/cameras.xml", "<Shot name=\"shoulder\" width=\"2.8 3.1\"",
         "<Shot name=\"shoulder\" width=\"3.4 3.8\"",
         "the shoulder shot at beat 116 passes through the idol at place 6"},
    };
    struct Model {
        const char* key;
        // A string and not a char pointer, because a binary model holds zero bytes that would cut
        // it short.
        string file;
        const char* problem;
    };
    // Wide: 40 + 6 = 46 passes the 44 bytes of the buffer. Far: three vertices allow indices 0 to
    // 2. Hair 098 is given a face so that it gets past the message hair 099 stops at. Tall: 554 /
    // 2 + 12 = 289, one more than half of 576. Raised: 500 / 2 + 12 + 40 = 302.
    const Model models[] = {
        {"Idol/Accessory/old.glb", OneTriangle({"2.0", "1.0"}), "old.glb: asset.version is not 2.0"},
        {"Idol/Accessory/long.glb", OneTriangle({"\"count\":3", "\"count\":4"}),
         "long.glb: accessor 0 needs 48 bytes of bufferView 0, which has 36"},
        {"Idol/Accessory/wide.glb", OneTriangle({"\"byteOffset\":36", "\"byteOffset\":40"}),
         "wide.glb: accessor 1 reads bufferView 1, which goes past its buffer"},
        {"Idol/Accessory/far.glb", OneTriangle({}, 7), "far.glb: accessor 1 names vertex 7 of 3"},
        {"Idol/Hair/hair_099.glb", OneTriangle({}), "hair_099.glb: there is no Idol/Face/face_099.glb"},
        {"Idol/Hair/hair_098.glb", OneTriangle({}), "hair_098.glb: with her face she has"},
        {"Idol/Face/face_098.glb", OneTriangle({}), ""}, // only her face
        {"Layouts/off_theme.xml",
         "<Layout>\n  <Constants tint=\"#123456\"/>\n  <Object>\n    <Label text=\"#1\" fontSize=\"13\"/>\n"
         "    <Sprite color=\"#abcdef80\"/>\n    <Sprite color=\"$tint\"/>\n  </Object>\n"
         "</Layout>\n",
         "off_theme.xml:4: fontSize=\"13\" is off the type scale (10 14"},
        {"Layouts/off_palette.xml", "<Sprite color=\"#abcdef80\"/>\n",
         "off_palette.xml:1: color=\"#abcdef80\": the colour #abcdef80 is not a constant of the palette"},
        {"Layouts/misspelt_sprite.xml", "<Object>\n  <Sprite sprite=\"button_clos\"/>\n</Object>\n",
         "misspelt_sprite.xml:2: sprite=\"button_clos\": no atlas has a sprite of that name"},
        // The plate rises 12 above a centred frame: 552 is the highest that keeps it on the 576 of the
        // screen.
        {"Layouts/tall_window.xml",
         "<Object>\n  <Dialog name=\"a\" title=\"Tall\" height=\"554\"/>\n"
         "  <Dialog name=\"b\" title=\"Fits\" height=\"552\"/>\n</Object>\n",
         "tall_window.xml: Object/a/Base/window: the title reaches 289"},
        {"Layouts/many_filters.xml",
         "<Object>\n  <SortDialog name=\"sorts\" sortRows=\"2\" filterRows=\"5\"/>\n</Object>\n",
         "many_filters.xml: Object/sorts/Base/window: the title reaches 301"},
        {"Layouts/raised_window.xml",
         "<Object>\n  <Dialog name=\"raised\" title=\"Raised\" height=\"500\">\n"
         "    <Set target=\"window\" y=\"40\"/>\n  </Dialog>\n</Object>\n",
         "raised_window.xml: Object/raised/Base/window: the title reaches 302"},
    };
    const test::TempFolder folder;
    std::filesystem::copy(CheckoutPath("assets"), folder / "assets",
                          std::filesystem::copy_options::recursive);
    for (const Fault& fault : faults) {
        const string path = folder / fmt::format("assets/{}", fault.file);
        string text = ReadTextFile(path);
        const size_t at = text.find(fault.row);
        // If a sample row has been edited in the sources, the test stops here and names the file,
        // instead of running a build in which that fault was never planted.
        ASSERT_NE(at, string::npos) << fault.file;
        WriteFileAtomically(path, text.replace(at, std::strlen(fault.row), fault.planted));
    }
    // The slash after assets is needed: the key is appended to the joined path as plain text.
    for (const Model& model : models) WriteFileAtomically(folder / "assets/" + model.key, model.file);

    const auto [status, printed] = BuildContent(folder / "assets", folder / "out");
    EXPECT_EQ(status, EXIT_FAILURE);
    for (const Fault& fault : faults) EXPECT_THAT(printed, HasSubstr(fault.problem));
    for (const Model& model : models) EXPECT_THAT(printed, HasSubstr(model.problem));
    // The checks above only look for messages that must appear. These two look for false alarms,
    // on values placed right beside real faults.
    EXPECT_THAT(printed, Not(HasSubstr("#123456"))) << "a named tint is the palette's";
    // Window b shares its file with the faulty one and sits exactly on the limit: 552 / 2 + 12 =
    // 288.
    EXPECT_THAT(printed, Not(HasSubstr("Object/b/"))) << "a window just low enough keeps its title";
}

} // namespace
} // namespace kelm
