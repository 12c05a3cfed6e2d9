#pragma once

#include "base/action.h"
#include "portraits/variables.h"

#include <pugixml.hpp>

namespace kelm::content {

/// An element of a drawing, with the variables that hold where it stands.
struct Element {
    pugi::xml_node node;
    const Variables& variables;

    bool Has(const char* attribute) const { return node.attribute(attribute); }
    string Text(const char* attribute, const string& fallback = "") const;
    float Number(const char* attribute, float fallback = 0) const;
};

/// Collects SVG text. Besides SVG's own elements it paints `shape`, `lock` and `ruffle`.
class Canvas {
public:
    /// `content` paints the element's children.
    void Paint(const Element& element, const Action<>& content);
    void Group(string_view transform, const Action<>& content);
    void Text(string_view text);

    const string& Svg() const { return m_svg; }

private:
    void PaintPlain(const Element& element, const Action<>& content);
    void PaintShape(const Element& element, const string& path, const Action<>& content);
    void PaintLock(const Element& element);
    void PaintRuffle(const Element& element, const Action<>& content);

    /// A colour as it is, or a reference to the gradient that the text describes.
    string PaintOf(const string& text);
    void Fill(string_view path, const string& paint, float opacity = 1);
    void Stroke(string_view path, string_view color, float width);

    string m_svg;
    std::map<string, string> m_gradients;
    int m_clipCount = 0;
};

} // namespace kelm::content
