#pragma once

#include "base/action.h"
#include "base/list.h"

namespace kelm::adventure {

/// What the content offers to a script, besides the master tables, which must be loaded.
struct ScriptContent {
    Func<bool(string)> hasAsset{};
    Func<bool(string)> hasSprite{};
    /// In the story's own bank, and in the one that all stories share.
    Func<bool(string)> hasVoice{};
    Func<bool(string)> hasCommonVoice{};
};

/// What is wrong with a script, each as "LINE: what": commands that cannot be built, and names that lead
/// nowhere. Lines count commands, from 1.
List<string> CheckScript(string_view script, const ScriptContent& content);

} // namespace kelm::adventure
