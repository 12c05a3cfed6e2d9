#pragma once

#include "base/action.h"
#include "core/enums/costume_type.h"
#include "ui/activable.h"
#include "ui/layout/layout_helpers.h"
#include "userdata/rooms/coop_room_data.h"

namespace kelm {

class AbilityBaseUIList;
class AbilityData;
class AbilityItemUI;
class CostumeBaseUIList;
class CostumeData;
class CostumeItemUI;

namespace coop_room {

/// One display of the deck of the member shown: her under cards, her main card's costumes or its abilities.
class ICoopDeckInfoUI : public CachableBehaviour, public IActivable {
public:
    /// `isEnableSettings` when the member is the player, whose deck the display lets her edit.
    virtual void SetDisp(const Ptr<CoopRoomUserData>& data, bool isEnableSettings) = 0;
    virtual void SetColliderEnabledAll(bool isEnable) = 0;
    void SetActive(bool isActive) override;
    /// What the last `SetDisp` was told: only the player's own deck takes a release.
    bool IsEnableSettings() const { return m_isEnableSettings; }

protected:
    bool m_isEnableSettings = false;
};

/// What the member's main card wears, body, head, face and back: the costumes over the frames of the parts
/// that it leaves bare. The player's own frames invite a costume, and another member's stay quiet.
class CoopCostumeListUI : public ICoopDeckInfoUI {
public:
    /// A costume tapped, or held.
    Action<Ptr<CostumeData>> mReleased, mHold;
    /// The frame of a bare part tapped.
    Action<COSTUME_TYPE> mReleasedBase;

    void SetDisp(const Ptr<CoopRoomUserData>& data, bool isEnableSettings) override;
    void SetColliderEnabledAll(bool isEnable) override;
    /// The costumes shown, of the member's card or of the empty card; null before the first `SetDisp`.
    const Ptr<CoopCostumeData>& Data() const { return m_data; }

private:
    void OnCreate() override;

    Ptr<CoopCostumeData> m_data;
    Ref<CostumeItemUI> m_costumeIconUIList;
    Ref<CostumeBaseUIList> m_costumeBaseUIList;
    KELM_FIELDS(m_costumeIconUIList, m_costumeBaseUIList)
};

/// The abilities that the member's main card carries, over the frames of its open ability slots.
class CoopAbilityListUI : public ICoopDeckInfoUI {
public:
    /// An ability tapped, or held.
    Action<Ptr<AbilityData>> mReleased, mHold;
    /// The frame of an open slot tapped.
    Action<> mReleasedBase;

    void SetDisp(const Ptr<CoopRoomUserData>& data, bool isEnableSettings) override;
    void SetColliderEnabledAll(bool isEnable) override;

private:
    void OnCreate() override;

    Ref<AbilityItemUI> m_abilityIconUIList;
    Ref<AbilityBaseUIList> m_abilityBaseUIList;
    KELM_FIELDS(m_abilityIconUIList, m_abilityBaseUIList)
};

/// The sprite of an open slot: "button_addremove" on the player's own deck, "base_item_empty" on another's.
const char* EmptySlotSpriteName(bool isEnableSettings);

} // namespace coop_room
} // namespace kelm
