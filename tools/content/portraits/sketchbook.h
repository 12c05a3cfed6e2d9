#pragma once

#include "portraits/variables.h"

#include <pugixml.hpp>

#include <list>

namespace kelm::content {

/// The parts and tables that drawings are composed of. See docs/illustrations.md.
class Sketchbook {
public:
    /// Keeps a sheet and registers its `<part>`s. Gives its root element.
    pugi::xml_node AddSheet(const string& key, string_view xml);
    void AddTable(const string& name, string_view csv) { m_tables[name] = ParseTable(csv); }

    /// These throw when there is no such thing.
    pugi::xml_node Part(string_view name) const;
    const List<Variables>& Table(string_view name) const;
    const Variables& Row(string_view table, string_view firstCell) const;

    /// A plain SVG document of the children of `picture`, which has a `size` and may have a `view`.
    string Compose(pugi::xml_node picture, const Variables& variables) const;

private:
    std::list<pugi::xml_document> m_sheets;
    std::map<string, pugi::xml_node, std::less<>> m_parts;
    std::map<string, List<Variables>, std::less<>> m_tables;
};

} // namespace kelm::content
