#pragma once

// What the cheat wrappers share. Nothing outside userdata/cheats includes it.

#include "core/kelm_utils.h"
#include "core/task.h"
#include "userdata/cheats/mng_cheat_command.h"

#include <concepts>

namespace kelm::MngCheatCommand {

/// One argument of a command as the server reads it: an integer as its decimal digits, a text unchanged.
/// A truth value must be made a number first (see `Flag`), so that the server never reads "true".
class CheatArg {
public:
    template <std::integral T>
    requires(!std::same_as<T, bool>) CheatArg(T value) : m_text(std::to_string(value)) {}
    template <DescribedEnum E>
    CheatArg(E value) : CheatArg(static_cast<i32>(value)) {}
    CheatArg(string text) : m_text(std::move(text)) {}
    CheatArg(const char* text) : m_text(text) {}

    const string& Text() const { return m_text; }

private:
    string m_text;
};
using CheatArgs = List<CheatArg>;

inline u8 Flag(bool value) {
    return value ? 1 : 0;
}

/// Sends over the game API. After success the new-costume and new-title lists are cleared, so that what a
/// command granted is not announced, and then `onCompleted` runs; a refusal goes to the server-error dialog.
void SendCheatCommand(CHEAT_COMMAND command, const CheatArgs& args, Action<> onCompleted);
void SendCheatCommand(CHEAT_COMMAND command, const List<string>& args, Action<> onCompleted);
/// Sends over the room link. Any answer completes; without a link it completes at once.
void SendCheatCommandWebSocket(CHEAT_COMMAND command, const CheatArgs& args, Action<> onCompleted);
void SendCheatCommandWebSocket(CHEAT_COMMAND command, const List<string>& args, Action<> onCompleted);

/// Offline, only completes.
void SendOnline(CHEAT_COMMAND command, const CheatArgs& args, Action<> onCompleted);
/// Offline, makes `offlineChange` instead of sending and completes.
void SendOr(Action<> offlineChange, CHEAT_COMMAND command, const CheatArgs& args, Action<> onCompleted);
/// Makes the change once the request has succeeded, then completes.
Action<> Then(Action<> change, Action<> onCompleted);

/// The leading values followed by every id.
template <class Range>
CheatArgs WithIds(CheatArgs leading, const Range& ids) {
    for (const auto id : ids) leading.push_back(id);
    return leading;
}

/// One step for each element, `each(element, next)`, one after another.
template <class Range, class Each>
void Chain(const Range& list, Each each, Action<> onCompleted) {
    SingleTask::Play(list, std::move(each), std::move(onCompleted));
}

/// A chain of fixed steps, each of which is given its continuation.
inline void Steps(std::initializer_list<Step> steps, Action<> onCompleted) {
    SingleTask task(steps);
    task.Play(std::move(onCompleted));
}

/// The values of a column over the rows of a table, in table order.
template <class Rows, class Field>
List<u32> Column(const Rows& rows, Field column) {
    return Select(rows, [&](const auto& row) -> u32 { return std::invoke(column, *row); });
}

} // namespace kelm::MngCheatCommand
