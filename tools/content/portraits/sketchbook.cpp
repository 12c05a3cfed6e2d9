/*
 * Keeps the parsed sheets and tables, and composes drawings from them into SVG text. Compose hands
 * the children of a picture to a Composer, which walks them recursively: organising elements are
 * resolved on the way, and the others are painted on a Canvas. Variables pass down the tree by
 * copy, so what an element sets is seen inside it and in the parts it draws, but not by its
 * siblings. A sheet or table has to be added before a drawing that uses it is composed.
 */
#include "portraits/sketchbook.h"

#include "base/text_scan.h"
#include "portraits/brushes.h"
#include "portraits/outline.h"

#include <algorithm>
#include <fmt/format.h>
#include <random>

namespace kelm::content {
namespace {

// Limits how deeply Composer::Children may nest. Ordinary nested elements count towards it as well
// as parts within parts.
constexpr int MAX_DEPTH = 64;

/// "a b: b c" holds, since a word on the left is among those on the right.
bool Holds(string_view condition) {
    // Without a colon, `find` gives npos and `npos + 1` wraps to 0, so both sides are the whole
    // text. A lone "{name}" therefore holds whenever it comes to at least one word.
    const size_t colon = condition.find(':');
    const auto wanted = Tokenize(condition.substr(0, colon)), present = Tokenize(condition.substr(colon + 1));
    return std::ranges::find_first_of(wanted, present) != wanted.end();
}

/// From "x y [degrees [scale [scaleY]]]".
string TransformOf(string_view place) {
    // Missing numbers become no turn and a scale of 1, and a single scale serves both axes through
    // `n.back()`. "10 20" gives translate(10 20) rotate(0) scale(1 1), and "10 20 0 -1 1" mirrors
    // sideways.
    List<float> n = ParseNumbers(place);
    if (n.size() < 3) n.resize(3);
    if (n.size() < 4) n.push_back(1);
    return fmt::format("translate({} {}) rotate({}) scale({} {})", n[0], n[1], n[2], n[3], n.back());
}

/// Walks a drawing, and turns the elements that organise it into plain SVG.
class Composer {
public:
    explicit Composer(const Sketchbook& book) : m_book(book) {}

    // Text and elements keep their order in the sheet, and comments and other kinds of node are
    // dropped.
    void Children(pugi::xml_node parent, const Variables& variables) {
        if (++m_depth > MAX_DEPTH) Throw(ErrorKind::InvalidData, "a part draws itself");
        for (const pugi::xml_node child : parent.children()) {
            if (child.type() == pugi::node_pcdata) m_canvas.Text(variables.Substitute(child.value()));
            if (child.type() == pugi::node_element) Place({child, variables});
        }
        --m_depth;
    }

    const string& Svg() const { return m_canvas.Svg(); }

private:
    // The conditions and `at` are handled before the element's name is looked at, so they work on
    // organising elements and on plain shapes alike.
    void Place(const Element& element) {
        if (element.Has("if") && !Holds(element.Text("if"))) return;
        if (element.Has("unless") && Holds(element.Text("unless"))) return;
        if (!element.Has("at")) return Expand(element);
        m_canvas.Group(TransformOf(element.Text("at")), [&] { Expand(element); });
    }

    void Expand(const Element& element) {
        static const std::map<string_view, void (Composer::*)(const Element&)> ORGANISERS{
            {"draw", &Composer::Draw},     {"let", &Composer::Let},   {"with", &Composer::With},
            {"repeat", &Composer::Repeat}, {"both", &Composer::Both}, {"scatter", &Composer::Scatter}};
        if (const auto found = ORGANISERS.find(element.node.name()); found != ORGANISERS.end())
            return (this->*found->second)(element);
        m_canvas.Paint(element, [&] { Children(element.node, element.variables); });
    }

    // Values are read through `element`, which still has the outer variables, while the results go
    // into the copy. Attributes of one element thus can't refer to each other, whatever their
    // order.
    static void Bind(const Element& element, Variables& variables) {
        for (const pugi::xml_attribute attribute : element.node.attributes())
            variables.Set(attribute.name(), element.Text(attribute.name()));
    }

    void Draw(const Element& element) {
        Variables variables = element.variables;
        Bind(element, variables);
        const string names = element.Text("part");
        for (const string_view name : Tokenize(names)) {
            // The lookup stays outside the `try`, so a missing part isn't reported as an error
            // within itself. Errors from inside gather the path as they rise, such as "face: eye:
            // there is no variable ...".
            const pugi::xml_node part = m_book.Part(name);
            try {
                Children(part, variables);
            } catch (const std::exception& error) {
                Throw(ErrorKind::InvalidData, "{}: {}", name, error.what());
            }
        }
    }

    // The new variables reach the children of this element only, so one without children has no
    // effect.
    void Let(const Element& element) {
        Variables variables = element.variables;
        Bind(element, variables);
        Children(element.node, variables);
    }

    // An attribute names a table, and its value picks the row by first cell. Unlike in Bind, the
    // value is filled in from the growing set, so a later attribute may use a cell that an earlier
    // one fetched.
    void With(const Element& element) {
        Variables variables = element.variables;
        for (const pugi::xml_attribute table : element.node.attributes())
            variables.SetAll(m_book.Row(table.name(), variables.Substitute(table.value())));
        Children(element.node, variables);
    }

    // Draws the children twice, the second time mirrored about x = 0: a shape at x = 30 also
    // appears at -30. Children can tell the two apart by {side}.
    void Both(const Element& element) {
        Variables variables = element.variables;
        for (const char* side : {"1", "-1"}) {
            variables.Set("side", side);
            m_canvas.Group(fmt::format("scale({} 1)", side), [&] { Children(element.node, variables); });
        }
    }

    void Repeat(const Element& element) {
        const string step = TransformOf(element.Text("step"));
        // The transform grows by one step per copy, so copy i has the step applied i times, and
        // turns and scales add up too. With the step "10 0 90" the copies start at (0, 0), (10, 0)
        // and (10, 10). The neutral scale leaves the first one in place.
        string transform = "scale(1)";
        for (int i = 0; i < int(element.Number("n")); ++i, transform += step)
            m_canvas.Group(transform, [&] { Children(element.node, element.variables); });
    }

    void Scatter(const Element& element) {
        const List<float> box = ParseNumbers(element.Text("box")),
                          size = ParseNumbers(element.Text("size", "1 1"));
        const string tintText = element.Text("tints", "#fff");
        const List<string_view> tints(Tokenize(tintText));
        // The standard fixes the output of mt19937 but not that of its distributions, so taking
        // the remainder by hand keeps a drawing the same with any library. Each copy draws four
        // numbers in a fixed order, so raising `n` leaves the earlier copies where they were.
        std::mt19937 random(u32(element.Number("seed", 1)));
        const auto between = [&](float a, float b) { return glm::mix(a, b, float(random() % 1000) / 1000); };
        Variables variables = element.variables;
        for (int i = 0; i < int(element.Number("n")); ++i) {
            const float x = box[0] + between(0, box[2]), y = box[1] + between(0, box[3]);
            const float turn = between(-1, 1) * element.Number("turn"), scale = between(size[0], size[1]);
            variables.Set("tint", string(tints[i % tints.Count()]));
            m_canvas.Group(fmt::format("translate({} {}) rotate({}) scale({})", x, y, turn, scale),
                           [&] { Children(element.node, variables); });
        }
    }

    const Sketchbook& m_book;
    Canvas m_canvas;
    int m_depth = 0;
};

} // namespace

pugi::xml_node Sketchbook::AddSheet(const string& key, string_view xml) {
    // A list never moves its elements, so the nodes kept in `m_parts` and the returned root stay
    // valid as more sheets are added.
    pugi::xml_document& sheet = m_sheets.emplace_back();
    if (const auto result = sheet.load_buffer(xml.data(), xml.size()); !result) {
        // The newlines before the error, plus one, make the line number that the message shows.
        const auto line = std::ranges::count(xml.substr(0, result.offset), '\n') + 1;
        Throw(ErrorKind::InvalidData, "{}:{}: {}", key, line, result.description());
    }
    for (const pugi::xml_node part : sheet.document_element().children("part")) {
        // Part names are shared by all sheets, so the same id in two different files is an error
        // as well.
        if (!m_parts.emplace(part.attribute("id").value(), part).second)
            Throw(ErrorKind::InvalidData, "{}: a second part \"{}\"", key, part.attribute("id").value());
    }
    return sheet.document_element();
}

pugi::xml_node Sketchbook::Part(string_view name) const {
    const auto found = m_parts.find(name);
    if (found == m_parts.end()) Throw(ErrorKind::InvalidData, "there is no part \"{}\"", name);
    return found->second;
}

const List<Variables>& Sketchbook::Table(string_view name) const {
    const auto found = m_tables.find(name);
    if (found == m_tables.end()) Throw(ErrorKind::InvalidData, "there is no table \"{}\"", name);
    return found->second;
}

const Variables& Sketchbook::Row(string_view table, string_view firstCell) const {
    // ParseTable stores the first cell under "row". If several rows start alike, the first one is
    // taken.
    for (const Variables& row : Table(table))
        if (row.Get("row") == firstCell) return row;
    Throw(ErrorKind::InvalidData, "{} has no row \"{}\"", table, firstCell);
}

string Sketchbook::Compose(pugi::xml_node picture, const Variables& variables) const {
    const Element element{picture, variables};
    const List<float> size = ParseNumbers(element.Text("size"));
    Composer composer(*this);
    composer.Children(picture, variables);
    // The stroke and font settings on the root are inherited by whatever doesn't set its own.
    // Without a `view`, a size of "300 200" gives the viewBox "0 0 300 200", so one unit is one
    // pixel.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}" )"
                       R"(stroke-linejoin="round" stroke-linecap="round" stroke-width="2.2" )"
                       R"(font-family="'M PLUS 2'" font-weight="800" text-anchor="middle">{}</svg>)",
                       size[0], size[1], element.Text("view", "0 0 " + element.Text("size")), composer.Svg());
}

} // namespace kelm::content
