#include "ui/idols/unit_logo_ui.h"

#include "master/charas/unit.h"
#include "platform/widgets/sprite.h"

namespace kelm {

KELM_COMPONENT(UnitLogoUI)

void UnitLogoUI::SetDisp(u32 unitId) {
    GetComponent<Sprite>()->SetSpriteName(fmt::format("logo_unit_{}", unitId));
}

void UnitLogoUI::SetDisp(const Ptr<UnitMst>& unit) {
    SetDisp(unit->UnitId);
}

} // namespace kelm
