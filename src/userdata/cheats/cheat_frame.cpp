/*
 * Turns commands with typed arguments into lists of texts and sends them over the game API or the
 * room link. The overloads that take `CheatArgs` only convert and forward; those that take strings
 * talk to the protocol. `SendOnline` and `SendOr` sit on top and decide what happens offline. The
 * macros at the end expand the tables of the public header into wrapper definitions that use these
 * same functions.
 */
#include "userdata/cheats/cheat_frame.h"

#include "protocol/messages/debug.h"
#include "realtime/messages/system.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_title_data.h"

namespace kelm::MngCheatCommand {
namespace {

List<string> Texts(const CheatArgs& args) {
    return Select(args, &CheatArg::Text);
}

} // namespace

void SendCheatCommand(CHEAT_COMMAND command, const CheatArgs& args, Action<> onCompleted) {
    // `Texts` yields a `List<string>`, which selects the other overload, so this does not call
    // itself.
    SendCheatCommand(command, Texts(args), std::move(onCompleted));
}

void SendCheatCommand(CHEAT_COMMAND command, const List<string>& args, Action<> onCompleted) {
    // The callback is copied into the handler because the answer can arrive after this function
    // has returned.
    Protocol::send_cheat_command(CheatCommandUtils::ToUpper(command), args, [onCompleted](const auto&) {
        MngCostumeData::ClearNewList();
        MngTitleData::ClearNewList();
        onCompleted();
    });
}

void SendCheatCommandWebSocket(CHEAT_COMMAND command, const CheatArgs& args, Action<> onCompleted) {
    SendCheatCommandWebSocket(command, Texts(args), std::move(onCompleted));
}

// Unlike the API route, this one leaves the new-costume and new-title lists alone.
void SendCheatCommandWebSocket(CHEAT_COMMAND command, const List<string>& args, Action<> onCompleted) {
    WebSocketProtocol::send_cheat_command(CheatCommandUtils::ToUpper(command), args,
                                          [onCompleted](const auto&) { onCompleted(); });
}

void SendOnline(CHEAT_COMMAND command, const CheatArgs& args, Action<> onCompleted) {
    if (KelmUtils::IsOffline()) return onCompleted();
    SendCheatCommand(command, args, std::move(onCompleted));
}

void SendOr(Action<> offlineChange, CHEAT_COMMAND command, const CheatArgs& args, Action<> onCompleted) {
    if (!KelmUtils::IsOffline()) return SendCheatCommand(command, args, std::move(onCompleted));
    // The change comes before the completion, so the next step of a chain reads the changed
    // record. Online it is dropped without being run.
    offlineChange();
    onCompleted();
}

Action<> Then(Action<> change, Action<> onCompleted) {
    return [change, onCompleted] {
        change();
        onCompleted();
    };
}

#define KELM_DETAIL_CHEAT_ARG(type, name) Flagged(name),
// `offline` is the name of the function to call, `Sends` or `Skips`; both take the same arguments.
#define KELM_DETAIL_CHEAT_DEFINE(Name, COMMAND, offline, ...)                                                \
    void Name(KELM_FOR_EACH(KELM_DETAIL_CHEAT_PARAM, __VA_ARGS__) Action<> onCompleted) {                    \
        offline(CHEAT_COMMAND::COMMAND, CheatArgs{KELM_FOR_EACH(KELM_DETAIL_CHEAT_ARG, __VA_ARGS__)},        \
                std::move(onCompleted));                                                                     \
    }
#define KELM_DETAIL_CHEAT_DEFINE_LIST(One, Many, COMMAND, offline)                                           \
    void One(u32 id, Action<> onCompleted) {                                                                 \
        Many({id}, std::move(onCompleted));                                                                  \
    }                                                                                                        \
    void Many(const List<u32>& ids, Action<> onCompleted) {                                                  \
        if (ids.empty()) return onCompleted();                                                               \
        offline(CHEAT_COMMAND::COMMAND, WithIds({}, ids), std::move(onCompleted));                           \
    }

namespace {

// A lambda, because `SendCheatCommand` is overloaded and `auto` could not choose one; `SendOnline`
// has a single form and can be named directly.
const auto Sends = [](CHEAT_COMMAND command, const CheatArgs& args, Action<> onCompleted) {
    SendCheatCommand(command, args, std::move(onCompleted));
};
const auto Skips = SendOnline;

template <class T>
CheatArg Flagged(const T& value) {
    // The branch must be `if constexpr`: returning a `bool` as a `CheatArg` would not compile.
    // True becomes "1", and an id of 30 stays "30".
    if constexpr (std::is_same_v<T, bool>)
        return Flag(value);
    else
        return value;
}

} // namespace

// The expansion has to come after `Sends`, `Skips` and `Flagged`, which the generated bodies use.
KELM_CHEAT_COMMANDS(KELM_DETAIL_CHEAT_DEFINE)
KELM_CHEAT_ID_LISTS(KELM_DETAIL_CHEAT_DEFINE_LIST)

} // namespace kelm::MngCheatCommand
