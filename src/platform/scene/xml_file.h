#pragma once

// For the .cpp files that read hand-written XML assets.

#include "platform/assets/assets.h"

#include <pugixml.hpp>

namespace kelm {

/// A parsed file that can say where each of its elements stands.
class XmlFile {
public:
    /// Throws, with file and line, if it is not XML or is nested too deeply.
    explicit XmlFile(const AssetFile& file);

    const string& Key() const { return m_key; }
    pugi::xml_node Document() const { return m_document; }
    pugi::xml_node Root() const { return m_document.document_element(); }

    /// "Scenes/Home.xml:12".
    string Where(pugi::xml_node node) const { return Where(node.offset_debug()); }
    [[noreturn]] void Fail(pugi::xml_node node, string_view message) const;

private:
    string Where(ptrdiff_t offset) const;
    void CheckDepth(pugi::xml_node node, int depth) const;

    string m_key;
    std::vector<ptrdiff_t> m_lineEnds;
    pugi::xml_document m_document;
};

} // namespace kelm
