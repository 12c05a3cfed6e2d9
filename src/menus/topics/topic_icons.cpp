/*
 * Looks up a character's topics and empties invalid entries in place, so the others keep their
 * positions.
 */
#include "menus/topics/topic_icons.h"

#include "core/ids.h"

namespace kelm::topics {

List<Ptr<TopicMst>> IconTopics(u32 charaId) {
    List<Ptr<TopicMst>> topics = TopicTable::FindAllAtCharaId(charaId);
    for (Ptr<TopicMst>& topic : topics)
        if (IsInvalid(topic)) topic = nullptr;
    return topics;
}

} // namespace kelm::topics
