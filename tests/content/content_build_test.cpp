#include "base/checkout.h"
#include "base/files.h"
#include "core/strings.h"
#include "support/temp_folder.h"

#include <cstdio>
#include <filesystem>
#include <gmock/gmock.h>
#include <sys/wait.h>

namespace kelm {
namespace {

using testing::HasSubstr;

/// The builder run on a copy of the sources. Gives its exit status and what it printed.
std::pair<int, string> BuildContent(const string& assets, const string& out) {
    const string command =
        fmt::format("'{}' --assets '{}' --out '{}' 2>&1", ProgramPath("kelm-content"), assets, out);
    FILE* const output = popen(command.c_str(), "r");
    string printed;
    char buffer[4096];
    for (size_t count; (count = std::fread(buffer, 1, sizeof buffer, output)) > 0;) printed.append(buffer, count);
    const int status = pclose(output);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, printed};
}

TEST(ContentBuild, FailsOnATableThatNamesWhatWasNotBuilt) {
    struct Fault {
        const char* table;
        const char* row;     ///< A part of the sample row,
        const char* planted; ///< and what replaces it.
        const char* problem;
    };
    const Fault faults[] = {
        {"se", "TAP,SE_GAME,tap,", "TAP,SE_GAME,tapp,", "se.csv:1: CueName: there is no cue tapp in SE_GAME"},
        {"bgm", "HOME,BGM_HOME,", "HOME,BGM_NOWHERE,", "bgm.csv:1: CueSheetName: there is no cue sheet BGM_NOWHERE"},
        {"item", "icon_item_200000100", "icon_item_missing",
         "item.csv:1: SpriteName: there is no sprite icon_item_missing"},
        {"head_accessory_model", "accessory_201.xml", "accessory_299.xml",
         "head_accessory_model.csv:1: ModelAssetPath: there is no asset Idol/Accessory/accessory_299.xml"},
        {"music", "Starlight Parade,m001,", "Starlight Parade,m009,",
         "music.csv:1: JacketFilename: there is no asset Textures/MusicJacket/L/m009.png"},
    };
    const test::TempFolder folder;
    std::filesystem::copy(CheckoutPath("assets"), folder / "assets", std::filesystem::copy_options::recursive);
    for (const Fault& fault : faults) {
        const string path = folder / fmt::format("assets/master/{}.csv", fault.table);
        string csv = ReadTextFile(path);
        const size_t at = csv.find(fault.row);
        ASSERT_NE(at, string::npos) << fault.table;
        WriteFileAtomically(path, csv.replace(at, std::strlen(fault.row), fault.planted));
    }

    const auto [status, printed] = BuildContent(folder / "assets", folder / "out");
    EXPECT_EQ(status, EXIT_FAILURE);
    for (const Fault& fault : faults) EXPECT_THAT(printed, HasSubstr(fault.problem));
}

} // namespace
} // namespace kelm
