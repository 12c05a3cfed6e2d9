#include "core/settings/saved_settings.h"
#include "menus/home/banner_list_ui.h"
#include "menus/home/tween_controller.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "support/held_settings.h"
#include "ui/kit_test.h"
#include "userdata/social/banner_data.h"

namespace kelm::home {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The four edge groups of the home screen, 420 across and 90 up and down from where the layout puts them.
class HomeSlideTest : public KitTest {
protected:
    HomeSlideTest() {
        Show(R"(
<Widget name="slide" with="home.TweenController" topUI="top" bottomUI="bottom" leftUI="left" rightUI="right"
        horizontalOffset="420" verticalOffset="90" duration="0.3" delay="0.1">
  <Widget name="top" y="250" with="UIDefaultPosition"/><Widget name="bottom" y="-250" with="UIDefaultPosition"/>
  <Widget name="left" x="-400" with="UIDefaultPosition"/><Widget name="right" x="400" with="UIDefaultPosition"/>
</Widget>)");
        m_slide = Get<TweenController>("slide");
    }
    ~HomeSlideTest() override { Held<MngGameSettingData>()->m_isIgnoreMenuSlide = false; }

    /// Left, right, top and bottom, as "x x y y".
    string Places() const {
        return fmt::format("{} {} {} {}", Get<Widget>("left")->LocalPosition().x,
                           Get<Widget>("right")->LocalPosition().x, Get<Widget>("top")->LocalPosition().y,
                           Get<Widget>("bottom")->LocalPosition().y);
    }

    Ref<TweenController> m_slide;
};

// The way in waits for its delay, and moves the side groups alone; the way out of the idol's way moves all
// four.
TEST_F(HomeSlideTest, TheSidesComeInAfterTheDelayAndAllFourCanLeave) {
    m_slide->Ready(true);
    EXPECT_EQ(Places(), "-820 820 250 -250");
    m_slide->Play(false, true, true, false, Note("in"));
    StepFrames(5); // 0.083 s, inside the delay
    EXPECT_EQ(Places(), "-820 820 250 -250");
    StepSeconds(0.5f);
    EXPECT_EQ(Places(), "-400 400 250 -250");
    EXPECT_THAT(TakeHeard(), ElementsAre("in"));

    m_slide->Play(true, false, false, false, Note("out"));
    EXPECT_FALSE(m_slide->IsIdle());
    StepSeconds(0.4f);
    EXPECT_EQ(Places(), "-820 820 340 -340");
    EXPECT_THAT(TakeHeard(), ElementsAre("out"));
    EXPECT_TRUE(m_slide->IsIdle());
}

// With the menus' slides switched off the groups stay in view, a move out too, and it calls back at once; a
// move that ignores the setting still slides.
TEST_F(HomeSlideTest, WithSlidesOffTheGroupsStayAndTheMoveCallsBackAtOnce) {
    Held<MngGameSettingData>()->m_isIgnoreMenuSlide = true;
    m_slide->Ready(true);
    EXPECT_EQ(Places(), "-400 400 250 -250");
    m_slide->Play(true, false, true, false, Note("out"));
    EXPECT_THAT(TakeHeard(), ElementsAre("out"));
    EXPECT_EQ(Places(), "-400 400 250 -250");

    m_slide->Play(true, false, true, true, Note("ignored"));
    EXPECT_THAT(m_heard, IsEmpty());
    StepSeconds(0.4f);
    EXPECT_EQ(Places(), "-820 820 250 -250");
    EXPECT_THAT(TakeHeard(), ElementsAre("ignored"));
}

} // namespace
/// The home screen's banner strip, turning every 5 seconds, with the banners the test gives it.
class BannerListTest : public KitTest {
protected:
    /// A new strip, in place of the one before.
    void Fill(const List<u32>& ids) {
        if (m_root) m_root->Destroy();
        m_root = Build(R"(<Layout namespace="home"><Use file="Layouts/Menus/banners.xml"/>
                            <Canvas><BannerList/></Canvas></Layout>)");
        StepFrames();
        m_list = m_root->FindDeep("bannerListUI", true)->GetComponent<BannerListUI>();
        PtrList<BannerData> banners;
        for (const u32 id : ids)
            banners.push_back(New<BannerData>(BannerDataP{.banner_id = id, .banner_sprite_name = "none"}));
        m_list->SetDisp(false, banners);
        StepFrames();
    }

    /// The page dots, "*" for the one lit.
    string Dots() const {
        string dots;
        for (const Ref<SceneObject>& dot : m_root->FindDeep("uiGrid", true)->GetChildren())
            if (dot->IsActiveSelf())
                dots += dot->GetComponent<Sprite>()->SpriteName() == "icon_on" ? '*' : '.';
        return dots;
    }

    Ref<SceneObject> m_root;
    Ref<BannerListUI> m_list;
};

// Without banners the strip and its dots go; a single banner stands still and cannot be dragged; two take
// turns.
TEST_F(BannerListTest, TheStripTurnsOnlyWithTwoBannersOrMore) {
    const struct {
        List<u32> ids;
        bool isShown, isDraggable;
        string before, after;
    } cases[] = {
        {{}, false, true, "", ""},
        {{7}, true, false, "*", "*"},
        {{7, 8}, true, true, "*.", ".*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ids.size());
        Fill(c.ids);
        EXPECT_EQ(m_list->GetSceneObject()->IsActiveSelf(), c.isShown);
        EXPECT_EQ(m_root->FindDeep("bannerCircleUI", true)->IsActiveSelf(), c.isShown);
        EXPECT_EQ(m_root->FindDeep("scrollViewUI", true)->GetComponent<ScrollView>()->IsEnabled(),
                  c.isDraggable);
        EXPECT_EQ(Dots(), c.before);
        StepSeconds(5.5f);
        EXPECT_EQ(Dots(), c.after);
    }
}

} // namespace kelm::home
