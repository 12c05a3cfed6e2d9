#pragma once

#include "base/types.h"

namespace kelm {

/// How the game is started. Empty texts stand for the defaults.
struct GameOptions {
    string data{};    ///< Holds saves and caches, in place of the user's own folders.
    string config{};  ///< The settings file.
    string content{}; ///< The built content.
    string server{};  ///< As "http://127.0.0.1:3000".
    string scene{};   ///< Started directly, instead of the notice and the title.
    bool offline = false;
    bool developer = false; ///< Screens show their debug panels.
};

/// The whole game, without a window or a clock: its host supplies those and calls `Frame::Step`.
/// One may exist at a time; a process may make one after another.
class Game {
public:
    /// Connects the layers and starts loading the first scene. Throws an error fit to show the player
    /// when the settings or the content are missing or damaged.
    explicit Game(const GameOptions& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Whether a tap on an ordinary button would count now.
    static bool TakesInput();
};

} // namespace kelm
