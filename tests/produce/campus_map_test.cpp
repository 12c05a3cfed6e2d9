#include "master/quests/campus.h"
#include "produce/campus_map/area_icon_ui.h"
#include "support/widget_test.h"
#include "ui/buttons/gray_out.h"

namespace kelm::campus_map {
namespace {

/// The button of an area, as the map lays it out.
string AreaIcon(u32 areaId) {
    return fmt::format(R"(
<Widget name="area{0}" with="campus_map.AreaIconUI" campusAreaId="{0}" charaBalloonWidthList="72 124 176">
  <Object name="grayOutBaseUI" with="UIGrayOut">
    <Sprite name="buttonUI" with="Collider UIButtonEvent"><Label name="nameLabelUI"/></Sprite>
    <Sprite name="keyIconUI" active="false"/>
  </Object>
  <Object name="charaIconBaseUI">
    <Sprite name="charaBalloonUI"/>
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
        const Ref<SceneObject> icon = canvas->FindDeep(c.area, true);
        EXPECT_EQ(icon->IsActiveSelf(), c.isShown);
        if (!c.isShown) continue;
        EXPECT_EQ(icon->FindDeep("grayOutBaseUI", true)->GetComponent<UIGrayOut>()->IsGrayOut(), c.isGrey);
        EXPECT_EQ(icon->FindDeep("keyIconUI", true)->IsActiveSelf(), c.hasKey);
    }
}

} // namespace
} // namespace kelm::campus_map
