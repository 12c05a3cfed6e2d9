/*
 * Registers the conversion of SVG sources into atlases and single PNG files. Both functions only
 * claim keys and add tasks; the rendering happens when a task runs.
 */
#include "build.h"
#include "common/atlas.h"

#include <algorithm>
#include <filesystem>

namespace kelm::content {
namespace {

namespace fs = std::filesystem;

/// The SVG files in a folder Atlas/NAME become the atlas "Atlas/NAME".
void AddAtlases(Build& build) {
    std::map<string, List<string>> folders;
    // Files are grouped by their direct parent, so "Atlas/ui/a.svg" belongs to "Atlas/ui" and
    // "Atlas/ui/x/b.svg" to "Atlas/ui/x".
    for (const string& key : build.ClaimAll("Atlas/", ".svg"))
        folders[fs::path(key).parent_path().string()].push_back(key);
    for (const auto& [atlas, keys] : folders) {
        // The task holds copies of the name and keys, because the map is gone once this function
        // returns.
        build.Add({.name = atlas,
                   .inputs = keys,
                   .run = [&build, atlas = atlas, keys = keys](const Output& output) {
                       List<AtlasSprite> sprites;
                       for (const string& key : keys) {
                           std::ranges::move(
                               RenderSprites(build.ReadSource(key), fs::path(key).stem().string()),
                               std::back_inserter(sprites));
                       }
                       WriteAtlas(atlas, std::move(sprites), output);
                   }});
    }
}

/// Any other SVG file becomes a PNG of its own width and height.
void AddPictures(Build& build) {
    // Atlases must claim first, as the empty prefix below matches their files too.
    AddAtlases(build);
    for (const string& key : build.ClaimAll("", ".svg")) {
        build.Add({.name = key, .inputs = {key}, .run = [&build, key](const Output& output) {
                       output.Write(fs::path(key).replace_extension("png").string(),
                                    RenderSvg(build.ReadSource(key)).EncodePng());
                   }});
    }
}

const Step pictures("pictures", Stage::Convert, AddPictures);

} // namespace
} // namespace kelm::content
