#pragma once

#include "base/action.h"
#include "base/math.h"
#include "local_server.h"
#include "platform/render/image.h"
#include "script.h"

#include <chrono>
#include <memory>
#include <set>

namespace kelm {
class Window;
}

namespace kelm::drive {

class BadNetwork;
class Census;

/// Plays the game with a fixed step, through the same input as a player's. Failures are thrown.
class Driver : public Object {
public:
    static constexpr float STEP = 1.f / 60;
    /// Seconds of game time for which a step waits for what it needs.
    static constexpr float PATIENCE = 60;

    /// `server` is null when the game runs offline or against somebody else's.
    Driver(LocalServer* server, string shotFolder);
    ~Driver() override;

    void Run(const Line& line);

    /// Plays one frame. Throws if the game logs an error that was not announced.
    void Step(float seconds = STEP);
    void Wait(float seconds);
    /// Plays frames until `isDone`. False when `seconds` pass first.
    bool StepUntil(const Func<bool()>& isDone, float seconds = PATIENCE);

    /// Positions are pixels from the bottom left.
    void Press(Vec2 position, float seconds = 0);
    void Drag(Vec2 from, Vec2 to, float seconds);
    /// The mouse's second button drags from one point to the other: a pan, not a touch.
    void Pan(Vec2 from, Vec2 to, float seconds);

    /// Draws the screen into a PNG file. A relative name is in the shot folder.
    void Shot(const string& name);
    const string& ShotFolder() const { return m_shotFolder; }
    /// Draws the screen and compares it, halved, with its reference in tests/journeys/looks: throws when more
    /// than `share` of the pixels look different, leaving the shot and a map of the differences in the shot
    /// folder. With `SetUpdatesLooks` the shot becomes the reference instead.
    void Look(const string& name, double share);
    void SetUpdatesLooks(bool updates) { m_updatesLooks = updates; }

    /// Lets logged errors that contain `text` pass.
    /// Also those logged before the script began, as a screen that `--scene` starts logs them.
    void AllowError(string text) {
        std::erase_if(m_errors, [&](const string& line) { return line.find(text) != string::npos; });
        m_allowedErrors.push_back(std::move(text));
    }

    LocalServer& Server() const;
    /// The folder of the server's data: its own server's, or else that of the server that the players of a
    /// journey share, which KELM_SERVER_DATA names.
    string ServerData() const;

    /// From now on `Step` sits out its delays and taps Retry, so that a script need not know of them.
    void Endure(BadNetwork& network) { m_badNetwork = &network; }
    /// The bad network that this run endures, if any.
    BadNetwork* Trouble() const { return m_badNetwork; }
    /// Whether the game, within a few seconds, says in a dialog that something went wrong, and takes taps
    /// again once it is closed: what a player is owed when the network breaks a room's link.
    bool OwnsUpToTrouble();
    /// Keeps game time from running ahead of real time, for players whose scripts wait on each other: a wait
    /// of a minute then gives the others a minute, however busy the machine.
    void SetPaced(bool isPaced);
    /// From now on every frame is drawn and timed, and the times are added to `path` at the end; see Census.
    void TakeCensus(string path);

    /// Sends the room link a request that nothing answers, so that it times out and drops as a lost one
    /// would; until it has dropped, the clock does not wait for that answer.
    void CutLink();
    /// The room link hears nothing more, so that the first request left unanswered times out and drops it;
    /// until it has dropped, the clock does not wait for answers.
    void StallLink();

private:
    Image Capture();
    void AwaitNetwork();
    void SitOutTrouble();

    LocalServer* m_server;
    BadNetwork* m_badNetwork = nullptr;
    bool m_isSittingOut = false;
    bool m_isLinkCut = false;
    bool m_isPaced = false;
    bool m_updatesLooks = false;
    std::chrono::steady_clock::time_point m_pacedStart;
    double m_pacedSeconds = 0;
    string m_shotFolder;
    List<string> m_allowedErrors;
    List<string> m_errors;
    /// Every scene that was loaded at the end of a frame, added to scenes.txt in the shot folder at the end.
    std::set<string> m_scenes;
    std::unique_ptr<Window> m_window; ///< Opened by the first shot.
    std::unique_ptr<Census> m_census;
    string m_censusPath;
    string m_doing; ///< The command being run, for the census.
};

/// The exit status of a game that `kill-game` ended.
constexpr int KILLED_BY_SCRIPT = 86;

/// Adds a script command. Each is one object at namespace scope.
struct Command {
    Command(const char* name, void (*run)(Driver&, const Line&));
};

/// Gives scripts a value of the game to check with `expect NAME VALUE`, where the screen does not show it.
struct Probe {
    Probe(const char* name, string (*read)());

    static string Read(const string& name);
};

/// Notes the sound effects that started in the last frame, for the probe `se-heard`. A source that starts
/// two cues in a frame is noted twice with the later name.
void ListenToSoundEffects();
/// From the first call on, keeps the match of each co-op live and counts the moves that its room relays, for
/// the probes `coop-outcome` and `coop-points`.
void WatchCoopLives();

/// The rival's user id in the versus live on screen, or in the last one seen.
u64 RivalUserId();

/// The last address that the game handed to the browser, or "none".
string OpenedUrl();
/// How many title scenes have come in during this run of the game.
int TitleLoads();

} // namespace kelm::drive
