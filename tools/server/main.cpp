/*
 * Runs the local game server: parses the flags, loads settings and tables, sets up a GameServer
 * and puts an HttpServer in front of it. Each HTTP request goes to game.Serve, while the sockets
 * are served from game.Rooms(). Whatever the flags change is applied before the HttpServer exists,
 * so the first request already meets it.
 */
#include "base/checkout.h"
#include "core/settings/settings.h"
#include "server/game_server.h"
#include "server/http_server.h"
#include "server/tables.h"
#include "userdata/every_record.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    using namespace kelm;
    u16 port = 3000;
    string data = CheckoutPath("build/server-data");
    string config = CheckoutPath("config/local.json");
    string content = CheckoutPath("build/content");
    bool maintenance = false, endSessions = false, brokenClock = false, cheats = false, pastTutorial = false;
    // Optional, so that `--time 0` holds the clock at 0 while no flag leaves it alone.
    optional<u32> heldTime;
    List<string> closed;

    CLI::App app(
        "Stands in for Kelm's servers on this machine: the game API, the rooms, the content and the web pages.");
    app.add_option("--port", port, "The port; 0 takes any free one")->capture_default_str();
    app.add_option("--data", data, "Where the accounts are kept");
    app.add_option("--config", config, "The settings file");
    app.add_option("--content", content, "The files to serve");
    app.add_flag("--maintenance", maintenance, "Answer every request with the maintenance notice");
    app.add_flag("--bad-clock", brokenClock, "Answer pings with a time that cannot be read");
    app.add_flag("--end-sessions", endSessions, "Have every player log in again");
    app.add_flag("--cheats", cheats, "Let developer commands change accounts; without it they are refused");
    app.add_flag("--past-tutorial", pastTutorial, "Start new players at home, with the tutorial behind them");
    // The comma splits one value into several, so `--closed coop,rank` closes two modes. A name
    // outside the set fails the parse.
    app.add_option("--closed", closed, "Close these multiplayer modes: coop, rank, free, player-id")
        ->check(CLI::IsMember({"coop", "rank", "free", "player-id"}))
        ->delimiter(',');
    // If the flag is repeated, the last one counts: `--time 100 --time 200` holds 200.
    app.add_option("--time", heldTime, "Hold the clock at this Unix time")->take_last();
    CLI11_PARSE(app, argc, argv);

    try {
        DescribeEveryRecord();
        Settings::Load(config);
        server::LoadTables();
        server::GameServer game(data, content);
        game.IsInMaintenance = maintenance;
        game.IsClockBroken = brokenClock;
        game.AllowsCheats = cheats;
        game.StartsPastTutorial = pastTutorial;
        const auto isClosed = [&](const char* mode) {
            return std::ranges::find(closed, mode) != closed.end();
        };
        // Filled by position, so the order must match the members of Closed: `--closed coop,free`
        // gives true, false, true, false.
        game.Closed = {isClosed("coop"), isClosed("rank"), isClosed("free"), isClosed("player-id")};
        // The clock refers to heldTime, which is declared outside the try block and so outlives
        // the game.
        if (heldTime) game.Clock = [&] { return *heldTime; };
        if (endSessions) game.EndSessions();
        // The handler refers to game, which must be declared first so that it is destroyed after
        // http.
        server::HttpServer http(port, [&](const HttpRequest& request) { return game.Serve(request); });
        http.ServeSockets(game.Rooms());
        // Asks http for the port, since with `--port 0` the variable still holds 0.
        fmt::print("listening on 127.0.0.1:{}\n", http.Port());
        // Output to a pipe is usually held back in a buffer, and a program waiting for this line
        // would not see it while Run is busy.
        std::fflush(stdout);
        http.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
