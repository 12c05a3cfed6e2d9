/*
 * Draws the hand's cards from the deck, shades them by AP and passes accepted taps on to
 * `OnSelected`. The list hands its bindings to each display, which reads its slot only while
 * `m_isChangeing` is set and keeps that card through later redraws. `PlayChangeAnimation` sets the
 * flag again, the effect's common event redraws with the new card, and its end brings the counter
 * highlight back. `UpdateDispForAp` has to be called when AP or the appeal's state changes, since
 * `m_isValid`, which gates a button's highlight, is refreshed nowhere else.
 */
#include "live_kit/hud/appeal_hand.h"

#include "content/sound/se_player.h"
#include "core/names/live_atlas.h"
#include "core/random_utils.h"
#include "core/task.h"
#include "live_kit/hud/live_icons.h"
#include "live_kit/hud/live_number.h"
#include "live_rules/live_utils.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/gray_out.h"
#include "ui/effects/animation_players.h"
#include "ui/images/card_image.h"

namespace kelm {

KELM_COMPONENT(AppealInfoUI)
KELM_COMPONENT(AppealButtonUI)
KELM_COMPONENT(AppealButtonUIList)

ABILITY_TYPE AppealInfoUI::AbilityType() const {
    return m_data ? m_data->EffectiveAbility() : ABILITY_TYPE::NONE;
}

PARAM_TYPE AppealInfoUI::ParamType() const {
    return m_data ? ToParamType(AbilityType(), m_selectedType->Value()) : PARAM_TYPE::NONE;
}

string AppealInfoUI::GetSheetSpriteName(ABILITY_TYPE ability) const {
    return string(ToCardFrameSpriteName(ability));
}

string AppealInfoUI::GetAbilityIconSpriteName(ABILITY_TYPE ability) const {
    return AbilityIconSpriteName(ability, m_selectedType->Value());
}

string AppealInfoUI::AbilityIconSpriteName(ABILITY_TYPE ability, PARAM_TYPE selectedType) {
    if (ability != ABILITY_TYPE::SELECT) return string(ToIconTypeSpriteName(ability));
    constexpr PerParam<const char*> FOLLOWING{
        LiveAtlas::icon_type_none_vocal, LiveAtlas::icon_type_none_dance, LiveAtlas::icon_type_none_style};
    // Only a real param may index the table; while no target is chosen, the plain icon is shown.
    return IsParam(selectedType) ? FOLLOWING[selectedType] : LiveAtlas::icon_type_none;
}

void AppealInfoUI::OnBegin() {
    if (m_cardChangeEffectUI)
        m_cardChangeEffectUI->mOnCommon =
            Weak(this, [this] { AppealInfoUI::SetDisp(m_deckCardType, false); });
    if (m_counteValidEffectUI) {
        // Other methods light or darken the card by setting `m_isCounterValid`; these two events
        // turn that into the animation.
        m_isCounterValid.mChangedTrue = Weak(this, [this] { m_counteValidEffectUI->Play(); });
        m_isCounterValid.mChangedFalse = Weak(this, &AppealInfoUI::StopCounterValidEffect);
    }
}

void AppealInfoUI::OnDestroy() {
    if (m_cardChangeEffectUI) m_cardChangeEffectUI->mOnCommon = {};
    m_isCounterValid.mChangedTrue = m_isCounterValid.mChangedFalse = {};
    m_counterValidType->mChanged = {};
}

void AppealInfoUI::SetActive(bool isActive) {
    m_baseUI->SetAlpha(isActive ? 1 : 0);
}

void AppealInfoUI::UpdateDisp() {
    SetDisp(m_deckCardType, false);
}

// Without `isForce` this does nothing once a card is shown, so the hand can be redrawn after the
// deck has drawn and the old card still stays until its change effect hides it.
void AppealInfoUI::SetDisp(kelm::DeckCardType type, bool isForce) {
    if (!m_isChangeing && !isForce) return;
    SetActive(m_appealDeck != nullptr);
    if (!m_appealDeck) return;
    m_data = m_appealDeck->GetCard(type);
    SetActive(m_data != nullptr);
    if (!m_data) return;

    // Cleared only when a card was found: an empty slot leaves earlier with the flag still set, so
    // the next redraw looks again.
    m_isChangeing = false;
    m_idolCardUI->SetDispImpl(m_data->CardImageRimlessPath(), false);
    m_sheetUI->SetSpriteName(GetSheetSpriteName(AbilityType()));
    m_abilityIconUI->SetSpriteName(GetAbilityIconSpriteName(AbilityType()));
}

// Skips the `m_isChangeing` check, so a new target shows on a card that is already on display.
void AppealInfoUI::UpdateDispForIcon() {
    m_abilityIconUI->SetSpriteName(GetAbilityIconSpriteName(AbilityType()));
}

void AppealInfoUI::SetGrayOut(bool isGrayOut) {
    // The lookup is made once, even if it finds nothing.
    if (!std::exchange(m_isInit, true)) m_uiGrayOut = GetComponent<UIGrayOut>();
    if (!m_uiGrayOut) return;
    m_isGrayOut = isGrayOut;
    m_uiGrayOut->SetGrayOutInChildren(isGrayOut);
}

// One shared value for displays that are not bound yet, so the two param pointers can be read
// without a null check.
Selectable<PARAM_TYPE>& AppealInfoUI::NoParamType() {
    static Selectable<PARAM_TYPE> none{PARAM_TYPE::NONE};
    return none;
}

Ptr<ICardData> AppealInfoUI::GetMainCardData(const Ptr<AppealCardData>& card) const {
    if (!card || m_mainCardList.empty() || !card->IsUnder()) return nullptr;
    for (const Ptr<LiveCardData>& main : m_mainCardList)
        if (main->PositionType() == card->PositionType()) return main->CardData();
    return nullptr;
}

void AppealInfoUI::PlayChangeAnimation(Action<> onCompleted) {
    if (!m_cardChangeEffectUI) return onCompleted();
    m_isCounterValid.SetValue(false);
    // Must be set before the effect plays, or the redraw at its common event would return early
    // and keep the old card.
    m_isChangeing = true;
    m_isPlayingChangeEffect = true;
    m_cardChangeEffectUI->Play(Weak(this, [this, onCompleted] {
        // Cleared before the highlight is asked for, since `PlayCounterValidEffectImpl` refuses
        // while it is set. The call after it is virtual, so a button also checks `m_isValid`.
        m_isPlayingChangeEffect = false;
        PlayCounterValidEffect();
        onCompleted();
    }));
}

void AppealInfoUI::PlayCounterValidEffect() {
    PlayCounterValidEffectImpl(m_counterValidType->Value());
}

// `ParamType` is `NONE` without a card, so comparing alone would light an empty slot while there
// is nothing to counter; hence the first test.
void AppealInfoUI::PlayCounterValidEffectImpl(PARAM_TYPE type) {
    m_isCounterValid.SetValueIfNotEqual(type != PARAM_TYPE::NONE && !m_isPlayingChangeEffect &&
                                        type == ParamType());
}

void AppealInfoUI::StopCounterValidEffect() {
    if (m_counteValidEffectUI) m_counteValidEffectUI->Stop();
}

// The base goes first because it assigns the same event; the other way round, its handler would
// replace this one.
void AppealButtonUI::OnBegin() {
    AppealInfoUI::OnBegin();
    // The whole button is drawn again with the new card: its cost and power too.
    if (CardChangeEffect()) CardChangeEffect()->mOnCommon = Weak(this, [this] { SetDisp(m_apData); });
}

void AppealButtonUI::OnCreate() {
    // The lambda reads the member `CanReleased` at the time of the tap, so the list may assign it
    // after this runs.
    m_selectButton->mCanRelease = Weak(this, [this] { return CanReleased(); });
    m_selectButton->mReleased = Weak(this, [this] { Click(); });
    m_isValid.mChangedTrue = Weak(this, &AppealButtonUI::PlayCounterValidEffect);
}

void AppealButtonUI::OnDestroy() {
    AppealInfoUI::OnDestroy();
    OnReleased = {};
    CanReleased = CanUpdateFillAmount = {};
}

void AppealButtonUI::UpdateDisp() {
    SetDisp(m_apData);
}

// The base may keep its card, but cost, power and shade are still drawn again for it. A cost of 3
// with the default base name picks the sprite `number_3`.
void AppealButtonUI::SetDisp(const FloatValue* apData) {
    AppealInfoUI::SetDisp(DeckCardType(), false);
    m_apData = apData;
    if (!m_apData || !AppealData()) return;
    const AppealCardData& card = *AppealData();
    m_pointUI->SetSpriteName(m_numSpriteBaseName + std::to_string(card.ConsumptionAp()));
    const Ptr<ICardData> mainCard = GetMainCardData(AppealData());
    // An under card's power is worked out with the main card that performs it; if there is none,
    // with the owner's own card.
    const int attackPower =
        LiveUtils::CalcAttackPower(mainCard ? *mainCard : *card.Owner()->CardData(), *card.AppealMst());
    if (m_mainPosCardIconUI) m_mainPosCardIconUI->SetData(mainCard);
    if (m_EffectClassificationUI) m_EffectClassificationUI->SetType(card.AppealMst());
    if (m_attackPowerUI) m_attackPowerUI->SetValue(attackPower);
    SetDispForAp();
}

// With a cost of 4, 3 AP gives 1 - 0.75 = 0.25, and 6 AP is clamped to 0. A cost below 1 returns
// early, which also avoids dividing by zero; no card means full shade.
float AppealButtonUI::CalcFillAmount(float ap) const {
    if (!AppealData()) return 1;
    const auto cost = static_cast<float>(AppealData()->ConsumptionAp());
    return cost < 1 ? 0 : 1 - std::clamp(ap / cost, 0.f, 1.f);
}

void AppealButtonUI::SetDispForAp(const FloatValue&) {
    SetDispForAp();
}

void AppealButtonUI::SetDispForAp() {
    if (!m_apData) return;
    const float fill = CanUpdateFillAmount() ? CalcFillAmount(m_apData->Value()) : 1;
    // A card waiting to be replaced is left unshaded, whatever `fill` says. Once the new card is
    // read, the running change makes `CanUpdateFillAmount` say no, so it appears fully shaded
    // until the change ends.
    m_filterUI->SetFillAmount(IsChangeing() ? 0 : fill);
}

void AppealButtonUI::UpdateDispForAp() {
    SetDispForAp();
    // Turning true here fires `mChangedTrue`, which checks the counter highlight for a card that
    // has just become playable.
    m_isValid.SetValueIfNotEqual(CanReleased());
}

bool AppealButtonUI::Click() {
    // Asked here as well, because `ClickButton` and `RandomClickButton` come straight to this
    // method without passing the button event's `mCanRelease`.
    if (!CanReleased()) return false;
    SeTypeExt::Play(SeType::LIVE_EXECUTE_APPEAL);
    OnReleased(DeckCardType());
    return true;
}

void AppealButtonUI::PlayCounterValidEffect() {
    // Uses the answer stored by the last `UpdateDispForAp`, not a fresh one; a card that could not
    // be played then goes dark even if its param would counter.
    if (m_isValid.Value()) return AppealInfoUI::PlayCounterValidEffect();
    m_isCounterValid.SetValue(false);
}

void AppealButtonUIList::OnCreate() {
    for (const Ref<AppealButtonUI>& button : m_buttonUIList) {
        button->OnReleased = Weak(this, [this](DeckCardType slot) { OnSelected(slot); });
        // Checks the change flag first, so during a change every button refuses, not just the one
        // being replaced.
        button->CanReleased = Weak(
            this, [this, button] { return !IsPlayingChangeEffect() && CanRequest(button->AppealData()); });
        button->CanUpdateFillAmount =
            Weak(this, [this] { return !IsPlayingChangeEffect() && !m_isAppeal->Value(); });
    }
    // The list's own `SetGrayOut` goes through the buttons only, so the next card keeps this look.
    m_nextAppealInfoUI->SetGrayOut(true);
}

const SelectableBool& AppealButtonUIList::NoAppeal() {
    static const SelectableBool none{false};
    return none;
}

void AppealButtonUIList::SetAppealChecker(const SelectableBool* isAppeal) {
    m_isAppeal = isAppeal ? isAppeal : &NoAppeal();
}

void AppealButtonUIList::SetStateManager(const Selectable<PARAM_TYPE>& selectedType,
                                         Selectable<PARAM_TYPE>& counterValidType) {
    ForEachCard([&](AppealInfoUI& card) { card.SetStateManager(selectedType, counterValidType); });
}

void AppealButtonUIList::SetMainCardList(const List<Ptr<LiveCardData>>& cards) {
    ForEachCard([&](AppealInfoUI& card) { card.SetMainCardList(cards); });
}

void AppealButtonUIList::SetAppealDeck(const Ptr<AppealDeckData>& deck) {
    ForEachCard([&](AppealInfoUI& card) { card.SetAppealDeck(deck); });
}

// Reads the deck and the main cards at once, which is why they have to be bound before it.
void AppealButtonUIList::SetDisp(const FloatValue& apData) {
    for (const Ref<AppealButtonUI>& button : m_buttonUIList) button->SetDisp(&apData);
    m_nextAppealInfoUI->SetDisp(DeckCardType::NEXT, false);
}

void AppealButtonUIList::ForEachCard(const Func<void(AppealInfoUI&)>& operation) {
    for (const Ref<AppealButtonUI>& button : m_buttonUIList) operation(*button);
    operation(*m_nextAppealInfoUI);
}

void AppealButtonUIList::UpdateDisp() {
    // `UpdateDisp` is virtual: a button redraws its cost, power and shade too, the next card only
    // its picture, frame and icon.
    ForEachCard([](AppealInfoUI& card) { card.UpdateDisp(); });
}

void AppealButtonUIList::UpdateDispForCardIcon() {
    ForEachCard([](AppealInfoUI& card) { card.UpdateDispForIcon(); });
}

void AppealButtonUIList::PlayCounterValidEffect() {
    ForEachCard([](AppealInfoUI& card) { card.PlayCounterValidEffect(); });
}

void AppealButtonUIList::StopCounterValidEffect() {
    ForEachCard([](AppealInfoUI& card) { card.StopCounterValidEffect(); });
}

void AppealButtonUIList::UpdateDispForAp() {
    for (const Ref<AppealButtonUI>& button : m_buttonUIList) button->UpdateDispForAp();
}

void AppealButtonUIList::SetGrayOut(const Func<bool(DeckCardType)>& isGrayOut) {
    for (const Ref<AppealButtonUI>& button : m_buttonUIList)
        if (button->AppealData()) button->SetGrayOut(isGrayOut(button->DeckCardType()));
}

List<Ref<AppealInfoUI>>
AppealButtonUIList::GetButtonUIList(const Func<bool(const AppealInfoUI&)>& predicate) const {
    List<Ref<AppealInfoUI>> found;
    for (const Ref<AppealButtonUI>& button : m_buttonUIList)
        if (predicate(*button)) found.push_back(button);
    return found;
}

Ref<AppealButtonUI> AppealButtonUIList::FindButton(DeckCardType slot) const {
    for (const Ref<AppealButtonUI>& button : m_buttonUIList)
        if (button->DeckCardType() == slot) return button;
    return nullptr;
}

// Looks at the grey state alone; whether a tap would be accepted is decided in `Click`.
bool AppealButtonUIList::IsEnable(DeckCardType slot) const {
    const Ref<AppealButtonUI> button = FindButton(slot);
    return button && !button->IsGrayOut();
}

bool AppealButtonUIList::ClickButton(DeckCardType slot) {
    const Ref<AppealButtonUI> button = FindButton(slot);
    return button && button->Click();
}

// May return false even with cards to choose from: the filter looks at card, AP binding and grey
// state, while `Click` still asks `CanReleased`. With none eligible, no random number is drawn.
bool AppealButtonUIList::RandomClickButton() {
    const List<Ref<AppealButtonUI>> eligible = FindAll(m_buttonUIList, [](const Ref<AppealButtonUI>& button) {
        return button->HasData() && !button->IsGrayOut();
    });
    return !eligible.empty() && eligible[RandomUtils::Range(0, eligible.Count())]->Click();
}

void AppealButtonUIList::PlayChangeCaedAnimation(DeckCardType slot) {
    const Ref<AppealButtonUI> button = FindButton(slot);
    // Leaves before the flag is set; otherwise no callback would clear it and the hand would stay
    // locked.
    if (!button) return;
    m_isPlayingChangeEffect.SetValue(true);
    MultiTask change{Weak(button, &AppealInfoUI::PlayChangeAnimation),
                     Weak(m_nextAppealInfoUI, &AppealInfoUI::PlayChangeAnimation)};
    change.Play(Weak(this, [this] {
        // Has to come before `UpdateDispForAp`, as `CanReleased` and `CanUpdateFillAmount` both
        // say no while it is set.
        m_isPlayingChangeEffect.SetValue(false);
        UpdateDispForAp(); // A short appeal may be over already, and nothing else would lift the shade.
    }));
}

} // namespace kelm
