#pragma once

#include "base/action.h"
#include "base/list.h"

#include <map>
#include <set>
#include <source_location>

namespace kelm::content {

/// Where a job puts the files that it makes.
class Output {
public:
    explicit Output(string folder) : m_folder(std::move(folder)) {}

    void Write(string_view key, string_view content) const;
    void Write(string_view key, const Bytes& content) const { Write(key, AsText(content)); }

    /// For a library that writes the file itself. The file's folder exists.
    string PathOf(string_view key) const;

private:
    string m_folder;
};

/// Work that turns sources into built files. Jobs run side by side, each in a process of its own, and
/// only when something that they depend on has changed.
struct Job {
    /// For messages; unique.
    string name{};
    /// The keys of every source that it reads. Its step's code (the folder of the file that adds the
    /// job, and tools/content/common) counts too.
    List<string> inputs{};
    /// Throws to fail the build.
    Action<const Output&> run{};
    /// Anything else that the result depends on, such as one row of a table.
    string parameters{};
};

struct Options {
    string assets; ///< The sources.
    string out;    ///< Receives files/ and whatever the packing makes.
    string cache;  ///< Results of jobs, by the hash of what they depend on. Checkouts may share it.
    string config; ///< The settings file.
    bool verbose = false;
};

/// One run of the builder, as its steps see it. A key is a path below the assets or the built files.
class Build {
public:
    explicit Build(Options options);

    const Options& Settings() const { return m_options; }

    /// Sorted keys of the sources with this beginning and end.
    List<string> Sources(string_view prefix, string_view suffix = "") const;
    string SourcePath(string_view key) const;
    string ReadSource(string_view key) const;

    /// A source that no step claims is copied as it is. False when it was claimed already.
    bool Claim(const string& key) { return m_claimed.insert(key).second; }
    /// Claims and gives the sources with this beginning and end that were not claimed yet.
    List<string> ClaimAll(string_view prefix, string_view suffix = "");

    void Add(Job job, std::source_location addedBy = std::source_location::current());

    /// From the Check stage on: the folder of the built files, which is also mounted in `Assets`.
    string FilesFolder() const { return m_options.out + "/files"; }
    /// From the Check stage on: every built file's key, with a hash of its content.
    const std::map<string, string>& Files() const { return m_files; }

    /// Fails the build, but lets it go on to find more. Begin with the file and line.
    void Problem(const string& message);

    /// Runs every step. False when there was a problem.
    bool Run();

private:
    struct PlannedJob {
        Job job;
        string result; ///< Its folder in the cache.
    };

    const string& HashOfSource(const string& key);
    const string& HashOfCode(const string& folder);
    void RunJobs();
    void CollectFiles();

    Options m_options;
    List<string> m_sources;
    std::set<string> m_claimed;
    List<PlannedJob> m_jobs;
    std::map<string, string> m_files;
    std::map<string, string> m_hashes;
    int m_problemCount = 0;
};

enum class Stage {
    Generate, ///< Claims the sources of one kind of content and adds jobs.
    Convert,  ///< The same for whatever is left, by file type.
    Check,    ///< Reads the built files and reports problems.
    Pack,     ///< Makes bundles and lists of the built files.
};

/// Adds a step to the builder. Each has one at namespace scope, in its own folder:
///
///     const Step songs("songs", Stage::Generate, AddSongJobs);
struct Step {
    Step(const char* name, Stage stage, void (*run)(Build&));
};

} // namespace kelm::content
