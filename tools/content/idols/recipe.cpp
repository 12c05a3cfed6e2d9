/*
 * Parses XML into a tree of Recipe values that no longer depends on the parser's document, and
 * reads typed values from their attributes on demand. Recipe::Parse hands the root element to
 * RecipeReader, which copies names, attributes and text downwards and notes the place of each
 * element. The typed readers build on Text and ToNumber, and report bad input through Fail, which
 * puts that place before the message.
 */
#include "idols/recipe.h"

#include "base/text_scan.h"
#include "base/type_info.h"

#include <algorithm>
#include <pugixml.hpp>

namespace kelm::content {

string Substitute(string_view text, const Variables& variables) {
    string result;
    for (size_t mark; (mark = text.find('$')) != string_view::npos;) {
        // A name is made of letters only and ends at anything else: with "tone" set to "red",
        // "$tone-2" becomes "red-2". What is put in is not searched for further marks.
        size_t end = mark + 1;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
        const auto found = variables.find(text.substr(mark + 1, end - mark - 1));
        if (found == variables.end())
            Throw(ErrorKind::InvalidData, "{} is unknown", text.substr(mark, end - mark));
        result.append(text.substr(0, mark)).append(found->second);
        text.remove_prefix(end);
    }
    return result.append(text);
}

// Holds a reference and a view, so the key and the XML text must outlive it.
struct RecipeReader {
    const string& key;
    string_view xml;

    string Place(ptrdiff_t offset) const {
        return fmt::format("{}:{}", key, 1 + std::ranges::count(xml.substr(0, offset), '\n'));
    }

    Recipe Read(pugi::xml_node node) const {
        Recipe recipe;
        recipe.m_kind = node.name();
        recipe.m_place = Place(node.offset_debug());
        for (const pugi::xml_attribute attribute : node.attributes())
            recipe.m_attributes[attribute.name()] = attribute.value();
        // Text on both sides of a child element ends up joined in one body.
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element)
                recipe.m_children.push_back(Read(child));
            else
                recipe.m_body += child.value();
        }
        return recipe;
    }
};

Recipe Recipe::Parse(const string& key, string_view xml) {
    const RecipeReader reader{key, xml};
    pugi::xml_document document;
    // load_buffer parses a copy and leaves `xml` as it was, which Place needs for counting its
    // lines.
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result)
        Throw(ErrorKind::InvalidData, "{}: {}", reader.Place(result.offset), result.description());
    return reader.Read(document.document_element());
}

const Recipe& Recipe::Child(string_view kind, string_view name) const {
    // The first match wins if a name occurs twice.
    for (const Recipe& child : m_children)
        if (child.m_kind == kind && child.Text("name") == name) return child;
    Fail(fmt::format("there is no {} named \"{}\"", kind, name));
}

string Recipe::Text(string_view attribute, string_view fallback) const {
    // The fallback is for a missing attribute only; one that is present but empty gives an empty
    // text.
    const auto found = m_attributes.find(attribute);
    return string(found == m_attributes.end() ? fallback : found->second);
}

float Recipe::ToNumber(string_view text) const {
    float number = 0;
    if (!ParseText(TypeOf<float>(), text, &number)) Fail(fmt::format("\"{}\" is no number", text));
    return number;
}

List<float> Recipe::Numbers(string_view attribute) const {
    // Kept in a variable because the words are views into it.
    const string text = Text(attribute);
    List<float> numbers;
    for (const string_view word : Tokenize(text)) numbers.push_back(ToNumber(word));
    return numbers;
}

float Recipe::Number(string_view attribute, float fallback) const {
    return Has(attribute) ? ToNumber(Text(attribute)) : fallback;
}

int Recipe::Count(string_view attribute, int fallback) const {
    const float number = Number(attribute, fallback);
    // Written as a negation so that NaN fails too. The fallback has to pass as well, and a
    // fraction is cut off: 6.8 gives 6.
    if (!(number >= 0 && number <= 1000)) Fail(fmt::format("{} is out of range", attribute));
    return static_cast<int>(number);
}

Vec3 Recipe::Vector(string_view attribute, Vec3 fallback) const {
    const List<float> numbers = Numbers(attribute);
    // "2" gives (2, 2, 2). Two numbers go on to Points, which refuses them; of six, the first
    // three are used.
    if (numbers.size() < 2) return numbers.empty() ? fallback : Vec3(numbers[0]);
    return Points(attribute)[0];
}

List<Vec3> Recipe::Points(string_view attribute) const {
    const List<float> numbers = Numbers(attribute);
    // Unlike Numbers, this does not accept a missing attribute.
    if (numbers.empty() || numbers.size() % 3 != 0) Fail(fmt::format("{} needs x, y and z", attribute));
    List<Vec3> points;
    for (size_t i = 0; i < numbers.size(); i += 3)
        points.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
    return points;
}

Color Recipe::Tint(string_view attribute, Color fallback) const {
    // The parsed colour overwrites `fallback`, which is untouched when the attribute is missing.
    if (Has(attribute) && !ParseText(TypeOf<Color>(), Text(attribute), &fallback))
        Fail(fmt::format("{} is no colour", attribute));
    return fallback;
}

void Recipe::Fail(string_view problem) const {
    Throw(ErrorKind::InvalidData, "{}: {}", m_place, problem);
}

} // namespace kelm::content
