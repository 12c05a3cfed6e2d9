#pragma once

#include "base/action.h"
#include "core/enums/costume_type.h"
#include "core/enums/position_type.h"
#include "core/scene/cachable_behaviour.h"
#include "ui/activable.h"
#include "userdata/record.h"

#include <utility>

// The three displays of the player's deck in the battle room, which its Switch button cycles: the under
// cards, the main cards' costumes, and their abilities. The main cards show above all three.
namespace kelm {

class AbilityBaseUITable;
class AbilityData;
class AbilityItemUITable;
class CardData;
class CostumeBaseUITable;
class CostumeData;
class CostumeItemUITable;
class IDeckData;
class UICardIconSimple;
class UnderCardBaseUIList;

namespace battle_room {

/// One display of the deck. Its taps are taken while the room's condition holds; its holds always are, so
/// that a ready player can still read her cards.
class IBattleDeckInfoUI : public CachableBehaviour, public IActivable {
public:
    void SetActive(bool isActive) override = 0;
    virtual void SetCanRelease(const Func<bool()>& canRelease) = 0;
    virtual void SetDisp(const IDeckData& deck) = 0;
};

/// Five main card icons over the block of the five under slots. Only the block comes and goes with the
/// display; the main cards stay.
class BattleDeckUI : public IBattleDeckInfoUI {
public:
    /// An icon tapped or held, with its slot's position and its card, the empty card (`CardData::DUMMY`) for
    /// a main slot without one.
    Action<POSITION_TYPE, Ptr<CardData>> mReleasedMain, mHoldMain, mReleasedUnder, mHoldUnder;
    /// The frame of an empty under slot tapped.
    Action<POSITION_TYPE> mReleasedUnderBase;

    void SetActive(bool isActive) override;
    void SetCanRelease(const Func<bool()>& canRelease) override;
    void SetDisp(const IDeckData& deck) override;

private:
    void OnCreate() override;

    List<Ref<UICardIconSimple>> m_cardIconUIList, m_underCardIconUIList;
    /// The five under slots' frames, under the icons.
    Ref<UnderCardBaseUIList> m_underCardBaseUIList;
    Ref<SceneObject> m_underListBaseUI;
    PtrList<CardData> m_mainCards, m_underCards;
    KELM_FIELDS(m_cardIconUIList, m_underCardIconUIList, m_underCardBaseUIList, m_underListBaseUI)
};

/// A display of the main cards' looks: a table of their icons over a table of the frames of the slots that
/// they leave open.
template <class IconTable, class BaseTable>
class BattleLooksListUI : public IBattleDeckInfoUI {
public:
    void SetActive(bool isActive) override { GetSceneObject()->SetActive(isActive); }
    void SetCanRelease(const Func<bool()>& canRelease) override;
    void SetDisp(const IDeckData& deck) override;

protected:
    virtual std::pair<Ref<IconTable>, Ref<BaseTable>> Tables() const = 0;
};
extern template class BattleLooksListUI<CostumeItemUITable, CostumeBaseUITable>;
extern template class BattleLooksListUI<AbilityItemUITable, AbilityBaseUITable>;

/// What each main card wears, in place of the under cards: her costumes over the frames of the parts left
/// bare.
class BattleCostumeListUI : public BattleLooksListUI<CostumeItemUITable, CostumeBaseUITable> {
public:
    /// A costume tapped or held, with the index of its card.
    Action<Ptr<CostumeData>, int> mReleased, mHold;
    /// The frame of a bare part tapped.
    Action<COSTUME_TYPE, Ptr<CardData>> mReleasedBase;

private:
    void OnCreate() override;
    std::pair<Ref<CostumeItemUITable>, Ref<CostumeBaseUITable>> Tables() const override {
        return {m_costumeUITable, m_costumeBaseUITable};
    }

    Ref<CostumeItemUITable> m_costumeUITable;
    Ref<CostumeBaseUITable> m_costumeBaseUITable;
    KELM_FIELDS(m_costumeUITable, m_costumeBaseUITable)
};

/// The abilities that each main card carries, over the frames of its open ability slots.
class BattleAbilityListUI : public BattleLooksListUI<AbilityItemUITable, AbilityBaseUITable> {
public:
    /// An ability tapped, with the index of its card.
    Action<int> mReleased;
    Action<Ptr<AbilityData>, int> mHold;
    /// The frame of an open slot tapped.
    Action<Ptr<CardData>> mReleasedBase;

private:
    void OnCreate() override;
    std::pair<Ref<AbilityItemUITable>, Ref<AbilityBaseUITable>> Tables() const override {
        return {m_abilityUITable, m_abilityBaseUITable};
    }

    Ref<AbilityItemUITable> m_abilityUITable;
    Ref<AbilityBaseUITable> m_abilityBaseUITable;
    KELM_FIELDS(m_abilityUITable, m_abilityBaseUITable)
};

} // namespace battle_room
} // namespace kelm
