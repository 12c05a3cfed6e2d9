#pragma once

#include "core/dictionary.h"

namespace kelm {

/// An element of an XML text, with all that is below it. Search `ChildNodes` with core/sequence.h.
struct XmlNode {
    static constexpr int MAX_DEPTH = 64;

    string Name{};
    /// The element's first run of text.
    string Text{};
    Dictionary<string, string> Attributes{};
    List<XmlNode> ChildNodes{};

    /// The root element. Throws for a text that is malformed or nested too deeply.
    static XmlNode Parse(string_view xml);

    /// The first element of that name in document order, this one included; null when there is none.
    const XmlNode* GetElementByTagName(string_view name) const;
    /// The value of an attribute. Throws when there is none.
    const string& ValueAt(string_view attribute) const;
    string ValueAtOrDefault(string_view attribute) const { return GetOrDefault(Attributes, attribute); }
};

} // namespace kelm
