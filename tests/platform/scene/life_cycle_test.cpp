/*
 * Checks when component hooks, scene loads, routines and frame hooks run, by writing events into
 * one global string and comparing it. A Probe, built from an inline XML layout, appends its name
 * and the hook, and on request hides itself, shows another object or throws from inside that hook.
 * Tests step frames by hand and then take the trace, which also empties it, so a comparison covers
 * what happened since the last one. A count of living probes separates the destroy hook from the
 * release of memory.
 */
#include "support/scene_test.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

string trace;
// Nothing here sets this back to 0, so an expected 0 also covers probes left by earlier tests of
// the same process.
int probesInMemory = 0;

struct Probe : Component {
    Probe() { ++probesInMemory; }
    ~Probe() override { --probesInMemory; }

    // Writes the trace before it acts, so a hook that throws or hides its own object still leaves
    // its entry.
    void Note(string_view hook) {
        trace += fmt::format("{}.{} ", Name(), hook);
        if (hook == m_hideIn) SetActive(false);
        if (hook == "enable" && !m_show.empty()) GetRoot()->FindSceneObject(m_show)->SetActive(true);
        if (hook == m_throwIn) Throw(ErrorKind::Argument, "broken");
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnBegin() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Loops without end, so it stops only when its coroutine frame is destroyed. The counter is
    // taken by value, which gives the frame a share of it that shows in the use count.
    Routine Count(Ptr<int> counter) {
        for (;;) {
            ++*counter;
            co_await Wait::NextFrame();
        }
    }

    string m_hideIn;
    string m_throwIn;
    string m_show; ///< The path from the root of an object that this one shows when it is enabled.
    KELM_FIELDS(m_hideIn, m_throwIn, m_show)
};
KELM_COMPONENT(Probe)

class LifeCycleTest : public SceneTest {
protected:
    LifeCycleTest() { trace.clear(); }
    static string Trace() { return std::exchange(trace, {}); }

    Ref<Probe> LoadProbeScene(const string& name, SceneLoadMode mode = SceneLoadMode::Single) {
        AddAsset(Scenes::LayoutKey(name), "<Probe name='" + name + "'/>");
        Scenes::Load(name, mode);
        // A load is carried out during a frame, so the lookup below needs this step first.
        StepFrames();
        return Scenes::Find(name)->GetComponent<Probe>();
    }
};

TEST_F(LifeCycleTest, HooksRunInOrder) {
    const auto a = Build("<Probe name='a'><Probe name='b'/></Probe>");
    EXPECT_EQ(Trace(), "b.create b.enable a.create a.enable ");
    a->FindComponent<Probe>("b")->SetUpdateOrder(UpdateOrder::CAMERA);
    StepFrames();
    // The CAMERA order puts b after a in update and late update, while start keeps the child
    // first.
    EXPECT_EQ(Trace(), "b.start a.start a.update b.update a.late b.late ");
    a->SetActive(false);
    StepFrames();
    a->SetActive(true);
    EXPECT_EQ(Trace(), "b.disable a.disable b.enable a.enable ");
    a->Destroy();
    // Destroy is deferred: the object still gets the next frame's update and late update before it
    // is disabled and destroyed.
    EXPECT_TRUE(a);
    StepFrames();
    EXPECT_EQ(Trace(), "a.update b.update a.late b.late a.disable b.disable a.destroy b.destroy ");
    // The variable is still in scope, so a Ref neither keeps its object in memory nor stays true
    // once it is gone.
    EXPECT_FALSE(a);
    EXPECT_EQ(probesInMemory, 0);
}

TEST_F(LifeCycleTest, CreationWaitsForTheFirstActivationAndMayUndoIt) {
    const auto a =
        Build("<Probe name='a' active='false' hideIn='create'><Probe name='b' active='false'/></Probe>");
    EXPECT_EQ(Trace(), "");
    a->SetActive(true);
    StepFrames();
    // a hides itself inside its create hook, so enable does not follow, and b is not created
    // because its own flag is off.
    EXPECT_EQ(Trace(), "a.create ");
    a->DestroyImmediate();
    EXPECT_EQ(Trace(), "a.destroy ");
}

// Each enable hook shows the next object while the components of its own change are still being enabled.
TEST_F(LifeCycleTest, AnActivationInsideAnEnableHookFinishesBeforeTheOuterOneGoesOn) {
    const auto root = Build("<Object name='r'>"
                            "<Probe name='a' active='false' show='b'><Probe name='a2'/></Probe>"
                            "<Probe name='b' active='false' show='c'><Probe name='b2'/></Probe>"
                            "<Probe name='c' active='false'><Probe name='c2'/></Probe></Object>");
    root->FindSceneObject("a")->SetActive(true);
    EXPECT_EQ(Trace(), "a2.create a2.enable a.create a.enable b2.create b2.enable b.create b.enable "
                       "c2.create c2.enable c.create c.enable ");
    StepFrames();
    EXPECT_EQ(Trace(), "a2.start a.start b2.start b.start c2.start c.start a2.update a.update b2.update "
                       "b.update c2.update c.update a2.late a.late b2.late b.late c2.late c.late ");
    // b and c are siblings of a, so they stay enabled although it was a's hook that started the
    // chain.
    root->FindSceneObject("a")->SetActive(false);
    EXPECT_EQ(Trace(), "a2.disable a.disable ");
}

TEST_F(LifeCycleTest, AnExceptionInOneHookIsLoggedAndTheFrameGoesOn) {
    Build("<Probe name='a'><Probe name='b' throwIn='update'/></Probe>");
    StepFrames();
    EXPECT_THAT(Trace(), HasSubstr("b.update a.update b.late a.late"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Probe: broken"));
}

TEST_F(LifeCycleTest, ASingleLoadReplacesAllButWhatIsKept) {
    const auto old = LoadProbeScene("Old");
    const auto kept = LoadProbeScene("Kept", SceneLoadMode::Additive);
    kept->DontDestroyOnLoad();
    kept->SetEnabled(false);
    AddAsset("Scenes/New.xml", "<Probe name='New'/>");
    const auto load = Scenes::Load("New", SceneLoadMode::Single, [] { trace += "loaded "; });
    load->Hold();
    StepFrames(3);
    EXPECT_TRUE(old && load->IsReady() && !load->IsDone());
    Trace();
    load->Release();
    StepFrames();
    // One frame does the whole swap: the old scene goes first, and the callback falls between the
    // new scene's enable and its start.
    EXPECT_EQ(Trace(), "Old.disable Old.destroy New.create New.enable loaded New.start New.update New.late ");
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scenes::ActiveName(), "New");
}

TEST_F(LifeCycleTest, AFailedLoadKeepsTheOldScene) {
    const auto old = LoadProbeScene("Old");
    AddAsset("Scenes/Bad.xml", "<Probe typo='1'/>");
    Scenes::Load("Bad", SceneLoadMode::Single, [] { ADD_FAILURE(); });
    StepFrames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Scenes/Bad.xml:1")));
    EXPECT_TRUE(old && !Scenes::IsLoading());
}

TEST_F(LifeCycleTest, ASceneUnloadsItselfInsideItsOwnCallbackAndGoesOn) {
    Probe* scene = LoadProbeScene("Menu").Get();
    const Action<> onTap = Weak(scene, [scene] {
        Scenes::Unload("Menu");
        scene->Note("still here");
    });
    onTap();
    StepFrames();
    // The scene is gone, so this call does nothing; otherwise a second entry would follow
    // Menu.destroy.
    onTap();
    EXPECT_THAT(Trace(),
                testing::EndsWith("late Menu.still here Menu.update Menu.late Menu.disable Menu.destroy "));
    EXPECT_EQ(probesInMemory, 0);
}

TEST_F(LifeCycleTest, AChainOutlivesItsSceneAndFreesItWhenFinishedOrAbandoned) {
    for (const bool finishes : {true, false}) {
        Probe* scene = LoadProbeScene("Menu").Get();
        scene->m_hideIn = "result";
        string result;
        Action<> next = Keep(scene, [scene, &result] { result = scene->m_hideIn; });
        Scenes::Unload("Menu");
        StepFrames();
        EXPECT_EQ(probesInMemory, 1);
        // Keep holds only the memory: the scene is already destroyed, and asking for its transform
        // throws.
        EXPECT_THROW(scene->GetTransform(), Error);
        if (finishes) next();
        next = nullptr;
        EXPECT_EQ(result, finishes ? "result" : "");
        EXPECT_EQ(probesInMemory, 0);
    }
}

TEST_F(LifeCycleTest, ARoutineStepsAtOnceAndDiesWithItsOwnersActivity) {
    const auto probe = Build("<Probe/>")->GetComponent<Probe>();
    const Ptr<int> count = New<int>(0);
    probe->StartRoutine(probe->Count(count));
    // StartRoutine runs the body up to its first wait, giving 1; two frames then bring it to 3.
    EXPECT_EQ(*count, 1);
    StepFrames(2);
    probe->ToggleActive(true);
    StepFrames(2);
    EXPECT_EQ(*count, 3);
    EXPECT_EQ(count.UseCount(), 1u);
}

// Both parameters are taken by value because the coroutine outlives the call that starts it, and a
// reference to a temporary would dangle after the wait.
Routine Mark(Wait wait, string name) {
    co_await wait;
    trace += fmt::format("{}@{} ", name, Time::FrameCount());
}

Routine MarkTwice() {
    co_await Mark(Wait::Until([] { return true; }), "now");
    co_await Mark(Wait::EndOfFrame(), "end");
    co_await Mark(Wait::NextFrame(), "next");
    Throw(ErrorKind::Argument, "broken");
}

TEST_F(LifeCycleTest, WaitsFollowTheirClocks) {
    Time::SetTimeScale(0);
    Routines::Start(Mark(Wait::Seconds(0.1f), "scaled"));
    Routines::Start(Mark(Wait::UnscaledSeconds(0.1f), "unscaled"));
    Routines::Stop(Routines::Start(Mark(Wait::NextFrame(), "stopped")));
    Routines::Start(MarkTwice());
    StepFrames(10);
    Time::SetTimeScale(2);
    StepFrames(10);
    // Until is already true and passes in frame 0. At scale 0 only the unscaled 0.1 s runs, taking
    // 6 frames; the scaled one begins to count after frame 10 and at scale 2 needs 3 more, giving
    // 13.
    EXPECT_EQ(Trace(), "now@0 end@1 next@2 unscaled@6 scaled@13 ");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(LifeCycleTest, FrameHooksRunByPhaseInTheOrderMadeAndAGoneHookIsSkipped) {
    auto late = std::make_unique<FrameHook>(FramePhase::EndOfFrame, [] { trace += "end "; });
    // Declared ahead of first, whose callback refers to it and destroys it before its turn in the
    // same phase.
    std::unique_ptr<FrameHook> second;
    const FrameHook first(FramePhase::Update, [&] {
        trace += "first ";
        second.reset();
    });
    second = std::make_unique<FrameHook>(FramePhase::Update, [] { trace += "second "; });
    const FrameHook tweens(FramePhase::Tweens, [] { trace += "tweens "; });
    const FrameHook input(FramePhase::Input, [] { trace += "input "; });
    StepFrames(1);
    late.reset();
    StepFrames(1);
    EXPECT_EQ(Trace(), "input first tweens end input first tweens ");
}

} // namespace
} // namespace kelm
