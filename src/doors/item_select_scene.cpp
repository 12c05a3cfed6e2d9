/*
 * Builds both ways out of the item choice, with deciding ending in the same way back as leaving.
 */
#include "doors/item_select_scene.h"

namespace kelm {

void ItemSelectDoor::LoadAdditive(PtrList<ItemData> selectedItemList, Action<bool> setActive,
                                  Action<const PtrList<ItemData>&> onDecide) {
    Action<> onBack = [setActive] {
        setActive(true);
        SceneTypeExt::Unload(door.Scene());
    };
    // Captures onBack and setActive by copy through the closures, so moving the originals into
    // OpenOver below leaves both ways out intact.
    Action<const PtrList<ItemData>&> decide = [onDecide = std::move(onDecide),
                                               onBack](const PtrList<ItemData>& items) {
        if (onDecide) onDecide(items);
        onBack();
    };
    door.OpenOver(std::move(setActive), {std::move(selectedItemList), std::move(onBack), std::move(decide)});
}

} // namespace kelm
