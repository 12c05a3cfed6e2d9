#include "base/files.h"
#include "build.h"
#include "platform/scene/layout.h"

#include <pugixml.hpp>

namespace kelm::content {
namespace {

/// Atlases, materials, clips and controllers are XML too; their root tells them from layouts.
bool IsLayout(const string& key) {
    if (!key.ends_with(".xml")) return false;
    if (key.starts_with("Scenes/")) return true;
    const Bytes bytes = Assets::Read(key);
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size())) return true; // Loading it reports the line.
    const string_view root = document.document_element().name();
    return root == "Layout" || root == "Object" || !ComponentType::Named(root).empty();
}

void CheckLayouts(Build& build) {
    std::set<string> problems; // A fault in a shared piece is found by every layout that uses it.
    for (const auto& [key, hash] : build.Files()) {
        try {
            if (!IsLayout(key)) continue;
            const LayoutReport report = Assets::Load<Layout>(key)->Check();
            problems.insert(report.errors.begin(), report.errors.end());
            for (const string& used : report.assetKeys) {
                if (!build.Files().contains(used.substr(0, used.find('#'))))
                    problems.insert(fmt::format("{}: there is no asset {}", key, used));
            }
        } catch (const std::exception& error) {
            problems.insert(error.what());
        }
    }
    for (const string& problem : problems) build.Problem(problem);
}

const Step layouts("layouts", Stage::Check, CheckLayouts);

} // namespace
} // namespace kelm::content
