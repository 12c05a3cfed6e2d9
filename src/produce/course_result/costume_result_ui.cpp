// The third window: the experience that each card gathered in what it wore.

#include "content/sound/se_player.h"
#include "core/ids.h"
#include "core/task.h"
#include "platform/widgets/sprite.h"
#include "produce/course_result/result_step.h"
#include "ui/effects/animation_players.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/costume_icon.h"
#include "ui/layout/layout_helpers.h"
#include "ui/text/label_ext.h"
#include "userdata/decks/deck_data.h"
#include "userdata/managers/mng_card_data.h"

namespace kelm::course_result {

/// One worn costume: its gauge from before the course to after it, and the mark once it is mastered.
class CostumeResultItemUI : public CachableBehaviour {
public:
    /// Shows how the costume stood before the course. `oldCostumeData` may be empty: nothing was worn there.
    void SetDisp(const Ptr<CostumeData>& oldCostumeData, const Ptr<CostumeData>& newCostumeData) {
        m_oldCostumeData = oldCostumeData;
        m_newCostumeData = newCostumeData;
        const i64 gain = std::max<i64>(0, i64{newCostumeData->CostumeExp()} - i64{OldExp()});
        m_costumeIconUI->SetDisp(newCostumeData);
        m_expBarUI->SetFillAmount(HasOld() ? oldCostumeData->CostumeExpAmount() : 0);
        m_addExpLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, gain);
        OnCompleteExp(oldCostumeData);
    }

    /// At once for a costume that was not worn before or was already mastered.
    void Play(float delay, float duration, Action<> onPlaySe, Action<> onCompleted) {
        if (IsStill()) return onCompleted();
        Play(m_oldCostumeData->CostumeExp(), m_newCostumeData->CostumeExp(),
             m_newCostumeData->CostumeExpMax(), delay, duration, std::move(onPlaySe), std::move(onCompleted));
    }

    /// A whole gauge takes `duration` seconds, after `delay`, in unscaled time.
    void Play(u32 oldCostumeExp, u32 newCostumeExp, u32 maxCostumeExp, float delay, float duration,
              Action<> onPlaySe, Action<> onCompleted) {
        m_newCostumeExp = newCostumeExp;
        SetDisp(m_oldCostumeData, m_newCostumeData);
        m_tween.Kill();
        const float seconds = (static_cast<float>(newCostumeExp) - static_cast<float>(oldCostumeExp)) /
                              static_cast<float>(maxCostumeExp) * duration;
        m_tween = TweenUtils::To(
                      this, [this](float value) { OnUpdateExp(value); }, static_cast<float>(oldCostumeExp),
                      static_cast<float>(newCostumeExp), seconds)
                      .SetEase(Ease::Linear)
                      .SetDelay(delay)
                      .SetUnscaled()
                      .OnComplete(Weak(this, [this, newCostumeExp, maxCostumeExp, onPlaySe, onCompleted] {
                          OnCompleteExp(m_newCostumeData);
                          PlayEffect(newCostumeExp == maxCostumeExp, onPlaySe);
                          if (onCompleted) onCompleted();
                      }));
    }

    /// A preview, from empty to full, that calls nothing back.
    void PlayTestWhole(float delay, float duration, Action<> onPlaySe) {
        if (IsStill()) return;
        const u32 max = m_newCostumeData->CostumeExpMax();
        Play(0, max, max, delay, duration, std::move(onPlaySe), {});
    }

    void OnUpdateExp(float value) {
        m_expBarUI->SetFillAmount(value / static_cast<float>(m_newCostumeData->CostumeExpMax()));
    }

    /// A mastered costume shows its mark in place of the gauge.
    void OnCompleteExp(const Ptr<CostumeData>& costume) {
        const bool isMaster = HasOld(costume) && costume->IsMaster();
        m_expGaugeUI->SetActive(!isMaster);
        m_expBarUI->SetActive(!isMaster);
        m_masterIconUI->SetActive(isMaster);
    }

    void PlayEffect(bool isMaster, const Action<>& onPlaySe) {
        if (!isMaster) return;
        m_maxEffect->Replay();
        if (onPlaySe) onPlaySe();
    }

    /// A skip. A costume mastered in the course shows its effect again, silently, even if its gauge had
    /// already arrived.
    void Complete() {
        if (IsStill()) return;
        m_tween.Kill();
        m_expBarUI->SetFillAmount(static_cast<float>(m_newCostumeExp) /
                                  static_cast<float>(m_newCostumeData->CostumeExpMax()));
        OnCompleteExp(m_newCostumeData);
        PlayEffect(m_newCostumeData->IsMaster(), {});
    }

    bool IsPlaying() const { return m_tween.IsPlaying(); }

    /// Whether both the old and the new slot hold a costume, so that the course's gain can be told.
    bool HasGain() const { return HasOld(); }
    i32 Gain() const {
        return static_cast<i32>(m_newCostumeData->CostumeExp()) -
               static_cast<i32>(m_oldCostumeData->CostumeExp());
    }

private:
    static bool HasOld(const Ptr<CostumeData>& costume) { return IsValid(costume); }
    bool HasOld() const { return HasOld(m_oldCostumeData); }
    u32 OldExp() const { return HasOld() ? m_oldCostumeData->CostumeExp() : 0; }
    /// Nothing to show: no costume before the course, or one that was already mastered.
    bool IsStill() const { return !HasOld() || m_oldCostumeData->IsMaster(); }

    void OnDestroy() override { m_tween.Kill(); }

    Ref<UICostumeIcon> m_costumeIconUI;
    Ref<Widget> m_expGaugeUI;
    Ref<Sprite> m_expBarUI;
    Ref<Sprite> m_masterIconUI;
    Ref<AnimeEventHandler> m_maxEffect;
    Ref<Label> m_addExpLabelUI;
    KELM_FIELDS(m_costumeIconUI, m_expGaugeUI, m_expBarUI, m_masterIconUI, m_maxEffect, m_addExpLabelUI)

    Ptr<CostumeData> m_oldCostumeData, m_newCostumeData;
    /// Where the running gauge goes.
    u32 m_newCostumeExp = 0;
    Tween m_tween;
};
KELM_COMPONENT(CostumeResultItemUI)

/// A card over its four costume slots: body, head, face, back.
class CostumeResultItemUIList : public CachableBehaviour {
public:
    /// A slot shows only when something is worn there now.
    void SetDisp(const Ptr<CardData>& card, const PtrList<CostumeData>& oldCostumes,
                 const PtrList<CostumeData>& newCostumes) {
        Init();
        m_cardIconUI->SetDisp(card, false);
        for (int slot = 0; slot < m_iconUIList.Count(); ++slot) {
            const Ptr<CostumeData> now = ElementAtOrDefault(newCostumes, slot);
            m_iconUIList[slot]->SetActive(IsValid(now));
            if (IsValid(now)) m_iconUIList[slot]->SetDisp(ElementAtOrDefault(oldCostumes, slot), now);
        }
    }

    /// Every slot at once; `onCompleted` once each has called back. A slot with nothing worn before the
    /// course calls back at once.
    void Play(float delay, float duration, const Action<>& onPlaySe, Action<> onCompleted) {
        MultiTask::Play(
            m_iconUIList,
            [=](const Ref<CostumeResultItemUI>& item, Action<> done) {
                item->Play(delay, duration, onPlaySe, std::move(done));
            },
            std::move(onCompleted));
    }

    bool IsPlaying() const { return Any(m_iconUIList, &CostumeResultItemUI::IsPlaying); }
    void Complete() {
        for (const Ref<CostumeResultItemUI>& item : m_iconUIList) item->Complete();
    }
    /// Body, head, face, back.
    const List<Ref<CostumeResultItemUI>>& Items() const { return m_iconUIList; }
    List<Ref<CostumeResultItemUI>> Shown() const {
        return FindAll(m_iconUIList,
                       [](const Ref<CostumeResultItemUI>& item) { return item->IsActiveSelf(); });
    }

private:
    static constexpr int SLOT_COUNT = 4;

    void OnCreate() override { Init(); }
    void Init() {
        if (std::exchange(m_isInit, true)) return;
        m_iconUIList = m_costumeItemUIContainer.Instantiate<CostumeResultItemUI>(SLOT_COUNT);
    }

    Ref<UICardIconSimple> m_cardIconUI;
    ContainerUI m_costumeItemUIContainer;
    KELM_FIELDS(m_cardIconUI, m_costumeItemUIContainer)

    /// Body, head, face, back.
    List<Ref<CostumeResultItemUI>> m_iconUIList;
    bool m_isInit = false;
};
KELM_COMPONENT(CostumeResultItemUIList)

class CostumeResultUI : public ResultWindow {
public:
    void SetDisp(const QuestResultData& result) override {
        Init();
        i32 total = 0;
        for (int i = 0; i < m_itemUIList.Count(); ++i) OnInitializeItem(result, m_itemUIList[i], i, total);
        m_expLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, total);
    }

    /// Every costume's gauge at once; `onCompleted` once each has arrived, and never after a skip.
    void Play(Action<> onCompleted) override {
        const Action<> onPlaySe = Weak(this, &CostumeResultUI::PlaySe);
        MultiTask::Play(
            m_itemUIList,
            [this, onPlaySe](const Ref<CostumeResultItemUIList>& row, Action<> done) {
                row->Play(m_delay, m_duration, onPlaySe, std::move(done));
            },
            std::move(onCompleted));
    }

    bool IsPlaying() const override { return Any(m_itemUIList, &CostumeResultItemUIList::IsPlaying); }

    void Complete() override {
        for (const Ref<CostumeResultItemUIList>& row : m_itemUIList) row->Complete();
    }

    /// Previews of the gauges, every one or only the first, from empty to full; they call nothing back.
    void PlayTest() {
        for (const Ref<CostumeResultItemUIList>& row : m_itemUIList)
            for (const Ref<CostumeResultItemUI>& item : row->Items()) PlayTestOn(item);
    }
    void PlayTestOne() {
        if (m_itemUIList.empty() || m_itemUIList.front()->Items().empty()) return;
        PlayTestOn(m_itemUIList.front()->Items().front());
    }

private:
    void OnCreate() override { Init(); }
    void Init() {
        if (std::exchange(m_isInit, true)) return;
        m_itemUIList =
            m_unitItemUIContainer.Instantiate<CostumeResultItemUIList>(MainDeckData::CARD_SLOT_COUNT);
    }

    /// Row `index`: the card as it is now with its costumes before and after; the label shows the largest
    /// gain of any one costume, not their sum.
    void OnInitializeItem(const QuestResultData& result, const Ref<CostumeResultItemUIList>& row, int index,
                          i32& total) {
        const Ptr<CardData> oldCard = ElementAtOrDefault(result.OldCardList(), index);
        const Ptr<CardData> card = oldCard ? MngCardData::Find(oldCard->UniqId()) : nullptr;
        row->SetActive(bool(card));
        if (!card) return;
        row->SetDisp(card, ElementAtOrDefault(result.OldCostumeList(), index), card->CostumeList());
        for (const Ref<CostumeResultItemUI>& item : row->Shown())
            if (item->HasGain()) total = std::max(total, item->Gain());
    }

    void PlayTestOn(const Ref<CostumeResultItemUI>& item) {
        item->PlayTestWhole(m_delay, m_duration, Weak(this, &CostumeResultUI::PlaySe));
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

    ContainerUI m_unitItemUIContainer;
    Ref<Label> m_expLabelUI;
    /// Seconds before every gauge starts.
    float m_delay = 0.3f;
    /// Seconds for a whole gauge, from empty to mastered.
    float m_duration = 2;
    SeType m_seType = SeType::COSTUME_EXP_MAX;
    float m_sePlayTime = 0.1f;
    KELM_FIELDS(m_unitItemUIContainer, m_expLabelUI, m_delay, m_duration, m_seType, m_sePlayTime)

    List<Ref<CostumeResultItemUIList>> m_itemUIList; ///< By position.
    bool m_isInit = false;
    bool m_isPlaySe = false;
};
KELM_COMPONENT(CostumeResultUI)

} // namespace kelm::course_result
