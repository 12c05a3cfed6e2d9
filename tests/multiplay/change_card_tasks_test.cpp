#include "app/frame_test.h"
#include "doors/ability_edit_scene.h"
#include "doors/costume_edit_scene.h"
#include "multiplay/coop_room/change_card_tasks.h"
#include "userdata/cards/card_data.h"

#include <gmock/gmock.h>

namespace kelm::coop_room {
namespace {

// A main card of another seat travels as an under card: its place among the player's under cards, which leave
// out the player's own seat.
TEST(UnderSlotOfMainIndexTest, CountsTheSeatsBeforeItWithoutThePlayersOwn) {
    using enum POSITION_TYPE;
    struct Case {
        POSITION_TYPE me;
        int mainIndex;
        int slot;
    };
    const Case cases[] = {
        {RIGHT_FRONT, 0, 1}, {RIGHT_FRONT, 1, 2}, {RIGHT_FRONT, 3, 3}, {RIGHT_FRONT, 4, 4},
        {CENTER, 1, 1},      {CENTER, 4, 4},      {RIGHT_SIDE, 0, 1},  {RIGHT_SIDE, 3, 4},
    };
    for (const Case& each : cases)
        EXPECT_EQ(UnderSlotOfMainIndex(each.mainIndex, each.me), each.slot)
            << "seat " << static_cast<int>(each.me) << ", main index " << each.mainIndex;
}

/// The room, with stand-ins for the editors that open over it.
class LooksTaskTest : public FrameTest {
protected:
    LooksTaskTest() {
        for (const char* scene : {"CostumeEditScene", "AbilityEditScene"})
            AddAsset(fmt::format("Scenes/{}.xml", scene), fmt::format(R"(<Object name="{}"/>)", scene));
        Show(R"(<Widget name="room"/>)");
        room = Get<Transform>("room")->GetSceneObject();
        CardDataP data;
        data.card_uniqid = 7;
        data.costume_bodyid = 101;
        data.ability_id1 = 11;
        card = New<CardData>(data);
    }

    Ref<SceneObject> room;
    Ptr<CardData> card;
    List<string> heard;
};

// Once the editor has saved, the player's main card takes what it saved and the room redraws at once; the
// room server is told after that, from the card, and its answer leaves the editor.
TEST_F(LooksTaskTest, TheRoomRedrawsWhenTheEditorSavesAndIsToldAfter) {
    ChangeCostumeTask costume;
    costume.Play(room, COSTUME_TYPE::HEAD, card,
                 [this] { heard.push_back("redrawn " + fmt::to_string(card->CostumeHeadId())); });
    StepUntil([] { return !Scenes::IsLoading(); });
    EXPECT_FALSE(room->IsActiveSelf()) << "hidden under the editor";
    CostumeEditSceneData edit = *CostumeEditDoor::door.Pending();
    EXPECT_EQ(edit.m_tabType, COSTUME_TYPE::HEAD);
    EXPECT_FALSE(edit.m_canMove);
    CardDataP worn = card->Data();
    worn.costume_headid = 201;
    edit.m_onUpdate(New<CardData>(worn));
    EXPECT_THAT(heard, testing::ElementsAre("redrawn 201"));
    edit.m_onSend([this] { heard.push_back("left"); });
    EXPECT_THAT(heard, testing::ElementsAre("redrawn 201", "left")) << "offline, the room answers at once";

    heard.clear();
    ChangeAbilityTask ability;
    ability.Play(room, card, [this] { heard.push_back("redrawn " + fmt::to_string(card->AbilityId1())); });
    StepUntil([] { return !Scenes::IsLoading(); });
    EXPECT_FALSE(room->IsActiveSelf());
    const AbilityEditSceneData abilities = *AbilityEditDoor::door.Pending();
    EXPECT_FALSE(abilities.m_canMove);
    abilities.m_onDecide({});
    StepUntil([] { return !Scenes::IsLoading(); });
    EXPECT_THAT(heard, testing::ElementsAre("redrawn 0"));
    EXPECT_TRUE(room->IsActiveSelf()) << "the editor has been left";
}

} // namespace
} // namespace kelm::coop_room
