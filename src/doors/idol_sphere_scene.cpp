#include "doors/idol_sphere_scene.h"

namespace kelm {

void IdolSphereDoor::OpenOver(Action<bool> setShown, Ptr<CardData> card, Action<> onBack, Action<> onUpdate) {
    door.OpenOver(std::move(setShown), {std::move(card), std::move(onBack), std::move(onUpdate)},
                  &IdolSphereSceneData::m_onBack);
}

} // namespace kelm
