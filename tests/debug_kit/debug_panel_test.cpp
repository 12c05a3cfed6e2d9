/*
 * Pins the developers' command entries: their order and labels, which action each carries, when
 * the completion message is shown, and what is sent. An entry has either a submit action, which is
 * handed a completion to call at its end, or a plain release action. The offline fixture lets
 * commands end at once, while the other compares request bodies under constants that the test
 * loads.
 */
#include "debug_kit/debug_panel/debug_panel_ui_data.h"
#include "master/player/const.h"
#include "support/consts.h"
#include "support/player_test.h"
#include "support/request_bodies.h"
#include "userdata/items/item_data.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using DebugPanel = OfflinePlayerTest;
using DebugPanelOnline = SampleTablesTest;

TEST_F(DebugPanel, TheCatalogueHoldsEveryEntryInOrderWithItsLabel) {
    const PtrList<DebugPanelUIData> entries = DebugPanelUIData::Catalogue();
    // The checks below go by position, so an entry put in or taken out ahead of one of them shifts
    // the indices 2, 12, 13 and 17 as well as the count.
    ASSERT_EQ(entries.size(), 45u);
    EXPECT_EQ(entries.front()->m_text, "無料通貨最大");
    EXPECT_EQ(entries[12]->m_text, "レベル最大");
    EXPECT_EQ(entries[13]->m_text, "レベル最大"); // one below the highest, under the same label
    EXPECT_EQ(entries[17]->m_text, fmt::format("VRチケット\n{}個追加", GetValue(CONST_ID::MAX_STACK)));
    EXPECT_EQ(entries.back()->m_text, "WebSocket通信\n無効化");
    // The message is the entry's label on one line with 完了 after it.
    EXPECT_EQ(entries[2]->CompletionMessage(), "フレンドポイント最大完了");
    EXPECT_EQ(Count(entries, [](const auto& entry) { return !entry->HasAction(); }), 0);
    EXPECT_TRUE(DebugPanelUIData::MoveToPresentBox()->m_onSubmit);
    EXPECT_FALSE(DebugPanelUIData::OpenCardDetail(nullptr)) << "a tool that this build leaves out";
    const Ptr<DebugPanelUIData> text = DebugPanelUIData::CreateString("Lv{} / {}", 3, "max");
    EXPECT_EQ(text->m_text, "Lv3 / max");
    EXPECT_TRUE(text->m_onRelease);
    EXPECT_FALSE(text->m_onSubmit);
    EXPECT_TRUE(DebugPanelUIData::DisconnectWebSocket()->m_onRelease);
    EXPECT_FALSE(DebugPanelUIData::DisconnectWebSocket()->m_onSubmit);

    const auto& list = DebugPanelUIData::LIST().at(DebugPanelUIType::LIST);
    EXPECT_EQ(list.m_spriteName, "button_default_s_09");
    EXPECT_EQ(list.m_labelColorType, UI_LABEL_COLOR_TYPE::WHITE);
    // An entry made with a type takes its look from the LIST table, without naming a sprite
    // itself.
    const DebugPanelUIData typed(DebugPanelUIType::LIST, "a", Action<>([] {}));
    EXPECT_EQ(typed.m_spriteName, "button_default_s_09");
}

TEST_F(DebugPanel, TheCompletionMessageWaitsForTheCommandAndTheCaller) {
    int messages = 0;
    const Action<> onEnded = [&] { ++messages; };
    DebugPanelUIData::StaminaMax()->m_onSubmit(onEnded);
    // The completion has already run when the submit returns, so no frame is stepped.
    EXPECT_EQ(messages, 1);

    Action<> held;
    // A caller that passes a function gets the showing of the message in its own hands: the count
    // stays at 1 until held is called, then becomes 2.
    DebugPanelUIData::FreeMax([&](Action<> show) { held = show; })->m_onSubmit(onEnded);
    EXPECT_EQ(messages, 1);
    held();
    EXPECT_EQ(messages, 2);

    // The VR tickets show nothing unless the caller asks.
    DebugPanelUIData::VrTicketMax()->m_onSubmit(onEnded);
    DebugPanelUIData::VrTicketMin()->m_onSubmit(onEnded);
    EXPECT_EQ(messages, 2);
}

// An entry asks for its amount when it is used, not when it was made; the two level entries send different
// levels under one label.
TEST_F(DebugPanelOnline, EntriesSendTheirCommandsWithTheAmountsOfTheMomentOfUse) {
    LoadConsts("MAX_STACK,999\n");
    const Ptr<DebugPanelUIData> tickets = DebugPanelUIData::VrTicketMax();
    // The constants are replaced after the entry was made: its label keeps 999 while its command
    // sends 500.
    LoadConsts("MAX_STACK,500\nMAX_PLAYER_LEVEL,3\n");
    EXPECT_EQ(tickets->m_text, "VRチケット\n999個追加");
    // The empty completion shows that a submit needs none. With a highest level of 3 the two level
    // entries send "3" and "2", and amounts travel as strings.
    const std::pair<Action<>, string> cases[] = {
        {[&] { tickets->m_onSubmit({}); },
         R"({"command":"ADD_ITEM","args":[")" + std::to_string(ItemData::VrTicketId()) + R"(","500"]})"},
        {[] { DebugPanelUIData::LevelMax()->m_onSubmit({}); }, R"({"command":"UPDATE_LEVEL","args":["3"]})"},
        {[] { DebugPanelUIData::LevelMaxMinusOne()->m_onSubmit({}); },
         R"({"command":"UPDATE_LEVEL","args":["2"]})"},
    };
    ExpectBodies(cases);
}

} // namespace
} // namespace kelm
