#include "doors/deck_save_scene.h"

#include "userdata/managers/mng_deck_data.h"

namespace kelm {

void DeckSaveDoor::LoadAdditive(Action<u8> onDecided) {
    const auto close = [] { SceneTypeExt::Unload(SceneType::DeckSaveScene); };
    LoadAdditive({.m_isLoad = true,
                  .m_mainDeckData = MngDeckData::MainDeckData(),
                  .m_onBack = close,
                  .m_onSaved = onDecided,
                  .m_onLoaded = [close, onDecided](u8 deckNum) {
                      close();
                      onDecided(deckNum);
                  }});
}

void DeckSaveDoor::LoadAdditive(const Ref<SceneNode>& caller, bool isLoad, Ptr<MainDeckData> deck,
                                Action<> onBack, Action<u8> onLoaded, Action<u8> onSaved) {
    const Action<> close = door.WayBack(caller, {});
    door.OpenOver(caller, {.m_isPlaying = true,
                           .m_isLoad = isLoad,
                           .m_mainDeckData = std::move(deck),
                           .m_onBack =
                               [close, onBack] {
                                   close();
                                   if (onBack) onBack();
                               },
                           .m_onSaved = std::move(onSaved),
                           .m_onLoaded =
                               [close, onLoaded](u8 deckNum) {
                                   close();
                                   if (onLoaded) onLoaded(deckNum);
                               }});
}

} // namespace kelm
