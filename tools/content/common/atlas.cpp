/*
 * Draws SVG pictures as bitmaps and packs them into one texture with an XML list of where each
 * lies. RenderSprites makes sprites from one SVG, and WriteAtlas sorts, arranges and pastes a list
 * of them. Sizes and borders are multiplied by ATLAS_SCALE at drawing, so all later steps count in
 * texture pixels. Malformed SVG, a symbol without a size, a repeated name or too many sprites
 * throw, and WriteAtlas writes nothing until its checks are done.
 */
#include "common/atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <pugixml.hpp>
#include <sstream>

namespace kelm::content {

namespace {

/// Each sprite's edge is repeated this far, so that filtering never reaches a neighbour.
constexpr int MARGIN = 2;
constexpr int MAX_SIDE = 4096;

// Numbers are parted by blanks. Those missing or unreadable stay 0, as does everything after them.
std::array<double, 4> ReadNumbers(pugi::xml_attribute attribute) {
    std::array<double, 4> numbers{};
    std::istringstream text(attribute.value());
    for (double& number : numbers) text >> number;
    return numbers;
}

// The border is written in SVG units: at a scale of 2, 6.3 units would become 13 pixels. Without
// the attribute it is all zeros.
std::array<int, 4> ReadBorder(pugi::xml_node node) {
    std::array<int, 4> border{};
    std::ranges::transform(ReadNumbers(node.attribute("data-border")), border.begin(),
                           [](double units) { return int(std::lround(units * ATLAS_SCALE)); });
    return border;
}

string Print(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

/// A document that shows one symbol of a sheet, with only those other symbols that it may use.
string DocumentOf(const string& id, const std::array<double, 4>& box, string definitions,
                  std::map<string, string> symbols) {
    const string use = fmt::format(R"(<use href="#{}" width="{}" height="{}"/>)", id, box[2], box[3]);
    const auto takeIfUsed = [&](const auto& symbol) {
        // The closing quote keeps "#arm" from matching "#arm2". It relies on Print, as pugixml
        // writes attributes in double quotes whatever the source used.
        const string link = fmt::format("#{}\"", symbol.first);
        const bool isUsed = symbol.first == id || definitions.find(link) != string::npos;
        if (isUsed) definitions += symbol.second;
        return isUsed;
    };
    // A symbol just added may use others, so passes repeat until one adds nothing. Each symbol
    // taken leaves the map, so this ends even if two use each other.
    while (std::erase_if(symbols, takeIfUsed) > 0) {
    }
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
        R"(width="{}" height="{}"><defs>{}</defs>{}</svg>)",
        box[2], box[3], definitions, use);
}

struct Place {
    int x, y;
};

/// Lays the sprites, tallest first, in rows of `width`. Gives the height used.
int Arrange(const List<AtlasSprite>& sprites, int width, List<Place>& places) {
    // WriteAtlas calls this again for each width, so the places of the last try must go.
    places.clear();
    int x = 0, y = 0, rowHeight = 0;
    for (const AtlasSprite& sprite : sprites) {
        const int spriteWidth = sprite.bitmap.width + 2 * MARGIN;
        // More than any width that WriteAtlas tries, so it goes on to a wider one.
        if (spriteWidth > width) return MAX_SIDE + 1;
        if (x + spriteWidth > width) {
            x = 0;
            y += std::exchange(rowHeight, 0);
        }
        places.push_back({x + MARGIN, y + MARGIN});
        x += spriteWidth;
        rowHeight = std::max(rowHeight, sprite.bitmap.height + 2 * MARGIN);
    }
    // The last row is not yet in y. At width 128, sprites of 60x40, 50x30 and 40x20 take 64, 54
    // and 44 with margins: the third starts a row at y = 44, and the height is 44 + 24 = 68.
    return y + rowHeight;
}

void Paste(const Bitmap& sprite, Place place, Bitmap& atlas) {
    // Clamping takes the nearest edge pixel for the margin, which Arrange has left free around
    // each place.
    for (int y = -MARGIN; y < sprite.height + MARGIN; ++y) {
        for (int x = -MARGIN; x < sprite.width + MARGIN; ++x) {
            std::memcpy(atlas.At(place.x + x, place.y + y),
                        sprite.At(std::clamp(x, 0, sprite.width - 1), std::clamp(y, 0, sprite.height - 1)),
                        4);
        }
    }
}

} // namespace

List<AtlasSprite> RenderSprites(string_view svg, const string& name) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(svg.data(), svg.size()); !result) {
        const auto line = std::ranges::count(svg.substr(0, result.offset), '\n') + 1;
        Throw(ErrorKind::InvalidData, "{}.svg:{}: {}", name, line, result.description());
    }
    const pugi::xml_node root = document.document_element();
    // An SVG without symbols is a single sprite, named after the file.
    if (!root.child("symbol")) return {{name, RenderSvg(svg, ATLAS_SCALE), ReadBorder(root)}};

    string definitions;
    std::map<string, string> symbols;
    for (const pugi::xml_node child : root.children()) {
        (string_view(child.name()) == "symbol" ? symbols[child.attribute("id").value()] : definitions) +=
            Print(child);
    }
    List<AtlasSprite> sprites;
    for (const pugi::xml_node symbol : root.children("symbol")) {
        // A part gets no sprite of its own but stays in symbols, for others to use.
        if (symbol.attribute("data-part")) continue;
        const string id = symbol.attribute("id").value();
        const auto box = ReadNumbers(symbol.attribute("viewBox"));
        // A missing viewBox reads as zeros and is caught here too.
        if (box[2] <= 0 || box[3] <= 0)
            Throw(ErrorKind::InvalidData, "{}.svg: the symbol {} needs a viewBox", name, id);
        sprites.push_back(
            {id, RenderSvg(DocumentOf(id, box, definitions, symbols), ATLAS_SCALE), ReadBorder(symbol)});
    }
    return sprites;
}

void WriteAtlas(const string& key, List<AtlasSprite> sprites, const Output& output) {
    // Being stable, the sort keeps sprites of equal height in the order given.
    std::ranges::stable_sort(sprites, std::greater(),
                             [](const AtlasSprite& sprite) { return sprite.bitmap.height; });
    List<Place> places;
    int width = 128, height = 0;
    // Doubles the width until the height is no greater: 300 high at 128 but 200 at 256 settles on
    // 256.
    while ((height = Arrange(sprites, width, places)) > width) {
        if ((width *= 2) > MAX_SIDE)
            Throw(ErrorKind::InvalidData, "the sprites do not fit in {0} by {0} pixels", MAX_SIDE);
    }

    // The height is rounded up to a multiple of 4, so 201 becomes 204, and is 4 even without
    // sprites.
    Bitmap atlas(width, std::max(4, (height + 3) / 4 * 4));
    string xml = fmt::format("<Atlas texture=\"{}.png\" scale=\"{}\">\n", key, ATLAS_SCALE);
    std::set<string> names;
    for (int i = 0; i < sprites.Count(); ++i) {
        const auto& [name, bitmap, border] = sprites[i];
        if (!names.insert(name).second) Throw(ErrorKind::InvalidData, "there are two sprites named {}", name);
        Paste(bitmap, places[i], atlas);
        xml +=
            fmt::format("  <Sprite name=\"{}\" x=\"{}\" y=\"{}\" w=\"{}\" h=\"{}\" border=\"{}\"/>\n", name,
                        places[i].x, places[i].y, bitmap.width, bitmap.height, fmt::join(border, " "));
    }
    output.Write(key + ".png", atlas.EncodePng());
    output.Write(key + ".xml", xml + "</Atlas>\n");
}

} // namespace kelm::content
