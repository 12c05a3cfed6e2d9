// `monkey-together MOVES PLAYER` plays at random with other players on one server: the first
// player opens the rooms, by a way that its moves draw and that it leaves for the others in the folder that
// KELM_SHARED_SERVER names; every player meets there and plays at random inside the room, its live and its
// result, and goes to meet again once it is out. At the end each leaves the rooms, and game and server must
// agree on its account. scripts/monkey-together starts the server and the players.

#include "account_check.h"
#include "monkey.h"

#include "main/game.h"
#include "platform/net/network.h"
#include "platform/scene/scenes.h"

#include <array>
#include <filesystem>

namespace kelm::drive {
namespace {

/// Where several players are together: the rooms, the lives of several and their results.
constexpr std::array TOGETHER_SCENES = {
    "CoopRoomHostScene",   "CoopRoomGuestScene",    "BattleRoomScene", "LiveVsScene",
    "CoopLiveScene",       "CoopLiveUIScene",       "BattleLiveScene", "BattleLiveUIScene",
    "CoopLiveResultScene", "BattleLiveResultScene",
};

/// The ways in which players meet.
enum class Way { CoopSearch, CoopPassword, FreeMatch, GameId };
constexpr std::array WAY_NAMES = {"room-search", "password", "free-match", "game-id"};
/// What the board says once the first player has parted.
constexpr string_view OVER = "over";

/// Seconds of game time for which a player looks for the first player's room before she tries again.
constexpr float SEARCH_SECONDS = 150;
/// What taps lead from anywhere out of the rooms to the lobby: closing what greets or asks, a search's wait,
/// the result pages, the way back, and the footer's home. The first of them that is there is tapped.
constexpr std::array TO_LOBBY = {"OK",           "Next",    "Not Now",       "Close",
                                 "Cancel",       "hitUI",   "closeButtonUI", "Multiplayer",
                                 "backButtonUI", "Produce", "home"};
/// What takes a page's change or leaves it, on pages opened over a room.
constexpr std::array<string_view, 5> WAYS_BACK = {"backButtonUI", "closeButtonUI", "cancelButtonUI",
                                                  "decideButtonUI", "okButtonUI"};
/// What leaves a room, a live's result or their dialogs at the end.
constexpr std::array<string_view, 5> OUT_OF_ROOMS = {"OK", "Not Now", "Next", "Leave", "leaveButtonUI"};

struct Meeting {
    int number = 0;
    Way way = Way::CoopSearch;
    string password;

    string ToString() const { return fmt::format("{} {} {}", number, WAY_NAMES[size_t(way)], password); }

    static optional<Meeting> Parse(const string& text) {
        std::istringstream words(text);
        Meeting meeting;
        string way;
        if (!(words >> meeting.number >> way)) return std::nullopt;
        const auto found = std::ranges::find(WAY_NAMES, way);
        if (found == WAY_NAMES.end()) return std::nullopt;
        meeting.way = Way(found - WAY_NAMES.begin());
        words >> meeting.password;
        return meeting;
    }
};

class Together : public Company {
public:
    explicit Together(int player) : m_player(player) {
        const char* shared = std::getenv("KELM_SHARED_SERVER");
        if (!shared)
            Throw(ErrorKind::Argument, "monkey-together needs the folder that KELM_SHARED_SERVER names");
        m_board = string(shared) + "/meeting";
    }

    bool IsTogether() const override {
        return std::ranges::any_of(TOGETHER_SCENES,
                                   [](const char* scene) { return Scenes::IsLoaded(scene); });
    }

    List<View::Target> Own(const List<View::Target>& targets) const override {
        List<View::Target> own;
        for (const View::Target& target : targets) {
            const bool isOwn = std::ranges::any_of(TOGETHER_SCENES, [&](const char* scene) {
                return target.path.starts_with(string(scene) + "/");
            });
            if (isOwn) own.push_back(target);
        }
        if (!own.empty()) return own;
        // A page over the room, such as its card list or costume editor, is left for the room soon, by what
        // takes its change or by the way back.
        for (const View::Target& target : targets) {
            const string_view name = string_view(target.path).substr(target.path.rfind('/') + 1);
            if (std::ranges::count(WAYS_BACK, name) > 0) own.push_back(target);
        }
        return own;
    }

    bool Meet(Monkey& monkey) override {
        const optional<Meeting> meeting = m_player == 1 ? Announce(monkey) : Announced(monkey);
        if (!meeting || !ToLobby(monkey)) return false;
        const bool isHost = m_player == 1;
        fmt::print("meeting {} by {} as {}\n", meeting->number, WAY_NAMES[size_t(meeting->way)],
                   isHost ? "host" : "guest");
        std::fflush(stdout);
        switch (meeting->way) {
        case Way::CoopSearch:
        case Way::CoopPassword:
            return isHost ? OpenCoopRoom(monkey, *meeting) : JoinCoopRoom(monkey, *meeting);
        case Way::FreeMatch: return FreeMatch(monkey);
        case Way::GameId: return isHost ? OpenBattleRoom(monkey) : FindBattleRoom(monkey);
        }
        return false;
    }

    /// The first player opens no more rooms once she has parted, which she says on the board.
    bool IsOver() const override {
        if (m_player == 1 || !std::filesystem::exists(m_board)) return false;
        string line;
        std::getline(std::ifstream(m_board), line);
        return line == OVER;
    }

    void Part(Monkey& monkey) override {
        if (m_player == 1) Post(OVER);
        // A live cannot be left: it plays to its result, which is left once it takes taps.
        constexpr float PARTING_SECONDS = 900;
        const bool isOut = monkey.AwaitFor(
            [&] {
                if (!IsTogether()) return true;
                if (!TapFirst(monkey, OUT_OF_ROOMS)) TapFirst(monkey, WAYS_BACK);
                return false;
            },
            PARTING_SECONDS);
        if (!isOut || !ToLobby(monkey))
            Throw(ErrorKind::InvalidOperation, "stuck: the rooms could not be left at the end");
        monkey.AwaitFor([] { return !Network::IsBusy(); }, 60);
        monkey.Do("wait 3");
        fmt::print("account:{}\n", CheckAccount(monkey.Drive().ServerData()));
    }

private:
    /// The first player draws the next meeting's way, and a password for a locked room.
    optional<Meeting> Announce(Monkey& monkey) {
        Meeting meeting{++m_meetings, Way(monkey.Random().Range(0, int(WAY_NAMES.size()))), ""};
        if (meeting.way == Way::CoopPassword)
            meeting.password = fmt::to_string(monkey.Random().Range(1000, 10000));
        Post(meeting.ToString());
        return meeting;
    }

    void Post(string_view line) const {
        std::ofstream(m_board + ".part") << line << '\n';
        std::filesystem::rename(m_board + ".part", m_board);
    }

    /// The meeting that the first player announced last, once there is one.
    optional<Meeting> Announced(Monkey& monkey) const {
        if (!monkey.AwaitFor([&] { return std::filesystem::exists(m_board); }, SEARCH_SECONDS))
            return std::nullopt;
        string line;
        std::getline(std::ifstream(m_board), line);
        return Meeting::Parse(line);
    }

    /// Taps the first of `names` that is there, if the game takes taps.
    template <class Name, size_t N>
    static bool TapFirst(Monkey& monkey, const std::array<Name, N>& names) {
        if (!Game::TakesInput()) return false;
        for (const Name& name : names) {
            if (const auto target = View::Find(string(name))) {
                monkey.Tap(*target, ", on the way");
                monkey.CountMove(false);
                monkey.Do("wait 0.5");
                return true;
            }
        }
        return false;
    }

    /// To the lobby's top page, where both kinds of room begin; a page that offers nothing of `TO_LOBBY` is
    /// tapped through, as the result pages are.
    bool ToLobby(Monkey& monkey) {
        constexpr float LOBBY_SECONDS = 300;
        int idleRounds = 0;
        float deaf = 0;
        return monkey.AwaitFor(
            [&] {
                if (IsTogether()) return false;
                deaf = Game::TakesInput() ? 0 : deaf + 0.25f;
                if (deaf > Monkey::MAX_IDLE_SECONDS)
                    Throw(ErrorKind::InvalidOperation,
                          "stuck: the screen took no input for {} s on the way to the lobby",
                          Monkey::MAX_IDLE_SECONDS);
                if (Scenes::IsLoaded("MatchingTopScene") && Game::TakesInput() && View::Find("Co-op Live") &&
                    View::Find("Battle Live"))
                    return true;
                if (TapFirst(monkey, TO_LOBBY)) return false;
                if (Game::TakesInput() && ++idleRounds % 8 == 0) {
                    monkey.Do("tap-at 0 -250  # through a page, on the way");
                    monkey.CountMove(false);
                }
                return false;
            },
            LOBBY_SECONDS);
    }

    bool AwaitScene(Monkey& monkey, const char* scene, float seconds = 60) {
        return monkey.AwaitFor([&] { return Scenes::IsLoaded(scene) && Game::TakesInput(); }, seconds);
    }

    bool OpenCoopRoom(Monkey& monkey, const Meeting& meeting) {
        if (!monkey.TapNamed("Co-op Live") || !monkey.TapNamed("Recruit") ||
            !AwaitScene(monkey, "CoopRoomCreateScene"))
            return false;
        if (meeting.way == Way::CoopPassword) {
            if (!monkey.TapNamed("passwordInputUI")) return false;
            monkey.Do("type " + meeting.password);
        }
        return monkey.TapNamed("Create the Room") && monkey.TapNamed("decideButtonUI") &&
               AwaitScene(monkey, "CoopRoomHostScene");
    }

    /// Searches until the first player's room is listed, and joins it, with its password if it has one.
    bool JoinCoopRoom(Monkey& monkey, const Meeting& meeting) {
        if (!monkey.TapNamed("Co-op Live") || !monkey.TapNamed("Join a Room") ||
            !AwaitScene(monkey, "CoopRoomSearchScene"))
            return false;
        constexpr float PAUSE = 2;
        for (float searched = 0; searched < SEARCH_SECONDS; searched += PAUSE) {
            if (!monkey.TapNamed("Search") || !AwaitScene(monkey, "CoopRoomSelectScene")) return false;
            if (monkey.TapNamed("Joint Rehearsal", 2)) break;
            if (!monkey.TapNamed("backButtonUI") || !AwaitScene(monkey, "CoopRoomSearchScene")) return false;
            monkey.Do(fmt::format("wait {}", PAUSE));
        }
        if (!monkey.TapNamed("Join", 5)) return false;
        const auto isAsked = [] { return View::Shows("Enter the room's password."); };
        const auto isIn = [] { return Scenes::IsLoaded("CoopRoomGuestScene"); };
        if (!monkey.AwaitFor([&] { return isAsked() || isIn(); }, 30)) return false;
        if (isAsked()) {
            if (!monkey.TapNamed("passwordInputUI")) return false;
            monkey.Do("type " + (meeting.password.empty() ? "0000" : meeting.password));
            if (!monkey.TapNamed("decideButtonUI")) return false;
        }
        return AwaitScene(monkey, "CoopRoomGuestScene", 30);
    }

    bool FreeMatch(Monkey& monkey) {
        return monkey.TapNamed("Battle Live") && monkey.TapNamed("Free Match") &&
               AwaitScene(monkey, "BattleRoomScene", 120);
    }

    bool OpenBattleRoom(Monkey& monkey) {
        if (!monkey.TapNamed("Battle Live") || !monkey.TapNamed("Room by ID") ||
            !AwaitScene(monkey, "BattleRoomScene", 120))
            return false;
        monkey.Do("tell game-id");
        return true;
    }

    /// Types the first player's game ID and searches until her room takes this player in.
    bool FindBattleRoom(Monkey& monkey) {
        if (!monkey.TapNamed("Battle Live") || !monkey.TapNamed("Find by ID") ||
            !AwaitScene(monkey, "GameIDSearchScene") || !monkey.TapNamed("gameIdInputUI"))
            return false;
        // The first player tells it once her room is open.
        const string told = std::filesystem::path(m_board).replace_filename("told-game-id");
        if (!monkey.AwaitFor([&] { return std::filesystem::exists(told); }, SEARCH_SECONDS)) return false;
        monkey.Do("type-told game-id");
        monkey.Do("key Enter");
        for (float searched = 0; searched < SEARCH_SECONDS; searched += 10) {
            if (!monkey.TapNamed("Search")) return false;
            if (AwaitScene(monkey, "BattleRoomScene", 10)) return true;
            // A room that is full or not open yet is told in a dialog.
            monkey.TapNamed("OK", 2);
        }
        return false;
    }

    int m_player;
    string m_board;
    int m_meetings = 0;
};

const Command MONKEY_TOGETHER("monkey-together", [](Driver& driver, const Line& line) {
    Together company(static_cast<int>(line.Number(1)));
    Monkey(driver).Play(static_cast<int>(line.Number(0)), &company);
});

} // namespace
} // namespace kelm::drive
