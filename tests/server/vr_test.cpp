/*
 * Tests what starting a VR lesson costs and when it is refused, by signing up a fresh player for
 * each test and reading her tickets and idol back from the state the client returns.
 */
#include "protocol/messages/misc.h"
#include "server/test_client.h"
#include "userdata/items/item_data.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;

// A new player holds three VR tickets (config: item 901); a dance or karaoke lesson costs one
// (assets/master/vr_lesson.csv).
class VrTest : public ServerTest {
protected:
    VrTest() { client.SignUp(); }

    // A missing stack counts as 0, so the check for spent tickets holds whether the stack stays at
    // 0 or is gone.
    u32 Tickets() {
        const LoadDataP state = client.State();
        const ItemDataP* stack = FindBy(state.item_list, &ItemDataP::item_id, ItemData::VrTicketId());
        return stack ? stack->amount : 0;
    }

    u32 Idol() { return client.State().chara_list.at(0).chara_id; }

    // The initializer runs before the constructor's body, which needs the client to sign up.
    TestClient client = Device("a");
};

TEST_F(VrTest, ALessonSpendsItsTicketsOnceAndIsRefusedWhenShort) {
    const u32 idol = Idol();
    ASSERT_EQ(Tickets(), 3u);
    // Composed once, so both posts carry the same request: the repeat succeeds too, but 3 tickets
    // become 2, not 1.
    const HttpRequest start = client.Compose(
        RecvVrModeStart::Id, JsonManager::ToJson(RecvVrModeStart{VR_MODE::DANCE_LESSON, idol}));
    ASSERT_EQ(client.Post(start), SUCCESS);
    ASSERT_EQ(client.Post(start), SUCCESS) << "a resend";
    EXPECT_EQ(Tickets(), 2u);

    EXPECT_EQ(client.Try(RecvVrModeStart{VR_MODE::COMMUNICATION, idol}), SUCCESS);
    EXPECT_EQ(Tickets(), 2u) << "a communication is free";
    client.Do(RecvVrModeStart{VR_MODE::KARAOKE_LESSON, idol});
    client.Do(RecvVrModeStart{VR_MODE::DANCE_LESSON, idol});
    EXPECT_EQ(Tickets(), 0u);

    // Comparing the whole state as JSON catches a refusal that changes anything in it, not just
    // the tickets.
    const string before = JsonManager::ToJson(client.State());
    EXPECT_EQ(client.Try(RecvVrModeStart{VR_MODE::DANCE_LESSON, idol}), ERROR_SHORTAGE_ITEM);
    EXPECT_EQ(client.Try(RecvVrModeStart{VR_MODE::NONE, idol}), ERROR_DATA_MISMATCH);
    EXPECT_EQ(client.Try(RecvVrModeStart{VR_MODE::COMMUNICATION, 999}), ERROR_NOT_EXISTS) << "not her idol";
    EXPECT_EQ(JsonManager::ToJson(client.State()), before);
}

} // namespace
} // namespace kelm::server
