#include "doors/deck_save_scene.h"

#include "userdata/managers/mng_deck_data.h"

namespace kelm {

void DeckSaveDoor::LoadAdditive(Action<u8> onDecided) {
    const auto close = [] { SceneTypeExt::Unload(SceneType::DeckSaveScene); };
    LoadAdditive({true, MngDeckData::MainDeckData(), close, onDecided, [close, onDecided](u8 deckNum) {
                      close();
                      onDecided(deckNum);
                  }});
}

void DeckSaveDoor::LoadAdditive(const Ref<SceneNode>& caller, bool isLoad, Ptr<MainDeckData> deck,
                                Action<> onBack, Action<u8> onLoaded, Action<u8> onSaved) {
    const Action<> close = door.WayBack(caller, {});
    door.OpenOver(caller, {isLoad, std::move(deck),
                           [close, onBack] {
                               close();
                               if (onBack) onBack();
                           },
                           std::move(onSaved),
                           [close, onLoaded](u8 deckNum) {
                               close();
                               if (onLoaded) onLoaded(deckNum);
                           }});
}

} // namespace kelm
