#pragma once

#include "core/enums/param_type.h"
#include "core/enums/position_type.h"
#include "core/enums/rarity.h"
#include "ui/buttons/button_event.h"
#include "userdata/cards/card_sort_data.h"
#include "userdata/record.h"

namespace kelm {

class CardData;
class IDeckData;
class IUICardIconData;
class Label;
class RewardCardData;
class Sprite;

/// A card's face in the frames of its rarity and type, on a button.
class CardIconBase : public CachableBehaviour {
public:
    /// Each is given the card that a `UICardIcon` shows; a simple icon, or one of `IUICardIconData`, gives
    /// null, so that the caller takes the card itself.
    Action<Ptr<CardData>> mReleased, mHold, mReleasedOrHold;
    Gate mCanRelease;

    void SetColliderEnabled(bool enabled) { m_baseUI->SetColliderEnabled(enabled); }
    void SetIsLongPressIndicator(bool takesPart) { m_baseUI->SetIsLongPressIndicator(takesPart); }
    void SetHoldSeType(BUTTON_SE_TYPE type) { m_baseUI->SetHoldSeType(type); }

protected:
    void OnDestroy() override;
    /// Has the button ask `mCanRelease`, and its taps tell this icon's callbacks of the card that `card`
    /// gives.
    void BindButton(Func<Ptr<CardData>()> card);
    void ShowFace(const IUICardIconData& data);
    void ApplyGrayOut(bool isGrayOut) { m_baseUI->SetGrayOut(isGrayOut); }

    Ref<UIButtonEvent> m_baseUI;
    Ref<Sprite> m_backFrameUI, m_charaIconUI, m_frontFrameUI, m_paramIconUI;
    KELM_FIELDS(m_baseUI, m_backFrameUI, m_charaIconUI, m_frontFrameUI, m_paramIconUI)
};

/// The icon of rewards, results and popups: the `CardIconSimple` piece. It keeps no card, and a null card
/// changes nothing.
class UICardIconSimple : public CardIconBase {
public:
    void SetDisp(const Ptr<CardData>& data);
    void SetDisp(const Ptr<CardData>& data, bool isNew);
    void SetDisp(const Ptr<RewardCardData>& data);
    void SetGrayOut(bool isGrayOut);

private:
    OptionalRef<SceneObject> m_newIconUI;
    KELM_MORE_FIELDS(CardIconBase, m_newIconUI)
};

/// The icon of card lists and decks, with a value plate and marks: the `CardIcon` piece.
class UICardIcon : public CardIconBase {
public:
    /// A null card leaves the picture as it was.
    void SetDisp(const Ptr<CardData>& data);
    /// For a card that is not the player's: no marks.
    void SetDisp(const IUICardIconData& data);
    /// Without the marks that say nothing inside a deck.
    void SetDispFromDeck(const Ptr<CardData>& data);
    void SetDispFromDeck(const IUICardIconData& data);

    /// Shows or hides the value's plate, with its caption and value.
    void SetLevelActive(bool isActive);
    void SetBestPositionActive(bool isActive);
    /// Lights the best-position mark if that is where the card stood when it was shown.
    void SetIsBestPositionMatch(POSITION_TYPE position);
    void SetGrayOut(bool isGrayOut) { ApplyGrayOut(isGrayOut); }

    // These two hold from the next `SetDisp` on.
    /// The decks that the ribbons tell of, in place of the main deck.
    void SetDeckList(optional<PtrList<IDeckData>> decks) { m_deckList = std::move(decks); }
    /// Which value the plate shows.
    void SetSortType(CardSortType type) { m_cardSortType = type; }

protected:
    void OnCreate() override;

private:
    void ShowRibbons(const CardData& card);
    void HideNewsAndRibbons();
    void ShowValue(CardSortType type, u32 value);

    Ref<SceneObject> m_newIconUI, m_deckRibbonUI, m_underRibbonUI, m_expeditionRibbonUI;
    Ref<Sprite> m_levelBaseUI, m_levelTitleUI;
    Ref<Label> m_levelLabelUI;
    Ref<SceneObject> m_keyIconUI;
    Ref<Sprite> m_bestPositionBaseUI, m_bestPositionIconUI, m_bestPositionMatchUI;
    Ref<SceneObject> m_supportCardIconUI;
    Ptr<CardData> m_data;
    optional<PtrList<IDeckData>> m_deckList;
    CardSortType m_cardSortType = CardSortType::LEVEL;
    KELM_MORE_FIELDS(CardIconBase, m_newIconUI, m_deckRibbonUI, m_underRibbonUI, m_expeditionRibbonUI,
                     m_levelBaseUI, m_levelTitleUI, m_levelLabelUI, m_keyIconUI, m_bestPositionBaseUI,
                     m_bestPositionIconUI, m_bestPositionMatchUI, m_supportCardIconUI)
};

} // namespace kelm
