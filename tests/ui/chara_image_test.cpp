#include "master/charas/chara.h"
#include "platform/render/image.h"
#include "ui/images/chara_image.h"
#include "ui/kit_test.h"

namespace kelm {
namespace {

class CharaImageTest : public KitTest {
protected:
    /// A portrait of `width` by `height` pixels for the idol of `charaId`.
    void AddPortrait(u32 charaId, int width, int height) {
        const Bytes png = Image(width, height, {255, 255, 255, 255}).EncodePng();
        AddAsset(CharaTable::FindAtCharaId(charaId)->TexturePath(), string(png.begin(), png.end()));
    }
};

TEST_F(CharaImageTest, APortraitTakesItsTexturesSizeAndOnlyTheLastRequestIsShown) {
    AddPortrait(1, 42, 56);
    AddPortrait(2, 30, 40);
    const Ref<CharaImageUI> image = Show(R"(<CharaImage/>)")->GetComponentInChildren<CharaImageUI>();
    const Ref<Picture> picture = image->ImageUI();

    image->SetDisp(1u);
    image->SetDisp(2u);
    StepFrames(5);
    ASSERT_TRUE(picture->GetTexture());
    EXPECT_EQ(picture->Size(), Vec2(30, 40)) << "the second idol's, although the first may arrive last";

    image->SetDisp(CharaTable::FindAtCharaId(1));
    StepFrames(5);
    EXPECT_EQ(picture->Size(), Vec2(42, 56));
}

} // namespace
} // namespace kelm
