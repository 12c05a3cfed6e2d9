/*
 * Starts the game in a window from the command line. The flags write straight into a GameOptions,
 * which PlayInWindow then receives, and the outcome of Guarded becomes the exit status.
 */
#include "base/checkout.h"
#include "base/log.h"
#include "main/game.h"
#include "main/window_host.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    using namespace kelm;
    GameOptions options;
    bool verbose = false;
    CLI::App app("Kelm: raise idols and stage their lives.\n"
                 "The mouse is a finger, the wheel a pinch and Escape the back key.");
    // The option is kept so that --server can exclude it: giving both is a parse error.
    auto* offline =
        app.add_flag("--offline", options.offline, "Play without a server; nothing is gained or kept");
    app.add_option("--server", options.server, "The local server, as http://127.0.0.1:3000")
        ->excludes(offline);
    app.add_option("--scene", options.scene, "Start at this scene instead of the title, as HomeScene");
    app.add_option("--data", options.data, "Keep saves and caches in this folder");
    app.add_option("--config", options.config, "The settings file (config/local.json)");
    app.add_option("--content", options.content, "The built content (build/content)");
    app.add_flag("--developer", options.developer,
                 "Show the developer's debug panels on the screens that carry one");
    app.add_flag("--verbose", verbose, "Print the whole log");
    // Returns from main on a bad flag or --help, so no window opens then. Fields whose flag is
    // absent keep their GameOptions defaults.
    CLI11_PARSE(app, argc, argv);

    // Set before the game starts, so that the messages of the start are printed too.
    if (verbose) Log::SetPrintLevel(LogLevel::Info);
    return Guarded("Kelm cannot start", [&] { PlayInWindow(options); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
