#include "multiplay/room_kit/card_look_edit.h"

#include "core/sequence.h"
#include "doors/ability_edit_scene.h"
#include "doors/costume_edit_scene.h"
#include "userdata/cards/ability_data.h"
#include "userdata/cards/costume_data.h"

namespace kelm::room_kit {

namespace {

/// Hides the room while an editor is over it, and shows it again.
Action<bool> ShowRoom(const Ref<SceneNode>& room) {
    return [room](bool isShown) {
        if (room) room->SetActive(isShown);
    };
}

} // namespace

Action<Action<>> SendThenLeave(SendLook send, const Ptr<CardData>& card, Action<> onCompleted) {
    return [send, card, before = card->Data(), onCompleted](const Action<>& leave) {
        const Action<> done = [leave, onCompleted] {
            leave();
            onCompleted();
        };
        send(*card, done, [card, before, done] {
            card->Set(before);
            done();
        });
    };
}

void OpenCostumeEdit(const Ref<SceneNode>& room, COSTUME_TYPE type, const Ptr<CardData>& card, SendLook send,
                     Action<> onCompleted) {
    CostumeEditScene::LoadAdditive(
        false, false, type, ShowRoom(room), card, {},
        [card](const Ptr<CardData>& edited) {
            if (edited && edited != card) card->Set(edited->Data());
        },
        SendThenLeave(send, card, std::move(onCompleted)));
}

void OpenAbilityEdit(const Ref<SceneNode>& room, const Ptr<CardData>& card, SendLook send,
                     Action<> onCompleted) {
    AbilityEditScene::LoadAdditive(
        ShowRoom(room), card, false, {},
        [card](const PtrList<AbilityData>& chosen) { card->SetAbilityList(chosen); },
        SendThenLeave(send, card, std::move(onCompleted)));
}

string CostumeCaption(const CardData& card, COSTUME_TYPE type, string_view none) {
    const Ptr<CostumeData> costume = card.GetCostumeData(type);
    return costume ? costume->CostumeName() : string(none);
}

string AbilityCaption(const CardData& card, string_view none) {
    const PtrList<AbilityData> abilities = NotNull(card.AbilityList());
    if (abilities.empty()) return string(none);
    return fmt::format(
        "{}", fmt::join(Select(abilities, [](const auto& each) { return each->AbilityName(); }), ", "));
}

} // namespace kelm::room_kit
