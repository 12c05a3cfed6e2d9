/*
 * Plays the adventure stage on small scenes built from markup and checks what stands on it after
 * each step. A test hands a command to a manager, usually with a Cue that holds a skip flag and an
 * end callback, then steps frames or seconds and reads positions, alphas, textures and the count
 * of callbacks. Commands that return a Finish give an empty one when nothing is left to cut short,
 * so the checks on the return value matter as much as those on the picture. Four fixtures set up
 * the shared scenes: loose objects and layers, pictures, backgrounds, and a cast of figures with
 * an emotion mark. Timings are chosen so that overlapping commands end at different moments and
 * the order of their ends can be told apart.
 */
#include "base/checkout.h"
#include "core/strings.h"
#include "master/charas/chara_clothes.h"
#include "master/master_manager.h"
#include "master/story/one_picture.h"
#include "story/adventure/stage/background_manager.h"
#include "story/adventure/stage/character_manager.h"
#include "story/adventure/stage/character_ui.h"
#include "story/adventure/stage/emotion_manager.h"
#include "story/adventure/stage/object_base.h"
#include "story/adventure/stage/picture_manager.h"
#include "story/adventure/stage/resource_loader.h"
#include "story/adventure/stage/screen_effects.h"
#include "story/adventure/stage/shake_manager.h"
#include "story_kit/adventure_manager.h"
#include "support/widget_test.h"

#include "platform/render/image.h"
#include "platform/render/texture.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
#include "ui/effects/emotion_player.h"
#include "ui/layout/screen_size.h"

namespace kelm::adventure {
namespace {

using namespace testing;

// Scene shared by the tests of single objects, fades, effects and shakes. Both pictures start at
// the origin with no tween running, so a test can read a change straight from the local position.
// The layer manager finds its layers by the widget names given in its attributes.
class StoryStage : public WidgetTest {
protected:
    StoryStage() {
        Show(R"(<Picture name="object" with="TextureUI"/><Picture name="animated" with="TweenAnimationUI"/>
                <Widget name="layers" with="LayerManager" layer00="zero" layer01="one" layer02="two" layer03="three"
                        layer04="four" talkLayer="talk">
                  <Widget name="zero"/><Widget name="one"/><Widget name="two"/><Widget name="three"/>
                  <Widget name="four"/><Widget name="talk"/>
                </Widget>)");
        object = Get<TextureUI>("object");
        animated = Get<TweenAnimationUI>("animated");
    }

    Ref<TextureUI> object;
    Ref<TweenAnimationUI> animated;
};

// Compares the two kinds of tweened picture under the same calls. An object limits its alpha to 1
// and moves from the first step on; an animation keeps an alpha of 1.5 and applies its start value
// within the call.
TEST_F(StoryStage, ObjectsClampTheirAlphaAndEaseButAnimationsStartAtOnce) {
    int endCount = 0;
    object->SetAlpha(0.5f);
    object->SetAlpha(1.5f, 0.5f, Ease::Linear, [&] { ++endCount; });
    animated->SetAlpha(1.5f, 0.5f, Ease::Linear, [&] { ++endCount; });
    // PlayCore passes each mixed value to the setter, the first one before it returns, which is
    // why the picture stands at x = 5 with no frame stepped. This tween and the slide below leave
    // endCount alone, so the expected 2 comes from the two alpha tweens.
    animated->PlayCore<Vec3>(
        Vec3(5, 0, 0), Vec3(25, 0, 0), 0.5f, Ease::Linear,
        [](Vec3 from, Vec3 to, float share) { return glm::mix(from, to, share); },
        [&](Vec3 position) { animated->SetPosition(position); }, {});
    // OutBack runs past its target before it settles, so an unlimited slide would go beyond x =
    // 100 on the way. The loop keeps the farthest x in order to catch that, as the end position
    // alone would not show it.
    object->SetPosition(Vec3(100, 0, 0), 0.5f, Ease::OutBack);
    EXPECT_EQ(animated->LocalPosition(), Vec3(5, 0, 0)) << "the animation shows its start before any step";
    EXPECT_EQ(object->LocalPosition(), Vec3(0)) << "the object waits for the first step";

    float farthest = 0;
    // The frames have to outlast the 0.5 s tweens: at 60 frames a second, 40 of them take about
    // 0.67 s.
    for (int i = 0; i < 40; ++i) {
        StepFrames();
        farthest = std::max(farthest, object->LocalPosition().x);
    }
    EXPECT_EQ(endCount, 2);
    EXPECT_FLOAT_EQ(object->GetComponent<Picture>()->Alpha(), 1);
    EXPECT_FLOAT_EQ(animated->GetComponent<Picture>()->Alpha(), 1.5f);
    EXPECT_EQ(farthest, 100) << "an overshooting ease stops at the target";
    EXPECT_EQ(animated->LocalPosition(), Vec3(25, 0, 0));
}

// A copy of a template that is still switched off is faded before it has ever been created.
TEST_F(StoryStage, AnAnimationNotYetCreatedFindsItsWidgetWhenFirstUsed) {
    Show(R"(<Picture name="later" active="false" with="TweenAnimationUI"/>)");
    // SetAlpha is the first call that reaches the component, so it must look up its widget by
    // itself. The value is read back through the widget, which proves that the right one was
    // found.
    Get<TweenAnimationUI>("later")->SetAlpha(0.25f);
    EXPECT_EQ(Get<Widget>("later")->Alpha(), 0.25f);
}

// An angle is tweened as a number and not by the shortest turn. From 350 to 10 the half-way value
// is 350 + (10 - 350) * 0.5 = 180, whereas the short way round would pass through 0.
TEST_F(StoryStage, AnglesTurnAsPlainNumbers) {
    object->SetAngle(350);
    object->SetAngle(10, 1, Ease::Linear);
    StepSeconds(0.5f);
    EXPECT_NEAR(object->LocalEulerAngles().z, 180, 1);
    StepSeconds(0.6f);
    EXPECT_NEAR(object->LocalEulerAngles().z, 10, 1e-3f);
}

// Covers both ways in which a tween can meet a destroyed object: one that was running when the
// object went, and one that is asked for afterwards. Both callbacks set the same flag, so a single
// false at the end speaks for the two.
TEST_F(StoryStage, AGoneObjectRunsNothing) {
    bool isEnded = false;
    const Tween running = object->SetAlpha(0, 0.5f, Ease::Linear, [&] { isEnded = true; });
    object->DestroySceneObject();
    // A frame passes after the destroy, so the next call meets a reference whose object is already
    // gone.
    StepFrames();
    EXPECT_FALSE(
        ObjectBaseExt::SetAlphaIfNotNull(object, 0, 0.5f, Ease::Linear, [&] { isEnded = true; }).IsActive());
    StepSeconds(1);
    EXPECT_FALSE(isEnded) << "nor does a tween that it had begun";
}

TEST_F(StoryStage, TexturesAndLayers) {
    object->SetBrightness(0.5f);
    // Brightness goes into all four channels here, alpha included, so dimming an object to 0.5
    // also makes it half transparent.
    EXPECT_EQ(object->GetComponent<Picture>()->GetColor(), Color(0.5f, 0.5f, 0.5f, 0.5f));

    const Ref<LayerManager> layers = Get<LayerManager>("layers");
    EXPECT_EQ(layers->GetLayer(ShowLayerType::LAYER_02)->Name(), "two");
    EXPECT_EQ(layers->GetLayer(ShowLayerType::TALK_LAYER)->Name(), "talk");
    // A type that has no layer gives an empty reference and does not fall back to another layer.
    EXPECT_FALSE(layers->GetLayer(ShowLayerType(6)));

    object->SetLocalPosition(Vec3(30, 40, 0));
    // SetLayer hangs the object under another parent but keeps its local numbers, so (30, 40) is
    // afterwards measured from the new layer.
    layers->SetLayer(object, ShowLayerType::LAYER_02);
    EXPECT_EQ(object->GetParent()->Name(), "two");
    EXPECT_EQ(object->LocalPosition(), Vec3(30, 40, 0));
}

// In these commands a fade-out covers the screen with the filter and a fade-in clears it. The test
// follows the back layer through the whole round: already clear, covered in white, cleared from
// black, and covered again by a skip.
TEST_F(StoryStage, AFadeTowardsTheStateItHasEndsAtOnceAndASkipEndsInBlack) {
    Show(R"(<Widget name="fades" with="AdvFadeManager">
              <Widget name="frontFadeUI" with="FadeUI"><Widget name="filterUI"/></Widget>
              <Widget name="backFadeUI" with="FadeUI"><Widget name="filterUI"/></Widget>
              <Widget name="systemFadeUI" with="FadeUI"><Widget name="filterUI"/></Widget>
            </Widget>)");
    const Ref<AdvFadeManager> fades = Get<AdvFadeManager>("fades");
    // The list starts with the layer's own widget, so index 1 is its filterUI. Passing true takes
    // in inactive widgets as well, which matters because a cleared layer is switched off.
    const Ref<Widget> filter = fades->GetFadeUI(LayerType::BACK)->GetComponentsInChildren<Widget>(true).at(1);
    // Init leaves the back layer clear, and so the fade-in that follows has nothing to do.
    fades->Init();
    int endCount = 0;
    const Cue cue{false, [&] { ++endCount; }};

    // Both calls run the callback before they return and hand back an empty finish, so endCount
    // reaches 2 without a single frame.
    EXPECT_FALSE(fades->FadeIn(cue, 1, "#ffffff", LayerType::BACK));
    EXPECT_FALSE(fades->FadeIn(cue, 1, "#ffffff", LayerType(2)));
    EXPECT_EQ(endCount, 2);
    EXPECT_EQ(filter->GetColor(), Color(0, 0, 0, 0)) << "nothing changed";

    // The filter takes the named colour and its alpha climbs from 0 to 1 over one second: about
    // 0.5 at half time, and full white once 1.1 s have passed.
    EXPECT_TRUE(fades->FadeOut(cue, 1, "white", LayerType::BACK));
    StepSeconds(0.5f);
    EXPECT_NEAR(filter->Alpha(), 0.5f, 0.05f);
    StepSeconds(0.6f);
    EXPECT_EQ(filter->GetColor(), Color::White());
    // The colour changes from white to black while the filter is still opaque, and only then does
    // the alpha fall. When it reaches 0 the layer itself is switched off, not just made
    // transparent.
    fades->FadeIn(cue, 1, "#000000", LayerType::BACK);
    EXPECT_EQ(filter->GetColor(), Color::Black()) << "black at once, then clearing";
    StepSeconds(1.1f);
    EXPECT_EQ(filter->Alpha(), 0);
    EXPECT_FALSE(filter->GetParent()->IsActiveSelf());

    // Skipping replaces the colour that was asked for: the line names white, yet the layer ends
    // black. The callback is taken from the earlier cue, so this end counts too.
    EXPECT_FALSE(fades->FadeOut({true, cue.onEnded}, 1, "#ffffff", LayerType::BACK));
    EXPECT_EQ(filter->GetColor(), Color::Black()) << "a skipped fade ends opaque, in black";
    fades->GetFadeUI(LayerType::BACK)->SetColor("000000");
    EXPECT_EQ(filter->GetColor(), Color::Black()) << "no colour without its #";
    // Five ends: two fade-ins that had nothing to do, the white fade-out, the fade-in from black,
    // and the skipped fade-out. SetColor does not add one.
    EXPECT_EQ(endCount, 5);
}

// A colour name is read whatever its letter case, white included, whose colour is also what an unknown name
// gives; the short forms double each digit.
TEST_F(StoryStage, AFadeLayerReadsHtmlColoursInEverySpelling) {
    Show(R"(<Widget name="fade" with="FadeUI"><Widget name="filterUI"/></Widget>)");
    const Ref<FadeUI> fade = Get<FadeUI>("fade");
    const Ref<Widget> filter = fade->GetComponentsInChildren<Widget>(true).at(1);
    // Two rows worked out: #f00 doubles its digits to ff, 00, 00 and is pure red, while #ff000080
    // carries a fourth byte, hex 80 = 128, so its alpha is 128 / 255, about 0.5. The name that is
    // not known is expected to come out black.
    const struct {
        string text;
        Color color;
    } cases[] = {{"White", Color::White()},
                 {"WHITE", Color::White()},
                 {"RED", Color(1, 0, 0)},
                 {"#f00", Color(1, 0, 0)},
                 {"#ff000080", Color(1, 0, 0, 128 / 255.f)},
                 {"nocolour", Color::Black()}};
    for (const auto& [text, color] : cases) {
        // Init runs before each case, so a colour is read from the same starting state and not
        // from what the case before it left behind.
        fade->Init(false);
        fade->SetColor(text);
        EXPECT_EQ(filter->GetColor(), color) << text;
    }
}

// One effect at a time: a second play ends the first, whose callback runs then, and restarts the animation. A
// type without an effect, or none, calls back at once; a stop with nothing playing calls nothing, and a
// manager that is gone drops the callback it held.
TEST_F(StoryStage, AScreenEffectPlaysOneAtATime) {
    // The track runs from 0 to 1 s, so one play of the effect lasts a second. The waits below are
    // measured against that length.
    AddAsset("wave.controller",
             R"(<State name="wave"><Track target="ring" x="0: 0, 1: 10"/><Event value="END"/></State>)");
    Show(R"(<Widget name="effects" with="ScreenEffectManager">
              <table type="RIPPLE" effectUI="ripple"/>
              <Animator name="ripple" controller="wave.controller" with="AnimeEventHandler" root=".">
                <Picture name="ring"/>
              </Animator>
            </Widget>)");
    const Ref<ScreenEffectManager> effects = Get<ScreenEffectManager>("effects");
    List<string> heard;
    // The returned callback copies its word, because the parameter is gone by the time an effect
    // ends. It refers to the list, which therefore has to outlive the callbacks.
    const auto note = [&](string what) { return [&heard, what] { heard.push_back(what); }; };
    effects->Play(ScreenEffectType::NONE, note("none"));
    effects->Play(ScreenEffectType(7), note("unknown"));
    effects->Stop();
    EXPECT_THAT(heard, testing::ElementsAre("none", "unknown"));

    effects->Play(ScreenEffectType::RIPPLE, note("first"));
    StepSeconds(0.5f);
    // The second play starts at 0.5 s and ends the first inside the call. At 1.2 s an animation
    // that had not been restarted would be over, but this one has run only 0.7 s; at 1.7 s it has
    // run 1.2 s and has called back.
    effects->Play(ScreenEffectType::RIPPLE, note("second"));
    EXPECT_THAT(heard, testing::ElementsAre("none", "unknown", "first"));
    StepSeconds(0.7f);
    EXPECT_THAT(heard, testing::ElementsAre("none", "unknown", "first")) << "the second began anew";
    StepSeconds(0.5f);
    EXPECT_THAT(heard, testing::ElementsAre("none", "unknown", "first", "second"));

    effects->Play(ScreenEffectType::RIPPLE, note("dropped"));
    // Destroying the manager's object during a play must silence the held callback. The 1.5 s wait
    // is longer than the whole effect, so a callback that had survived would have been heard by
    // then.
    effects->GetSceneObject()->Destroy();
    StepSeconds(1.5f);
    EXPECT_EQ(heard.back(), "second");
}

// Fades that overlap on one layer each run to their own end: the later one does not cut the earlier one
// short, and the last to end leaves its own alpha with the layer active by the state that the layer has then.
TEST_F(StoryStage, AFadeStartedDuringAnotherLetsTheFirstRunToItsOwnEnd) {
    Show(R"(<Widget name="fades" with="AdvFadeManager">
              <Widget name="frontFadeUI" with="FadeUI"><Widget name="filterUI"/></Widget>
              <Widget name="backFadeUI" with="FadeUI"><Widget name="filterUI"/></Widget>
              <Widget name="systemFadeUI" with="FadeUI"><Widget name="filterUI"/></Widget>
            </Widget>)");
    const Ref<AdvFadeManager> fades = Get<AdvFadeManager>("fades");
    const Ref<FadeUI> front = fades->GetFadeUI(LayerType::FRONT);
    const Ref<Widget> filter = front->GetComponentsInChildren<Widget>(true).at(1);
    fades->Init();
    List<string> heard;
    // Unlike the back layer in the earlier fade test, the front layer is not clear after Init, so
    // this fade-in really runs and stays silent at 0.5 s. It lasts from 0 to 2 s, and the fade-out
    // below from 0.5 to 1.5 s. The checks at 1.6 s and 2.1 s therefore hear first one end, then
    // both.
    fades->FadeIn({false, [&] { heard.push_back("in"); }}, 2, "#000000", LayerType::FRONT);
    StepSeconds(0.5f);
    fades->FadeOut({false, [&] { heard.push_back("out"); }}, 1, "#000000", LayerType::FRONT);
    EXPECT_THAT(heard, testing::IsEmpty());
    StepSeconds(1.1f);
    EXPECT_THAT(heard, testing::ElementsAre("out"));
    StepSeconds(0.5f);
    EXPECT_THAT(heard, testing::ElementsAre("out", "in"));
    EXPECT_EQ(filter->Alpha(), 0) << "the fade-in's own target";
    // The fade-in is the last to end and leaves its alpha of 0, but the layer's state was set by
    // the later fade-out. It therefore stays active, where a fade-in that ran alone switches its
    // layer off.
    EXPECT_TRUE(front->IsActiveSelf()) << "the layer stands faded out";
}

// A shake moves its target by an offset from the place where it stood at the start and puts it
// back there at the end. Three cases are run: no duration, a full run, and a run cut short through
// its finish.
TEST_F(StoryStage, AShakeSwingsAroundItsStartAndStandsThereWhenItEnds) {
    // The manager is a plain local outside the scene, so stepping frames does not drive it.
    // DoUpdate has to be called after each step, or the target does not move and the shake does
    // not end.
    ShakeManager shakes;
    object->SetLocalPosition(Vec3(30, 40, 0));
    int endCount = 0;
    // With a duration of 0 the callback runs within the call and the returned finish is empty.
    EXPECT_FALSE(shakes.Shake(object, ShakeType::VERTICAL, 0, 10, 100, false, [&] { ++endCount; }));
    EXPECT_EQ(endCount, 1);

    shakes.Shake(object, ShakeType::VERTICAL, 1, 10, ShakeManager::SCREEN_CYCLE, false, [&] { ++endCount; });
    float highest = 0;
    int crossings = 0;
    float last = 0;
    // The loop stops at the shake's end. The limit of 70 frames, about 1.17 s at 60 frames a
    // second, only keeps a shake that failed to end from looping for ever.
    for (int i = 0; i < 70 && endCount == 1; ++i) {
        StepFrames();
        shakes.DoUpdate();
        const Vec3 at = object->LocalPosition() - Vec3(30, 40, 0);
        EXPECT_EQ(at.x, 0);
        highest = std::max(highest, std::abs(at.y));
        // A crossing is a change of sign between two frames, with exactly 0 counted as not
        // positive. A swing crosses its centre twice, so about 16 swings give about 32 crossings,
        // and the bound of 20 leaves room for those that fall between frames.
        if ((at.y > 0) != (last > 0)) ++crossings;
        last = at.y;
    }
    EXPECT_EQ(endCount, 2);
    EXPECT_LE(highest, 10);
    // The swing has to come close to its amplitude of 10 without passing it. The lower bound keeps
    // a shake that hardly moves from passing.
    EXPECT_GT(highest, 8);
    EXPECT_GT(crossings, 20) << "about 16 swings";
    EXPECT_EQ(object->LocalPosition(), Vec3(30, 40, 0));

    const Finish finish = shakes.Shake(object, ShakeType::RANDOM, 5, 10, 100, false, [&] { ++endCount; });
    StepFrames();
    shakes.DoUpdate();
    // The shake would last 5 s and is ended after one frame. Finishing puts the target back and
    // runs the callback within the call, which makes the count 3.
    finish();
    EXPECT_EQ(object->LocalPosition(), Vec3(30, 40, 0));
    StepFrames();
    shakes.DoUpdate();
    EXPECT_EQ(object->LocalPosition(), Vec3(30, 40, 0)) << "no later update moves it";
    EXPECT_EQ(endCount, 3);
    // The target is moved away by hand so that a second finish has something visible to undo. It
    // writes the starting place again but does not repeat the callback.
    object->SetLocalPosition(Vec3(70, 0, 0));
    finish();
    EXPECT_EQ(object->LocalPosition(), Vec3(30, 40, 0)) << "a finish run again puts it back again";
    EXPECT_EQ(endCount, 3);
}

// A random shake stays inside its fading amplitude; a type outside the three does not move the target at all.
TEST_F(StoryStage, ARandomShakeFadesAndAnUnknownTypeStandsStill) {
    ShakeManager shakes;
    object->SetLocalPosition(Vec3(30, 40, 0));
    for (const ShakeType type : {ShakeType::RANDOM, static_cast<ShakeType>(7)}) {
        int endCount = 0;
        // The start time is taken before the shake begins, so the elapsed time computed below
        // cannot be shorter than the shake's own.
        const double start = Time::Now();
        shakes.Shake(object, type, 1, 10, ShakeManager::SCREEN_CYCLE, false, [&] { ++endCount; });
        float farthest = 0;
        for (int i = 0; i < 70 && endCount == 0; ++i) {
            StepFrames();
            shakes.DoUpdate();
            // The share of time left bounds the offset. After 0.25 s it is 0.75, so neither axis
            // may be more than 7.5 away; at the end it is 0 and only the rounding margin of 0.001
            // remains.
            const float left = 1 - std::clamp(float(Time::Now() - start), 0.f, 1.f);
            const Vec3 at = object->LocalPosition() - Vec3(30, 40, 0);
            EXPECT_LE(std::abs(at.x), 10 * left + 1e-3f);
            EXPECT_LE(std::abs(at.y), 10 * left + 1e-3f);
            farthest = std::max({farthest, std::abs(at.x), std::abs(at.y)});
        }
        EXPECT_EQ(endCount, 1);
        EXPECT_GE(Time::Now() - start, 1) << "the callback comes after the shake's time";
        EXPECT_EQ(object->LocalPosition(), Vec3(30, 40, 0));
        // The bound above would also hold for a target that stood still. The random shake must
        // therefore have moved more than 1, and the unknown type must not have moved at all, even
        // though it waits out its second and calls back.
        if (type == ShakeType::RANDOM)
            EXPECT_GT(farthest, 1);
        else
            EXPECT_EQ(farthest, 0);
    }
}

// A shake swings along the target's own axes: turned a quarter round, a horizontal one moves it up and down.
TEST_F(StoryStage, AHorizontalShakeOfATurnedTargetSwingsAlongItsOwnAxis) {
    ShakeManager shakes;
    // Turned by 90 degrees, the target's own x axis points along its parent's y axis. The swing
    // then shows in y, and x keeps no more than the rounding error of the turn.
    object->SetLocalEulerAngleZ(90);
    int endCount = 0;
    shakes.Shake(object, ShakeType::HORAIZONTAL, 1, 10, ShakeManager::SCREEN_CYCLE, false,
                 [&] { ++endCount; });
    float highest = 0;
    for (int i = 0; i < 70 && endCount == 0; ++i) {
        StepFrames();
        shakes.DoUpdate();
        EXPECT_NEAR(object->LocalPosition().x, 0, 1e-3f);
        highest = std::max(highest, std::abs(object->LocalPosition().y));
    }
    EXPECT_GT(highest, 8);
    EXPECT_EQ(endCount, 1);
}

// Scene for the one-picture commands: a table with a single row and an inactive template from
// which shown pictures are made. The template stays in the scene, so searches that take in
// inactive widgets find it as well.
class StoryPictures : public WidgetTest {
protected:
    StoryPictures() {
        // The row gives the picture its name, its file, a scale of 150 percent and a rectangle of
        // 400 x 300. It is thus shown at 600 x 450.
        OnePictureTable::LoadFromCsv("1,bell,Adventure/still_bell.png,150,0,0,400,300,0,0,0\n");
        Show(R"(<PictureManager name="pictures"><Picture name="baseUI" active="false"
                                                           with="OnePictureUI TweenAnimationUI"/></PictureManager>)");
        pictures = Get<PictureManager>("pictures");
    }
    // The texture cache is static and outlives the scene. Left filled, it would hand a texture at
    // once to a later test that expects a real load.
    ~StoryPictures() override { OnePictureUI::Clear(); }

    // Index 0 is the inactive template, so index 1 is the first picture made from it, whatever its
    // name. A picture must have been shown before this is called, otherwise the index is out of
    // range.
    Ref<Picture> Bell() const {
        return pictures->GetComponentsInChildren<OnePictureUI>(true).at(1)->GetComponent<Picture>();
    }

    // The callback holds the fixture and raises its endCount, so a check can tell an end within
    // the call from one that comes after some frames.
    Cue Counted(bool isSkip = false) {
        return {isSkip, [this] { ++endCount; }};
    }

    Ref<PictureManager> pictures;
    int endCount = 0;
};

TEST_F(StoryPictures, APictureSlidesInFromItsEdgeAndOutToAnother) {
    // A slide from the left replaces only x in the starting place: the picture begins at (-1150,
    // 50) and keeps the target's y. Half way through, x is (-1150 + 100) / 2 = -525. At 2500 units
    // a second, the margin of 25 stands for 0.01 s.
    EXPECT_TRUE(pictures->Show(Counted(), "bell", Vec2(100, 50), ShowType::SLIDE_IN_LEFT, 0.5f));
    const Ref<Picture> bell = Bell();
    EXPECT_EQ(bell->LocalPosition(), Vec3(-1150, 50, 0)) << "at the edge before the first frame";
    EXPECT_EQ(bell->Alpha(), 1);
    StepSeconds(0.25f);
    EXPECT_NEAR(bell->LocalPosition().x, -525, 25) << "at an even speed";
    StepSeconds(0.3f);
    EXPECT_EQ(bell->LocalPosition(), Vec3(100, 50, 0));
    EXPECT_EQ(bell->Size(), Vec2(600, 450)) << "150% of its rectangle";
    EXPECT_EQ(endCount, 1);

    // Sliding out at the top changes only y, to 700, and x stays at 100. The picture is switched
    // off at the end of the slide.
    pictures->Hide(Counted(), "bell", ShowType::SLIDE_OUT_TOP, 0.2f);
    StepSeconds(0.3f);
    EXPECT_EQ(bell->LocalPosition(), Vec3(100, 700, 0));
    EXPECT_FALSE(bell->IsActiveSelf());
    EXPECT_EQ(endCount, 2);
}

// The plate names the kind of page from the enum text table, and a page of no kind shows none.
TEST_F(StoryPictures, ThePageTitleShowsTheSpriteOfItsKind) {
    MasterManager::LoadFolder(CheckoutPath("assets/master"));
    Show(R"(<Sprite name="pageTitleUI" with="PageTitleUI" sprite="pagetitle_base">
              <Sprite name="pageTitleTextUI"/>
            </Sprite>)");
    const Ref<PageTitleUI> plate = Get<PageTitleUI>("pageTitleUI");
    // NONE comes last, after two kinds that switch the plate on, so it has to switch the plate off
    // again and cannot pass merely because the plate was never shown.
    const std::pair<AdventurePageTitleType, string> kinds[] = {
        {AdventurePageTitleType::CHARA_EVENT, "pagetitle_deckidolevent"},
        {AdventurePageTitleType::GUEST_EVENT, "pagetitle_guestevent"},
        {AdventurePageTitleType::NONE, ""},
    };
    for (const auto& [kind, sprite] : kinds) {
        plate->SetDisp(kind);
        EXPECT_EQ(plate->IsActiveSelf(), !sprite.empty()) << EnumName(kind);
        if (!sprite.empty()) {
            EXPECT_EQ(Get<Sprite>("pageTitleTextUI")->SpriteName(), sprite);
        }
    }
}

// On a 4:3 window a picture that follows the screen grows by 4/3, rounded: 400 x 300 becomes 533 x 400. A
// texture loaded once is handed over at once until the cache is cleared.
TEST_F(StoryPictures, APictureThatFollowsTheScreenGrowsOnANarrowOneAndItsTextureIsCached) {
    // The 1 in the last column makes the picture follow the screen, where the fixture's row has 0.
    // The scale is 100 percent, so the growth comes from the window alone.
    OnePictureTable::LoadFromCsv("2,wide,Adventure/still_bell.png,100,0,0,400,300,0,0,1\n");
    // A 1024-wide window in 16:9 is 576 high, and 768 / 576 = 4/3 is the growth factor. ScreenSize
    // keeps its measurement, so it has to measure again after each change of size.
    Screen::SetSize(1024, 768);
    ScreenSize::MeasureAgain();
    pictures->Show(Counted(true), "wide", Vec2(0), ShowType::NONE, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(Bell()->Size(), Vec2(533, 400));
    // The window size is shared beyond this scene, so the 16:9 shape is set and measured again
    // before the test goes on.
    Screen::SetSize(1024, 576);
    ScreenSize::MeasureAgain();

    const Ptr<OnePictureMst> row = OnePictureTable::FindAtPictureName("wide");
    // Tells whether the callback ran inside LoadTexture by copying the flag before any time
    // passes. It then waits and checks that a later load arrives too; the wait also keeps the flag
    // alive for the callback that refers to it.
    const auto loadsAtOnce = [&] {
        bool isLoaded = false;
        OnePictureUI::LoadTexture(*row, [&](const Ptr<Texture>&) { isLoaded = true; });
        const bool atOnce = isLoaded;
        StepSeconds(0.5f);
        EXPECT_TRUE(isLoaded);
        return atOnce;
    };
    EXPECT_TRUE(loadsAtOnce()) << "the show loaded it";
    OnePictureUI::Clear();
    // Clearing makes the next load a slow one, and that load fills the cache again for the call
    // after it.
    EXPECT_FALSE(loadsAtOnce());
    EXPECT_TRUE(loadsAtOnce());
}

// A hide that comes while the picture still slides in does not cut the slide short: each ends at its own
// time.
TEST_F(StoryPictures, AHideDuringAShowLetsTheShowRunToItsEnd) {
    // The show runs from 0 to 1 s and the hide from 0.3 to 1.3 s. At 0.6 s neither is over though
    // the picture is already fading, at 1.1 s only the show has ended, and at 1.4 s both have and
    // the picture is off.
    pictures->Show(Counted(), "bell", Vec2(100, 50), ShowType::SLIDE_IN_LEFT, 1);
    StepSeconds(0.3f);
    pictures->Hide(Counted(), "bell", ShowType::FADE_OUT, 1);
    StepSeconds(0.3f);
    EXPECT_EQ(endCount, 0);
    EXPECT_LT(Bell()->Alpha(), 1) << "fading";
    StepSeconds(0.5f);
    EXPECT_EQ(endCount, 1) << "the show, at its own end";
    StepSeconds(0.3f);
    EXPECT_EQ(endCount, 2);
    EXPECT_FALSE(Bell()->IsActiveSelf());
}

/// A row of a show table as "start end alpha-from alpha-to".
string RowOf(const ShowTypeTable& table, ShowType type) {
    // EntryOf also answers for a type that the table does not hold, by giving the row of NONE. The
    // rows for types of the other direction rely on this.
    const ShowTypeData& row = EntryOf(table, type);
    return fmt::format("{} {} {} {}", EnumName(row.startPos), EnumName(row.endPos), row.startAlpha,
                       row.endAlpha);
}

// Compares the rows as text, so one line shows a whole entry and a failure prints both versions.
// The sizes at the end tell real rows from fallbacks: a sliding-out type asked of a show table
// still gives an answer without having a row there.
TEST(StoryShowTables, PicturesAndFiguresComeAndGoByTheirTables) {
    using enum ShowType;
    // The tables are held by reference, so the rows are read from the managers' own tables and not
    // from copies. The two hide tables differ at NONE: a picture gets alpha 0 at once, while a
    // figure keeps alpha 1 until she is switched off.
    const std::tuple<const ShowTypeTable&, ShowType, string_view> rows[] = {
        {PictureManager::SHOW_TYPE_DATA, NONE, "CURRENT CURRENT 1 1"},
        {PictureManager::SHOW_TYPE_DATA, FADE_IN, "CURRENT CURRENT 0 1"},
        {PictureManager::SHOW_TYPE_DATA, SLIDE_IN_TOP, "TOP_OUT CURRENT 1 1"},
        {PictureManager::SHOW_TYPE_DATA, SLIDE_IN_UNDER, "UNDER_OUT CURRENT 1 1"},
        {PictureManager::SHOW_TYPE_DATA, SLIDE_IN_LEFT, "LEFT_OUT CURRENT 1 1"},
        {PictureManager::SHOW_TYPE_DATA, SLIDE_IN_RIGHT, "RIGHT_OUT CURRENT 1 1"},
        {PictureManager::SHOW_TYPE_DATA, SLIDE_FADE_IN_TOP, "TOP_OUT CURRENT 0 1"},
        {PictureManager::SHOW_TYPE_DATA, SLIDE_FADE_IN_UNDER, "UNDER_OUT CURRENT 0 1"},
        {PictureManager::SHOW_TYPE_DATA, SLIDE_FADE_IN_LEFT, "LEFT_OUT CURRENT 0 1"},
        {PictureManager::SHOW_TYPE_DATA, SLIDE_FADE_IN_RIGHT, "RIGHT_OUT CURRENT 0 1"},
        {PictureManager::SHOW_TYPE_DATA, SLIDE_OUT_TOP, "CURRENT CURRENT 1 1"},
        {PictureManager::HIDE_TYPE_DATA, NONE, "CURRENT CURRENT 0 0"},
        {PictureManager::HIDE_TYPE_DATA, FADE_OUT, "CURRENT CURRENT 1 0"},
        {PictureManager::HIDE_TYPE_DATA, SLIDE_OUT_TOP, "CURRENT TOP_OUT 1 1"},
        {PictureManager::HIDE_TYPE_DATA, SLIDE_OUT_UNDER, "CURRENT UNDER_OUT 1 1"},
        {PictureManager::HIDE_TYPE_DATA, SLIDE_OUT_LEFT, "CURRENT LEFT_OUT 1 1"},
        {PictureManager::HIDE_TYPE_DATA, SLIDE_OUT_RIGHT, "CURRENT RIGHT_OUT 1 1"},
        {PictureManager::HIDE_TYPE_DATA, SLIDE_FADE_OUT_TOP, "CURRENT TOP_OUT 1 0"},
        {PictureManager::HIDE_TYPE_DATA, SLIDE_FADE_OUT_UNDER, "CURRENT UNDER_OUT 1 0"},
        {PictureManager::HIDE_TYPE_DATA, SLIDE_FADE_OUT_LEFT, "CURRENT LEFT_OUT 1 0"},
        {PictureManager::HIDE_TYPE_DATA, SLIDE_FADE_OUT_RIGHT, "CURRENT RIGHT_OUT 1 0"},
        {PictureManager::HIDE_TYPE_DATA, FADE_IN, "CURRENT CURRENT 0 0"},
        {CharacterUI::SHOW_TYPE_DATA, NONE, "CURRENT CURRENT 1 1"},
        {CharacterUI::SHOW_TYPE_DATA, FADE_IN, "CURRENT CURRENT 0 1"},
        {CharacterUI::SHOW_TYPE_DATA, SLIDE_IN_LEFT, "LEFT_OUT CURRENT 1 1"},
        {CharacterUI::SHOW_TYPE_DATA, SLIDE_IN_RIGHT, "RIGHT_OUT CURRENT 1 1"},
        {CharacterUI::SHOW_TYPE_DATA, SLIDE_FADE_IN_LEFT, "LEFT_OUT CURRENT 0 1"},
        {CharacterUI::SHOW_TYPE_DATA, SLIDE_FADE_IN_RIGHT, "RIGHT_OUT CURRENT 0 1"},
        {CharacterUI::SHOW_TYPE_DATA, SLIDE_IN_TOP, "CURRENT CURRENT 1 1"},
        {CharacterUI::HIDE_TYPE_DATA, NONE, "CURRENT CURRENT 1 1"},
        {CharacterUI::HIDE_TYPE_DATA, FADE_OUT, "CURRENT CURRENT 1 0"},
        {CharacterUI::HIDE_TYPE_DATA, SLIDE_OUT_LEFT, "CURRENT LEFT_OUT 1 1"},
        {CharacterUI::HIDE_TYPE_DATA, SLIDE_OUT_RIGHT, "CURRENT RIGHT_OUT 1 1"},
        {CharacterUI::HIDE_TYPE_DATA, SLIDE_FADE_OUT_LEFT, "CURRENT LEFT_OUT 1 0"},
        {CharacterUI::HIDE_TYPE_DATA, SLIDE_FADE_OUT_RIGHT, "CURRENT RIGHT_OUT 1 0"},
    };
    for (const auto& [table, type, row] : rows) EXPECT_EQ(RowOf(table, type), row) << EnumName(type);
    // Ten rows are NONE, one fade, four slides and four slides with a fade. Figures have no slides
    // to the top or bottom, which leaves 1 + 1 + 2 + 2 = 6.
    EXPECT_EQ(PictureManager::SHOW_TYPE_DATA.size(), 10u);
    EXPECT_EQ(PictureManager::HIDE_TYPE_DATA.size(), 10u);
    EXPECT_EQ(CharacterUI::SHOW_TYPE_DATA.size(), 6u);
    EXPECT_EQ(CharacterUI::HIDE_TYPE_DATA.size(), 6u);
}

TEST_F(StoryPictures, ATypeOfTheOtherWayActsAsNone) {
    // FADE_OUT is missing from the show table, so the row of NONE applies and the picture is
    // opaque from the start. The duration still counts: nothing has ended at 0.4 s, and the show
    // is over by 0.6 s.
    pictures->Show(Counted(), "bell", Vec2(0), ShowType::FADE_OUT, 0.5f);
    const Ref<Picture> bell = Bell();
    EXPECT_EQ(bell->Alpha(), 1);
    StepSeconds(0.4f);
    EXPECT_EQ(endCount, 0) << "the command still waits its time";

    StepSeconds(0.2f);
    // For a hide, the row of NONE means alpha 0 from the first moment. The widget nevertheless
    // stays active until the 0.5 s have passed, so being invisible and being switched off are
    // separate states.
    pictures->Hide(Counted(), "bell", ShowType::SLIDE_IN_TOP, 0.5f);
    EXPECT_EQ(bell->Alpha(), 0) << "transparent at once";
    StepSeconds(0.4f);
    EXPECT_TRUE(bell->IsActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(bell->IsActiveSelf());
    EXPECT_EQ(endCount, 2);
}

TEST_F(StoryPictures, SkippingLandsAtOnceAndUnknownNamesEndAtOnce) {
    // A skipped show lands in its end state within the call, with the target position and full
    // alpha, and so returns an empty finish.
    EXPECT_FALSE(pictures->Show(Counted(true), "bell", Vec2(100, 50), ShowType::SLIDE_FADE_IN_RIGHT, 0.5f));
    EXPECT_EQ(endCount, 1);
    EXPECT_EQ(Bell()->LocalPosition(), Vec3(100, 50, 0));
    EXPECT_EQ(Bell()->Alpha(), 1);

    // Neither name has a picture. Each call runs its callback at once and returns an empty finish,
    // so a script line with a wrong name does not hold up the story.
    EXPECT_FALSE(pictures->Show(Counted(), "moon", Vec2(0), ShowType::NONE, 0.5f));
    EXPECT_FALSE(pictures->Hide(Counted(), "sun", ShowType::NONE, 0.5f));
    EXPECT_EQ(endCount, 3);

    const Finish hide = pictures->Hide(Counted(), "bell", ShowType::FADE_OUT, 5);
    // Here the show comes second and ends the five-second hide at once, so the hide cannot switch
    // the picture off later. The reverse order is different: a hide lets a running show go on. The
    // count goes from 3 to 5, one for the ended hide and one for the show itself.
    pictures->Show(Counted(), "bell", Vec2(0), ShowType::NONE, 0.1f);
    StepSeconds(0.2f);
    EXPECT_TRUE(Bell()->IsActiveSelf()) << "a show ends the hide before it";
    EXPECT_EQ(endCount, 5);
}

// A tag picks the entries that begin with it, and the name runs up to the next colon, so
// BG:street:night gives street. The entry without a tag is passed over, and the first occurrence
// of a name decides its place in the list.
TEST(StoryResources, TaggedNamesAreSelectedOnceAndMadeIntoPaths) {
    const List<string> paths{"BG:room", "BG:room", "BG:street:night", "CHARA:0012_a", "room", "PICTURE:bell"};
    EXPECT_EQ(ResouceLoader::GetResouceNames(paths, "BG:"), (List<string>{"room", "street"}));
    EXPECT_EQ(ResouceLoader::GetResouceNames(paths, "PROFILE:"), List<string>{});
    // The name takes the place of {0}. The second room adds no path of its own, so the same
    // texture is not asked for twice.
    EXPECT_EQ(
        ResouceLoader::CreateLoadAssetPaths("Textures/Adventure/{0}", List<string>{"room", "room", "hall"}),
        (List<string>{"Textures/Adventure/room", "Textures/Adventure/hall"}));
}

TEST_F(StoryPictures, TexturesLoadSideBySideAndEndOnceAfterTheLast) {
    // This local count hides the fixture's member of the same name, so the callbacks below count
    // here.
    int endCount = 0;
    // With no paths, the end callback runs within the call and the callback for single textures
    // must not run at all.
    ResouceLoader::LoadTextures(
        {}, [](const string&, const Ptr<Texture>&) { ADD_FAILURE(); }, [&] { ++endCount; });
    EXPECT_EQ(endCount, 1) << "at once for no paths";

    List<string> arrived;
    // One path is listed twice on purpose: LoadTextures does not merge duplicates, so three
    // arrivals are expected but a single end.
    const List<string> paths{"Textures/Adventure/still_bell.png", "Textures/Adventure/still_ticket.png",
                             "Textures/Adventure/still_bell.png"};
    ResouceLoader::LoadTextures(
        paths,
        [&](const string& name, const Ptr<Texture>& texture) {
            EXPECT_TRUE(texture);
            // The count is still 1 from the empty call, which proves that the end does not come
            // before the last texture.
            EXPECT_EQ(endCount, 1);
            arrived.push_back(name);
        },
        [&] { ++endCount; });
    for (int i = 0; i < 30 && endCount == 1; ++i) StepFrames();
    EXPECT_EQ(endCount, 2);
    EXPECT_TRUE(
        std::ranges::is_permutation(arrived, List<string>{"still_bell", "still_ticket", "still_bell"}))
        << "each by the texture's own name";
}

// Scene with the two picture layers of a background and its blurred companion. The tests begin
// with room in force on the back layer and nothing on the front.
class StoryBackground : public WidgetTest {
protected:
    StoryBackground() {
        Show(R"(<Widget name="backgrounds" with="BackgroundManager" blurTextureUI="blurBg">
                  <Picture name="backBg" with="TextureUI"/><Picture name="frontBg" with="TextureUI"/>
                </Widget>
                <Picture name="blurBg" with="UIBlurTexture"/>)");
        backgrounds = Get<BackgroundManager>("backgrounds");
        backgrounds->LoadedTexture("room", room);
        backgrounds->LoadedTexture("street", street);
        // Registers a second texture under a name already taken. The manager keeps the first one,
        // so room still means the room texture.
        backgrounds->LoadedTexture("room", street);
        backgrounds->SetBackground(Quiet(), "room");
    }

    Ref<Picture> Layer(LayerType type) const {
        return backgrounds->GetBackgroundUI(type)->GetComponent<Picture>();
    }
    static Cue Quiet() {
        return {false, [] {}};
    }
    Cue Counted(bool isSkip = false) {
        return {isSkip, [this] { ++endCount; }};
    }

    // The two textures have the same size and are told apart as objects. They are made by their
    // initialisers and thus exist before the constructor body registers them.
    Ptr<Texture> room = New<Texture>(4, 4), street = New<Texture>(4, 4);
    Ref<BackgroundManager> backgrounds;
    int endCount = 0;
};

// Checks the whole table field by field, so that a failure names the field and the type. A type
// that has no row gives the values of NONE.
TEST_F(StoryBackground, EveryTypeHasItsRowAndOthersFallToNone) {
    using Row = BackgroundManager::BgShowTypeData;
    const auto expect = [](ShowType type, Row want) {
        const Row& row = BackgroundManager::ShowTypeData(type);
        EXPECT_EQ(row.setLayer, want.setLayer) << EnumName(type);
        EXPECT_EQ(row.startPos, want.startPos) << EnumName(type);
        EXPECT_EQ(row.endPos, want.endPos) << EnumName(type);
        EXPECT_EQ(row.startAlpha, want.startAlpha) << EnumName(type);
        EXPECT_EQ(row.endAlpha, want.endAlpha) << EnumName(type);
        EXPECT_EQ(row.time, want.time) << EnumName(type);
    };
    const auto F = LayerType::FRONT, B = LayerType::BACK;
    using enum ShowType;
    // The first field is the layer that takes the new picture. Types that come in put it in front,
    // where it moves or fades over the old one; types that go out put it behind, and the old
    // picture leaves from the front. NONE is the one row with no time, the others take 0.25 s.
    const std::pair<ShowType, Row> rows[] = {
        {NONE, {F, {0, 0}, {0, 0}, 1, 1, 0}},
        {FADE_IN, {F, {0, 0}, {0, 0}, 0, 1, 0.25f}},
        {FADE_OUT, {B, {0, 0}, {0, 0}, 1, 0, 0.25f}},
        {SLIDE_IN_TOP, {F, {0, 700}, {0, 0}, 1, 1, 0.25f}},
        {SLIDE_IN_UNDER, {F, {0, -700}, {0, 0}, 1, 1, 0.25f}},
        {SLIDE_IN_LEFT, {F, {-1150, 0}, {0, 0}, 1, 1, 0.25f}},
        {SLIDE_IN_RIGHT, {F, {1150, 0}, {0, 0}, 1, 1, 0.25f}},
        {SLIDE_OUT_TOP, {B, {0, 0}, {0, 700}, 1, 1, 0.25f}},
        {SLIDE_OUT_UNDER, {B, {0, 0}, {0, -700}, 1, 1, 0.25f}},
        {SLIDE_OUT_LEFT, {B, {0, 0}, {-1150, 0}, 1, 1, 0.25f}},
        {SLIDE_OUT_RIGHT, {B, {0, 0}, {1150, 0}, 1, 1, 0.25f}},
        {SLIDE_FADE_IN_TOP, {F, {0, 700}, {0, 0}, 0, 1, 0.25f}},
        {SLIDE_FADE_IN_UNDER, {F, {0, -700}, {0, 0}, 0, 1, 0.25f}},
        {SLIDE_FADE_IN_LEFT, {F, {-1150, 0}, {0, 0}, 0, 1, 0.25f}},
        {SLIDE_FADE_IN_RIGHT, {F, {1150, 0}, {0, 0}, 0, 1, 0.25f}},
        {SLIDE_FADE_OUT_TOP, {B, {0, 0}, {0, 700}, 1, 0, 0.25f}},
        {SLIDE_FADE_OUT_UNDER, {B, {0, 0}, {0, -700}, 1, 0, 0.25f}},
        {SLIDE_FADE_OUT_LEFT, {B, {0, 0}, {-1150, 0}, 1, 0, 0.25f}},
        {SLIDE_FADE_OUT_RIGHT, {B, {0, 0}, {1150, 0}, 1, 0, 0.25f}},
    };
    for (const auto& [type, row] : rows) expect(type, row);
    expect(ShowType(40), {F, {0, 0}, {0, 0}, 1, 1, 0});
    EXPECT_FALSE(backgrounds->GetBackgroundUI(LayerType(2)));
}

TEST_F(StoryBackground, ASlideOutUncoversTheNewPictureAndLeavesTheFrontEmpty) {
    EXPECT_EQ(Layer(LayerType::BACK)->GetTexture(), room) << "the first registered picture stays";
    // The new picture goes to the back at once and the old one moves to the front, where it slides
    // away. Half way through the 0.25 s its x is about -1150 / 2 = -575. When it has gone, the
    // front is emptied and the back does not need to change.
    EXPECT_TRUE(backgrounds->ChangeBackground(Counted(), "street", ShowType::SLIDE_OUT_LEFT));
    EXPECT_EQ(backgrounds->MainTex(), street) << "in force from the start";
    EXPECT_EQ(Layer(LayerType::FRONT)->GetTexture(), room);
    EXPECT_EQ(Layer(LayerType::BACK)->GetTexture(), street);
    StepSeconds(0.125f);
    EXPECT_NEAR(Layer(LayerType::FRONT)->LocalPosition().x, -575, 60);
    EXPECT_EQ(Layer(LayerType::BACK)->LocalPosition(), Vec3(0));
    StepSeconds(0.2f);
    EXPECT_EQ(endCount, 1);
    EXPECT_FALSE(Layer(LayerType::FRONT)->GetTexture());
    EXPECT_EQ(Layer(LayerType::BACK)->GetTexture(), street);

    backgrounds->ChangeBackground(Counted(), "room", ShowType::FADE_OUT);
    StepSeconds(0.125f);
    EXPECT_EQ(Layer(LayerType::FRONT)->GetTexture(), street) << "the old picture fades out over the new";
    EXPECT_NEAR(Layer(LayerType::FRONT)->Alpha(), 0.5f, 0.15f);
    EXPECT_EQ(Layer(LayerType::BACK)->GetTexture(), room);
}

// Follows the ways in which a change can be over early. In each of them the new picture ends on
// the back layer and the front is empty, so the next change starts from the same arrangement.
TEST_F(StoryBackground, NoneAndSkipEndInTheCallAndAnEarlyFinishLandsAtTheEnd) {
    const Finish spent = backgrounds->ChangeBackground(Counted(), "street", ShowType::NONE);
    EXPECT_EQ(endCount, 1) << "a change of no time is finished within the call";
    ASSERT_TRUE(spent) << "and still hands back its early finish";
    spent();
    EXPECT_EQ(endCount, 1) << "which does nothing more";
    EXPECT_EQ(Layer(LayerType::BACK)->GetTexture(), street);
    EXPECT_FALSE(Layer(LayerType::FRONT)->GetTexture());

    // A skipped change also ends within the call, but unlike the one of type NONE it returns an
    // empty finish.
    EXPECT_FALSE(backgrounds->ChangeBackground(Counted(true), "room", ShowType::SLIDE_IN_TOP));
    EXPECT_EQ(endCount, 2);
    EXPECT_EQ(Layer(LayerType::BACK)->GetTexture(), room);

    // A picture that fades in starts in front with alpha 0. Ending it early must still carry it to
    // the back layer and empty the front, just as a full run does.
    const Finish finish = backgrounds->ChangeBackground(Counted(), "street", ShowType::FADE_IN);
    EXPECT_EQ(Layer(LayerType::FRONT)->Alpha(), 0);
    EXPECT_EQ(Layer(LayerType::FRONT)->GetTexture(), street);
    finish();
    EXPECT_EQ(endCount, 3);
    EXPECT_EQ(Layer(LayerType::BACK)->GetTexture(), street);
    EXPECT_FALSE(Layer(LayerType::FRONT)->GetTexture());

    // A name with no texture still counts as a change: it calls back, and the picture in force
    // becomes empty instead of staying the old one.
    backgrounds->ChangeBackground(Counted(), "nowhere", ShowType::NONE);
    EXPECT_FALSE(backgrounds->MainTex()) << "an unloaded name leaves the layer empty";
    // Unloading makes the manager forget its registered names, so room no longer finds a texture
    // and the layer stays empty.
    backgrounds->UnloadTextures();
    EXPECT_FALSE(backgrounds->SetBackground(Counted(), "room"));
    EXPECT_EQ(endCount, 5) << "a background is set within the call";
    EXPECT_FALSE(Layer(LayerType::BACK)->GetTexture());
}

TEST_F(StoryBackground, TheBlurIsAllOrNothing) {
    const Ref<UIBlurTexture> blur = Get<UIBlurTexture>("blurBg");
    for (const auto& [isOn, power] : {std::pair(true, 1.f), std::pair(false, 0.f)}) {
        backgrounds->SetEnableBlur(isOn);
        EXPECT_EQ(blur->BlurPower(), power) << isOn;
    }
}

TEST_F(StoryBackground, WhatComesDuringAChangeLetsItRunToItsEnd) {
    // The first change runs from 0 to 0.25 s and the second from 0.1 to 0.35 s. The check at 0.3 s
    // finds one end and the one at 0.4 s finds two. The end of the first must not bring back its
    // own arrangement, so street is on the back at last.
    backgrounds->ChangeBackground(Counted(), "street", ShowType::FADE_IN);
    StepSeconds(0.1f);
    backgrounds->SetBackground(Quiet(), "room");
    EXPECT_EQ(Layer(LayerType::BACK)->GetTexture(), room) << "at once";
    backgrounds->ChangeBackground(Counted(), "street", ShowType::FADE_OUT);
    EXPECT_EQ(endCount, 0) << "the first change is not cut short";
    StepSeconds(0.2f);
    EXPECT_EQ(endCount, 1);
    StepSeconds(0.1f);
    EXPECT_EQ(endCount, 2);
    EXPECT_EQ(Layer(LayerType::BACK)->GetTexture(), street) << "the picture in force";
    EXPECT_FALSE(Layer(LayerType::FRONT)->GetTexture());
}

// Scene with a character manager, an inactive template for its figures, and a catalogue with one
// emotion mark. The figures a, b and c have their clothes but are not on the stage, so each test
// decides who is shown and in what order.
class StoryCast : public WidgetTest {
protected:
    StoryCast() {
        MasterManager::LoadFolder(CheckoutPath("assets/master"));
        // The mark's only track lasts one second, so a wait of 1.2 s is enough for it to play out.
        AddAsset("pop.controller", R"(<State name="pop"><Track target="mark" x="0: 0, 1: 10"/></State>)");
        // The curves for moving and jumping are straight lines from 0 to 1, which lets the tests
        // work out a position from the share of time that has passed.
        Show(R"(<CharacterManager name="characters">
                  <Widget name="characterUIBase" active="false" with="CharacterUI" moveEase="0 0, 1 1" jumpEase="0 0, 1 1"
                          character="character" expression="expression">
                    <Object name="characterRoot">
                      <Picture name="character" size="480 640"><Sprite name="expression"/></Picture>
                    </Object>
                  </Widget>
                  <Object name="emotionManager" with="EmotionManager">
                    <Animator name="LOVE" controller="pop.controller" offset="5 0" with="EmotionPlayer">
                      <Picture name="mark"/>
                    </Animator>
                    <emotionList type="LOVE" player="LOVE"/>
                  </Object>
                </CharacterManager>)");
        characters = Get<CharacterManager>("characters");
        for (const string id : {"a", "b", "c"}) characters->SetCharacter(id, Uniform());
    }

    int DepthOf(const string& id) const { return characters->GetCharacter(id)->Depth(); }
    // The row is looked up in the master tables, so the constructor has to load them before it
    // calls this.
    static const CharaClothesMst& Uniform() { return *CharaClothesTable::Find(1, "uniform"); }

    Ref<CharacterManager> characters;
};

// A figure who is shown gets 5 times the number then on the stage, herself included: a stands at 5
// and b at 10. A hide renumbers the rest from 0, so b drops to 0, and c as the second on the stage
// gets 10.
TEST_F(StoryCast, TheLatestShownStandsInFrontAndAHideRenumbers) {
    const Cue cue{true, [] {}};
    characters->ShowCharacter(cue, Ids{{"a"}}, Vec2(0), ShowType::NONE, 0);
    characters->ShowCharacter(cue, Ids{{"b"}}, Vec2(0), ShowType::NONE, 0);
    EXPECT_EQ(DepthOf("a"), 5);
    EXPECT_EQ(DepthOf("b"), 10);
    characters->HideCharacter(cue, Ids{{"a"}}, ShowType::NONE, 0);
    EXPECT_EQ(DepthOf("b"), 0);
    characters->ShowCharacter(cue, Ids{{"c"}}, Vec2(0), ShowType::NONE, 0);
    EXPECT_EQ(DepthOf("c"), 10);

    characters->RemoveCharacter(Ids{{"b"}});
    EXPECT_FALSE(characters->GetCharacter("b"));
}

TEST_F(StoryCast, AHideInTheMiddleRenumbersTheRestFromTheBackAndANewcomerCountsThemAll) {
    const Cue cue{true, [] {}};
    characters->SetCharacter("d", Uniform());
    for (const string id : {"a", "b", "c"})
        characters->ShowCharacter(cue, Ids{{id}}, Vec2(0), ShowType::NONE, 0);
    // The three stood at 5, 10 and 15. Without b the others are numbered again from the back, a at
    // 0 and c at 5, and d then comes third and gets 3 * 5 = 15.
    characters->HideCharacter(cue, Ids{{"b"}}, ShowType::NONE, 0);
    EXPECT_EQ(DepthOf("a"), 0);
    EXPECT_EQ(DepthOf("c"), 5);
    characters->ShowCharacter(cue, Ids{{"d"}}, Vec2(0), ShowType::NONE, 0);
    EXPECT_EQ(DepthOf("d"), 15) << "the fourth layer: a, c and d are shown";
    const Ref<CharacterUI> d = characters->GetCharacter("d");
    // The body takes the figure's depth and the face one more. The steps of 5 leave room for these
    // parts below the next figure.
    EXPECT_EQ(d->FindDeep("character", true)->GetComponent<Widget>()->Depth(), 15);
    EXPECT_EQ(d->FindDeep("expression", true)->GetComponent<Widget>()->Depth(), 16) << "the face above";

    // Taken away, a figure leaves her place in the count until the stage is cleared.
    characters->RemoveCharacter(Ids{{"a"}});
    // The count still holds a, c and d. Once c is hidden, a keeps place 0 although she is no
    // longer there, and so d gets 5 and not 0.
    characters->HideCharacter(cue, Ids{{"c"}}, ShowType::NONE, 0);
    EXPECT_EQ(DepthOf("d"), 5) << "behind her, the id that was taken away";
}

// A line with no time is over in the call when it shows, and a step later when it hides; the ids share one
// end and nothing is left to cut short.
TEST_F(StoryCast, ALineWithoutTimeShowsAtOnceAndHidesAtItsNextStep) {
    int endCount = 0;
    const Cue cue{false, [&] { ++endCount; }};
    EXPECT_FALSE(characters->ShowCharacter(cue, Ids{{"a", "b"}}, Vec2(40, 0), ShowType::FADE_IN, 0));
    EXPECT_EQ(endCount, 1);
    for (const string id : {"a", "b"}) {
        EXPECT_TRUE(characters->GetCharacter(id)->IsActiveSelf());
        EXPECT_EQ(characters->GetCharacter(id)->GetComponent<Widget>()->Alpha(), 1) << id;
    }

    // Unlike the show, the hide returns a finish that can still be used, since it is not over
    // until its next step. Both ids share the cue, so the count rises by one and not by two.
    EXPECT_TRUE(characters->HideCharacter(cue, Ids{{"a", "b"}}, ShowType::FADE_OUT, 0));
    EXPECT_EQ(endCount, 1) << "not within the call";
    StepFrames(2);
    EXPECT_EQ(endCount, 2);
    EXPECT_FALSE(characters->GetCharacter("a")->IsActiveSelf());
    EXPECT_FALSE(characters->GetCharacter("b")->IsActiveSelf());
}

TEST_F(StoryCast, EachJumpRisesToItsHeightAndComesBackToWhereItStarted) {
    characters->ShowCharacter({true, [] {}}, Ids{{"a"}}, Vec2(0, -30), ShowType::NONE, 0);
    const Ref<CharacterUI> a = characters->GetCharacter("a");
    bool isEnded = false;
    characters->JumpCharacter({false, [&] { isEnded = true; }}, Ids{{"a"}}, 40, 0.2f, 3);
    // Each slot starts at the ground height of -30, so a jump that never left the ground would
    // fail the check after the loop.
    List<float> highest(3, -30.f);
    for (int frame = 0; !isEnded && frame < 60; ++frame) {
        StepSeconds(1 / 60.f);
        const float y = a->LocalPosition().y;
        EXPECT_GE(y, -30);
        EXPECT_LE(y, 10);
        // Finds the jump that the time belongs to, at 0.2 s each. After the frame with index 17,
        // 18 / 60 = 0.3 s have passed and 0.3 / 0.2 gives jump 1. The limit of 2 keeps the last
        // moment, at 0.6 s, inside the three slots.
        const int jump = std::min(int(float(frame + 1) / 60 / 0.2f), 2);
        highest[jump] = std::max(highest[jump], y);
    }
    EXPECT_TRUE(isEnded);
    // The top is -30 + 40 = 10. The check asks only for more than 5, because a frame need not fall
    // exactly on the highest point.
    for (const float top : highest) EXPECT_GT(top, 5) << "every jump reaches its height";
    EXPECT_FLOAT_EQ(a->LocalPosition().y, -30);
}

TEST_F(StoryCast, EachIdTakesTheFlipAtItsPlaceAndTheLineEndsWithTheLastMark) {
    const Cue shown{true, [] {}};
    characters->ShowCharacter(shown, Ids{{"a", "b"}}, Vec2(0), ShowType::NONE, 0);
    int endCount = 0;
    characters->ShowEmotion({false, [&] { ++endCount; }}, Ids{{"a", "b"}}, "LOVE",
                            {FlipType::NORMAL, FlipType::REVERSE}, Vec2(0));
    // Gives the mark under a figure only when there is exactly one, so a missing mark and a
    // doubled one both fail the same check.
    const auto markOf = [&](const string& id) {
        const auto marks =
            characters->GetCharacter(id)->CharacterRoot()->GetComponentsInChildren<EmotionPlayer>();
        return marks.Count() == 1 ? marks[0] : Ref<EmotionPlayer>();
    };
    ASSERT_TRUE(markOf("a") && markOf("b"));
    EXPECT_EQ(markOf("a")->LocalEulerAngles().y, 0);
    EXPECT_EQ(markOf("b")->LocalEulerAngles().y, 180);
    StepSeconds(1.2f);
    EXPECT_EQ(endCount, 1) << "once, after both";

    // The first marks have played out by now. A skipped line does not create new ones and only
    // runs its callback.
    characters->ShowEmotion({true, [&] { ++endCount; }}, Ids{{"a", "b"}}, "LOVE", {FlipType::NORMAL},
                            Vec2(0));
    EXPECT_EQ(endCount, 2) << "skipping, at once";
    EXPECT_FALSE(markOf("a")) << "and nothing shown";
}

TEST_F(StoryCast, ShowingAShownFigureEndsAtOnceWhereSheStandsAndAJumpLandsWhereItStarted) {
    characters->ShowCharacter({true, [] {}}, Ids{{"a"}}, Vec2(100, -20), ShowType::NONE, 0);
    const Ref<CharacterUI> a = characters->GetCharacter("a");
    int endCount = 0;
    // The new position and the slide are both ignored because she is already on the stage. The
    // line ends within the call and she keeps (100, -20), which is also the ground for the jump
    // that follows.
    characters->ShowCharacter({false, [&] { ++endCount; }}, Ids{{"a"}}, Vec2(-300, 0),
                              ShowType::SLIDE_IN_LEFT, 0.5f);
    EXPECT_EQ(endCount, 1);
    EXPECT_EQ(a->LocalPosition(), Vec3(100, -20, 0));

    characters->JumpCharacter({false, [&] { ++endCount; }}, Ids{{"a"}}, 40, 0.2f, 3);
    StepSeconds(0.1f);
    EXPECT_GT(a->LocalPosition().y, -20) << "in the air";
    // The three jumps take 3 * 0.2 = 0.6 s, and the two waits together come to 0.65 s.
    StepSeconds(0.55f);
    EXPECT_EQ(endCount, 2);
    EXPECT_EQ(a->LocalPosition(), Vec3(100, -20, 0));
}

TEST_F(StoryCast, ASlideComesFromTheWingAndAFadeDoesNotMove) {
    int endCount = 0;
    characters->ShowCharacter({false, [&] { ++endCount; }}, Ids{{"a"}}, Vec2(300, -50),
                              ShowType::SLIDE_IN_LEFT, 0.5f);
    const Ref<CharacterUI> a = characters->GetCharacter("a");
    // A figure starts at x = -900 and y = 0, not at the height of her target as a picture does, so
    // y changes during the slide as well. Half way, x is (-900 + 300) / 2 = -300.
    EXPECT_EQ(a->LocalPosition(), Vec3(-900, 0, 0));
    StepSeconds(0.25f);
    EXPECT_NEAR(a->LocalPosition().x, -300, 20);
    EXPECT_NEAR(a->GetComponent<Widget>()->Alpha(), 1, 1e-6f);
    StepSeconds(0.3f);
    EXPECT_EQ(a->LocalPosition(), Vec3(300, -50, 0));
    EXPECT_EQ(endCount, 1);

    // Figures have no row for sliding out at the top, so the row of NONE applies. She stands still
    // and opaque until the 0.2 s are over and is switched off then.
    characters->HideCharacter({false, [&] { ++endCount; }}, Ids{{"a"}}, ShowType::SLIDE_OUT_TOP, 0.2f);
    StepSeconds(0.1f);
    EXPECT_EQ(a->LocalPosition(), Vec3(300, -50, 0)) << "figures slide only sideways";
    EXPECT_EQ(a->GetComponent<Widget>()->Alpha(), 1);
    StepSeconds(0.2f);
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_EQ(endCount, 2);
}

// A figure shown again while she fades away ends the fade first, so that its end does not take her off.
TEST_F(StoryCast, AShowDuringAHideEndsTheHideFirstAndSheStays) {
    characters->ShowCharacter({true, [] {}}, Ids{{"a"}}, Vec2(0), ShowType::NONE, 0);
    const Ref<CharacterUI> a = characters->GetCharacter("a");
    std::vector<string> heard;
    characters->HideCharacter({false, [&] { heard.push_back("hidden"); }}, Ids{{"a"}}, ShowType::FADE_OUT,
                              0.4f);
    StepSeconds(0.1f);
    // The hide would have ended at 0.4 s and switched her off. The show at 0.1 s ends it first and
    // then runs its own 0.2 s. The wait goes on to 0.7 s, past the old end, to prove that nothing
    // of the hide is left.
    characters->ShowCharacter({false, [&] { heard.push_back("shown"); }}, Ids{{"a"}}, Vec2(0),
                              ShowType::FADE_IN, 0.2f);
    EXPECT_THAT(heard, testing::ElementsAre("hidden"));
    StepSeconds(0.6f);
    EXPECT_THAT(heard, testing::ElementsAre("hidden", "shown"));
    EXPECT_TRUE(a->IsActiveSelf());
    EXPECT_FLOAT_EQ(a->GetComponent<Widget>()->Alpha(), 1);
}

// A shake that outlasts a move puts back only what it shook, so she stays where the move took her.
TEST_F(StoryCast, AShakeOfAFigureDuringAMoveLeavesHerWhereTheMoveEnds) {
    characters->ShowCharacter({true, [] {}}, Ids{{"a"}}, Vec2(0), ShowType::NONE, 0);
    const Ref<CharacterUI> a = characters->GetCharacter("a");
    ShakeManager shakes;
    characters->MoveCharacter({false, [] {}}, Ids{{"a"}}, Vec2(200, 0), 0.2f);
    // The move changes the figure and the shake changes the root inside her. If both worked on the
    // same position, the shake, which ends at 0.4 s, would undo the move that was done at 0.2 s.
    shakes.Shake(a->ShakeRoot(), ShakeType::RANDOM, 0.4f, 10, ShakeManager::SCREEN_CYCLE, false, [] {});
    for (int frame = 0; frame < 40; ++frame) {
        StepFrames();
        shakes.DoUpdate();
    }
    EXPECT_EQ(a->LocalPosition(), Vec3(200, 0, 0));
}

TEST_F(StoryCast, AReversedFigureIsTurnedHalfRoundAndAnotherTypeLeavesHer) {
    const Ref<CharacterUI> a = characters->GetCharacter("a");
    // The unknown type follows REVERSE on purpose: at 180 degrees, leaving her alone can be told
    // from turning her back, which it could not be after NORMAL.
    const std::pair<FlipType, float> turns[] = {
        {FlipType::REVERSE, 180}, {FlipType(5), 180}, {FlipType::NORMAL, 0}};
    for (const auto& [flip, angle] : turns) {
        characters->SetDirection(Ids{{"a"}}, flip);
        EXPECT_FLOAT_EQ(a->LocalEulerAngles().y, angle) << int(flip);
    }
}

TEST_F(StoryCast, AMarkPlaysOnceBesideTheFaceMirroredForAReversedLine) {
    const Ref<EmotionManager> emotions = Get<EmotionManager>("emotionManager");
    EXPECT_TRUE(emotions->GetEmotion("LOVE"));
    EXPECT_FALSE(emotions->GetEmotion("love")) << "names match exactly";
    EXPECT_FALSE(emotions->GetEmotion(EmotionType::TURN));
    EXPECT_EQ(EmotionTypeExt::ToName(EmotionType::EXCLAMATION), "EXCLAMATION");
    EXPECT_EQ(EmotionTypeExt::ToName(EmotionType(20)), "");

    int endCount = 0;
    const Cue cue{false, [&] { ++endCount; }};
    characters->ShowCharacter({true, [] {}}, Ids{{"a"}}, Vec2(0), ShowType::NONE, 0);
    characters->ShowEmotion(cue, Ids{{"a"}}, "love", {FlipType::NORMAL}, Vec2(0));
    EXPECT_EQ(endCount, 1) << "an unknown mark ends the line at once";

    const Ref<CharacterUI> a = characters->GetCharacter("a");
    characters->ShowEmotion(cue, Ids{{"a"}}, "LOVE", {FlipType::REVERSE}, Vec2(10, 0));
    const auto marks = a->CharacterRoot()->GetComponentsInChildren<EmotionPlayer>();
    ASSERT_EQ(marks.Count(), 1);
    const Vec2 face = a->FacePosition();
    // The distance from the face is mirrored for a reversed line, and the mark's own offset of 5
    // is added afterwards without being mirrored. For a face at x = 20 that gives -(20 + 90) + 5 =
    // -105.
    EXPECT_EQ(Vec2(marks[0]->LocalPosition()), Vec2(-(face.x + 90) + 5, face.y + 120));
    EXPECT_EQ(marks[0]->LocalEulerAngles().y, 180);
    // The body is at the figure's depth and the face one above it, so 2 puts the mark in front of
    // both.
    EXPECT_EQ(marks[0]->GetComponentInChildren<Picture>(true)->Depth(), a->Depth() + 2);
    StepSeconds(1.2f);
    EXPECT_EQ(endCount, 2);
    // The line has ended, but the copy may need one more frame to leave the scene. The search
    // includes inactive widgets, so a copy that was merely hidden would be found.
    StepFrames();
    EXPECT_TRUE(a->CharacterRoot()->GetComponentsInChildren<EmotionPlayer>(true).empty())
        << "the copy is gone";
    EXPECT_TRUE(emotions->GetEmotion("LOVE")->Player()) << "and the template stays";
}

// A mark line has nothing to cut short: a skip that starts meanwhile lets the mark play to its end. Hiding
// the mark takes it away without ending the line, and a figure off the stage (which gets no frames) shows
// none.
TEST_F(StoryCast, AMarkEndsItsLineOnlyByPlayingToItsEnd) {
    int endCount = 0;
    const Cue cue{false, [&] { ++endCount; }};
    characters->ShowCharacter({true, [] {}}, Ids{{"a"}}, Vec2(0), ShowType::NONE, 0);
    const Ref<CharacterUI> a = characters->GetCharacter("a");
    EXPECT_FALSE(characters->ShowEmotion(cue, Ids{{"a"}}, "LOVE", {FlipType::NORMAL}, Vec2(0)));
    StepSeconds(0.5f);
    EXPECT_EQ(endCount, 0);
    StepSeconds(0.7f);
    EXPECT_EQ(endCount, 1);

    characters->ShowEmotion(cue, Ids{{"a"}}, "LOVE", {FlipType::NORMAL}, Vec2(0));
    StepSeconds(0.2f);
    // The mark is taken away at 0.2 s. The wait that follows is longer than its whole animation,
    // so a callback that was still waiting would have raised the count.
    characters->HideEmotion(Ids{{"a"}});
    StepSeconds(1.2f);
    EXPECT_EQ(endCount, 1) << "hidden, the mark does not end the line";
    EXPECT_TRUE(a->CharacterRoot()->GetComponentsInChildren<EmotionPlayer>(true).empty());

    characters->ShowEmotion(cue, Ids{{"b"}}, "LOVE", {FlipType::NORMAL}, Vec2(0));
    EXPECT_EQ(endCount, 2) << "a figure that is set but not shown ends the line at once";
    StepFrames();
    EXPECT_TRUE(
        characters->GetCharacter("b")->CharacterRoot()->GetComponentsInChildren<EmotionPlayer>(true).empty());
}

// A copy made of a mark without motion removes itself at the end of its frame; the line it was to end ends
// there and then, once, instead of waiting on a mark that is gone.
TEST_F(StoryCast, AMarkWithoutMotionEndsItsLineAtOnce) {
    int endCount = 0;
    characters->ShowCharacter({true, [] {}}, Ids{{"a"}}, Vec2(0), ShowType::NONE, 0);
    const Ref<CharacterUI> a = characters->GetCharacter("a");
    // This mark has no controller and thus nothing to play. It is built under the figure's own
    // root, so the last check covers it as well as the copy made from it.
    const Ref<SceneObject> still =
        Build(R"(<Animator with="EmotionPlayer"><Picture/></Animator>)", a->CharacterRoot());
    a->ShowEmotion(still->GetComponent<EmotionPlayer>(), FlipType::NORMAL, Vec2(0), [&] { ++endCount; });
    EXPECT_EQ(endCount, 1);
    StepSeconds(1.2f);
    EXPECT_EQ(endCount, 1);
    EXPECT_TRUE(a->CharacterRoot()->GetComponentsInChildren<EmotionPlayer>(true).empty());
}

TEST_F(StoryCast, TheCataloguePlaysItsOwnMarkAndAQuietStopDoesNotCallBack) {
    const Ref<EmotionManager> emotions = Get<EmotionManager>("emotionManager");
    const Ref<EmotionPlayer> love = emotions->GetEmotion(EmotionType::LOVE)->Player();
    EXPECT_FALSE(love->IsActiveSelf()) << "a template waits inactive";
    int endCount = 0;
    emotions->PlayEmotion("TURN", [&] { ++endCount; });
    EXPECT_EQ(endCount, 1) << "no such mark";

    emotions->PlayEmotion(EmotionType::LOVE, [&] { ++endCount; });
    EXPECT_EQ(Vec2(love->LocalPosition()), Vec2(5, 0)) << "at (0, 0) and its offset";
    EXPECT_TRUE(love->IsPlaying());
    // Passing false stops the mark without running its callback. The mark can be played again
    // afterwards, and that second play calls back once.
    emotions->StopEmotion(false);
    StepSeconds(1.2f);
    EXPECT_EQ(endCount, 1);
    EXPECT_FALSE(love->IsActiveSelf());

    emotions->PlayEmotion(EmotionType::LOVE, [&] { ++endCount; });
    StepSeconds(1.2f);
    EXPECT_EQ(endCount, 2) << "once, at its end";
    EXPECT_FALSE(love->IsPlaying());
}

// The catalogue is the layout's list, first entry first; a mark that cannot play removes itself, and its
// depth goes to the drawn widgets of the mark only, hidden ones too.
TEST_F(WidgetTest, AnEmotionCatalogueIsItsListAndAMarkWithoutMotionRemovesItself) {
    AddAsset("pop.controller", R"(<State name="pop"><Track target="." x="0: 0, 1: 10"/></State>)");
    Show(R"(<Object name="emotionManager" with="EmotionManager">
              <Animator name="still" with="EmotionPlayer"><Picture name="heart"/></Animator>
              <Animator name="first" controller="pop.controller" with="EmotionPlayer">
                <Picture name="firstHeart"/><Sprite name="firstDrop" active="false"/><Label name="firstNote"/>
              </Animator>
              <Animator name="second" controller="pop.controller" with="EmotionPlayer"><Picture name="heart"/></Animator>
              <emotionList type="TURN" player="still"/>
              <emotionList type="LOVE" player="first"/>
              <emotionList type="LOVE" player="second"/>
            </Object>)");
    const Ref<EmotionManager> emotions = Get<EmotionManager>("emotionManager");
    const Ref<EmotionPlayer> first = Get<EmotionPlayer>("first");
    EXPECT_EQ(emotions->GetEmotion("LOVE")->Player(), first);
    EXPECT_EQ(emotions->GetEmotion(EmotionType::LOVE)->Player(), first);

    // The depth reaches pictures and sprites inside the mark, including the drop that is switched
    // off, so that it is right once the animation shows it.
    first->SetDepth(7);
    for (const string name : {"firstHeart", "firstDrop"}) EXPECT_EQ(Get<Widget>(name)->Depth(), 7) << name;
    EXPECT_NE(Get<Widget>("firstNote")->Depth(), 7) << "a label is no part of the mark's layering";

    // The catalogue entry is still there, but its player has removed itself. Code that gets an
    // entry must therefore still check the player before using it.
    EXPECT_FALSE(emotions->GetEmotion(EmotionType::TURN)->Player()) << "gone at the end of its first frame";
    int endCount = 0;
    emotions->PlayEmotion(EmotionType::TURN, [&] { ++endCount; });
    EXPECT_EQ(endCount, 1) << "nothing to play";
}

TEST_F(StoryCast, ANewPictureKeepsHerOnTheStageAndResetsHerFaceAndTalkingDimsTheOthers) {
    characters->ShowCharacter({true, [] {}}, Ids{{"a", "b"}}, Vec2(0), ShowType::NONE, 0);
    const Ref<CharacterUI> a = characters->GetCharacter("a");
    const Ref<Sprite> face = a->GetComponentInChildren<Sprite>(true);
    characters->SetExpression({}, Ids{{"a"}}, ExpressionType::OTHER_02);
    EXPECT_EQ(face->SpriteName(), "0001_other_2");
    // Giving clothes to a figure who is already shown replaces her picture in place: the face goes
    // back to normal, and she does not have to be shown again.
    characters->SetCharacter("a", Uniform());
    EXPECT_EQ(face->SpriteName(), "0001_normal");
    EXPECT_TRUE(a->IsActiveSelf());

    // Reads the red channel of the body picture, which stands for the brightness.
    const auto brightness = [&](const string& id) {
        return characters->GetCharacter(id)->GetComponentInChildren<Picture>(true)->GetColor().r;
    };
    // None of the shown figures is named as talking, so both are dimmed to 0.7.
    characters->SetTalkCharacter(Ids{{""}});
    EXPECT_FLOAT_EQ(brightness("a"), 0.7f);
    EXPECT_FLOAT_EQ(brightness("b"), 0.7f);
    characters->SetTalkCharacter(Ids{{"b", "c"}});
    EXPECT_FLOAT_EQ(brightness("a"), 0.7f);
    EXPECT_FLOAT_EQ(brightness("b"), 1);
    EXPECT_FLOAT_EQ(brightness("c"), 1) << "one who is not shown is not touched";
    // Figure a is at 0.7 here, so the change can be seen. A brightness of 3 is cut to 1, and with
    // a time of 0 it applies at once.
    characters->SetBrightness({}, Ids{{"a"}}, 3, 0);
    EXPECT_FLOAT_EQ(brightness("a"), 1);
}

// A picture is set by its name, with her face where the caller puts it; one whose faces are drawn in takes
// no face over it, and one that was not loaded shows nothing.
TEST_F(StoryCast, APictureTakesTheFaceItIsGivenAndAClothesRowGivesItsOwn) {
    int endCount = 0;
    const auto count = [&] { ++endCount; };
    // The number 7 chooses the face sprites, written with four digits as 0007, while the body
    // picture is named separately. The false says that this picture has no faces drawn in, so the
    // face sprite stays on.
    characters->SetCharacter("d", 7, "0007_gown", Vec2(12, 340), false, count);
    EXPECT_EQ(endCount, 1) << "it ends at once";
    const Ref<CharacterUI> d = characters->GetCharacter("d");
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->IsActiveSelf()) << "a new figure stands off the stage";
    const Ref<Sprite> face = d->GetComponentInChildren<Sprite>(true);
    const Ref<Picture> body = d->GetComponentInChildren<Picture>(true);
    EXPECT_EQ(face->SpriteName(), "0007_normal");
    EXPECT_TRUE(face->IsActiveSelf());
    EXPECT_EQ(Vec2(face->LocalPosition()), Vec2(12, 340));
    EXPECT_FALSE(body->GetTexture()) << "a picture that was not loaded";
    d->SetFacePosition(Vec2(-4, 300));
    EXPECT_EQ(Vec2(face->LocalPosition()), Vec2(-4, 300));

    const auto picture = New<Texture>(Image(1, 1, {0, 255, 0}));
    // The texture has to be registered before the figure is set, because SetCharacter looks the
    // picture up by name at that moment.
    characters->LoadedTexture("0001_uniform", picture);
    // A copy of the row is changed, so the master table that other lookups use keeps its values.
    CharaClothesMst drawnIn = *CharaClothesTable::Find(1, "uniform");
    drawnIn.m_facePosX = 30;
    drawnIn.m_facePosY = 410;
    drawnIn.m_expressionsExistFlag = 1;
    characters->SetCharacter("d", drawnIn, count);
    EXPECT_EQ(endCount, 2);
    EXPECT_EQ(body->GetTexture(), picture) << "found under the row's file name";
    EXPECT_FALSE(face->IsActiveSelf()) << "its faces are drawn in";
    // The hidden face still receives its sprite and position, so these are right whether or not
    // the sprite is drawn.
    EXPECT_EQ(face->SpriteName(), "0001_normal");
    EXPECT_EQ(Vec2(face->LocalPosition()), Vec2(30, 410));
}

TEST_F(StoryCast, AScriptNeedsEachOfItsPicturesOnceAndTheirPathsAreTheLoadPaths) {
    const List<string> lines{
        "SetBackground||||room",     "SetCharacter||||a|1|uniform", "ChangeBackground||||room|FADE_IN",
        "ShowPicture||||bell",       "ShowPicture||||moon",         "ShowCharaProfile||||2",
        "ShowCharaProfile||||0",     "SetCharacter||||b|1|gown",    "SetCharacter||||c|1|uniform",
        "SetBackgroundColor||||hall"};
    // By kind, each in the order of the lines: a clothes row names the picture, and only a command of exactly
    // that name counts.
    EXPECT_EQ(AdventureManager::GetResoucesData(lines),
              (List<string>{"CHARA:0001_uniform.png", "BG:room.png", "PICTURE:bell", "PICTURE:moon",
                            "PROFILE:2", "PROFILE:0"}));
    // A profile line needs two textures, the figure's picture and the image of her name, both
    // found through character number 2. The number is padded differently in each: 0002 and 002.
    EXPECT_EQ(TextureKeysOf(lines[5]), (List<string>{"Textures/Character/Adventure/0002_uniform.png",
                                                     "Textures/CharacterName/charaname_text_002.png"}));
    EXPECT_EQ(TextureKeysOf(lines[0]), List<string>{"Textures/Adventure/room.png"});
    EXPECT_EQ(TextureKeysOf(lines[6]), List<string>{}) << "no profile row";
}

TEST_F(StoryCast, ASetCharacterLineNamesItsClothes) {
    const CharaClothesData full("SetCharacter||||a|1|uniform", ARGS_SEPARATOR);
    EXPECT_EQ(full.m_charaId, 1);
    EXPECT_EQ(full.m_clothesName, "uniform");
    EXPECT_TRUE(full.GetMst());
    // Missing arguments become 0 and an empty name instead of an error. No row matches them, so a
    // caller has to check what GetMst returns.
    const CharaClothesData bare("SetCharacter||||a", ARGS_SEPARATOR);
    EXPECT_EQ(bare.m_charaId, 0);
    EXPECT_EQ(bare.m_clothesName, "");
    EXPECT_FALSE(bare.GetMst());
    EXPECT_FALSE(CharaClothesData("SetCharacter||||a|1|Uniform", ARGS_SEPARATOR).GetMst())
        << "matched exactly";
}

} // namespace
} // namespace kelm::adventure
