#pragma once

// For the .cpp files of this layer only, since it brings in the XML library.

#include <pugixml.hpp>

#include "base/error.h"
#include "base/type_info.h"
#include "platform/assets/assets.h"

namespace kelm {

/// An asset file parsed as XML. Throws, naming the file, if it is malformed or has another root element.
struct XmlAsset {
    XmlAsset(const AssetFile& file, const char* rootName) : key(file.key) {
        const pugi::xml_parse_result result = document.load_buffer(file.bytes.data(), file.bytes.size());
        if (!result) Throw(ErrorKind::Format, "{}: {}", file.key, result.description());
        root = document.child(rootName);
        if (!root) Throw(ErrorKind::Format, "{}: the root element is not <{}>", file.key, rootName);
    }

    /// Leaves the value alone if there is no such attribute.
    template <class T>
    void Read(pugi::xml_node node, const char* name, T& value) const {
        const pugi::xml_attribute attribute = node.attribute(name);
        if (attribute && !ParseText(TypeOf<T>(), attribute.value(), &value)) {
            Throw(ErrorKind::Format, "{}: \"{}\" is no value for {}", key, attribute.value(), name);
        }
    }

    string key;
    pugi::xml_document document;
    pugi::xml_node root;
};

} // namespace kelm
