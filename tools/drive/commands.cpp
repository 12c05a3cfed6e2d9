// The commands of a journey; docs/testing.md describes them.

#include "driver.h"
#include "view.h"

#include "app/errors/local_error_dialog_scene.h"
#include "base/log.h"
#include "base/type_info.h"
#include "core/kelm_utils.h"
#include "core/settings/mng_server_info.h"
#include "doors/scene_door.h"
#include "main/game.h"
#include "platform/device/folders.h"
#include "platform/device/wall_clock.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/canvas.h"
#include "userdata/managers/mng_authentication.h"

#include <filesystem>
#include <fstream>

namespace kelm::drive {
namespace {

/// Seconds for which an expectation waits: long enough for a dialog to slide in or out.
constexpr float GRACE = 3;
/// Of a look, the share of pixels that may differ from the reference: a moved label or a missing panel is
/// more.
constexpr double DEFAULT_LOOK_SHARE = 0.005;

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> complaint, Args&&... args) {
    if (!holds) Throw(ErrorKind::InvalidOperation, complaint, std::forward<Args>(args)...);
}

/// Waits until a target has come to rest and the game takes taps, and gives its position.
Vec2 AwaitTarget(Driver& driver, const string& name, bool needsGate = true) {
    optional<Vec2> last;
    const bool found = driver.StepUntil([&] {
        const auto target = !needsGate || Game::TakesInput() ? View::Find(name) : std::nullopt;
        const bool isAtRest = target && last && glm::distance(*last, target->position) < 1;
        last = target ? optional(target->position) : std::nullopt;
        return isAtRest;
    });
    Require(found, "\"{}\" could not be tapped", name);
    return *last;
}

/// Waits until the costume list's row of that costume has come to rest and the game takes taps.
Vec2 AwaitCostumeRow(Driver& driver, const string& costumeName) {
    optional<Vec2> last;
    const bool found = driver.StepUntil([&] {
        const auto row = Game::TakesInput() ? View::CostumeRow(costumeName) : std::nullopt;
        const bool isAtRest = row && last && glm::distance(*last, *row) < 1;
        last = row;
        return isAtRest;
    });
    Require(found, "no costume row shows \"{}\"", costumeName);
    return *last;
}

Vec2 PointOf(const Line& line, size_t index) {
    return View::ToPixels({line.Number(index), line.Number(index + 1)});
}

/// A hover steers a VR head by its share of the window, so it is given on the design screen stretched over
/// the window: the same head turn at 16:9 and at 4:3.
Vec2 StretchedPointOf(const Line& line, size_t index) {
    const Vec2 design(Canvas::DESIGN_WIDTH, Canvas::DESIGN_HEIGHT);
    const Vec2 window(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    return (Vec2(line.Number(index), line.Number(index + 1)) / design + 0.5f) * window;
}

/// What a condition is called in a script: `text T`, `scene S`, `target T` or `positive VALUE`.
/// Kept in a file, so that it outlasts a `restart`.
string MemoryOf(const string& probe) {
    return fmt::format("{}/remembered-{}", string(Folders::Data()), probe);
}

string Remembered(const string& probe) {
    string value;
    Require(bool(std::getline(std::ifstream(MemoryOf(probe)), value)), "{} was not remembered", probe);
    return value;
}

/// `remembered NAME` holds once `remember NAME` has run, over restarts too; `above NAME` once the value has
/// grown past the one remembered.
bool Holds(const string& kind, const string& name) {
    if (kind.starts_with("no-")) return !Holds(kind.substr(3), name);
    if (kind == "text") return View::Shows(name);
    if (kind == "target") return View::Find(name).has_value();
    if (kind == "positive") return std::stod(Probe::Read(name)) > 0;
    if (kind == "remembered") return std::filesystem::exists(MemoryOf(name));
    if (kind == "above") return std::stod(Probe::Read(name)) > std::stod(Remembered(name));
    Require(kind == "scene", "there is no condition {}", kind);
    return Scenes::IsLoaded(name);
}

void Await(Driver& driver, const Line& line, float seconds) {
    const string kind = line.command.substr(line.command.find('-') + 1);
    const bool held = driver.StepUntil([&] { return Holds(kind, line.Text(0)); }, line.NumberOr(1, seconds));
    Require(held, "that did not come true");
}

void WaitFor(Driver& driver, const Line& line) {
    Await(driver, line, Driver::PATIENCE);
}

void ExpectSoon(Driver& driver, const Line& line) {
    Await(driver, line, GRACE);
}

void WaitScene(Driver& driver, const Line& line) {
    const auto isReady = [&] { return Scenes::IsLoaded(line.Text(0)) && Game::TakesInput(); };
    Require(driver.StepUntil(isReady, line.NumberOr(1, Driver::PATIENCE)),
            "the scene is not loaded, or takes no taps");
}

/// `start-scene S [s]`: opens the scene by its type alone, as `--scene S` starts it, and waits as
/// `wait-scene`.
void StartScene(Driver& driver, const Line& line) {
    const optional<SceneType> scene = ParseEnum<SceneType>(line.Text(0));
    Require(scene.has_value(), "there is no scene named {}", line.Text(0));
    driver.StepUntil(Game::TakesInput, GRACE);
    SceneDoors::LoadByType(*scene);
    WaitScene(driver, line);
    Require(!LocalErrorDialogScene::IsError(), "the error dialog is open");
}

/// `until CONDITION NAME COMMAND...` repeats commands, parted by ";", for ten minutes of game time at most.
void Until(Driver& driver, const Line& line) {
    constexpr float PAUSE = 0.2f;
    List<Line> body{{.place = line.place}};
    for (const string& word : line.arguments | std::views::drop(2))
        word == ";" ? body.push_back({.place = line.place}) : body.back().arguments.push_back(word);
    for (float waited = 0; !Holds(line.Text(0), line.Text(1)); waited += PAUSE) {
        Require(waited < 600, "that did not come true");
        for (const Line& command : body) driver.Run(command.Rest(0));
        driver.Wait(PAUSE);
    }
}

/// `tap-any A B ...` taps the first of the targets that is there and at rest over a frame, if any is. One
/// that still slides in is passed by: its dialog may not show yet what the script waits to read.
void TapAny(Driver& driver, const Line& line) {
    List<optional<View::Target>> before;
    for (const string& name : line.arguments) before.push_back(View::Find(name));
    if (std::ranges::none_of(before, [](const auto& target) { return target.has_value(); })) return;
    driver.Step();
    for (size_t i = 0; i < before.size(); ++i) {
        const auto target = View::Find(line.arguments[i]);
        const bool isAtRest = target && before[i] && glm::distance(target->position, before[i]->position) < 1;
        if (isAtRest) return driver.Press(target->position);
    }
}

/// `expect NAME [<|>|!=] VALUE`; the value "remembered" is what `remember NAME` saw.
void Expect(Driver&, const Line& line) {
    const string actual = Probe::Read(line.Text(0));
    const string relation = line.arguments.size() > 2 ? line.Text(1) : "==";
    const string wanted =
        line.arguments.back() == "remembered" ? Remembered(line.Text(0)) : line.arguments.back();
    const bool holds = relation == "<"    ? std::stod(actual) < std::stod(wanted)
                       : relation == ">"  ? std::stod(actual) > std::stod(wanted)
                       : relation == "!=" ? actual != wanted
                                          : actual == wanted;
    Require(holds, "{} is {}, not {} {}", line.Text(0), actual, relation, wanted);
}

/// A server that several players share is restarted by whoever started it: `tests/journeys/together` watches
/// the folder that KELM_SHARED_SERVER names, and takes a file "restart" there away once the server is back.
void RestartSharedServer(Driver& driver, const char* folder) {
    const string request = string(folder) + "/restart";
    std::ofstream(request) << '\n';
    Require(driver.StepUntil([&] { return !std::filesystem::exists(request); }),
            "the shared server was not restarted");
}

void ControlServer(Driver& driver, const Line& line) {
    const Line order = line.Rest(0);
    if (order.command == "restart") {
        if (const char* shared = std::getenv("KELM_SHARED_SERVER"))
            return RestartSharedServer(driver, shared);
        driver.Server().Kill();
        return driver.Server().Start(order.arguments);
    }
    if (order.command == "start") return driver.Server().Start(order.arguments);
    if (order.command == "stop") return driver.Server().Kill();
    Require(order.command == "pause" || order.command == "resume", "a server cannot {}", order.command);
    driver.Server().SetPaused(order.command == "pause");
}

/// Moves the game's and the server's clocks ahead together, so that what ends with time ends now: the game's
/// at once, the server's by starting it again at the new time, on the same data.
void ForwardClocks(Driver& driver, const Line& line) {
    const auto seconds = static_cast<i64>(line.Number(0));
    Require(seconds > 0, "the clocks go forward only");
    Require(WallClock::HeldAt.has_value(), "the clocks can be moved only on a server of the driver's own");
    *WallClock::HeldAt += seconds;
    MngServerInfo::SetUnixTime(MngServerInfo::NowUt() + seconds);
    driver.Server().Restart();
}

void PressKey(Driver& driver, Key key) {
    Input::PostKey(key);
    driver.Wait(4 * Driver::STEP);
}

const Command COMMANDS[] = {
    {"tap", [](Driver& d, const Line& l) { d.Press(AwaitTarget(d, l.Text(0))); }},
    {"tap-now", [](Driver& d, const Line& l) { d.Press(AwaitTarget(d, l.Text(0), false)); }},
    {"tap-at", [](Driver& d, const Line& l) { d.Press(PointOf(l, 0), l.NumberOr(2, 0)); }},
    {"tap-any", TapAny},
    // A costume's row of the costume screen's list, found by the picture it shows.
    {"tap-costume", [](Driver& d, const Line& l) { d.Press(AwaitCostumeRow(d, l.Text(0))); }},
    {"hold", [](Driver& d, const Line& l) { d.Press(AwaitTarget(d, l.Text(0)), l.NumberOr(1, 1)); }},
    {"drag",
     [](Driver& d, const Line& l) {
         const Vec2 from = AwaitTarget(d, l.Text(0));
         d.Drag(from, from + PointOf(l, 1) - View::ToPixels({}), l.NumberOr(3, 0.3f));
     }},
    {"drag-at", [](Driver& d, const Line& l) { d.Drag(PointOf(l, 0), PointOf(l, 2), l.NumberOr(4, 0.3f)); }},
    {"pan-at", [](Driver& d, const Line& l) { d.Pan(PointOf(l, 0), PointOf(l, 2), l.NumberOr(4, 0.3f)); }},
    {"wheel",
     [](Driver& d, const Line& l) {
         Input::PostHover(AwaitTarget(d, l.Text(0)));
         Input::PostWheel(l.Number(1));
         d.Step();
         Input::PostHover(std::nullopt);
     }},
    {"hover",
     [](Driver& d, const Line& l) {
         if (l.Text(0) == "off") {
             Input::PostHover(std::nullopt);
         } else {
             Input::PostHover(StretchedPointOf(l, 0));
         }
         d.Step();
     }},
    {"type",
     [](Driver& d, const Line& l) {
         Input::PostText(l.Text(0));
         d.Step();
     }},
    {"key",
     [](Driver& d, const Line& l) {
         Key key{};
         Require(ParseText(TypeOf<Key>(), l.Text(0), &key), "there is no such key");
         PressKey(d, key);
     }},
    {"back",
     [](Driver& d, const Line&) {
         d.StepUntil(Game::TakesInput, GRACE);
         PressKey(d, Key::Back);
     }},

    {"wait", [](Driver& d, const Line& l) { d.Wait(l.Number(0)); }},
    {"hitch", [](Driver& d, const Line& l) { d.Step(l.Number(0)); }},
    {"wait-scene", WaitScene},
    {"start-scene", StartScene},
    {"wait-no-scene", WaitFor},
    {"wait-text", WaitFor},
    {"wait-no-text", WaitFor},
    {"wait-target", WaitFor},
    {"until", Until},
    {"if",
     [](Driver& d, const Line& l) {
         if (Holds(l.Text(0), l.Text(1))) d.Run(l.Rest(2));
     }},

    {"expect-text", ExpectSoon},
    {"expect-no-text", ExpectSoon},
    {"expect-scene", ExpectSoon},
    {"expect-no-scene", ExpectSoon},
    {"expect-target", ExpectSoon},
    {"expect-no-target", ExpectSoon},
    {"expect", Expect},
    {"remember",
     [](Driver&, const Line& l) { std::ofstream(MemoryOf(l.Text(0))) << Probe::Read(l.Text(0)) << '\n'; }},
    {"allow-error", [](Driver& d, const Line& l) { d.AllowError(l.Text(0)); }},

    {"dump", [](Driver&, const Line&) { fmt::print("{}", View::Describe()); }},
    {"print",
     [](Driver&, const Line& l) {
         fmt::print("{} = {}\n", l.Text(0), Probe::Read(l.Text(0)));
         std::fflush(stdout);
     }},
    {"shot", [](Driver& d, const Line& l) { d.Shot(l.Text(0)); }},
    {"look",
     [](Driver& d, const Line& l) { d.Look(l.Text(0), l.NumberOr(1, 100 * DEFAULT_LOOK_SHARE) / 100); }},
    {"size",
     [](Driver& d, const Line& l) {
         Screen::SetSize(static_cast<int>(l.Number(0)), static_cast<int>(l.Number(1)));
         d.Step();
     }},
    {"stories", [](Driver&, const Line& l) { KelmUtils::SetIsDisableAdv(l.Text(0) == "off"); }},
    // A fault of the game's own, as a broken asset or script would log it: the error dialog takes over.
    {"log-error", [](Driver&, const Line& l) { Log::Error("{}", l.Text(0)); }},
    {"suspend", [](Driver&, const Line&) { Frame::SetApplicationPaused(true); }},
    {"resume", [](Driver&, const Line&) { Frame::SetApplicationPaused(false); }},
    {"server", ControlServer},
    {"clock-forward", ForwardClocks},
    // As the developers' entry screen does: the next start at the title makes a new account.
    {"forget-account", [](Driver&, const Line&) { MngAuthentication::DeleteUser(); }},
};

} // namespace
} // namespace kelm::drive
