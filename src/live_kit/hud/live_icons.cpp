/*
 * Turns cards, appeal classes and effects into sprite names, and shows or hides the icons to
 * match. For effects, the list drops repeats and hands one record to each slot, and the slot picks
 * its sprites, caption place and animation. Missing data takes the same route as real data: it
 * reaches the icon as null, which then hides or shows the sprite named "none".
 */
#include "live_kit/hud/live_icons.h"

#include "core/names/live_atlas.h"
#include "core/sequence.h"

#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/info_bar.h"
#include "ui/effects/animation_players.h"

namespace kelm {

KELM_COMPONENT(LiveCardIconUI)
KELM_COMPONENT(MainPosCardIconUI)
KELM_COMPONENT(LiveAppealEffectClassificationUI)
KELM_COMPONENT(EffectIconUI)
KELM_COMPONENT(ActiveLiveEffectListUI)

string LiveCardIconUI::GetIconSpriteName(const Ptr<ICardData>& card) {
    if (!card) return "none";
    // Card 12 gives "awake_12" once awaked and "12" before.
    return (card->IsAwaked() ? "awake_" : "") + std::to_string(card->CardId());
}

void LiveCardIconUI::SetData(const Ptr<ICardData>& card) {
    m_cardIconUI->SetSpriteName(GetIconSpriteName(card));
}

void MainPosCardIconUI::SetData(const Ptr<ICardData>& card) {
    m_cardIconUI->SetData(card);
    // Hides by alpha, so the object stays active. Without a `m_baseUI` nothing is hidden, and the
    // icon just shows "none".
    SetAlpha(card != nullptr);
}

void MainPosCardIconUI::SetAlpha(bool isShow) {
    if (m_baseUI) m_baseUI->SetAlpha(isShow ? 1 : 0);
}

string LiveAppealEffectClassificationUI::GetCardTypeSpriteName(LIVE_APPEAL_EFFECT_CLASSIFICATION type) {
    return string(ToCardTypeSpriteName(type));
}

void LiveAppealEffectClassificationUI::SetType(LIVE_APPEAL_EFFECT_CLASSIFICATION type) {
    m_trendTypeUI->SetSpriteNameAndSnap(GetCardTypeSpriteName(type));
}

void EffectIconUI::OnCreate() {
    if (!m_detailButtonUI) return;
    // The release handler reads `m_data` unchecked and relies on this condition to refuse a tap
    // while there is no effect. Both look at `m_data` at the time of the tap, so they need no new
    // binding when the effect changes.
    m_detailButtonUI->mCanRelease = Weak(this, &EffectIconUI::IsValid);
    m_detailButtonUI->mReleased = Weak(this, [this] { InfoBarUI::Open(m_data->EffectDetail()); });
}

string_view EffectIconUI::GetTextSpriteName(APPEAL_EFFECT_TARGET target, APPEAL_EFFECT_RANGE range) {
    // The target is tested first: for `SELF` the range makes no difference.
    if (target == APPEAL_EFFECT_TARGET::SELF) return LiveAtlas::buff_debufficon_text_card;
    if (range == APPEAL_EFFECT_RANGE::PLAYER) return LiveAtlas::buff_debufficon_text_team;
    if (range == APPEAL_EFFECT_RANGE::DECK_CARD) return LiveAtlas::buff_debufficon_text_allcard;
    return "none";
}

void EffectIconUI::SetDisp(Ptr<LiveAppealEffectMst> mst) {
    m_data = std::move(mst);
    if (!m_data) return SetActive(false);
    const bool isBuff = m_data->EffectCategory() == EFFECT_CATEGORY_TYPE::BUFF;
    m_iconUI->SetSpriteNameAndSnap(ToIconSpriteName(m_data->AppealEffect()));
    m_textUI->SetSpriteNameAndSnap(GetTextSpriteName(m_data->EffectTarget(), m_data->EffectRange()));
    m_textUI->SetLocalPosition(isBuff ? m_buffTargetTextPos : m_debuffTargetTextPos);
    SetActive(true);
    // A slot may change from a buff to a debuff, so both animations are stopped before one starts;
    // otherwise the old one could run on beside it.
    m_buffEffectUI->Stop();
    m_debuffEffectUI->Stop();
    (isBuff ? m_buffEffectUI : m_debuffEffectUI)->Play();
}

void ActiveLiveEffectListUI::OnCreate() {
    for (const Ref<EffectIconUI>& slot : m_effectIconUIList) slot->SetDisp(nullptr);
}

bool ActiveLiveEffectListUI::IsRegisteredUIData(const Ptr<LiveAppealEffectMst>& mst) const {
    const auto look = [](const Ptr<LiveAppealEffectMst>& effect) {
        return std::tuple(effect->AppealEffect(), effect->EffectTarget(), effect->EffectRange());
    };
    // The null test must come first, since `look` dereferences. Strength is not compared: of two
    // effects alike in kind, target and range, the first keeps the icon and gives the description.
    return !mst || mst->AppealEffect() == APPEAL_EFFECT::NONE ||
           std::ranges::find(m_activeEffectList, look(mst), look) != m_activeEffectList.end();
}

void ActiveLiveEffectListUI::SetDisp(optional<List<Ptr<LiveAppealEffectData::Playback>>> effects) {
    m_data = std::move(effects);
    // No list at all leaves the icons as they are, while a list that is present but empty goes on
    // and hides them all.
    if (!m_data) return;
    m_activeEffectList.clear();
    for (const Ptr<LiveAppealEffectData::Playback>& effect : *m_data)
        if (!IsRegisteredUIData(effect->Mst())) m_activeEffectList.push_back(effect->Mst());
    // Goes by slots, not by effects, so left-over icons are cleared: two effects on five slots
    // hide the last three, and seven effects lose their last two.
    for (int i = 0; i < m_effectIconUIList.Count(); ++i)
        m_effectIconUIList[i]->SetDisp(ElementAtOrDefault(m_activeEffectList, i));
}

} // namespace kelm
