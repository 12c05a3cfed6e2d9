// What the server reads of a developer command, once it has been started to allow them.

#include "core/enums/cheat_command.h"
#include "core/json.h"
#include "core/strings.h"
#include "fuzz/fuzz_target.h"
#include "protocol/messages/debug.h"
#include "server/test_client.h"

namespace kelm::fuzz {
namespace {

constexpr u32 NOW = 1798761600;

/// A command a line: its name, then its arguments parted by blanks. Each is answered or refused, and the
/// account still loads after them.
void FeedCheats(string_view input) {
    NeedTables();
    const test::TempFolder folder;
    server::GameServer game(folder.Path(), folder / "content");
    game.Clock = [] { return NOW; };
    game.AllowsCheats = true;
    server::TestClient client([&](const HttpRequest& request) { return game.Serve(request); }, "device");
    const bool isAnswered = Guarded("serving", [&] {
        client.SignUp();
        for (const string& line : Split(input, '\n')) {
            List<string> words = Split(line, ' ');
            const RecvCheatCommand command{words.front(), {words.begin() + 1, words.end()}};
            client.Post(client.Compose(RecvCheatCommand::Id, JsonManager::ToJson(command)));
        }
        client.Do(RecvLogin{client.Auth}).State();
    });
    Expect(isAnswered, "every command gets a reply, and the account still loads");
}

/// Every command once with small arguments, and the ones that a journey gives.
List<string> CheatSeeds() {
    string all;
    for (const CHEAT_COMMAND command : EnumValues<CHEAT_COMMAND>())
        all += fmt::format("{} 1 1\n{} 2\n", EnumName(command), EnumName(command));
    return {all,
            "UPDATE_STAMINA 7\nUPDATE_CURRENCY 1 43210\nADD_CARD 104\nUPDATE_CARD_LEVEL 4299262263297 10\n"
            "UPDATE_LEVEL 3\nADD_QUEST 100102000\n"};
}

const Target TARGET("cheats", FeedCheats, CheatSeeds);

} // namespace
} // namespace kelm::fuzz
