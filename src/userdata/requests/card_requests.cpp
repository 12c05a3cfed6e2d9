/*
 * Sends a card's outfit and abilities, and fetches an idol's costume sets through a list that is
 * filled by the info item and handed on when the request completes.
 */
#include "userdata/requests/card_requests.h"

#include "protocol/messages/card.h"
#include "protocol/messages/costume.h"
#include "userdata/requests/collect.h"

namespace kelm::Protocol {

void SendSettingCard(const CardData& card, Action<> onCompleted) {
    // The character id travels as one byte, so it has to be 255 or less to arrive unchanged.
    send_setting_card(card.UniqId(), static_cast<u8>(card.CharaId()), card.CostumeBodyId(),
                      card.CostumeHeadId(), card.CostumeFaceId(), card.CostumeBackId(),
                      card.IsCostumeHeadDisp(), card.IsCostumeFaceDisp(), card.IsCostumeBackDisp(),
                      card.AbilityId1(), card.AbilityId2(), card.AbilityId3(), card.AbilityId4(),
                      onCompleted);
}

void SendGetCostumeSetList(u32 charaId, Action<PtrList<CostumeSetData>> onCompleted) {
    const auto list = CollectList<CostumeSetData>(recv_get_costume_set_list_info_r_once,
                                                  &RecvGetCostumeSetListInfoR::costume_list);
    // The copied pointer keeps the list alive until the reply.
    send_get_costume_set_list(charaId, [=] {
        KELM_DISABLE_RELEASE(CreateDummyData(*list, charaId));
        onCompleted(*list);
    });
}

} // namespace kelm::Protocol
