// Defines the events, send forms and catalogue entries of every message of the game API.

#include "net/message_catalogue.h"

#define KELM_API_ON_RECEIVED KELM_DEFINE_RECEIVED
#define KELM_API_ON_REQUEST KELM_DEFINE_REQUEST

#include "protocol/messages/album.h"
#include "protocol/messages/campus.h"
#include "protocol/messages/card.h"
#include "protocol/messages/costume.h"
#include "protocol/messages/debug.h"
#include "protocol/messages/deck.h"
#include "protocol/messages/event.h"
#include "protocol/messages/expedition.h"
#include "protocol/messages/free_live.h"
#include "protocol/messages/friend.h"
#include "protocol/messages/gacha.h"
#include "protocol/messages/item.h"
#include "protocol/messages/load.h"
#include "protocol/messages/lobby.h"
#include "protocol/messages/login_bonus.h"
#include "protocol/messages/misc.h"
#include "protocol/messages/mission.h"
#include "protocol/messages/player.h"
#include "protocol/messages/present.h"
#include "protocol/messages/quest.h"
#include "protocol/messages/ranking.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/system.h"
#include "protocol/messages/title.h"
#include "protocol/messages/tutorial.h"

namespace kelm {

MessageCatalogue& Protocol::Catalogue() {
    // An information item extends a reply; everything else counts as received.
    static MessageCatalogue catalogue(
        {.IsNotify = [](string_view name) { return name.ends_with("INFO_R"); },
         .IsReceive = [](string_view name) { return !name.ends_with("INFO_R"); },
         .LogTag = "【通信】"});
    return catalogue;
}

} // namespace kelm
