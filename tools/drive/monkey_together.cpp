// `monkey-together MOVES PLAYER PLAYERS` plays at random with other players on one server: the first
// player opens the rooms, by a way that its moves draw and that it leaves for the others in the folder that
// KELM_SHARED_SERVER names; every player meets there and plays at random inside the room, its live and its
// result, and goes to meet again once it is out. A battle room holds two, so a battle is met in pairs, the
// first and second player, the third and fourth, and is drawn only for an even number of players. At the end
// each leaves the rooms, and game and server must agree on its account. scripts/monkey-together starts the
// server and the players.

#include "account_check.h"
#include "monkey.h"

#include "main/game.h"
#include "platform/net/network.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/inspection.h"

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

/// The rooms, whose ready buttons start their lives.
constexpr std::array ROOM_SCENES = {"BattleRoomScene", "CoopRoomHostScene", "CoopRoomGuestScene"};

/// The ways in which players meet: the co-op rooms first, which take any number of players, then the battles.
enum class Way { CoopSearch, CoopPassword, FreeMatch, GameId };
constexpr std::array WAY_NAMES = {"room-search", "password", "free-match", "game-id"};
constexpr int COOP_WAYS = 2;
/// What the board says once the first player has parted.
constexpr string_view OVER = "over";

/// Seconds of game time for which a player looks for the first player's room before she tries again.
constexpr float SEARCH_SECONDS = 150;
/// What the battle room shows until a rival has come.
constexpr string_view NO_RIVAL = "Looking for an opponent...";
/// What the co-op room's member list shows on each seat that nobody has taken.
constexpr string_view OPEN_SEAT = "Open seat";
/// The seats of a co-op room besides the host's.
constexpr int GUEST_SEATS = 4;
/// What taps lead from anywhere out of the rooms to the lobby: declining or closing what asks, taking what
/// greets, a search's wait, the result pages, the way back, and the footer's home. The first of them that is
/// there is tapped: a dialog's way out before its way on, else a trade's Next and its question's No go round
/// for good. The timing check's result has no way out but a new try, whose dialog then closes.
constexpr std::array TO_LOBBY = {"Not Now",       "Close",   "Cancel", "Try Again", "noButtonUI",
                                 "closeButtonUI", "OK",      "Next",   "hitUI",     "Multiplayer",
                                 "backButtonUI",  "Produce", "home"};
/// What takes a page's change or leaves it, on pages opened over a room.
constexpr std::array<string_view, 5> WAYS_BACK = {"backButtonUI", "closeButtonUI", "cancelButtonUI",
                                                  "decideButtonUI", "okButtonUI"};
/// What leaves a room, a live's result or their dialogs at the end. A room refuses Leave while its player is
/// ready, so her ready is taken back first, by the cancel button that stands in its place.
constexpr std::array<string_view, 6> OUT_OF_ROOMS = {"OK",    "Not Now",      "Next", "cancelButtonUI",
                                                     "Leave", "leaveButtonUI"};

struct Meeting {
    int number = 0;
    Way way = Way::CoopSearch;
    string password;

    string ToString() const { return fmt::format("{} {} {}", number, WAY_NAMES[size_t(way)], password); }
    bool IsBattle() const { return way == Way::FreeMatch || way == Way::GameId; }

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
    Together(int player, int players) : m_player(player), m_players(players) {
        if (player < 1 || player > players)
            Throw(ErrorKind::Argument, "monkey-together: player {} of {}", player, players);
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

    bool IsLive() const override {
        return Scenes::IsLoaded("CoopLiveScene") || Scenes::IsLoaded("BattleLiveScene");
    }

    /// In a room that nobody else is in: a battle room before a rival has come, a co-op room with no guest.
    bool IsAlone() const override {
        if (Scenes::IsLoaded("BattleRoomScene")) return View::Shows(string(NO_RIVAL));
        if (!Scenes::IsLoaded("CoopRoomHostScene")) return false;
        const auto isOpenSeat = [](const Inspection::Text& text) {
            return text.text == OPEN_SEAT &&
                   text.object->GetRootPath().find("/memberListUI/") != string::npos;
        };
        return std::ranges::count_if(Inspection::Texts(), isOpenSeat) >= GUEST_SEATS;
    }

    /// What starts the live, which players press soon once they are together: the ready button of a room.
    List<View::Target> Starters(const List<View::Target>& targets) const override {
        List<View::Target> starters;
        for (const View::Target& target : targets) {
            const bool isInRoom = std::ranges::any_of(
                ROOM_SCENES, [&](const char* scene) { return target.path.starts_with(string(scene) + "/"); });
            if (isInRoom && target.path.ends_with("/confirmButtonUI")) starters.push_back(target);
        }
        return starters;
    }

    bool Meet(Monkey& monkey) override {
        const optional<Meeting> meeting = m_player == 1 ? Announce(monkey) : Announced(monkey);
        if (!meeting || !ToLobby(monkey)) return false;
        // A battle is met in pairs, whose first player hosts: a room by game ID takes two.
        const bool isHost = meeting->IsBattle() ? m_player % 2 == 1 : m_player == 1;
        fmt::print("meeting {} by {} as {}\n", meeting->number, WAY_NAMES[size_t(meeting->way)],
                   isHost ? "host" : "guest");
        std::fflush(stdout);
        bool isMet = false;
        switch (meeting->way) {
        case Way::CoopSearch:
        case Way::CoopPassword:
            isMet = isHost ? OpenCoopRoom(monkey, *meeting) : JoinCoopRoom(monkey, *meeting);
            break;
        case Way::FreeMatch: isMet = FreeMatch(monkey); break;
        case Way::GameId: isMet = isHost ? OpenBattleRoom(monkey) : FindBattleRoom(monkey, *meeting); break;
        }
        if (isMet) m_lastMet = meeting->number;
        return isMet;
    }

    /// Leaves the room in which this player waits alone, by its way out.
    void GiveUp(Monkey& monkey) override {
        fmt::print("nobody came; leaving the room\n");
        std::fflush(stdout);
        constexpr float LEAVING_SECONDS = 120;
        LeaveRooms(monkey, LEAVING_SECONDS);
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
        if (!LeaveRooms(monkey, PARTING_SECONDS) || !ToLobby(monkey))
            Throw(ErrorKind::InvalidOperation, "stuck: the rooms could not be left at the end");
        monkey.AwaitFor([] { return !Network::IsBusy(); }, 60);
        monkey.Do("wait 3");
        fmt::print("account:{}\n", CheckAccount(monkey.Drive().ServerData()));
    }

private:
    /// The first player draws the next meeting's way, and a password for a locked room. The battles, which
    /// are met in pairs, are drawn only for an even number of players.
    optional<Meeting> Announce(Monkey& monkey) {
        const int ways = m_players % 2 == 0 ? int(WAY_NAMES.size()) : COOP_WAYS;
        Meeting meeting{++m_meetings, Way(monkey.Random().Range(0, ways)), ""};
        if (meeting.way == Way::CoopPassword)
            meeting.password = fmt::to_string(monkey.Random().Range(1000, 10000));
        Post(meeting.ToString());
        return meeting;
    }

    void Post(string_view line) const {
        std::ofstream(m_board + ".part") << line << '\n';
        std::filesystem::rename(m_board + ".part", m_board);
    }

    /// The meeting that the first player announced last, once there is one to go to: a co-op room can be
    /// joined again, but a battle that this player has had is over. Nothing once she has parted, or after a
    /// while, as a player gives up waiting and goes elsewhere.
    optional<Meeting> Announced(Monkey& monkey) const {
        optional<Meeting> meeting;
        monkey.AwaitFor(
            [&] {
                meeting = Current();
                if (meeting && meeting->IsBattle() && meeting->number == m_lastMet) meeting.reset();
                return meeting || IsOver();
            },
            SEARCH_SECONDS);
        return meeting;
    }

    /// The meeting on the board, if there is one.
    optional<Meeting> Current() const {
        string line;
        std::getline(std::ifstream(m_board), line);
        return Meeting::Parse(line);
    }

    /// Whether the first player has gone on from `meeting`, or parted, so that nobody comes to it any more.
    bool IsPast(const Meeting& meeting) const {
        const optional<Meeting> current = Current();
        return !current || current->number != meeting.number;
    }

    /// Taps the ways out of the rooms, the lives' results and the pages over them until the player is out,
    /// for `seconds` of game time at most.
    bool LeaveRooms(Monkey& monkey, float seconds) const {
        return monkey.AwaitFor(
            [&] {
                if (!IsTogether()) return true;
                if (!TapFirst(monkey, OUT_OF_ROOMS)) TapFirst(monkey, WAYS_BACK);
                return false;
            },
            seconds);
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
        for (float searched = 0;; searched += PAUSE) {
            if (searched >= SEARCH_SECONDS || IsPast(meeting)) return false;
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

    /// The name under which the host of this player's pair tells her game ID.
    string ToldGameId() const {
        return fmt::format("game-id-{}", m_player % 2 == 1 ? m_player : m_player - 1);
    }

    bool OpenBattleRoom(Monkey& monkey) {
        if (!monkey.TapNamed("Battle Live") || !monkey.TapNamed("Room by ID") ||
            !AwaitScene(monkey, "BattleRoomScene", 120))
            return false;
        monkey.Do("tell game-id " + ToldGameId());
        return true;
    }

    /// Types the game ID of the host of this player's pair and searches until her room takes this player in.
    bool FindBattleRoom(Monkey& monkey, const Meeting& meeting) {
        if (!monkey.TapNamed("Battle Live") || !monkey.TapNamed("Find by ID") ||
            !AwaitScene(monkey, "GameIDSearchScene") || !monkey.TapNamed("gameIdInputUI"))
            return false;
        // The host tells it once her room is open.
        const string told = std::filesystem::path(m_board).replace_filename("told-" + ToldGameId());
        if (!monkey.AwaitFor([&] { return std::filesystem::exists(told); }, SEARCH_SECONDS)) return false;
        monkey.Do("type-told " + ToldGameId());
        monkey.Do("key Enter");
        for (float searched = 0; searched < SEARCH_SECONDS && !IsPast(meeting); searched += 10) {
            if (!monkey.TapNamed("Search")) return false;
            if (AwaitScene(monkey, "BattleRoomScene", 10)) return true;
            // A room that is full or not open yet is told in a dialog.
            monkey.TapNamed("OK", 2);
        }
        return false;
    }

    int m_player;
    int m_players;
    string m_board;
    int m_meetings = 0;
    /// The last meeting in whose room this player was.
    int m_lastMet = 0;
};

const Command MONKEY_TOGETHER("monkey-together", [](Driver& driver, const Line& line) {
    Together company(static_cast<int>(line.Number(1)), static_cast<int>(line.Number(2)));
    Monkey(driver).Play(static_cast<int>(line.Number(0)), &company);
});

} // namespace
} // namespace kelm::drive
