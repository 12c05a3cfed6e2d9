#include "base/files.h"
#include "build.h"

namespace kelm::content {
namespace {

/// The server serves the pages of Web/ from the root of the content folder.
void PublishPages(Build& build) {
    const string folder = "Web/";
    for (const string& key : build.Sources(folder)) {
        const string file = build.Settings().out + "/" + key.substr(folder.size());
        const Bytes page = ReadFile(build.SourcePath(key));
        if (!FileExists(file) || ReadFile(file) != page) WriteFileAtomically(file, page);
    }
}

const Step pages("web pages", Stage::Pack, PublishPages);

} // namespace
} // namespace kelm::content
