#pragma once

#include "core/task.h"
#include "userdata/cards/card_data.h"

#include <array>

namespace kelm::ability_edit {

/// The ability ids of the four slots as they are sent: the first four of `abilities` in order, 0 for an empty
/// slot.
std::array<u32, 4> AbilityIdsOf(const PtrList<AbilityData>& abilities);

/// Stores a card's chosen abilities on the server, after asking. The card's costume goes as it is then.
class SettingTask {
public:
    /// `onCompleted` runs after the server has taken them; not on Cancel, nor on a refusal.
    void Play(const Ptr<CardData>& card, const PtrList<AbilityData>& abilities, Action<> onCompleted);

private:
    /// What the chain sends: the card of the current run and its four slots.
    struct Sending {
        Ptr<CardData> card;
        std::array<u32, 4> abilityIds{};
    };
    std::shared_ptr<Sending> m_sending = std::make_shared<Sending>();
    optional<SingleTaskReusable> m_task;
};

} // namespace kelm::ability_edit
