/*
 * Builds content in stages. Steps register themselves during static initialization, and Run calls
 * those of Generate and Convert to claim sources and queue jobs. It then forks a process for each
 * job that has no cached result, gathers the results and the unclaimed sources in one folder, and
 * runs Check and Pack on that. Failed jobs and exceptions from steps are counted as problems while
 * the run goes on.
 */
#include "build.h"

#include "base/checkout.h"
#include "base/files.h"
#include "platform/assets/assets.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kelm::content {

namespace fs = std::filesystem;

namespace {

struct StepEntry {
    Stage stage;
    // Only a view, so the name given to Step must outlive the registry, as a string literal does.
    string_view name;
    void (*run)(Build&);

    // Orders steps by stage, then name, so the run order does not depend on the order of
    // registration. Two steps equal in both count as one, and the set keeps the first.
    auto operator<=>(const StepEntry& other) const {
        return std::tie(stage, name) <=> std::tie(other.stage, other.name);
    }
};

// A function-local static exists from its first use, so Step objects in other source files can
// register before this file's own globals are initialized.
std::set<StepEntry>& Steps() {
    static std::set<StepEntry> steps;
    return steps;
}

string Hash(string_view content) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    EVP_Digest(content.data(), content.size(), digest, nullptr, EVP_sha256(), nullptr);
    // Keeps the first 16 of the digest's 32 bytes, which gives 32 hex digits.
    return fmt::format("{:02x}", fmt::join(digest, digest + 16, ""));
}

/// The body of a job's process. Its result appears in the cache whole or not at all.
[[noreturn]] void RunAndExit(const Job& job, const string& result, bool verbose) {
    const auto start = std::chrono::steady_clock::now();
    // The process id keeps builders on one machine apart. The folder is a sibling of the result,
    // so the rename stays within one directory.
    const string unfinished = fmt::format("{}.{}", result, getpid());
    int status = EXIT_SUCCESS;
    std::error_code lostTheRace; // Another builder that shares the cache has made the same files.
    try {
        fs::create_directories(unfinished);
        job.run(Output(unfinished));
        fs::rename(unfinished, result, lostTheRace);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}: {}\n", job.name, error.what());
        status = EXIT_FAILURE;
    }
    // After a successful rename there is nothing left here to remove. After a lost race or an
    // exception this clears the partial folder.
    fs::remove_all(unfinished, lostTheRace);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (verbose) fmt::print(stderr, "{:6.2f} s  {}\n", elapsed.count(), job.name);
    // Skips the exit handlers and static destructors that the child inherited from the parent.
    _exit(status);
}

} // namespace

Step::Step(const char* name, Stage stage, void (*run)(Build&)) {
    Steps().insert({stage, name, run});
}

string Output::PathOf(string_view key) const {
    if (!IsSafeRelativePath(key)) Throw(ErrorKind::Argument, "\"{}\" is no asset key", key);
    const fs::path path = fs::path(m_folder) / key;
    fs::create_directories(path.parent_path());
    return path.string();
}

void Output::Write(string_view key, string_view content) const {
    WriteFileAtomically(PathOf(key), content);
}

// The sources are listed from m_options, not from the moved-from parameter, so m_options must stay
// declared before m_sources.
Build::Build(Options options) : m_options(std::move(options)), m_sources(ListFiles(m_options.assets)) {
    if (m_sources.empty()) Throw(ErrorKind::Io, "there are no sources in {}", m_options.assets);
}

List<string> Build::Sources(string_view prefix, string_view suffix) const {
    List<string> keys;
    for (const string& key : m_sources) {
        if (key.starts_with(prefix) && key.ends_with(suffix)) keys.push_back(key);
    }
    return keys;
}

string Build::SourcePath(string_view key) const {
    return fmt::format("{}/{}", m_options.assets, key);
}

string Build::ReadSource(string_view key) const {
    return ReadTextFile(SourcePath(key));
}

List<string> Build::ClaimAll(string_view prefix, string_view suffix) {
    List<string> keys = Sources(prefix, suffix);
    std::erase_if(keys, [this](const string& key) { return !Claim(key); });
    return keys;
}

const string& Build::HashOfSource(const string& key) {
    // An empty string marks a hash not yet computed. References into a std::map survive later
    // insertions, so the returned one stays valid.
    string& hash = m_hashes[SourcePath(key)];
    if (hash.empty()) hash = Hash(ReadSource(key));
    return hash;
}

const string& Build::HashOfCode(const string& folder) {
    const string path = CheckoutPath("tools/content/" + folder),
                 common = CheckoutPath("tools/content/common/");
    string& hash = m_hashes[path];
    if (!hash.empty()) return hash;

    string code;
    for (const string& file : ListFiles(path)) code += ReadTextFile(path + "/" + file);
    std::vector<string> unused = ListFiles(common);
    // Matches by stem: a mention of common/x.h takes in both x.h and x.cpp.
    const auto takeIfIncluded = [&](const string& file) {
        const bool isIncluded =
            code.find(fmt::format("common/{}.h", fs::path(file).stem().string())) != string::npos;
        if (isIncluded) code += ReadTextFile(common + file);
        return isIncluded;
    };
    // Text added from one common file can mention another, so passes repeat until one takes
    // nothing. If a step includes common/b.h and that includes common/a.h, a may be passed over at
    // first and is found in the next pass.
    while (std::erase_if(unused, takeIfIncluded) > 0) {
    }
    return hash = Hash(code);
}

// The default argument is evaluated at the call, so addedBy names the step's file:
// tools/content/songs/x.cpp gives the folder "songs", whose code goes into the hash.
void Build::Add(Job job, std::source_location addedBy) {
    const string folder = fs::path(addedBy.file_name()).parent_path().filename().string();
    string recipe = fmt::format("{}\n{}\n{}\n", job.name, job.parameters, HashOfCode(folder));
    for (const string& key : job.inputs) recipe += fmt::format("{} {}\n", key, HashOfSource(key));
    m_jobs.push_back({std::move(job), fmt::format("{}/{}", m_options.cache, Hash(recipe))});
}

void Build::Problem(const string& message) {
    fmt::print(stderr, "error: {}\n", message);
    ++m_problemCount;
}

void Build::RunJobs() {
    std::map<pid_t, string> running;
    const auto waitForOne = [&] {
        int status = 0;
        // For a process id that is not in the map, extract gives an empty handle and nothing is
        // reported. A nonzero status covers both failure exits and deaths by signal.
        const auto finished = running.extract(wait(&status));
        if (finished && status != 0) Problem(fmt::format("{} could not be built", finished.mapped()));
    };
    // Forked children copy unflushed output buffers, so these are emptied first lest the text be
    // printed twice.
    std::fflush(nullptr);
    for (const auto& [job, result] : m_jobs) {
        // An existing folder is a complete result, because jobs only rename finished folders into
        // place.
        if (fs::exists(result)) continue;
        while (running.size() >= std::max(1u, std::thread::hardware_concurrency())) waitForOne();
        const pid_t process = fork();
        if (process == 0) RunAndExit(job, result, m_options.verbose);
        if (process < 0) Throw(ErrorKind::Io, "cannot start a process for {}", job.name);
        running[process] = job.name;
    }
    while (!running.empty()) waitForOne();
}

void Build::CollectFiles() {
    const auto place = [this](const string& key, const string& from) {
        const string content = ReadTextFile(from), to = FilesFolder() + "/" + key;
        // A repeated key is reported, but the later content still replaces the earlier on disk.
        if (!m_files.emplace(key, Hash(content)).second) Problem(fmt::format("{} is made twice", key));
        // Unchanged files are not rewritten, so they keep their modification times.
        if (!FileExists(to) || ReadTextFile(to) != content) WriteFileAtomically(to, content);
    };
    // Must follow the Generate and Convert stages, since it takes whatever they left unclaimed.
    for (const string& key : ClaimAll("")) place(key, SourcePath(key));
    for (const auto& [job, result] : m_jobs) {
        for (const string& key : ListFiles(result)) place(key, result + "/" + key);
    }
    // Removes what earlier runs left and this one did not make.
    for (const string& key : ListFiles(FilesFolder())) {
        if (!m_files.contains(key)) fs::remove(FilesFolder() + "/" + key);
    }
}

bool Build::Run() {
    const auto runStage = [this](Stage stage) {
        for (const StepEntry& step : Steps()) {
            // The try is inside the loop, so a step that throws does not keep the others from
            // running.
            try {
                if (step.stage == stage) step.run(*this);
            } catch (const std::exception& error) {
                Problem(fmt::format("{}: {}", step.name, error.what()));
            }
        }
    };
    runStage(Stage::Generate);
    runStage(Stage::Convert);
    RunJobs();
    CollectFiles();
    // Mounted only once the folder is complete, so that Check and Pack read this run's files
    // through Assets.
    Assets::Mount(MakeFolderSource(FilesFolder()));
    runStage(Stage::Check);
    // Packed even after a problem, so that one broken screen does not hold up work on the others.
    runStage(Stage::Pack);
    Assets::Clear();
    return m_problemCount == 0;
}

} // namespace kelm::content
