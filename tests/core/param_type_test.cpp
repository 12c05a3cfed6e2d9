#include "core/enums/param_type.h"
#include "core/enums/position_type.h"
#include "core/enums/total_param_arrow_type.h"

#include <gtest/gtest.h>
#include <unordered_set>

namespace kelm {
namespace {

TEST(ParamTypeUtils, ReadsOnlyAParameterNamedExactly) {
    const std::pair<const char*, PARAM_TYPE> cases[] = {
        {"VOCAL", PARAM_TYPE::VOCAL}, {"DANCE", PARAM_TYPE::DANCE}, {"STYLE", PARAM_TYPE::STYLE},
        {"vocal", PARAM_TYPE::NONE},  {"VOCAL ", PARAM_TYPE::NONE}, {"", PARAM_TYPE::NONE},
        {"NONE", PARAM_TYPE::NONE},   {"SIZEOF", PARAM_TYPE::NONE}, {"2", PARAM_TYPE::NONE},
    };
    for (const auto& [text, type] : cases) EXPECT_EQ(ParamTypeUtils::FromString(text), type) << text;
}

TEST(ParamTypeUtils, ListsTheThreeParametersOnceForAll) {
    EXPECT_EQ(ParamTypeUtils::ListWithoutNone(),
              (List<PARAM_TYPE>{PARAM_TYPE::VOCAL, PARAM_TYPE::DANCE, PARAM_TYPE::STYLE}));
    EXPECT_EQ(&ParamTypeUtils::ListWithoutNone(), &ParamTypeUtils::ListWithoutNone());
    EXPECT_EQ(static_cast<int>(PARAM_TYPE::SIZEOF), 4);

    const std::unordered_set<PARAM_TYPE, ParamTypeComparer, ParamTypeComparer> types{
        PARAM_TYPE::DANCE, PARAM_TYPE::DANCE, PARAM_TYPE::STYLE};
    EXPECT_EQ(types.size(), 2u);
    EXPECT_EQ(ParamTypeComparer().GetHashCode(PARAM_TYPE::STYLE), 3);
}

TEST(TotalParamArrowType, ColoursEachArrowAndNothingElse) {
    const std::pair<int, UI_LABEL_COLOR_TYPE> cases[] = {
        {0, UI_LABEL_COLOR_TYPE::TOTAL_BONUS_RED},
        {1, UI_LABEL_COLOR_TYPE::TOTAL_BONUS_ORANGE},
        {2, UI_LABEL_COLOR_TYPE::LIVE_SETUP_TOTAL_PARAM},
        {3, UI_LABEL_COLOR_TYPE::TOTAL_BONUS_AQUA},
        {4, UI_LABEL_COLOR_TYPE::TOTAL_BONUS_BLUE},
        {5, UI_LABEL_COLOR_TYPE::NONE},
        {6, UI_LABEL_COLOR_TYPE::NONE},
        {-1, UI_LABEL_COLOR_TYPE::NONE},
    };
    for (const auto& [arrow, colour] : cases)
        EXPECT_EQ(ToLabelColorType(static_cast<TotalParamArrowType>(arrow)), colour) << arrow;
}

TEST(PositionType, CountsItsPlacesFromTheCenter) {
    using enum POSITION_TYPE;
    const std::pair<POSITION_TYPE, int> places[] = {
        {NONE, -1}, {CENTER, 0}, {LEFT_FRONT, 1}, {RIGHT_SIDE, 4}};
    for (const auto& [position, index] : places) EXPECT_EQ(ToIndex(position), index) << index;
    EXPECT_EQ(PositionTypeExt::FromIndex(0), CENTER);
    EXPECT_EQ(PositionTypeExt::FromIndex(4), RIGHT_SIDE);
}

} // namespace
} // namespace kelm
