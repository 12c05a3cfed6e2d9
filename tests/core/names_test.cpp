/*
 * Checks the name constants of the atlas, animator and layer headers, and the getters that build
 * sprite names at run time. A getter fills the placeholders of a text pattern, so many cases
 * compare a built name with a literal or with the constant for the same sprite. Other checks cover
 * how a getter's own name follows from its pattern, how many arguments it accepts, the animator
 * hashes, and the layer masks and table. The tests share no mutable state of their own, so their
 * order does not matter.
 */
#include "core/names/additive_atlas.h"
#include "core/names/animator_names.h"
#include "core/names/card_atlas.h"
#include "core/names/common_atlas.h"
#include "core/names/costume_icon_atlas.h"
#include "core/names/face_atlas.h"
#include "core/names/item_atlas.h"
#include "core/names/layer_name.h"
#include "core/names/lesson_atlas.h"
#include "core/names/live_atlas.h"
#include "core/names/local_atlas.h"
#include "core/names/produce_atlas.h"
#include "core/names/rig2d_animation_name.h"
#include "core/names/title_atlas.h"

#include <gtest/gtest.h>

#include <concepts>

namespace kelm {
namespace {

// A C++ identifier cannot start with a digit or contain a slash, so a constant's identifier can
// differ from its text: _0007_other gains an underscore, and common_ef_now_loadingn drops the
// slash. Only the text is the sprite name.
TEST(Names, HoldTheSpriteNameEvenWhereItIsNoIdentifier) {
    EXPECT_STREQ(LocalAtlas::gauge_firstdl, "gauge_firstdl");
    EXPECT_STREQ(FaceAtlas::_0007_other, "0007_other");
    EXPECT_STREQ(LocalAtlas::common_ef_now_loadingn, "common_ef_now_loading/n");
    // The getter's name turns the slash into an underscore where the constant's identifier drops
    // it, yet both yield the same text.
    EXPECT_EQ(LocalAtlas::get_common_ef_loading_n("now"), "common_ef_now_loading/n");
    EXPECT_EQ(FaceAtlas::get_other("0002", 5), "0002_other_5");
}

TEST(Names, BuildTheSpriteNamesThatTheGameAsksFor) {
    // The left side owns its text because a getter builds it at run time; the right side can be a
    // view of a literal or constant. Plain numbers are written without padding, so 7 gives
    // "icon_unitcos_7", and a three-digit name needs ZeroFill(7, 3), which gives "007".
    const std::pair<string, string_view> cases[] = {
        {CommonAtlas::get_icon_unitcos(ZeroFill(7, 3)), "icon_unitcos_007"},
        {CommonAtlas::get_icon_unitcos(7), "icon_unitcos_7"},
        {CommonAtlas::get_button_unitcos(3u), "button_unitcos_3"},
        {CommonAtlas::get_producer_title_chara(ZeroFill(12, 3)), "producer_title_chara_012"},
        {CommonAtlas::get_unitemblem_l(ZeroFill(5, 3)), "unitemblem_l_005"},
        {CommonAtlas::get_icon_ranking_crown(4u), "icon_ranking_crown_4"},
        {CommonAtlas::get_character_frame_da("r"), "character_frame_da_r"},
        {CommonAtlas::get_("icon", "rank", "s"), CommonAtlas::icon_rank_s},
        {CostumeIconAtlas::get_base_costume("ssr"), CostumeIconAtlas::base_costume_ssr},
        {CostumeIconAtlas::get_costume("icon", "100000000"), CostumeIconAtlas::icon_costume_100000000},
    };
    for (const auto& [built, name] : cases) EXPECT_EQ(built, name);
    EXPECT_STREQ(CommonAtlas::textbase__getitem, "textbase__getitem");
    EXPECT_STREQ(CommonAtlas::base_title_baloon_m, "base_title_baloon_m");
}

TEST(Names, BuildTheNamesOfTheOtherAtlases) {
    // Getters only format and do not check that the sprite exists, so get_glad("0022") returns a
    // name all the same. The getter's name does not show where the value goes:
    // get_text_lesson_h("vo") puts it before the final "_h".
    const std::pair<string, string_view> cases[] = {
        {FaceAtlas::get_angry("0022"), "0022_angry"},
        {FaceAtlas::get_glad("0022"), "0022_glad"}, // a face that character 22 lacks
        {ItemAtlas::get_icon_skill("10001"), "icon_skill_10001"},
        {LiveAtlas::get_("number", "5"), "number_5"},
        {LiveAtlas::get_number_w("percent"), "number_w_percent"},
        {LessonAtlas::get_text_lesson_h("vo"), "text_lesson_vo_h"},
        {ProduceAtlas::get_chara(ZeroFill(21, 3)), "chara_021"},
        {AdditiveAtlas::get_number_add("plus"), "number_plus_add"},
        {TitleAtlas::get_title("000"), "title_000"},
        {AdditiveAtlas::get_ef___2("live", "ef", "voltage", "break"), "ef_live_ef_voltage_break_2"},
    };
    for (const auto& [built, name] : cases) EXPECT_EQ(built, name);
    EXPECT_STREQ(FaceAtlas::_0022_angry, "0022_angry");
    EXPECT_STREQ(ItemAtlas::icon_skill_10001, "icon_skill_10001");
    EXPECT_STREQ(LessonAtlas::text_lesson_vo_h, "text_lesson_vo_h");
    EXPECT_STREQ(ProduceAtlas::chara_021, "chara_021");
}

// A getter takes one value for each placeholder, no more and no fewer.
static_assert(std::invocable<decltype(CommonAtlas::get_icon__m), string, string>);
// These checks fail at compile time, not when the tests run. decltype needs one unambiguous
// entity, so turning such a getter into an overload set or a function template would break them.
static_assert(!std::invocable<decltype(CommonAtlas::get_icon__m), string>);
static_assert(!std::invocable<decltype(CommonAtlas::get_icon__m), string, string, string>);
static_assert(!std::invocable<decltype(FaceAtlas::get_angry)>);

TEST(Names, GiveEachCardIconAndItsAwakenedIcon) {
    const std::pair<const char*, string_view> cases[] = {
        {CardAtlas::_100110000, "100110000"}, {CardAtlas::awake_100110000, "awake_100110000"},
        {CardAtlas::_140430000, "140430000"}, {CardAtlas::awake_140430000, "awake_140430000"},
        {CardAtlas::_801000500, "801000500"}, {CardAtlas::_801000995, "801000995"},
    };
    // Comparing a const char* with a string_view compares characters, not addresses.
    for (const auto& [name, text] : cases) EXPECT_EQ(name, text);
    EXPECT_EQ(CardAtlas::get_awake(100110000u), "awake_100110000");
}

TEST(Names, NameEachGetterAfterItsPattern) {
    // Removing the placeholders leaves runs of underscores, and the expected names fit a single
    // merging pass over pairs: two become one, three become two ("icon___m" gives icon__m) and
    // five become three (ef___2). Underscores at either end are trimmed, so "{0}_{1}_{2}" leaves
    // nothing after "get_".
    const std::pair<string_view, string_view> cases[] = {
        {"get_animation_tap", "animation_tap_{0}"},
        {"get_balloon", "{0}_balloon_{1}"},
        {"get_01", "{0}_{1}_01"},
        {"get_icon__m", "icon_{0}_{1}_m"},
        {"get_", "{0}_{1}_{2}"},
        {"get_ef___2", "ef_{0}_{1}_{2}_{3}_2"},
        {"get_common_ef_loading_n", "common_ef_{0}_loading/n"},
        {"get_0001", "0001_{0}"},
        {"get___x", "{0}/_x"}, // the slash becomes an underscore after the trim
    };
    for (const auto& [getter, pattern] : cases) EXPECT_TRUE(IsGetterOf(getter, pattern)) << pattern;
    // Two placeholders between "icon" and "m" leave two underscores, so a name with one does not
    // match; the next check shows that the "get_" prefix is required.
    EXPECT_FALSE(IsGetterOf("get_icon_m", "icon_{0}_{1}_m"));
    EXPECT_FALSE(IsGetterOf("icon", "icon_{0}"));
}

TEST(Names, HashStatesAsTheAnimatorDoes) {
    // Hashes are signed 32-bit values, so those with the top bit set are expected as negative
    // numbers.
    EXPECT_EQ(AnimatorStateName::ef_just_controller::ef_just, 1977035437);
    EXPECT_EQ(AnimatorStateName::courseresult_ef_cos_max_3_controller::courseresult_ef_cos_max_3,
              -1844164461);
    EXPECT_EQ(AnimatorStateName::adv_ef_emotion_exclamationmark_controller::adv_ef_emotion_exclamationmark,
              -440511742);
    // The same state name under two controllers has the same hash, so the controller is no part of
    // it.
    EXPECT_EQ(AnimatorStateName::live_ef_damage_s_controller::live_ef_damage_m,
              AnimatorStateName::live_ef_damage_m_controller::live_ef_damage_m);
    EXPECT_EQ(AnimatorParamName::gacha_ef_one_controller::unit_id, -121802739);
    EXPECT_EQ(AnimatorHash::MainState, 912603144);
    EXPECT_EQ(AnimatorHash::IdleState, 1432961145);
}

TEST(Names, LayersKeepTheSignBitAndTheirNames) {
    // A mask is 1 shifted by the layer's index: UI is 5, so UIMask is 1 << 5 = 32. Bit 31 is the
    // sign bit, which makes that mask the lowest i32; it is written as a subtraction because
    // 2147483648 does not fit an int.
    const std::pair<i32, i32> values[] = {
        {LayerName::UI, 5},
        {LayerName::UIMask, 32},
        {LayerName::IgnoreRaycastMask, 4},
        {LayerName::CyalumeColliderMask, 256},
        {LayerName::TransparentEffectMask, 512},
        {LayerName::DebugUICameraMask, -2147483647 - 1},
    };
    for (const auto& [value, expected] : values) EXPECT_EQ(value, expected);
    // Keys are the layers' display names, spaces included, so the identifier spelling
    // "IgnoreRaycast" is not found below.
    EXPECT_EQ(LayerName::Table().at("Ignore Raycast"), 2);
    for (const char* unnamed : {"IgnoreRaycast", "PlacementCollider", "Layer 3"})
        EXPECT_FALSE(LayerName::Table().contains(unnamed)) << unnamed;
    EXPECT_EQ(LayerName::Table().size(), 8u);
    // Equal addresses show that calls return a reference to one shared table, not a fresh copy.
    EXPECT_EQ(&LayerName::Table(), &LayerName::Table());
}

TEST(Names, EveryFigureHasTheLessonAnimations) {
    EXPECT_STREQ(Rig2DAnimationName::sp_chara_0021_SkeletonData::failure, "failure");
    // The figures are separate types that repeat the same constants; the comparison is by text, so
    // they need not share storage.
    EXPECT_STREQ(Rig2DAnimationName::sp_chara_0001_SkeletonData::failure,
                 Rig2DAnimationName::sp_chara_0021_SkeletonData::failure);
    EXPECT_STREQ(Rig2DAnimationName::sp_chara_0007_SkeletonData::condition_adjust_003,
                 "condition_adjust_003");
}

} // namespace
} // namespace kelm
