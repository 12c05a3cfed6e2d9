#include "multiplay/coop_live/coop_live_stage.h"

#include "core/sequence.h"
#include "doors/coop_live_scene.h"
#include "live_rules/coop_live_match.h"
#include "master/live/coop_live.h"
#include "master/live/music.h"
#include "userdata/cards/card_data.h"

namespace kelm::coop_live {

namespace {
/// Empty where the record has no card at that position.
template <class Value>
Value CardAt(const PositionDictionary<Value>& cards, POSITION_TYPE position) {
    const Value* card = cards.Find(position);
    return card ? *card : Value{};
}
} // namespace

LiveThreeDSceneData StageData(const CoopLiveSceneData& data) {
    PtrList<LiveAppealMst> appeals;
    PtrList<CardData> performers;
    for (const POSITION_TYPE position : CoopLiveMatch::POSITIONS) {
        const Ptr<CardData> main = CardAt(data.m_mainCardDict, position);
        performers.push_back(main);
        if (main) appeals.push_back(main->SpecialAppealMst());
    }
    for (const Ptr<CardData>& card : NotNull(CardAt(data.m_underCardDict, data.m_myPostionType)))
        appeals.push_back(card->LiveAppealMst());
    if (const Ptr<CardData> myMain = CardAt(data.m_mainCardDict, data.m_myPostionType))
        appeals.push_back(myMain->LiveAppealMst());
    const CoopLiveMst& live = OrEmpty(data.m_liveMst);
    // The song that the live clock plays: a live row naming a song that the music table lacks plays the
    // table's first, and the stage could set up no other.
    return LiveThreeDSceneData(
        data.m_myPostionType, performers, ToList(NotNull(appeals)), live.MusicMst()->MusicId(),
        live.StageId(), MngLiveSettingData::DataOrDefault().IsSoundEffect(), false,
        LiveThreeDSceneUtils::ForceCreateIdolModelParam, LiveThreeDSceneUtils::ConvertDuplicateIdleModel);
}

} // namespace kelm::coop_live
