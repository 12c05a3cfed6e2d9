#include "doors/scene_door.h"
#include "doors/screen_call.h"

#include <gtest/gtest.h>

#include "app/fade_manager.h"
#include "app/frame_test.h"
#include "doors/card_list_scene.h"
#include "doors/growth_scenes.h"
#include "doors/idol_sphere_scene.h"
#include "doors/live_result_scene.h"
#include "doors/music_select_scene.h"
#include "doors/produce_scene.h"
#include "doors/stage_select_scene.h"
#include "doors/ten_idol_live_scene.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

struct SampleData {
    int number = 7;
    Action<> onBack{};
};

void Noted() {}
void Cleared() {}
bool Loading() {
    return true;
}

} // namespace

KELM_SCENE_STATE(ItemScene, .clear = Cleared, .isLoading = Loading);

/// A screen that reads its record as it starts, left in the door or taken, and releases the door as it is
/// destroyed.
class RecordReader : public Component {
public:
    static inline SceneDoor<SampleData>* door = nullptr;
    static inline bool isTaking = false;
    static inline List<int> read;

private:
    void OnBegin() override {
        read.push_back(isTaking ? door->Take().number : door->Pending().value_or(SampleData{0}).number);
    }
    void OnDestroy() override { door->Release(); }
};
KELM_COMPONENT(RecordReader)

namespace {

TEST(SceneDoor, HandsTheDataOverOnce) {
    SceneDoor<SampleData> door{SceneType::TitleScene};
    EXPECT_FALSE(door.HasData());
    EXPECT_EQ(door.Take().number, 7) << "loaded by its type alone, a scene takes the defaults";
    EXPECT_EQ(door.TakeOr([] { return SampleData{.number = 3}; }).number, 3);
    EXPECT_FALSE(door.TryTake());
}

TEST(ScreenCall, ThrowsNamingItselfUntilAScreenFillsIt) {
    ScreenCall<int(int)> twice{"SampleDoor::Twice"};
    try {
        twice(4);
        ADD_FAILURE() << "an unfilled call ran";
    } catch (const std::exception& error) {
        EXPECT_NE(string(error.what()).find("SampleDoor::Twice"), string::npos) << error.what();
    }
    EXPECT_EQ(twice.Fill([](int n) { return 2 * n; }), nullptr);
    EXPECT_EQ(twice(4), 8);
}

TEST(SceneDoor, TakesAScreensCallsFromWhatItStatesInTheOrderOfTheList) {
    using Call = void (*)();
    const SceneStateEntry<Call> entries[] = {Noted, SceneType::ItemScene, SceneDoors::ClearAll};
    EXPECT_THAT(SceneDoors::CallsOf<Call>(entries, &SceneState::clear),
                ElementsAre(Noted, Cleared, SceneDoors::ClearAll));
    const SceneStateEntry<bool (*)()> checks[] = {SceneType::ItemScene};
    EXPECT_THAT(SceneDoors::CallsOf<bool (*)()>(checks, &SceneState::isLoading), ElementsAre(Loading));

    // A screen in a list that states no such call would be left out of it unseen.
    const SceneStateEntry<bool (*)()> downloads[] = {SceneType::ItemScene};
    EXPECT_THROW(SceneDoors::CallsOf<bool (*)()>(downloads, &SceneState::isDownloading), Error);
    const SceneStateEntry<Call> unstated[] = {Noted, SceneType::HomeScene};
    EXPECT_THROW(SceneDoors::CallsOf<Call>(unstated, &SceneState::clear), Error);
}

class SceneDoorTest : public FrameTest {
protected:
    SceneDoorTest() {
        AddAsset("Scenes/ItemScene.xml", R"(<Object name="ItemScene"/>)");
        AddAsset("Scenes/ShopScene.xml", R"(<Object name="ShopScene"/>)");
        SceneTypeExt::LoadTitle();
        StepFrames(5);
        m_caller = SceneObject::Create("Caller");
    }
    ~SceneDoorTest() override { m_door.Clear(); }

    SceneDoor<SampleData> m_door{SceneType::ItemScene};
    Ref<SceneObject> m_caller;
};

TEST_F(SceneDoorTest, ARequestFormLoadsOnlyOnceTheReplyIsInAndAfterThePreLoad) {
    Action<int> reply;
    m_door.SendAndLoad([&](Action<int> onReply) { reply = onReply; },
                       [this](int number) {
                           m_heard.push_back("data");
                           return SampleData{number};
                       },
                       {.onPreLoad = [this](Action<> next) { m_heard.push_back("pre-load"), next(); },
                        .onCompleted = Note("loaded")});
    StepFrames(5);
    EXPECT_FALSE(Scenes::IsLoaded("ItemScene")) << "a request that is not answered leads nowhere";
    EXPECT_FALSE(m_door.HasData());

    reply(3);
    StepFrames(5);
    EXPECT_THAT(TakeHeard(), ElementsAre("data", "pre-load", "loaded"));
    EXPECT_TRUE(Scenes::IsLoaded("ItemScene"));
    EXPECT_EQ(m_door.Take().number, 3);
}

TEST_F(SceneDoorTest, OverTheCallerEachWayBackShowsItAndUnloadsItInItsOrder) {
    const auto shown = [this] { return m_caller->IsActiveSelf() ? "shown" : "hidden"; };
    const auto loaded = [] { return Scenes::IsLoaded("ItemScene") ? "loaded" : "unloaded"; };
    m_door.OpenOver(m_caller,
                    {1,
                     [&] {
                         m_heard.insert(m_heard.end(), {"back", shown(), loaded()});
                     }},
                    &SampleData::onBack);
    EXPECT_STREQ(shown(), "shown") << "until the scene is in";
    StepFrames(5);
    EXPECT_STREQ(shown(), "hidden");
    m_door.Take().onBack();
    EXPECT_THAT(TakeHeard(), ElementsAre("back", "shown", "unloaded"));

    // A way back that the caller hears while the scene is still there, such as a choice it reads.
    m_door.OpenOver(m_caller, {3, m_door.WayBackThenUnload(m_caller, [&] {
                                   m_heard.insert(m_heard.end(), {"back", shown(), loaded()});
                               })});
    StepFrames(5);
    m_door.Take().onBack();
    EXPECT_THAT(TakeHeard(), ElementsAre("back", "shown", "loaded"));
    EXPECT_FALSE(Scenes::IsLoaded("ItemScene"));

    // A way back that comes to the caller with the scene already gone, heard as the caller is shown.
    const auto show = [&](bool isShown) {
        m_caller->SetActive(isShown);
        if (isShown) m_heard.insert(m_heard.end(), {"show", loaded()});
    };
    m_door.OpenOver(m_caller, {4, m_door.WayBack(show, [&] {
                                   m_heard.insert(m_heard.end(), {"back", shown(), loaded()});
                               })});
    StepFrames(5);
    m_door.Take().onBack();
    EXPECT_THAT(TakeHeard(), ElementsAre("show", "unloaded", "back", "shown", "unloaded"));

    // A caller that is shown only once the scene's objects are destroyed, at the end of the frame.
    const Action<bool> setShown = [&](bool show) {
        if (show) m_heard.insert(m_heard.end(), {"shown", Scenes::Find("ItemScene") ? "there" : "gone"});
        m_caller->SetActive(show);
    };
    m_door.OpenOver(setShown, {4, m_door.WayBackAfterUnload(setShown, Note("back"))});
    StepFrames(5);
    // Called in a frame, as a scene's back button calls it.
    FrameWaitUtils::CallWaitForEndOfFrame(m_door.Take().onBack);
    StepFrames(1);
    EXPECT_STREQ(loaded(), "unloaded");
    EXPECT_THAT(TakeHeard(), IsEmpty());
    StepFrames(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("shown", "gone", "back"));

    // A popup that shows and hides itself, and a scene with several ways out, all leading back.
    bool isShown = true;
    const Action<> back = m_door.WayBack([&](bool show) { isShown = show; }, Note("left"));
    m_door.OpenOver([&](bool show) { isShown = show; }, {2, back});
    StepFrames(5);
    EXPECT_FALSE(isShown);
    back();
    EXPECT_TRUE(isShown);
    EXPECT_FALSE(Scenes::IsLoaded("ItemScene"));
}

/// What a flow asks of the card list as it comes back to it, in its order, while it lives.
struct ListCalls {
    ListCalls() {
        slideIn = CardListDoor::playSlideIn.Fill([](const Ref<SceneNode>&) { calls.push_back("slide"); });
        reload = CardListDoor::reloadList.Fill(
            [](const Ref<SceneNode>&, bool isBack) { calls.push_back(isBack ? "reload back" : "reload"); });
        after = CardListDoor::setIdolSphereTutorialAfter.Fill(
            [](const Ref<SceneNode>&) { calls.push_back("after"); });
    }
    ~ListCalls() {
        CardListDoor::playSlideIn.Fill(slideIn);
        CardListDoor::reloadList.Fill(reload);
        CardListDoor::setIdolSphereTutorialAfter.Fill(after);
        calls.clear();
    }
    static List<string> Take() { return std::exchange(calls, {}); }

    static inline List<string> calls;
    decltype(CardListDoor::playSlideIn)::Function slideIn;
    decltype(CardListDoor::reloadList)::Function reload;
    decltype(CardListDoor::setIdolSphereTutorialAfter)::Function after;
};

// Back from a card's board, the list slides in and shows its cards anew only when a panel was opened there,
// and only then leaves the tutorial's mode; each card picked counts afresh.
TEST_F(SceneDoorTest, BackFromABoardShowsTheCardListAnewOnlyAfterAPanelWasOpened) {
    AddAsset("Scenes/CardListScene.xml", R"(<Object name="CardListScene"/>)");
    AddAsset("Scenes/IdolSphereScene.xml", R"(<Object name="IdolSphereScene"/>)");
    const ListCalls listCalls;
    const auto visitBoard = [](const CardListSceneData& list, int panels) {
        list.m_onReleased(Scenes::Find("CardListScene"), nullptr);
        StepFrames(5);
        const IdolSphereSceneData board = IdolSphereDoor::door.Take();
        for (int i = 0; i < panels; ++i) board.m_onChange();
        board.m_onBack();
        StepFrames(5);
    };
    for (const bool isTutorial : {false, true}) {
        SCOPED_TRACE(isTutorial);
        MoveToIdolSphereSceneTask::Play(m_caller, isTutorial, {});
        StepFrames(5);
        const CardListSceneData list = CardListDoor::door.Take();
        visitBoard(list, 0);
        visitBoard(list, 2);
        visitBoard(list, 0);
        List<string> expected{"slide", "slide", "reload back"};
        if (isTutorial) expected.push_back("after");
        expected.push_back("slide");
        EXPECT_EQ(ListCalls::Take(), expected);
        list.m_onBack(Scenes::Find("CardListScene"));
        StepFrames(5);
    }
}

// Back from a growth, the list slides in, and sorts anew (as on its first entrance) only after a card grew.
TEST_F(SceneDoorTest, BackFromAGrowthShowsTheCardListAnewOnlyAfterACardGrew) {
    AddAsset("Scenes/CardListScene.xml", R"(<Object name="CardListScene"/>)");
    AddAsset("Scenes/MixScene.xml", R"(<Object name="MixScene"/>)");
    const ListCalls listCalls;
    GrowthDoors::MoveTo(GrowthKind::MIX, m_caller, MixTabType::CARD, {});
    StepFrames(5);
    const CardListSceneData list = CardListDoor::door.Take();
    for (const int growths : {0, 1}) {
        list.m_onReleased(Scenes::Find("CardListScene"), nullptr);
        StepFrames(5);
        const GrowthSceneData page = GrowthDoors::mixDoor.Take();
        for (int i = 0; i < growths; ++i) page.m_onChange();
        page.m_onBack();
        StepFrames(5);
    }
    EXPECT_EQ(ListCalls::Take(), (List<string>{"slide", "slide", "reload"}));
    list.m_onBack(Scenes::Find("CardListScene"));
    StepFrames(5);
}

// A picker opened over a setup hands over the choice first; the setup is then shown and hears back, and the
// picker goes, with the stage select still there while the setup reads it.
TEST_F(SceneDoorTest, APickersDecisionComesBeforeItsWayBack) {
    AddAsset("Scenes/MusicSelectScene.xml", R"(<Object name="MusicSelectScene"/>)");
    AddAsset("Scenes/StageSelectScene.xml", R"(<Object name="StageSelectScene"/>)");
    const auto note = [this](const char* what, const char* scene) {
        return [this, what, scene] {
            m_heard.insert(m_heard.end(), {what, m_caller->IsActiveSelf() ? "shown" : "hidden",
                                           Scenes::IsLoaded(scene) ? "loaded" : "unloaded"});
        };
    };
    MusicSelectDoor::LoadAdditive(m_caller, {}, nullptr, false, false, note("back", "MusicSelectScene"),
                                  [note](const Ptr<MusicData>&) { note("decide", "MusicSelectScene")(); });
    StepFrames(5);
    MusicSelectDoor::door.Take().m_onDecide(nullptr);
    EXPECT_THAT(TakeHeard(), ElementsAre("decide", "hidden", "loaded", "back", "shown", "unloaded"));

    StageSelectDoor::LoadAdditive(m_caller, nullptr, note("back", "StageSelectScene"),
                                  [note](const Ptr<StageData>&) { note("decide", "StageSelectScene")(); });
    StepFrames(5);
    StageSelectDoor::door.Take().m_onDecide(nullptr);
    EXPECT_THAT(TakeHeard(), ElementsAre("decide", "hidden", "loaded", "back", "shown", "loaded"));
    EXPECT_FALSE(Scenes::IsLoaded("StageSelectScene"));
}

// What opens a page over its caller hears back once the page is in, with the caller hidden by then.
TEST_F(SceneDoorTest, OverTheCallerItCompletesOnceTheCallerIsHidden) {
    m_door.OpenOver(m_caller, {1, [] {}}, &SampleData::onBack, false,
                    [this] { m_heard.push_back(m_caller->IsActiveSelf() ? "in, caller shown" : "in"); });
    EXPECT_TRUE(m_heard.empty());
    StepFrames(5);
    EXPECT_THAT(TakeHeard(), ElementsAre("in"));
}

// The footer's button of the screen that is showing loads it again: the old scene is destroyed only after
// the new record is in the door, and must leave it there for the new scene.
TEST_F(SceneDoorTest, AScreenLoadedInPlaceOfItselfFindsItsNewRecord) {
    AddAsset("Scenes/ItemScene.xml", R"(<RecordReader name="ItemScene"/>)");
    RecordReader::door = &m_door;
    for (const bool isTaking : {false, true}) {
        RecordReader::isTaking = isTaking;
        RecordReader::read.clear();
        m_door.Load({1});
        StepFrames(5);
        m_door.Load({2});
        StepFrames(5);
        EXPECT_THAT(RecordReader::read, ElementsAre(1, 2)) << (isTaking ? "taken" : "left in the door");
        SceneTypeExt::Load(SceneType::ShopScene);
        StepFrames(5);
        EXPECT_FALSE(m_door.HasData()) << "the scene that goes takes its record with it";
    }
}

TEST_F(SceneDoorTest, ALoadByTypeLeavesNothingInTheDoor) {
    m_door.LoadAdditive({5}, Note("with data"));
    StepFrames(5);
    SceneTypeExt::Unload(SceneType::ItemScene);
    // The scene never took them: a load by its type alone must not hand them over later.
    m_door.LoadByType(Note("by type"));
    StepFrames(5);
    EXPECT_THAT(TakeHeard(), ElementsAre("with data", "by type"));
    EXPECT_FALSE(m_door.HasData());
    EXPECT_EQ(LevelLoader::CurrentLevelName(), "ItemScene");
}

// A door's fade covers the screen first, and its load (or its request) starts once the screen is covered.
TEST_F(SceneDoorTest, ADoorsFadeComesBeforeItsLoad) {
    struct Case {
        const char* scene;
        void (*open)();
        /// Sends a request after the fade: nothing answers here, so the case comes last and ends with the
        /// fade.
        bool isSending = false;
    };
    const Case cases[] = {
        {"LiveResultScene", [] { LiveResultDoor::LoadWithFade({}); }},
        {"TenIdolLiveScene", [] { TenIdolLiveDoor::Load({}); }},
        {"ProduceScene", [] { ProduceDoor::SendAndLoadWithFade(ProduceSceneState::TOP, false, false); },
         true},
    };
    for (const Case& c : cases) {
        AddAsset(fmt::format("Scenes/{}.xml", c.scene), fmt::format(R"(<Object name="{}"/>)", c.scene));
        FadeManager::CompleteFadeIn();
        c.open();
        StepSeconds(0.1f);
        EXPECT_TRUE(FadeManager::IsActive() && !LevelLoader::IsLoading() && !Scenes::IsLoaded(c.scene))
            << c.scene << " loads before the screen is covered";
        if (c.isSending) break;
        StepSeconds(0.5f);
        EXPECT_TRUE(Scenes::IsLoaded(c.scene)) << c.scene;
        EXPECT_FALSE(LevelLoader::IsLoading()) << c.scene;
    }
    LiveResultDoor::door.Clear();
    TenIdolLiveDoor::door.Clear();
}

List<ByType>& Asked() {
    static List<ByType> asked;
    return asked;
}

// A door that declares a way in opens its scene by type only through it: the start by a scene's name and the
// game's own loads by type find the scene's record, as a player's way there gives it.
TEST_F(SceneDoorTest, ByTypeItOpensThroughItsWayInInTheFormAsked) {
    const DefaultWayIn wayIn{m_door, [](const ByType& by) {
                                 Asked().push_back(by);
                                 by.onCompleted();
                             }};
    m_door.LoadByType(Note("single"));
    m_door.LoadByTypeWithFade(Note("with fade"));
    m_door.LoadAdditiveByType(Note("additive"));
    StepFrames(5);
    EXPECT_THAT(TakeHeard(), ElementsAre("single", "with fade", "additive"));
    const std::pair<bool, bool> forms[] = {{false, false}, {false, true}, {true, false}};
    ASSERT_EQ(Asked().size(), std::size(forms));
    for (size_t i = 0; i < Asked().size(); ++i) {
        EXPECT_EQ(Asked()[i].isAdditive, forms[i].first) << i;
        EXPECT_EQ(Asked()[i].isFade, forms[i].second) << i;
    }
    EXPECT_FALSE(Scenes::IsLoaded("ItemScene")) << "the way in loads the scene, not the door past it";
    Asked().clear();
}

} // namespace
} // namespace kelm
