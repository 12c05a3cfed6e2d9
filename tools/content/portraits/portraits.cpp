// Draws the 2D illustrations that the sheets in cast/pictures list. See docs/illustrations.md.

#include "base/text_scan.h"
#include "build.h"
#include "common/atlas.h"
#include "portraits/brushes.h"
#include "portraits/palette_png.h"
#include "portraits/sketchbook.h"

#include <filesystem>
#include <fmt/format.h>
#include <sstream>

namespace kelm::content {
namespace {

const string FOLDER = "cast/";

/// One set of variables for each row of the table that the element's `each` names, or just `variables`.
List<Variables> Repetitions(const Sketchbook& book, pugi::xml_node node, const Variables& variables) {
    // An element without `each` is done once with the variables it was given. Otherwise every row
    // is laid over a copy of them, so a cell replaces an outer variable of the same name, and a
    // table without rows yields nothing.
    if (!node.attribute("each")) return {variables};
    List<Variables> all;
    for (const Variables& row : book.Table(node.attribute("each").value()))
        all.emplace_back(variables).SetAll(row);
    return all;
}

void WritePicture(const Sketchbook& book, const Element& picture, const Output& output) {
    const Bitmap bitmap = RenderSvg(book.Compose(picture.node, picture.variables));
    const Bytes png = picture.Text("colors") == "all" ? bitmap.EncodePng() : EncodePalettePng(bitmap);
    // The tokens are views into `keys`, so it has to outlive the loop. The picture is rendered
    // once, and the same bytes go out under each key.
    const string keys = picture.Text("key");
    for (const string_view key : Tokenize(keys)) output.Write(key, png);
}

void WriteSprites(const Sketchbook& book, const Element& atlas, const Output& output) {
    List<AtlasSprite> sprites;
    // The atlas repeats as a whole and each sprite repeats within it: 3 outer rows and a sprite
    // with 4 rows of its own give 12 sprites.
    for (const Variables& outer : Repetitions(book, atlas.node, atlas.variables)) {
        for (const pugi::xml_node sprite : atlas.node.children("sprite")) {
            for (const Variables& variables : Repetitions(book, sprite, outer))
                sprites.push_back({Element{sprite, variables}.Text("name"),
                                   RenderSvg(book.Compose(sprite, variables), ATLAS_SCALE)});
        }
    }
    WriteAtlas(atlas.Text("key"), std::move(sprites), output);
}

void WriteText(const Element& file, const Output& output) {
    std::ostringstream text;
    file.node.first_child().print(text, "  ");
    // Variables are filled in after printing, so they work in tags and attributes too, and a brace
    // in the markup is read as part of a variable.
    output.Write(file.Text("key"), file.variables.Substitute(text.str()));
}

void WriteSet(const Sketchbook& book, pugi::xml_node set, const Variables& variables, const Output& output) {
    for (const pugi::xml_node node : set.children("picture")) WritePicture(book, {node, variables}, output);
    for (const pugi::xml_node node : set.children("atlas")) WriteSprites(book, {node, variables}, output);
    for (const pugi::xml_node node : set.children("file")) WriteText({node, variables}, output);
}

void AddIllustrations(Build& build) {
    const auto book = std::make_shared<Sketchbook>();
    // Sets wait here until every source is read, since one may name a table or a part from a file
    // that comes later.
    std::map<string, pugi::xml_node> sheets;
    for (const string& key : build.Sources(FOLDER)) {
        build.Claim(key);
        // A table goes by its file name alone: "cast/units.csv" is the table "units".
        if (key.ends_with(".csv")) book->AddTable(std::filesystem::path(key).stem(), build.ReadSource(key));
        if (key.ends_with(".xml")) sheets[key] = book->AddSheet(key, build.ReadSource(key));
    }
    for (const auto& [key, sheet] : sheets) {
        for (const pugi::xml_node set : sheet.children("set")) {
            List<string> inputs{key};
            for (const string_view prefix : Tokenize(set.attribute("uses").value()))
                std::ranges::move(build.Sources(FOLDER + string(prefix)), std::back_inserter(inputs));
            for (const Variables& row : Repetitions(*book, set, {})) {
                // The closure copies its captures, because it may run after this function returns.
                // Its share of `book` keeps alive the documents that `set` points into.
                build.Add({.name = fmt::format("{}: {}", key, Element{set, row}.Text("name")),
                           .inputs = inputs,
                           .run = [=](const Output& output) { WriteSet(*book, set, row, output); }});
            }
        }
    }
}

const Step illustrations("illustrations", Stage::Generate, AddIllustrations);

} // namespace
} // namespace kelm::content
