/*
 * Turns XML text into a tree of XmlNode values with text of their own. Parse lets pugixml build
 * its document, and Copy then walks that from the root element down, so the library's document can
 * go when Parse returns. Searches and attribute lookups work on the copied tree alone.
 */
#include "core/xml.h"

#include "base/error.h"

#include <pugixml.hpp>

namespace kelm {
namespace {

XmlNode Copy(const pugi::xml_node& from, int depth) {
    // The root is depth 1, so 64 levels pass and a node on level 65 throws, be it only a text.
    // This bounds the recursion here, and that of a later search through the tree.
    if (depth > XmlNode::MAX_DEPTH) Throw(ErrorKind::Format, "the XML text is nested too deeply");
    switch (from.type()) {
    case pugi::node_pcdata: return {.Type = XmlNodeType::Text, .Text = from.value()};
    case pugi::node_cdata: return {.Type = XmlNodeType::CData, .Text = from.value()};
    case pugi::node_comment: return {.Type = XmlNodeType::Comment, .Text = from.value()};
    case pugi::node_pi:
        return {.Type = XmlNodeType::ProcessingInstruction, .Name = from.name(), .Text = from.value()};
    default: break;
    }
    // For <a><b/>x</a> this Text is x, and the same x is also a child node of its own.
    XmlNode node{.Name = from.name(), .Text = from.child_value()};
    for (const pugi::xml_attribute& attribute : from.attributes())
        node.Attributes.emplace(attribute.name(), attribute.value());
    for (const pugi::xml_node& child : from.children())
        if (child.type() != pugi::node_declaration && child.type() != pugi::node_doctype)
            node.ChildNodes.push_back(Copy(child, depth + 1));
    return node;
}

void CheckHoldsAttributes(const XmlNode& node) {
    if (node.Type != XmlNodeType::Element)
        Throw(ErrorKind::InvalidOperation, "a node other than an element holds no attributes");
}

} // namespace

XmlNode XmlNode::Parse(string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_pi);
    // A text without a root element is an error to pugixml too, so the root read below exists.
    if (!result) Throw(ErrorKind::Format, "bad XML at byte {}: {}", result.offset, result.description());
    // Comments and instructions are kept inside the root element; the ones around it belong to no node here.
    return Copy(document.document_element(), 1);
}

const XmlNode* XmlNode::GetElementByTagName(string_view name) const {
    // The type is checked because a processing instruction has a name as well: <?a?> must not be
    // found as the element a.
    if (Type == XmlNodeType::Element && Name == name) return this;
    for (const XmlNode& child : ChildNodes)
        if (const XmlNode* found = child.GetElementByTagName(name)) return found;
    return nullptr;
}

const string& XmlNode::ValueAt(string_view attribute) const {
    CheckHoldsAttributes(*this);
    const auto found = Attributes.find(attribute);
    if (found == Attributes.end()) Throw(ErrorKind::KeyNotFound, "<{}> has no attribute {}", Name, attribute);
    return found->second;
}

string XmlNode::ValueAtOrDefault(string_view attribute) const {
    CheckHoldsAttributes(*this);
    return GetOrDefault(Attributes, attribute);
}

} // namespace kelm
