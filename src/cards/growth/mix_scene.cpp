#include "cards/growth/growth_scene.h"
#include "content/sound/voice_player.h"
#include "core/sequence.h"
#include "core/task.h"
#include "ui/cards/card_presentation.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/cards/card_growth.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_card_data.h"

namespace kelm::growth {

using MixTask = SingleTask;

/// Experience from cards and items, and the position items that raise or change the best position.
class MixScene : public GrowthScene {
    /// The tutorial pages that the scene opens the first time.
    static constexpr TUTORIAL_FLAG CURRENT_TUTORIAL_FLAG = TUTORIAL_FLAG::CARD_MIX_DETAIL;

    GrowthKind Kind() const override { return GrowthKind::MIX; }
    TUTORIAL_FLAG TutorialFlag() const override { return CURRENT_TUTORIAL_FLAG; }
    bool CanSelectCard(const CardData& card) const override {
        return card.CanSelectMixFabric(*m_baseCardData);
    }
    bool CanSelectItem(const ItemData& item) const override { return item.CanSelectMixFabric(); }

    optional<SYSTEM_TEXT_ID> RefuseMore(const Ptr<ItemData>& item) const override {
        return RefuseMixFabric(*m_baseCardData, m_selectedCardList.Items(), m_selectedItemList.Items(), item);
    }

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
        const bool isChangePosition = Any(m_selectedItemList.Items(), &ItemData::IsMixPositionChange);
        const u32 sameCardId = m_baseCardData->SameCardId();
        const bool hasCopy = Any(m_selectedCardList.Items(),
                                 [=](const Ptr<CardData>& card) { return card->SameCardId() == sameCardId; });
        // A run that the confirmation's No abandoned still holds the last chain: each press starts a new one,
        // so that its checks, its warnings and its price are those of the selection now.
        m_mixTask = MixTask();
        MixTask& task = m_mixTask;
        AddLackCurrencyStep(task, DIALOG_TEXT_ID::MIX_LACK_CURRENCY);
        task.Add([hasCopy](Action<> next) {
            hasCopy ? OpenOkCancel(DIALOG_TEXT_ID::MIX_SAME_WARNING, next) : next();
        });
        AddCheckStep(task, {.info = SYSTEM_TEXT_ID::MIX_MIX_CHECK_INFO,
                            .rareWarning = SYSTEM_TEXT_ID::MIX_RARE_WARNING,
                            .price = Preview().price});
        const auto result = AddSendAndAnimStep<MixResultData>(
            task, &MngCardData::SendMixCard,
            [normal = m_successAnim, great = m_greatAnim](const MixResultData& done) -> Ref<CardAnimePlayer> {
                switch (done.SuccessType) {
                case MIX_SUCCESS_TYPE::GREAT: return great ? great : normal;
                case MIX_SUCCESS_TYPE::NORMAL: return normal;
                default: return {};
                }
            });
        task.Add(Keep(this, [this, result, isChangePosition](Action<> next) {
            const MixResultData& done = **result;
            const bool isGreat = done.SuccessType == MIX_SUCCESS_TYPE::GREAT;
            (isGreat ? m_greatVoicePlayer : m_normalVoicePlayer).Play(done.NowCardData->CharaId());
            m_mixResultUI->Open(done.OldCardData, done.NowCardData,
                                isGreat ? SYSTEM_TEXT_ID::MIX_RESULT_TITLE_GREAT
                                        : SYSTEM_TEXT_ID::MIX_RESULT_TITLE_SUCCESS,
                                isChangePosition, [] { VoicePlayer::Stop(); });
            next();
        }));
        task.Play(std::move(onCompleted));
    }

    // The mix's own names for the parts of the page that it shares with the training and the talent mix.
    Ref<MixInfoUI>& m_mixInfoUI = m_infoUI;
    Ref<MixCheckUI>& m_mixCheckUI = m_checkUI;
    Ref<MixResultUI>& m_mixResultUI = m_resultUI;
    Action<>& m_onMix = m_onChange;
    /// The steps of one mix, filled anew by each press of the mix button: a run owns what it took of them.
    MixTask m_mixTask;

    RandomCharaVoicePlayer m_normalVoicePlayer{VoiceGroupType::CARD_GOOD};
    RandomCharaVoicePlayer m_greatVoicePlayer{VoiceGroupType::CARD_GREAT};
};
KELM_COMPONENT(MixScene)

} // namespace kelm::growth
