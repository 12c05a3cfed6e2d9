#include "cards/growth/growth_scene.h"
#include "content/sound/voice_player.h"
#include "core/task.h"
#include "ui/cards/card_presentation.h"
#include "userdata/cards/card_growth.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_card_data.h"

namespace kelm::growth {

/// Copies of the base card and training items raise its chance rank. A training always succeeds.
class TrainingScene : public GrowthScene {
    GrowthKind Kind() const override { return GrowthKind::TRAINING; }
    TUTORIAL_FLAG TutorialFlag() const override { return TUTORIAL_FLAG::CARD_TRAINING_DETAIL; }
    bool CanSelectCard(const CardData& card) const override {
        return card.CanSelectTrainingFabric(*m_baseCardData);
    }
    bool CanSelectItem(const ItemData& item) const override { return item.CanSelectTrainingFabric(); }

    optional<SYSTEM_TEXT_ID> RefuseMore(const Ptr<ItemData>&) const override {
        if (AfterRank() >= m_baseCardData->ChanceRankMax())
            return SYSTEM_TEXT_ID::TRAINING_MAX_CHANCE_RANK_MESSAGE;
        return {};
    }

    u32 AfterRank() const {
        return GetTrainingChanceRank(*m_baseCardData, m_selectedCardList.Items(), m_selectedItemList.Items());
    }

    GrowthPreview Preview() const override {
        return {.price = GetTrainingNeedPrice(*m_baseCardData, m_selectedCardList.Items(),
                                              m_selectedItemList.Items()),
                .beforeChanceRank = m_baseCardData->ChanceRank(),
                .afterChanceRank = AfterRank()};
    }

    void Run(Action<> onCompleted) override {
        SingleTask task;
        AddLackCurrencyStep(task, DIALOG_TEXT_ID::MIX_LACK_CURRENCY);
        AddRefusalStep(task, m_baseCardData->IsChanceRankMax(), DIALOG_TEXT_ID::TRAINING_CHANCE_RANK_LIMIT);
        AddCheckStep(task, {.info = SYSTEM_TEXT_ID::TRAINING_TRAINING_CHECK_INFO,
                            .rareWarning = SYSTEM_TEXT_ID::TRAINING_RARE_WARNING,
                            .price = Preview().price});
        const auto result = AddSendAndAnimStep<TrainingResultData>(
            task, &MngCardData::SendTrainingCard,
            [anim = m_successAnim](const TrainingResultData&) -> Ref<CardAnimePlayer> { return anim; });
        task.Add(Keep(this, [this, result](Action<> next) {
            const TrainingResultData& done = **result;
            m_voicePlayer.Play(done.NowCardData->CharaId());
            m_resultUI->Open(done.OldCardData, done.NowCardData, {}, false, [] { VoicePlayer::Stop(); });
            next();
        }));
        task.Play(std::move(onCompleted));
    }

    RandomCharaVoicePlayer m_voicePlayer{VoiceGroupType::CHANCERANKUP};
};
KELM_COMPONENT(TrainingScene)

} // namespace kelm::growth
