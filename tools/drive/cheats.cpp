// Setting up an account by developer commands, and checking it on the server.

#include "account_check.h"
#include "driver.h"

#include "core/sequence.h"
#include "protocol/messages/debug.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm::drive {
namespace {

/// Sends a command and waits for the answer: the code of a refusal, or `SUCCESS`. An argument `centre-card`
/// stands for the unique id of the main unit's centre card.
RESULT_CODE SendCheat(Driver& driver, const Line& line) {
    optional<RESULT_CODE> result;
    List<string> args(line.arguments.begin() + 1, line.arguments.end());
    for (string& arg : args)
        if (arg == "centre-card") arg = fmt::to_string(MngDeckData::CenterCardData()->UniqId());
    Protocol::send_cheat_command(
        line.Text(0), args, [&](const auto&) { result = RESULT_CODE::SUCCESS; },
        [&](RESULT_CODE code) { result = code; });
    if (!driver.StepUntil([&] { return result.has_value(); }))
        Throw(ErrorKind::InvalidOperation, "the command was not answered");
    return *result;
}

/// `cheat COMMAND ARG...`: the server must apply it.
const Command CHEAT("cheat", [](Driver& driver, const Line& line) {
    const RESULT_CODE result = SendCheat(driver, line);
    if (result != RESULT_CODE::SUCCESS) Throw(ErrorKind::InvalidOperation, "it was refused with {}", result);
});

/// `cheat-refused COMMAND ARG...`: the server must refuse it, as it does unless started with --cheats.
const Command CHEAT_REFUSED("cheat-refused", [](Driver& driver, const Line& line) {
    const RESULT_CODE result = SendCheat(driver, line);
    if (result != RESULT_CODE::ERROR_NOT_COMPLIANT)
        Throw(ErrorKind::InvalidOperation, "it was answered with {}, not refused", result);
});

/// `expect-account NAME=VALUE...`: the game and the server agree on the account, and it has these values.
const Command EXPECT_ACCOUNT("expect-account", [](Driver& driver, const Line& line) {
    const string summary = CheckAccount(driver.ServerData()) + " ";
    for (const string& pair : line.arguments)
        if (summary.find(" " + pair + " ") == string::npos)
            Throw(ErrorKind::InvalidOperation, "the account has{}, not {}", summary, pair);
});

} // namespace
} // namespace kelm::drive
