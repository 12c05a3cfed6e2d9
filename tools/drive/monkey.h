#pragma once

#include "driver.h"
#include "view.h"

#include "platform/scene/random.h"

#include <fstream>
#include <map>

namespace kelm::drive {

class Monkey;

/// What random play among several players does besides its random moves: it goes to meet the others, and
/// spends most of its moves where they meet.
class Company {
public:
    virtual ~Company() = default;

    /// Whether the player is with the others now: in a room, a live of several or its result.
    virtual bool IsTogether() const = 0;
    /// Whether the player waits in a room that nobody else is in.
    virtual bool IsAlone() const = 0;
    /// Of the targets, those of the room, the live or the result itself, which random play favours there.
    virtual List<View::Target> Own(const List<View::Target>& targets) const = 0;
    /// Of the targets, those that start the live, which players press soon once they are together.
    virtual List<View::Target> Starters(const List<View::Target>& targets) const = 0;
    /// Goes to meet the others, in a room of the way that the first player chose. False when nobody was met
    /// this time; the player is then out of the rooms, somewhere in the lobby.
    virtual bool Meet(Monkey& monkey) = 0;
    /// Leaves the room in which the player has waited alone too long, as a player gives up on the others.
    virtual void GiveUp(Monkey& monkey) = 0;
    /// Leaves the rooms at the end and goes to the lobby, where the account is at rest.
    virtual void Part(Monkey& monkey) = 0;
    /// Whether the others have parted, so that there is nobody left to meet.
    virtual bool IsOver() const = 0;
    /// Whether a live of several plays.
    virtual bool IsLive() const = 0;
};

/// Plays at random. It fails when the game logs an error, or when a player would be stuck.
class Monkey {
public:
    /// Seconds of game time for which a screen may offer nothing to tap: a song can be watched without a HUD.
    static constexpr float MAX_IDLE_SECONDS = 180;

    explicit Monkey(Driver& driver);

    /// With `company`, spends most of the moves in rooms: out of them it goes to meet the others again.
    void Play(int moves, Company* company = nullptr);

    /// Writes the command down first, so that even a crash leaves the way to it.
    void Do(const string& command);
    /// Waits in steps that are written down, for `seconds` of game time at most.
    bool AwaitFor(const Func<bool()>& isDone, float seconds);
    /// Taps what has this text or path once it has come to rest and the game takes taps; a move elsewhere.
    bool TapNamed(const string& name, float seconds = 30);
    void Tap(const View::Target& target, string_view why = "");
    /// A move at random, away from the others: what a player does while she waits for them.
    void MoveAtRandom();
    /// Counts a move of the player's own: in the rooms or elsewhere.
    void CountMove(bool isTogether) { ++(isTogether ? m_togetherMoves : m_otherMoves); }
    int Moves() const { return m_togetherMoves + m_aloneMoves + m_otherMoves; }

    RandomGenerator& Random() { return m_random; }
    Driver& Drive() const { return m_driver; }

private:
    List<View::Target> AwaitTargets();
    void DoubleTap();
    void CheckProgress(const List<View::Target>& targets);
    void NoteScenes();
    void DrawNewScenes();
    const View::Target& Choose(const List<View::Target>& targets);
    void Move(const View::Target& target);
    /// Whether a live plays: one of several, or one of the player's own that she watches to its end.
    bool IsLive() const;
    /// Whether she has played long enough in a test that has no way back.
    bool IsAtDeadEnd() const;
    /// One move in the rooms' favour: mostly what the tutorial points at, or else now and then what starts
    /// the live, or else the room's own targets.
    void MoveAmong(const List<View::Target>& targets, const List<View::Target>& own = {},
                   const List<View::Target>& starters = {});

    /// Counts for how many moves in a row something has been the same.
    class Streak {
    public:
        int Extend(string state) {
            m_length = state == m_state ? m_length + 1 : 0;
            m_state = std::move(state);
            return m_length;
        }
        int Length() const { return m_length; }

    private:
        string m_state;
        int m_length = 0;
    };

    Driver& m_driver;
    const Company* m_company = nullptr;
    RandomGenerator m_random; ///< Its own, so that a replay leaves the game's draws as they were.
    std::ofstream m_script;
    std::map<string, int> m_taps;
    std::set<string> m_scenes;
    std::set<string> m_drawnScenes;
    Streak m_sameTargets;
    Streak m_sameScenes;
    int m_impatientMoves = 0;
    int m_togetherMoves = 0;
    int m_aloneMoves = 0;
    int m_otherMoves = 0;
};

} // namespace kelm::drive
