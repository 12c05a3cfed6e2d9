/*
 * Builds two rank buttons from markup, gives both the same starting rank, then selects one tier
 * after another and reads back the sprite and label colour. The fixture's helpers look widgets up
 * by button name on every call, so a test holds no widget references of its own.
 */
#include "menus/event_ranking/rank_button_ui.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/kit_test.h"

namespace kelm::event_ranking {
namespace {

/// Two tier buttons of the ranking's layout.
class RankButtonTest : public KitTest {
protected:
    RankButtonTest() {
        // Each RankButtonUI takes its own object as baseUI and its child named label as rankUI.
        m_root = Build(R"(<Layout namespace="event_ranking"><Use file="Scenes/EventRankingScene.xml"/><Canvas>
  <SmallButton name="first" text="" width="160" with="RankButtonUI" RankButtonUI.baseUI="." RankButtonUI.rankUI="label"><Set target="label" with="UILabelColor"/></SmallButton>
  <SmallButton name="second" text="" width="160" with="RankButtonUI" RankButtonUI.baseUI="." RankButtonUI.rankUI="label" x="200"><Set target="label" with="UILabelColor"/></SmallButton>
</Canvas></Layout>)");
        StepFrames();
    }

    Ref<RankButtonUI> Button(string_view name) const {
        return m_root->FindDeep(name, true)->GetComponent<RankButtonUI>();
    }
    string SpriteOf(string_view name) const {
        return m_root->FindDeep(name, true)->GetComponent<Sprite>()->SpriteName();
    }
    Color LabelColorOf(string_view name) const {
        // Both buttons have a child named label, so the search goes to the button first and then
        // inside it.
        return m_root->FindDeep(name, true)->FindDeep("label", true)->GetComponent<Label>()->GetColor();
    }
    // Makes a new row on every call, so two tiers of rank 11 are equal in rank but are different
    // objects.
    static Ptr<EventRankingMst> Tier(u32 rankLow) { return New<EventRankingMst>(1, 1, rankLow); }

    Ref<SceneObject> m_root;
};

// A button is lit by a tier that begins where its own does, even another row: the dark sprite and a white
// label, else the light sprite and a black one; no tier lights none.
TEST_F(RankButtonTest, AButtonIsLitByAnyTierThatBeginsAtItsRank) {
    Button("first")->SetDisp(Tier(11));
    Button("second")->SetDisp(Tier(11));
    EXPECT_EQ(m_root->FindDeep("first", true)->FindDeep("label", true)->GetComponent<Label>()->Text(),
              "From #11");

    // The lit case comes first, so the tier of rank 1 must also turn lit buttons back: 11 matches
    // 11, 1 does not.
    const struct {
        Ptr<EventRankingMst> selected;
        string_view sprite;
        u32 labelColor;
    } cases[] = {
        {Tier(11), "button_default_s_09", 0xFFFFFF},
        {Tier(1), "button_default_s_05", 0x333333},
        {nullptr, "button_default_s_05", 0x333333},
    };
    for (const auto& [selected, sprite, labelColor] : cases) {
        // The null tier has no rank to print, so the trace names it "none".
        SCOPED_TRACE(selected ? fmt::to_string(selected->RankLow()) : "none");
        for (const char* name : {"first", "second"}) {
            Button(name)->SetIsSelected(selected);
            EXPECT_EQ(SpriteOf(name), sprite) << name;
            EXPECT_EQ(LabelColorOf(name), Color::FromRgb(labelColor)) << name;
        }
    }
}

} // namespace
} // namespace kelm::event_ranking
