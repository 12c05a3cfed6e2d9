#pragma once

#include "build.h"

namespace kelm::content {

struct PlannedBundle {
    string downloadGroup, unloadGroup;
    std::set<string> keys;
    std::set<string> dependencies; ///< Other bundles, whose files these files name.
};

struct BundlePlan {
    std::set<string> builtIn;
    std::map<string, PlannedBundle> bundles; ///< By name.
};

/// Shares out files by the rules. Whatever a built-in file names becomes built in too, so that it is always
/// at hand. Throws for a faulty rule, naming its line.
BundlePlan PlanBundles(string_view rules, const std::set<string>& keys,
                       const Func<string(const string&)>& read);

} // namespace kelm::content
