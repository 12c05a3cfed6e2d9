#include "menus/topics/topic_icons.h"

#include "core/ids.h"

#include <gmock/gmock.h>

namespace kelm::topics {
namespace {

/// Idol 1 has three rows, the second of which is no topic; idol 2 has one.
TEST(TopicIcons, ARowOfNoTopicHidesItsIconAndKeepsTheOthersInTheirPlaces) {
    TopicTable::LoadFromCsv("11,1,Rain,001_01\n0,1,None,001_00\n12,1,Sea,001_02\n21,2,Crepes,002_01\n");
    const List<Ptr<TopicMst>> icons = IconTopics(1);
    EXPECT_THAT(Select(icons, [](const Ptr<TopicMst>& topic) { return GetIdIfNotNull(topic); }),
                testing::ElementsAre(11, 0, 12));
    EXPECT_FALSE(icons[1]);
    EXPECT_THAT(SelectId(IconTopics(2)), testing::ElementsAre(21));
    EXPECT_THAT(IconTopics(3), testing::IsEmpty());
    TopicTable::Clear();
}

} // namespace
} // namespace kelm::topics
