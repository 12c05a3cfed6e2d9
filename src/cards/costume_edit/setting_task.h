#pragma once

#include "core/task.h"

namespace kelm {
class CardData;
} // namespace kelm

namespace kelm::costume_edit {

/// Sends the dressing after asking; `send` is the request of the mode: the card's setting, or what the idol
/// herself wears. `onCompleted` runs once the server has taken it and the completion is told; neither a
/// Cancel nor a refusal calls it.
class SettingTask {
public:
    using Send = void (*)(const CardData& card, Action<> onCompleted);
    /// The card's setting.
    SettingTask();
    explicit SettingTask(Send send) : m_send(send) {}

    void Play(const Ptr<CardData>& card, Action<> onCompleted);

private:
    Send m_send;
    /// The card being dressed, where the chain reads it.
    std::shared_ptr<Ptr<CardData>> m_cardData = std::make_shared<Ptr<CardData>>();
    optional<SingleTaskReusable> m_task;
};

/// The fitting mode's: what the idol herself wears, whatever card she is shown in.
class CharaCostumeSettingTask : public SettingTask {
public:
    CharaCostumeSettingTask();
};

} // namespace kelm::costume_edit
