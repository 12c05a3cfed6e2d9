// What the game reads from its downloads.

#include "base/checkout.h"
#include "base/files.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/content_lists.h"
#include "core/json.h"
#include "core/packer.h"
#include "fuzz/fuzz_target.h"
#include "master/master_manager.h"
#include "platform/assets/bundle.h"
#include "story/adventure/script/script_check.h"

#include <filesystem>

namespace kelm::fuzz {
namespace {

/// Where the content builder writes.
constexpr string_view BUILT = "build/content";

/// A table's name on the first line, and then its text.
void FeedTable(string_view input) {
    // Without a line break find returns npos, which min turns into the input's size: the whole
    // input is then the name and the table's text is empty. With one, the text keeps the break, so
    // "cards\nid" gives the name "cards" and the text "\nid".
    const size_t end = std::min(input.find('\n'), input.size());
    ForgetTables();
    // A name that matches no table loads nothing, so such an input passes without a word.
    for (const MasterTableInfo& table : MasterManager::Tables())
        if (table.name == input.substr(0, end)) table.loadFromCsv(input.substr(end));
}

List<string> TableSeeds() {
    List<string> seeds;
    for (const MasterTableInfo& table : MasterManager::Tables()) {
        const string text = ReadTextFile(CheckoutPath(fmt::format("assets/master/{}.csv", table.name)));
        // The form that FeedTable takes apart again. The cut at 300 bytes may fall inside a row,
        // and a shorter table is taken whole.
        seeds.push_back(fmt::format("{}\n{}", table.name, text.substr(0, 300)));
    }
    return seeds;
}

/// Builds the command of every line, as the story scene would.
void FeedStory(string_view input) {
    NeedTables();
    // All four lookups say yes, so a script is not turned down for naming something that does not
    // exist.
    const auto exists = [](const string&) { return true; };
    adventure::CheckScript(input, {exists, exists, exists, exists});
}

void FeedBundle(string_view input) {
    const Bundle bundle(ToBytes(input), "input");
    // The keys come from the input's own listing, so each entry it claims to have is read.
    for (const string& key : bundle.Keys()) bundle.Read(key);
}

// The small archive made here comes last, and the last seed is the one that the
// TargetsTakeTheirSeeds test feeds.
List<string> BundleSeeds() {
    List<string> seeds = FilesIn(BUILT, ".cask");
    seeds.emplace_back(AsText(WriteZip({{"Textures/a.png", ToBytes("stored")}, {"b.xml", Bytes(200, 'x')}})));
    return seeds;
}

/// The bundle, sound or movie list before it is packed, or else the bundle manifest.
void FeedList(string_view input) {
    // The first character decides: a brace means one of the JSON lists, and anything else, an
    // empty input too, goes to the manifest's parser.
    if (!input.starts_with('{')) {
        const BundleManifest manifest = BundleManifest::Parse(input);
        for (const auto& [name, entry] : manifest.Bundles) manifest.AllDependencies(name);
        return;
    }
    // Nothing says which list the text is, so it is read as each kind in turn. The getters are
    // called for the work they do on the values, and their results are dropped.
    for (const auto& sound : JsonManager::FromJsonOrDefault<JsonMiddlewareVersionTable>(input).Table)
        sound.SoundType(), sound.InstallType(), sound.IsFirstDLTarget();
    JsonManager::FromJsonOrDefault<MiddlewareMovieDataTable>(input);

    // CreateSettingData takes packed text. Packing here lets the fuzzer change the JSON itself,
    // not the wrapping around it.
    AssetBundleAccesor::CreateSettingData(Packer::PackText(input));
    const string& base = AssetBundleAccesor::BasePath();
    for (const auto& bundle : AssetBundleAccesor::AssetBundleDataList()) {
        // Below the base, however its name climbs and comes back.
        const size_t start = base.empty() ? 0 : base.size() + 1;
        // The one added to the base's length skips the separator. For an address no longer than
        // the base, min stops at its end, where substr gives an empty text instead of throwing.
        string name = bundle->AccessUrl.substr(std::min(start, bundle->AccessUrl.size()));
        // Only Windows takes a backslash as a separator, so it is replaced before the path is
        // folded. "a\..\..\b" becomes "a/../../b" and then "../b", which the check below refuses.
        std::ranges::replace(name, '\\', '/');
        const string normal = std::filesystem::path(name).lexically_normal().generic_string();
        Expect(bundle->AccessUrl.starts_with(base) && !normal.starts_with("..") && !normal.starts_with('/'),
               "a bundle's address stays below the base");
    }
}

/// The lists and the manifest that the content builder wrote, unpacked and cut to fit.
List<string> BuiltLists() {
    const auto built = [](string_view folder, string_view name) {
        return CheckoutPath(fmt::format("{}/{}/{}", BUILT, folder, name));
    };
    const string platform = fmt::format("{}/{}", AssetBundleConst::mAssetBundleOutputPath,
                                        AssetBundleConst::mPlatformFolderWindows);
    List<string> lists;
    // This one file stands for the whole build: without it there are no built seeds, and with it
    // the others are read without asking.
    if (!FileExists(built(platform, AssetBundleAccesor::ASSETBUNDLE_VERSION_FILENAME))) return lists;

    const Bytes manifest = Bundle::FromFile(built(platform, AssetBundleConst::mPlatformFolderWindows))
                               ->Read(AssetBundleConst::mAssetBundleManifestFileName);
    const string_view lines = AsText(manifest);
    // Keeps whole lines within the limit. Were the limit 10, with breaks at 4 and 12, the search
    // from 9 would find 4 and keep 5 bytes. If no break is found, npos + 1 is 0 and the seed is
    // empty.
    lists.emplace_back(lines.substr(0, lines.rfind('\n', LONGEST_INPUT - 1) + 1));
    auto bundles = JsonManager::FromJson<JsonAssetBundleSettingLineData>(
        Packer::UnpackText(ReadFile(built(platform, AssetBundleAccesor::ASSETBUNDLE_VERSION_FILENAME))));
    // Drops rows in proportion and measures again, because rows differ in length: 1000 rows that
    // take four times the limit become 250. Cutting the text instead would break the JSON.
    for (string text; (text = JsonManager::ToJson(bundles)).size() > LONGEST_INPUT;)
        bundles.Rows->resize(bundles.Rows->size() * LONGEST_INPUT / text.size());
    lists.push_back(JsonManager::ToJson(bundles));
    // The first pair is spelled out so that the braces after it take its type. A list over the
    // limit is left out here, not shortened.
    for (const auto& [folder, name] : {std::pair(SoundConst::FOLDER_NAME, SoundConst::VERSION_FILE_NAME),
                                       {SoundConst::FOLDER_NAME, SoundConst::LOCAL_VERSION_FILE_NAME},
                                       {MovieConst::FOLDER_NAME, MovieConst::DATA_FILE_NAME}})
        if (string list = Packer::UnpackText(ReadFile(built(folder, name))); list.size() <= LONGEST_INPUT)
            lists.push_back(std::move(list));
    return lists;
}

List<string> ListSeeds() {
    List<string> seeds = BuiltLists();
    // In the manifest the rows name each other in a ring, a to b to c and back to a, so following
    // dependencies has to end by itself.
    seeds.insert(
        seeds.end(),
        {fmt::format("a\t{0}\tb\tc\nb\t{0}\tc\nc\t{0}\ta\n", string(32, 'f')),
         SampleJson(TypeOf<JsonMiddlewareVersionTable>()), SampleJson(TypeOf<MiddlewareMovieDataTable>()),
         R"({"a":[{"a":"card/101.cask","b":"first","c":"card","d":"Card/101.png","e":"card_101","f":9}]})"});
    return seeds;
}

// The replay test looks up each folder of tests/fuzz/cases by these names with at(), which throws
// for an unknown one, so a renamed target needs its folder renamed too.
const Target TARGETS[] = {
    {"table", FeedTable, TableSeeds},
    {"story", FeedStory, [] { return FilesIn("assets/EventScript", ".txt"); }},
    {"bundle", FeedBundle, BundleSeeds},
    {"list", FeedList, ListSeeds},
};

} // namespace
} // namespace kelm::fuzz
