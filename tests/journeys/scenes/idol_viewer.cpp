// A bare scene for looking at idols, costumes and motions; docs/idols.md lists its commands.

#include "base/checkout.h"
#include "base/text_scan.h"
#include "content/bundles/loading_manager.h"
#include "core/names/animator_names.h"
#include "core/parse.h"
#include "driver.h"
#include "master/charas/chara.h"
#include "master/master_manager.h"
#include "model3d/idol/idol_model_manager.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"

namespace kelm {

// Holds what the scene supplies, the camera and the stand, while the commands do the work. The
// manager is left out of the fields because ShowIdols creates it, so it is empty until that
// command has run.
class IdolViewer : public Component {
public:
    // Set when the component is created. The commands reach the scene through it, so the viewer
    // must be open before any of them runs.
    static inline Ref<IdolViewer> current;

    Ref<Camera> m_camera;
    Ref<Transform> m_stand;
    OptionalRef<IdolModelManager> m_manager;

    KELM_FIELDS(m_camera, m_stand)

protected:
    void OnCreate() override {
        current = this;
        // The commands look up idols and motions in these tables, so they are read before the
        // first command can come.
        MasterManager::LoadFolder(CheckoutPath("assets/master"));
    }
};
KELM_COMPONENT(IdolViewer)

namespace drive {
namespace {

// Needs an earlier viewer-idols, which creates the manager and returns only when the models are
// built.
List<Ref<IdolModel>> Idols() {
    return IdolViewer::current->m_manager->GetIdolModels().value();
}

// Takes the number of columns, the distance between columns and between rows, then one argument
// for each idol with up to five ids parted by slashes: character first, costume second. It
// replaces the idols shown before and returns once the new ones are built.
void ShowIdols(Driver& driver, const Line& line) {
    IdolViewer& viewer = *IdolViewer::current;
    if (viewer.m_manager) viewer.m_manager->OwnObject().Destroy();
    viewer.m_manager = SceneObject::Create("idols", viewer.m_stand)->AddComponent<IdolModelManager>();

    const int columns = static_cast<int>(line.Number(0));
    IdolParameterList idols;
    // Adding 3 on the left keeps the unsigned comparison right for short lines, where size() - 3
    // would wrap around to a huge number.
    for (int i = 0; i + 3u < line.arguments.size(); ++i) {
        List<u32> ids;
        for (const string_view id : Tokenize(line.arguments[i + 3], "/")) ids.push_back(Parse<u32>(id));
        // Ids left out become 0 and those after the fifth are dropped: "1/111" gives 1, 111, 0, 0,
        // 0.
        ids.resize(5);
        // Columns are centred on x = 0 and run towards negative x: three columns at distance 1
        // stand at 1, 0 and -1. A fourth idol starts the next row, back at x = 1, one row distance
        // lower and 0.4 further along z. The number of columns must be at least 1, as it divides.
        const Vec3 place(((columns - 1) / 2.f - i % columns) * line.Number(1),
                         -(i / columns) * line.Number(2), 0.4f * (i / columns));
        idols.push_back(New<IdolModelCreateParameter>(1, IdolModelMode::CostumeEdit,
                                                      CharaTable::FindAtCharaId(ids[0]), place, ids[1],
                                                      ids[2], ids[3], ids[4], 1));
    }
    // The viewer is started by its name, before anything has read the bundle list that the idols wait for.
    const auto isListRead = std::make_shared<bool>();
    // The flag is shared, not a local caught by reference, because the callback may still come
    // after a failed wait has thrown and left this function. The same holds for isReady.
    LoadingManager::CallOrAdd([isListRead] { *isListRead = true; });
    if (!driver.StepUntil([&] { return *isListRead; }))
        Throw(ErrorKind::InvalidOperation, "the bundle list was not read");
    const auto isReady = std::make_shared<bool>();
    viewer.m_manager->CreateLoadList(idols, CharaMotionTable::List());
    viewer.m_manager->LoadAndCreate(IdolModelCreator::Mode::OnceBuild, [isReady] { *isReady = true; });
    if (!driver.StepUntil([&] { return *isReady; }))
        Throw(ErrorKind::InvalidOperation, "the idols were not built");
}

void Frame(Driver&, const Line& line) {
    Camera& camera = *IdolViewer::current->m_camera;
    // Only a camera with an image effect is multisampled.
    Graphics::SetAntiAliasing(4);
    camera.SetImageEffect(
        [](const Ptr<RenderTarget>& from, const Ptr<RenderTarget>& to) { Graphics::Blit(from, to); });
    // Half the wanted height divided by the tangent of half the field of view gives the distance:
    // a height of 2 at 60 degrees needs 1 / tan(30°), about 1.73.
    camera.SetPosition(line.Number(0), line.Number(1),
                       line.Number(2) / 2 / std::tan(glm::radians(camera.FieldOfView() / 2)));
}

void Turn(Driver&, const Line& line) {
    float angle = line.Number(0);
    for (const Ref<IdolModel>& idol : Idols()) {
        // Each idol keeps her place and gets the angle so far, which then moves on by the second
        // argument: 0 and 90 turn them by 0, 90, 180 and so on.
        idol->SetInitialPosition(idol->CreateParam()->Position3d,
                                 std::exchange(angle, angle + line.Number(1)));
        // The turn is a jump, which the hair's springs would otherwise answer with a swing.
        idol->ResetSpringBones();
    }
}

void Perform(Driver&, const Line& line) {
    int index = 0;
    for (const Ref<IdolModel>& idol : Idols()) {
        idol->ApplyMainMotion(CharaMotionTable::FindAtMotionId(line.Number(0) + index * line.Number(1)));
        // The index moves on only here, after the motion above has used it, so both values belong
        // to the same idol.
        const float seconds = line.Number(2) + index++ * line.Number(3);
        if (seconds >= 0) idol->PlayAnimation(AnimatorHash::MainState, seconds, true);
    }
}

void React(Driver&, const Line& line) {
    // The idols get consecutive reactions, the first one the type that was asked for.
    int type = static_cast<int>(line.Number(0));
    for (const Ref<IdolModel>& idol : Idols())
        idol->PlayBasicMotion(static_cast<IDOL_BASIC_MOTION_TYPE>(type++), false);
}

void Gaze(Driver&, const Line&) {
    for (const Ref<IdolModel>& idol : Idols()) {
        idol->GazeController()->SetTarget(IdolViewer::current->m_camera->GetComponent<Transform>());
        idol->GazeController()->SetGaze(true);
    }
}

void BreakLoops(Driver&, const Line&) {
    for (const Ref<IdolModel>& idol : Idols()) idol->BreakLoopingMotion();
}

/// Plays on, and fails if the first idol sinks into the floor, skates, or puts a hand through herself.
void CheckDance(Driver& driver, const Line& line) {
    const Ref<IdolModel> idol = Idols().front();
    // Gives the world position of a point fixed to a bone; the 1 in the fourth component makes the
    // bone's translation count.
    const auto at = [&](const string& bone, Vec3 offset = {}) {
        return Vec3(idol->GetBone(bone)->OwnObject().WorldMatrix() * Vec4(offset, 1));
    };
    std::map<string, Vec3> lastToes;
    Vec3 lastFacing;
    for (float seconds = 0; seconds < line.Number(0); seconds += Driver::STEP) {
        driver.Step();
        const auto require = [&](bool holds, string_view fault) {
            if (!holds) Throw(ErrorKind::InvalidOperation, "{} at {:.2f} s", fault, seconds);
        };
        const Vec3 facing = at("BodyPelvis", {0, 0, 1}) - at("BodyPelvis");
        // A turn of the pelvis moves the feet too, so a step in which its facing shifts by more
        // than 0.03 is excused from the slide test below.
        const bool isTurning = glm::distance(facing, std::exchange(lastFacing, facing)) > 0.03f;
        for (const string side : {"L", "R"}) {
            const Vec3 toe = at("BodyFoot" + side, {0, -0.085f, 0.118f}),
                       last = std::exchange(lastToes[side], toe);
            require(toe.y > -0.01f, "a foot is in the floor");
            // A slide needs a foot that was down in both steps: toes at 0.002 and 0.003 that moved
            // 0.01 fail, but pass if either height was above 0.004, since that foot was being
            // lifted or set down.
            require(isTurning || std::max(toe.y, last.y) > 0.004f || glm::distance(toe, last) < 0.008f,
                    "a foot slides");
            for (const string bone : {"BodyForearm", "BodyHand", "BodyMiddle"}) {
                // The offset moves the centre from the joint into the head, and the arm must stay
                // outside a sphere around it. The chest is tested the same way with a smaller
                // sphere.
                require(glm::distance(at(bone + side), at("BodyHead", {-0.105f, 0, 0.01f})) > 0.115f,
                        "an arm is in her head");
                require(glm::distance(at(bone + side), at("BodySpine2", {0, 0.04f, 0.01f})) > 0.095f,
                        "an arm is in her chest");
            }
        }
        require(glm::distance(at("BodyShinL"), at("BodyShinR")) > 0.055f, "her knees are in each other");
    }
}

// Three indices make a triangle. The meshes of one idol are added up, but between idols only the
// largest sum counts: 6000 and 5000 give 6000.
string MostTriangles() {
    size_t most = 0;
    for (const Ref<IdolModel>& idol : Idols()) {
        size_t triangles = 0;
        for (const auto& renderer : idol->GetComponentsInChildren<SkinnedMeshRenderer>())
            for (const auto& indices : renderer->SharedMesh()->submeshes) triangles += indices.size() / 3;
        most = std::max(most, triangles);
    }
    return fmt::to_string(most);
}

const Command COMMANDS[] = {{"viewer-idols", ShowIdols},  {"viewer-frame", Frame},     {"viewer-turn", Turn},
                            {"viewer-perform", Perform},  {"viewer-react", React},     {"viewer-gaze", Gaze},
                            {"viewer-break", BreakLoops}, {"viewer-check", CheckDance}};
const Probe PROBES[] = {
    {"viewer-triangles", MostTriangles},
    {"viewer-idling",
     [] {
         return fmt::to_string(
             std::ranges::count_if(Idols(), [](const auto& idol) { return idol->IsPlayingIdleMotion(); }));
     }},
};

} // namespace
} // namespace drive
} // namespace kelm
