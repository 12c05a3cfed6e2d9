/*
 * Helpers for a battle: they build a player's data, split the rival's flat card list into main and
 * under cards, and answer a lost socket with a dialog.
 */
#include "multiplay/battle_live/battle_live_utils.h"

#include "doors/produce_scene.h"
#include "live_rules/live_clock.h"
#include "master/texts/system_text.h"
#include "realtime/web_socket_protocol.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/rooms/battle_room_data.h"

namespace kelm::battle_live::BattleLiveUtils {

namespace {

constexpr size_t UNIT_SIZE = 5;

// The result has `UNIT_SIZE` entries whatever the list's length, so an index keeps its slot: with
// 7 cards and `first` 5 it holds cards 5 and 6, then three nulls.
PtrList<BattleCardData> AsBattleCards(const PtrList<CardData>& cards, size_t first) {
    PtrList<BattleCardData> out;
    for (size_t i = first; i < first + UNIT_SIZE; ++i)
        out.push_back(i < cards.size() && cards[i] ? New<BattleCardData>(cards[i]->SharedData()) : nullptr);
    return out;
}

} // namespace

Ptr<LivePlayerData> CreatePlayerData(const Ptr<UnitInfo>& unitInfo, const BattleUserData& userData,
                                     const Ptr<RandomGenerator>& dice) {
    return New<LivePlayerData>(unitInfo, userData.UserID(), userData.Name(), POSITION_TYPE::CENTER, false,
                               dice, true);
}

PtrList<BattleCardData> GetRivalMainCardList(const PtrList<CardData>& rivalAllCardList) {
    return AsBattleCards(rivalAllCardList, 0);
}

PtrList<BattleCardData> GetRivalUnderCardList(const PtrList<CardData>& rivalAllCardList) {
    return AsBattleCards(rivalAllCardList, UNIT_SIZE);
}

bool IsDisconnectWebSocket() {
    return WebSocketProtocol::IsNotConnect();
}

// OK doesn't change the scene itself: `onOk` receives the change as an action and must run it. The
// lambda copies `onOk`, as the press can come after this call returns.
void OpenDisconnectDialog(const Action<Action<>>& onOk) {
    OkDialogFrontFadeUI::OpenWithoutTitle(ToText(SYSTEM_TEXT_ID::BATTLE_LIVE_DISCONNECT), [onOk] {
        onOk([] { ProduceDoor::SendAndLoad(ProduceSceneState::TOP, true, false); });
    });
}

void OpenDisconnectDialogWithStopLive(const Action<Action<>>& onOk) {
    LiveTimeManager::Pause(true);
    OpenDisconnectDialog(onOk);
}

} // namespace kelm::battle_live::BattleLiveUtils
