/*
 * Drives a card image built from a layout through its requests and reads back what a player would
 * see. A test asks for a picture with SetDispImpl, steps frames so that the load can arrive, then
 * checks the texture's width, the window of the texture shown, the spinner and the completions
 * noted in m_done. Completions are logged by name in the order they run, so the log shows both
 * which requests were answered and when. The skip flag of the loading icon is static and shared by
 * the tests, so the fixture resets it at its end.
 */
#include "platform/render/image.h"
#include "platform/render/texture.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
#include "ui/images/card_image.h"
#include "ui/kit_test.h"

namespace kelm {
namespace {

class CardImageTest : public KitTest {
protected:
    CardImageTest() {
        // The two pictures differ in width so that ShownWidth tells them apart: 20 is a.png, 30 is
        // b.png, and 0 means that no texture is set.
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
    // No frame passes between the three requests. The second replaces the first, so "a" never
    // completes; the third names the path already pending and completes at once, ahead of "b",
    // which waits for its load.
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
    // Only x moves. The height is centred: 0.148 + 0.704 = 0.852, which leaves 0.148 on the other
    // side.
    EXPECT_EQ(m_image->ImageUI()->UvRect(), (Rect{0.3f, 0.148f, 1, 0.704f}));
    m_image->SetDispImpl("Cards/a.png", true, Done("a"));
    StepFrames(5);
    EXPECT_EQ(m_image->ImageUI()->UvRect(), (Rect{0, 0.148f, 1, 0.704f}))
        << "a new picture resets the window";
}

// A screen may ask for the picture before the image is shown, as the gacha's effect does: it still loads,
// and shows once its panel opens.
TEST_F(CardImageTest, AnImageAskedForWhileItsPanelIsClosedShowsOnceItOpens) {
    const Ref<SceneObject> panel =
        Show(R"(<Object name="panel" active="false"><CardImage/></Object>)")->FindDeep("panel", true);
    // The constructor's image came from an earlier Show, so the field must be pointed at the one
    // inside this panel.
    m_image = Get<UICardImage>("cardImageUI");
    m_image->SetDispImpl("Cards/b.png", true, Done("b"));
    StepFrames(5);
    EXPECT_EQ(m_done, std::vector<string>{"b"});
    panel->SetActive(true);
    StepFrames();
    EXPECT_EQ(ShownWidth(), 30);
    EXPECT_EQ(m_image->ImageUI()->UvRect(), (Rect{0, 0.148f, 1, 0.704f}));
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

TEST_F(CardImageTest, APictureShowsTheCardsWindowFromTheStartUnlessItsLayoutKeepsItsOwn) {
    const struct {
        const char* piece;
        Rect uv;
    } cases[] = {
        {R"(<CardImage/>)", {0, 0.148f, 1, 0.704f}},
        {R"(<CardImage uv="0 0.16 1 0.68" isNotApply="true"/>)", {0, 0.16f, 1, 0.68f}},
    };
    for (const auto& c : cases) {
        Show(c.piece);
        m_image = Get<UICardImage>("cardImageUI");
        EXPECT_EQ(m_image->ImageUI()->UvRect(), c.uv) << c.piece << ", before any picture";
        // The shift gives the arriving picture something to undo; without it the last check would
        // pass even if the window were never reset.
        m_image->SetUvRectX(0.5f);
        m_image->SetDispImpl("Cards/a.png", true, {});
        StepFrames(5);
        EXPECT_EQ(ShownWidth(), 20);
        EXPECT_EQ(m_image->ImageUI()->UvRect(), c.uv) << c.piece << ", once it has arrived";
    }
}

TEST_F(CardImageTest, TheFirstRequestIsMadeEvenForAnEmptyPath) {
    m_image->SetUvRectX(0.5f);
    m_image->SetDispImpl("", false, Done("empty"));
    StepFrames(5);
    EXPECT_EQ(m_done, std::vector<string>{"empty"});
    EXPECT_EQ(m_image->ImageUI()->UvRect().x, 0) << "its answer, although empty, came and reset the window";
}

// Every spinner turns by the one shared turn, a turn a second, however often it is started.
TEST_F(CardImageTest, TheSpinnersTurnStartsOnce) {
    UILoadingIcon::IsSkipLoad = true; // the spinner stays
    UILoadingIcon::Play();
    m_image->SetDispImpl("Cards/a.png", true, {});
    const Ref<Widget> bar = Get<Widget>("loadingIconUI")->GetComponentInChildren<Sprite>();
    StepFrames();
    const float start = bar->LocalEulerAngles().z;
    StepSeconds(0.25f);
    UILoadingIcon::Play();
    StepSeconds(0.25f);
    // Two quarter seconds at a turn a second make 180 degrees, whichever way the bar turns. Had
    // the second Play begun the turn anew, only about a quarter turn would show. Adding 360 keeps
    // the difference positive for fmod.
    EXPECT_NEAR(std::fmod(bar->LocalEulerAngles().z - start + 360, 360.f), 180, 8);
}

} // namespace
} // namespace kelm
