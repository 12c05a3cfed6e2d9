// `monkey MOVES` plays at random. It fails when the game logs an error, or when a player would be stuck.

#include "monkey.h"

#include "core/settings/config_manager.h"
#include "main/game.h"
#include "platform/scene/scenes.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fmt/ranges.h>

namespace kelm::drive {
namespace {

/// Seconds of a screen that listens but shows nothing to tap, after which a player tries a double tap on it:
/// what brings back a menu that was hidden to look at the model alone.
constexpr float DOUBLE_TAP_AFTER_SECONDS = 2;
/// Moves after which the same things to tap, or the same scenes, mean that there is no way on.
constexpr int MAX_MOVES_ON_SAME_TARGETS = 400;
constexpr int MAX_MOVES_IN_SAME_SCENES = 2500;
/// How often a player taps what the tutorial points at; the other moves try what the tutorial holds.
constexpr int FOLLOW_POINTER_PERCENT = 80;
/// How often a player with company taps what the room, the live or the result itself offers, rather than
/// what covers it or leads away, such as a header's buttons.
constexpr int FOLLOW_ROOM_PERCENT = 80;
/// How often a player in a room with others presses what starts the live, when it is there: often enough that
/// every member is ready at once before long, as players get on with it.
constexpr int START_PERCENT = 20;
/// Moves that a player makes in a room that nobody else is in before she leaves it.
constexpr int PATIENT_MOVES = 60;
/// How much rarer a trip to the background is in a live of several, which a player who has waited for the
/// others to be ready seldom leaves: a trip gives the live up, and at one move in a hundred few lives would
/// reach their result.
constexpr int LIVE_TRIPS_RARER = 10;
/// How often a player alone in a free live, a free battle or a ten-idol live only watches it for a second, as
/// a player who has set the live to play itself does, so that the song reaches its end and its result now and
/// then.
constexpr int WATCH_PERCENT = 80;
/// How often a move, where the screen offers something not tapped yet, tries that.
constexpr int UNTRIED_PERCENT = 50;
/// What pauses a live, beside the back key.
constexpr std::string_view PAUSE_BUTTON = "pauseButtonUI";
/// The lives of one player that random play watches rather than pausing at once.
constexpr std::array SOLO_LIVES{"FreeLiveScene", "FreeLiveBattleScene", "TenIdolLiveScene"};
/// The developers' tests that have no way back: a developer who has tried one closes the game, and so does
/// random play once it has played there as long as it plays anywhere, rather than call her stuck.
constexpr std::array DEAD_ENDS{"LiveTest", "MovieTest", "CallTest", "CyalumeTest"};
/// The servers that a drive plays against; the developers' list offers others, which are not there, and a
/// developer who picked one closes the game at the title, whose downloads fail.
constexpr std::array PLAYED_SERVERS{SERVER_TYPE::VELDRASK, SERVER_TYPE::OFF_LINE};
/// Meetings in a row that find nobody, after which the others are taken to be out of reach.
constexpr int MAX_FAILED_MEETINGS = 20;
/// Moves at random between two meetings that found nobody.
constexpr int MOVES_BETWEEN_MEETINGS = 5;

} // namespace

Monkey::Monkey(Driver& driver) : m_driver(driver), m_random(RandomGenerator(Random::Shared()).NextBits()) {
    std::filesystem::create_directories(driver.ShotFolder());
    m_script.open(driver.ShotFolder() + "/monkey.steps");
}

void Monkey::Play(int moves, Company* company) {
    m_company = company;
    int failedMeetings = 0;
    int meetings = 0;
    int aloneMoves = 0;
    while (Moves() < moves) {
        if (company && company->IsTogether() && company->IsAlone()) {
            // Nobody comes once the others have parted, and she does not wait for ever.
            if (++aloneMoves > PATIENT_MOVES || company->IsOver()) {
                company->GiveUp(*this);
                aloneMoves = 0;
                continue;
            }
            const List<View::Target> targets = AwaitTargets();
            CheckProgress(targets);
            MoveAmong(targets, company->Own(targets));
            ++m_aloneMoves;
            continue;
        }
        aloneMoves = 0;
        if (company && !company->IsTogether()) {
            if (company->IsOver()) break;
            ++meetings;
            if (company->Meet(*this)) {
                failedMeetings = 0;
                continue;
            }
            if (++failedMeetings > MAX_FAILED_MEETINGS)
                Throw(ErrorKind::InvalidOperation, "stuck: {} meetings in a row found nobody",
                      failedMeetings);
            for (int i = 0; i < MOVES_BETWEEN_MEETINGS && !company->IsTogether(); ++i) MoveAtRandom();
            continue;
        }
        const List<View::Target> targets = AwaitTargets();
        if (!company && IsAtDeadEnd()) {
            fmt::print(
                "ended after {} moves at a dead end: a test that has no way back, or an absent server\n",
                Moves());
            break;
        }
        CheckProgress(targets);
        if (company) {
            MoveAmong(targets, company->Own(targets), company->Starters(targets));
        } else {
            MoveAmong(targets);
        }
        CountMove(company != nullptr);
    }
    if (company) company->Part(*this);
    fmt::print("scenes reached: {}\n", fmt::join(m_scenes, " "));
    if (company) {
        fmt::print("moves: {} together, {} alone in a room, {} elsewhere, {} meetings\n", m_togetherMoves,
                   m_aloneMoves, m_otherMoves, meetings);
    }
    // Out before the exit, where the leak checker's tracer may crash and take what is buffered with it.
    std::fflush(stdout);
}

void Monkey::MoveAtRandom() {
    const List<View::Target> targets = AwaitTargets();
    CheckProgress(targets);
    MoveAmong(targets);
    CountMove(false);
}

void Monkey::MoveAmong(const List<View::Target>& targets, const List<View::Target>& own,
                       const List<View::Target>& starters) {
    const List<View::Target> pointed = View::Pointed(targets);
    if (!pointed.empty() && m_random.Range(0, 100) < FOLLOW_POINTER_PERCENT)
        Tap(Choose(pointed), ", pointed at");
    else if (!starters.empty() && m_random.Range(0, 100) < START_PERCENT)
        Tap(Choose(starters), ", to start");
    else if (!own.empty() && m_random.Range(0, 100) < FOLLOW_ROOM_PERCENT)
        Move(Choose(own));
    else if (!m_company && IsLive() && m_random.Range(0, 100) < WATCH_PERCENT)
        Do("wait 1  # watches the live");
    else
        Move(Choose(targets));
    Do(fmt::format("wait {:.2f}", m_random.Range(0.f, 0.4f)));
    DrawNewScenes();
}

void Monkey::Do(const string& command) {
    m_script << command << std::endl;
    m_driver.Run(ParseScript(command, "monkey").front());
}

bool Monkey::AwaitFor(const Func<bool()>& isDone, float seconds) {
    constexpr float PAUSE = 0.25f;
    for (float waited = 0; !isDone(); waited += PAUSE) {
        if (waited >= seconds) return false;
        Do(fmt::format("wait {}", PAUSE));
        NoteScenes();
    }
    return true;
}

bool Monkey::TapNamed(const string& name, float seconds) {
    optional<View::Target> last;
    const bool found = AwaitFor(
        [&] {
            const auto target = Game::TakesInput() ? View::Find(name) : std::nullopt;
            const bool isAtRest = target && last && glm::distance(last->position, target->position) < 1;
            last = target;
            return isAtRest;
        },
        seconds);
    if (!found) return false;
    Tap(*last, ", to meet");
    CountMove(false);
    return true;
}

/// Mostly waits for the game to listen, but now and then taps into a transition.
List<View::Target> Monkey::AwaitTargets() {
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

void Monkey::DoubleTap() {
    const Vec2 at{m_random.Range(-400.f, 400.f), m_random.Range(-250.f, 250.f)};
    const string tap = fmt::format("tap-at {:.1f} {:.1f}  # double tap", at.x, at.y);
    Do(tap);
    Do("wait 0.1");
    Do(tap);
}

void Monkey::CheckProgress(const List<View::Target>& targets) {
    string paths;
    for (const View::Target& target : targets) paths += target.path;
    if (m_sameTargets.Extend(paths) > MAX_MOVES_ON_SAME_TARGETS)
        Throw(ErrorKind::InvalidOperation, "stuck: no tap changes what can be tapped");
    if (m_sameScenes.Extend(fmt::to_string(fmt::join(Scenes::LoadedNames(), " "))) > MAX_MOVES_IN_SAME_SCENES)
        Throw(ErrorKind::InvalidOperation, "stuck: no tap leads to another scene");
}

bool Monkey::IsAtDeadEnd() const {
    const bool isAtAbsentServer =
        Scenes::IsLoaded("TitleScene") &&
        std::ranges::find(PLAYED_SERVERS, ConfigManager::ServerType()) == PLAYED_SERVERS.end();
    return m_sameScenes.Length() >= MAX_MOVES_IN_SAME_SCENES - 1 &&
           (isAtAbsentServer ||
            std::ranges::any_of(DEAD_ENDS, [](const char* scene) { return Scenes::IsLoaded(scene); }));
}

void Monkey::NoteScenes() {
    for (const string& scene : Scenes::LoadedNames()) m_scenes.insert(scene);
}

/// Drawing is too slow for every frame, so each scene is drawn once, when it first takes taps.
void Monkey::DrawNewScenes() {
    NoteScenes();
    if (!Game::TakesInput()) return;
    string newest;
    for (const string& scene : Scenes::LoadedNames()) {
        if (m_drawnScenes.insert(scene).second) newest = scene;
    }
    if (!newest.empty()) Do(fmt::format("shot monkey_{}.png", newest));
}

/// Prefers what it has tapped least, so that it gets deeper than the first menu: half the time what it has
/// not tried yet, when the screen offers that, as a player tries the buttons she has not pressed.
const View::Target& Monkey::Choose(const List<View::Target>& targets) {
    List<const View::Target*> untried;
    for (const View::Target& target : targets)
        if (!m_taps.contains(target.path)) untried.push_back(&target);
    if (!untried.empty() && m_random.Range(0, 100) < UNTRIED_PERCENT) {
        const View::Target& chosen = *untried[m_random.Range(0, untried.Count())];
        ++m_taps[chosen.path];
        return chosen;
    }
    const auto& a = targets[m_random.Range(0, targets.Count())];
    const auto& b = targets[m_random.Range(0, targets.Count())];
    const auto& chosen = m_taps[a.path] <= m_taps[b.path] ? a : b;
    ++m_taps[chosen.path];
    return chosen;
}

namespace {

/// From pixels to design units, as `tap-at` takes them.
Vec2 ToDesign(const View::Target& target) {
    const Vec2 origin = View::ToPixels({});
    return (target.position - origin) / (View::ToPixels({1, 1}) - origin);
}

} // namespace

void Monkey::Tap(const View::Target& target, string_view why) {
    const Vec2 at = ToDesign(target);
    Do(fmt::format("tap-at {:.1f} {:.1f}  # {}{}", at.x, at.y, target.path, why));
}

bool Monkey::IsLive() const {
    if (m_company) return m_company->IsLive();
    return std::ranges::any_of(SOLO_LIVES, [](const char* scene) { return Scenes::IsLoaded(scene); });
}

void Monkey::Move(const View::Target& target) {
    // The pause button pauses the live as the back key does, and is as rare in a live of one player: a pause
    // is the way to retire it.
    if (!m_company && IsLive() && target.path.ends_with(PAUSE_BUTTON) &&
        m_random.Range(0, LIVE_TRIPS_RARER) != 0)
        return Do("wait 1  # watches the live");
    const Vec2 at = ToDesign(target);
    const int roll = m_random.Range(0, 100);
    // In a live the back key pauses it, and the pause offers to retire; solo, it is as rare as a trip.
    if (roll < 3 && (m_company || !IsLive() || m_random.Range(0, LIVE_TRIPS_RARER) == 0)) {
        Do("key Back");
    } else if (roll < 3) {
        Tap(target);
    } else if (roll < 4 && (!IsLive() || m_random.Range(0, LIVE_TRIPS_RARER) == 0)) {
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

namespace {

const Command monkey("monkey", [](Driver& driver, const Line& line) {
    Monkey(driver).Play(static_cast<int>(line.Number(0)));
});

} // namespace
} // namespace kelm::drive
