#pragma once

#include "core/task.h"

namespace kelm {
class CardData;
} // namespace kelm

namespace kelm::costume_edit {

/// Sends the card's dressing, its display flags and abilities after asking. `onCompleted` runs once the
/// server has taken it and the completion is told; neither a Cancel nor a refusal calls it, and the next
/// `Play` asks again.
class SettingTask {
public:
    void Play(const Ptr<CardData>& card, Action<> onCompleted);

private:
    /// The card being dressed, where the chain reads it.
    std::shared_ptr<Ptr<CardData>> m_cardData = std::make_shared<Ptr<CardData>>();
    optional<SingleTaskReusable> m_task;
};

/// The fitting mode's decide: what the idol herself wears, whatever card she is shown in. It asks, sends
/// and tells as `SettingTask` does.
class CharaCostumeSettingTask {
public:
    void Play(const Ptr<CardData>& cardData, Action<> onCompleted);

private:
    /// The card whose costumes are sent, where the chain reads it.
    std::shared_ptr<Ptr<CardData>> m_cardData = std::make_shared<Ptr<CardData>>();
    optional<SingleTaskReusable> m_task;
};

} // namespace kelm::costume_edit
