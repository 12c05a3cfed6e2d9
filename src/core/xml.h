#pragma once

#include "core/dictionary.h"
#include "core/sequence_views.h"

namespace kelm {

/// What a node of an XML text is.
enum class XmlNodeType { Element, Text, CData, Comment, ProcessingInstruction };

/// A node of an XML text, with all that is below it. Search `ChildNodes` with the helpers below.
struct XmlNode {
    static constexpr int MAX_DEPTH = 64;

    XmlNodeType Type = XmlNodeType::Element;
    /// An element's tag, or the target of a processing instruction; empty for the other kinds.
    string Name{};
    /// An element's first run of text; the content of a node of any other kind.
    string Text{};
    Dictionary<string, string> Attributes{};
    /// Every node below, in document order: elements, texts, CDATA sections, comments and instructions.
    List<XmlNode> ChildNodes{};

    /// The root element. Throws for a text that is malformed or nested too deeply.
    static XmlNode Parse(string_view xml);

    /// The first element of that name in document order, this one included; null when there is none.
    const XmlNode* GetElementByTagName(string_view name) const;
    /// The value of an attribute. Throws when there is none, and for a node that holds no attributes.
    const string& ValueAt(string_view attribute) const;
    /// The same, or the empty text when there is none; throws for a node that holds no attributes.
    string ValueAtOrDefault(string_view attribute) const;
};

using XmlNodeList = List<XmlNode>;

namespace detail {

/// The nodes that `match` accepts; it may take the node's position in the list, which counts every node.
template <class F>
struct XmlMatching {
    struct State {
        int index = 0;
    };
    Boxed<F> match;

    State Start() const { return {}; }
    bool Keep(State& state, const XmlNode& node) const {
        if constexpr (std::invocable<const F&, const XmlNode&, int>) {
            return static_cast<bool>(std::invoke(*match, node, state.index++));
        } else {
            return static_cast<bool>(std::invoke(*match, node));
        }
    }
};

} // namespace detail

/// The nodes that `match` accepts, in order, lazily: the call reads nothing, and every walk starts at the
/// first node, asks `match` once per node it reaches and hands out the nodes themselves. `nodes` must
/// outlive the result.
template <class F>
requires std::predicate<F&, const XmlNode&> || std::predicate<F&, const XmlNode&, int>
auto Where(const XmlNodeList& nodes, F match) {
    return WalkView(std::ranges::ref_view(nodes), detail::XmlMatching<F>{detail::Boxed(std::move(match))});
}

/// The first node that `match` accepts; no node after it is read. Throws when none does.
template <std::predicate<const XmlNode&> F>
const XmlNode& First(const XmlNodeList& nodes, F match) {
    for (const XmlNode& node : nodes)
        if (std::invoke(match, node)) return node;
    Throw(ErrorKind::InvalidOperation, "no node matches");
}
/// The same, or null when none does.
template <std::predicate<const XmlNode&> F>
const XmlNode* FirstOrDefault(const XmlNodeList& nodes, F match) {
    for (const XmlNode& node : nodes)
        if (std::invoke(match, node)) return &node;
    return nullptr;
}

namespace XmlDocumentExtensions {
/// `name`'s first element in `self`, the root element that stands for the document, or null.
inline const XmlNode* GetElementByTagName(const XmlNode& self, string_view name) {
    return self.GetElementByTagName(name);
}
} // namespace XmlDocumentExtensions

namespace XmlNodeExtensions {
inline const string& ValueAt(const XmlNode& self, string_view name) {
    return self.ValueAt(name);
}
inline string ValueAtOrDefault(const XmlNode& self, string_view name) {
    return self.ValueAtOrDefault(name);
}
} // namespace XmlNodeExtensions

namespace XmlNodeListExtensions {
using kelm::First;
using kelm::FirstOrDefault;
using kelm::Where;
} // namespace XmlNodeListExtensions

} // namespace kelm
