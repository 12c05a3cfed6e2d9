#pragma once

#include "core/task.h"
#include "userdata/cards/card_data.h"

namespace kelm::ability_edit {

/// The card's abilities as they are to be sent: the first four of `abilities` in order, 0 for the rest. Its
/// costume stays as it is.
CardDataP WithAbilities(const CardDataP& card, const PtrList<AbilityData>& abilities);

/// Stores a card's chosen abilities on the server, after asking.
class SettingTask {
public:
    /// `onCompleted` runs after the server has taken them; not on Cancel, nor on a refusal.
    void Play(const Ptr<CardData>& card, const PtrList<AbilityData>& abilities, Action<> onCompleted);

private:
    /// What the chain sends: the card of the current run.
    std::shared_ptr<CardDataP> m_sending = std::make_shared<CardDataP>();
    optional<SingleTaskReusable> m_task;
};

} // namespace kelm::ability_edit
