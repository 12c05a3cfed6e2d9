#pragma once

#include "master/player/topic.h"

namespace kelm::topics {

/// What the icons of an idol's row show, in table order: icon i shows entry i. A row of topic id 0 stands for
/// no topic, and its entry is empty, so that its icon is hidden.
List<Ptr<TopicMst>> IconTopics(u32 charaId);

} // namespace kelm::topics
