// Values that one player of a journey of several hands to another, as a producer reads out her game ID: the
// parts share the folder that KELM_SHARED_SERVER names.

#include "driver.h"

#include "platform/input/input.h"
#include "userdata/managers/mng_player_data.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace kelm::drive {
namespace {

string ToldFile(const Line& line, const string& name) {
    const char* shared = std::getenv("KELM_SHARED_SERVER");
    if (!shared) Throw(ErrorKind::Argument, "{} needs a journey of several players", line.command);
    return fmt::format("{}/told-{}", shared, name);
}

/// `tell PROBE [NAME]`: leaves the probe's value for the other players, under its name or the one given, so
/// that several players can each tell their own.
void Tell(Driver&, const Line& line) {
    const string file = ToldFile(line, line.arguments.size() > 1 ? line.Text(1) : line.Text(0));
    std::ofstream(file + ".part") << Probe::Read(line.Text(0));
    std::filesystem::rename(file + ".part", file);
}

/// `type-told NAME [s]`: waits until another player has told the value of that name, for 600 s at most, and
/// types it.
void TypeTold(Driver& driver, const Line& line) {
    const string file = ToldFile(line, line.Text(0));
    if (!driver.StepUntil([&] { return std::filesystem::exists(file); }, line.NumberOr(1, 600)))
        Throw(ErrorKind::Argument, "nobody told {}", line.Text(0));
    string value;
    std::getline(std::ifstream(file), value);
    Input::PostText(value);
    driver.Step();
}

/// `mark NAME`: tells the others that this player has come so far, under that name.
void Mark(Driver&, const Line& line) {
    const string file = ToldFile(line, line.Text(0));
    std::ofstream(file + ".part").flush();
    std::filesystem::rename(file + ".part", file);
}

/// `hitch-until-told NAME [s]`: one long frame, as `hitch` plays, that lasts until another player has told
/// that name, for 600 s at most: a game that stalls, as while it loads, for as long as the others need to see
/// it stalled.
void HitchUntilTold(Driver& driver, const Line& line) {
    const string file = ToldFile(line, line.Text(0));
    const auto begun = std::chrono::steady_clock::now();
    const auto deadline = begun + std::chrono::duration<double>(line.NumberOr(1, 600));
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() > deadline)
            Throw(ErrorKind::Argument, "nobody told {}", line.Text(0));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    driver.Step(std::chrono::duration<float>(std::chrono::steady_clock::now() - begun).count());
}

const Command TELL("tell", Tell);
const Command MARK("mark", Mark);
const Command HITCH_UNTIL_TOLD("hitch-until-told", HitchUntilTold);
const Command TYPE_TOLD("type-told", TypeTold);
const Probe GAME_ID("game-id", [] { return MngPlayerData::PlayerId(); });

} // namespace
} // namespace kelm::drive
