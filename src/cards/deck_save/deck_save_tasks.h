#pragma once

#include "core/task.h"
#include "userdata/decks/save_deck_data.h"

namespace kelm::deck_save {

/// The slots 1 to `count`: the saved unit of each number, or an empty slot of that number.
PtrList<SaveDeckData> CreateSlots(const PtrList<SaveDeckData>& saved, int count);

// The steps of the screen. Each asks first; `onCompleted` runs only once every step has passed, so neither a
// Cancel nor a refusal calls it.

/// Sends the unit first where it differs from the server's, then keeps it in the slot.
class SaveTask {
public:
    void Play(u8 deckNum, const Ptr<MainDeckData>& mainDeckData, const Ptr<SaveDeckData>& slot,
              Action<> onCompleted);

private:
    struct Run;
    std::shared_ptr<Run> m_run;
    optional<SingleTaskReusable> m_task;
};

/// The slot of a load or a delete.
struct SlotChoice {
    u8 deckNum = 0;
    Ptr<SaveDeckData> slot;
};

class LoadTask {
public:
    void Play(u8 deckNum, const Ptr<SaveDeckData>& slot, Action<> onCompleted);

private:
    std::shared_ptr<SlotChoice> m_choice = std::make_shared<SlotChoice>();
    optional<SingleTaskReusable> m_task;
};

/// Leaves the slot empty on screen once the server has let it go.
class DeleteTask {
public:
    void Play(u8 deckNum, const Ptr<SaveDeckData>& slot, Action<> onCompleted);

private:
    std::shared_ptr<SlotChoice> m_choice = std::make_shared<SlotChoice>();
    optional<SingleTaskReusable> m_task;
};

} // namespace kelm::deck_save
