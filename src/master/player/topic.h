#pragma once

#include "master/table.h"

namespace kelm {

/// An album picture, collected when the loading screen shows it.
struct TopicMst {
    KELM_ROW(TopicMst, "topic", (u32, TopicId, topicId), (u32, CharaId, charaId),
             (string, TopicName, topicName), (string, ImageFilename, imageFilename));

    u32 Id() const { return TopicId(); }
    string TexturePath() const { return "Textures/Topic/" + ImageFilename() + ".png"; }
};
using TopicMstListExtensions = MstListExtensions<TopicMst>;
using TopicTable = MasterTable<TopicMst>;

} // namespace kelm
