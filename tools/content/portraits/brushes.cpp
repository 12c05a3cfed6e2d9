/*
 * Turns the elements of a drawing into SVG text, which Canvas appends piece by piece to one
 * string. Paint chooses a brush by the element's name, and the brush calls `content` at the point
 * where the children belong. Attributes are read through Element, which fills in variables, and
 * outlines become path data through Outline. Gradients are written into the text when first used,
 * so a paint has to be resolved before the tag that refers to it is begun.
 */
#include "portraits/brushes.h"

#include "base/text_scan.h"
#include "portraits/outline.h"

#include <fmt/format.h>
#include <span>

namespace kelm::content {
namespace {

constexpr float LINE_WIDTH = 2.2f;

/// The path data of an element that has `d`, `p` (an outline), `line` (an open one) or `half`.
string PathOf(const Element& element) {
    // The first attribute present wins, in this order. Only `d` is passed on as raw path data.
    if (element.Has("half")) return Outline::Parse(element.Text("half")).WithMirrorImage().Path(true);
    if (element.Has("p")) return Outline::Parse(element.Text("p")).Path(true);
    if (element.Has("line")) return Outline::Parse(element.Text("line")).Path(false);
    return element.Text("d");
}

/// From words such as "#fff" and "#ffffff80@.3". Those without an offset are spread evenly.
string StopsOf(std::span<const string_view> words) {
    string stops;
    // The words "#fff #888@.3 #000" get the offsets 0, 0.3 and 1: a word without an offset is
    // placed by its index among them all.
    for (size_t i = 0; i < words.size(); ++i) {
        const size_t at = words[i].find('@');
        const float offset = at == string::npos ? float(i) / float(words.size() - 1)
                                                : ParseNumbers(words[i].substr(at + 1))[0];
        stops += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", offset, words[i].substr(0, at));
    }
    return stops;
}

} // namespace

string Element::Text(const char* attribute, const string& fallback) const {
    // Variables are filled in for the fallback too.
    return variables.Substitute(node.attribute(attribute).as_string(fallback.c_str()));
}

float Element::Number(const char* attribute, float fallback) const {
    return Has(attribute) ? ParseNumbers(Text(attribute))[0] : fallback;
}

void Canvas::Paint(const Element& element, const Action<>& content) {
    const string_view name = element.node.name();
    // A shape without children gets an empty action, which spares it a clip path.
    if (name == "shape")
        return PaintShape(element, PathOf(element), element.node.first_child() ? content : Action<>());
    if (name == "lock") return PaintLock(element);
    if (name == "ruffle") return PaintRuffle(element, content);
    // Other names pass through as plain SVG elements.
    PaintPlain(element, content);
}

void Canvas::Group(string_view transform, const Action<>& content) {
    m_svg += fmt::format(R"(<g transform="{}">)", transform);
    content();
    m_svg += "</g>";
}

void Canvas::Text(string_view text) {
    // Bytes of multibyte UTF-8 characters never equal these two signs, so they pass unchanged.
    for (const char letter : text)
        m_svg += letter == '&' ? "&amp;" : letter == '<' ? "&lt;" : string(1, letter);
}

void Canvas::PaintPlain(const Element& element, const Action<>& content) {
    // Attributes are gathered apart from `m_svg`, since PaintOf may append a gradient there, which
    // must stand before this element's tag.
    string attributes;
    const auto add = [&](string_view name, string_view value) {
        attributes += fmt::format(R"( {}="{}")", name, value);
    };
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        const string_view name = attribute.name();
        const string value = element.Text(attribute.name());
        if (name == "fill" || name == "stroke")
            add(name, PaintOf(value));
        else if (name == "p" || name == "half" || name == "line")
            add("d", PathOf(element));
        else
            add(name == "w" ? "stroke-width" : name, value);
    }
    // SVG fills with black by default, which would turn a mere line into a solid area.
    if (element.Has("stroke") && !element.Has("fill")) add("fill", "none");
    m_svg += fmt::format("<{}{}>", element.node.name(), attributes);
    content();
    m_svg += fmt::format("</{}>", element.node.name());
}

void Canvas::PaintShape(const Element& element, const string& path, const Action<>& content) {
    const string color = element.Text("c", "none");
    Fill(path, element.Text("fill", color));
    if (content) {
        // The number is raised before the children are painted, so that shapes nested inside get
        // ids of their own.
        m_svg +=
            fmt::format(R"svg(<clipPath id="c{0}"><path d="{1}"/></clipPath><g clip-path="url(#c{0})">)svg",
                        ++m_clipCount, path);
        content();
        m_svg += "</g>";
    }
    // The outline comes last, to lie over the fill and the children. It is the colour's "line"
    // tone unless `ink` names another, and a shape with neither `c` nor `ink` has none.
    if (element.Has("c") || element.Has("ink"))
        Stroke(path, element.Has("ink") ? element.Text("ink") : Tone(color, "line"),
               element.Number("w", LINE_WIDTH));
}

void Canvas::PaintLock(const Element& element) {
    const Outline spine = Outline::Parse(element.Text("p"));
    // The body runs along one side of the spine and back along the other, as wide as the spine's
    // points say.
    const string body = StripPath(spine.Edge(1), spine.Edge(-1));
    if (element.Has("fill")) return Fill(body, element.Text("fill"));
    if (element.variables.Has("silhouette")) return Fill(body, element.variables.Get("silhouette"));

    // The roots have no outline, so that locks grow out of one mass of hair.
    const string hair = element.variables.Get("hair");
    // A fraction of the spine's length, counted from its first point.
    const float root = element.Number("root", 0.3f);
    Fill(body, element.variables.Get("hairFill"));
    // A dark band along one side, down to the tip. With the default root, its two edges begin at
    // 0.15 and 0.4.
    Fill(StripPath(spine.Edge(1, root / 2), spine.Edge(0.35f, root + 0.1f)), Tone(hair, "deep"), 0.3f);
    // A thin streak of light on the opposite side, which ends before the tip.
    Fill(StripPath(spine.Edge(-0.3f, 0.3f, 0.85f), spine.Edge(-0.46f, 0.45f, 0.7f)), Tone(hair, "pale"),
         0.45f);
    // StripPath does not close its path, so this stroke leaves the root open. By default it starts
    // at 0.3 on one side and stops at 0.39 on the other.
    Stroke(StripPath(spine.Edge(1, root), spine.Edge(-1, root * 1.3f)), Tone(hair, "line"), 1.6f);
}

void Canvas::PaintRuffle(const Element& element, const Action<>& content) {
    const Outline top = Outline::Parse(element.Text("top")), hem = Outline::Parse(element.Text("hem"));
    const float count = element.Number("n"), scallop = element.Number("scallop");
    // With equal numbers of points aside, the path follows the top from its end to its start and
    // then drops to the start of the hem, where the scallops take over.
    string path = StripPath(top.Edge(0, 1, 0)) + "L" + PointText(hem.At(0)), shadows, creases;
    for (float i = 0; i < count; ++i) {
        // A place within fold i: with 4 folds, the middle of fold 1 lies at 1.5 / 4 = 0.375 of the
        // line.
        const auto on = [&](const Outline& line, float part) { return Vec2(line.At((i + part) / count)); };
        // The hem bulges away from the top by `scallop`.
        const Vec2 bulge = glm::normalize(on(hem, 0.5f) - on(top, 0.5f)) * scallop;
        path +=
            "C" + PointText(on(hem, 0.1f) + bulge) + PointText(on(hem, 0.9f) + bulge) + PointText(on(hem, 1));
        // Shadows start 10% or 30% of the way down by turns, so that neighbouring folds differ.
        const Vec2 start = glm::mix(on(top, 0), on(hem, 0), int(i) % 2 == 0 ? 0.1f : 0.3f);
        shadows += StripPath({start, on(hem, 0), on(hem, 0) + bulge, on(hem, 0.3f) + bulge}) + "Z";
        // Fold 0 has no crease, since its line would fall on the ruffle's own side edge.
        if (i > 0) creases += StripPath({glm::mix(start, on(hem, 0), 0.25f), on(hem, 0)});
    }
    // Painted as the shape's content, the shadows and creases lie over the children and are
    // clipped to the ruffle.
    PaintShape(element, path + "Z", [&] {
        content();
        Fill(shadows, Tone(element.Text("c"), "deep"), 0.35f);
        Stroke(creases, Tone(element.Text("c"), "deep"), 1.4f);
    });
}

string Canvas::PaintOf(const string& text) {
    const List<string_view> words(Tokenize(text));
    // The shortest gradient has a direction and two colours, so a shorter text is taken as a plain
    // paint.
    if (words.size() < 3) return text;
    if (const auto found = m_gradients.find(text); found != m_gradients.end()) return found->second;

    // "down #fff #000" spans the painted object's box, while "down 10 50 #fff #000" runs from y =
    // 10 to y = 50 in the drawing's coordinates.
    const bool isRadial = words[0] == "radial", hasRange = !words[1].starts_with('#');
    const string_view from = hasRange ? words[1] : "0", to = hasRange ? words[2] : "1";
    const char* extent = isRadial             ? R"(cx="{0}" cy="{0}" r="{1}")"
                         : words[0] == "down" ? R"(x2="0" y1="{0}" y2="{1}")"
                                              : R"(x1="{0}" x2="{1}")";
    // Without these attributes, SVG centres a radial gradient in the box.
    const string line = isRadial && !hasRange ? "" : fmt::format(fmt::runtime(extent), from, to);
    // Entries are never removed, so the map's size gives an unused number.
    const string id = fmt::format("g{}", m_gradients.size());
    m_svg += fmt::format(R"(<{0}Gradient id="{1}" {2} gradientUnits="{3}">{4}</{0}Gradient>)",
                         isRadial ? "radial" : "linear", id, line,
                         hasRange ? "userSpaceOnUse" : "objectBoundingBox",
                         StopsOf(std::span(words).subspan(hasRange ? 3 : 1)));
    return m_gradients[text] = "url(#" + id + ")";
}

void Canvas::Fill(string_view path, const string& paint, float opacity) {
    // Resolved first, because it may append a gradient to `m_svg`.
    const string fill = PaintOf(paint);
    m_svg += fmt::format(R"(<path d="{}" fill="{}" fill-opacity="{}"/>)", path, fill, opacity);
}

void Canvas::Stroke(string_view path, string_view color, float width) {
    m_svg += fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}"/>)", path, color, width);
}

} // namespace kelm::content
