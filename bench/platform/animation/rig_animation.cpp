/*
 * Times a frame of ten identical node trees that are animated by one shared looping clip.
 * SwayController builds the clip with two tracks for each node path, and the benchmark builds
 * trees whose names spell the same paths. After one untimed frame, each pass advances the scene
 * and then reads the world matrix of each node.
 */
#include "platform/animation/animator.h"
#include "platform/scene/frame.h"
#include "platform/scene/rotation.h"
#include "support/allocations.h"

#include <benchmark/benchmark.h>

namespace kelm {
namespace {

constexpr int RIGS = 10, CHAINS = 10, LINKS = 10, KEYS = 30;

// Clip paths and scene nodes both take their names from here, so that the tracks find their nodes.
string LinkName(int chain, int link) {
    return fmt::format("link{}_{}", chain, link);
}

void AddSway(AnimationClip& clip, const string& path, float phase) {
    AnimationTrack position{.path = path, .property = AnimationTrack::Property::Position};
    AnimationTrack rotation{.path = path, .property = AnimationTrack::Property::Rotation};
    for (int key = 0; key < KEYS; ++key) {
        // Dividing by KEYS - 1 puts key 0 at time 0 and key 29 at exactly 1. The sine makes about
        // one full turn in that time, so the pose at the end meets the one at the start and the
        // loop does not jump.
        const float time = key / (KEYS - 1.f), swing = std::sin(time * 6.283f + phase);
        const Quat turn = Rotations::FromEuler({swing * 20, swing * 10, 5});
        position.keys.push_back({time, {swing * 0.01f, 0.1f, 0, 0}});
        rotation.keys.push_back({time, {turn.x, turn.y, turn.z, turn.w}});
    }
    clip.AddTrack(position);
    clip.AddTrack(rotation);
}

Ptr<AnimatorController> SwayController() {
    const Ptr<AnimationClip> clip = New<AnimationClip>();
    clip->isLooping = true;
    for (int chain = 0; chain < CHAINS; ++chain) {
        string path;
        for (int link = 0; link < LINKS; ++link) {
            // Paths start below the root: in chain 2 the first is "link2_0" and the second
            // "link2_0/link2_1".
            path += (link > 0 ? "/" : "") + LinkName(chain, link);
            AddSway(*clip, path, static_cast<float>(chain + link));
        }
    }
    return AnimatorController::OfClip(clip);
}

/// One frame of ten rigs of a hundred keyed nodes, with every world pose resolved.
void RigAnimation(benchmark::State& state) {
    const Ptr<AnimatorController> controller = SwayController();
    std::vector<const SceneObject*> nodes;
    for (int rig = 0; rig < RIGS; ++rig) {
        const Ref<SceneObject> root = SceneObject::Create("rig");
        for (int chain = 0; chain < CHAINS; ++chain) {
            Ref<SceneObject> node = root;
            for (int link = 0; link < LINKS; ++link) {
                node = SceneObject::Create(LinkName(chain, link), node);
                nodes.push_back(node.Get());
            }
        }
        const Ref<Animator> animator = root->AddComponent<Animator>();
        animator->SetController(controller);
        // The offsets run 0, 0.1 and so on to 0.9, so the rigs are at different points of the
        // clip. Without the cast the integer division would give 0 for each rig.
        animator->Play("Main", rig / static_cast<float>(RIGS));
    }
    Frame::Step(1 / 60.f, false);

    const size_t before = test::AllocationCount();
    for (auto _ : state) {
        Frame::Step(1 / 60.f, false);
        // Parents were added before their children, so they are also read first. DoNotOptimize
        // keeps the compiler from dropping the unused result.
        for (const SceneObject* node : nodes) benchmark::DoNotOptimize(&node->WorldMatrix());
    }
    state.counters["allocations"] =
        benchmark::Counter(test::AllocationCount() - before, benchmark::Counter::kAvgIterations);
    Frame::Reset();
}
BENCHMARK(RigAnimation)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kelm
