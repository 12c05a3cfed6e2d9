/*
 * Decides for each file whether it ships built in or in a named bundle, and which bundles need one
 * another. Rules are tried in order, the ones made from the scene groups before the parsed ones,
 * and the first whose pattern matches the whole key wins. The built-in set is then extended by
 * following the names found in file texts. Only after that are the bundles filled, because a file
 * that has become built in must no longer count as a member or a dependency.
 */
#include "packing/bundle_plan.h"

#include "content/content_lists.h"
#include "core/enums/asset_bundle_group.h"
#include "core/enums/scene_groups.h"
#include "core/strings.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fmt/format.h>
#include <regex>
#include <sstream>

namespace kelm::content {
namespace {

// The bundle is a format text in which $1 stands for the first group of the pattern.
struct Rule {
    std::regex pattern;
    string bundle, downloadGroup, unloadGroup; ///< No bundle: built in.
};

List<Rule> ParseRules(string_view text) {
    List<Rule> rules;
    int number = 0;
    for (const string& line : Split(text, '\n')) {
        // Blank lines and comments are counted too, so that an error names the line as an editor
        // shows it.
        ++number;
        string pattern;
        Rule rule;
        std::istringstream(line) >> pattern >> rule.bundle >> rule.downloadGroup >> rule.unloadGroup;
        if (pattern.empty() || pattern[0] == '#') continue;
        try {
            // A malformed pattern makes this assignment throw, and the handler below adds the line
            // number.
            rule.pattern = pattern;
            if (rule.bundle == "built-in")
                rule.bundle.clear();
            else if (!ParseEnum<AssetBundleDownloadGroup>(ToUpper(rule.downloadGroup)) ||
                     !ParseEnum<AssetBundleUnloadGroup>(ToUpper(rule.unloadGroup)))
                throw std::invalid_argument("expected a bundle, a download group and an unload group");
        } catch (const std::exception& error) {
            Throw(ErrorKind::Format, "bundles.rules:{}: {}", number, error.what());
        }
        rules.push_back(std::move(rule));
    }
    return rules;
}

/// A scene's layout goes by its group, ahead of the rules: inside the application, or into a bundle of its
/// own in its group's folder, which comes with the first download and stays loaded.
List<Rule> SceneRules() {
    List<Rule> rules;
    for (const SceneGroup& group : SceneGroups()) {
        List<string> names;
        for (const SceneType scene : group.scenes) names.emplace_back(EnumName(scene));
        // With the scenes A and B in a group whose folder is "menu", the pattern is
        // Scenes/(A|B)\.xml, and $1 puts A into "scenes/menu/A".
        std::regex pattern(fmt::format(R"(Scenes/({})\.xml)", Join("|", names)));
        rules.push_back(
            group.folder.empty()
                ? Rule{std::move(pattern), "", "", ""}
                : Rule{std::move(pattern), fmt::format("scenes/{}/$1", group.folder), "first", "none"});
    }
    rules.push_back(
        Rule{std::regex(fmt::format(R"(Scenes/({})\.xml)", fmt::join(UntypedScenes(), "|"))), "", "", ""});
    return rules;
}

/// Tables and scripts name their assets for `Loader`, which fetches each when it is wanted.
bool MayBindAssets(string_view key) {
    return std::ranges::none_of(std::array{".png", ".ttf", ".otf", ".csv", ".txt"},
                                [&](const char* extension) { return key.ends_with(extension); });
}

/// The keys that a file spells out, with or without their extension. A key that ends in a layout's parameter
/// stands for all that begin like it.
std::set<string> NamedKeys(string_view file, const std::set<string>& keys) {
    std::set<string> named;
    // strchr also finds the terminating zero of its list, so a zero character has to be ruled out
    // first.
    const auto isKeyCharacter = [](char c) { return std::isalnum(u8(c)) || (c && std::strchr("_-./", c)); };
    // Each slash is widened to the whole word around it. The search goes on from the word's end,
    // so a word with several slashes is looked up once.
    for (size_t slash = file.find('/'), end = 0; slash != string_view::npos; slash = file.find('/', end)) {
        size_t begin = slash;
        while (begin > 0 && isKeyCharacter(file[begin - 1])) --begin;
        for (end = slash; end < file.size() && isKeyCharacter(file[end]);) ++end;
        const string word(file.substr(begin, end - begin));
        const bool isOpen = file.substr(end).starts_with('$');
        // Keys with a common beginning stand together in the sorted set. The word "Icons/hero"
        // finds "Icons/hero.png" but not "Icons/heroine.png", unless a "$" follows it.
        for (auto key = keys.lower_bound(word); key != keys.end() && key->starts_with(word); ++key)
            if (isOpen || *key == word || (*key)[word.size()] == '.') named.insert(*key);
    }
    return named;
}

} // namespace

BundlePlan PlanBundles(string_view rulesText, const std::set<string>& keys,
                       const Func<string(const string&)>& read) {
    List<Rule> rules = SceneRules();
    for (Rule& rule : ParseRules(rulesText)) rules.push_back(std::move(rule));
    const auto namedBy = [&](const string& key) {
        return MayBindAssets(key) ? NamedKeys(read(key), keys) : std::set<string>();
    };

    // The homes point into `rules`, which must not grow from here on.
    std::map<string, std::pair<string, const Rule*>> homes;
    List<string> builtIn;
    for (const string& key : keys) {
        std::smatch match;
        // The search stops at the first match, so `match` still holds that rule's groups when the
        // bundle's name is formatted.
        const auto rule = std::ranges::find_if(
            rules, [&](const Rule& it) { return std::regex_match(key, match, it.pattern); });
        if (rule == rules.end() || rule->bundle.empty())
            builtIn.push_back(key);
        else
            homes[key] = {ToLower(match.format(rule->bundle)).append(AssetBundleConst::ASSETBUNDLE_EXTENSION),
                          &*rule};
    }
    // The list grows while it is walked, hence the index instead of iterators. A key is appended
    // only when it leaves `homes`, so it is added once and files that name each other cannot keep
    // the loop going.
    for (size_t i = 0; i < builtIn.size(); ++i)
        for (const string& named : namedBy(builtIn[i]))
            if (homes.erase(named)) builtIn.push_back(named);

    BundlePlan plan{{builtIn.begin(), builtIn.end()}, {}};
    for (const auto& [key, home] : homes) {
        PlannedBundle& bundle = plan.bundles[home.first];
        // Rules may lead to the same bundle name; the last key in order then sets the groups.
        bundle.downloadGroup = home.second->downloadGroup;
        bundle.unloadGroup = home.second->unloadGroup;
        bundle.keys.insert(key);
        for (const string& named : namedBy(key))
            if (const auto other = homes.find(named);
                other != homes.end() && other->second.first != home.first)
                bundle.dependencies.insert(other->second.first);
    }
    return plan;
}

} // namespace kelm::content
