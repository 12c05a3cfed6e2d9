/*
 * Checks which texture the jacket and stage pictures end up with, which part of it they show, and
 * whether the spinner still runs. A test registers the PNGs it needs, shows a layout, makes its
 * SetDisp call and then steps frames, because a load ends on a later frame unless the cache
 * already holds the picture. The squares differ in width where two songs compete, so the width
 * read back tells whose jacket is showing.
 */
#include "master/live/music.h"
#include "master/live/stage.h"
#include "platform/render/image.h"
#include "platform/render/texture.h"
#include "platform/widgets/picture.h"
#include "ui/images/loaded_image.h"
#include "ui/kit_test.h"

namespace kelm {
namespace {

class MusicImageTest : public KitTest {
protected:
    /// A jacket of `width` pixels square for the song of `musicId`.
    void AddJacket(u32 musicId, int width) {
        const Bytes png = Image(width, width, {255, 255, 255, 255}).EncodePng();
        // `musicId` must have a row in the table, because the lookup's result is dereferenced at
        // once.
        AddAsset(MusicTable::FindAtMusicId(musicId)->MiddleJacketPath(), string(png.begin(), png.end()));
    }
    Ref<UIMusicImage> ShowJacket(bool isCached) {
        Show(isCached ? R"(<Widget with="CachableTextureLoader"><MusicImage/></Widget>)" : "<MusicImage/>");
        return Get<UIMusicImage>("musicImageUI");
    }
    // Gives 0 for a picture without a texture, so an expected width of 0 means that nothing shows.
    static int WidthOf(const Ref<UIMusicImage>& image) {
        const Ptr<Texture> texture = image->ImageUI()->GetTexture();
        return texture ? texture->Width() : 0;
    }
};

TEST_F(MusicImageTest, OnlyTheLatestJacketShowsAndACachedOneShowsAtOnce) {
    AddJacket(1, 20);
    AddJacket(2, 30);
    const Ref<UIMusicImage> image = ShowJacket(true);
    image->SetDispMiddle(MusicTable::FindAtMusicId(1));
    // No frame passes between the two calls, so this one replaces a load that is still pending.
    image->SetDispMiddle(MusicTable::FindAtMusicId(2));
    EXPECT_TRUE(image->IsLoading());
    StepFrames(5);
    EXPECT_EQ(WidthOf(image), 30) << "the second song's, although the first may arrive last";
    EXPECT_FALSE(image->IsLoading());
    // The window is centred: on a texture of 256 pixels it would leave out 10 at each edge and
    // keep 236.
    EXPECT_EQ(image->ImageUI()->UvRect(), (Rect{0.0390625f, 0.0390625f, 0.921875f, 0.921875f}));

    // Song 1 was replaced before it could show, yet its load still filled the cache.
    image->SetDispMiddle(MusicTable::FindAtMusicId(1));
    EXPECT_EQ(WidthOf(image), 20) << "held by the cache, so within the call";
    EXPECT_FALSE(image->IsLoading());

    image->Dispose();
    EXPECT_EQ(WidthOf(image), 0);
}

TEST_F(MusicImageTest, ALargeJacketShowsItsOwnWindowAndAMissingOneStopsTheSpinnerEmpty) {
    const Ref<UIMusicImage> image = ShowJacket(true);
    image->SetDispLarge(MusicTable::FindAtMusicId(1));
    StepFrames(5);
    EXPECT_GT(WidthOf(image), 0);
    EXPECT_EQ(image->ImageUI()->UvRect(), (Rect{0.1425781f, 0.1425781f, 0.7148438f, 0.7148438f}));

    // Asked for while the large jacket shows, so the old texture has to go and not merely fail to
    // be replaced.
    image->SetDispImpl("Jackets/missing.png", false);
    StepFrames(5);
    EXPECT_EQ(WidthOf(image), 0);
    EXPECT_FALSE(image->IsLoading());
    EXPECT_FALSE(Get<SceneNode>("loadingIconUI")->IsActiveSelf());
}

TEST_F(MusicImageTest, AJacketThatIsNoLongerWantedOrHasNoCacheNeverShows) {
    AddJacket(3, 20);
    for (const bool isCached : {true, false}) {
        const Ref<UIMusicImage> image = ShowJacket(isCached);
        image->SetDispMiddle(MusicTable::FindAtMusicId(3), [] { return false; });
        StepFrames(5);
        EXPECT_EQ(WidthOf(image), 0) << isCached;
        EXPECT_TRUE(image->IsLoading()) << isCached;
        EXPECT_TRUE(Get<Widget>("loadingIconUI")->IsActiveInHierarchy()) << isCached;
    }
}

TEST_F(MusicImageTest, ACachedJacketShowsWhateverTheConditionSays) {
    AddJacket(1, 20);
    const Ref<UIMusicImage> image = ShowJacket(true);
    image->SetDispMiddle(MusicTable::FindAtMusicId(1));
    StepFrames(5);
    // Emptying the picture first means that the width below can come only from the next call; the
    // cache keeps its texture through Dispose.
    image->Dispose();
    image->SetDispMiddle(MusicTable::FindAtMusicId(1), [] { return false; });
    EXPECT_EQ(WidthOf(image), 20) << "within the call";
    EXPECT_FALSE(image->IsLoading());
}

TEST_F(MusicImageTest, AStageShowsTheMiddleOfItsCapture) {
    const Ptr<StageMst> stage = StageTable::First();
    const Bytes png = Image(40, 40, {255, 255, 255, 255}).EncodePng();
    AddAsset("Textures/StageCapture/" + stage->SpriteName() + ".png", string(png.begin(), png.end()));
    Show(R"(<Widget with="CachableTextureLoader"><StageImage/></Widget>)");
    const Ref<UIStageImage> image = Get<UIStageImage>("stageImageUI");
    image->SetDisp(stage);
    StepFrames(5);
    ASSERT_TRUE(image->ImageUI()->GetTexture());
    EXPECT_EQ(image->ImageUI()->GetTexture()->Width(), 40);
    // On a texture of 1024 pixels square this would be a centred window of 1000 by 600.
    EXPECT_EQ(image->ImageUI()->UvRect(), (Rect{0.01171875f, 0.2070313f, 0.9765625f, 0.5859375f}));
}

} // namespace
} // namespace kelm
