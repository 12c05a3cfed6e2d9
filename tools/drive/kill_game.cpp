// Kills the game where the script says, at a moment that the run's seed draws, as a phone ends an app that
// it has to: nothing is saved, closed or said goodbye to.

#include "driver.h"

#include "platform/scene/random.h"

#include <cstdio>
#include <unistd.h>

namespace kelm::drive {
namespace {

/// `kill-game SECONDS`: plays on for a part of SECONDS of game time drawn from the run's random source, then
/// ends the process at once. The script goes on after its next `restart`, on the same data.
void KillGame(Driver& driver, const Line& line) {
    driver.Wait(Random::Range(0.f, line.Number(0)));
    fmt::print(stderr, "the game is killed by the script\n");
    std::fflush(nullptr); // The driver's own log; the game's state is left as it stands.
    _exit(KILLED_BY_SCRIPT);
}

const Command KILL_GAME("kill-game", KillGame);

} // namespace
} // namespace kelm::drive
