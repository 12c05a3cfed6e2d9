/*
 * Times the client's side of a large login reply: unpacking, checking the signature, parsing and
 * handing the result to a handler. The reply is built once before the loop, with the key that the
 * loop verifies against. The handler notes how many cards it got, so a run that delivers nothing
 * is reported as an error.
 */
#include "core/json.h"
#include "core/packer.h"
#include "net/wire_format.h"
#include "net/www_network_game_engine.h"
#include "protocol/messages/load.h"

#include <benchmark/benchmark.h>

namespace kelm {
namespace {

Bytes PackedLogin(const string& key, u32 cardCount) {
    RecvLoadDataR item{New<LoadDataP>()};
    for (u32 i = 0; i < cardCount; ++i) {
        // The remainders make the cards differ while each value stays in range: card 100 gets
        // card_id 100003, level 40, exp 71900 and vocal 4000. The unique ids start above the
        // 32-bit range.
        CardDataP card{.card_uniqid = 5000000000u + i,
                       .card_id = 100000 + i % 97,
                       .level = u16(i % 60),
                       .exp = i * 7919 % 90000,
                       .vocal = 900 + i * 31 % 5000,
                       .dance = 900 + i * 37 % 5000,
                       .style = 900 + i * 41 % 5000,
                       .created = 1500000000 + i * 613};
        card.card_skill_data = CardSkillDataP{SkillDataP{i % 40, 1, 1}, {{i % 50, 2, 3}, {i % 30, 2, 1}}};
        item.load_data->card_list.push_back(card);
    }
    string payload;
    WireFormat::AppendItem(payload, RecvLoadDataR::Id, JsonManager::ToJson(item));
    WireFormat::AppendItem(payload, RecvLoadR::Id, JsonManager::ToJson(RecvLoadR{}));
    // Signed first and packed last; the timed loop undoes this in reverse order.
    return Packer::PackText(WireFormat::Sign(payload, key));
}

/// From the bytes of a reply with 1,000 cards to its raised events.
void LoginPayload(benchmark::State& state) {
    const string key = WireFormat::SigningKey("session");
    const Bytes body = PackedLogin(key, 1000);
    const WWWNetworkParameter request(RecvLoad::Id, 0, "", {});
    size_t cards = 0;
    for (auto _ : state) {
        // Added on each pass, within the timed part, and before dispatch raises the event.
        Protocol::recv_load_data_r_once +=
            [&](const RecvLoadDataR& item) { cards = item.load_data->card_list.size(); };
        const string text = Packer::UnpackText(body);
        Protocol::dispatch(WireFormat::Verify(text, key).value(), request);
    }
    if (cards != 1000) state.SkipWithError("the cards did not arrive");
}
BENCHMARK(LoginPayload)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelm
