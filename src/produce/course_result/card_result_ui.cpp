// The second window: the experience, affection and fans that the unit's cards gained.

#include "master/cards/card_level.h"
#include "platform/widgets/sprite.h"
#include "produce/course_result/result_step.h"
#include "produce/course_result/result_widgets.h"
#include "ui/effects/animation_players.h"
#include "ui/icons/card_icon.h"
#include "userdata/managers/mng_card_data.h"

namespace kelm::course_result {

/// A card's affection, which celebrates when it becomes full.
class CardDearUI : public CachableBehaviour {
public:
    Action<> mReachedMax;

    void SetDisp(Rise dear, u32 max) {
        m_maxUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH_FIRST, max);
        m_isMaxDue = dear.Reaches(max);
        m_counterUI->mChanged = Weak(this, [this, max](u32 value) {
            m_barUI->SetFillAmount(Ratio(value, max));
            if (value >= max && std::exchange(m_isMaxDue, false)) OnReachedMax();
        });
        m_counterUI->SetDisp(dear);
    }

    CounterUI& Counter() const { return *m_counterUI; }

private:
    void OnReachedMax() {
        m_gaugeScaleUI->Play();
        m_animPlayer->Replay();
        mReachedMax();
    }

    Ref<CounterUI> m_counterUI;
    Ref<Label> m_maxUI;
    Ref<Sprite> m_barUI;
    Ref<UIOnceScale> m_gaugeScaleUI;
    Ref<AnimeEventHandler> m_animPlayer;
    bool m_isMaxDue = false;
    KELM_FIELDS(m_counterUI, m_maxUI, m_barUI, m_gaugeScaleUI, m_animPlayer)
};
KELM_COMPONENT(CardDearUI)

class CardItemUI : public CachableBehaviour {
public:
    /// `oldChara` may be null.
    void SetDisp(const CardData& oldCard, const Ptr<CharaData>& oldChara, const Ptr<CardData>& card) {
        m_growth = {
            {oldCard.Level(), card->Level()},
            {oldCard.Exp(), card->Exp()},
            [table = card->GrowthTableId()](u32 level) { return CardLevelTable::GetExp(table, level); }};
        m_cardIconUI->SetDisp(card, false);
        m_nameLabelUI->SetText(card->CharaMst()->FullName);
        m_levelUpMarkUI->SetActive(false);
        ShowExp(m_growth.level.before, m_growth.exp.before);

        const u32 fans = OrEmpty(card->CharaData()).SumFanNumber();
        m_fanNumberUI->SetDisp({oldChara ? oldChara->SumFanNumber() : fans, fans});
        m_dearUI->SetDisp({oldCard.Dear(), card->Dear()}, card->DearMax());
        m_dearBaseUI->Hide();
        m_fanBaseUI->Hide();
    }

    CardGain LevelGain() const { return {m_growth.exp.Gain(), m_growth.level.Gain()}; }
    bool HasGainedDear() const { return m_dearUI->Counter().GetRise().Gain() > 0; }

    Tween GetLevelSequence(const Action<>& onPlaySe) {
        return m_growth.CreateSequence(m_levelDuration, Weak(this, &CardItemUI::ShowExp),
                                       Weak(this, [this, onPlaySe](u32 level) {
                                           m_levelLabelUI->SetText(level);
                                           m_levelUpMarkUI->SetActive(true);
                                           for (const Ref<UIOnceScale>& pop : m_pops) pop->Play();
                                           m_levelUpEffect->Replay();
                                           onPlaySe();
                                       }));
    }

    Tween GetDearEntrance() { return m_dearBaseUI->GetTween(); }

    Tween GetDearSequence(const Action<>& onPlaySe) {
        m_dearUI->mReachedMax = onPlaySe;
        return m_dearUI->Counter().GetTween();
    }

    Tween GetFanSequence() {
        return Tweens::Sequence().Append(m_fanBaseUI->GetTween()).Append(m_fanNumberUI->GetTween());
    }

    void Complete() {
        ShowExp(m_growth.level.after, m_growth.exp.after);
        m_levelUpMarkUI->SetActive(m_growth.level.Gain() > 0);
        m_dearUI->mReachedMax = {}; // A skip is silent.
        m_dearBaseUI->Complete();
        m_dearUI->Counter().Complete();
        m_fanBaseUI->Complete();
        m_fanNumberUI->Complete();
    }

private:
    void ShowExp(u32 level, u32 exp) {
        m_levelLabelUI->SetText(level);
        m_expBarUI->SetFillAmount(m_growth.FillAt(level, exp));
    }

    Ref<UICardIconSimple> m_cardIconUI;
    Ref<Label> m_nameLabelUI, m_levelLabelUI;
    Ref<Sprite> m_expBarUI;
    Ref<SceneObject> m_levelUpMarkUI;
    Ref<AnimeEventHandler> m_levelUpEffect;
    List<Ref<UIOnceScale>> m_pops;
    Ref<Entrance> m_dearBaseUI, m_fanBaseUI;
    Ref<CardDearUI> m_dearUI;
    Ref<CounterUI> m_fanNumberUI;
    float m_levelDuration = 0.5f;
    LevelGrowth m_growth;
    KELM_FIELDS(m_cardIconUI, m_nameLabelUI, m_levelLabelUI, m_expBarUI, m_levelUpMarkUI, m_levelUpEffect,
                m_pops, m_dearBaseUI, m_fanBaseUI, m_dearUI, m_fanNumberUI, m_levelDuration)
};
KELM_COMPONENT(CardItemUI)

class CardResultUI : public ResultWindow {
    void SetDisp(const QuestResultData& result) override {
        m_expLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, result.Data.card_exp);
        m_dearLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, result.Data.dear);
        m_fanNumberLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, result.Data.fan_number);
        for (int i = 0; i < m_rows.Count(); ++i) {
            const Ptr<CardData> oldCard = ElementAtOrDefault(result.OldCardList, i);
            m_rows[i]->SetActive(bool(oldCard));
            if (!oldCard) continue;
            // The reply's parameters have gone into the owned card, so it serves whether or not they came.
            const Ptr<CardData> card = MngCardData::Find(oldCard->UniqId());
            m_rows[i]->SetDisp(*oldCard, ElementAtOrDefault(result.OldCharaList, i), card ? card : oldCard);
        }
    }

    List<Ref<CardItemUI>> ShownRows() const {
        return FindAll(m_rows, [](const Ref<CardItemUI>& row) { return row->IsActiveSelf(); });
    }

    void Compose(const TweenSequence& sequence) override {
        const List<Ref<CardItemUI>> rows = ShownRows();
        const Action<> onLevelUp = Weak(this, [this] { m_levelUpSound.Play(); });
        const Action<> onDearMax = Weak(this, [this] { m_dearMaxSound.Play(); });
        const Action<> onMove = Weak(this, [this] { m_moveSound.Play(); });

        sequence.AppendInterval(m_interval);
        AppendGauges(sequence,
                     Together(rows, [&](CardItemUI& row) { return row.GetLevelSequence(onLevelUp); }),
                     GaugeSoundCarrier(Select(rows, &CardItemUI::LevelGain)) >= 0);
        sequence.AppendInterval(m_interval)
            .AppendCallback(onMove)
            .Append(Together(rows, &CardItemUI::GetDearEntrance));
        AppendGauges(sequence,
                     Together(rows, [&](CardItemUI& row) { return row.GetDearSequence(onDearMax); }),
                     Any(rows, &CardItemUI::HasGainedDear));
        sequence.AppendInterval(m_interval)
            .AppendCallback(onMove)
            .Append(Together(rows, &CardItemUI::GetFanSequence));
    }

    void ShowEnd() override {
        for (const Ref<CardItemUI>& row : ShownRows()) row->Complete();
    }

    List<Ref<CardItemUI>> m_rows; ///< By position.
    Ref<Label> m_expLabelUI, m_dearLabelUI, m_fanNumberLabelUI;
    float m_interval = 0.25f;
    SpacedSound m_levelUpSound{SeType::LEVEL_UP}, m_dearMaxSound{SeType::DEAR_MAX}, m_moveSound{SeType::MOVE};
    KELM_FIELDS(m_rows, m_expLabelUI, m_dearLabelUI, m_fanNumberLabelUI, m_interval)
};
KELM_COMPONENT(CardResultUI)

} // namespace kelm::course_result
