#include "cards/growth/growth_scene.h"
#include "cards/growth/training_task.h"
#include "userdata/cards/card_growth.h"
#include "userdata/items/item_data.h"

namespace kelm::growth {

/// Copies of the base card and training items raise its chance rank. A training always succeeds.
class TrainingScene : public GrowthScene {
public:
    /// Opens the page over the current scenes with `data`; `onCompleted` once it has loaded.
    static void LoadAdditive(TrainingSceneData data, Action<> onCompleted) {
        GrowthDoors::LoadAdditive(GrowthKind::TRAINING,
                                  ToGrowthSceneData(std::move(data), &TrainingSceneData::m_onTraining),
                                  std::move(onCompleted));
    }

private:
    /// The tutorial pages that the scene opens the first time.
    static constexpr TUTORIAL_FLAG CURRENT_TUTORIAL_FLAG = TUTORIAL_FLAG::CARD_TRAINING_DETAIL;
    /// Made once and kept for the whole run, so the player's order of the material cards outlives the page.
    static inline CardSortData m_sortData;

    CardSortData& SortData() const override { return m_sortData; }

    GrowthKind Kind() const override { return GrowthKind::TRAINING; }
    TUTORIAL_FLAG TutorialFlag() const override { return CURRENT_TUTORIAL_FLAG; }
    bool CanSelectCard(const CardData& card) const override {
        return card.CanSelectTrainingFabric(*m_baseCardData);
    }
    bool CanSelectItem(const ItemData& item) const override { return item.CanSelectTrainingFabric(); }

    /// Cards and items alike: each adds at least one rank.
    optional<SYSTEM_TEXT_ID> RefuseMore(bool) const override {
        if (AfterRank() >= m_baseCardData->ChanceRankMax())
            return SYSTEM_TEXT_ID::TRAINING_MAX_CHANCE_RANK_MESSAGE;
        return std::nullopt;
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
        m_trainingTask.Init(this);
        m_trainingTask.Play(m_baseCardData, m_selectedCardList.Items(), m_selectedItemList.Items(),
                            std::move(onCompleted));
    }

    // The training's own names for the parts of the page that it shares with the mix and the talent mix.
    Ref<TrainingInfoUI>& m_trainingInfoUI = m_infoUI;
    Ref<TrainingCheckUI>& m_trainingCheckUI = m_checkUI;
    Action<>& m_onTraining = m_onChange;
    TrainingTask m_trainingTask;
    Ref<TrainingResultUI> m_trainingResultUI;

    KELM_MORE_FIELDS(GrowthScene, m_trainingTask, m_trainingResultUI)
};
KELM_COMPONENT(TrainingScene)

} // namespace kelm::growth
