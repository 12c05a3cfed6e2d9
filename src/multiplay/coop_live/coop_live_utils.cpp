/*
 * Builds the card and player objects of a live from data keyed by position, and shows the dialog
 * for a lost room link. Arrays follow the order of CoopLiveMatch::POSITIONS, and the functions
 * that map players back to positions count on that same order, so an index means the same seat
 * throughout. Callers pass their own position to keep their seat's cards apart from the others'.
 */
#include "multiplay/coop_live/coop_live_utils.h"

#include "doors/produce_scene.h"
#include "live_rules/live_clock.h"
#include "master/texts/system_text.h"
#include "realtime/web_socket_protocol.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/cards/battle_card_data.h"

namespace kelm::coop_live::CoopLiveUtils {

Ptr<ICardData> GetCardData(bool isMyDeck, const Ptr<CardData>& card) {
    // The null test comes before the read of SharedData below; an empty slot stays null for either
    // side.
    if (!card || isMyDeck) return card;
    return New<BattleCardData>(card->SharedData());
}

std::array<Ptr<LiveCardData>, CoopLiveSetup::SEAT_COUNT>
CreateMainCardData(const PositionDictionary<Ptr<CardData>>& mainCardDict, POSITION_TYPE myPosition) {
    std::array<Ptr<LiveCardData>, CoopLiveSetup::SEAT_COUNT> cards;
    for (size_t i = 0; i < cards.size(); ++i) {
        const POSITION_TYPE position = CoopLiveMatch::POSITIONS[i];
        cards[i] = New<LiveCardData>(GetCardData(position == myPosition, mainCardDict.At(position)), position,
                                     LiveCardType::MAIN);
    }
    return cards;
}

List<Ptr<LiveCardData>> CreateUnderCardData(const PositionDictionary<PtrList<CardData>>& underCardDict,
                                            POSITION_TYPE myPosition) {
    List<Ptr<LiveCardData>> cards;
    // Empty slots leave no gap, so an index in the result tells neither seat nor slot: lists of 4
    // and 3 slots with one empty give 6 cards. The seat is known only from the position given to
    // each card.
    for (const auto& [position, list] : underCardDict)
        for (const Ptr<CardData>& card : list)
            if (card)
                cards.push_back(New<LiveCardData>(GetCardData(position == myPosition, card), position,
                                                  LiveCardType::UNDER));
    return cards;
}

string PlayerName(const LiveUserData& user) {
    return user.IsComUser()
               ? FormatWith(SYSTEM_TEXT_ID::COOP_LIVE_CPU_NAME_FORMAT, user.Name(), user.ComNumber())
               : user.Name();
}

Ptr<LivePlayerData> CreatePlayerData(const Ptr<UnitInfo>& unitInfo, const LiveUserData& user,
                                     const Ptr<RandomGenerator>& dice) {
    return New<LivePlayerData>(unitInfo, user.UserID(), PlayerName(user), user.PositionType(),
                               user.IsComUser(), dice, true);
}

Players CreatePlayerDataList(const UnitInfo& unit, const PositionDictionary<LiveUserData>& users,
                             const Ptr<RandomGenerator>& dice) {
    Players players;
    for (size_t i = 0; i < players.size(); ++i) {
        const POSITION_TYPE position = CoopLiveMatch::POSITIONS[i];
        players[i] = CreatePlayerData(unit.CreateInfo(position, false), users.At(position), dice);
    }
    return players;
}

Dictionary<POSITION_TYPE, Ptr<LivePlayerData>> PlayerDataListToDictionary(const Players& players) {
    Dictionary<POSITION_TYPE, Ptr<LivePlayerData>> byPosition;
    // The key comes from the index and not from the player, so the array must still be in the
    // order that CreatePlayerDataList gives it.
    for (size_t i = 0; i < players.size(); ++i) byPosition.emplace(CoopLiveMatch::POSITIONS[i], players[i]);
    return byPosition;
}

Dictionary<POSITION_TYPE, Ptr<ILiveScoreData>> CreateResultScore(const Players& players) {
    Dictionary<POSITION_TYPE, Ptr<ILiveScoreData>> byPosition;
    // Every entry is read through here, so none may be null.
    for (size_t i = 0; i < players.size(); ++i)
        byPosition.emplace(CoopLiveMatch::POSITIONS[i], players[i]->ScoreData());
    return byPosition;
}

List<Ptr<LivePlayerData>> GetOtherPlayerData(const Dictionary<POSITION_TYPE, Ptr<LivePlayerData>>& players,
                                             POSITION_TYPE myPosition) {
    List<Ptr<LivePlayerData>> others;
    for (const auto& [position, player] : players)
        if (position != myPosition) others.push_back(player);
    return others;
}

bool IsDisconnectWebSocket() {
    // Offline there is no link to lose.
    return WebSocketProtocol::IsNotConnect();
}

void OpenDisconnectDialog(const Action<Action<>>& onOk) {
    // The callback holds its own copy of onOk, since the dialog can close after this call has
    // returned. The scene change waits inside the action given to onOk, so nothing moves until
    // that is run.
    OkDialogFrontFadeUI::OpenWithoutTitle(ToText(SYSTEM_TEXT_ID::COOP_LIVE_DISCONNECT), [onOk] {
        onOk([] { ProduceDoor::SendAndLoad(ProduceSceneState::TOP, true, false); });
    });
}

void OpenDisconnectDialogWithStopLive(const Action<Action<>>& onOk) {
    // Nothing here starts the clock again.
    LiveTimeManager::Pause(true);
    OpenDisconnectDialog(onOk);
}

} // namespace kelm::coop_live::CoopLiveUtils
