#include "cards/growth/growth_scene.h"
#include "cards/growth/talent_mix_task.h"
#include "userdata/cards/card_growth.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::growth {

/// The materials add up to a chance of raising the talent level by one; the server rolls it.
class TalentMixScene : public GrowthScene {
public:
    /// Opens the page over the current scenes with `data`; `onCompleted` once it has loaded.
    static void LoadAdditive(TalentMixSceneData data, Action<> onCompleted) {
        GrowthDoors::LoadAdditive(GrowthKind::TALENT_MIX,
                                  ToGrowthSceneData(std::move(data), &TalentMixSceneData::m_onTalentMix),
                                  std::move(onCompleted));
    }

private:
    /// The tutorial pages that the scene opens the first time.
    static constexpr TUTORIAL_FLAG CURRENT_TUTORIAL_FLAG = TUTORIAL_FLAG::CARD_TALENT_MIX_DETAIL;
    /// Made once and kept for the whole run, so the player's order of the material cards outlives the page.
    static inline CardSortData m_sortData;

    CardSortData& SortData() const override { return m_sortData; }

    GrowthKind Kind() const override { return GrowthKind::TALENT_MIX; }
    TUTORIAL_FLAG TutorialFlag() const override { return CURRENT_TUTORIAL_FLAG; }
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
    optional<SYSTEM_TEXT_ID> RefuseMore(bool) const override {
        if (Rate() >= 100) return SYSTEM_TEXT_ID::TALENT_MIX_MAX_SUCCESS_RATE_MESSAGE;
        return std::nullopt;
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
        m_talentMixTask.Init(this);
        m_talentMixTask.Play(m_baseCardData, m_selectedCardList.Items(), m_selectedItemList.Items(),
                             std::move(onCompleted));
    }

    // The talent mix's own names for the parts of the page that it shares with the mix and the training.
    Ref<TalentMixInfoUI>& m_talentMixInfoUI = m_infoUI;
    Ref<TalentMixCheckUI>& m_talentMixCheckUI = m_checkUI;
    Action<>& m_onTalentMix = m_onChange;
    TalentMixTask m_talentMixTask;
    Ref<TalentMixResultUI> m_talentMixResultUI;

    KELM_MORE_FIELDS(GrowthScene, m_talentMixTask, m_talentMixResultUI)
};
KELM_COMPONENT(TalentMixScene)

} // namespace kelm::growth
