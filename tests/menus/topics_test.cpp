#include "app/frame_test.h"
#include "doors/topics_scene.h"
#include "master/player/topic.h"
#include "platform/scene/component.h"
#include "platform/widgets/label.h"
#include "protocol/messages/album.h"
#include "userdata/managers/mng_topic_data.h"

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

/// The icons of the row whose name label reads `name`: for each, whether it shows, and then whether its empty
/// frame and its base show with it.
List<std::tuple<bool, bool, bool>> RowOf(const Ref<SceneObject>& scene, const string& name) {
    for (const Ref<Label>& label : scene->GetComponentsInChildren<Label>(true)) {
        if (label->GetSceneObject()->Name() != "nameLabelUI" || label->Text() != name) continue;
        List<std::tuple<bool, bool, bool>> icons;
        const Ref<SceneObject> row =
            label->GetSceneObject()->GetParent()->GetSceneObject()->FindDeep("topicsUI", true);
        for (const Ref<SceneObject>& icon : row->GetChildren(true))
            if (icon->Name() == "topicIcon(Clone)")
                icons.emplace_back(icon->IsActiveSelf(),
                                   icon->IsActiveSelf() && icon->FindDeep("empty", true)->IsActiveSelf(),
                                   icon->IsActiveSelf() && icon->FindDeep("base", true)->IsActiveSelf());
        return icons;
    }
    ADD_FAILURE() << "no row for " << name;
    return {};
}

// Mio has two topics and the player holds only the first; Sana has one, which the player does not hold. A row
// fills its first slots and hides the rest, and a topic not held is an empty frame without the base that
// would open it.
TEST_F(TopicsSceneTest, ARowShowsItsTopicsInTheFirstSlotsAndTheOnesNotHeldAsEmptyFrames) {
    TopicTable::LoadFromCsv("1,1,Curtain,001_01\n6,1,Crepes,001_02\n7,2,Beat,002_01\n");
    MngTopicData::Clear();
    Protocol::recv_album_topic_insert_r(
        RecvAlbumTopicInsertR{.topic_list = {{.topic_id = 1, .new_flag = 0}}});
    Show(R"(<Widget name="caller"/>)");
    TopicsDoor::LoadAdditive(Get<Transform>("caller")->GetSceneObject());
    const Ref<SceneObject> scene = AwaitScene("TopicsScene");
    ASSERT_TRUE(scene);
    using Icon = std::tuple<bool, bool, bool>;
    EXPECT_EQ(RowOf(scene, "Mio Harusaki"), (List<Icon>{{true, false, true}, {true, true, false}}));
    EXPECT_EQ(RowOf(scene, "Sana Kiritani"), (List<Icon>{{true, true, false}, {false, false, false}}));
}

} // namespace
} // namespace kelm::topics
