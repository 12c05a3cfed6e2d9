#include "live/live_vs/unit_info_ui.h"

#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/idols/idol_face_ui.h"
#include "ui/kit_test.h"
#include "userdata/cards/card_data.h"
#include "userdata/player/multi_data.h"

namespace kelm::versus {
namespace {

using UnitInfoTest = KitTest;

// A side's cards fill its five faces from the end; an empty place among them still takes its face, which
// shows no idol.
TEST_F(UnitInfoTest, TheCardsFillTheFiveFacesFromTheEnd) {
    Show(R"(<Widget name="unit" with="UnitInfoUI" centerCharaImageUI="picture" nameLabelUI="name"
                    idolFaceUIParent="faces">
              <Picture name="picture" with="IdolVsImageUI"/>
              <Label name="name"/>
              <Object name="faces"><Repeat count="5"><IdolFace name="face$i"/></Repeat></Object>
            </Widget>)");
    const Ref<UnitInfoUI> unit = Get<UnitInfoUI>("unit");
    constexpr u32 NONE = 0;
    const struct {
        List<u32> cardIds;         // NONE for an empty place
        List<optional<u32>> faces; // the card each face shows; none for a hidden face
    } cases[] = {
        {{101, 102, 103}, {std::nullopt, std::nullopt, 101, 102, 103}},
        {{101, NONE, 103, 104, 105}, {101, std::nullopt, 103, 104, 105}},
        {{101}, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, 101}},
        {{}, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const auto& [cardIds, faces] : cases) {
        UnitInfoUIData data{.m_name = "Rival", .m_cardList = {}, .m_centerCardData = nullptr};
        for (const u32 id : cardIds) data.m_cardList.push_back(id ? New<CardData>(id) : nullptr);
        int completions = 0;
        unit->SetDisp(data, [&completions] { ++completions; });
        EXPECT_EQ(completions, 1) << "no centre card, no picture to wait for";
        EXPECT_EQ(Get<Label>("name")->Text(), "Rival");
        for (int i = 0; i < 5; ++i) {
            const Ref<IdolFaceUI> faceUI = Get<IdolFaceUI>(fmt::format("face{}", i));
            const Ref<SceneObject> face = faceUI->GetSceneObject();
            const Ref<Sprite> sprite = face->FindDeep("baseUI", true)->GetComponent<Sprite>();
            EXPECT_EQ(face->IsActiveSelf(), faces[i].has_value()) << cardIds.size() << " cards, face " << i;
            if (!faces[i] || !face->IsActiveSelf()) continue;
            EXPECT_EQ(sprite->SpriteName(),
                      fmt::format("base_idolface_{:03}", New<CardData>(*faces[i])->CharaImageId()))
                << "face " << i;
        }
    }
}

// A side's battle record shows its wins, rank and points as plain numbers; a live that is no battle has none,
// and the record is hidden.
TEST_F(UnitInfoTest, ABattleRecordShowsItsNumbersAndNoneHidesIt) {
    Show(R"(<Widget name="info" with="BattleInfoUI" battleMultiWinUI="wins" battleRankUI="rank"
                    battlePointUI="points">
              <Label name="wins"/><Label name="rank"/><Label name="points"/>
            </Widget>)");
    const Ref<BattleInfoUI> info = Get<BattleInfoUI>("info");
    info->SetDisp(New<MultiBattleData>(MultiBattleDataP{.win = 12, .rank = 3, .point = 1450}));
    EXPECT_TRUE(info->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(Get<Label>("wins")->Text(), "12");
    EXPECT_EQ(Get<Label>("rank")->Text(), "3");
    EXPECT_EQ(Get<Label>("points")->Text(), "1450");
    info->SetDisp(nullptr);
    EXPECT_FALSE(info->GetSceneObject()->IsActiveSelf());
}

} // namespace
} // namespace kelm::versus
