/*
 * Times filling a friend list with 500 made-up friends and stepping one undrawn frame. Master
 * tables come first, since the friends' cards are picked from them, and assets are mounted before
 * the layout that uses a scene file is decoded.
 */
#include <benchmark/benchmark.h>

#include "base/checkout.h"
#include "master/cards/card.h"
#include "master/master_manager.h"
#include "menus/friend/friend_widgets.h"
#include "platform/scene/frame.h"
#include "platform/scene/layout.h"
#include "userdata/cards/card_data_base.h"

namespace kelm {
namespace {

constexpr string_view LAYOUT = R"(
    <Layout namespace="friends"><Use file="Scenes/FriendScene.xml"/><Canvas><FriendList/></Canvas></Layout>)";

// Needs a loaded card table with at least one row, because the index is taken modulo its size;
// with fewer cards than friends, cards repeat. Levels cycle from 1 to 50, so friend 49 has level
// 50 and friend 50 level 1.
PtrList<FriendData> Friends(int count) {
    const CardTable::Rows& cards = CardTable::List();
    PtrList<FriendData> friends;
    for (int i = 0; i < count; ++i) {
        FriendDataP data;
        PlayerSummaryDataP& player = data.user_summary_data.player_summary_data;
        player.user_id = 1001 + i;
        player.name = fmt::format("Producer {}", i);
        player.level = static_cast<u16>(1 + i % 50);
        player.free_comment = "Let's do our best on stage together!";
        data.user_summary_data.card_data = CreateCardDataP(cards[i % cards.size()]->CardId());
        data.status = FRIEND_STATUS::FRIEND;
        friends.push_back(New<FriendData>(data));
    }
    return friends;
}

/// Opening the friend list: its cells built and bound, and the frame that lays them out.
void FriendList(benchmark::State& state) {
    MasterManager::LoadFolder(CheckoutPath("assets/master"));
    const Ptr<AssetSource> content = MakeFolderSource(CheckoutPath("build/content/files"));
    Assets::Mount(content);
    const Ptr<Layout> layout = Layout::Decode({"friends.xml", Bytes(LAYOUT.begin(), LAYOUT.end())});
    const Ref<friends::FriendListUI> list =
        layout->Instantiate()->GetComponentInChildren<friends::FriendListUI>();
    const PtrList<FriendData> entries = Friends(static_cast<int>(state.range()));
    // Steps the new scene once outside the timing, so its first frame is not charged to the list.
    Frame::Step(1 / 60.f, false);
    for (auto _ : state) {
        list->ClearAndCreate(entries);
        Frame::Step(1 / 60.f, false);
    }
    // Read after the loop, so it gives the cells of the last pass and not a sum over passes.
    state.counters["cells"] = static_cast<double>(list->ItemList().size());
    Frame::Reset();
    Assets::Unmount(content);
}
BENCHMARK(FriendList)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelm
