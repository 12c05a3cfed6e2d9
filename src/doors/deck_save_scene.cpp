/*
 * Opens the saved units in load mode as a picker, with the main deck in its record.
 */
#include "doors/deck_save_scene.h"

#include "userdata/managers/mng_deck_data.h"

namespace kelm {

void DeckSaveDoor::LoadAdditive(Action<u8> onDecided) {
    const auto close = [] { SceneTypeExt::Unload(SceneType::DeckSaveScene); };
    // Going back only closes, so `onDecided` hears nothing; a load closes first and then passes on
    // the slot.
    LoadAdditive({true, MngDeckData::MainDeckData(), close, onDecided, [close, onDecided](u8 deckNum) {
                      close();
                      onDecided(deckNum);
                  }});
}

} // namespace kelm
