// Checks that every story has a script, and that a script can be run and names only what has been built.

#include "build.h"
#include "content/story/script_format.h"
#include "core/parse.h"
#include "core/strings.h"
#include "master/master_manager.h"
#include "master/story/story.h"
#include "platform/assets/assets.h"
#include "platform/audio/sound_bank.h"
#include "story/adventure/script/script_check.h"

namespace kelm::content {
namespace {

// Gives a test for whether the sheet's bank has a cue, or an empty function if no such bank was
// built. The "/" in front keeps a sheet from matching a longer name that ends the same way.
Func<bool(string)> CuesOf(const Build& build, const string& sheet) {
    for (const auto& [key, hash] : build.Files()) {
        if (!key.ends_with("/" + sheet + ".acb")) continue;
        const auto bank = New<SoundBank>(build.FilesFolder() + "/" + key, "");
        // The test holds the bank itself, which thus lives as long as the test does.
        return [bank](const string& cue) { return bool(bank->Find(cue)); };
    }
    return {};
}

// The stories come from the loaded tables, so these are cleared only after the last script.
void CheckStories(Build& build) {
    MasterManager::LoadFolder(build.SourcePath("master"));
    for (const Ptr<StoryMst>& story : StoryTable::List()) {
        const string key = adventure::CreatrScenarioPath(story->StoryId());
        if (!build.Files().contains(key)) build.Problem("master/story.csv: there is no script " + key);
    }

    // Both atlases are searched as plain text. The quotes around a name make it match whole:
    // "smile" is not found in "smile_2".
    const string sprites = string(AsText(Assets::Read("Atlas/Face.xml"))) +=
        AsText(Assets::Read("Atlas/Story.xml"));
    adventure::ScriptContent content{
        .hasAsset = [&](const string& key) { return build.Files().contains(key); },
        .hasSprite = [&](const string& name) { return Contains(sprites, '"' + name + '"'); },
        .hasCommonVoice = CuesOf(build, "ADV_COMMON_VOICE")};
    // A script's file name is its story's id, and its voices are looked up in that story's sheet,
    // so hasVoice is set anew for each script.
    for (const string& key : build.Sources("EventScript/", ".txt")) {
        const auto story =
            StoryTable::FindAtStoryId(ParseOr<u32>(std::filesystem::path(key).stem().string()));
        content.hasVoice = CuesOf(build, story ? story->CueSheetName() : "");
        for (const string& problem : adventure::CheckScript(build.ReadSource(key), content))
            build.Problem(key + ":" + problem);
    }
    MasterManager::Clear();
}

const Step stories("stories", Stage::Check, CheckStories);

} // namespace
} // namespace kelm::content
