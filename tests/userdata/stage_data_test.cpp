/*
 * Drives stage records through their payloads against a one-row table, checking the new flag, the
 * name lookup and what is left when the lookup finds no row.
 */
#include "userdata/album/music_data.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(StageData, OnlyTheFlagOneIsNewAndAStageWithoutARowKeepsItsId) {
    StageTable::LoadFromCsv("1,Hall,The hall");
    // Flag 2 tells "equal to one" from "not zero": it must count as not new.
    const std::pair<u8, bool> flags[] = {{1, true}, {0, false}, {2, false}};
    for (const auto& [flag, isNew] : flags) {
        const StageData stage(StageDataP{1, flag});
        EXPECT_EQ(std::pair(stage.IsNew(), stage.IsNotNew()), std::pair(isNew, !isNew)) << int(flag);
    }

    StageData stage(StageDataP{1, 1});
    EXPECT_EQ(stage.StageName(), "Hall");
    stage.SetIsNew(0);
    EXPECT_TRUE(stage.IsNotNew());
    stage.SetIsNew(2);
    EXPECT_EQ(stage.Data().new_flag, 2) << "the flag is written as it is given";

    // Two records over one payload see each other's flag, also through the new-badge interface.
    const auto payload = New<StageDataP>(StageDataP{1, 1});
    StageData first(payload);
    const StageData second(payload);
    INew& badge = first;
    badge.SetIsNew(0);
    EXPECT_TRUE(second.IsNotNew() && payload->new_flag == 0);

    // Id 9 has no row, so the name is empty, while both ids and the flag still come from the
    // payload.
    const StageData unknown(StageDataP{9, 1});
    EXPECT_FALSE(unknown.Mst());
    EXPECT_EQ(std::tuple(unknown.Id(), unknown.StageId(), unknown.IsNew(), unknown.StageName()),
              std::tuple(9u, 9u, true, string()));
}

} // namespace
} // namespace kelm
