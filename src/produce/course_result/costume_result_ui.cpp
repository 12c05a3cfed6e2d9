// The third window: the experience that each card gathered in what it wore.

#include "content/sound/se_player.h"
#include "platform/widgets/sprite.h"
#include "produce/course_result/growth.h"
#include "produce/course_result/result_step.h"
#include "produce/course_result/result_widgets.h"
#include "ui/effects/animation_players.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/costume_icon.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_card_data.h"

namespace kelm::course_result {

class CostumeResultItemUI : public CachableBehaviour {
public:
    /// Either may be null. It hides itself if nothing is worn.
    void SetDisp(const Ptr<CostumeData>& before, const Ptr<CostumeData>& after) {
        SetActive(IsValid(after));
        if (!IsValid(after)) return;
        m_hasOld = IsValid(before);
        m_exp = {(m_hasOld ? before : after)->CostumeExp(), after->CostumeExp()};
        m_maxExp = after->CostumeExpMax();
        m_costumeIconUI->SetDisp(after);
        m_addExpLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, Gain());
        ShowExp(m_exp.before);
    }

    u32 Gain() const { return m_exp.Gain(); }
    /// Nothing to show: no costume before the course, or one that was already mastered.
    bool IsStill() const { return !m_hasOld || m_exp.before >= m_maxExp; }
    /// A preview: the gauge from empty to full.
    Rise WholeGauge() const { return {0, m_maxExp}; }

    /// A whole gauge takes `duration` seconds.
    Tween GetTween(float duration, const Action<>& onMastered) {
        return GetTween(m_exp, duration, onMastered);
    }
    Tween GetTween(Rise exp, float duration, const Action<>& onMastered) {
        return TweenUtils::To(
                   this, [this, exp](float v) { ShowExp(exp.At(v)); }, 0, 1,
                   Ratio(exp.Gain(), m_maxExp) * duration)
            .SetEase(Ease::Linear)
            .OnComplete(Weak(this, [this, exp, onMastered] {
                ShowExp(exp.after);
                if (!exp.Reaches(m_maxExp)) return;
                m_maxEffect->Replay();
                onMastered();
            }));
    }

    /// A skip. A costume mastered in the course shows its effect again, silently, even if its gauge had
    /// already arrived.
    void Complete() {
        ShowExp(m_exp.after);
        if (IsMastered()) m_maxEffect->Replay();
    }

private:
    bool IsMastered() const { return m_exp.Reaches(m_maxExp); }

    void ShowExp(u32 exp) {
        m_expBarUI->SetFillAmount(Ratio(exp, m_maxExp));
        m_expGaugeUI->SetActive(exp < m_maxExp);
        m_masterIconUI->SetActive(exp >= m_maxExp);
    }

    Ref<UICostumeIcon> m_costumeIconUI;
    Ref<SceneObject> m_expGaugeUI, m_masterIconUI;
    Ref<Sprite> m_expBarUI;
    Ref<AnimeEventHandler> m_maxEffect;
    Ref<Label> m_addExpLabelUI;
    Rise m_exp;
    u32 m_maxExp = 0;
    bool m_hasOld = false;
    KELM_FIELDS(m_costumeIconUI, m_expGaugeUI, m_masterIconUI, m_expBarUI, m_maxEffect, m_addExpLabelUI)
};
KELM_COMPONENT(CostumeResultItemUI)

/// A card over its four costume slots.
class CostumeResultItemUIList : public CachableBehaviour {
public:
    void SetDisp(const Ptr<CardData>& card, const PtrList<CostumeData>& oldCostumes) {
        SetActive(bool(card));
        if (!card) return;
        m_cardIconUI->SetDisp(card, false);
        const PtrList<CostumeData> costumes = card->CostumeList();
        for (int slot = 0; slot < m_iconUIList.Count(); ++slot)
            m_iconUIList[slot]->SetDisp(ElementAtOrDefault(oldCostumes, slot),
                                        ElementAtOrDefault(costumes, slot));
    }

private:
    Ref<UICardIconSimple> m_cardIconUI;
    List<Ref<CostumeResultItemUI>> m_iconUIList;
    KELM_FIELDS(m_cardIconUI, m_iconUIList)
};
KELM_COMPONENT(CostumeResultItemUIList)

class CostumeResultUI : public ComposedWindow {
    void SetDisp(const QuestResultData& result) override {
        for (int i = 0; i < m_itemUIList.Count(); ++i) {
            const Ptr<CardData> oldCard = ElementAtOrDefault(result.OldCardList(), i);
            m_itemUIList[i]->SetDisp(oldCard ? MngCardData::Find(oldCard->UniqId()) : nullptr,
                                     ElementAtOrDefault(result.OldCostumeList(), i));
        }
        m_worn = GetComponentsInChildren<CostumeResultItemUI>();
        m_expLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, MaxOf(m_worn, &CostumeResultItemUI::Gain));
    }

    /// Costumes mastered within `m_sePlayTime` seconds of each other make one sound.
    void PlaySe() {
        if (m_isPlaySe) return;
        SeTypeExt::Play(m_seType);
        m_isPlaySe = true;
        Tweens::To([](float) {}, 0, 1, m_sePlayTime).SetUnscaled().OnComplete(Weak(this, [this] {
            m_isPlaySe = false;
        }));
    }

public:
    /// Previews of the gauges, every one or only the first, from empty to full; they call nothing back.
    void PlayTest() { PlayTestOn(m_worn); }
    void PlayTestOne() {
        if (!m_worn.empty()) PlayTestOn({m_worn.front()});
    }

private:
    void PlayTestOn(const List<Ref<CostumeResultItemUI>>& items) {
        const Action<> onMastered = Weak(this, &CostumeResultUI::PlaySe);
        for (const Ref<CostumeResultItemUI>& item : items)
            if (!item->IsStill())
                item->GetTween(item->WholeGauge(), m_duration, onMastered).SetDelay(m_delay).SetUnscaled();
    }

    void Compose(const TweenSequence& sequence) override {
        const Action<> onMastered = Weak(this, &CostumeResultUI::PlaySe);
        sequence.AppendInterval(m_delay).Append(Together(
            m_worn, [&](CostumeResultItemUI& item) { return item.GetTween(m_duration, onMastered); }));
    }

    void ShowEnd() override {
        for (const Ref<CostumeResultItemUI>& item : m_worn) item->Complete();
    }

    List<Ref<CostumeResultItemUIList>> m_itemUIList; ///< By position.
    Ref<Label> m_expLabelUI;
    float m_delay = 0.3f;
    float m_duration = 2;
    SeType m_seType = SeType::COSTUME_EXP_MAX;
    float m_sePlayTime = 0.1f;
    KELM_FIELDS(m_itemUIList, m_expLabelUI, m_delay, m_duration, m_seType, m_sePlayTime)

private:
    List<Ref<CostumeResultItemUI>> m_worn;
    bool m_isPlaySe = false;
};
KELM_COMPONENT(CostumeResultUI)

} // namespace kelm::course_result
