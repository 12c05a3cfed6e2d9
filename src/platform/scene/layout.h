#pragma once

#include "platform/assets/assets.h"
#include "platform/scene/component.h"

namespace kelm {

class XmlFile;
struct LayoutPlan;

/// What `Layout::Check` finds.
struct LayoutReport {
    List<string> errors{};    ///< Each begins with a file and a line.
    List<string> assetKeys{}; ///< The assets that fields name and the other layouts drawn on, sorted.
    /// The objects, detached and with their asset fields empty, for checks of a higher layer's own.
    List<Ptr<SceneObject>> roots{};
};

/// A tree of objects and components written in XML: a scene, a template, or a library of pieces and
/// constants for other layouts. docs/layouts.md describes the format.
class Layout : public Asset {
public:
    /// Every layout sees the constants and pieces of this one, if it exists.
    static constexpr string_view THEME_KEY = "Layouts/theme.xml";

    /// Checks only that the file is XML; other faults show when it is built.
    static Ptr<Layout> Decode(const AssetFile& file);

    /// Builds a layout of one root under `parent`, or as a root of the active scene. Objects that name no
    /// layer take the parent's. Throws, naming each fault's file and line.
    Ref<SceneObject> Instantiate(const Ref<SceneNode>& parent = nullptr) const;
    /// The roots, outside every scene: no hook has run.
    List<Ptr<SceneObject>> BuildDetached(int layer = 0) const;

    /// Finds all that `BuildDetached` would complain of, without loading the assets that fields name.
    LayoutReport Check() const;

    const XmlFile& Xml() const { return *m_xml; }

private:
    const LayoutPlan& Plan() const;

    Ptr<XmlFile> m_xml;
    mutable Ptr<LayoutPlan> m_plan; ///< Made on first use.
};

} // namespace kelm
