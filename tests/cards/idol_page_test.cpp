#include "base/checkout.h"
#include "cards/idol_detail/chara_info_ui.h"
#include "master/charas/chara.h"
#include "master/master_manager.h"
#include "platform/render/image.h"
#include "platform/render/texture.h"
#include "platform/widgets/picture.h"
#include "support/widget_test.h"
#include "ui/images/loaded_image.h"

#include <gtest/gtest.h>

namespace kelm::idol_detail {
namespace {

class IdolPageTest : public WidgetTest {
protected:
    IdolPageTest() {
        MasterManager::LoadFolder(CheckoutPath("assets/master"));
        m_root = Build(R"(<Layout><Use file="Layouts/Kit/icons.xml"/><Canvas>
<Widget name="page" with="idol_detail.CharaInfoUI CachableTextureLoader" loader=".">
  <Picture name="charaImageUI" size="600 300"/><UnitLogoLarge name="unitLogoUI"/>
  <Widget name="charaImageLoadingIconUI" with="UILoadingIcon" baseUI="." barUI="."/>
  <Label name="birthDayLabelUI"/><Label name="bloodTypeLabelUI"/><Label name="heightLabelUI"/>
  <Label name="threeSizeLabelUI"/><Label name="schoolYearLabelUI"/><Label name="idolRankLabelUI"/>
  <Label name="cvLabelUI"/>
</Widget></Canvas></Layout>)");
        StepFrames();
    }

    template <class T>
    Ref<T> Find(string_view name) const {
        return m_root->FindDeep(name, true)->GetComponent<T>();
    }

    /// A picture of her own size for the idol.
    Ptr<CharaData> Idol(u32 id, int width, int height) {
        const auto chara = New<CharaData>(id);
        const Bytes png = Image(width, height, {255, 255, 255, 255}).EncodePng();
        AddAsset(chara->PreloadTexturePath(), string(png.begin(), png.end()));
        return chara;
    }

    Ref<SceneObject> m_root;
};

// The page is recycled as the pager goes round: a picture asked for before the page moved on to another idol
// is never shown, however late it comes, and the one shown keeps its own size.
TEST_F(IdolPageTest, ShowsOnlyTheLatestIdolsPictureAtItsOwnSize) {
    const Ref<CharaInfoUI> page = Find<CharaInfoUI>("page");
    const Ref<Picture> picture = Find<Picture>("charaImageUI");
    const Ptr<CharaData> first = Idol(1, 42, 56), second = Idol(2, 30, 40);
    page->SetDisp(second);
    StepFrames(5);
    ASSERT_TRUE(picture->GetTexture());
    EXPECT_EQ(picture->Size(), Vec2(30, 40));

    page->SetDisp(first);  // on its way
    page->SetDisp(second); // kept by the page, so at once
    StepFrames(5);
    ASSERT_TRUE(picture->GetTexture());
    EXPECT_EQ(picture->Size(), Vec2(30, 40));
    EXPECT_FALSE(Find<UILoadingIcon>("charaImageLoadingIconUI")->GetSceneObject()->IsActiveSelf());
}

} // namespace
} // namespace kelm::idol_detail
