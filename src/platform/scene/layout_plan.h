#pragma once

// A layout goes from XML to a plan (layout_plan.cpp), once, and from the plan to objects (layout.cpp).

#include "platform/scene/layout.h"

namespace kelm {

/// An attribute, or an element that stands for a field.
struct LayoutSetting {
    string path{}; ///< "text" or "slide.inDelay".
    string value{};
    string where{};
    const ComponentType* component = nullptr; ///< Null for the first component that has the field.
    bool isElement = false;                   ///< An element adds one item to a list.
    size_t itemIndex = 0;                     ///< How many elements of its name came before it.
    List<LayoutSetting> inner{};
};

struct LayoutObject {
    string name{};
    string where{};
    string slot{}; ///< Of the piece that it is handed to.
    List<const ComponentType*> components{};
    List<LayoutSetting> settings{}; ///< Later ones override earlier ones.
    List<LayoutObject> children{};
    bool isNamed = false; ///< By an attribute, rather than after its element.
};

/// A layout with its pieces, repeats and constants written out.
struct LayoutPlan {
    List<LayoutObject> roots{};
    List<string> layoutKeys{}; ///< The other files that went into it.

    /// Throws at the first fault.
    static LayoutPlan Of(const XmlFile& file);
};

/// Replaces `$name`, `${name}`, `${arithmetic}` and `$$`. `lookUp` throws for a name that it does not know.
string Substitute(string_view text, const Func<string(string_view)>& lookUp);

} // namespace kelm
