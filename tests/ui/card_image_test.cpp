#include "content/bundles/card_image_loader.h"
#include "platform/render/image.h"
#include "platform/render/texture.h"
#include "ui/kit_test.h"
#include "userdata/cards/card_data.h"

namespace kelm {
namespace {

using CardImageTest = KitTest;

/// A record that carries a card, as a list entry of some screen does.
struct Holder final : IHaveCardData {
    Ptr<kelm::CardData> Card;
    Ptr<kelm::CardData> CardData() const override { return Card; }
};

TEST_F(CardImageTest, TheTaskLoadsThePicturesOfTheCardsThatRecordsCarry) {
    CardDataP row;
    row.card_id = 101;
    const auto holder = New<Holder>();
    holder->Card = New<CardData>(row);
    const string path = CardImageLoader::GetCardImagePath(holder->Card->Mst()->CardImageId, false);
    const Bytes png = Image(2, 2, {255, 255, 255, 255}).EncodePng();
    AddAsset(path, string(png.begin(), png.end()));

    CardImageLoader::Clear();
    LoadCardImageTask::Play(true, false, List<Ptr<Holder>>{holder, New<Holder>(), nullptr}, Note("loaded"));
    EXPECT_TRUE(LoadCardImageTask::IsLoading());
    StepFrames(5);
    EXPECT_THAT(m_heard, testing::ElementsAre("loaded"));
    EXPECT_FALSE(LoadCardImageTask::IsLoading());
    EXPECT_EQ(CardImageLoader::Count(), 1) << path;
}

// A cached picture is handed back within the call, but not to a context that is gone; an empty list is done
// at once without counting as loading.
TEST_F(CardImageTest, ACachedPictureAnswersAtOnceAndOnlyALiveContext) {
    const string path = CardImageLoader::GetCardImagePath("cached", false);
    const Bytes png = Image(2, 2, {255, 255, 255, 255}).EncodePng();
    AddAsset(path, string(png.begin(), png.end()));
    const auto heard = [this](const char* word) {
        return [this, word](const Ptr<Texture>& texture) { m_heard.push_back(texture ? word : "nothing"); };
    };
    CardImageLoader::Clear();
    CardImageLoader::Load(path, heard("first"));
    StepFrames(3);
    ASSERT_EQ(CardImageLoader::Count(), 1);

    CardImageLoader::Load(path, heard("cached"));
    EXPECT_THAT(m_heard, testing::ElementsAre("first", "cached"));
    const Ref<SceneObject> context = SceneObject::Create("Context");
    context->DestroyImmediate();
    CardImageLoader::Load(context, path, [](const Ptr<Texture>&) { ADD_FAILURE(); });

    LoadCardImageTask::Play(true, false, List<Ptr<CardData>>{}, Note("none"));
    EXPECT_THAT(m_heard, testing::ElementsAre("first", "cached", "none"));
    EXPECT_FALSE(LoadCardImageTask::IsLoading());
}

} // namespace
} // namespace kelm
