#include "live/pickers/carousel_ui.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

struct Entry {
    int id;
    int Id() const { return id; }
};

List<int> OrderFrom(const Ptr<Entry>& first) {
    const List<Ptr<Entry>> entries{New<Entry>(Entry{30}), New<Entry>(Entry{10}), New<Entry>(Entry{20})};
    List<int> ids;
    for (const Ptr<Entry>& entry : ToCarouselOrder(entries, first)) ids.push_back(entry->id);
    return ids;
}

TEST(Carousel, BeginsWithTheChosenEntryIfItIsThere) {
    EXPECT_THAT(OrderFrom(New<Entry>(Entry{20})), testing::ElementsAre(20, 30, 10));
    EXPECT_THAT(OrderFrom(New<Entry>(Entry{99})), testing::ElementsAre(10, 20, 30));
    EXPECT_THAT(OrderFrom(nullptr), testing::ElementsAre(10, 20, 30));
}

} // namespace
} // namespace kelm
