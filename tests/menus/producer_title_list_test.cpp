/*
 * Drives the title list through a small layout and checks which base each cell wears and which
 * title its buttons report. The fixture hooks both button callbacks to write into the heard list,
 * so a tap can be read back as a word and a title id. The bases are read from the live cells,
 * after either a new selection or a new set of titles.
 */
#include "menus/producer_info/title_list_ui.h"
#include "platform/widgets/sprite.h"
#include "ui/kit_test.h"
#include "userdata/player/title_data.h"

namespace kelm::producer_info {
namespace {

using testing::ElementsAre;

/// The producer info's list of titles, which no screen shows yet: a base of its own, a plate and two buttons.
class ProducerTitleListTest : public KitTest {
protected:
    // The cell is declared inactive and names both base sprites itself. The list is 300 high with
    // rows of 100, so the two titles of the test fit in view without scrolling.
    ProducerTitleListTest() {
        Show(R"(<ScrollList name="list" with="producer_info.TitleListUI" height="300" rowHeight="100">
                  <Widget name="ScrollItem" active="false" size="800 90" with="producer_info.TitleItemUI"
                          selectedBaseSpriteName="window_frame_s_pink" unselectedBaseSpriteName="window_frame_s_gray">
                    <Sprite name="baseSpriteUI" size="800 90"/>
                    <TitleIcon x="-200"/>
                    <Widget name="changeButtonUI" size="120 40" x="150" with="Collider UIButtonEvent"><Label text="Wear"/></Widget>
                    <Widget name="conditionButtonUI" size="120 40" x="300" with="Collider UIButtonEvent"><Label text="How"/></Widget>
                  </Widget>
                </ScrollList>)");
        // The list can be fetched only after Show has built the layout, and the callbacks need it
        // in turn.
        m_list = Get<TitleListUI>("list");
        m_list->mReleasedChangeButtonUI = [this](const Ptr<TitleData>& t) {
            m_heard.push_back(Heard("wear", t));
        };
        m_list->mReleasedConditionButtonUI = [this](const Ptr<TitleData>& t) {
            m_heard.push_back(Heard("how", t));
        };
    }

    static string Heard(string_view what, const Ptr<TitleData>& title) {
        return fmt::format("{} {}", what, title->TitleId());
    }

    /// The base of each cell in use, from the top.
    std::vector<string> Bases() const {
        std::vector<string> bases;
        // Inactive cells are passed over, so the result has one entry for each title on show and
        // its length is checked too.
        m_list->ForEach([&bases](const Ref<TitleItemUI>& cell) {
            if (cell->IsActiveSelf())
                bases.push_back(
                    cell->GetSceneObject()->FindDeep("baseSpriteUI")->GetComponent<Sprite>()->SpriteName());
        });
        return bases;
    }

    Ref<TitleListUI> m_list;
};

TEST_F(ProducerTitleListTest, TheChosenTitleStandsOnItsOwnBaseAndTheButtonsNameTheirTitle) {
    m_list->ClearAndCreate({New<TitleData>(1u), New<TitleData>(2u)});
    EXPECT_THAT(Bases(), ElementsAre("window_frame_s_gray", "window_frame_s_gray")) << "none chosen";

    // A copy of the chosen title counts, by its id.
    m_list->SetSelectedTitleData(New<TitleData>(2u));
    // Choosing a title restyles the cells already there, without another ClearAndCreate.
    EXPECT_THAT(Bases(), ElementsAre("window_frame_s_gray", "window_frame_s_pink"));
    // The selection outlasts the rebuild and follows the title rather than the position: 2 moves
    // from the second cell to the first and takes the pink base along.
    m_list->ClearAndCreate({New<TitleData>(2u), New<TitleData>(3u)});
    EXPECT_THAT(Bases(), ElementsAre("window_frame_s_pink", "window_frame_s_gray")) << "new cells as well";

    TapText("How");
    TapText("Wear");
    EXPECT_THAT(TakeHeard(), ElementsAre("how 2", "wear 2")) << "the first cell's";
}

} // namespace
} // namespace kelm::producer_info
