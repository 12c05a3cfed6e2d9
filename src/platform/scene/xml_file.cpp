/*
 * Parses an XML asset and turns byte offsets into "key:line" for its error messages.
 */
#include "platform/scene/xml_file.h"

#include <algorithm>

namespace kelm {

XmlFile::XmlFile(const AssetFile& file) : m_key(file.key) {
    const string_view text = file.Text();
    // Must come before parsing, since a parse error already needs the line numbers.
    for (size_t at = 0; (at = text.find('\n', at)) != string_view::npos; ++at) m_lineEnds.push_back(at);
    const auto result =
        m_document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) Throw(ErrorKind::InvalidData, "{}: {}", Where(result.offset), result.description());
    CheckDepth(m_document, 0);
}

void XmlFile::Fail(pugi::xml_node node, string_view message) const {
    Throw(ErrorKind::InvalidData, "{}: {}", Where(node), message);
}

string XmlFile::Where(ptrdiff_t offset) const {
    return fmt::format("{}:{}", m_key, std::ranges::lower_bound(m_lineEnds, offset) - m_lineEnds.begin() + 1);
}

// The document itself is depth 0 and its root element 1.
void XmlFile::CheckDepth(pugi::xml_node node, int depth) const {
    constexpr int MAX_DEPTH = 64;
    if (depth > MAX_DEPTH) Fail(node, "elements are nested too deeply");
    for (const pugi::xml_node child : node.children()) CheckDepth(child, depth + 1);
}

} // namespace kelm
