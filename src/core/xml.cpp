#include "core/xml.h"

#include "base/error.h"

#include <pugixml.hpp>

namespace kelm {
namespace {

XmlNode Copy(const pugi::xml_node& element, int depth) {
    if (depth > XmlNode::MAX_DEPTH) Throw(ErrorKind::Format, "the XML text is nested too deeply");
    XmlNode node{.Name = element.name(), .Text = element.child_value()};
    for (const pugi::xml_attribute& attribute : element.attributes())
        node.Attributes.emplace(attribute.name(), attribute.value());
    for (const pugi::xml_node& child : element.children())
        if (child.type() == pugi::node_element) node.ChildNodes.push_back(Copy(child, depth + 1));
    return node;
}

} // namespace

XmlNode XmlNode::Parse(string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) Throw(ErrorKind::Format, "bad XML at byte {}: {}", result.offset, result.description());
    return Copy(document.document_element(), 1);
}

const XmlNode* XmlNode::GetElementByTagName(string_view name) const {
    if (Name == name) return this;
    for (const XmlNode& child : ChildNodes)
        if (const XmlNode* found = child.GetElementByTagName(name)) return found;
    return nullptr;
}

const string& XmlNode::ValueAt(string_view attribute) const {
    const auto found = Attributes.find(attribute);
    if (found == Attributes.end()) Throw(ErrorKind::KeyNotFound, "<{}> has no attribute {}", Name, attribute);
    return found->second;
}

} // namespace kelm
