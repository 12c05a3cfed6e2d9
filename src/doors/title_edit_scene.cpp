#include "doors/title_edit_scene.h"

#include "protocol/messages/title.h"

namespace kelm {

namespace {

/// The titles that the player holds.
void SendGetTitles(Action<> reply) {
    Protocol::send_title_get_list(std::move(reply));
}

} // namespace

/// Loaded by its type alone, the list asks for the titles held first, as its usual way in does; back then
/// loads the profile.
namespace TitleEditDoor {
const DefaultWayIn wayIn{door, [](const ByType& by) {
                             door.SendAndLoad(
                                 SendGetTitles, [] { return TitleEditSceneData{}; }, by.After());
                         }};
} // namespace TitleEditDoor

void TitleEditDoor::SendAndLoadAdditive(const Ref<SceneNode>& caller, Action<> onBack, Action<> onUpdate) {
    door.SendAndOpenOver(
        SendGetTitles,
        [=] {
            const Action<> back = door.ShowThenWayBack(
                [caller](bool shown) {
                    if (caller) caller->SetActive(shown);
                },
                onBack);
            return TitleEditSceneData{back, [back, onUpdate] {
                                          back();
                                          if (onUpdate) onUpdate();
                                      }};
        },
        caller);
}

} // namespace kelm
