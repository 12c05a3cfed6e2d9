#pragma once

#include "core/sequence.h"
#include "live_rules/live_clock.h"
#include "live_rules/live_match.h"
#include "master/live/live_const.h"
#include "platform/scene/frame.h"
#include "support/live_units.h"
#include "userdata/cards/battle_card_data.h"

namespace kelm::test {

/// A unit of level-1 sample cards: five main cards, then the under cards.
inline Ptr<UnitInfo> SampleUnit(const List<u32>& cardIds) {
    const auto cards = Select(cardIds, [](u32 id) { return New<BattleCardData>(id); });
    return SetUpUnit(LiveDataCreator::CreateUnitData(ToList(Pager(cards, 0, 5)), ToList(Pager(cards, 1, 5))));
}

/// Plays two automatic sides against each other to the song's end, at 60 frames a second, on a live of that
/// seed.
inline LiveResultData PlayAutoLive(LiveSetup setup, u64 seed,
                                   const Action<const LiveMatch&>& afterFrame = {}) {
    setup.Seed = seed;
    LiveConstIdExt::Clear();
    LiveConstIdExt::Load(LiveConstType::PRODUCE, setup.Setting);
    LiveTimeManager::SetInstance(New<LiveTimeData>(setup.Music));
    setup.Mine.IsCom = setup.Rival.IsCom = true;
    LiveMatch match(setup);
    while (!LiveTimeManager::IsEnd()) {
        Frame::Step(1 / 60.f, false);
        LiveTimeManager::AdvanceTheMusicTime(1 / 60.f);
        match.Update();
        afterFrame(match);
    }
    LiveTimeManager::SetInstance(nullptr);
    return match.Result();
}

} // namespace kelm::test
