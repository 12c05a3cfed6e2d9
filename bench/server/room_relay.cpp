// The room server under load: many full co-op rooms whose members all appeal at once.

#include "core/codecs.h"
#include "core/kelm_utils.h"
#include "core/packer.h"
#include "realtime/messages/coop_live.h"
#include "realtime/messages/room.h"
#include "realtime/messages/system.h"
#include "server/http_server.h"
#include "server/test_client.h"

#include <benchmark/benchmark.h>
#include <boost/asio/connect.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <pthread.h>
#include <thread>

namespace kelm::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace W = WebSocket;
using Clock = std::chrono::steady_clock;

// `heard` below lists its six starting values by hand. With more seats the added slots would start
// at 0 instead of -1, and the first appeal from such a seat, number 0, would count as reordered.
constexpr int SEATS = 5;
constexpr auto APPEAL_INTERVAL = std::chrono::milliseconds(100);

/// One member's socket. Appeals carry the member's running number in `vocal_score`.
struct Member {
    explicit Member(asio::io_context& io) : socket(io), timer(io) {}

    websocket::stream<beast::tcp_stream> socket;
    asio::steady_timer timer;
    // Shared by Ask and Listen, which must not read at the same time: Ask serves the setup, Listen
    // the run.
    beast::flat_buffer buffer;
    // The front frame is the one being written and has to stay until its write completes. Adding
    // at the back of a deque does not move it.
    std::deque<Bytes> outbox;
    // The next running number, and so also the length of this member's row in `sentAt`.
    u32 sent = 0;
    /// The number of the last appeal heard from each seat.
    std::array<i64, SEATS + 1> heard{-1, -1, -1, -1, -1, -1};
};

struct Load;
void Appeal(Load& load, size_t index);
void Listen(Load& load, size_t index);

/// The rooms that one thread of members plays. Each room is played by one thread only.
struct Load {
    // Declared first so that it is destroyed last, after the sockets and timers that use it.
    asio::io_context io;
    // Held by pointer because pending handlers keep references to the members. Index / SEATS is
    // the room within this load.
    List<std::unique_ptr<Member>> members; ///< Room by room, seat by seat.
    List<List<Clock::time_point>> sentAt;  ///< By member, by running number.
    List<double> latencies;                ///< Milliseconds.
    size_t received = 0, lost = 0, reordered = 0;
    // Once cleared, timers that still fire send nothing and are not set again.
    bool isSending = true;

    size_t Sent() const {
        size_t sent = 0;
        for (const auto& member : members) sent += member->sent;
        return sent;
    }

    /// Appeals for `time`, then waits a moment for what is still on its way.
    void Play(std::chrono::milliseconds time) {
        // Multiplies before dividing, as the durations are whole milliseconds: of 250 members,
        // number 125 starts at 12500 / 250 = 50 ms, where 100 / 250 alone would already be 0.
        for (size_t i = 0; i < members.size(); ++i) {
            Listen(*this, i);
            // Spread over the interval, as players do not appeal in step.
            members[i]->timer.expires_after(APPEAL_INTERVAL * i / members.size());
            members[i]->timer.async_wait([this, i](beast::error_code error) {
                if (!error) Appeal(*this, i);
            });
        }
        io.run_for(time);
        isSending = false;
        // Each appeal should come back five times, once to its sender too. The wait ends as soon
        // as all have arrived, or after 20 slices of 100 ms.
        for (int i = 0; i < 20 && received < Sent() * SEATS; ++i) io.run_for(std::chrono::milliseconds(100));
    }
};

// The hash covers the encoded parameter, not the JSON itself, so the encoding has to come first.
Bytes Frame(i32 rpc, string_view json) {
    const string param = Base64Encoder::Encode(json);
    return Packer::PackText(fmt::format("rpc={}&param={}&hash={}", rpc, param,
                                        KelmUtils::CreateHash(param, Packer::GetHashKey())));
}

template <class Request>
Bytes Frame(const Request& request) {
    return Frame(Request::Id, JsonManager::ToJson(request));
}

/// The items of one signed frame from the server.
List<WireFormat::Item> ItemsOf(const beast::flat_buffer& buffer) {
    // One frame may hold several items. A frame that fails the check or does not parse is not
    // passed over: value() throws.
    const string text = beast::buffers_to_string(buffer.data());
    List<WireFormat::Item> items;
    for (const string_view item :
         WireFormat::SplitItems(WireFormat::Verify(text, Packer::GetHashKey()).value()))
        items.push_back(WireFormat::ParseItem(item).value());
    return items;
}

/// Sends a request and reads frames until its reply has come.
template <class Request>
typename Request::Reply Ask(Member& member, const Request& request) {
    // Blocks, so it belongs before the event loop runs. A reply's id is the request's id plus one;
    // other frames, such as notices about other members, are read and dropped. There is no time
    // limit, and a failed read or write throws.
    const Bytes frame = Frame(request);
    member.socket.binary(true);
    member.socket.write(asio::buffer(frame));
    for (;;) {
        // A read appends to the buffer, so the last frame has to go first.
        member.buffer.clear();
        member.socket.read(member.buffer);
        for (const WireFormat::Item& item : ItemsOf(member.buffer))
            if (item.Id == Request::Id + 1) return JsonManager::FromJson<typename Request::Reply>(item.Json);
    }
}

// A socket allows one asynchronous write at a time, so each completed write starts the next until
// the outbox is empty.
void Write(Member& member) {
    member.socket.binary(true);
    member.socket.async_write(asio::buffer(member.outbox.front()),
                              [&member](beast::error_code error, size_t) {
                                  // The failed frame stays in front, so Appeal finds the outbox
                                  // occupied and starts no further write. Later appeals still
                                  // count as sent and show up as missing.
                                  if (error) return;
                                  member.outbox.pop_front();
                                  if (!member.outbox.empty()) Write(member);
                              });
}

void Appeal(Load& load, size_t index) {
    Member& member = *load.members[index];
    if (!load.isSending) return;
    // The number and its time are stored together, so that `sentAt[index][number]` is the moment
    // of this appeal. The time is taken before the frame is encoded and queued, which the latency
    // therefore includes.
    const LiveAppealDataP appeal{0, member.sent++, 10, 10, 0, 0, 0, 1};
    load.sentAt[index].push_back(Clock::now());
    member.outbox.push_back(Frame(WebSocketProtocol::JsonSendParamCoopLiveUseAppeal{appeal}));
    // A size of one means that no write was under way; otherwise the running chain of writes
    // reaches this frame by itself.
    if (member.outbox.size() == 1) Write(member);
    member.timer.expires_after(APPEAL_INTERVAL);
    member.timer.async_wait([&load, index](beast::error_code error) {
        if (!error) Appeal(load, index);
    });
}

// Keeps one read pending and starts the next only when the items of this one are handled, since
// that clears the buffer. An error ends the listening of this member.
void Listen(Load& load, size_t index) {
    Member& member = *load.members[index];
    member.buffer.clear();
    member.socket.async_read(member.buffer, [&load, index, &member](beast::error_code error, size_t) {
        if (error) return;
        // One arrival time for the whole frame, taken before decoding so that the client's parsing
        // does not count as latency.
        const auto now = Clock::now();
        const size_t room = index / SEATS;
        for (const WireFormat::Item& item : ItemsOf(member.buffer)) {
            if (item.Id != W::RecvCoopLiveUseAppealNotify::Id) continue;
            const auto notify = JsonManager::FromJson<W::RecvCoopLiveUseAppealNotify>(item.Json);
            const auto seat = static_cast<size_t>(notify.position_type);
            const u32 number = notify.live_appeal_data->vocal_score;
            i64& last = member.heard.at(seat);
            // After number 4, a 5 is in order. A 7 instead counts one loss, however wide the gap,
            // and moves `last` to 7; a 6 that follows counts as reordered and leaves `last` at 7.
            // A repeated number counts as reordered too.
            if (number != last + 1) ++(number > last + 1 ? load.lost : load.reordered);
            last = std::max<i64>(last, number);
            ++load.received;
            // Seats count from 1, so for listener 12, in room 2, an appeal from seat 4 belongs to
            // member 2 * 5 + 4 - 1 = 13. The sender is in the same load because rooms are not
            // split, so no lock is needed.
            const auto& sent = load.sentAt[room * SEATS + seat - 1];
            load.latencies.push_back(
                std::chrono::duration<double, std::milli>(now - sent.at(number)).count());
        }
        Listen(load, index);
    });
}

// Reads the processor time of another thread, which must not have been joined yet.
double ThreadSeconds(std::thread& thread) {
    clockid_t clock{};
    timespec time{};
    pthread_getcpuclockid(thread.native_handle(), &clock);
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Rooms of five connected members on loopback, each sending an appeal every 100 ms for `seconds`, which the
/// server relays to all five. Reports the relay latency and the server's CPU time per relayed message.
void RoomRelay(benchmark::State& state) {
    const auto roomCount = static_cast<size_t>(state.range(0));
    const double seconds = 3;
    LoadTables();
    test::TempFolder folder;
    GameServer game{folder / "data", folder / "content"};
    List<TestClient> devices;
    List<u64> userIds;
    for (size_t i = 0; i < roomCount * SEATS; ++i) {
        TestClient& device = devices.emplace_back(
            [&](const HttpRequest& request) { return game.Serve(request); }, fmt::format("bench{}", i));
        device.SignUp(fmt::format("P{}", i));
        userIds.push_back(device.State().player_data.user_id);
    }
    // Port 0 lets the system choose a free port, which the members read from `http.Port()`. The
    // accounts above were made by calling the game directly.
    HttpServer http(0, [&](const HttpRequest& request) { return game.Serve(request); });
    http.ServeSockets(game.Rooms());
    std::thread server([&] { http.Run(); });
    // So that a profile can be narrowed to the server: perf report --comm room-server.
    pthread_setname_np(server.native_handle(), "room-server");

    // Each thread of members plays its share of the rooms.
    const size_t threadCount = std::min<size_t>(4, roomCount);
    List<std::unique_ptr<Load>> loads;
    for (size_t t = 0; t < threadCount; ++t) loads.push_back(std::make_unique<Load>());
    for (size_t i = 0; i < devices.size(); ++i) {
        // Deals out whole rooms: device 37 is in room 7, which goes to load 3 of 4. `sentAt` and
        // `members` grow together so that one index serves both.
        Load& load = *loads[i / SEATS % threadCount];
        load.sentAt.emplace_back();
        Member& member = *load.members.emplace_back(std::make_unique<Member>(load.io));
        member.socket.next_layer().connect({asio::ip::address_v4::loopback(), http.Port()});
        member.socket.next_layer().socket().set_option(asio::ip::tcp::no_delay(true));
        // Has to be set before the handshake, whose request it adds the authorization to.
        member.socket.set_option(websocket::stream_base::decorator([](websocket::request_type& request) {
            request.set(beast::http::field::authorization, WireFormat::BasicAuthorization());
        }));
        member.socket.handshake("127.0.0.1", "/");
        Ask(member, WebSocketProtocol::JsonSendParamConnect{
                        userIds[i], KelmUtils::ExtractSessionId(devices[i].Cookie), {}, {}});
    }
    for (auto& load : loads) {
        // The host creates the room, since the others need its id to join. They report ready
        // before the host starts the live, and then all five report that loading is complete.
        // Listen takes seat numbers to follow the order in `members`, so the guests join in that
        // order.
        for (size_t first = 0; first < load->members.size(); first += SEATS) {
            Member& host = *load->members[first];
            const u32 id =
                Ask(host, WebSocketProtocol::JsonSendParamRoomCreate{{1, ROOM_GUIDANCE_TYPE::NONE, "", ""}})
                    .room_id;
            for (int seat = 1; seat < SEATS; ++seat) {
                Ask(*load->members[first + seat], WebSocketProtocol::JsonSendParamRoomJoin{id, ""});
                Ask(*load->members[first + seat], WebSocketProtocol::JsonSendParamRoomReady{1});
            }
            Ask(host, WebSocketProtocol::JsonSendParamCoopLiveStart{});
            for (int seat = 0; seat < SEATS; ++seat)
                Ask(*load->members[first + seat], WebSocketProtocol::JsonSendParamCoopLiveLoadComplete{});
        }
    }

    for (auto _ : state) {
        // Measures the server thread alone, so the members' own work is left out. The second
        // reading comes after the members' threads are joined and covers the late relays too.
        const double cpuBefore = ThreadSeconds(server);
        List<std::thread> threads;
        for (auto& load : loads)
            threads.emplace_back([&load, seconds] {
                load->Play(std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
            });
        for (std::thread& thread : threads) thread.join();
        const double cpu = ThreadSeconds(server) - cpuBefore;

        List<double> latencies;
        size_t sent = 0, received = 0, lost = 0;
        for (const auto& load : loads) {
            latencies.insert(latencies.end(), load->latencies.begin(), load->latencies.end());
            sent += load->Sent();
            received += load->received;
            lost += load->lost + load->reordered;
        }
        std::ranges::sort(latencies);
        // Takes the entry at p * (n - 1), rounded down: of 11 sorted values, p = 0.5 takes index 5
        // and p = 0.99 index 9.
        const auto percentile = [&](double p) {
            return latencies.empty()
                       ? 0
                       : latencies[static_cast<size_t>(p * static_cast<double>(latencies.size() - 1))];
        };
        state.counters["p50_ms"] = percentile(0.5);
        state.counters["p99_ms"] = percentile(0.99);
        state.counters["relayed"] = static_cast<double>(received);
        // The minimum keeps the unsigned difference from wrapping if more arrive than expected.
        state.counters["missing"] = static_cast<double>(sent * SEATS - std::min(received, sent * SEATS));
        state.counters["lost_or_reordered"] = static_cast<double>(lost);
        state.counters["server_us_per_relay"] = received ? cpu * 1e6 / static_cast<double>(received) : 0;
    }
    http.Stop();
    server.join();
}
// One iteration, because the loads keep their counts and stay closed for sending after Play. Real
// time is used as the work happens in other threads.
BENCHMARK(RoomRelay)->Arg(200)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace kelm::server
