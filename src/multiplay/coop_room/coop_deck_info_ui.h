#pragma once

#include "base/action.h"
#include "core/enums/costume_type.h"
#include "ui/layout/layout_helpers.h"
#include "userdata/rooms/coop_room_data.h"

namespace kelm {

class UIButtonEvent;

namespace coop_room {

/// One display of the deck of the member shown: her under cards, her main card's costumes or its abilities.
class ICoopDeckInfoUI : public CachableBehaviour {
public:
    /// `isEnableSettings` when the member is the player, whose deck the display lets her edit.
    virtual void SetDisp(const Ptr<CoopRoomUserData>& data, bool isEnableSettings) = 0;
    virtual void SetColliderEnabledAll(bool isEnable) = 0;
    void SetActive(bool isActive);
};

/// The four costumes that the member's main card wears, a slot each; a tap on a slot of the player's own
/// card opens the costume editor at its tab.
class CoopCostumeListUI : public ICoopDeckInfoUI {
public:
    Action<COSTUME_TYPE> mReleasedBase;

    void SetDisp(const Ptr<CoopRoomUserData>& data, bool isEnableSettings) override;
    void SetColliderEnabledAll(bool isEnable) override;

private:
    void OnCreate() override;

    /// Body, head, face and back.
    List<Ref<UIButtonEvent>> m_slotButtonUIList;
    string m_noneText = "None";
    KELM_FIELDS(m_slotButtonUIList, m_noneText)
};

/// The abilities that the member's main card carries; a tap on the player's own opens the ability editor.
class CoopAbilityListUI : public ICoopDeckInfoUI {
public:
    Action<> mReleasedBase;

    void SetDisp(const Ptr<CoopRoomUserData>& data, bool isEnableSettings) override;
    void SetColliderEnabledAll(bool isEnable) override;

private:
    void OnCreate() override;

    Ref<UIButtonEvent> m_slotButtonUI;
    string m_noneText = "No abilities";
    KELM_FIELDS(m_slotButtonUI, m_noneText)
};

} // namespace coop_room
} // namespace kelm
