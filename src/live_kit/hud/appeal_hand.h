#pragma once

#include "core/bounded_value.h"
#include "core/scene/cachable_behaviour.h"
#include "core/selectable.h"
#include "live_rules/appeal_deck.h"
#include "platform/scene/component.h"

// The row of appeal cards. It holds no rules: the live's screen binds its data, says which card may be played
// and tells it when something has changed. Its piece is `AppealHand` in Layouts/Live/hand.xml.
namespace kelm {

class AnimeEventHandler;
class LiveAppealEffectClassificationUI;
class MainPosCardIconUI;
class Picture;
class Sprite;
class UIButtonEvent;
class UILiveNumber;
class UIGrayOut;
class Widget;

/// What all cards of a hand read.
struct AppealHandState {
    Ptr<AppealDeckData> Deck;
    List<Ptr<LiveCardData>> MainCards;
    const FloatValue* Ap = nullptr;
    /// The player's target, and the param that would counter the rival now. Unset, they are `NONE`.
    Func<PARAM_TYPE()> SelectedType, CounterValidType;
};

/// Shows the card of one slot. It keeps that card, whatever the deck does, until its change animation hides
/// it.
class AppealInfoUI : public CachableBehaviour {
public:
    DeckCardType Slot() const { return m_deckCardType; }
    /// Empty while the slot is.
    const Ptr<AppealCardData>& AppealData() const { return m_data; }
    /// What the card would be played on; `NONE` for a card on all params.
    PARAM_TYPE ParamType() const;
    bool IsGrayOut() const { return m_isGrayOut; }
    bool IsNotGrayOut() const { return !m_isGrayOut; }
    bool IsCounterValid() const { return m_isCounterValid; }
    /// The next redraw reads the slot again.
    bool IsChangeing() const { return m_isChangeing; }
    bool IsNotChangeing() const { return !m_isChangeing; }
    bool IsPlayingChangeEffect() const { return m_isPlayingChangeEffect; }
    bool IsNotPlayingChangeEffect() const { return !m_isPlayingChangeEffect; }

    void SetState(Ptr<AppealHandState> state) { m_state = std::move(state); }
    /// Reads the slot from the deck, if the display waits for a card or `isForce` is set.
    void SetDisp(DeckCardType type, bool isForce);
    virtual void UpdateDisp();
    /// Shows or hides the card by its base's alpha.
    void SetActive(bool isActive);
    /// The frame of a card of that ability.
    static string GetSheetSpriteName(ABILITY_TYPE ability);
    /// Its ability's icon; a card of the player's choice shows the chosen target's.
    static string GetAbilityIconSpriteName(ABILITY_TYPE ability, PARAM_TYPE selectedType);
    void UpdateDispForIcon();
    /// Through the `UIGrayOut` on the display's own object, to it and every one below; without one it does
    /// nothing, and the state stays as it was. `ClickButton` still plays a grey card.
    void SetGrayOut(bool isGrayOut);
    void PlayChangeAnimation(Action<> onCompleted);
    /// Lights up if playing the card now would be a counter, and goes dark if not.
    void PlayCounterValidEffect();
    void StopCounterValidEffect();

protected:
    void OnCreate() override;
    virtual bool CanCounter() const;
    const AppealHandState& State() const { return *m_state; }

private:
    void SetCounterValid(bool isValid);

    Ref<Widget> m_baseUI;
    DeckCardType m_deckCardType = DeckCardType::NEXT;
    Ref<Sprite> m_abilityIconUI, m_sheetUI;
    Ref<Picture> m_idolCardUI;
    /// Its first common event must come while it hides the card.
    OptionalRef<AnimeEventHandler> m_cardChangeEffectUI;
    OptionalRef<AnimeEventHandler> m_counteValidEffectUI;

    Ptr<AppealHandState> m_state = New<AppealHandState>();
    Ptr<AppealCardData> m_data;
    /// Set once `m_uiGrayOut` has been looked up.
    bool m_isInit = false;
    bool m_isGrayOut = false;
    Ref<UIGrayOut> m_uiGrayOut;
    bool m_isCounterValid = false;
    /// The next redraw reads the slot again.
    bool m_isChangeing = true;
    bool m_isPlayingChangeEffect = false;
    KELM_FIELDS(m_baseUI, m_deckCardType, m_abilityIconUI, m_sheetUI, m_idolCardUI, m_cardChangeEffectUI,
                m_counteValidEffectUI)
};

/// A card that can be played, with its cost and power, under a shade that recedes as AP builds up.
class AppealButtonUI : public AppealInfoUI {
public:
    Action<DeckCardType> OnReleased;
    /// Unset, these two say no.
    Func<bool()> CanReleased, CanUpdateFillAmount;

    bool HasData() const { return AppealData() && State().Ap; }
    void UpdateDisp() override;
    void UpdateDispForAp();
    /// The share of the card's cost that is still missing.
    float CalcFillAmount(float ap) const;
    /// As a tap. False if it was refused.
    bool Click();

private:
    void OnCreate() override;
    bool CanCounter() const override { return m_isValid && AppealInfoUI::CanCounter(); }
    void SetDispForAp();
    /// Who performs an under card's appeal; empty for any other.
    Ptr<ICardData> GetMainCardData() const;

    Ref<UIButtonEvent> m_selectButton;
    Ref<Sprite> m_filterUI, m_pointUI;
    OptionalRef<MainPosCardIconUI> m_mainPosCardIconUI;
    OptionalRef<LiveAppealEffectClassificationUI> m_EffectClassificationUI;
    OptionalRef<UILiveNumber> m_attackPowerUI;
    string m_numSpriteBaseName = "number_";
    bool m_isValid = false;
    KELM_MORE_FIELDS(AppealInfoUI, m_selectButton, m_filterUI, m_pointUI, m_mainPosCardIconUI,
                     m_EffectClassificationUI, m_attackPowerUI, m_numSpriteBaseName)
};

/// The four cards of the hand, and the one that comes next.
class AppealButtonUIList : public Component {
public:
    /// A tap was accepted.
    Action<DeckCardType> OnSelected;
    /// Whether a card may be played now. Unset, none may.
    Func<bool(const AppealCardData&)> CanRequest;

    // Binding, of which `SetDisp` comes last. The flag and the AP value must outlive the hand's use.
    /// While the flag is set, all cards are shaded.
    void SetAppealChecker(const SelectableBool& isAppeal) { m_isAppeal = &isAppeal; }
    void SetStateManager(Func<PARAM_TYPE()> selectedType, Func<PARAM_TYPE()> counterValidType);
    void SetMainCardList(List<Ptr<LiveCardData>> cards) { m_state->MainCards = std::move(cards); }
    void SetAppealDeck(Ptr<AppealDeckData> deck) { m_state->Deck = std::move(deck); }
    void SetDisp(const FloatValue& ap);

    void UpdateDisp();
    void UpdateDispForAp();
    void UpdateDispForCardIcon();
    /// Gives or takes the grey look of the buttons that hold a card.
    void SetGrayOut(const Func<bool(DeckCardType)>& isGrayOut);
    void SetGrayOutAll(bool isGrayOut);
    bool IsEnable(DeckCardType slot) const;

    // As a tap. False if it was refused.
    bool ClickButton(DeckCardType slot);
    /// On one of the cards that are not grey, drawn from `dice`, the live's generator.
    bool RandomClickButton(RandomGenerator& dice);

    /// Call it once the deck has drawn. No card can be played meanwhile.
    void PlayChangeCaedAnimation(DeckCardType slot);
    bool IsPlayingChangeEffect() const { return m_isPlayingChangeEffect; }
    void PlayCounterValidEffect();
    void StopCounterValidEffect();

    const List<Ref<AppealButtonUI>>& ButtonList() const { return m_buttonUIList; }
    /// Those that `predicate` accepts, in order.
    List<Ref<AppealInfoUI>> GetButtonUIList(const Func<bool(const AppealInfoUI&)>& predicate) const;
    const Ref<AppealInfoUI>& NextAppealInfoUI() const { return m_nextAppealInfoUI; }

private:
    void OnCreate() override;
    Ref<AppealButtonUI> FindButton(DeckCardType slot) const;
    /// The buttons, then the next card.
    void ForEachCard(void (AppealInfoUI::*operation)());

    List<Ref<AppealButtonUI>> m_buttonUIList;
    Ref<AppealInfoUI> m_nextAppealInfoUI;
    Ptr<AppealHandState> m_state = New<AppealHandState>();
    const SelectableBool* m_isAppeal = nullptr;
    bool m_isPlayingChangeEffect = false;
    KELM_FIELDS(m_buttonUIList, m_nextAppealInfoUI)
};

} // namespace kelm
