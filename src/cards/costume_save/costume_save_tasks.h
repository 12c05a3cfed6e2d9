#pragma once

#include "base/action.h"
#include "base/ref.h"

namespace kelm {
class CardData;
class CostumeSetData;
} // namespace kelm

namespace kelm::costume_save {

// The steps of the screen. Each run builds a chain of its own, logged under the step's name; `onCompleted`
// runs only once every step has passed, so neither a Cancel nor a refusal calls it.

/// Keeps the card's dressing in a set: asks, sends the card's setting first unless she is being fitted (so
/// that the server's card wears what is kept), then the set.
class SetTask {
public:
    void Play(bool isFitting, const Ptr<CardData>& cardData, const Ptr<CostumeSetData>& costumeSetData,
              Action<> onCompleted);

private:
    bool m_isFitting = false;
    Ptr<CardData> m_cardData;
    Ptr<CostumeSetData> m_costumeSetData;
};

/// What a load or a delete acts on: the set's number, the card and the set of its last run.
class SetNumTask {
protected:
    void Keep(u8 setNum, const Ptr<CardData>& cardData, const Ptr<CostumeSetData>& costumeSetData);

    u8 m_setNum = 0;
    Ptr<CardData> m_cardData;
    Ptr<CostumeSetData> m_costumeSetData;
};

/// Dresses the card in a stored set; the server's card pushes bring the new dress.
class LoadTask : SetNumTask {
public:
    void Play(u8 setNum, const Ptr<CardData>& cardData, const Ptr<CostumeSetData>& costumeSetData,
              Action<> onCompleted);
};

/// Deletes a set, which then shows as an empty slot.
class DeleteTask : SetNumTask {
public:
    void Play(u8 setNum, const Ptr<CardData>& cardData, const Ptr<CostumeSetData>& costumeSetData,
              Action<> onCompleted);
};

} // namespace kelm::costume_save
