#pragma once

#include "core/task.h"
#include "userdata/decks/save_deck_data.h"

namespace kelm::deck_save {

/// The slots 1 to `count`: the saved unit of each number, or an empty slot of that number.
PtrList<SaveDeckData> CreateSlots(const PtrList<SaveDeckData>& saved, int count);

// The steps of the screen. Each keeps the arguments of its last run where its chain, built on the first run,
// reads them; `onCompleted` runs only once every step has passed, so neither a Cancel nor a refusal calls it.

/// Sends the unit first where it differs from the server's, then keeps it in the slot.
class SaveTask {
public:
    void Play(u8 deckNum, const Ptr<MainDeckData>& mainDeckData, const Ptr<SaveDeckData>& saveDeckData,
              Action<> onCompleted);

private:
    struct Fields {
        u8 m_deckNum = 0;
        Ptr<MainDeckData> m_mainDeckData;
        Ptr<SaveDeckData> m_saveDeckData;
    };
    std::shared_ptr<Fields> m_fields = std::make_shared<Fields>();
    optional<SingleTaskReusable> m_task;
};

/// What a load or a delete acts on: the slot and its number.
struct SlotFields {
    u8 m_deckNum = 0;
    Ptr<SaveDeckData> m_saveDeckData;
};

/// Makes a stored unit the main one.
class LoadTask {
public:
    void Play(u8 deckNum, const Ptr<SaveDeckData>& saveDeckData, Action<> onCompleted);

private:
    std::shared_ptr<SlotFields> m_fields = std::make_shared<SlotFields>();
    optional<SingleTaskReusable> m_task;
};

/// Leaves the slot empty on screen once the server has let it go.
class DeleteTask {
public:
    void Play(u8 deckNum, const Ptr<SaveDeckData>& saveDeckData, Action<> onCompleted);

private:
    std::shared_ptr<SlotFields> m_fields = std::make_shared<SlotFields>();
    optional<SingleTaskReusable> m_task;
};

/// Renames a stored unit on the server, then in the player's list and in the slot. A refused name goes to the
/// player-error dialog and the chain stops.
class SetDeckNameTask {
public:
    void Play(const Ptr<SaveDeckData>& saveDeckData, const string& deckName, Action<> onCompleted);

private:
    struct Fields {
        Ptr<SaveDeckData> m_saveDeckData;
        string m_deckName;
    };
    std::shared_ptr<Fields> m_fields = std::make_shared<Fields>();
    optional<SingleTaskReusable> m_task;
};

} // namespace kelm::deck_save
