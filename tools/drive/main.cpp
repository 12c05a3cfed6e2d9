#include "account_check.h"
#include "bad_network.h"
#include "driver.h"
#include "view.h"

#include "base/checkout.h"
#include "base/files.h"
#include "base/log.h"
#include "core/kelm_utils.h"
#include "main/game.h"
#include "platform/assets/assets.h"
#include "platform/device/wall_clock.h"
#include "platform/render/screen.h"
#include "platform/scene/random.h"
#include "support/temp_folder.h"

#include <CLI/CLI.hpp>
#include <ctime>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace kelm::drive {
namespace {

/// Noon of 1 June 2026 in the game's time zone, so that no run meets a change of day by chance.
constexpr i64 NOON = 1780282800;

struct Options {
    GameOptions game{.config = CheckoutPath("config/local.json")};
    string script;
    string shots = CheckoutPath("build/shots");
    u64 seed = 1;
    int monkeyTaps = 0;
    optional<u64> troubleSeed;
    bool harsh = false;
    int kills = 0;
    u64 frameFaults = 10;
    bool loose = false;
    bool verbose = false;
    bool paced = false;
    bool cheats = false;
    bool tutorial = false;
    bool updateLooks = false;
    string census;
    std::pair<int, int> size{1280, 720};
};

void AddFlags(CLI::App& app, Options& options) {
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("script", options.script, "A journey, or - for standard input");
    app.add_option("--monkey", options.monkeyTaps,
                   "Tap this often at random, after the script if there is one");
    app.add_option("--seed", options.seed, "Of the game's random source");
    app.add_option("--data", options.game.data, "Keep saves and accounts here, instead of starting afresh");
    app.add_option("--config", options.game.config, "The settings file");
    auto* server = app.add_option("--server", options.game.server,
                                  "Play against this server, instead of one of our own");
    auto* offline =
        app.add_flag("--offline", options.game.offline, "Play without a server")->excludes(server);
    app.add_option("--scene", options.game.scene, "Start this scene directly");
    app.add_flag("--loose", options.loose,
                 "Have every built file at hand, whether or not its bundle is loaded");
    app.add_option("--trouble", options.troubleSeed, "Spoil the game's requests and replies, by this seed")
        ->excludes(server, offline);
    app.add_flag("--harsh", options.harsh, "With --trouble: spoil downloads too");
    app.add_option("--kills", options.kills,
                   "With --trouble: kill the game up to this often, and begin again");
    app.add_option("--frame-faults", options.frameFaults,
                   "With --trouble: spoil this percentage of the real-time link's frames (10 by default)")
        ->check(CLI::Range(0, 100));
    app.add_option("--shots", options.shots, "The folder for screenshots");
    app.add_option("--size", options.size, "The screen's width and height in pixels, until a size command");
    app.add_flag("--developer", options.game.developer, "Show the developer's debug panels");
    app.add_flag("--cheats", options.cheats, "Let our own server accept developer commands (the cheat step)");
    app.add_flag(
        "--tutorial", options.tutorial,
        "New players begin the tutorial, as in the game; otherwise our own server starts them at home. "
        "Random play without a script always begins it");
    app.add_flag(
        "--paced", options.paced,
        "Keep game time from running ahead of real time: for players whose scripts wait on each other");
    app.add_flag("--update-looks", options.updateLooks,
                 "Take each look of the script as its new reference, instead of comparing");
    app.add_option("--census", options.census,
                   "Draw and time every frame, and add the times to this file by scene (see scripts/census)");
    app.add_flag("--verbose", options.verbose, "Print each step, the game's whole log and its step chains");
}

void ReportFailure(Driver& driver, const Line& line, const std::exception& error) {
    fmt::print(stderr, "{}: {}: {}\n{}", line.place, line.ToString(), error.what(), View::Describe());
    Guarded("failure.png", [&] { driver.Shot("failure.png"); });
}

/// They stay the same over restarts, since downloads are kept by their address.
struct Ports {
    int server = LocalServer::FindFreePort();
    int proxy = LocalServer::FindFreePort();
};

/// How a stretch of the script ended. `GivenUp`: the bad network broke a room's link, the game said so, and
/// the rest of the script, past any `restart`, is left.
enum class Outcome { Failed, Passed, GivenUp };

/// The exit status of a stretch, played in a process of its own, whose rest was given up.
constexpr int GIVEN_UP = 87;

/// One run of the game, from its start to the end of `lines`.
Outcome Play(Options options, const List<Line>& lines, Ports ports, const string& serverData) {
    optional<LocalServer> server;
    optional<BadNetwork> proxy;
    if (!options.game.offline && options.game.server.empty()) {
        server.emplace(ports.server, serverData, options.game.config);
        server->AllowsCheats = options.cheats;
        server->StartsPastTutorial = !options.tutorial;
        server->Start();
        if (const auto seed = options.troubleSeed) {
            proxy.emplace(*server,
                          BadNetwork::Options{u16(ports.proxy), *seed * 1000 + options.kills, options.harsh,
                                              options.kills > 0, options.frameFaults});
        }
        options.game.server = proxy ? proxy->Url() : server->Url();
    }
    if (options.verbose) Log::SetPrintLevel(LogLevel::Info);
    KelmUtils::SetIsSingleTaskLogEnabled(options.verbose);
    KelmUtils::SetIsMultiTaskLogEnabled(options.verbose);
    Random::Seed(options.seed);
    Screen::SetSize(options.size.first, options.size.second);
    Assets::Mount(MakeFolderSource(CheckoutPath("tests/journeys/assets")));
    if (options.loose) Assets::Mount(MakeFolderSource(CheckoutPath("build/content/files")));

    Driver driver(server ? &*server : nullptr, options.shots);
    if (proxy) driver.Endure(*proxy);
    driver.SetPaced(options.paced);
    driver.SetUpdatesLooks(options.updateLooks);
    if (!options.census.empty()) driver.TakeCensus(options.census);
    const Game game(options.game);
    Outcome outcome = Outcome::Passed;
    for (const Line& line : lines) {
        if (options.verbose) fmt::print(stderr, "> {}\n", line.ToString());
        try {
            driver.Run(line);
        } catch (const std::exception& error) {
            // A room whose link the proxy broke is rightly given up, and the rest of the script with it.
            if (proxy && proxy->HasBrokenLink() && driver.OwnsUpToTrouble()) {
                fmt::print(
                    "the bad network broke a room's link before {}: {}: the game said so, and the rest "
                    "of the script is left\n",
                    line.place, error.what());
                outcome = Outcome::GivenUp;
                break;
            }
            ReportFailure(driver, line, error);
            return Outcome::Failed;
        }
    }
    if (proxy) {
        // A link that the proxy spoilt may have sent the game back to its title, with no player to compare.
        const string account = CheckAccount(serverData);
        fmt::print("account:{}\n", account.empty() ? " none, the game is back at its title" : account);
    }
    return outcome;
}

/// `restart` ends the game and the server and starts both again, so each stretch between two runs in a
/// process of its own. A stretch in which the game is killed is played again.
/// `restart PLAYER` starts the game of another player, with data of its own, on the same server; a plain
/// `restart` goes back to the first player's.
bool PlayStretches(Options options, const List<Line>& lines) {
    const Ports ports;
    const string firstPlayer = options.game.data;
    const string serverData = firstPlayer + "/server";
    for (auto begin = lines.begin(); begin != lines.end();) {
        const auto end =
            std::find_if(begin, lines.end(), [](const Line& line) { return line.command == "restart"; });
        const bool killsItself =
            std::any_of(begin, end, [](const Line& line) { return line.command == "kill-game"; });
        if (end == lines.end() && options.kills == 0 && !killsItself)
            return Play(options, {begin, end}, ports, serverData) != Outcome::Failed;
        const pid_t process = fork();
        if (process == 0) {
            Outcome outcome = Outcome::Failed;
            Guarded("start", [&] { outcome = Play(options, {begin, end}, ports, serverData); });
            std::exit(outcome == Outcome::GivenUp  ? GIVEN_UP
                      : outcome == Outcome::Passed ? EXIT_SUCCESS
                                                   : EXIT_FAILURE);
        }
        int status = 0;
        if (waitpid(process, &status, 0) < 0) return false;
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && options.kills-- > 0) continue;
        if (WIFEXITED(status) && WEXITSTATUS(status) == GIVEN_UP) return true;
        if (WIFEXITED(status) && WEXITSTATUS(status) == KILLED_BY_SCRIPT) status = 0;
        if (status != 0 || end == lines.end()) return status == 0;
        options.game.data = end->arguments.empty() ? firstPlayer : firstPlayer + "/players/" + end->Text(0);
        begin = end + 1;
    }
    return true;
}

int Main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays Kelm off screen by a script; see docs/testing.md.");
    AddFlags(app, options);
    CLI11_PARSE(app, argc, argv);
    if (options.script.empty() && options.monkeyTaps == 0)
        Throw(ErrorKind::Argument, "give a script, - or --monkey");

    const string text = options.script == "-"    ? string(std::istreambuf_iterator<char>(std::cin), {})
                        : options.script.empty() ? ""
                                                 : ReadTextFile(options.script);
    List<string> flags = FlagsOf(text);
    flags.insert(flags.end(), argv + 1, argv + argc);
    std::vector<string> reversed(flags.rbegin(), flags.rend());
    app.parse(reversed);

    if (options.script.empty()) options.tutorial = true;
    List<Line> lines = ParseScript(text, options.script);
    if (options.monkeyTaps > 0) lines.push_back({"--monkey", "monkey", {std::to_string(options.monkeyTaps)}});
    if (options.game.server.empty()) {
        WallClock::HeldAt = NOON;
        // The device's zone as well: the offline game's day is the device's own, and a run repeats anywhere.
        setenv("TZ", "UTC0", 1);
        tzset();
    }
    const test::TempFolder fresh;
    if (options.game.data.empty()) options.game.data = fresh.Path();
    std::filesystem::remove(std::filesystem::path(options.shots) / "scenes.txt"); // Each stretch adds to it.
    return PlayStretches(options, lines) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace kelm::drive

int main(int argc, char** argv) {
    int status = EXIT_FAILURE;
    kelm::Guarded("kelm-drive", [&] { status = kelm::drive::Main(argc, argv); });
    return status;
}
