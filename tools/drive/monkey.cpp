// `monkey TAPS` plays at random, and on a failure prints the script that leads there.

#include "driver.h"
#include "view.h"

#include "main/game.h"
#include "platform/scene/random.h"
#include "platform/scene/scenes.h"

#include <fmt/ranges.h>

namespace kelm::drive {
namespace {

class Monkey {
public:
    explicit Monkey(Driver& driver)
        : m_driver(driver), m_random(RandomGenerator(Random::Shared()).NextBits()) {}

    void Play(int moves) {
        try {
            for (int i = 0; i < moves; ++i) Move();
        } catch (const std::exception&) {
            fmt::print("# In place of `monkey`, with the same seed:\n{}", m_script);
            throw;
        }
        fmt::print("scenes reached: {}\n", fmt::join(m_scenes, " "));
    }

private:
    void Do(const string& command) {
        m_script += command + "\n";
        m_driver.Run(ParseScript(command, "monkey").front());
    }

    /// Mostly waits for the game to listen, but now and then taps into a transition.
    List<View::Target> AwaitTargets() {
        const bool isPatient = m_random.Range(0, 4) != 0;
        for (float waited = 0; waited < Driver::PATIENCE; waited += 0.25f) {
            const bool takesInput = Game::TakesInput();
            if (takesInput) m_impatientMoves = 0;
            if (takesInput || (!isPatient && ++m_impatientMoves < 20)) {
                if (auto targets = View::Targets(); !targets.empty()) return targets;
            }
            Do("wait 0.25");
        }
        Throw(ErrorKind::InvalidOperation, "the screen took no input for {} s", Driver::PATIENCE);
    }

    /// Prefers what it has tapped least, so that it gets deeper than the first menu.
    const View::Target& Choose(const List<View::Target>& targets) {
        const auto& a = targets[m_random.Range(0, targets.Count())];
        const auto& b = targets[m_random.Range(0, targets.Count())];
        const auto& chosen = m_taps[a.path] <= m_taps[b.path] ? a : b;
        ++m_taps[chosen.path];
        return chosen;
    }

    void Move() {
        const View::Target target = Choose(AwaitTargets());
        for (const string& scene : Scenes::LoadedNames()) m_scenes.insert(scene);
        const Vec2 origin = View::ToPixels({}),
                   at = (target.position - origin) / (View::ToPixels({1, 1}) - origin);
        const int roll = m_random.Range(0, 100);
        if (roll < 4) {
            Do("back");
        } else if (roll < 8) {
            Do(fmt::format("tap-at {:.1f} {:.1f} 0.8  # {}", at.x, at.y, target.path));
        } else if (roll < 16) {
            const Vec2 to = at + Vec2{m_random.Range(-200.f, 200.f), m_random.Range(-200.f, 200.f)};
            Do(fmt::format("drag-at {:.1f} {:.1f} {:.1f} {:.1f} 0.15", at.x, at.y, to.x, to.y));
        } else {
            Do(fmt::format("tap-at {:.1f} {:.1f}  # {}", at.x, at.y, target.path));
            if (roll < 30) Do("type Mio");
        }
        Do(fmt::format("wait {:.2f}", m_random.Range(0.f, 0.4f)));
    }

    Driver& m_driver;
    RandomGenerator m_random; ///< Its own, so that a replay leaves the game's draws as they were.
    string m_script;
    std::map<string, int> m_taps;
    std::set<string> m_scenes;
    int m_impatientMoves = 0;
};

const Command monkey("monkey", [](Driver& driver, const Line& line) {
    Monkey(driver).Play(static_cast<int>(line.Number(0)));
});

} // namespace
} // namespace kelm::drive
