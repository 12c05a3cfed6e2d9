#include "app/frame_test.h"
#include "app/scene_loader.h"
#include "cards/costume_edit/touch_manager.h"
#include "core/settings/config_manager.h"
#include "doors/costume_edit_scene.h"
#include "doors/vr_communication_start.h"
#include "master/cards/costume.h"
#include "model3d/idol/idol_model_manager.h"
#include "net/wire_format.h"
#include "platform/render/particle_system.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "protocol/messages/costume.h"
#include "protocol/protocol.h"
#include "support/dispatch.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/dialogs/dialog.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/offline/samples.h"

namespace kelm::costume_edit {
namespace {

/// The costume screen of the offline player's centre card, over the frame.
class CostumeEditSceneTest : public OfflineFrameTest {
protected:
    CostumeEditSceneTest() {
        // The VR start's dialogs, which belong to another screen, as plain objects.
        AddAsset("Layouts/Vr/start.xml", R"(<Layout namespace="vr">
            <Piece name="VrModeSelectUI"><Object name="vrModeSelectUI" active="false"/></Piece>
            <Piece name="VrReadyUI"><Object name="vrReadyUI" active="false"/></Piece></Layout>)");
        m_vrStart = VrCommunicationStart::makeTask.Fill([](const Ref<SceneNode>&, const Ref<SceneNode>&) {
            return std::unique_ptr<VrCommunicationStart::Task>();
        });
        Show("<OkCancelDialogUI/>");
    }
    ~CostumeEditSceneTest() override { VrCommunicationStart::makeTask.Fill(m_vrStart); }

    void Open(CostumeEditSceneData data = {}) {
        CostumeEditDoor::LoadAdditive(std::move(data));
        scene = AwaitScene("CostumeEditScene");
    }

    static void Press(const Ref<SceneNode>& root, string_view path) {
        const Ref<UIButtonEvent> button = root->FindComponent<UIButtonEvent>(path);
        ASSERT_TRUE(button) << path;
        button->mReleased();
    }

    /// Taps the row of the list that shows that costume's picture.
    void TapCostume(string_view name) {
        const auto bodies = CostumeTable::BodyList();
        const auto mst = std::ranges::find(bodies, name, [](const auto& row) { return row->CostumeName(); });
        ASSERT_NE(mst, bodies.end()) << name;
        for (const Ref<UIButtonEvent>& row :
             scene->FindDeep("costumeListUI", true)->GetComponentsInChildren<UIButtonEvent>())
            if (row->GetSceneObject()->Name() == "baseUI")
                for (const Ref<Sprite>& sprite : row->GetSceneObject()->GetComponentsInChildren<Sprite>())
                    if (sprite->SpriteName() == (*mst)->SpriteName()) return row->mReleased();
        FAIL() << "no row shows " << name;
    }

    Ref<IdolModelManager> Manager() const { return scene->GetComponentInChildren<IdolModelManager>(); }

    Ref<SceneObject> scene;

private:
    decltype(VrCommunicationStart::makeTask)::Function m_vrStart;
};

// After a costume set is loaded she is built anew: the old model manager goes first, and until the new one
// has built her there is no model to show or hide an accessory on. A head switch pressed then changes the
// card alone, and the new model follows the card.
TEST_F(CostumeEditSceneTest, AnAccessorySwitchPressedWhileSheIsBuiltAnewChangesTheCard) {
    Open();
    ASSERT_TRUE(scene);
    const Ref<IdolModelManager> old = Manager();
    ASSERT_TRUE(old);
    const Ref<SceneObject> headSwitch = scene->FindDeep("visibleHeadUI", true);
    const Ref<Sprite> icon = headSwitch->FindDeep("state", true)->GetComponent<Sprite>();
    const string shownIcon = icon->SpriteName();

    // Without a server she has no sets, so the test answers the list request as a server would.
    ConfigManager::SetServerType(SERVER_TYPE::QA);
    Protocol::Init("");
    Press(scene, "ui/uiRootUI/topBaseUI/rightSlideUI/setButtonsUI/loadSetButtonUI");
    const u32 charaId = MngDeckData::MainDeckData()->Center()->CharaId();
    string reply;
    WireFormat::AppendItem(
        reply, 5032,
        JsonManager::ToJson(RecvGetCostumeSetListInfoR{.costume_list = Samples::CostumeSets(charaId)}));
    WireFormat::AppendItem(reply, 5031, R"({"result":0})");
    ASSERT_TRUE(test::Dispatch(reply, FUNCTIONS::GET_COSTUME_SET_LIST));
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    Protocol::Init("");
    const Ref<SceneObject> sets = AwaitScene("CostumeSaveScene");
    ASSERT_TRUE(sets);
    Press(sets->FindDeep("costumeSetListUI", true), "scrollView/WrapContent/-0000/0001/loadButtonUI");
    StepSeconds(0.5f);
    TapText("OK");

    // The frame in which the old manager is gone and the new one has not yet built her.
    const bool inTheGap = StepUntil([&] {
        const Ref<IdolModelManager> current = Manager();
        return !old && current && current->GetIdolModels().value_or(List<Ref<IdolModel>>{}).empty();
    });
    ASSERT_TRUE(inTheGap);
    Press(headSwitch, "button");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_NE(icon->SpriteName(), shownIcon);

    ASSERT_TRUE(StepUntil(
        [&] { return Manager() && !Manager()->GetIdolModels().value_or(List<Ref<IdolModel>>{}).empty(); }));
    StepSeconds(1);
    EXPECT_FALSE(LocalErrorDialogScene::IsOpen());
}

// The panel under the list gives the card's parameters, the same whatever she wears, and beside each what the
// chosen costumes add. Her card 104, at the level the seeded offline deal gives it, has the bases 3070, 2030
// and 2080 grown by that level's rate; the Starlight Dress adds 800, 400 and 400 ten-thousandths of them, the
// Prism Bell outfit 300, 150 and 150.
TEST_F(CostumeEditSceneTest, ThePanelShowsTheCardsParametersAndWhatTheCostumesAddBeside) {
    Open();
    ASSERT_TRUE(scene);
    const Ref<SceneObject> panel = scene->FindDeep("totalInfoUI", true);
    const auto texts = [&](std::initializer_list<const char*> names) {
        List<string> shown;
        for (const char* name : names)
            shown.push_back(panel->FindDeep(name, true)->GetComponent<Label>()->Text());
        return shown;
    };
    const struct {
        const char* tap;
        List<string> bonus;
    } cases[] = {{nullptr, {"+485", "+160", "+164"}}, {"Prism Bell Stage Outfit", {"+181", "+60", "+61"}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.tap ? each.tap : "as she comes");
        if (each.tap) {
            TapCostume(each.tap);
            StepSeconds(1);
        }
        EXPECT_EQ(texts({"vocalLabelUI", "danceLabelUI", "styleLabelUI"}),
                  (List<string>{"6063", "4009", "4108"}));
        EXPECT_EQ(texts({"vocalCostumeLabelUI", "danceCostumeLabelUI", "styleCostumeLabelUI"}), each.bonus);
    }
}

// A tap on the costume that she already wears changes nothing: no sparkle, and the same model. Another dress
// is put on on a model built anew, with a sparkle.
TEST_F(CostumeEditSceneTest, OnlyADressSheDoesNotWearChangesHerWithASparkle) {
    Open();
    ASSERT_TRUE(scene);
    const Ref<ParticleSystem> sparkle = scene->FindDeep("sparkle", true)->GetComponent<ParticleSystem>();
    const struct {
        const char* tap;
        bool isChanged;
    } cases[] = {{"Starlight Dress", false}, {"Prism Bell Stage Outfit", true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.tap);
        const Ref<IdolModel> dressed = Manager()->GetIdolModels().value().at(0);
        TapCostume(each.tap);
        EXPECT_EQ(StepUntil([&] { return sparkle->IsAlive(); }, 3), each.isChanged);
        EXPECT_EQ(!dressed, each.isChanged);
        StepSeconds(1);
    }
}

// On the dress's tab only the row of the dress she wears is marked. On the head's tab, where she wears
// nothing, the first row takes the part off: its panel instead of a picture, and no mark although no part is
// chosen.
TEST_F(CostumeEditSceneTest, OnlyTheWornCostumesRowIsMarkedAndTheTakeOffRowHasNoPicture) {
    Open();
    ASSERT_TRUE(scene);
    const auto rows = [&] {
        List<Ref<SceneObject>> cells;
        for (const Ref<UIButtonEvent>& row :
             scene->FindDeep("costumeListUI", true)->GetComponentsInChildren<UIButtonEvent>())
            if (row->GetSceneObject()->Name() == "baseUI") cells.push_back(row->GetSceneObject());
        return cells;
    };
    const auto isShown = [](const Ref<SceneObject>& row, const char* name) {
        return row->FindDeep(name, true)->IsActiveInHierarchy();
    };
    const List<Ref<SceneObject>> dresses = rows();
    ASSERT_GE(dresses.size(), 2u);
    EXPECT_EQ(Count(dresses, [&](const Ref<SceneObject>& row) { return isShown(row, "selectBaseUI"); }), 1);
    EXPECT_FALSE(isShown(dresses[0], "removeBaseUI")) << "a dress is never taken off";
    EXPECT_TRUE(isShown(scene, "equippedBalloonUI")) << "the dress she wears, by name";

    TapText("Head");
    StepSeconds(1);
    EXPECT_FALSE(isShown(scene, "equippedBalloonUI")) << "no head piece worn, no name to give";
    EXPECT_TRUE(isShown(scene, "unsetBaseUI"));
    const List<Ref<SceneObject>> heads = rows();
    ASSERT_GE(heads.size(), 1u);
    EXPECT_TRUE(isShown(heads[0], "removeBaseUI"));
    EXPECT_FALSE(isShown(heads[0], "costumeIconUI"));
    EXPECT_EQ(Count(heads, [&](const Ref<SceneObject>& row) { return isShown(row, "selectBaseUI"); }), 0);
}

// "Her Own" puts back the dress of the card's own row after she was changed, asking first; the name under
// the list follows.
TEST_F(CostumeEditSceneTest, HerOwnDressComesBackFromTheCardsRowAfterAsking) {
    Open();
    ASSERT_TRUE(scene);
    const Ref<Label> worn = scene->FindDeep("equippedNameUI", true)->GetComponent<Label>();
    const string own = worn->Text();
    ASSERT_NE(own, "Prism Bell Stage Outfit");
    TapCostume("Prism Bell Stage Outfit");
    StepSeconds(1);
    ASSERT_EQ(worn->Text(), "Prism Bell Stage Outfit");
    scene->FindDeep("defaultButtonUI", true)->GetComponent<UIButtonEvent>()->mReleased();
    StepSeconds(0.5f);
    ASSERT_TRUE(UIDialog::IsOpenAny());
    EXPECT_EQ(worn->Text(), "Prism Bell Stage Outfit") << "nothing changes before OK";
    TapText("OK");
    StepSeconds(1);
    EXPECT_EQ(worn->Text(), own);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// A filter chosen in the sort dialog holds while the scene is open, and is gone when it opens again: the sort
// button tells which.
TEST_F(CostumeEditSceneTest, TheListsFiltersAreClearedWhenTheSceneOpensAgain) {
    const auto sortButton = [&] {
        return scene->GetComponentInChildren<SortButtonUI>(true)->GetSceneObject();
    };
    const auto shown = [&] { return sortButton()->GetComponentInChildren<Label>(true)->Text(); };
    Open();
    ASSERT_TRUE(scene);
    const string unfiltered = shown();
    sortButton()->GetComponentInChildren<UIButtonEvent>(true)->mReleased();
    StepSeconds(0.5f);
    TapText("Vocal");
    TapText("Apply");
    StepSeconds(1);
    ASSERT_NE(shown(), unfiltered);
    SceneTypeExt::Unload(SceneType::CostumeEditScene);
    ASSERT_TRUE(StepUntil([] { return !Scenes::IsLoaded("CostumeEditScene"); }));

    Open();
    ASSERT_TRUE(scene);
    EXPECT_EQ(shown(), unfiltered);
}

// The record the scene was opened with stays in the door while the scene lives, a default one when it was
// loaded by its type alone, and is cleared as the scene is destroyed.
TEST_F(CostumeEditSceneTest, TheOpeningRecordIsKeptUntilTheSceneIsDestroyed) {
    for (const bool byType : {false, true}) {
        SCOPED_TRACE(byType ? "by type" : "with a record");
        if (byType) {
            CostumeEditDoor::door.LoadAdditiveByType();
            scene = AwaitScene("CostumeEditScene");
        } else {
            Open({false, false, COSTUME_TYPE::BODY, nullptr, {}, {}, {}});
        }
        ASSERT_TRUE(scene);
        ASSERT_TRUE(CostumeEditDoor::door.HasData());
        EXPECT_EQ(CostumeEditDoor::door.Pending()->m_canMove, byType);
        SceneTypeExt::Unload(SceneType::CostumeEditScene);
        ASSERT_TRUE(StepUntil([] { return !Scenes::IsLoaded("CostumeEditScene"); }));
        StepFrames(2);
        EXPECT_FALSE(CostumeEditDoor::door.HasData());
    }
}

// The close-up view turns the camera sideways and has its own buttons: a bone to follow (the face, the
// chest, the waist, or none), the camera's reset, and the switch that leaves only the idol on screen. Its
// back button returns to the list, upright again.
TEST_F(CostumeEditSceneTest, TheCloseUpViewsButtonsMoveTheCameraAndHideThePanel) {
    Open();
    ASSERT_TRUE(scene);
    const Ref<TouchManager> touch = scene->GetComponentInChildren<TouchManager>(true);
    const Ref<SceneObject> camera = touch->CameraAxis()->FindDeep("camera", true);
    const Ref<IdolModel> idol = Manager()->GetIdolModels().value().at(0);
    const auto isShown = [&](const char* name) { return scene->FindDeep(name, true)->IsActiveInHierarchy(); };
    const auto tap = [&](const char* name) {
        scene->FindDeep(name, true)->GetComponent<UIButtonEvent>()->mReleased();
        StepFrames(2);
    };
    tap("zoomButtonUI");
    ASSERT_TRUE(isShown("zoomBaseUI"));
    EXPECT_FALSE(isShown("topBaseUI"));
    EXPECT_NEAR(camera->LocalEulerAngles().z, 270, 1e-3) << "held sideways";

    const struct {
        const char* button;
        optional<IdolBone::Type> bone; // none: the camera follows nothing
    } targets[] = {{"zoomFaceButtonUI", IdolBone::Type::Face},
                   {"zoomBreastButtonUI", IdolBone::Type::BreastC},
                   {"zoomPelvisButtonUI", IdolBone::Type::Pelvis},
                   {"zoomFreeButtonUI", std::nullopt}};
    for (const auto& each : targets) {
        SCOPED_TRACE(each.button);
        tap(each.button);
        if (each.bone) {
            ASSERT_TRUE(touch->Target());
            EXPECT_EQ(touch->Target(), Ref<SceneNode>(idol->GetBone(*each.bone, true)));
        } else {
            EXPECT_FALSE(touch->Target());
        }
    }

    touch->CameraAxis()->SetLocalEulerAngles({30, 50, 0});
    tap("zoomCameraResetButtonUI");
    EXPECT_NEAR(touch->CameraAxis()->LocalEulerAngles().x, 0, 1e-3);
    EXPECT_NEAR(touch->CameraAxis()->LocalEulerAngles().y, 180, 1e-3) << "facing her, as it started";

    tap("zoomThreeDOnlyButtonUI");
    EXPECT_FALSE(isShown("zoomUI"));
    EXPECT_FALSE(isShown("topBaseUI")) << "only the idol is on screen";
    touch->mDoubleTap();
    StepFrames(2);
    ASSERT_TRUE(isShown("zoomUI"));
    tap("zoomBackButtonUI");
    EXPECT_TRUE(isShown("topBaseUI"));
    EXPECT_NEAR(camera->LocalEulerAngles().z, 0, 1e-3);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// Back asks before it drops a change: only when the card, as it now stands, wears other costumes or shows
// other accessories than the card handed in. Without a card handed in it never asks.
TEST_F(CostumeEditSceneTest, BackAsksOnlyWhenTheDressingDiffersFromTheCardHandedIn) {
    const struct {
        const char* name;
        bool isHandedIn;
        List<const char*> taps;
        bool isFaceToggled, isAsked;
    } cases[] = {
        {"no change", true, {}, false, false},
        {"changed and changed back", true, {"Prism Bell Stage Outfit", "Starlight Dress"}, false, false},
        {"a dress changed", true, {"Prism Bell Stage Outfit"}, false, true},
        {"an accessory hidden", true, {}, true, true},
        {"no card handed in", false, {"Prism Bell Stage Outfit"}, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        bool isLeft = false;
        Open({true,
              false,
              COSTUME_TYPE::BODY,
              each.isHandedIn ? MngDeckData::CenterCardData() : nullptr,
              [&] { isLeft = true; },
              {},
              {}});
        ASSERT_TRUE(scene);
        for (const char* tap : each.taps) {
            TapCostume(tap);
            StepSeconds(1);
        }
        if (each.isFaceToggled) Press(scene->FindDeep("visibleFaceUI", true), "button");
        scene->FindDeep("backButtonUI", true)->GetComponent<UIButtonEvent>()->mReleased();
        StepUntil([&] { return isLeft; }, 3);
        EXPECT_EQ(isLeft, !each.isAsked);
        EXPECT_EQ(UIDialog::IsOpenAny(), each.isAsked);
        if (each.isAsked) {
            TapText("OK");
            ASSERT_TRUE(StepUntil([&] { return isLeft; }, 3));
        }
        SceneTypeExt::Unload(SceneType::CostumeEditScene);
        ASSERT_TRUE(StepUntil([] { return !Scenes::IsLoaded("CostumeEditScene"); }));
    }
}

// Leaving over a caller shows the caller again while the scene is still there, then unloads the scene, and
// only then runs the caller's way back.
TEST_F(CostumeEditSceneTest, LeavingShowsTheCallerThenUnloadsThenGoesBack) {
    List<string> heard;
    const auto loaded = [] { return Scenes::IsLoaded("CostumeEditScene") ? " loaded" : " gone"; };
    CostumeEditDoor::LoadAdditive(
        true, false, COSTUME_TYPE::BODY,
        [&](bool isShown) { heard.push_back(string(isShown ? "shown" : "hidden") + loaded()); },
        MngDeckData::CenterCardData(), [&] { heard.push_back(string("back") + loaded()); });
    scene = AwaitScene("CostumeEditScene");
    ASSERT_TRUE(scene);
    scene->FindDeep("backButtonUI", true)->GetComponent<UIButtonEvent>()->mReleased();
    ASSERT_TRUE(StepUntil([&] { return heard.size() == 3; }, 5));
    EXPECT_EQ(heard, (List<string>{"hidden loaded", "shown loaded", "back gone"}));
}

// Once she is gone as the screen is left, a costume tap that still reaches the list finds no model to dress:
// it is dropped, not followed to a model that is not there.
TEST_F(CostumeEditSceneTest, ACostumeTappedAfterSheIsGoneOnTheWayOutIsDropped) {
    bool isLeft = false;
    Open({true, false, COSTUME_TYPE::BODY, MngDeckData::CenterCardData(), [&] { isLeft = true; }, {}, {}});
    ASSERT_TRUE(scene);
    scene->FindDeep("backButtonUI", true)->GetComponent<UIButtonEvent>()->mReleased();
    ASSERT_TRUE(StepUntil([&] { return isLeft; }, 5));
    StepSeconds(0.1f);
    ASSERT_FALSE(Manager());
    TapCostume("Prism Bell Stage Outfit");
    StepSeconds(0.5f);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    SceneTypeExt::Unload(SceneType::CostumeEditScene);
}

// While a course is under way a card's dressing is held: its decide and both set buttons say so and go no
// further. The idol's own dressing is not held, and its decide asks as ever.
TEST_F(CostumeEditSceneTest, ACourseUnderWayHoldsACardsDressingAndItsSetsButNotTheIdolsOwn) {
    MngLessonData::SendQuestReceive(MngQuestData::List().at(0), nullptr, [] {});
    ASSERT_TRUE(MngLessonData::IsSuspend());
    const struct {
        bool isFitting;
        const char* button;
        const char* shown;
    } cases[] = {
        {false, "decideButtonUI", "Costumes cannot be changed during a course."},
        {false, "saveSetButtonUI", "Costumes cannot be changed during a course."},
        {false, "loadSetButtonUI", "Costumes cannot be changed during a course."},
        {true, "fittingDecideButtonUI", "Dress her in this costume?"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.button);
        Open({true, each.isFitting, COSTUME_TYPE::BODY, MngDeckData::CenterCardData(), [] {}, {}, {}});
        ASSERT_TRUE(scene);
        scene->FindDeep(each.button, true)->GetComponent<UIButtonEvent>()->mReleased();
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows(each.shown));
        TapText(each.isFitting ? "Cancel" : "OK");
        StepSeconds(0.5f);
        EXPECT_FALSE(UIDialog::IsOpenAny());
        EXPECT_FALSE(Scenes::IsLoaded("CostumeSaveScene"));
        SceneTypeExt::Unload(SceneType::CostumeEditScene);
        ASSERT_TRUE(StepUntil([] { return !Scenes::IsLoaded("CostumeEditScene"); }));
    }
}

// After a decision she changes with a motion on the way out. The skip button ends it at once, and the
// motion's own end after the skip ends nothing a second time: the way back runs once.
TEST_F(CostumeEditSceneTest, TheSkipButtonEndsTheDressUpMotionOnce) {
    int backs = 0;
    Open({true, false, COSTUME_TYPE::BODY, MngDeckData::CenterCardData(), [&] { ++backs; }, {}, {}});
    ASSERT_TRUE(scene);
    scene->FindDeep("decideButtonUI", true)->GetComponent<UIButtonEvent>()->mReleased();
    StepSeconds(0.5f);
    TapText("OK");
    const Ref<SceneObject> skip = scene->FindDeep("skipButtonUI", true);
    ASSERT_TRUE(StepUntil([&] { return skip->IsActiveInHierarchy(); }, 5));
    StepFrames(2);
    EXPECT_EQ(backs, 0) << "the motion plays until it is skipped";
    skip->GetComponent<UIButtonEvent>()->mReleased();
    ASSERT_TRUE(StepUntil([&] { return backs > 0; }, 1));
    StepSeconds(10);
    EXPECT_EQ(backs, 1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    SceneTypeExt::Unload(SceneType::CostumeEditScene);
}

} // namespace
} // namespace kelm::costume_edit
