#include "platform/render/image.h"
#include "platform/render/texture.h"
#include "platform/widgets/picture.h"
#include "ui/images/card_image.h"
#include "ui/kit_test.h"

namespace kelm {
namespace {

class CardImageTest : public KitTest {
protected:
    CardImageTest() {
        for (const auto& [path, width] : {std::pair("Cards/a.png", 20), {"Cards/b.png", 30}}) {
            const Bytes png = Image(width, width, {255, 255, 255, 255}).EncodePng();
            AddAsset(path, string(png.begin(), png.end()));
        }
        Show("<CardImage/>");
        m_image = Get<UICardImage>("cardImageUI");
    }
    ~CardImageTest() override { UILoadingIcon::IsSkipLoad = false; }

    Action<> Done(string name) {
        return [this, name] { m_done.push_back(name); };
    }
    int ShownWidth() const {
        const Ptr<Texture> texture = m_image->ImageUI()->GetTexture();
        return texture ? texture->Width() : 0;
    }
    bool IsSpinning() const { return Get<Widget>("loadingIconUI")->IsActiveSelf(); }

    Ref<UICardImage> m_image;
    std::vector<string> m_done;
};

TEST_F(CardImageTest, OnlyTheLatestPictureShowsAndOnlyItsCompletionRuns) {
    m_image->SetDispImpl("Cards/a.png", true, Done("a"));
    m_image->SetDispImpl("Cards/b.png", true, Done("b"));
    m_image->SetDispImpl("Cards/b.png", true, Done("b again"));
    EXPECT_EQ(m_done, std::vector<string>{"b again"}) << "the path asked for already completes at once";
    EXPECT_TRUE(IsSpinning());
    StepFrames(5);
    EXPECT_EQ(ShownWidth(), 30);
    EXPECT_FALSE(IsSpinning());
    EXPECT_EQ(m_done, (std::vector<string>{"b again", "b"}));

    m_image->SetUvRectX(0.3f);
    EXPECT_EQ(m_image->ImageUI()->UvRect(), (Rect{0.3f, 0.148f, 1, 0.704f}));
    m_image->SetDispImpl("Cards/a.png", true, Done("a"));
    StepFrames(5);
    EXPECT_EQ(m_image->ImageUI()->UvRect(), (Rect{0, 0.148f, 1, 0.704f}))
        << "a new picture resets the window";
}

TEST_F(CardImageTest, AFailedPictureCompletesEmptyAndASkippedOneKeepsItsSpinner) {
    m_image->SetDispImpl("Cards/missing.png", false, Done("missing"));
    StepFrames(5);
    EXPECT_EQ(ShownWidth(), 0);
    EXPECT_FALSE(IsSpinning());
    EXPECT_EQ(m_done, std::vector<string>{"missing"});

    UILoadingIcon::IsSkipLoad = true;
    m_image->SetDispImpl("Cards/a.png", true, Done("a"));
    StepFrames(5);
    EXPECT_EQ(ShownWidth(), 0);
    EXPECT_TRUE(IsSpinning());
    EXPECT_EQ(m_done, (std::vector<string>{"missing", "a"}));
}

} // namespace
} // namespace kelm
