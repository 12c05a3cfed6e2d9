// Lets journeys see the home screen's idol and banners, and brings on what the local server never sends.

#include "driver.h"

#include "base/log.h"
#include "core/sequence.h"
#include "core/settings/mng_server_info.h"
#include "doors/home_scene.h"
#include "doors/login_bonus_scene.h"
#include "master/events/login_bonus.h"
#include "master/player/const.h"
#include "menus/home/load_task.h"
#include "model3d/background/three_d_background_scene.h"
#include "model3d/idol/idol_model.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/sprite.h"
#include "userdata/offline/samples.h"

namespace kelm::drive {
namespace {

bool IsIdolIdle() {
    return ThreeDBackgroundScene::IsPlayingIdleMotionOfIdolModel();
}

// Looked up anew on each call, so no reference is kept across a reload of the screen. It needs an
// open home screen, as at(0) has nothing to return without one.
Ref<home::LoadTask> Home() {
    return Scenes::FindComponents<home::LoadTask>(true).at(0);
}

/// The page whose dot is lit.
string BannerPage() {
    // The page is the position of the lit dot among the sprites, counted from 0: with the second
    // of three dots lit, the probe gives "1".
    const auto dots = Home()->FindDeep("bannerCircleUI")->GetComponentsInChildren<Sprite>();
    return std::to_string(
        FindIndex(dots, [](const Ref<Sprite>& dot) { return dot->SpriteName() == "icon_on"; }));
}

/// Waits until she has blinked and her hair has swung by a degree.
void WatchIdol(Driver& driver, const Line&) {
    const Ref<IdolModel> idol =
        Scenes::FindComponents<ThreeDBackgroundScene>(true).at(0)->GetComponentInChildren<IdolModel>(true);
    const Ref<Transform> eye = idol->GetBone(IdolBone::Type::EyeRootL);
    const Ref<HairSpringBone> hair = idol->GetComponentInChildren<HairSpringBone>();
    // The swing is measured against this one starting rotation and not from step to step, so a
    // slow drift counts too once it adds up.
    const Quat first = hair->LocalRotation();
    bool wasOpen = false, hasBlinked = false, hasSwung = false;
    const auto watch = [&] {
        // The eye must have been seen open before a closed one counts, so a watch that starts in
        // the middle of a blink waits for the next. The flags latch, so blink and swing may come
        // at different steps.
        wasOpen |= eye->LocalScale().y > 0.9f;
        hasBlinked |= wasOpen && eye->LocalScale().y < 0.1f;
        // The dot product of two unit quaternions is the cosine of half the angle between them, so
        // half a degree here means a turn of one degree. The absolute value is needed because q
        // and -q are the same rotation.
        hasSwung |= std::abs(glm::dot(first, hair->LocalRotation())) < std::cos(glm::radians(0.5f));
        return hasBlinked && hasSwung;
    };
    if (!driver.StepUntil(watch, 8))
        Throw(ErrorKind::InvalidOperation, "{}", hasBlinked ? "her hair stood still" : "she never blinked");
}

void WaitIdol(Driver& driver, const Line& line) {
    // Any word other than "idle" waits for the opposite, that she is busy with another motion.
    const bool isIdle = line.Text(0) == "idle";
    if (!driver.StepUntil([=] { return IsIdolIdle() == isIdle; }, 15))
        Throw(ErrorKind::InvalidOperation, "she never was");
}

void PlayArrivals(Driver&, const Line&) {
    LoadHomeDataP data = Samples::Home();
    data.support_friend_point = 30;
    RankingDetailDataP& ranking = *data.ranking_result_list.emplace_back().ranking_detail_data;
    ranking.rank = 12;
    ranking.point = 48200;
    ranking.add_title_list = {2};
    ranking.delete_title_list = {1};
    ranking.reward_list = {{.reward_type = REWARD_TYPE::ITEM, .reward_id = 701, .reward_amount = 3}};
    data.event_ranking_result_list.emplace_back().event_name = "Spring Festival";
    data.election_result_flag = 1;
    // The points passed here are 29 below the maximum while the data brings 30, so together they
    // pass it by one: with a maximum of 1000, 971 + 30 = 1001.
    Home()->Play(Home()->GetRoot(), data, GetValue(CONST_ID::MAX_FRIEND_POINT) - 29, {});
}

/// Two stamp cards of the month around a special one, the sample calendar and a time window: the special
/// card comes first, then the others in their order, the calendar and the window.
void PlayCampaignBonuses(Driver&, const Line&) {
    const u32 now = MngServerInfo::NowUt();
    // Only bonus 8 has a 1 in the fifth column, which sets it apart from 10 and 11. The player's
    // list below names it between those two, so its place at the front cannot come from the order
    // of the data.
    LoginBonusTable::LoadFromCsv("8,COUNT,1767193200,1769871599,1,,1\n9,TIME,1767193200,1769871599,0,,1\n"
                                 "10,COUNT,1767193200,1769871599,0,,1\n11,COUNT,1767193200,1772290799,0,,1\n"
                                 "2,DATE,1767193200,4102412399,0,,1\n");
    LoginBonusRewardTable::LoadFromCsv("1,CURRENCY,FREE,500,0\n1,CURRENCY,BILLING,5,0\n");
    string steps;
    // The steps must reach past the player's counts below: bonus 8 has 15 steps for a count of 10,
    // while 10 and 11 have four each for counts of 1 and 2.
    for (int i = 1; i <= 15; ++i) steps += fmt::format("8,{},1\n", i);
    for (const int bonus : {10, 11})
        for (int i = 1; i <= 4; ++i) steps += fmt::format("{},{},1\n", bonus, i);
    LoginCountRewardTable::LoadFromCsv(steps);
    // The two windows follow each other without a gap and are reckoned from the server's present
    // time, so the first is open whenever the journey runs: now to now + 3600, then on to now +
    // 7200.
    LoginTimeRewardTable::LoadFromCsv(
        fmt::format("9,1,2,,,{0},{1},1\n9,2,0,,,{1},{2},1\n", now, now + 3600, now + 7200));
    LoginBonusDataP bonuses{.count_login_bonus_list = {{10, 1}, {8, 10}, {11, 2}},
                            .date_login_bonus_list = {{2, {}}},
                            .time_login_bonus_list = {{9, 0}}};
    LoginBonusDoor::LoadWithFade({std::move(bonuses), [] { HomeDoor::SendAndLoad(); }});
}

const Probe PROBES[] = {{"idol-idle", [] { return fmt::to_string(IsIdolIdle()); }}, {"banner", BannerPage}};
const Command COMMANDS[] = {{"wait-idol", WaitIdol},
                            {"watch-idol", WatchIdol},
                            {"log-error", [](Driver&, const Line& line) { Log::Error("{}", line.Text(0)); }},
                            {"home-arrivals", PlayArrivals},
                            {"campaign-bonuses", PlayCampaignBonuses}};

} // namespace
} // namespace kelm::drive
