// `monkey MOVES` plays at random. It fails when the game logs an error, or when a player would be stuck.

#include "driver.h"
#include "view.h"

#include "main/game.h"
#include "platform/scene/random.h"
#include "platform/scene/scenes.h"

#include <filesystem>
#include <fmt/ranges.h>
#include <fstream>

namespace kelm::drive {
namespace {

/// Seconds of game time for which a screen may offer nothing to tap: a song can be watched without a HUD.
constexpr float MAX_IDLE_SECONDS = 180;
/// Seconds of a screen that listens but shows nothing to tap, after which a player tries a double tap on it:
/// what brings back a menu that was hidden to look at the model alone.
constexpr float DOUBLE_TAP_AFTER_SECONDS = 2;
/// Moves after which the same things to tap, or the same scenes, mean that there is no way on.
constexpr int MAX_MOVES_ON_SAME_TARGETS = 400;
constexpr int MAX_MOVES_IN_SAME_SCENES = 2500;
/// How often a player taps what the tutorial points at; the other moves try what the tutorial holds.
constexpr int FOLLOW_POINTER_PERCENT = 80;

/// Counts for how many moves in a row something has been the same.
class Streak {
public:
    int Extend(string state) {
        m_length = state == m_state ? m_length + 1 : 0;
        m_state = std::move(state);
        return m_length;
    }

private:
    string m_state;
    int m_length = 0;
};

class Monkey {
public:
    explicit Monkey(Driver& driver)
        : m_driver(driver), m_random(RandomGenerator(Random::Shared()).NextBits()) {
        std::filesystem::create_directories(driver.ShotFolder());
        m_script.open(driver.ShotFolder() + "/monkey.steps");
    }

    void Play(int moves) {
        for (int i = 0; i < moves; ++i) {
            const List<View::Target> targets = AwaitTargets();
            CheckProgress(targets);
            const List<View::Target> pointed = View::Pointed(targets);
            if (!pointed.empty() && m_random.Range(0, 100) < FOLLOW_POINTER_PERCENT)
                Tap(Choose(pointed), ", pointed at");
            else
                Move(Choose(targets));
            Do(fmt::format("wait {:.2f}", m_random.Range(0.f, 0.4f)));
            DrawNewScenes();
        }
        fmt::print("scenes reached: {}\n", fmt::join(m_scenes, " "));
    }

private:
    /// Writes the command down first, so that even a crash leaves the way to it.
    void Do(const string& command) {
        m_script << command << std::endl;
        m_driver.Run(ParseScript(command, "monkey").front());
    }

    /// Mostly waits for the game to listen, but now and then taps into a transition.
    List<View::Target> AwaitTargets() {
        const bool isPatient = m_random.Range(0, 4) != 0;
        float listening = 0;
        for (float waited = 0; waited < MAX_IDLE_SECONDS; waited += 0.25f) {
            const bool takesInput = Game::TakesInput();
            if (takesInput) m_impatientMoves = 0;
            if (takesInput || (!isPatient && ++m_impatientMoves < 20)) {
                if (auto targets = View::Targets(); !targets.empty()) return targets;
            }
            listening = takesInput ? listening + 0.25f : 0;
            if (listening >= DOUBLE_TAP_AFTER_SECONDS) {
                DoubleTap();
                listening = 0;
            }
            Do("wait 0.25");
            NoteScenes();
        }
        Throw(ErrorKind::InvalidOperation, "stuck: the screen took no input for {} s", MAX_IDLE_SECONDS);
    }

    void DoubleTap() {
        const Vec2 at{m_random.Range(-400.f, 400.f), m_random.Range(-250.f, 250.f)};
        const string tap = fmt::format("tap-at {:.1f} {:.1f}  # double tap", at.x, at.y);
        Do(tap);
        Do("wait 0.1");
        Do(tap);
    }

    void CheckProgress(const List<View::Target>& targets) {
        string paths;
        for (const View::Target& target : targets) paths += target.path;
        if (m_sameTargets.Extend(paths) > MAX_MOVES_ON_SAME_TARGETS)
            Throw(ErrorKind::InvalidOperation, "stuck: no tap changes what can be tapped");
        if (m_sameScenes.Extend(fmt::to_string(fmt::join(Scenes::LoadedNames(), " "))) >
            MAX_MOVES_IN_SAME_SCENES)
            Throw(ErrorKind::InvalidOperation, "stuck: no tap leads to another scene");
    }

    void NoteScenes() {
        for (const string& scene : Scenes::LoadedNames()) m_scenes.insert(scene);
    }

    /// Drawing is too slow for every frame, so each scene is drawn once, when it first takes taps.
    void DrawNewScenes() {
        NoteScenes();
        if (!Game::TakesInput()) return;
        string newest;
        for (const string& scene : Scenes::LoadedNames()) {
            if (m_drawnScenes.insert(scene).second) newest = scene;
        }
        if (!newest.empty()) Do(fmt::format("shot monkey_{}.png", newest));
    }

    /// Prefers what it has tapped least, so that it gets deeper than the first menu.
    const View::Target& Choose(const List<View::Target>& targets) {
        const auto& a = targets[m_random.Range(0, targets.Count())];
        const auto& b = targets[m_random.Range(0, targets.Count())];
        const auto& chosen = m_taps[a.path] <= m_taps[b.path] ? a : b;
        ++m_taps[chosen.path];
        return chosen;
    }

    /// From pixels to design units, as `tap-at` takes them.
    static Vec2 ToDesign(const View::Target& target) {
        const Vec2 origin = View::ToPixels({});
        return (target.position - origin) / (View::ToPixels({1, 1}) - origin);
    }

    void Tap(const View::Target& target, string_view why = "") {
        const Vec2 at = ToDesign(target);
        Do(fmt::format("tap-at {:.1f} {:.1f}  # {}{}", at.x, at.y, target.path, why));
    }

    void Move(const View::Target& target) {
        const Vec2 at = ToDesign(target);
        const int roll = m_random.Range(0, 100);
        if (roll < 3) {
            Do("key Back");
        } else if (roll < 4) {
            Do("suspend");
            Do("resume");
        } else if (roll < 8) {
            Do(fmt::format("tap-at {:.1f} {:.1f} 0.8  # {}", at.x, at.y, target.path));
        } else if (roll < 16) {
            const Vec2 to = at + Vec2{m_random.Range(-200.f, 200.f), m_random.Range(-200.f, 200.f)};
            Do(fmt::format("drag-at {:.1f} {:.1f} {:.1f} {:.1f} 0.15", at.x, at.y, to.x, to.y));
        } else {
            Tap(target);
            if (roll < 30) Do("type Mio");
        }
    }

    Driver& m_driver;
    RandomGenerator m_random; ///< Its own, so that a replay leaves the game's draws as they were.
    std::ofstream m_script;
    std::map<string, int> m_taps;
    std::set<string> m_scenes;
    std::set<string> m_drawnScenes;
    Streak m_sameTargets;
    Streak m_sameScenes;
    int m_impatientMoves = 0;
};

const Command monkey("monkey", [](Driver& driver, const Line& line) {
    Monkey(driver).Play(static_cast<int>(line.Number(0)));
});

} // namespace
} // namespace kelm::drive
