/*
 * Turns an idol's image id into a face sprite's name, padded to three digits: 7 gives
 * "base_idolface_007".
 */
#include "ui/idols/idol_face_ui.h"

#include "core/number_extensions.h"
#include "platform/widgets/sprite.h"

namespace kelm {

KELM_COMPONENT(IdolFaceUI)

string IdolFaceAtlas::base_idolface(string_view charaImageId) {
    return fmt::format("base_idolface_{}", charaImageId);
}

void IdolFaceUI::SetDisp(u32 charaImageId) {
    m_baseUI->SetSpriteNameAndSnap(IdolFaceAtlas::base_idolface(UintExtensions::ZeroFill(charaImageId, 3)));
}

} // namespace kelm
