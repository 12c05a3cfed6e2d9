/*
 * Runs screen fades, scene loads, menu changes, the back key and time-outs on frames that the
 * tests step by hand. A test passes Note callbacks, steps frames or seconds, and then compares the
 * order in which the words were heard with the cover's alpha and the loading flags. The small
 * scene classes keep their pending callbacks in static fields, because the loader creates the
 * scenes from layouts and the test holds no pointer to them. FadeManager leads into the loader: a
 * faded load starts only when the fade-out calls back, so the loading tests depend on the timing
 * that the fade tests pin down.
 */
#include "app/boot.h"
#include "app/fade_anim_behaviour.h"
#include "app/fade_manager.h"
#include "app/frame_test.h"
#include "app/player_top_ui_base.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "app/system/timeout_checker.h"
#include "content/bundles/card_image_loader.h"
#include "core/kelm_utils.h"
#include "platform/assets/assets.h"
#include "platform/input/input.h"
#include "platform/render/image.h"
#include "platform/render/texture.h"
#include "platform/scene/frame.h"
#include "platform/scene/time.h"
#include "platform/widgets/widget.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/back_key.h"

namespace kelm {

/// A screen whose content is loaded when the test says so.
class SlowScene : public SceneBase {
public:
    // Holds the callback of the scene that asked last; a newly loaded SlowScene overwrites it.
    static inline Action<> finishLoading;
    static inline int backKeys = 0;

private:
    // Keeping the callback without calling it leaves the scene in its loading state until the test
    // calls finishLoading.
    void DoLoadContent(Action<> onCompleted) override { finishLoading = onCompleted; }
    bool DoOnReleasedBackButtonUI() override {
        ++backKeys;
        return false;
    }
};
KELM_COMPONENT(SlowScene)

/// A menu screen with nothing of its own.
class PlainMenu : public MenuSceneBase {};
KELM_COMPONENT(PlainMenu)

/// A menu screen that notes when it is asked to leave, and leaves when the test says so.
class LeavingMenu : public MenuSceneBase {
public:
    // The two lists run in step: leave[i] lets the menu named in left[i] go. Being static, they
    // have to be emptied by the test that fills them.
    static inline List<string> left;
    static inline List<Action<>> leave;

private:
    void DoPreMove(Action<> onCompleted) override {
        left.emplace_back(Name());
        leave.push_back(onCompleted);
    }
};
KELM_COMPONENT(LeavingMenu)

/// A screen that holds a text of its own until it is destroyed.
class HoldingScene : public SceneBase {
public:
    // Lets the test stop stepping on the very frame in which the scene was destroyed.
    static inline bool isReleased = false;

private:
    void DoAwake() override { m_text = Assets::Load<TextAsset>("Text/held.txt"); }
    void DoOnDestroy() override {
        // The text is let go inside the destroy hook, so whatever frees unused assets has to run
        // after this hook to catch it.
        m_text = nullptr;
        isReleased = true;
    }

    Ptr<TextAsset> m_text;
};
KELM_COMPONENT(HoldingScene)

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using FadeTest = FrameTest;

/// The alpha of the fade, 0 while it is hidden.
float Cover() {
    // Find passes over inactive objects, so a hidden fade gives null and reads as 0, the same as a
    // visible one with alpha 0.
    const Ref<SceneObject> fade = Scenes::Find("LocalSystemScene/fade");
    return fade ? fade->GetComponent<Widget>()->Alpha() : 0;
}

TEST_F(FadeTest, ASecondRequestJoinsTheRunningFade) {
    // The screen starts uncovered, so a fade-in has nothing to do and calls back inside the call.
    FadeManager::FadeIn(Note("already in"));
    EXPECT_THAT(TakeHeard(), ElementsAre("already in"));

    FadeManager::FadeOut(Note("first"));
    StepSeconds(0.1f);
    // A default fade lasts 0.15 s and runs evenly, so 0.1 s covers two thirds of the way.
    EXPECT_NEAR(Cover(), 2 / 3.f, 0.01f);
    // The 5 s of the second request are ignored because it joins the running fade: both callers
    // hear after 0.17 s in total, in the order they asked.
    FadeManager::FadeOut(5, Note("second"));
    EXPECT_THAT(m_heard, IsEmpty());
    StepSeconds(0.07f);
    EXPECT_THAT(TakeHeard(), ElementsAre("first", "second"));
    EXPECT_EQ(Cover(), 1);
    EXPECT_TRUE(FadeManager::IsActive());
}

TEST_F(FadeTest, AnOvertakenFadeCallsBackOnceAndTheLaterOneWins) {
    FadeManager::FadeOut(Note("out"));
    StepFrames(3);
    FadeManager::FadeIn(Note("in"));
    StepFrames(3);
    // This callback starts a new fade from inside the end of another. The manager must have
    // finished its own bookkeeping by then, or the new fade-in would be lost or stopped.
    FadeManager::FadeOut([this] { FadeManager::FadeIn(Note("from a callback")); });
    StepSeconds(1);
    // "out" and "in" are heard when the next fade overtakes theirs, and neither is repeated when a
    // later fade ends.
    EXPECT_THAT(m_heard, ElementsAre("out", "in", "from a callback"));
    EXPECT_EQ(Cover(), 0);
    EXPECT_FALSE(FadeManager::IsActive());
}

// The fade that overtakes another stops it: what waited for the overtaken one hears at once, and its end,
// had it run on, would hide the cover of the later fade-out or call back only then.
TEST_F(FadeTest, AnOvertakenFadeCallsBackAtOnceAndItsEndLeavesTheScreenAsTheLaterOneSays) {
    // The jump covers the screen first; without it the fade-in would call back at once and there
    // would be nothing to overtake.
    FadeManager::CompleteFadeOut();
    FadeManager::FadeIn(Note("in"));
    StepFrames(3);
    FadeManager::FadeOut(Note("out"));
    EXPECT_THAT(TakeHeard(), ElementsAre("in"));
    EXPECT_EQ(Cover(), 0) << "the fade-out starts from its own start";
    // 0.3 s is twice the length of a fade, long enough for the end of the stopped fade-in to show
    // itself if it were still running.
    StepSeconds(0.3f);
    EXPECT_THAT(TakeHeard(), ElementsAre("out"));
    EXPECT_EQ(Cover(), 1) << "still covered after the time of the overtaken fade-in";
    EXPECT_TRUE(FadeManager::IsActive());

    FadeManager::FadeIn(Note("uncovering"));
    StepFrames(3);
    // Unlike a fade-out, a jump to covered does not call the overtaken fade-in's callback:
    // "uncovering" stays queued because the screen has not reached that state.
    FadeManager::CompleteFadeOut(Note("jumped"));
    EXPECT_THAT(TakeHeard(), ElementsAre("jumped")) << "the screen is covered, not uncovered";
    StepSeconds(0.3f);
    EXPECT_EQ(Cover(), 1) << "a jump stops the fade that it overtakes";
}

// A jump the other way leaves the overtaken fade's callers waiting until the screen reaches their state.
TEST_F(FadeTest, AJumpTheOtherWayKeepsTheOvertakenCallbacksForTheirState) {
    // The loop checks both directions. With covers false the screen starts covered, a fade-in is
    // overtaken by a jump to covered, and its caller waits for the next fade-in.
    for (const bool covers : {false, true}) {
        covers ? FadeManager::CompleteFadeIn() : FadeManager::CompleteFadeOut();
        covers ? FadeManager::FadeOut(Note("overtaken")) : FadeManager::FadeIn(Note("overtaken"));
        StepFrames(3);
        covers ? FadeManager::CompleteFadeIn(Note("jumped")) : FadeManager::CompleteFadeOut(Note("jumped"));
        StepSeconds(0.3f);
        EXPECT_THAT(TakeHeard(), ElementsAre("jumped")) << "covers: " << covers;
        EXPECT_EQ(Cover(), covers ? 0 : 1);
        covers ? FadeManager::FadeOut(Note("again")) : FadeManager::FadeIn(Note("again"));
        EXPECT_THAT(TakeHeard(), IsEmpty());
        StepSeconds(0.3f);
        // The kept callback comes before that of the new fade, so callers hear in the order they
        // asked even across a jump.
        EXPECT_THAT(TakeHeard(), ElementsAre("overtaken", "again")) << "covers: " << covers;
        EXPECT_EQ(Cover(), covers ? 1 : 0);
    }

    // Jumping back hears them then, and only once.
    FadeManager::CompleteFadeOut();
    FadeManager::FadeIn(Note("uncovering"));
    StepFrames(3);
    FadeManager::CompleteFadeOut();
    EXPECT_THAT(TakeHeard(), IsEmpty());
    // A jump to the awaited state also empties the queue, older callback first and its own last.
    FadeManager::CompleteFadeIn(Note("jumped back"));
    EXPECT_THAT(TakeHeard(), ElementsAre("uncovering", "jumped back"));
    StepSeconds(0.3f);
    // Fading out and jumping back in once more would reveal a callback left in the queue after it
    // was called.
    FadeManager::FadeOut();
    StepSeconds(0.3f);
    FadeManager::CompleteFadeIn();
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

// A forced fade the way the running one goes restarts it; what waited for the earlier one hears only once
// the screen has reached the state that it asked for.
TEST_F(FadeTest, AForcedFadeTheWayTheScreenGoesKeepsTheEarlierCallbacksWaiting) {
    for (const bool covers : {false, true}) {
        covers ? FadeManager::CompleteFadeIn() : FadeManager::CompleteFadeOut();
        covers ? FadeManager::FadeOut(Note("earlier")) : FadeManager::FadeIn(Note("earlier"));
        StepFrames(3);
        // The forced fades are called on the behaviour itself. Find can reach it here because the
        // fade is active while it runs.
        FadeAnimBehaviour& fade = *Scenes::Find("LocalSystemScene/fade")->GetComponent<FadeAnimBehaviour>();
        covers ? fade.FadeOutForce(Note("forced")) : fade.FadeInForce(Note("forced"));
        EXPECT_THAT(TakeHeard(), IsEmpty()) << "the screen is not there yet; covers: " << covers;
        // The restarted fade needs its full time again, which 0.3 s gives; both callers then hear
        // at its end, the earlier one first.
        StepSeconds(0.3f);
        EXPECT_THAT(TakeHeard(), ElementsAre("earlier", "forced"));
        EXPECT_EQ(Cover(), covers ? 1 : 0);
    }
}

// A second system scene brings a manager of its own, which must neither take over nor unregister the first.
TEST_F(FadeTest, ALaterManagerRemovesItselfAndTheFirstGoesOnFading) {
    // The second panel carries its own FadeManager and fade, as another system scene would.
    const Ref<SceneObject> canvas =
        Show(R"(<Panel name="second" with="FadeManager FadeAnimBehaviour" systemFade="."/>)");
    StepFrames();
    EXPECT_FALSE(canvas->FindDeep("second", true)) << "the later manager destroys its own object";
    FadeManager::FadeOut(Note("covered"));
    // No call inside FadeOut means that a real fade is running. Had the second manager's end
    // unregistered the first, the request would have called back at once.
    EXPECT_THAT(TakeHeard(), IsEmpty());
    StepSeconds(0.2f);
    EXPECT_THAT(TakeHeard(), ElementsAre("covered"));
    EXPECT_EQ(Cover(), 1);
    EXPECT_TRUE(FadeManager::IsActive());
}

/// Nothing to fade: no system scene, or a manager that was given no fade.
class NoFadeTest : public KitTest, public testing::WithParamInterface<bool> {};

// With the parameter false there is no manager at all, with true there is one whose fade was never
// assigned. Callers must not wait forever in either case, so the callback comes inside the call.
TEST_P(NoFadeTest, EveryRequestCallsBackAtOnce) {
    if (GetParam()) Show("<Panel/>")->AddComponent<FadeManager>();
    const std::pair<string, Action<Action<>>> requests[] = {
        {"in", [](Action<> done) { FadeManager::FadeIn(0.5f, std::move(done)); }},
        {"out", [](Action<> done) { FadeManager::FadeOut(std::move(done)); }},
        {"real-time out", [](Action<> done) { FadeManager::FadeOutIgnoreTimeScale(std::move(done)); }},
        {"try out", [](Action<> done) { FadeManager::TryFadeOut(true, std::move(done)); }},
        {"jump out", [](Action<> done) { FadeManager::CompleteFadeOut(std::move(done)); }},
    };
    for (const auto& [name, request] : requests) {
        request(Note(name));
        EXPECT_THAT(TakeHeard(), ElementsAre(name));
        EXPECT_FALSE(FadeManager::IsActive()) << name;
    }
    // A manager without a fade counts as invalid, just like a missing one.
    EXPECT_TRUE(FadeManager::IsInvalid());
}

INSTANTIATE_TEST_SUITE_P(WithoutOrWithAManager, NoFadeTest, testing::Bool());

TEST_F(FadeTest, AJumpCoversAtOnceAndTheNextFadeInStartsFromFull) {
    FadeManager::CompleteFadeOut(Note("covered"));
    EXPECT_THAT(TakeHeard(), ElementsAre("covered"));
    EXPECT_EQ(Cover(), 1);
    FadeManager::FadeIn(Note("uncovered"));
    StepFrames();
    // More than half the cover is left after the first step, so the fade-in started from the
    // jump's full alpha.
    EXPECT_GT(Cover(), 0.5f);
    StepSeconds(0.15f);
    EXPECT_THAT(TakeHeard(), ElementsAre("uncovered"));
    // The object is deactivated at the end, not merely left at alpha 0; Cover could not tell the
    // two apart.
    EXPECT_FALSE(Scenes::Find("LocalSystemScene/fade")) << "hidden once uncovered";
    EXPECT_TRUE(FadeManager::IsValid());
}

TEST_F(FadeTest, OnlyRealTimeFadesRunWhileTimeIsStopped) {
    // Game time stands still from here, while StepSeconds goes on counting real time. The fade-in
    // therefore makes no progress in a whole second.
    Time::SetTimeScale(0);
    FadeManager::FadeOutIgnoreTimeScale(Note("real"));
    StepSeconds(0.2f);
    FadeManager::FadeIn(Note("game"));
    StepSeconds(1);
    EXPECT_THAT(m_heard, ElementsAre("real"));
}

class SceneLoaderTest : public FrameTest {
protected:
    SceneLoaderTest() {
        // Marks the run as begun at the title, so the scenes loaded here do not start the boot.
        KelmUtils::SetIsStartedFromTitle(true);
        AddAsset("Scenes/ShopScene.xml", R"(<SlowScene name="ShopScene"/>)");
        AddAsset("Scenes/ItemScene.xml", R"(<Object name="ItemScene"/>)");
        // The layout breaks off in the middle of a tag, so loading GachaScene fails; the test of
        // failed loads relies on that.
        AddAsset("Scenes/GachaScene.xml", "<Object");
    }
    // The callback is static and would otherwise outlive the test whose scene it belongs to.
    ~SceneLoaderTest() override { SlowScene::finishLoading = nullptr; }
};

TEST_F(SceneLoaderTest, OnlyASingleLoadChangesTheCurrentScene) {
    SceneTypeExt::LoadTitle();
    StepFrames(5);
    SceneTypeExt::LoadWithFade(SceneType::ShopScene, Note("shop"));
    // After 0.1 s the 0.15 s fade-out still runs, so the old scene must be there; 0.2 s more cover
    // the rest of it and the load.
    StepSeconds(0.1f);
    EXPECT_TRUE(Scenes::IsLoaded("TitleScene"));
    StepSeconds(0.2f);
    EXPECT_FALSE(Scenes::IsLoaded("TitleScene"));

    SceneTypeExt::LoadAdditiveIfNotExist(SceneType::ItemScene, Note("item"));
    EXPECT_TRUE(LevelLoader::IsLoading());
    StepFrames(5);
    // ItemScene is present by now, so the callback comes inside the call and the loading flag is
    // not raised.
    SceneTypeExt::LoadAdditiveIfNotExist(SceneType::ItemScene, Note("at once"));
    EXPECT_THAT(m_heard, ElementsAre("shop", "item", "at once"));
    EXPECT_FALSE(LevelLoader::IsLoading());
    // The additive load of ItemScene touches neither name: current and before still come from the
    // single load of ShopScene.
    EXPECT_EQ(LevelLoader::CurrentLevelName(), "ShopScene");
    EXPECT_EQ(LevelLoader::BeforeLevelName(), "TitleScene");
}

// Until a single load through the loader has completed, the current scene is whatever the engine has active,
// whatever the loader has added meanwhile.
TEST_F(SceneLoaderTest, BeforeTheFirstSingleLoadTheCurrentSceneIsTheEnginesActiveOne) {
    // This goes straight to the engine and past LevelLoader, which so far has no current scene of
    // its own to report.
    Scenes::Load("ItemScene", SceneLoadMode::Single);
    StepFrames(5);
    EXPECT_EQ(LevelLoader::CurrentLevelName(), "ItemScene");
    SceneTypeExt::LoadAdditive(SceneType::ShopScene);
    StepFrames(5);
    // A second change behind the loader's back shows that the additive load between them did not
    // make it keep a name of its own.
    Scenes::Load("TitleScene", SceneLoadMode::Single);
    StepFrames(5);
    EXPECT_EQ(LevelLoader::CurrentLevelName(), "TitleScene");
}

TEST_F(SceneLoaderTest, TheFirstSingleLoadRemembersTheEnginesActiveSceneAsTheOneBefore) {
    Scenes::Load("ItemScene", SceneLoadMode::Single);
    StepFrames(5);
    // The first single load through the loader has no earlier one to look back on, so it takes the
    // active scene, ItemScene, as the one before.
    SceneTypeExt::Load(SceneType::ShopScene);
    StepFrames(5);
    EXPECT_EQ(LevelLoader::CurrentLevelName(), "ShopScene");
    EXPECT_EQ(LevelLoader::BeforeLevelName(), "ItemScene");
}

TEST_F(SceneLoaderTest, AFadedLoadStartsOnceTheScreenIsCoveredAndCountsAsLoadingUntilItsCallback) {
    using Change = void (*)(SceneType, Action<>);
    // The lambda fits the overload with a fade switch to the same signature as the other three, so
    // one loop can check them alike.
    const Change changes[] = {
        &SceneTypeExt::LoadWithFade,
        &SceneTypeExt::LoadWithFadeIgnoreTimeScale,
        &SceneTypeExt::LoadAdditiveWithFade,
        [](SceneType scene, Action<> onCompleted) { SceneTypeExt::Load(scene, true, onCompleted); },
    };
    for (const Change change : changes) {
        // The load leaves the screen covered. Uncovering it here gives the next change a fade-out
        // of full length to wait for.
        FadeManager::CompleteFadeIn();
        // The callback notes the flag as it finds it, which shows whether the flag drops before or
        // after the caller is told.
        change(SceneType::ItemScene,
               [this] { m_heard.push_back(LevelLoader::IsLoading() ? "loading" : "idle"); });
        StepSeconds(0.1f);
        EXPECT_TRUE(FadeManager::IsActive());
        EXPECT_FALSE(LevelLoader::IsLoading() || Scenes::IsLoading()) << "nothing loads before it is covered";
        StepSeconds(0.2f);
        EXPECT_THAT(TakeHeard(), ElementsAre("loading")) << "the callback comes first";
        EXPECT_FALSE(LevelLoader::IsLoading());
    }
    FadeManager::CompleteFadeIn();
    // With the switch off, the flag and the engine's load are both up before the call returns.
    SceneTypeExt::Load(SceneType::ItemScene, false, Note("at once"));
    EXPECT_TRUE(LevelLoader::IsLoading() && Scenes::IsLoading()) << "without a fade it starts in the call";
}

// A paused game (time scale 0) still leaves by the real-time fade; the game-time one waits for the game.
TEST_F(SceneLoaderTest, AtTimeScaleZeroOnlyTheRealTimeFadeLeadsToItsLoad) {
    using Change = void (*)(SceneType, Action<>);
    // The flag says whether the change gets through while game time stands still.
    const std::tuple<Change, bool> cases[] = {
        {&SceneTypeExt::LoadWithFadeIgnoreTimeScale, true},
        {&SceneTypeExt::LoadWithFade, false},
    };
    for (const auto& [change, isLoaded] : cases) {
        FadeManager::CompleteFadeIn();
        Time::SetTimeScale(0);
        change(SceneType::ItemScene, Note("loaded"));
        StepSeconds(0.5f);
        EXPECT_EQ(!TakeHeard().empty(), isLoaded);
        Time::SetTimeScale(1);
        // Letting time run again finishes the change that was waiting, so it cannot reach into the
        // next round, and its word is thrown away.
        StepSeconds(0.5f);
        TakeHeard();
    }
}

// What keeps a second change from starting while the first one's fade covers the screen is the fade itself:
// its cover takes the taps, and the back key waits for it.
TEST_F(SceneLoaderTest, DuringTheFadeBeforeALoadNeitherATapNorTheBackKeyStartsAnotherChange) {
    AddAsset("Scenes/MixScene.xml", R"(<Object name="MixScene"/>)");
    // The check blocks the back key while a fade covers the screen. The list is shared, so the
    // entry is taken out again before the final expectations.
    MngAndroidBackKey::BlockChecks().push_back(FadeManager::IsActive);
    Show(R"(<Widget name="item" size="200 80" x="-200" with="Collider UIButtonEvent"/>
            <Widget name="mix" size="200 80" x="200" with="Collider UIButtonEvent"/>)");
    Get<UIButtonEvent>("item")->mReleased = [this] {
        SceneTypeExt::LoadAdditiveWithFade(SceneType::ItemScene, Note("item"));
    };
    Get<UIButtonEvent>("mix")->mReleased = [this] {
        SceneTypeExt::LoadAdditive(SceneType::MixScene, Note("mix"));
    };
    const Ref<SceneObject> owner = Build("<Object/>");
    MngAndroidBackKey::Add(owner.Get(), [this] {
        SceneTypeExt::LoadAdditive(SceneType::MixScene, Note("back"));
        return true;
    });

    // The first tap starts the faded load. The second tap and the back key follow without a frame
    // between them, so the cover has to take effect at once.
    Finger(TouchPhase::Began, {-200, 0});
    Finger(TouchPhase::Ended, {-200, 0});
    Finger(TouchPhase::Began, {200, 0});
    Finger(TouchPhase::Ended, {200, 0});
    Input::PostKey(Key::Back);
    StepFrames();
    EXPECT_TRUE(FadeManager::IsActive() && !LevelLoader::IsLoading()) << "still in the fade";
    // Half a second is enough for the fade and for the load of ItemScene; a change let through by
    // mistake would have added its own word by then.
    StepSeconds(0.5f);
    MngAndroidBackKey::BlockChecks().pop_back();
    EXPECT_THAT(m_heard, ElementsAre("item"));
    EXPECT_FALSE(Scenes::IsLoaded("MixScene"));
}

// The boot loads several scenes side by side; the one flag is down once the first of them is in, so the
// second hears with the flag down already.
TEST_F(SceneLoaderTest, OfLoadsSideBySideTheFirstToCompleteClearsTheFlag) {
    // Adds the state of the flag at the moment of the call to the word.
    const auto note = [this](string word) {
        return [this, word] { m_heard.push_back(word + (LevelLoader::IsLoading() ? " loading" : " idle")); };
    };
    SceneTypeExt::LoadAdditive(SceneType::ItemScene, note("item"));
    SceneTypeExt::LoadAdditive(SceneType::ShopScene, note("shop"));
    StepFrames(5);
    // The item's callback runs while the flag is still up. The flag then drops although the shop
    // is on its way, so the shop's callback finds it down.
    EXPECT_THAT(m_heard, ElementsAre("item loading", "shop idle"));
    EXPECT_FALSE(LevelLoader::IsLoading());
}

TEST_F(SceneLoaderTest, AnInactiveRootCountsAsAbsentSoTheSceneIsLoadedAgain) {
    SceneTypeExt::LoadAdditive(SceneType::ItemScene);
    StepFrames(5);
    const Ref<SceneObject> first = Scenes::Find("ItemScene");
    ASSERT_TRUE(first);
    first->SetActive(false);
    SceneTypeExt::LoadAdditiveIfNotExist(SceneType::ItemScene, Note("again"));
    EXPECT_TRUE(LevelLoader::IsLoading());
    StepFrames(5);
    EXPECT_THAT(m_heard, ElementsAre("again"));
    EXPECT_TRUE(Scenes::Find("ItemScene"));
    // Find skips the inactive object, so the one it returns can only be the newly loaded root.
    EXPECT_NE(Scenes::Find("ItemScene"), first);
}

TEST_F(SceneLoaderTest, AReloadLoadsTheCurrentSceneAgainAndKeepsItCurrent) {
    SceneTypeExt::Load(SceneType::ItemScene);
    StepFrames(5);
    const Ref<SceneObject> first = Scenes::Find("ItemScene");
    LevelLoader::Reload(Note("again"));
    StepFrames(5);
    EXPECT_THAT(m_heard, ElementsAre("again"));
    // A Ref turns false once its object is destroyed, which proves that the reload made a new
    // object instead of keeping the old one.
    EXPECT_FALSE(first);
    EXPECT_TRUE(Scenes::Find("ItemScene"));
    EXPECT_EQ(LevelLoader::CurrentLevelName(), "ItemScene");
    // A reload is an ordinary single load, so the scene becomes its own predecessor.
    EXPECT_EQ(LevelLoader::BeforeLevelName(), "ItemScene");
}

TEST_F(SceneLoaderTest, AMenuSwitchesItsListedObjectsAsItIsCreated) {
    // The layout gives both objects the opposite of what their list asks for, so neither
    // expectation can hold unless the menu has switched them.
    AddAsset("Scenes/IdolScene.xml", R"(<PlainMenu name="IdolScene" activeObjectList.mList="shown"
                                                   deactiveObjectList.mList="hidden">
                                          <Object name="shown" active="false"/><Object name="hidden"/>
                                        </PlainMenu>)");
    SceneTypeExt::Load(SceneType::IdolScene);
    StepFrames(3);
    EXPECT_TRUE(Scenes::Find("IdolScene/shown"));
    EXPECT_FALSE(Scenes::Find("IdolScene/hidden"));
}

TEST_F(SceneLoaderTest, AHeaderOrFooterButtonLetsTheNewestMenuLeaveFirstAndMovesAfterTheLast) {
    AddAsset("Scenes/IdolScene.xml", R"(<LeavingMenu name="IdolScene"/>)");
    AddAsset("Scenes/AlbumScene.xml", R"(<LeavingMenu name="AlbumScene"/>)");
    SceneTypeExt::LoadAdditive(SceneType::IdolScene);
    StepFrames(3);
    SceneTypeExt::LoadAdditive(SceneType::AlbumScene);
    StepFrames(3);

    PlayerTopUIBase::OnReleased(Note("moved"));
    // AlbumScene was loaded last and is asked first; IdolScene is not asked until leave[0] runs,
    // and the move waits for leave[1].
    EXPECT_THAT(LeavingMenu::left, ElementsAre("AlbumScene"));
    LeavingMenu::leave[0]();
    EXPECT_THAT(LeavingMenu::left, ElementsAre("AlbumScene", "IdolScene"));
    EXPECT_THAT(m_heard, IsEmpty());
    LeavingMenu::leave[1]();
    EXPECT_THAT(m_heard, ElementsAre("moved"));

    // A menu that has gone is no longer asked.
    LeavingMenu::left.clear();
    SceneTypeExt::Unload(SceneType::AlbumScene);
    StepFrames(2);
    PlayerTopUIBase::OnReleased(Note("moved again"));
    EXPECT_THAT(LeavingMenu::left, ElementsAre("IdolScene"));
    // The stored callbacks lead back to this test's notes, so they must not stay in the static
    // list after it.
    LeavingMenu::leave = {};
    LeavingMenu::left.clear();
}

TEST_F(SceneLoaderTest, TheScenesCountAsLoadedOnceEveryChainHasEndedOrTheListIsCleared) {
    // The fixture's ItemScene is a bare object without a scene component; as a PlainMenu it takes
    // part in the count and finishes by itself, leaving the shop as the one still loading.
    AddAsset("Scenes/ItemScene.xml", R"(<PlainMenu name="ItemScene"/>)");
    SceneTypeExt::LoadAdditive(SceneType::ShopScene);
    SceneTypeExt::LoadAdditive(SceneType::ItemScene);
    StepSeconds(0.5f);
    EXPECT_TRUE(SceneBase::IsNotLoadedAll()) << "the shop is still loading";
    EXPECT_FALSE(BootTask::IsPlaying()) << "a game that began at the title boots nothing";

    // The moment after the content counts in game time.
    Time::SetTimeScale(0);
    // The content is in, but the short wait after it does not pass at time scale 0, so the scene
    // still counts as loading after a whole second.
    SlowScene::finishLoading();
    StepSeconds(1);
    EXPECT_TRUE(SceneBase::IsNotLoadedAll());
    Time::SetTimeScale(1);
    StepSeconds(0.2f);
    EXPECT_TRUE(SceneBase::IsLoadedAll());

    // A scene still loading when the list is cleared no longer holds the taps back, nor later.
    SceneTypeExt::Unload(SceneType::ShopScene);
    StepFrames(2);
    // This second SlowScene puts its own callback into finishLoading, and that is the one called
    // after the list is cleared.
    SceneTypeExt::LoadAdditive(SceneType::ShopScene);
    StepSeconds(0.5f);
    EXPECT_TRUE(SceneBase::IsNotLoadedAll());
    SceneBase::ClearSceneList();
    EXPECT_TRUE(SceneBase::IsLoadedAll());
    // The late end of a scene already struck from the list must not bring it back or upset the
    // count.
    SlowScene::finishLoading();
    StepSeconds(0.2f);
    EXPECT_TRUE(SceneBase::IsLoadedAll());
}

// The card pictures are cached for whichever screen shows them: any screen's end lets them go, and the others
// stay as they were.
TEST_F(SceneLoaderTest, AScenesEndEmptiesTheCardPictureCache) {
    // The picture is really encoded because the loader has to decode it before it enters the
    // cache.
    const Bytes png = Image(4, 4, {255, 255, 255, 255}).EncodePng();
    const string path = CardImageLoader::GetCardImagePath("1001", false);
    AddAsset(path, string(png.begin(), png.end()));
    AddAsset("Scenes/ItemScene.xml", R"(<PlainMenu name="ItemScene"/>)");
    AddAsset("Scenes/IdolScene.xml", R"(<PlainMenu name="IdolScene"/>)");
    SceneTypeExt::LoadAdditive(SceneType::ItemScene);
    SceneTypeExt::LoadAdditive(SceneType::IdolScene);
    StepSeconds(0.5f);
    Ptr<Texture> picture;
    CardImageLoader::Load(path, [&picture](const Ptr<Texture>& texture) { picture = texture; });
    // The picture arrives on a later frame. The local pointer keeps the texture itself alive, so
    // the count below speaks for the cache's own entry.
    StepUntil([&picture] { return bool(picture); });
    ASSERT_EQ(CardImageLoader::Count(), 1);

    SceneTypeExt::Unload(SceneType::ItemScene);
    StepFrames(2);
    EXPECT_EQ(CardImageLoader::Count(), 0);
    EXPECT_TRUE(Scenes::IsLoaded("IdolScene"));
    EXPECT_TRUE(SceneBase::IsLoadedAll());
}

// What a screen lets go of in its own destruction is freed by that destruction, not a frame later.
TEST_F(SceneLoaderTest, AScenesDestructionFreesTheAssetsItsOwnHookLetGo) {
    AddAsset("Text/held.txt", "held");
    AddAsset("Scenes/ItemScene.xml", R"(<HoldingScene name="ItemScene"/>)");
    SceneTypeExt::LoadAdditive(SceneType::ItemScene);
    StepSeconds(0.5f);
    ASSERT_TRUE(Scenes::IsLoaded("ItemScene"));
    // Counted while the scene still holds its text, so a lower number afterwards means that the
    // text was freed.
    const int held = Assets::LoadedCount();
    // The loop below steps one frame at a time and stops at the one that destroys the scene; a
    // longer step would also pass if the asset were freed a frame late.
    SceneTypeExt::Unload(SceneType::ItemScene);
    while (!HoldingScene::isReleased) StepFrames(1);
    EXPECT_LT(Assets::LoadedCount(), held);
    EXPECT_TRUE(SceneBase::IsLoadedAll());
}

TEST_F(SceneLoaderTest, AFailedLoadKeepsTheGameBusyUntilItsDialogHasLedToTheTitle) {
    const std::pair<const char*, std::function<void()>> loads[] = {
        {"single", [this] { SceneTypeExt::Load(SceneType::GachaScene, Note("loaded")); }},
        {"additive", [this] { SceneTypeExt::LoadAdditive(SceneType::GachaScene, Note("added")); }},
    };
    for (const auto& [kind, load] : loads) {
        SCOPED_TRACE(kind);
        load();
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows("The download failed"));
        // The flag stays up behind the dialog, which keeps the game busy until the player has
        // answered.
        EXPECT_TRUE(LevelLoader::IsLoading());
        Answer("OK");
        EXPECT_TRUE(Scenes::IsLoaded("TitleScene"));
        EXPECT_FALSE(LevelLoader::IsLoading());
        // The caller of a failed load is never told, neither at the failure nor after the way back
        // to the title.
        EXPECT_THAT(m_heard, IsEmpty());
    }
}

TEST_F(SceneLoaderTest, ASceneTakesTheBackKeyFromItsLoadToItsEndWhileItIsActive) {
    SceneTypeExt::Load(SceneType::ShopScene);
    StepFrames(5);
    // The content has not come yet, so this press does not reach the scene and is not counted.
    PressBack();
    EXPECT_TRUE(SceneBase::IsNotLoadedAll());

    SlowScene::finishLoading();
    // Three frames after the content the scene still counts as loading: a short wait in game time
    // follows, and the next 0.1 s covers it.
    StepFrames(3);
    EXPECT_TRUE(SceneBase::IsNotLoadedAll());
    StepSeconds(0.1f);
    EXPECT_TRUE(SceneBase::IsLoadedAll());
    PressBack();
    Scenes::Find("ShopScene")->SetActive(false);
    PressBack();
    // Of three presses only the middle one counts: the first came during the load and the third
    // while the scene was inactive.
    EXPECT_EQ(SlowScene::backKeys, 1);

    SceneTypeExt::Unload(SceneType::ShopScene);
    StepFrames(2);
    // The scene takes its entry out of the back key's list when it is destroyed, even though it
    // was inactive at the time.
    EXPECT_EQ(MngAndroidBackKey::Count(), 0);
}

// A screen unloaded while its content still loads: the content's late answer registers nothing.
TEST_F(SceneLoaderTest, ASceneGoneBeforeItsContentCameLeavesNoBackKeyAndNothingLoading) {
    SceneTypeExt::Load(SceneType::ShopScene);
    StepFrames(5);
    const Action<> finish = SlowScene::finishLoading;
    SceneTypeExt::Unload(SceneType::ShopScene);
    StepFrames(2);
    // The callback runs after its scene is gone. It must notice that and neither register a back
    // key nor mark anything as loading.
    finish();
    StepSeconds(0.2f);
    EXPECT_EQ(MngAndroidBackKey::Count(), 0);
    EXPECT_TRUE(SceneBase::IsLoadedAll());
}

TEST_F(SceneLoaderTest, TheCommonScenesAreBusyWhileTheyLoadAndNotLoadedTwice) {
    // The task needs a layout for both common scenes; a missing one would end in a failed load.
    for (const char* scene : {"SystemScene", "ThreeDBackgroundScene"})
        AddAsset(Scenes::LayoutKey(scene), fmt::format(R"(<Object name="{}"/>)", scene));
    const LoadCommonSceneTask task;
    task.Play(Note("loaded"));
    // The task counts as playing from within the call, before any frame has run.
    EXPECT_TRUE(LoadCommonSceneTask::IsPlaying());
    StepFrames(3);
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded"));
    EXPECT_FALSE(LoadCommonSceneTask::IsPlaying());

    // Both scenes are present now, so the task loads nothing, calls back inside the call and is
    // not left playing.
    task.Play(Note("at once"));
    EXPECT_THAT(TakeHeard(), ElementsAre("at once"));
    EXPECT_FALSE(LoadCommonSceneTask::IsPlaying());
}

TEST(SceneNames, AreTheValuesNamesAndTheBuiltInScenesAreFoundByThem) {
    struct Case {
        int value;
        string name;
        string path;
    };
    // A scene in the build has its bare name as path, one from a bundle has the bundle's path in
    // front of its name, and a value without a scene gives two empty strings instead of failing.
    const Case cases[] = {
        {0, "TestStartScene", "TestStartScene"},
        {2, "TitleScene", "TitleScene"},
        {14, "", ""},
        {15, "MovieTest", "MovieTest"},
        {41, "HomeScene", "scenes/home/homescene.cask/HomeScene"},
        {99, "ProduceScene", "scenes/produce/producescene.cask/ProduceScene"},
        {105, "", ""},
        {136, "VrLiveScene", "scenes/vr/vrlivescene.cask/VrLiveScene"},
        {137, "", ""},
        {139, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SceneName::ToName(static_cast<SceneType>(c.value)), c.name) << c.value;
        EXPECT_EQ(SceneName::ToPath(static_cast<SceneType>(c.value)), c.path) << c.value;
    }
    EXPECT_THAT(SceneName::ScenesInBuild(),
                ElementsAre("TestStartScene", "AttentionScene", "TitleScene", "FirstDownloadScene",
                            "LoaderScene", "LocalDialogScene", "LocalErrorDialogScene", "LocalSystemScene",
                            "MovieSystemScene", "MiddlewareMovieSystemScene", "SoundSystemScene",
                            "DebugMenuScene", "AdventureTest", "LiveTest", "MovieTest"));
    const List<string> names = SceneName::NameList();
    // Both lists leave out the values without a name, so an index is not the scene's value: 41
    // stands at index 40. A name and its path share the same index.
    ASSERT_EQ(names.size(), 135u);
    EXPECT_EQ(names[40], "HomeScene") << "after the gap at 14";
    EXPECT_EQ(SceneName::PathList().size(), 135u);
    EXPECT_EQ(SceneName::PathList()[40], "scenes/home/homescene.cask/HomeScene");
}

TEST_F(FrameTest, ATimeoutCountsRealTimeAndYieldsToASuccess) {
    Time::SetTimeScale(0);
    bool hasAnswered = false;
    // The callback belongs to the time-out, not to the answer: it is dropped as soon as the
    // condition holds, so "answered" must never be heard.
    TimeoutChecker::Check([&] { return hasAnswered; }, 1, Note("answered"));
    TimeoutChecker::Check([] { return false; }, 1, Note("silent"));
    StepSeconds(0.9f);
    EXPECT_THAT(m_heard, IsEmpty());
    // The answer comes at 0.9 s, just before the limit of 1 s; the other check never succeeds and
    // calls back once in the seconds that follow, although game time stands still.
    hasAnswered = true;
    StepSeconds(2);
    EXPECT_THAT(m_heard, ElementsAre("silent"));
}

TEST_F(FrameTest, TheBackgroundSlowsTheGameOnceAndTheResumeRestoresItFramesLater) {
    KelmUtils::SetTargetFrameRate(30);
    Frame::SetApplicationPaused(true);
    // The repeated pause must not take the lowered rate of 10 for the one to restore, or the last
    // step would not bring back 30.
    Frame::SetApplicationPaused(true);
    EXPECT_EQ(KelmUtils::TargetFrameRate(), 10);
    Frame::SetApplicationPaused(false);
    EXPECT_EQ(KelmUtils::TargetFrameRate(), 10);
    StepFrames(1);
    EXPECT_EQ(KelmUtils::TargetFrameRate(), 10) << "one frame after the resume";
    StepFrames(1);
    EXPECT_EQ(KelmUtils::TargetFrameRate(), 30) << "two frames after the resume";

    // A rate that a screen chose meanwhile is kept.
    Frame::SetApplicationPaused(true);
    Frame::SetApplicationPaused(false);
    // The pending restore finds 60 where the pause had set 10, so it leaves the rate alone; three
    // frames are one more than it waits.
    KelmUtils::SetTargetFrameRate(60);
    StepFrames(3);
    EXPECT_EQ(KelmUtils::TargetFrameRate(), 60);
}

} // namespace
} // namespace kelm
