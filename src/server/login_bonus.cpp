/*
 * Goes through the master's login bonuses and pays those that the account may take at `call.now`.
 * The account keeps a progress record for each bonus, made when the bonus is first met. The
 * bonus's type picks the path: the next step of a card, the day of the month, or a window of time.
 * Each path decides whether a reward is due, pays it through `Claim`, which also stamps the
 * record, and adds it to the answer.
 */
#include "server/login_bonus.h"

#include "core/date_time.h"
#include "core/sequence.h"
#include "master/events/login_bonus.h"
#include "server/player.h"

namespace kelm::server {
namespace {

void Claim(Call& call, BonusProgress& progress, u32 rewardId) {
    progress.lastClaimTime = call.now;
    GainRewards(call, LoginBonusRewardTable::FindAllAtLoginBonusRewardId(rewardId));
}

/// An event's card is filled once; the standing one starts over.
void ClaimByCount(Call& call, const LoginBonusMst& bonus, BonusProgress& progress, LoginBonusDataP& claimed) {
    const auto steps = LoginCountRewardTable::FindAllAtLoginBonusId(bonus.LoginBonusId());
    // The count is both the steps taken and the index of the next one. With 7 steps and a count of
    // 7, a standing card returns to 0, pays step 0 and reports 1.
    if (progress.count >= steps.size() && bonus.EventFlag() == 0) progress.count = 0;
    if (progress.count >= steps.size()) return;
    Claim(call, progress, steps[progress.count++]->LoginBonusRewardId());
    claimed.count_login_bonus_list.push_back({bonus.LoginBonusId(), static_cast<u8>(progress.count)});
}

void ClaimByDate(Call& call, const LoginBonusMst& bonus, BonusProgress& progress, LoginBonusDataP& claimed) {
    const DateTime today = DateManager::DateTimeFromUnixTime(call.now);
    const DateTime last = DateManager::DateTimeFromUnixTime(progress.lastClaimTime);
    const auto days = LoginDateRewardTable::FindAllAtLoginBonusId(bonus.LoginBonusId());
    // Rows are taken by position, day 1 from row 0. A day past the last row pays nothing and
    // leaves the record as it was.
    if (!days.HasIndex(today.Day() - 1)) return;
    if (last.Year() != today.Year() || last.Month() != today.Month()) progress.days.clear();
    progress.days.push_back(static_cast<u8>(today.Day()));
    Claim(call, progress, days[today.Day() - 1]->LoginBonusRewardId());
    claimed.date_login_bonus_list.push_back({bonus.LoginBonusId(), progress.days});
}

/// The windows' bounds are Unix seconds, as `call.now` is: the game zone's wall clock less its shift.
void ClaimByTime(Call& call, const LoginBonusMst& bonus, BonusProgress& progress, LoginBonusDataP& claimed) {
    const auto window = LoginTimeRewardTable::FindIf([&](const LoginTimeRewardMst& row) {
        return row.LoginBonusId() == bonus.LoginBonusId() && row.BeginTime() <= call.now &&
               call.now < row.EndTime();
    });
    // A claim since the window began was made in this window. Zero stands for no claim yet.
    if (!window || (progress.lastClaimTime != 0 && progress.lastClaimTime >= window->BeginTime())) return;
    Claim(call, progress, window->LoginBonusRewardId());
    claimed.time_login_bonus_list.push_back({bonus.LoginBonusId(), window->TimeBonusId()});
}

} // namespace

LoginBonusDataP ClaimLoginBonuses(Call& call) {
    const auto dayOf = [](u32 time) { return DateManager::DateTimeFromUnixTime(time).Date(); };
    LoginBonusDataP claimed;
    for (const Ptr<LoginBonusMst>& bonus : LoginBonusTable::List()) {
        // The end is exclusive, and an end of 0 leaves the bonus open.
        if (call.now < bonus->BeginTime() || (bonus->EndTime() != 0 && call.now >= bonus->EndTime()))
            continue;
        List<BonusProgress>& all = call.account.bonuses;
        BonusProgress* found = FindBy(all, &BonusProgress::bonusId, bonus->LoginBonusId());
        BonusProgress& progress = found ? *found : all.emplace_back(BonusProgress{bonus->LoginBonusId()});

        // Calendar days are compared, not 24 hours, and a clock set back gives no second claim.
        // Windows of time ignore this, so two on one day can both pay.
        const bool isNewDay = dayOf(call.now) > dayOf(progress.lastClaimTime);
        const LOGIN_BONUS_TYPE type = bonus->LoginBonusType();
        if (type == LOGIN_BONUS_TYPE::COUNT && isNewDay) ClaimByCount(call, *bonus, progress, claimed);
        if (type == LOGIN_BONUS_TYPE::DATE && isNewDay) ClaimByDate(call, *bonus, progress, claimed);
        if (type == LOGIN_BONUS_TYPE::TIME) ClaimByTime(call, *bonus, progress, claimed);
    }
    return claimed;
}

} // namespace kelm::server
