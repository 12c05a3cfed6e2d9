/*
 * Fills the growth panel, the confirmation and the result dialogs. The panel shows a preview and
 * grays its buttons while nothing is chosen; the confirmation lists the materials and passes Yes
 * to the caller's action; a result compares the card before and after. The mix, training and
 * talent mix results pick a title or sound and leave the common rows to GrowthResultUI::Open. Rows
 * missing from a layout are skipped, which lets one class serve several layouts. GrowthCheckUI
 * needs Init before Open, since Open fills the slots made there.
 */
#include "cards/growth/growth_dialogs.h"

#include "content/sound/se_player.h"
#include "core/kelm_utils.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/check_box.h"
#include "ui/dialogs/dialog.h"
#include "ui/icons/card_icon.h"
#include "ui/text/label_color.h"
#include "ui/text/label_ext.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/card_growth.h"
#include "userdata/cards/card_list.h"
#include "userdata/managers/mng_currency_data.h"

namespace kelm::growth {

KELM_COMPONENT(GrowthInfoUI)
KELM_COMPONENT(GrowthCheckUI)
KELM_COMPONENT(GrowthResultUI)
KELM_COMPONENT(MixResultUI)
KELM_COMPONENT(TrainingResultUI)
KELM_COMPONENT(TalentMixResultUI)

namespace {

// A missing label is skipped, while an unset value hides the label, so a figure from an earlier
// preview can't linger. Zero is a set value and is shown.
void ShowIfSet(const Ref<Label>& label, const optional<u32>& value) {
    if (!label) return;
    label->SetActive(value.has_value());
    if (value) label->SetText(*value);
}

void ShowRate(const Ref<Label>& label, const optional<float>& percent) {
    if (!label) return;
    label->SetActive(percent.has_value());
    if (percent) label->SetText(SYSTEM_TEXT_ID::COMMON_PERCENT, KelmUtils::ToSuccessRateText(*percent));
}

} // namespace

void GrowthInfoUI::mReleasedClearButtonUI(Action<> onReleased) {
    m_clearButtonUI->mReleased = std::move(onReleased);
}

void GrowthInfoUI::mReleasedGrowButtonUI(Action<> onReleased) {
    m_growButtonUI->mReleased = std::move(onReleased);
}

void GrowthInfoUI::mReleasedOrHoldCardIconUI(Action<Ptr<CardData>> onReleased) {
    m_baseCardIconUI->mReleasedOrHold = std::move(onReleased);
}

// The base card is dereferenced for its name, so it must not be null. Each call rewrites the whole
// panel, including hiding figures that this preview leaves unset.
void GrowthInfoUI::SetDisp(const Ptr<CardData>& base, int fabricCount, int maxFabricCount,
                           const GrowthPreview& preview) {
    const bool isEmpty = fabricCount == 0;
    m_clearButtonUI->SetGrayOut(isEmpty);
    m_growButtonUI->SetGrayOut(isEmpty);
    m_baseCardIconUI->SetDisp(base);
    m_nameLabelUI->SetText(base->CardName());
    m_fabricCountUI->SetText(fabricCount);
    m_fabricMaxUI->SetText(maxFabricCount);
    ShowIfSet(m_expLabelUI, preview.exp);
    ShowIfSet(m_beforeLevelUI, preview.beforeLevel);
    ShowIfSet(m_afterLevelUI, preview.afterLevel);
    ShowIfSet(m_beforeChanceRankUI, preview.beforeChanceRank);
    ShowIfSet(m_afterChanceRankUI, preview.afterChanceRank);
    ShowIfSet(m_talentLevelCurrentUI, preview.talentLevel);
    ShowIfSet(m_talentLevelMaxUI, preview.talentLevelMax);
    ShowRate(m_successRateLabelUI, preview.successRate);
    // The current level and the slash keep to the maximum's left, whatever the widths.
    if (m_talentLevelSlashUI && m_talentLevelMaxUI && m_talentLevelCurrentUI) {
        // The slash moves first because the current level is placed from its new position. With
        // the default offsets and the maximum at x = 100, the slash goes to 78 and the current
        // level to 64.
        m_talentLevelSlashUI->SetLocalPositionX(m_talentLevelMaxUI->LocalPosition().x +
                                                m_talentLevelSlashOffsetX);
        m_talentLevelCurrentUI->SetLocalPositionX(m_talentLevelSlashUI->LocalPosition().x +
                                                  m_talentLevelCurrentOffsetX);
    }
    m_needPriceUI->SetText(preview.price);
    // A price equal to the coins owned still counts as affordable and stays black.
    SetColorType(m_needPriceUI, preview.price <= MngCurrencyData::Free() ? UI_LABEL_COLOR_TYPE::BLACK
                                                                         : UI_LABEL_COLOR_TYPE::RED);
}

void GrowthCheckUI::Init(int count) {
    // The flag is set by the first call, so a later call adds no slots, even with a different
    // count.
    if (std::exchange(m_isInit, true)) return;
    for (const Ref<SceneObject>& slot : m_fabricIconUIContainer.Instantiate(count))
        m_fabricIconUIList.push_back(slot->GetComponentInChildren<FabricIconUI>(true));
}

void GrowthCheckUI::Open(const PtrList<CardData>& cards, const PtrList<ItemData>& items,
                         const GrowthCheck& check, Action<> onYes) {
    m_uiDialog->Open();
    m_infoLabelUI->SetText(check.info, cards.size() + items.size());
    ShowRate(m_successRateLabelUI, check.successRate);
    const u32 coins = MngCurrencyData::Free();
    m_useCoinUI->SetText(check.price);
    m_beforeCoinUI->SetText(coins);
    m_afterCoinUI->SetText(coins - check.price);

    // No and the back action share one closer, so both leave the dialog the same way.
    m_uiDialog->SetBackEvent(m_noButtonUI->mReleased = m_uiDialog->Closer());
    // Yes gets the caller's action alone, with no closer around it; the dialog stays up until
    // CompleteClose is called.
    m_yesButtonUI->mReleased = std::move(onYes);

    // Cards come first, then items, and leftover slots get empty data, which hides them and clears
    // what an earlier opening showed. With 2 cards, 3 items and 10 slots, indices 0 to 1 show
    // cards, 2 to 4 items, and 5 to 9 are hidden.
    List<FabricIconUIData> slots;
    for (const Ptr<CardData>& card : cards) slots.emplace_back(card);
    for (const Ptr<ItemData>& item : items) slots.emplace_back(item);
    for (size_t i = 0; i < m_fabricIconUIList.size(); ++i)
        m_fabricIconUIList[i]->SetDisp(i < slots.size() ? slots[i] : FabricIconUIData{});
    // Runs after the slots are shown or hidden, so the layout works from their final state.
    m_fabricIconUIContainer.Reposition();

    m_warningCheckBoxUI->SetDisp(cards);
    m_rareWarningLabelUI->SetText(check.rareWarning);
    m_rareWarningLabelUI->SetActive(ContainsRare(cards));
    m_warningCheckBoxUI->mChanged = Weak(this, &GrowthCheckUI::UpdateDisp);
    // Sets Yes from the check box's state at opening; without this call the button would keep its
    // earlier look until the box next changed.
    UpdateDisp();
}

void GrowthCheckUI::CompleteClose() {
    m_uiDialog->CompleteClose();
}

void GrowthCheckUI::UpdateDisp() {
    m_yesButtonUI->SetGrayOut(!m_warningCheckBoxUI->IsCheck());
}

void GrowthResultUI::Open(const Ptr<CardData>& before, const Ptr<CardData>& now,
                          optional<SYSTEM_TEXT_ID> title, bool isChangePosition, Action<> onCompleted) {
    m_uiDialog->Open();
    m_okButtonUI->mReleased = m_uiDialog->Closer(std::move(onCompleted));
    // Without a title the label keeps the text it already has.
    if (m_titleLabelUI && title) m_titleLabelUI->SetText(*title);
    m_cardIconUI->SetDisp(now);
    m_nameLabelUI->SetText(now->CardName());

    // Takes a getter and reads it from both cards, the present value first: a level going from 10
    // to 14 is passed as 14, then 10. Both cards must be non-null even where the layout has no
    // such rows.
    const auto combine = [&](const Ref<Label>& label, auto value) {
        if (label) KelmUtils::SetCombineResultText(label, (*now.*value)(), (*before.*value)());
    };
    combine(m_levelLabelUI, &CardData::Level);
    combine(m_vocalLabelUI, &CardData::Vocal);
    combine(m_danceLabelUI, &CardData::Dance);
    combine(m_styleLabelUI, &CardData::Style);
    combine(m_chanceRankLabelUI, &CardData::ChanceRank);
    combine(m_talentLevelLabelUI, &CardData::TalentLevel);

    // These two bases are alternatives: exactly one is active when both exist.
    if (m_positionLevelUpBaseUI) m_positionLevelUpBaseUI->SetActive(!isChangePosition);
    if (m_positionChangeBaseUI) m_positionChangeBaseUI->SetActive(isChangePosition);
    if (m_positionBaseUI && m_positionIconUI && m_positionLevelUI) {
        // The empty level reference makes ShowPosition leave the number alone, because the next
        // call writes it together with its gain.
        ShowPosition(m_positionBaseUI, m_positionIconUI, {}, *now);
        KelmUtils::SetCombineResultText(m_positionLevelUI, now->BestPositionLevel(),
                                        before->BestPositionLevel());
    }
    // Here the two positions are shown side by side with plain levels. Only the bases are tested,
    // since ShowPosition itself skips a missing icon or level.
    if (isChangePosition && m_beforePositionBaseUI && m_afterPositionBaseUI) {
        ShowPosition(m_beforePositionBaseUI, m_beforePositionIconUI, m_beforePositionLevelUI, *before);
        ShowPosition(m_afterPositionBaseUI, m_afterPositionIconUI, m_afterPositionLevelUI, *now);
    }
}

void GrowthResultUI::ShowPosition(const Ref<Sprite>& base, const Ref<Sprite>& icon, const Ref<Label>& level,
                                  const CardData& card) {
    base->SetSpriteName(ToBasePositionSpriteName(card.BestPositionType()));
    if (icon) icon->SetSpriteName(ToOnIconSpriteName(card.BestPositionType()));
    if (level) level->SetText(card.BestPositionLevel());
}

void MixResultUI::OpenWithVoice(bool isChangePosition, const MixResultData& data) {
    // Any other outcome plays no voice but still opens the dialog, under the ordinary success
    // title.
    switch (data.SuccessType) {
    case MIX_SUCCESS_TYPE::GREAT: m_greatVoicePlayer.Play(data.NowCardData->CharaId()); break;
    case MIX_SUCCESS_TYPE::NORMAL: m_normalVoicePlayer.Play(data.NowCardData->CharaId()); break;
    default: break;
    }
    Open(isChangePosition, data, [] { VoicePlayer::Stop(0); });
}

void MixResultUI::Open(bool isChangePosition, const MixResultData& data, Action<> onCompleted) {
    GrowthResultUI::Open(data.OldCardData, data.NowCardData,
                         data.SuccessType == MIX_SUCCESS_TYPE::GREAT
                             ? SYSTEM_TEXT_ID::MIX_RESULT_TITLE_GREAT
                             : SYSTEM_TEXT_ID::MIX_RESULT_TITLE_SUCCESS,
                         isChangePosition, std::move(onCompleted));
}

void TrainingResultUI::OpenWithVoice(const TrainingResultData& data) {
    m_voicePlayer.Play(data.CardData()->CharaId());
    Open(data, [] { VoicePlayer::Stop(0); });
}

void TrainingResultUI::Open(const TrainingResultData& data, Action<> onCompleted) {
    // The result keeps only the ranks, which no later change of the card can alter; the dialog shows the
    // card and them.
    GrowthResultUI::Open(data.CardData(), data.CardData(), {}, false, std::move(onCompleted));
    // Has to follow the shared Open, which has just written this label by comparing the card with
    // itself, so without a gain. Going from rank 2 to 4, this passes 4 and 2 instead.
    if (m_chanceRankLabelUI)
        KelmUtils::SetCombineResultText(m_chanceRankLabelUI, data.NowParamData().ChanceRank(),
                                        data.OldParamData().ChanceRank());
}

void TalentMixResultUI::OpenWithVoice(const TalentMixResultData& data) {
    // Every outcome but NORMAL gets the plain sound, in step with Open, which gives those same
    // outcomes the failure title.
    if (data.SuccessType == TALENT_MIX_SUCCESS_TYPE::NORMAL)
        m_voicePlayer.Play(data.NowCardData->CharaId());
    else
        SeTypeExt::Play(SeType::DECISION_01);
    Open(data, [] { VoicePlayer::Stop(0); });
}

void TalentMixResultUI::Open(const TalentMixResultData& data, Action<> onCompleted) {
    // A talent mix is shown as no change of position, so a layout with the position-change base
    // has it hidden.
    GrowthResultUI::Open(data.OldCardData, data.NowCardData,
                         data.SuccessType == TALENT_MIX_SUCCESS_TYPE::NORMAL
                             ? SYSTEM_TEXT_ID::TALENT_MIX_RESULT_TITLE_SUCCESS
                             : SYSTEM_TEXT_ID::TALENT_MIX_RESULT_TITLE_FAILURE,
                         false, std::move(onCompleted));
}

} // namespace kelm::growth
