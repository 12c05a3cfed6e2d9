#include "base/files.h"
#include "build.h"

namespace kelm::content {
namespace {

/// The typeface comes from the package fonts-mplus, and ships with the content.
void AddFonts(Build& build) {
    build.Add({.name = "fonts", .run = [](const Output& output) {
                   const string family = "/usr/share/fonts/opentype/mplus/Mplus2-";
                   output.Write("Fonts/regular.ttf", ReadFile(family + "Medium.otf"));
                   output.Write("Fonts/bold.ttf", ReadFile(family + "ExtraBold.otf"));
               }});
}

const Step fonts("fonts", Stage::Generate, AddFonts);

} // namespace
} // namespace kelm::content
