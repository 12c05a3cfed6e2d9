#include "app/frame_test.h"
#include "doors/topics_scene.h"
#include "master/player/topic.h"
#include "platform/scene/component.h"

namespace kelm::topics {
namespace {

using TopicsSceneTest = OfflineFrameTest;

// A row whose topic id is 0 is no topic: the first idol's row shows only her other one, not an empty frame.
TEST_F(TopicsSceneTest, ARowOfTopicIdZeroShowsNoIcon) {
    TopicTable::LoadFromCsv("0,1,Nothing,001_01\n7,1,Tea for One,001_02\n");
    Show(R"(<Widget name="caller"/>)");
    TopicsDoor::LoadAdditive(Get<Transform>("caller")->GetSceneObject());
    const Ref<SceneObject> scene = AwaitScene("TopicsScene");
    ASSERT_TRUE(scene);
    EXPECT_EQ(TopicsDoor::TopicMax(), 2);
    const auto icons = scene->GetComponentsInChildren<Transform>();
    EXPECT_EQ(std::ranges::count_if(
                  icons, [](const Ref<Transform>& node) { return node->Name() == "topicIcon(Clone)"; }),
              1);
}

} // namespace
} // namespace kelm::topics
