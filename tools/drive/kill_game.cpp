// Kills the game where the script says, at a moment that the run's seed draws, as a phone ends an app that
// it has to: nothing is saved, closed or said goodbye to.

#include "bad_network.h"
#include "driver.h"

#include "platform/scene/random.h"
#include "platform/scene/scenes.h"

#include <fmt/ranges.h>

#include <cstdio>
#include <unistd.h>

namespace kelm::drive {
namespace {

/// `kill-game SECONDS`: plays on for a part of SECONDS of game time drawn from the run's seed, then ends the
/// process at once. The script goes on after its next `restart`, on the same data. Under a bad network the
/// proxy draws the moment, from the seed of its faults, which `scripts/kills` varies.
void KillGame(Driver& driver, const Line& line) {
    const float most = line.Number(0);
    driver.Wait(driver.Trouble() ? driver.Trouble()->DrawMoment(most) : Random::Range(0.f, most));
    fmt::print(stderr, "the game is killed by the script, in {}\n", fmt::join(Scenes::LoadedNames(), " "));
    std::fflush(nullptr); // The driver's own log; the game's state is left as it stands.
    _exit(KILLED_BY_SCRIPT);
}

const Command KILL_GAME("kill-game", KillGame);

} // namespace
} // namespace kelm::drive
