#include "content/bundles/card_image_loader.h"
#include "platform/render/image.h"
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

} // namespace
} // namespace kelm
