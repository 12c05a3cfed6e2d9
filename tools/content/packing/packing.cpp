/*
 * Packs the built files into the output folder at the end of a build. Sounds and movies are copied
 * one by one and listed with their sizes, while the remaining files are shared out by PlanBundles
 * and zipped. Each output goes through Write or WriteList, which leave a file alone if its content
 * has not changed and note its path in `m_written`. The removal of stale files relies on that
 * record, so it has to come last.
 */
#include "base/error.h"
#include "base/files.h"
#include "content/content_lists.h"
#include "core/json.h"
#include "core/packer.h"
#include "core/settings/settings.h"
#include "core/strings.h"
#include "packing/bundle_plan.h"
#include "platform/assets/bundle.h"

#include <filesystem>

namespace kelm::content {
namespace {

namespace fs = std::filesystem;

const string RULES_KEY = "bundles.rules";

/// Writes what the game and the server read, beside the folder of loose files.
class Packing {
public:
    explicit Packing(Build& build) : m_build(build) {}

    void Run() {
        Settings::Load(m_build.Settings().config);
        std::set<string> assets;
        // The slash in the prefix keeps out folders whose names merely begin with the same
        // letters.
        for (const auto& [key, hash] : m_build.Files()) {
            if (key.starts_with(string(SoundConst::FOLDER_NAME) + "/"))
                AddSound(key, hash);
            else if (key.starts_with(string(MovieConst::FOLDER_NAME) + "/"))
                AddMovie(key);
            else
                assets.insert(key);
        }
        // The planner searches the built files for names, not their sources.
        WriteBundles(PlanBundles(m_build.ReadSource(RULES_KEY), assets,
                                 [this](const string& key) { return string(AsText(Read(key))); }));
        // The lists are filled by AddSound and AddMovie in the loop above, so they can't be
        // written earlier.
        WriteList(SoundConst::FOLDER_NAME, SoundConst::LOCAL_VERSION_FILE_NAME, m_shippedSounds);
        WriteList(SoundConst::FOLDER_NAME, SoundConst::VERSION_FILE_NAME, m_servedSounds);
        WriteList(MovieConst::FOLDER_NAME, MovieConst::DATA_FILE_NAME, MiddlewareMovieDataTable{m_movies});
        for (const string_view folder :
             {AssetBundleConst::mAssetBundleOutputPath, SoundConst::FOLDER_NAME, MovieConst::FOLDER_NAME})
            RemoveStaleFiles(folder);
    }

private:
    Bytes Read(const string& key) const { return ReadFile(m_build.FilesFolder() + "/" + key); }

    /// Gives the file's size.
    u32 Write(const string& path, const Bytes& content) {
        const string file = m_build.Settings().out + "/" + path;
        if (!FileExists(file) || ReadFile(file) != content) WriteFileAtomically(file, content);
        // The path is noted even if nothing was written, or RemoveStaleFiles would delete an
        // unchanged file.
        m_written.insert(path);
        return u32(content.size());
    }

    /// A packed list carries the time it was packed at, so one that already holds the same list is kept.
    template <class T>
    void WriteList(string_view folder, string_view name, const T& list) {
        // The comparison is made on the unpacked JSON, since packing the same list twice gives
        // different bytes.
        const string path = fmt::format("{}/{}", folder, name), json = JsonManager::ToJson(list);
        if (HoldsText(m_build.Settings().out + "/" + path, json)) {
            m_written.insert(path);
            return;
        }
        Write(path, Packer::PackText(json));
    }

    static bool HoldsText(const string& file, string_view text) {
        if (!FileExists(file)) return false;
        try {
            return Packer::UnpackText(ReadFile(file)) == text;
        } catch (const Error&) {
            return false; // damaged: written anew
        }
    }

    Bytes Zip(const std::set<string>& keys) const {
        List<ZipEntry> entries;
        // The set keeps the keys sorted, so the order of entries does not vary between runs.
        for (const string& key : keys) entries.push_back({key, Read(key)});
        return WriteZip(entries);
    }

    void WriteBundles(const BundlePlan& plan) {
        Write(Bundle::BUILT_IN_FILE, Zip(plan.builtIn));

        const string folder = fmt::format("{}/{}", AssetBundleConst::mAssetBundleOutputPath,
                                          AssetBundleConst::mPlatformFolderWindows);
        BundleManifest manifest;
        List<AssetBundleSettingLineData> rows;
        for (const auto& [name, bundle] : plan.bundles) {
            const Bytes file = Zip(bundle.keys);
            const u32 size = Write(folder + "/" + name, file);
            // The hash is taken from the finished zip, so it changes with the content of a file
            // inside.
            manifest.Bundles[name] = {Bundle::HashOf(file),
                                      {bundle.dependencies.begin(), bundle.dependencies.end()}};
            // Each file gets a row of its own, and the size in it is that of the whole bundle.
            for (const string& key : bundle.keys)
                rows.push_back({name, key, key, bundle.downloadGroup, bundle.unloadGroup, size});
        }
        // The manifest is zipped as well, into a file that has the same name as its platform
        // folder.
        Write(
            fmt::format("{}/{}", folder, AssetBundleConst::mPlatformFolderWindows),
            WriteZip({{string(AssetBundleConst::mAssetBundleManifestFileName), ToBytes(manifest.ToText())}}));
        WriteList(folder, AssetBundleAccesor::ASSETBUNDLE_VERSION_FILENAME,
                  JsonAssetBundleSettingLineData{rows});
    }

    /// The key says how the file is delivered: Sounds/DOWNLOAD/KIND/NAME. "Story" is "Later", kept for a
    /// while.
    void AddSound(const string& key, const string& hash) {
        const List<string> parts = Split(key, '/');
        if (parts.size() != 4)
            return m_build.Problem(key + ": a sound file belongs in Sounds/DOWNLOAD/KIND/");
        // A key such as Sounds/Story/Voice/a gives the folder "Story/Voice", the kind "VOICE" and
        // the download type "LATER". The folder keeps the spelling of the key; only the type names
        // are changed.
        const bool isStory = parts[1] == "Story";
        // Seven hex digits of the hash serve as the version. They reach at most 268435455, which
        // fits an int, whereas eight could make stoi throw.
        const MiddlewareVersionData file{parts[3],
                                         parts[1] + "/" + parts[2],
                                         ToUpper(parts[2]),
                                         std::stoi(hash.substr(0, 7), nullptr, 16),
                                         isStory ? "LATER" : ToUpper(parts[1]),
                                         isStory ? "ADV_SCENARIO_VOICE" : "NONE",
                                         Write(key, Read(key))};
        if (!file.SoundType() || !file.DownloadType())
            m_build.Problem(key + ": no such download type or kind");
        (file.DownloadType() == SoundDownloadType::LOCAL ? m_shippedSounds : m_servedSounds)
            .Table.push_back(file);
    }

    void AddMovie(const string& key) {
        // The record holds the file's name, its folder and its size, which Write returns once the
        // copy is in place.
        m_movies.push_back({fs::path(key).filename(), fs::path(key).parent_path(), Write(key, Read(key))});
    }

    void RemoveStaleFiles(string_view folder) const {
        const fs::path root = m_build.Settings().out;
        // Paths are compared as text, relative to the output folder and with forward slashes, so
        // Write must be given them in the same form.
        for (const string& file : ListFiles(root / folder))
            if (!m_written.contains(fmt::format("{}/{}", folder, file))) fs::remove(root / folder / file);
    }

    Build& m_build;
    // Paths below the output folder that belong to this run, whether written or kept.
    std::set<string> m_written;
    // Sounds with the download type LOCAL go into the first table, the others into the second.
    JsonMiddlewareVersionTable m_shippedSounds, m_servedSounds;
    List<MiddlewareMovieData> m_movies;
};

// The rules file is claimed here, but its text is read only when packing runs.
const Step claimRules("bundle rules", Stage::Generate, [](Build& build) { build.Claim(RULES_KEY); });
// A new Packing for each run starts with empty lists and an empty record of written paths.
const Step packing("packing", Stage::Pack, [](Build& build) { Packing(build).Run(); });

} // namespace
} // namespace kelm::content
