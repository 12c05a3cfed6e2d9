#include "ui/idols/idol_face_ui.h"

#include "platform/widgets/sprite.h"

namespace kelm {

KELM_COMPONENT(IdolFaceUI)

string IdolFaceAtlas::base_idolface(u32 charaImageId) {
    return fmt::format("base_idolface_{:03}", charaImageId);
}

void IdolFaceUI::SetDisp(u32 charaImageId) {
    m_baseUI->SetEnabled(true);
    m_baseUI->SetSpriteNameAndSnap(IdolFaceAtlas::base_idolface(charaImageId));
}

void IdolFaceUI::SetDispEmpty() {
    m_baseUI->SetEnabled(false);
}

} // namespace kelm
