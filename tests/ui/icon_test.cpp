#include "platform/widgets/sprite.h"
#include "ui/icons/notice_icon.h"
#include "ui/kit_test.h"

namespace kelm {
namespace {

using IconTest = KitTest;

TEST_F(IconTest, ANewMarkerTakesThePlaceAndDepthOfItsPlaceholder) {
    Show(R"(<Sprite name="marker" sprite="icon_new" depth="1" active="false"/>
            <Sprite name="slot" sprite="icon_new" depth="3" pos="100 40" with="UINewIcon" template="marker"/>)");
    const Ref<Sprite> slot = Get<Sprite>("slot");
    EXPECT_FALSE(slot->IsEnabled()) << "left as a placeholder";
    const Ref<Sprite> copy = slot->GetSceneObject()->FindDeep("marker(Clone)", true)->GetComponent<Sprite>();
    EXPECT_EQ(copy->Depth(), 4);
    EXPECT_THAT(copy->GetGlobalPosition(), IsNear(Vec3(100, 40, 0)));
}

} // namespace
} // namespace kelm
