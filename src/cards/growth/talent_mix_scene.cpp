#include "cards/growth/growth_scene.h"
#include "content/sound/se_player.h"
#include "content/sound/voice_player.h"
#include "core/task.h"
#include "master/player/const.h"
#include "ui/cards/card_presentation.h"
#include "userdata/cards/card_growth.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::growth {

/// The materials add up to a chance of raising the talent level by one; the server rolls it.
class TalentMixScene : public GrowthScene {
    GrowthKind Kind() const override { return GrowthKind::TALENT_MIX; }
    TUTORIAL_FLAG TutorialFlag() const override { return TUTORIAL_FLAG::CARD_TALENT_MIX_DETAIL; }
    bool CanSelectCard(const CardData& card) const override {
        return card.CanSelectTalentMixFabric(*m_baseCardData);
    }
    bool CanSelectItem(const ItemData& item) const override { return item.CanSelectTalentMixFabric(); }
    bool ShowsRates() const override { return true; }

    void BeforeTutorial(Action<> next) override {
        if (MngTutorialFlag::IsEnded(TUTORIAL_FLAG::CARD_TALENT_MIX_DETAIL_HOME)) return next();
        MngTutorialFlag::SendTutorialSetFlag(TUTORIAL_FLAG::CARD_TALENT_MIX_DETAIL_HOME, std::move(next));
    }

    /// The rate before the material is added: one more may bring it past 100, which is then capped.
    optional<SYSTEM_TEXT_ID> RefuseMore(const Ptr<ItemData>&) const override {
        if (Rate() >= 100) return SYSTEM_TEXT_ID::TALENT_MIX_MAX_SUCCESS_RATE_MESSAGE;
        return {};
    }

    float Rate() const {
        return m_baseCardData->GetTotalTalentRatePercent(m_selectedCardList.Items(),
                                                         m_selectedItemList.Items());
    }

    GrowthPreview Preview() const override {
        return {.price = GetTalentMixNeedPrice(*m_baseCardData, m_selectedCardList.Items(),
                                               m_selectedItemList.Items()),
                .talentLevel = m_baseCardData->TalentLevel(),
                .talentLevelMax = m_baseCardData->TalentLevelMax(),
                .successRate = Rate()};
    }

    void Run(Action<> onCompleted) override {
        SingleTask task;
        AddRefusalStep(task, MngPlayerData::Level() < GetValue(CONST_ID::RELEASE_LEVEL_TALENT_MIX),
                       DIALOG_TEXT_ID::TALENT_MIX_LACK_LEVEL);
        AddLackCurrencyStep(task, DIALOG_TEXT_ID::TALENT_MIX_LACK_CURRENCY);
        AddRefusalStep(task, m_baseCardData->IsTalentLevelMax(),
                       DIALOG_TEXT_ID::TALENT_MIX_TALENT_LEVEL_LIMIT);
        AddCheckStep(task,
                     {SYSTEM_TEXT_ID::TALENT_MIX_TALENT_MIX_CHECK_INFO,
                      SYSTEM_TEXT_ID::TALENT_MIX_RARE_WARNING, Preview().price, Rate(), m_baseCardData});
        const auto result = AddSendAndAnimStep<TalentMixResultData>(
            task, &MngCardData::SendTalentMixCard,
            [success = m_successAnim,
             failure = m_failureAnim](const TalentMixResultData& done) -> Ref<CardAnimePlayer> {
                switch (done.SuccessType) {
                case TALENT_MIX_SUCCESS_TYPE::NORMAL: return success;
                case TALENT_MIX_SUCCESS_TYPE::FAILURE: return failure;
                default: return {};
                }
            });
        task.Add(Keep(this, [this, result](Action<> next) {
            const TalentMixResultData& done = **result;
            const bool isSuccess = done.SuccessType == TALENT_MIX_SUCCESS_TYPE::NORMAL;
            if (isSuccess) {
                m_voicePlayer.Play(done.NowCardData->CharaId());
            } else {
                SeTypeExt::Play(SeType::DECISION_01);
            }
            m_resultUI->Open(done.OldCardData, done.NowCardData,
                             isSuccess ? SYSTEM_TEXT_ID::TALENT_MIX_RESULT_TITLE_SUCCESS
                                       : SYSTEM_TEXT_ID::TALENT_MIX_RESULT_TITLE_FAILURE,
                             false, [] { VoicePlayer::Stop(); });
            next();
        }));
        task.Play(std::move(onCompleted));
    }

    RandomCharaVoicePlayer m_voicePlayer{VoiceGroupType::LIMITBREAK};
};
KELM_COMPONENT(TalentMixScene)

} // namespace kelm::growth
