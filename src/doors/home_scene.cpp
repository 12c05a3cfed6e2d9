/*
 * Collects the home data through two requests in a row and loads the scene only after the second
 * has answered.
 */
#include "doors/home_scene.h"

#include "userdata/managers/mng_campus_event_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/requests/home_requests.h"

namespace kelm {

void HomeDoor::Fetch(bool isUseDummyData, Action<const HomeSceneData&> onFetched) {
    const u32 before = MngCurrencyData::Friend();
    Protocol::SendLoadHome(isUseDummyData, [=](const LoadHomeDataP& data) {
        // The inner lambda captures by value, so it keeps its own copy of the reply until the
        // event check is done.
        MngCampusEventData::SendCampusEventCheck([=] { onFetched({before, data}); });
    });
}

void HomeDoor::SendAndLoad(Step onPreLoad, bool isFade) {
    door.SendAndLoad([](Action<const HomeSceneData&> reply) { Fetch(false, reply); },
                     {.onPreLoad = onPreLoad, .isFade = isFade});
}

} // namespace kelm
