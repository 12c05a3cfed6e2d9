#include "multiplay/room_kit/card_look_edit.h"

#include <gmock/gmock.h>

namespace kelm::room_kit {
namespace {

// What the room answered to the last look sent, and the abilities that reached it.
bool g_isRefused = false;
u32 g_sentAbility = 0;

void Answer(const CardData& card, Action<> onCompleted, Action<> onRefused) {
    g_sentAbility = card.AbilityId1();
    (g_isRefused ? onRefused : onCompleted)();
}

// The editor changes the card before it saves; the room hears the change, and a refusal leaves the card as it
// was when the editor opened, so that the live is played with the looks that the others know. Taken, the
// editor is left and the room redraws, once; refused, the player stays in the editor.
TEST(SendThenLeaveTest, TellsTheRoomAndTakesARefusedChangeBack) {
    for (const bool isRefused : {false, true}) {
        CardDataP data;
        data.card_uniqid = 7;
        data.ability_id1 = 11;
        const auto card = New<CardData>(data);
        int left = 0, completed = 0;
        const Action<Action<>> save = SendThenLeave(Answer, card, [&] { ++completed; });
        card->SetAbility(22, 0, 0, 0);
        g_isRefused = isRefused;
        save([&] { ++left; });
        EXPECT_EQ(g_sentAbility, 22u);
        EXPECT_EQ(card->AbilityId1(), isRefused ? 11u : 22u) << "refused " << isRefused;
        EXPECT_EQ(left, isRefused ? 0 : 1);
        EXPECT_EQ(completed, isRefused ? 0 : 1);
    }
}

} // namespace
} // namespace kelm::room_kit
