#pragma once

#include "base/action.h"
#include "master/quests/expedition.h"
#include "protocol/records/load_records.h"
#include "userdata/items/present_data.h"
#include "userdata/quests/mission_data.h"
#include "userdata/social/banner_data.h"

/// The requests of the home screen and its menus. Like all in this folder, each hands its answer over as
/// records; a refusal opens an error dialog and never calls back.
namespace kelm::Protocol {

/// Until the tutorial is over it answers at once with an empty record. `isUseDummyData` is the caller's own
/// flag and is not read here: offline the answer is the empty record too.
void SendLoadHome(bool isUseDummyData, Action<const LoadHomeDataP&> onCompleted);
void SendLoginBonusCheck(Action<const LoginBonusDataP&> onCompleted);
void SendQuestGetBannerList(Action<PtrList<BannerData>> onCompleted);
void SendLinkGetList(Action<PtrList<LinkData>> onCompleted);
/// Each id its row, in order; an id that the table lacks keeps its place as a row of defaults.
void SendExpeditionGetList(Action<PtrList<ExpeditionMst>> onCompleted);

void SendPresentGetList(Action<PtrList<PresentData>> onCompleted);
void SendPresentGetHistory(Action<PtrList<PresentData>> onCompleted);
void SendPresentRead(const PtrList<PresentData>& presents, Action<> onSuccess);
void SendPresentReceive(const PtrList<PresentData>& presents, Action<Ptr<PresentReceiveData>> onSuccess);

} // namespace kelm::Protocol
