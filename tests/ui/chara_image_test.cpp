/*
 * Checks how an idol's portrait is requested, loaded and shown through a CharaImageUI held by a
 * small component. Each test adds portraits of different sizes, asks for one by id, table row,
 * card or record, and steps frames to let the load arrive. The picture takes the size of its
 * texture, so the size alone tells whose portrait is shown. Textures already held by the loader
 * are shown at once, which lets the tests set a quick answer against a slow one.
 */
#include "master/cards/card.h"
#include "master/charas/chara.h"
#include "platform/render/image.h"
#include "platform/widgets/picture.h"
#include "ui/images/chara_image.h"
#include "ui/kit_test.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/chara_data.h"

namespace kelm {
namespace {

using testing::ElementsAre;

/// A screen that holds a portrait, as the idol list's buttons do.
class PortraitHolder : public Component {
public:
    CharaImageUI m_image;
    // Listing the field here is what lets the layout in ShowImage fill it through the attributes
    // image.sceneObject and image.loader.
    KELM_FIELDS(m_image)
};
KELM_COMPONENT(PortraitHolder)

class CharaImageTest : public KitTest {
protected:
    /// A portrait of `width` by `height` pixels for the idol of `charaId`.
    void AddPortrait(u32 charaId, int width, int height) {
        // The idol must have a row in the table: its path is where SetDisp will look for the
        // picture, and the row is used without a check.
        const Bytes png = Image(width, height, {255, 255, 255, 255}).EncodePng();
        AddAsset(CharaTable::FindAtCharaId(charaId)->TexturePath(), string(png.begin(), png.end()));
    }

    CharaImageUI& ShowImage() {
        m_holder = Show(R"(<Widget name="screen" with="CachableTextureLoader PortraitHolder"
                                   image.sceneObject="charaImageUI/picture" image.loader="screen">
                             <CharaImage/>
                           </Widget>)")
                       ->GetComponentInChildren<PortraitHolder>();
        // The reference points into the component, so it is valid only as long as the holder in
        // the scene.
        return m_holder->m_image;
    }

    /// What stands beside the picture in the portrait's piece.
    static std::vector<string> Beside(CharaImageUI& image) {
        std::vector<string> names;
        // The children of the parent include the picture itself, so a result of just "picture"
        // means that nothing stands beside it.
        for (const Ref<SceneObject>& child : image.m_sceneObject->GetParent()->GetChildren())
            names.push_back(child->Name());
        return names;
    }

    Ref<PortraitHolder> m_holder;
};

TEST_F(CharaImageTest, APortraitTakesItsTexturesSizeAndOnlyTheLastRequestIsShown) {
    AddPortrait(1, 42, 56);
    AddPortrait(2, 30, 40);
    AddPortrait(3, 24, 32);
    CharaImageUI& image = ShowImage();
    const Ref<Picture> picture = image.ImageUI();

    image.SetDisp(1u);
    image.SetDisp(2u);
    EXPECT_FALSE(picture->GetTexture());
    EXPECT_THAT(Beside(image), ElementsAre("picture")) << "nothing is drawn over her while she loads";
    StepFrames(5);
    ASSERT_TRUE(picture->GetTexture());
    EXPECT_EQ(picture->Size(), Vec2(30, 40)) << "the second idol's, although the first may arrive last";

    image.SetDisp(CharaTable::FindAtCharaId(1));
    EXPECT_EQ(picture->Size(), Vec2(42, 56)) << "the loader holds her texture and hands it over at once";

    // The third idol is still loading when the second, whom the loader holds, is asked for.
    image.SetDisp(3u);
    // This is answered at once from the loader while the third load is still under way; its late
    // arrival must not replace the newer request.
    image.SetDisp(2u);
    EXPECT_EQ(picture->Size(), Vec2(30, 40));
    StepFrames(5);
    EXPECT_EQ(picture->Size(), Vec2(30, 40)) << "the third idol arrives last and is not shown";
}

TEST_F(CharaImageTest, ABlankRowAndTheGreyingKeepThePortrait) {
    AddPortrait(1, 42, 56);
    CharaImageUI& image = ShowImage();
    const Ref<Picture> picture = image.ImageUI();
    image.SetDisp(1u);
    StepFrames(5);
    const Ptr<Texture> shown = picture->GetTexture();
    ASSERT_TRUE(shown);

    // Neither an id of 0 nor a row with no id set counts as a request, so the same texture object
    // must still be there at the end.
    image.SetDisp(0u);
    image.SetDisp(New<CharaMst>());
    image.SetGrayOut(true);
    EXPECT_EQ(picture->GetColor(), CharaImageUI::GAYOUT_COLOR);
    image.SetGrayOut(false);
    EXPECT_EQ(picture->GetColor(), Color::White());
    EXPECT_EQ(picture->GetTexture(), shown);
}

TEST_F(CharaImageTest, AnIdolWithoutAPortraitShowsNoneAndRaisesNoError) {
    AddPortrait(1, 42, 56);
    CharaImageUI& image = ShowImage();
    const Ref<Picture> picture = image.ImageUI();
    image.SetDisp(1u);
    StepFrames(5);
    ASSERT_TRUE(picture->GetTexture());

    // This row is made by hand and no asset is added for it, so its load has nothing to find.
    const auto stranger = New<CharaMst>();
    stranger->m_charaId = stranger->m_charaImageId = 99;
    image.SetDisp(stranger);
    StepFrames(5);
    EXPECT_FALSE(picture->GetTexture()) << "her picture is gone at once, and nothing comes in its place";
    EXPECT_TRUE(TakeErrors().empty());

    AddPortrait(2, 30, 40);
    image.SetDisp(2u);
    // The request for the second idol is still pending here. The reference `image` dies with the
    // component, so nothing below may use it.
    m_holder->GetSceneObject()->Destroy();
    StepFrames(5);
    EXPECT_TRUE(TakeErrors().empty()) << "a portrait for a widget that is gone goes nowhere";
}

// A card and an idol's record show her portrait; the owner's teardown takes it away.
TEST_F(CharaImageTest, ACardOrAnIdolsRecordShowsHerAndTheTeardownRemovesIt) {
    AddPortrait(1, 42, 56);
    AddPortrait(2, 30, 40);
    CharaImageUI& image = ShowImage();
    const Ref<Picture> picture = image.ImageUI();
    // The card is looked up by its idol, so the test need not know a card id; the second idol's
    // portrait is 30 by 40.
    const Ptr<CardMst> card = CardTable::FindAtCharaId(2);
    ASSERT_TRUE(card);
    const std::function<void()> shows[] = {
        [&] { image.SetDisp(New<CardData>(CardDataP{.card_uniqid = 1, .card_id = card->CardId()})); },
        [&] { image.SetDisp(New<CharaData>(*CharaTable::FindAtCharaId(2))); },
    };
    for (const auto& show : shows) {
        // Going back to the first idol makes each round prove itself; otherwise the second would
        // pass on the portrait left by the first.
        image.SetDisp(1u);
        StepFrames(5);
        show();
        StepFrames(5);
        ASSERT_TRUE(picture->GetTexture());
        EXPECT_EQ(picture->Size(), Vec2(30, 40));
    }
    image.Dispose();
    // No frame is stepped after Dispose: the texture must be gone as soon as the call returns.
    EXPECT_FALSE(picture->GetTexture());
}

} // namespace
} // namespace kelm
