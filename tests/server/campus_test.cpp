#include "core/list_helpers.h"
#include "protocol/messages/campus.h"
#include "server/test_client.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;

// Sample areas: 1 the courtyard and 2 the practice room are open from the start, 3 the shopping street after
// two cleared quests. The courtyard's events 101 (100 friend points) and 102 (500 coins) take turns by the
// day.
class CampusTest : public ServerTest {
protected:
    CampusTest() { client.SignUp(); }

    CampusAreaDataP Area(u32 id) {
        const auto list = client.Do(RecvCampusEventCheck{}).Got<RecvCampusEventListR>().campus_area_data_list;
        return *First(list, [id](const auto& area) { return area->campus_area_id == id; });
    }

    TestClient client = Device("tester");
};

TEST_F(CampusTest, AreasOpenByProgressWithTheEventOfTheDay) {
    const CampusAreaDataP courtyard = Area(1);
    EXPECT_EQ(courtyard.area_status, AREA_STATUS::OPEN);
    EXPECT_EQ(courtyard.campus_event_id, 102u);
    EXPECT_EQ(courtyard.chara_id_list, (List<u32>{10, 11, 12}));
    EXPECT_EQ(courtyard.view_flag, 0);
    EXPECT_EQ(courtyard.new_flag, 1);

    // A closed area shows its default event, which nobody stands in, and cannot be watched.
    const CampusAreaDataP street = Area(3);
    EXPECT_EQ(street.area_status, AREA_STATUS::CLOSE);
    EXPECT_EQ(street.campus_event_id, 300u);
    EXPECT_TRUE(street.chara_id_list.empty());
    EXPECT_EQ(client.Try(RecvCampusEventEnd{3}), ERROR_DATA_MISMATCH);
    EXPECT_EQ(client.Try(RecvCampusEventEnd{99}), ERROR_NOT_EXISTS);

    now += 86400;
    EXPECT_EQ(Area(1).campus_event_id, 101u) << "the next day brings the other event";
}

TEST_F(CampusTest, AnEventIsPaidOnceADay) {
    const u32 coins = client.Balance(CURRENCY_TYPE::FREE);
    client.Do(RecvCampusEventEnd{1});
    EXPECT_EQ(client.Got<RecvUpdateCampusAreaR>().campus_area->view_flag, 1);
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::FREE), coins + 500);
    EXPECT_EQ(Area(1).view_flag, 1);
    EXPECT_EQ(client.Try(RecvCampusEventEnd{1}), ERROR_DATA_MISMATCH);
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::FREE), coins + 500);

    // The next day's event is new again, and pays its own reward.
    now += 86400;
    EXPECT_EQ(Area(1).view_flag, 0);
    const u32 friendPoints = client.Balance(CURRENCY_TYPE::FRIEND);
    client.Do(RecvCampusEventEnd{1});
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::FRIEND), friendPoints + 100);
}

} // namespace
} // namespace kelm::server
