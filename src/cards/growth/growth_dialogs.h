#pragma once

#include "cards/growth/fabric_widgets.h"
#include "content/sound/voice_player.h"
#include "core/enums/system_text_id.h"
#include "ui/layout/layout_helpers.h"

namespace kelm {

class Sprite;
class UICardIcon;
class UIDialog;
class WarningCheckBoxUI;
class Widget;
struct MixResultData;
struct TalentMixResultData;
struct TrainingResultData;

namespace growth {

/// What a page's preview shows besides the price, each kind its own; unset figures have no label.
struct GrowthPreview {
    u32 price = 0;
    optional<u32> exp{}, beforeLevel{}, afterLevel{};
    optional<u32> beforeChanceRank{}, afterChanceRank{};
    optional<u32> talentLevel{}, talentLevelMax{};
    /// In percent.
    optional<float> successRate{};
};

/// The base card, the materials chosen and what they would do, and the buttons that clear or spend them.
class GrowthInfoUI : public CachableBehaviour {
public:
    void mReleasedClearButtonUI(Action<> onReleased);
    /// The button that spends the materials; each kind calls it after its own growth.
    void mReleasedGrowButtonUI(Action<> onReleased);
    void mReleasedMixButtonUI(Action<> onReleased) { mReleasedGrowButtonUI(std::move(onReleased)); }
    void mReleasedTrainingButtonUI(Action<> onReleased) { mReleasedGrowButtonUI(std::move(onReleased)); }
    void mReleasedTalentMixButtonUI(Action<> onReleased) { mReleasedGrowButtonUI(std::move(onReleased)); }
    void mReleasedOrHoldCardIconUI(Action<Ptr<CardData>> onReleased);
    void SetDisp(const Ptr<CardData>& base, int fabricCount, int maxFabricCount,
                 const GrowthPreview& preview);

private:
    Ref<UICardIcon> m_baseCardIconUI;
    Ref<Label> m_nameLabelUI, m_fabricCountUI, m_fabricMaxUI, m_needPriceUI;
    OptionalRef<Label> m_expLabelUI, m_beforeLevelUI, m_afterLevelUI, m_beforeChanceRankUI,
        m_afterChanceRankUI, m_talentLevelCurrentUI, m_talentLevelMaxUI, m_successRateLabelUI;
    OptionalRef<Widget> m_talentLevelSlashUI;
    Ref<UIButtonEvent> m_clearButtonUI, m_growButtonUI;
    // Each kind's own name for the button that spends the materials.
    Ref<UIButtonEvent>& m_mixButtonUI = m_growButtonUI;
    Ref<UIButtonEvent>& m_trainingButtonUI = m_growButtonUI;
    Ref<UIButtonEvent>& m_talentMixButtonUI = m_growButtonUI;
    /// The slash sits this far right of the maximum, and the current level this far right of the slash.
    float m_talentLevelSlashOffsetX = -22, m_talentLevelCurrentOffsetX = -14;
    KELM_FIELDS(m_baseCardIconUI, m_nameLabelUI, m_fabricCountUI, m_fabricMaxUI, m_needPriceUI, m_expLabelUI,
                m_beforeLevelUI, m_afterLevelUI, m_beforeChanceRankUI, m_afterChanceRankUI,
                m_talentLevelCurrentUI, m_talentLevelMaxUI, m_successRateLabelUI, m_talentLevelSlashUI,
                m_clearButtonUI, m_growButtonUI, m_talentLevelSlashOffsetX, m_talentLevelCurrentOffsetX)
};

/// The texts of one confirmation.
struct GrowthCheck {
    SYSTEM_TEXT_ID info{};
    SYSTEM_TEXT_ID rareWarning{};
    u32 price = 0;
    optional<float> successRate{};
    /// The card that grows, for the pages whose question is about it (the talent mix).
    Ptr<CardData> baseCard{};
};

/// Asks before materials are spent: each of them, the coins before and after, and a tick for rare cards. It
/// stays open until the run closes it.
class GrowthCheckUI : public CachableBehaviour {
public:
    /// Once: makes `count` material slots.
    void Init(int count);
    /// `onYes` runs on Yes; No and back close the dialog.
    void Open(const PtrList<CardData>& cards, const PtrList<ItemData>& items, const GrowthCheck& check,
              Action<> onYes);
    /// Without the closing slide.
    void CompleteClose();

private:
    void UpdateDisp();

    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_infoLabelUI;
    ContainerUI m_fabricIconUIContainer;
    OptionalRef<Label> m_successRateLabelUI;
    Ref<Label> m_useCoinUI, m_beforeCoinUI, m_afterCoinUI;
    Ref<WarningCheckBoxUI> m_warningCheckBoxUI;
    Ref<Label> m_rareWarningLabelUI;
    Ref<UIButtonEvent> m_noButtonUI, m_yesButtonUI;
    List<Ref<FabricIconUI>> m_fabricIconUIList;
    bool m_isInit = false;
    KELM_FIELDS(m_uiDialog, m_infoLabelUI, m_fabricIconUIContainer, m_successRateLabelUI, m_useCoinUI,
                m_beforeCoinUI, m_afterCoinUI, m_warningCheckBoxUI, m_rareWarningLabelUI, m_noButtonUI,
                m_yesButtonUI)
};

/// The card after a growth, each value with its gain over the card before. Each kind's layout has the rows
/// that it shows.
class GrowthResultUI : public CachableBehaviour {
public:
    /// `onCompleted` runs once OK has closed the dialog.
    void Open(const Ptr<CardData>& before, const Ptr<CardData>& now, optional<SYSTEM_TEXT_ID> title,
              bool isChangePosition, Action<> onCompleted);

protected:
    void ShowPosition(const Ref<Sprite>& base, const Ref<Sprite>& icon, const Ref<Label>& level,
                      const CardData& card);

    Ref<UIDialog> m_uiDialog;
    Ref<UICardIcon> m_cardIconUI;
    OptionalRef<Label> m_titleLabelUI;
    Ref<Label> m_nameLabelUI;
    OptionalRef<Label> m_levelLabelUI, m_vocalLabelUI, m_danceLabelUI, m_styleLabelUI, m_chanceRankLabelUI,
        m_talentLevelLabelUI;
    OptionalRef<SceneObject> m_positionLevelUpBaseUI, m_positionChangeBaseUI;
    OptionalRef<Sprite> m_positionBaseUI, m_positionIconUI, m_beforePositionBaseUI, m_beforePositionIconUI,
        m_afterPositionBaseUI, m_afterPositionIconUI;
    OptionalRef<Label> m_positionLevelUI, m_beforePositionLevelUI, m_afterPositionLevelUI;
    Ref<UIButtonEvent> m_okButtonUI;
    KELM_FIELDS(m_uiDialog, m_cardIconUI, m_titleLabelUI, m_nameLabelUI, m_levelLabelUI, m_vocalLabelUI,
                m_danceLabelUI, m_styleLabelUI, m_chanceRankLabelUI, m_talentLevelLabelUI,
                m_positionLevelUpBaseUI, m_positionChangeBaseUI, m_positionBaseUI, m_positionIconUI,
                m_beforePositionBaseUI, m_beforePositionIconUI, m_afterPositionBaseUI, m_afterPositionIconUI,
                m_positionLevelUI, m_beforePositionLevelUI, m_afterPositionLevelUI, m_okButtonUI)
};

/// The card after a mix, greeted by its idol: a good voice for a success, a great one for a great success.
class MixResultUI : public GrowthResultUI {
public:
    /// Plays the outcome's voice, then opens; closing stops the voice at once.
    void OpenWithVoice(bool isChangePosition, const MixResultData& data);
    /// `onCompleted` runs once OK has closed the dialog.
    void Open(bool isChangePosition, const MixResultData& data, Action<> onCompleted);

private:
    RandomCharaVoicePlayer m_normalVoicePlayer{VoiceGroupType::CARD_GOOD};
    RandomCharaVoicePlayer m_greatVoicePlayer{VoiceGroupType::CARD_GREAT};
};

/// The card after a training, its chance rank with the ranks gained, greeted by its idol.
class TrainingResultUI : public GrowthResultUI {
public:
    /// Plays a voice of the idol, then opens; closing stops the voice at once.
    void OpenWithVoice(const TrainingResultData& data);
    /// `onCompleted` runs once OK has closed the dialog.
    void Open(const TrainingResultData& data, Action<> onCompleted);

private:
    RandomCharaVoicePlayer m_voicePlayer{VoiceGroupType::CHANCERANKUP};
};

/// The card after a talent mix, titled by the outcome: a voice of the idol for a success, a plain sound for a
/// failure.
class TalentMixResultUI : public GrowthResultUI {
public:
    /// Plays the outcome's voice or sound, then opens; closing stops the voice at once.
    void OpenWithVoice(const TalentMixResultData& data);
    /// `onCompleted` runs once OK has closed the dialog.
    void Open(const TalentMixResultData& data, Action<> onCompleted);

private:
    RandomCharaVoicePlayer m_voicePlayer{VoiceGroupType::LIMITBREAK};
};

/// Each kind's own names for the shared pieces.
using MixInfoUI = GrowthInfoUI;
using MixCheckUI = GrowthCheckUI;
using TrainingInfoUI = GrowthInfoUI;
using TrainingCheckUI = GrowthCheckUI;
using TalentMixInfoUI = GrowthInfoUI;
using TalentMixCheckUI = GrowthCheckUI;

} // namespace growth
} // namespace kelm
