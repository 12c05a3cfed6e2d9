#include "cards/growth/growth_scene.h"
#include "cards/growth/mix_task.h"
#include "userdata/cards/card_growth.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_card_data.h"

namespace kelm::growth {

/// Experience from cards and items, and the position items that raise or change the best position.
class MixScene : public GrowthScene {
public:
    /// Opens the page over the current scenes with `data`; `onCompleted` once it has loaded.
    static void LoadAdditive(MixSceneData data, Action<> onCompleted) {
        GrowthDoors::LoadAdditive(GrowthKind::MIX, ToGrowthSceneData(std::move(data), &MixSceneData::m_onMix),
                                  std::move(onCompleted));
    }

private:
    /// The tutorial pages that the scene opens the first time.
    static constexpr TUTORIAL_FLAG CURRENT_TUTORIAL_FLAG = TUTORIAL_FLAG::CARD_MIX_DETAIL;
    /// Made once and kept for the whole run, so the player's order of the material cards outlives the page.
    static inline CardSortData m_sortData;

    CardSortData& SortData() const override { return m_sortData; }

    GrowthKind Kind() const override { return GrowthKind::MIX; }
    TUTORIAL_FLAG TutorialFlag() const override { return CURRENT_TUTORIAL_FLAG; }
    bool CanSelectCard(const CardData& card) const override {
        return card.CanSelectMixFabric(*m_baseCardData);
    }
    bool CanSelectItem(const ItemData& item) const override { return item.CanSelectMixFabric(); }

    optional<SYSTEM_TEXT_ID> RefuseMore(bool isAddExpFabric) const override {
        return RefuseMixLevel(*m_baseCardData, m_selectedCardList.Items(), m_selectedItemList.Items(),
                              isAddExpFabric);
    }
    optional<SYSTEM_TEXT_ID> RefuseItem(const ItemData& item) const override {
        return RefuseMixPosition(*m_baseCardData, m_selectedItemList.Items(), item);
    }
    bool IsAddExpFabric(const ItemData& item) const override { return item.IsMixAddExp(); }

    GrowthPreview Preview() const override {
        const CardData& base = *m_baseCardData;
        const PtrList<CardData>& cards = m_selectedCardList.Items();
        const PtrList<ItemData>& items = m_selectedItemList.Items();
        return {.price = GetMixNeedPrice(base, cards, items),
                .exp = GetMixFabricExp(base, cards, items),
                .beforeLevel = base.Level(),
                .afterLevel = std::min<u32>(base.LevelMax(), GetMixLevel(base, cards, items))};
    }

    void Run(Action<> onCompleted) override {
        m_mixTask.Init(this);
        m_mixTask.Play(m_baseCardData, m_selectedCardList.Items(), m_selectedItemList.Items(),
                       std::move(onCompleted));
    }

    // The mix's own names for the parts of the page that it shares with the training and the talent mix.
    Ref<MixInfoUI>& m_mixInfoUI = m_infoUI;
    Ref<MixCheckUI>& m_mixCheckUI = m_checkUI;
    Action<>& m_onMix = m_onChange;
    MixTask m_mixTask;
    Ref<MixResultUI> m_mixResultUI;

    KELM_MORE_FIELDS(GrowthScene, m_mixTask, m_mixResultUI)
};
KELM_COMPONENT(MixScene)

} // namespace kelm::growth
