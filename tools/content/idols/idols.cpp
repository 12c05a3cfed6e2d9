/*
 * Registers the tasks that turn the recipes under Idol/Recipes/ and the table cast/looks.csv into
 * models, materials, pictures and motion clips. AddIdols reads the table and motions.xml at once,
 * since they decide which tasks there are: one head per row, one wardrobe, one per motion. The
 * tasks read their other recipes when they run, through a Build held by reference, which has to
 * outlive them. The inputs listed for a task have to match the files its function reads.
 */
#include "base/text_scan.h"
#include "base/type_info.h"
#include "build.h"
#include "common/bitmap.h"
#include "idols/glb.h"
#include "idols/models.h"
#include "idols/motions/motions.h"

namespace kelm::content {
namespace {

const string RECIPES = "Idol/Recipes/";
const string LOOKS = "cast/looks.csv";

// Variables are filled into the raw text before it is parsed, so one may stand wherever the XML
// has text.
Recipe ReadRecipe(const Build& build, const string& name, const Variables& variables = {}) {
    return Recipe::Parse(RECIPES + name, Substitute(build.ReadSource(RECIPES + name), variables));
}

void WriteModel(const Output& output, const string& stem, const Figure& figure,
                string_view rootAttributes = "") {
    output.Write(stem + ".glb", EncodeGlb(figure));
    output.Write(stem + ".xml", figure.Layout(stem + ".glb", rootAttributes));
}

void WritePaintedMaterial(const Output& output, const string& stem, string_view shader,
                          string_view more = "") {
    output.Write(
        stem + ".mat",
        fmt::format("<material shader=\"Shaders/{}.glsl\">\n"
                    "  <texture name=\"_MainTex\" value=\"{}.png\" mipmaps=\"true\"/>{}\n</material>\n",
                    shader, stem, more));
}

Vec3 ToRgb(const string& text) {
    Color color;
    if (!ParseText(TypeOf<Color>(), text, &color))
        Throw(ErrorKind::InvalidData, "{}: {} is no colour", LOOKS, text);
    // The fourth component is dropped here; looks deal in opaque colours.
    return color.ToVec4();
}

// The clamp keeps two digits to a channel: white lightened by ReadLook reaches 1.075, which would
// give 274, or "112". Fractions are cut off, so 0.5 becomes 127, "7f".
string ToHex(Vec3 color) {
    const glm::ivec3 bytes(glm::clamp(color, 0.f, 1.f) * 255.f);
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

/// A row of the table of looks, with lighter and darker forms of its colours: "hair", "hairLight",
/// "hairDark"...
Variables ReadLook(string_view header, string_view row) {
    const auto columns = Tokenize(header, ","), cells = Tokenize(row, ",");
    // One cell fewer than the columns is let through, and the last column then reads as empty.
    // With 8 columns, 7 cells pass and 6 throw.
    if (cells.size() + 1 < columns.size())
        Throw(ErrorKind::InvalidData, "{}: a cell is missing in {}", LOOKS, row);
    Variables look;
    for (size_t i = 0; i < columns.size(); ++i) look[string(columns[i])] = i < cells.size() ? cells[i] : "";
    // A channel of 0.5 comes out at about 0.79 in Light, 0.34 in Dark and 0.18 in Line. The
    // factors for Dark and Line are lowest for green, which tints the shadows towards purple.
    for (const string name : {"hair", "eyes"}) {
        const Vec3 color = ToRgb(look[name]);
        // Powers deepen a colour without greying it.
        look[name + "Light"] = ToHex(glm::mix(glm::pow(color, Vec3(0.6f)) * 1.1f, Vec3(1), 0.25f));
        look[name + "Dark"] = ToHex(glm::pow(color, Vec3(1.35f)) * Vec3(0.86f, 0.83f, 0.9f));
        look[name + "Line"] = ToHex(glm::pow(color, Vec3(1.5f)) * Vec3(0.52f, 0.45f, 0.55f));
    }
    // A ribbon that would be lost in her hair is a deeper shade of its colour.
    const Vec3 signature = ToRgb(look["signature"]);
    // This is a distance in the RGB cube: colours that differ by 0.2 in two channels are 0.28
    // apart and count as lost. The power of 2.2 then takes a channel of 0.8 down to about 0.61.
    const bool isLost = glm::distance(signature, ToRgb(look["hair"])) < 0.3f;
    look["ribbon"] = ToHex(isLost ? glm::pow(signature, Vec3(2.2f)) : signature);
    return look;
}

void WriteHead(const Build& build, const Variables& look, const Output& output) {
    // The set holds a word once, however many of the columns name it.
    Traits traits{look.at("style"), look.at("fringe")};
    for (const string_view feature : Tokenize(look.at("features"))) traits.emplace(feature);
    const auto paint = [&](const string& picture, const string& stem, double scale) {
        output.Write(stem + ".png",
                     RenderSvg(Substitute(build.ReadSource(RECIPES + picture), look), scale).EncodePng());
    };

    // The id is padded as text, so "7" gives hair_007 and a longer id stays whole.
    const string hair = fmt::format("Idol/Hair/hair_{:0>3}", look.at("id"));
    paint("hair.svg", hair, 1);
    WritePaintedMaterial(output, hair, "Toon", R"(<color name="_RimColor" value="0.1 0.09 0.11"/>)");
    // Only the hair recipe takes the look's variables; the ornaments are parsed as they stand.
    WriteModel(output, hair,
               MakeHair(ReadRecipe(build, "hair.xml", look), ReadRecipe(build, "ornaments.xml"), traits,
                        hair + ".mat"));

    const string face = fmt::format("Idol/Face/face_{:0>3}", look.at("id"));
    // The skin is used only to name a shared material, which WriteHead does not write. Its file
    // name is in lower case whatever the table has. The lambda takes an unsigned char because
    // std::tolower is undefined for negative values.
    string skin = look.at("skin");
    std::ranges::transform(skin, skin.begin(), [](unsigned char letter) { return std::tolower(letter); });
    paint("face.svg", face, 1.25);
    WritePaintedMaterial(output, face, "FaceFeatures");
    WriteModel(output, face, MakeFace(traits, fmt::format("Idol/Skin/face_{}.mat", skin), face + ".mat"),
               R"(NaturalEye.leftEye="FaceEyeL" NaturalEye.rightEye="FaceEyeR")");
}

void WriteWardrobe(const Build& build, const Output& output) {
    const Recipe ornaments = ReadRecipe(build, "ornaments.xml");
    const Recipe costumes = ReadRecipe(build, "costumes.xml"),
                 accessories = ReadRecipe(build, "accessories.xml");
    // Other kinds of element are passed over here, but the whole file still goes to MakeCostume as
    // the library.
    for (const Recipe& costume : costumes.Children()) {
        if (costume.Kind() != "Costume") continue;
        const string stem = "Idol/Costume/" + costume.Text("name");
        WritePaintedMaterial(output, stem, "Toon");
        WriteModel(output, stem, MakeCostume(costume, costumes, ornaments));
    }
    // Accessories get a model but, unlike costumes, no material of their own.
    for (const Recipe& accessory : accessories.Children())
        if (accessory.Kind() == "Accessory")
            WriteModel(output, "Idol/" + accessory.Text("name"),
                       MakeAccessory(accessory, accessories, ornaments));
}

// Uses the same prefix as ReadRecipe, so that the keys name the files the tasks open.
List<string> RecipeKeys(std::initializer_list<const char*> names) {
    List<string> keys;
    for (const char* name : names) keys.push_back(RECIPES + name);
    return keys;
}

void AddIdols(Build& build) {
    build.ClaimAll(RECIPES);
    build.Claim(LOOKS);
    build.Claim("cast/README.md");

    // The rows are views into this string, so it has to stay alive through the loop.
    const string table = build.ReadSource(LOOKS);
    const auto rows = Tokenize(table, "\n");
    // Row 0 is the header.
    for (size_t i = 1; i < rows.size(); ++i) {
        const Variables look = ReadLook(rows[0], rows[i]);
        // The table is not among the inputs. The row's own text goes in as a parameter instead, so
        // editing one row alters the description of one head only. The look is captured by value
        // because the loop's variable ends before the task runs.
        build.Add({.name = "head of " + look.at("name"),
                   .inputs = RecipeKeys({"hair.xml", "hair.svg", "face.svg", "ornaments.xml"}),
                   .run = [&build, look](const Output& output) { WriteHead(build, look, output); },
                   .parameters = string(rows[i])});
    }
    build.Add({.name = "wardrobe",
               .inputs = RecipeKeys({"costumes.xml", "accessories.xml", "ornaments.xml"}),
               .run = [&build](const Output& output) { WriteWardrobe(build, output); }});

    const Recipe motions = ReadRecipe(build, "motions.xml");
    for (const Recipe& motion : motions.Children()) {
        // The element is captured by value, as the local list of motions does not outlast
        // AddIdols.
        build.Add({.name = "motion " + motion.Text("name"),
                   .inputs = RecipeKeys({"poses.xml", "moves.xml", "motions.xml"}),
                   .run = [&build, motion](const Output& output) {
                       WriteMotion(motion, ReadRecipe(build, "poses.xml"), ReadRecipe(build, "moves.xml"),
                                   output);
                   }});
    }
}

// All the rest of the file is in an unnamed namespace, so this object is the only way into it.
const Step idols("idols", Stage::Generate, AddIdols);

} // namespace
} // namespace kelm::content
