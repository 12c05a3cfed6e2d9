// A developer's hook on the free-live battle result screen. This build gives it nothing to do.

#include "platform/scene/component.h"
#include "platform/scene/component_type.h"

class FreeLiveBattleResultScene_Debug : public kelm::Component {};
KELM_COMPONENT(FreeLiveBattleResultScene_Debug)
