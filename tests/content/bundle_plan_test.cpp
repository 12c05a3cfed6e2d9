/*
 * Plans the bundles from the real rules file and a set of scene keys, then checks which scenes
 * stay inside the application and which bundle takes the others.
 */
#include "base/checkout.h"
#include "base/files.h"
#include "core/enums/scene_groups.h"
#include "packing/bundle_plan.h"

#include <gmock/gmock.h>

namespace kelm::content {
namespace {

using testing::Contains;
using testing::ElementsAre;

// A scene that the start loads by its name alone must ship inside: a bare name is never looked for in a
// bundle.
TEST(BundlePlan, PutsEverySceneWhereItsGroupSays) {
    // One key added by hand; the last check finds it in a bundle of its own, named after it in
    // lower case.
    std::set<string> keys{"Scenes/Extra.xml"};
    for (const SceneType scene : EnumValues<SceneType>()) keys.insert(fmt::format("Scenes/{}.xml", scene));
    for (const string_view scene : UntypedScenes()) keys.insert(fmt::format("Scenes/{}.xml", scene));
    // The callback answers each key with empty text, so the plan rests on the rules and the key
    // names.
    const BundlePlan plan = PlanBundles(ReadTextFile(CheckoutPath("assets/bundles.rules")), keys,
                                        [](const string&) { return string(); });

    for (const SceneGroup& group : SceneGroups()) {
        // The claim is about groups that name no folder; the others are passed over here.
        if (!group.folder.empty()) continue;
        for (const SceneType scene : group.scenes)
            EXPECT_THAT(plan.builtIn, Contains(fmt::format("Scenes/{}.xml", scene)));
    }
    EXPECT_THAT(plan.builtIn, Contains("Scenes/MiddlewareMovieSystemScene.xml"));
    EXPECT_THAT(plan.builtIn, Contains("Scenes/CallTest.xml")) << "a scene without a type";
    const PlannedBundle& home = plan.bundles.at("scenes/home/homescene.cask");
    EXPECT_THAT(home.keys, ElementsAre("Scenes/HomeScene.xml"));
    EXPECT_EQ(home.downloadGroup, "first");
    EXPECT_EQ(home.unloadGroup, "none");
    EXPECT_THAT(plan.bundles.at("scenes/viewer/modelviewer.cask").keys,
                ElementsAre("Scenes/ModelViewer.xml"));
    EXPECT_THAT(plan.bundles.at("scenes/extra.cask").keys, ElementsAre("Scenes/Extra.xml"));
}

} // namespace
} // namespace kelm::content
