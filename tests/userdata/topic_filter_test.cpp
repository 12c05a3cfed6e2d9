/*
 * Runs one list of three idols through the topic filter, once for each row of a table of unit
 * filters, new filters and directions. The filter call is handed only idols and settings, so the
 * topics must have been received beforehand.
 */
#include "protocol/messages/album.h"
#include "support/player_test.h"
#include "userdata/cards/chara_data.h"
#include "userdata/managers/mng_topic_data.h"

namespace kelm {
namespace {

using TopicFilterTest = SampleTablesTest;
using enum TOPIC_UNIT_FILTER_FLAG;
using enum TOPIC_NEW_FILTER_FLAG;

TEST_F(TopicFilterTest, AnIdolPassesByHerUnitAndByWhetherHerTopicsAreNew) {
    // Topic 1 is Mio's (unit A), new; topic 2 is Nagisa's (unit B), seen; Sana (unit A) has none.
    Protocol::recv_album_topic_insert_r(RecvAlbumTopicInsertR{
        .topic_list = {{.topic_id = 1, .new_flag = 1}, {.topic_id = 2, .new_flag = 0}}});
    // Deliberately not in id order: the ascending rows expect 1, 6, 2 back, which a sort by id
    // would break.
    const PtrList<CharaData> idols = {New<CharaData>(*CharaTable::FindAtCharaId(1)),
                                      New<CharaData>(*CharaTable::FindAtCharaId(6)),
                                      New<CharaData>(*CharaTable::FindAtCharaId(2))};
    // An empty filter list lets everyone through. Idol 2 has no topic, so NEW alone and NOT_NEW
    // alone both drop her, and only an empty list or one with both values keeps her. UNIT_A with
    // NOT_NEW thus leaves nobody: idol 1's topic is new and idol 2 has none.
    const std::tuple<List<TOPIC_UNIT_FILTER_FLAG>, List<TOPIC_NEW_FILTER_FLAG>, bool, List<u32>> cases[] = {
        {{}, {}, false, {1, 6, 2}},
        {{UNIT_A, UNIT_B, UNIT_C, UNIT_D, UNIT_E}, {}, false, {1, 6, 2}},
        {{UNIT_B}, {}, false, {6}},
        // "All" is every value held, however often: repeats of one value filter by that value.
        {{UNIT_B, UNIT_B, UNIT_B, UNIT_B, UNIT_B}, {}, false, {6}},
        {{UNIT_B, UNIT_B, UNIT_B, UNIT_B, UNIT_B, UNIT_B}, {}, false, {6}},
        {{UNIT_E, UNIT_D, UNIT_C, UNIT_B, UNIT_A, UNIT_A}, {}, false, {1, 6, 2}},
        {{}, {NEW, NEW}, false, {1}},
        {{}, {NOT_NEW, NEW, NEW}, false, {1, 6, 2}},
        {{UNIT_A, UNIT_C}, {}, false, {1, 2}},
        {{}, {NEW}, false, {1}},
        {{}, {NOT_NEW}, false, {6}},
        {{}, {NEW, NOT_NEW}, false, {1, 6, 2}},
        {{UNIT_A}, {NOT_NEW}, false, {}},
        {{UNIT_A}, {}, true, {2, 1}},
    };
    for (int row = 0; const auto& [units, news, isDesc, expected] : cases) {
        TopicSortData data;
        data.UnitFilterList = units;
        data.NewFilterList = news;
        data.SetIsDesc(isDesc);
        List<u32> ids;
        for (const Ptr<CharaData>& idol : CharaDataExt::SortAtData(idols, data))
            ids.push_back(idol->CharaId());
        EXPECT_EQ(ids, expected) << row++;
    }
}

} // namespace
} // namespace kelm
