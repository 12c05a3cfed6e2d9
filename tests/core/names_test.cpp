#include "core/names/animator_names.h"
#include "core/names/face_atlas.h"
#include "core/names/layer_name.h"
#include "core/names/local_atlas.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(Names, HoldTheSpriteNameEvenWhereItIsNoIdentifier) {
    EXPECT_STREQ(LocalAtlas::gauge_firstdl, "gauge_firstdl");
    EXPECT_STREQ(FaceAtlas::_0007_other, "0007_other");
    EXPECT_STREQ(LocalAtlas::common_ef_now_loadingn, "common_ef_now_loading/n");
    EXPECT_EQ(LocalAtlas::get_common_ef_loading_n("now"), "common_ef_now_loading/n");
    EXPECT_EQ(FaceAtlas::get_other("0002", 5), "0002_other_5");
}

TEST(Names, HashStatesAsTheAnimatorDoes) {
    EXPECT_EQ(AnimatorStateName::ef_just_controller::ef_just, 1977035437);
    EXPECT_EQ(AnimatorStateName::courseresult_ef_cos_max_3_controller::courseresult_ef_cos_max_3,
              -1844164461);
}

TEST(Names, LayersKeepTheSignBitAndTheirNames) {
    EXPECT_EQ(LayerName::DebugUICameraMask, std::numeric_limits<i32>::min());
    EXPECT_EQ(LayerName::Table().at("Ignore Raycast"), LayerName::IgnoreRaycast);
    EXPECT_EQ(LayerName::Table().size(), 8u);
    EXPECT_EQ(&LayerName::Table(), &LayerName::Table());
}

} // namespace
} // namespace kelm
