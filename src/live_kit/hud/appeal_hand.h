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
class UICardImage;
class UILiveNumber;
class UIGrayOut;
class Widget;

/// Shows the card of one slot. It keeps that card, whatever the deck does, until its change animation hides
/// it. The deck, the main cards and the two params are the live's, which keeps them while the hand is shown.
class AppealInfoUI : public CachableBehaviour {
public:
    /// The next redraw reads the slot again.
    bool IsChangeing() const { return m_isChangeing; }
    bool IsNotChangeing() const { return !m_isChangeing; }
    bool IsPlayingChangeEffect() const { return m_isPlayingChangeEffect; }
    bool IsNotPlayingChangeEffect() const { return !m_isPlayingChangeEffect; }
    bool IsGrayOut() const { return m_isGrayOut; }
    bool IsNotGrayOut() const { return !m_isGrayOut; }
    bool IsCounterValid() const { return m_isCounterValid.Value(); }
    /// Empty while the slot is.
    const Ptr<AppealCardData>& AppealData() const { return m_data; }
    kelm::DeckCardType DeckCardType() const { return m_deckCardType; }
    /// `NONE` without a card.
    ABILITY_TYPE AbilityType() const;
    /// What the card would be played on; `NONE` for a card on all params.
    PARAM_TYPE ParamType() const;

    /// Reads the slot from the deck, if the display waits for a card or `isForce` is set.
    void SetDisp(kelm::DeckCardType type, bool isForce);
    virtual void UpdateDisp();
    /// Shows or hides the card by its base's alpha.
    void SetActive(bool isActive);
    /// Through the `UIGrayOut` on the display's own object, to it and every one below; without one it does
    /// nothing, and the state stays as it was. `ClickButton` still plays a grey card.
    void SetGrayOut(bool isGrayOut);
    void SetAppealDeck(Ptr<AppealDeckData> deck) { m_appealDeck = std::move(deck); }
    void SetMainCardList(List<Ptr<LiveCardData>> cards) { m_mainCardList = std::move(cards); }
    /// The player's target and the param that would counter the rival now, in place of the display's own,
    /// which hold `NONE`. The display's end drops the counter param's change event.
    void SetStateManager(const Selectable<PARAM_TYPE>& selectedType,
                         Selectable<PARAM_TYPE>& counterValidType) {
        m_selectedType = &selectedType;
        m_counterValidType = &counterValidType;
    }
    void UpdateDispForIcon();
    /// Who performs an under card's appeal: the first main card of its position; empty for any other card.
    Ptr<ICardData> GetMainCardData(const Ptr<AppealCardData>& card) const;
    void PlayChangeAnimation(Action<> onCompleted);
    /// Lights up if playing the card now would be a counter, and goes dark if not.
    virtual void PlayCounterValidEffect();
    void PlayCounterValidEffectImpl(PARAM_TYPE type);
    /// Stops the highlight's animation only.
    void StopCounterValidEffect();
    /// The frame of a card of that ability.
    virtual string GetSheetSpriteName(ABILITY_TYPE ability) const;
    /// Its ability's icon; a card of the player's choice shows the chosen target's.
    virtual string GetAbilityIconSpriteName(ABILITY_TYPE ability) const;
    static string AbilityIconSpriteName(ABILITY_TYPE ability, PARAM_TYPE selectedType);

protected:
    /// Binds the change effect's common event to the redraw of its slot, and the highlight to the counter
    /// flag.
    void OnBegin() override;
    void OnDestroy() override;
    const OptionalRef<AnimeEventHandler>& CardChangeEffect() const { return m_cardChangeEffectUI; }

private:
    static Selectable<PARAM_TYPE>& NoParamType();

    Ref<Widget> m_baseUI;
    kelm::DeckCardType m_deckCardType = kelm::DeckCardType::NEXT;
    Ref<Sprite> m_abilityIconUI, m_sheetUI;
    Ref<UICardImage> m_idolCardUI;
    /// Its first common event must come while it hides the card.
    OptionalRef<AnimeEventHandler> m_cardChangeEffectUI;
    OptionalRef<AnimeEventHandler> m_counteValidEffectUI;

    /// Set once `m_uiGrayOut` has been looked up.
    bool m_isInit = false;
    bool m_isGrayOut = false;
    Ref<UIGrayOut> m_uiGrayOut;

protected:
    SelectableBool m_isCounterValid;

private:
    /// Until the live's are bound, a type that stays `NONE`.
    Selectable<PARAM_TYPE>* m_counterValidType = &NoParamType();
    const Selectable<PARAM_TYPE>* m_selectedType = &NoParamType();
    Ptr<AppealCardData> m_data;
    Ptr<AppealDeckData> m_appealDeck;
    List<Ptr<LiveCardData>> m_mainCardList;
    bool m_isChangeing = true;
    bool m_isPlayingChangeEffect = false;
    KELM_FIELDS(m_baseUI, m_deckCardType, m_abilityIconUI, m_sheetUI, m_idolCardUI, m_cardChangeEffectUI,
                m_counteValidEffectUI)
};

/// A card that can be played, with its cost and power, under a shade that recedes as AP builds up.
class AppealButtonUI : public AppealInfoUI {
public:
    Action<kelm::DeckCardType> OnReleased;
    /// Unset, these two say no.
    Func<bool()> CanReleased, CanUpdateFillAmount;

    bool HasData() const { return AppealData() && m_apData; }
    /// Redraws with the player's AP value, which must outlive the button's use; without one it stops after
    /// the card.
    void SetDisp(const FloatValue* apData);
    /// `SetDisp` with its own AP value.
    void UpdateDisp() override;
    /// Reads the bound AP value, not the one given.
    void SetDispForAp(const FloatValue& apData);
    /// The share of the card's cost that is still missing.
    float CalcFillAmount(float ap) const;
    void UpdateDispForAp();
    /// As a tap. False if it was refused.
    bool Click();
    void PlayCounterValidEffect() override;

private:
    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;
    void SetDispForAp();

    Ref<UIButtonEvent> m_selectButton;
    Ref<Sprite> m_filterUI, m_pointUI;
    OptionalRef<MainPosCardIconUI> m_mainPosCardIconUI;
    OptionalRef<LiveAppealEffectClassificationUI> m_EffectClassificationUI;
    string m_numSpriteBaseName = "number_";
    OptionalRef<UILiveNumber> m_attackPowerUI;
    const FloatValue* m_apData = nullptr;
    /// Whether it may be released now; it lights the highlight up when it becomes so.
    SelectableBool m_isValid;
    KELM_MORE_FIELDS(AppealInfoUI, m_selectButton, m_filterUI, m_pointUI, m_mainPosCardIconUI,
                     m_EffectClassificationUI, m_numSpriteBaseName, m_attackPowerUI)
};

/// The four cards of the hand, and the one that comes next.
class AppealButtonUIList : public Component {
public:
    /// A tap was accepted.
    Action<DeckCardType> OnSelected;
    /// Whether a card may be played now. Unset, none may.
    Func<bool(const Ptr<AppealCardData>&)> CanRequest;

    bool IsPlayingChangeEffect() const { return m_isPlayingChangeEffect.Value(); }
    bool IsNotPlayingChangeEffect() const { return !IsPlayingChangeEffect(); }
    const List<Ref<AppealButtonUI>>& ButtonList() const { return m_buttonUIList; }
    const Ref<AppealInfoUI>& NextAppealInfoUI() const { return m_nextAppealInfoUI; }

    // Binding, of which `SetDisp` comes last. What is bound must outlive the hand's use.
    /// While the flag is set, all cards are shaded. Without one, a flag of the hand's own that stays false.
    void SetAppealChecker(const SelectableBool* isAppeal);
    void SetStateManager(const Selectable<PARAM_TYPE>& selectedType,
                         Selectable<PARAM_TYPE>& counterValidType);
    void SetMainCardList(const List<Ptr<LiveCardData>>& cards);
    void SetAppealDeck(const Ptr<AppealDeckData>& deck);
    void SetDisp(const FloatValue& apData);

    void UpdateDisp();
    void UpdateDispForAp();
    void UpdateDispForCardIcon();
    /// Gives or takes the grey look of the buttons that hold a card.
    void SetGrayOut(const Func<bool(DeckCardType)>& isGrayOut);
    bool IsEnable(DeckCardType slot) const;

    // As a tap. False if it was refused.
    bool ClickButton(DeckCardType slot);
    /// On one of the cards that are not grey, drawn from the game's random source.
    bool RandomClickButton();

    /// Those that `predicate` accepts, in order.
    List<Ref<AppealInfoUI>> GetButtonUIList(const Func<bool(const AppealInfoUI&)>& predicate) const;
    /// Call it once the deck has drawn. No card can be played meanwhile.
    void PlayChangeCaedAnimation(DeckCardType slot);
    void PlayCounterValidEffect();
    void StopCounterValidEffect();

private:
    void OnCreate() override;
    void OnDestroy() override {
        OnSelected = {};
        CanRequest = {};
    }
    Ref<AppealButtonUI> FindButton(DeckCardType slot) const;
    /// The buttons, then the next card.
    void ForEachCard(const Func<void(AppealInfoUI&)>& operation);
    static const SelectableBool& NoAppeal();

    List<Ref<AppealButtonUI>> m_buttonUIList;
    Ref<AppealInfoUI> m_nextAppealInfoUI;
    /// Until the live's is bound, a flag that stays false.
    const SelectableBool* m_isAppeal = &NoAppeal();
    SelectableBool m_isPlayingChangeEffect;
    KELM_FIELDS(m_buttonUIList, m_nextAppealInfoUI)
};

} // namespace kelm
