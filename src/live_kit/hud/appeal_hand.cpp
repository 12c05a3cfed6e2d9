#include "live_kit/hud/appeal_hand.h"

#include "content/bundles/card_image_loader.h"
#include "content/sound/se_player.h"
#include "core/names/live_atlas.h"
#include "core/task.h"
#include "live_kit/hud/live_icons.h"
#include "live_kit/hud/live_number.h"
#include "live_rules/live_utils.h"
#include "master/texts/enum_string.h"
#include "platform/scene/random.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/gray_out.h"
#include "ui/effects/animation_players.h"

namespace kelm {

KELM_COMPONENT(AppealInfoUI)
KELM_COMPONENT(AppealButtonUI)
KELM_COMPONENT(AppealButtonUIList)

PARAM_TYPE AppealInfoUI::ParamType() const {
    return m_data ? ToParamType(m_data->EffectiveAbility(), m_state->SelectedType()) : PARAM_TYPE::NONE;
}

string AppealInfoUI::GetSheetSpriteName(ABILITY_TYPE ability) {
    return string(ToCardFrameSpriteName(ability));
}

string AppealInfoUI::GetAbilityIconSpriteName(ABILITY_TYPE ability, PARAM_TYPE selectedType) {
    if (ability != ABILITY_TYPE::SELECT) return string(ToIconTypeSpriteName(ability));
    constexpr PerParam<const char*> FOLLOWING{
        LiveAtlas::icon_type_none_vocal, LiveAtlas::icon_type_none_dance, LiveAtlas::icon_type_none_style};
    return IsParam(selectedType) ? FOLLOWING[selectedType] : LiveAtlas::icon_type_none;
}

void AppealInfoUI::SetActive(bool isActive) {
    m_baseUI->SetAlpha(isActive ? 1 : 0);
}

void AppealInfoUI::UpdateDisp() {
    SetDisp(m_deckCardType, false);
}

void AppealInfoUI::SetDisp(DeckCardType type, bool isForce) {
    if (!m_isChangeing && !isForce) return;
    SetActive(m_state->Deck != nullptr);
    if (!m_state->Deck) return;
    m_data = m_state->Deck->GetCard(type);
    SetActive(m_data != nullptr);
    if (!m_data) return;

    m_isChangeing = false;
    CardImageLoader::Load(this, m_data->Owner()->CardImageRimlessPath(), false,
                          Weak(this, [this, card = m_data](const Ptr<Texture>& picture) {
                              if (card == m_data) m_idolCardUI->SetTexture(picture);
                          }));
    m_sheetUI->SetSpriteName(GetSheetSpriteName(m_data->EffectiveAbility()));
    UpdateDispForIcon();
}

void AppealInfoUI::UpdateDispForIcon() {
    if (!m_data) return;
    m_abilityIconUI->SetSpriteName(
        GetAbilityIconSpriteName(m_data->EffectiveAbility(), m_state->SelectedType()));
}

void AppealInfoUI::SetGrayOut(bool isGrayOut) {
    if (!std::exchange(m_isInit, true)) m_uiGrayOut = GetComponent<UIGrayOut>();
    if (!m_uiGrayOut) return;
    m_isGrayOut = isGrayOut;
    m_uiGrayOut->SetGrayOutInChildren(isGrayOut);
}

void AppealInfoUI::PlayChangeAnimation(Action<> onCompleted) {
    if (!m_cardChangeEffectUI) return onCompleted();
    SetCounterValid(false);
    m_isChangeing = true;
    m_isPlayingChangeEffect = true;
    m_cardChangeEffectUI->Play(Weak(this, [this, onCompleted] {
        m_isPlayingChangeEffect = false;
        PlayCounterValidEffect();
        onCompleted();
    }));
}

bool AppealInfoUI::CanCounter() const {
    const PARAM_TYPE type = m_state->CounterValidType();
    return type != PARAM_TYPE::NONE && !m_isPlayingChangeEffect && type == ParamType();
}

void AppealInfoUI::PlayCounterValidEffect() {
    SetCounterValid(CanCounter());
}

void AppealInfoUI::SetCounterValid(bool isValid) {
    if (std::exchange(m_isCounterValid, isValid) == isValid) return;
    isValid ? PlayIfNotNull(m_counteValidEffectUI) : StopCounterValidEffect();
}

void AppealInfoUI::StopCounterValidEffect() {
    if (m_counteValidEffectUI) m_counteValidEffectUI->Stop();
}

void AppealInfoUI::OnCreate() {
    // A button's override redraws it whole, cost and power with the card.
    if (m_cardChangeEffectUI) m_cardChangeEffectUI->mOnCommon = Weak(this, &AppealInfoUI::UpdateDisp);
}

void AppealButtonUI::OnCreate() {
    AppealInfoUI::OnCreate();
    m_selectButton->mCanRelease = Weak(this, [this] { return CanReleased(); });
    m_selectButton->mReleased = Weak(this, [this] { Click(); });
}

Ptr<ICardData> AppealButtonUI::GetMainCardData() const {
    if (!AppealData()->IsUnder()) return nullptr;
    for (const Ptr<LiveCardData>& card : State().MainCards)
        if (card && card->PositionType() == AppealData()->PositionType()) return card->CardData();
    return nullptr;
}

void AppealButtonUI::UpdateDisp() {
    AppealInfoUI::UpdateDisp();
    if (!HasData()) return;
    const AppealCardData& card = *AppealData();
    const Ptr<ICardData> mainCard = GetMainCardData();
    m_pointUI->SetSpriteName(m_numSpriteBaseName + std::to_string(card.ConsumptionAp()));
    if (m_mainPosCardIconUI) m_mainPosCardIconUI->SetData(mainCard);
    if (m_EffectClassificationUI) m_EffectClassificationUI->SetType(card.AppealMst());
    if (m_attackPowerUI) {
        m_attackPowerUI->SetValue(
            LiveUtils::CalcAttackPower(mainCard ? *mainCard : *card.Owner()->CardData(), *card.AppealMst()));
    }
    SetDispForAp();
}

float AppealButtonUI::CalcFillAmount(float ap) const {
    if (!AppealData()) return 1;
    const auto cost = static_cast<float>(AppealData()->ConsumptionAp());
    return cost < 1 ? 0 : 1 - std::clamp(ap / cost, 0.f, 1.f);
}

void AppealButtonUI::SetDispForAp() {
    if (!State().Ap) return;
    const float fill = CanUpdateFillAmount() ? CalcFillAmount(State().Ap->Value()) : 1;
    m_filterUI->SetFillAmount(IsChangeing() ? 0 : fill);
}

void AppealButtonUI::UpdateDispForAp() {
    SetDispForAp();
    const bool wasValid = std::exchange(m_isValid, CanReleased());
    if (m_isValid && !wasValid) PlayCounterValidEffect();
}

bool AppealButtonUI::Click() {
    if (!CanReleased()) return false;
    SeTypeExt::Play(SeType::LIVE_EXECUTE_APPEAL);
    OnReleased(Slot());
    return true;
}

void AppealButtonUIList::OnCreate() {
    for (const Ref<AppealButtonUI>& button : m_buttonUIList) {
        button->OnReleased = Weak(this, [this](DeckCardType slot) { OnSelected(slot); });
        button->CanReleased = Weak(this, [this, button] {
            return !m_isPlayingChangeEffect && button->AppealData() && CanRequest(*button->AppealData());
        });
        button->CanUpdateFillAmount =
            Weak(this, [this] { return !m_isPlayingChangeEffect && !(m_isAppeal && m_isAppeal->Value()); });
    }
    m_nextAppealInfoUI->SetGrayOut(true);
}

void AppealButtonUIList::SetStateManager(Func<PARAM_TYPE()> selectedType,
                                         Func<PARAM_TYPE()> counterValidType) {
    m_state->SelectedType = std::move(selectedType);
    m_state->CounterValidType = std::move(counterValidType);
}

void AppealButtonUIList::SetDisp(const FloatValue& ap) {
    m_state->Ap = &ap;
    for (const Ref<AppealButtonUI>& button : m_buttonUIList) button->SetState(m_state);
    m_nextAppealInfoUI->SetState(m_state);
    UpdateDisp();
}

void AppealButtonUIList::ForEachCard(void (AppealInfoUI::*operation)()) {
    for (const Ref<AppealButtonUI>& button : m_buttonUIList) std::invoke(operation, *button);
    std::invoke(operation, *m_nextAppealInfoUI);
}

void AppealButtonUIList::UpdateDisp() {
    ForEachCard(&AppealInfoUI::UpdateDisp);
}

void AppealButtonUIList::UpdateDispForCardIcon() {
    ForEachCard(&AppealInfoUI::UpdateDispForIcon);
}

void AppealButtonUIList::PlayCounterValidEffect() {
    ForEachCard(&AppealInfoUI::PlayCounterValidEffect);
}

void AppealButtonUIList::StopCounterValidEffect() {
    ForEachCard(&AppealInfoUI::StopCounterValidEffect);
}

void AppealButtonUIList::UpdateDispForAp() {
    for (const Ref<AppealButtonUI>& button : m_buttonUIList) button->UpdateDispForAp();
}

void AppealButtonUIList::SetGrayOut(const Func<bool(DeckCardType)>& isGrayOut) {
    for (const Ref<AppealButtonUI>& button : m_buttonUIList)
        if (button->AppealData()) button->SetGrayOut(isGrayOut(button->Slot()));
}

void AppealButtonUIList::SetGrayOutAll(bool isGrayOut) {
    SetGrayOut([isGrayOut](DeckCardType) { return isGrayOut; });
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
        if (button->Slot() == slot) return button;
    return nullptr;
}

bool AppealButtonUIList::IsEnable(DeckCardType slot) const {
    const Ref<AppealButtonUI> button = FindButton(slot);
    return button && !button->IsGrayOut();
}

bool AppealButtonUIList::ClickButton(DeckCardType slot) {
    const Ref<AppealButtonUI> button = FindButton(slot);
    return button && button->Click();
}

bool AppealButtonUIList::RandomClickButton(RandomGenerator& dice) {
    const List<Ref<AppealButtonUI>> eligible = FindAll(m_buttonUIList, [](const Ref<AppealButtonUI>& button) {
        return button->HasData() && !button->IsGrayOut();
    });
    return !eligible.empty() && eligible[dice.Range(0, eligible.Count())]->Click();
}

void AppealButtonUIList::PlayChangeCaedAnimation(DeckCardType slot) {
    const Ref<AppealButtonUI> button = FindButton(slot);
    if (!button) return;
    m_isPlayingChangeEffect = true;
    MultiTask change{Weak(button, &AppealInfoUI::PlayChangeAnimation),
                     Weak(m_nextAppealInfoUI, &AppealInfoUI::PlayChangeAnimation)};
    change.Play(Weak(this, [this] {
        m_isPlayingChangeEffect = false;
        UpdateDispForAp(); // A short appeal may be over already, and nothing else would lift the shade.
    }));
}

} // namespace kelm
