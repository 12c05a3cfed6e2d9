/*
 * Checks how the icons of the campus map show the state of their areas: hidden, grey with a key,
 * or open, with a balloon sized to the waiting idols and a notice. A test loads the area and event
 * tables, shows a map of icons built by AreaIcon, and hands the list a set of area data through
 * SetDisp. It then reads each icon's parts back from the scene. The icons share the names of their
 * parts, so a part has to be looked up from its own icon and not from the canvas.
 */
#include "master/quests/campus.h"
#include "platform/widgets/widget.h"
#include "produce/campus_map/area_icon_ui.h"
#include "support/widget_test.h"
#include "ui/buttons/gray_out.h"

namespace kelm::campus_map {
namespace {

/// The button of an area, as the map lays it out.
string AreaIcon(u32 areaId) {
    // The id goes into both the name, by which the tests find the icon, and campusAreaId, which
    // ties it to its area data. The notice and the balloon start out visible and the balloon 50
    // wide, so an icon that SetDisp leaves alone can be told by these values.
    return fmt::format(R"(
<Widget name="area{0}" with="campus_map.AreaIconUI" campusAreaId="{0}" charaBalloonWidthList="72 124 176">
  <Object name="grayOutBaseUI" with="UIGrayOut">
    <Sprite name="buttonUI" with="Collider UIButtonEvent"><Label name="nameLabelUI"/></Sprite>
    <Sprite name="keyIconUI" active="false"/>
  </Object>
  <Object name="charaIconBaseUI">
    <Sprite name="charaBalloonUI" size="50 40"/>
    <Grid name="charaIconGridUI"><Sprite/><Sprite/><Sprite/></Grid>
  </Object>
  <Sprite name="noticeIconUI"/>
</Widget>)",
                       areaId);
}

using CampusMapTest = WidgetTest;

TEST_F(CampusMapTest, AClosedAreaIsGreyWithItsKeyAndAHiddenOneIsNotShown) {
    CampusAreaTable::LoadFromCsv("1,Courtyard,IN_CAMPUS,mint,a.xml,1\n2,Street,OUTSIDE_CAMPUS,gold,b.xml,1\n"
                                 "3,Roof,IN_CAMPUS,aqua,c.xml,1\n");
    CampusEventTable::LoadFromCsv("1,0,1,Lunch,[1/2],[0/0],[0/0],[LEFT/RIGHT],NONE,0,0,0,[],[],[],[]");
    const Ref<SceneObject> canvas = Show(R"(<Widget name="map" with="campus_map.AreaIconUIList">)" +
                                         AreaIcon(1) + AreaIcon(2) + AreaIcon(3) + "</Widget>");
    // All three refer to event 1, so only the status, and the idols of the first, tell them apart.
    const PtrList<CampusAreaData> areas{
        New<CampusAreaData>(CampusAreaDataP{1, 1, {1, 2}, AREA_STATUS::OPEN, 0, 0}),
        New<CampusAreaData>(CampusAreaDataP{2, 1, {}, AREA_STATUS::CLOSE, 0, 0}),
        New<CampusAreaData>(CampusAreaDataP{3, 1, {}, AREA_STATUS::HIDE, 0, 0}),
    };
    Get<AreaIconUIList>("map")->SetDisp(areas);

    const struct {
        string_view area;
        bool isShown, isGrey, hasKey;
    } cases[] = {{"area1", true, false, false}, {"area2", true, true, true}, {"area3", false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        // The search has to take in inactive objects, since a hidden area's icon is switched off
        // and would otherwise not be found.
        const Ref<SceneObject> icon = canvas->FindDeep(c.area, true);
        EXPECT_EQ(icon->IsActiveSelf(), c.isShown);
        // What a hidden icon holds inside does not matter, so the last two values of the area3 row
        // are not compared.
        if (!c.isShown) continue;
        EXPECT_EQ(icon->FindDeep("grayOutBaseUI", true)->GetComponent<UIGrayOut>()->IsGrayOut(), c.isGrey);
        EXPECT_EQ(icon->FindDeep("keyIconUI", true)->IsActiveSelf(), c.hasKey);
    }
}

// Area 1 waits with two idols, area 2 with none, area 3 with four, already watched; area 4 is not listed.
TEST_F(CampusMapTest, TheBalloonFitsTheIdolsAndTheNoticeMarksAnUnwatchedEventWithIdols) {
    CampusAreaTable::LoadFromCsv("1,Courtyard,IN_CAMPUS,mint,a.xml,1\n2,Street,OUTSIDE_CAMPUS,gold,b.xml,2\n"
                                 "3,Roof,IN_CAMPUS,aqua,c.xml,3\n4,Gym,IN_CAMPUS,rose,d.xml,1\n");
    CampusEventTable::LoadFromCsv("1,0,1,Lunch,[1/2],[0/0],[0/0],[LEFT/RIGHT],NONE,0,0,0,[],[],[],[]\n"
                                  "2,0,2,Walk,[],[],[],[],NONE,0,0,0,[],[],[],[]\n"
                                  "3,0,3,Party,[1/2/3/4],[],[],[],NONE,0,0,0,[],[],[],[]\n");
    const Ref<SceneObject> canvas = Show(R"(<Widget name="map" with="campus_map.AreaIconUIList">)" +
                                         AreaIcon(1) + AreaIcon(2) + AreaIcon(3) + AreaIcon(4) + "</Widget>");
    // Area 4 has an icon and a row in the table but no entry here. The 1 at the end of area 3's
    // entry marks its event as watched.
    Get<AreaIconUIList>("map")->SetDisp({
        New<CampusAreaData>(CampusAreaDataP{1, 1, {1, 2}, AREA_STATUS::OPEN, 0, 0}),
        New<CampusAreaData>(CampusAreaDataP{2, 2, {}, AREA_STATUS::OPEN, 0, 0}),
        New<CampusAreaData>(CampusAreaDataP{3, 3, {1, 2, 3, 4}, AREA_STATUS::OPEN, 0, 1}),
    });

    // The widths come from charaBalloonWidthList: no idols take the first entry, 72, two take the
    // second, 124, and four take the last, 176, as the list ends at three. Area 4 keeps the 50 of
    // the layout, along with its visible notice and faces. Area 3 shows that a watched event loses
    // the notice but keeps its faces.
    const struct {
        string_view area;
        bool hasNotice, hasFaces;
        float width;
    } cases[] = {{"area1", true, true, 124},
                 {"area2", false, false, 72},
                 {"area3", false, true, 176},
                 {"area4", true, true, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        const Ref<SceneObject> icon = canvas->FindDeep(c.area, true);
        EXPECT_EQ(icon->FindDeep("noticeIconUI", true)->IsActiveSelf(), c.hasNotice);
        EXPECT_EQ(icon->FindDeep("charaIconBaseUI", true)->IsActiveSelf(), c.hasFaces);
        EXPECT_EQ(icon->FindDeep("charaBalloonUI", true)->GetComponent<Widget>()->Size().x, c.width);
    }
}

} // namespace
} // namespace kelm::campus_map
