#include "core/json.h"
#include "protocol/records/room_records.h"
#include "support/distinct_fields.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using testing::IsEmpty;

// What others see of a producer is made from her record by the names of the fields, so a field that both
// records gain reaches them, and one that the summary gains alone is named here until it is filled.
TEST(PlayerSummaries, TakeEachFieldFromTheFieldOfItsNameInTheRecord) {
    const PlayerDataP player = test::Distinct<PlayerDataP>();
    EXPECT_THAT(test::FieldsNotCopied(player, PlayerSummaryOf(player)), IsEmpty());
    EXPECT_THAT(test::FieldsNotCopied(player, RoomPlayerSummaryOf(player)), IsEmpty());

    // As the others read them: the player's numbers run in the order of her record's fields.
    EXPECT_EQ(JsonManager::ToJson(PlayerSummaryOf(player)),
              R"({"u":"1","p":"text 2","n":"text 3","l":4,"ti":19,"fci":20,"f":"text 22","mcd":{"w":14},)"
              R"("mbd":{"w":15,"r":16,"p":17},"tf":"18","tp":24})");
    EXPECT_EQ(JsonManager::ToJson(RoomPlayerSummaryOf(player)),
              R"({"u":"1","n":"text 3","l":4,"ti":19,"fci":20,"tp":24,"fc":"text 22"})");
}

} // namespace
} // namespace kelm
