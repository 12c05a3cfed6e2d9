#include "doors/item_select_scene.h"

namespace kelm {

void ItemSelectDoor::LoadAdditive(PtrList<ItemData> selected, Action<bool> setActive,
                                  Action<PtrList<ItemData>> onDecide) {
    door.OpenOver(std::move(setActive), {std::move(selected), {}, std::move(onDecide)},
                  &ItemSelectSceneData::onBack);
}

} // namespace kelm
