#pragma once

#include "app/scene_base.h"
#include "cards/growth/growth_dialogs.h"
#include "cards/transfer/transfer_list_ui.h"
#include "core/enums/dialog_text_id.h"
#include "core/enums/tutorial_flag.h"
#include "core/selectable.h"
#include "core/selectable_list.h"
#include "core/task.h"
#include "doors/growth_scenes.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/buttons/tab_button_list.h"
#include "ui/cards/card_presentation.h"
#include "ui/cards/card_sort_dialog.h"
#include "ui/layout/page_header.h"
#include "ui/slides/slide_ui.h"
#include "ui/tutorial/simple_tutorial.h"
#include "userdata/cards/card_sort_data.h"

namespace kelm {

namespace growth {

/// A page that grows one card, the base, by materials: cards on one tab and items on the other. The three
/// kinds share the choosing, the preview, the confirmation and the result; each says what its materials may
/// be, what they would do and how its run goes.
class GrowthScene : public MenuSceneBase {
protected:
    virtual GrowthKind Kind() const = 0;
    virtual TUTORIAL_FLAG TutorialFlag() const = 0;
    virtual bool CanSelectCard(const CardData& card) const = 0;
    virtual bool CanSelectItem(const ItemData& item) const = 0;
    /// Why one more material may not be chosen, beyond the count: `item` is null for a card.
    virtual optional<SYSTEM_TEXT_ID> RefuseMore(const Ptr<ItemData>& item) const = 0;
    virtual GrowthPreview Preview() const = 0;
    /// Plays the run on the selections; `onCompleted` once the result shows, unless the run ends early.
    virtual void Run(Action<> onCompleted) = 0;
    /// After the slide-in, before the tutorial pages; the talent mix marks its part of the tutorial here.
    virtual void BeforeTutorial(Action<> next) { next(); }
    /// Whether each listed card shows the rate it would add.
    virtual bool ShowsRates() const { return false; }

    /// The order and filters of the material cards, each kind its own, for the whole run.
    CardSortData& SortData() const;
    int FabricCount() const { return m_selectedCardList.Count() + m_selectedItemList.Count(); }
    /// The steps every run begins with: a dialog when the price is more than the coins.
    void AddLackCurrencyStep(SingleTask& task, DIALOG_TEXT_ID text) const;
    /// A dialog when `isRefused` holds, and the run ends.
    static void AddRefusalStep(SingleTask& task, bool isRefused, DIALOG_TEXT_ID text);
    void AddCheckStep(SingleTask& task, GrowthCheck check) const;
    /// Sends, closes the confirmation and plays the card's animation for the outcome; gives where the reply's
    /// result will be.
    template <class Result>
    Ptr<Ptr<Result>> AddSendAndAnimStep(SingleTask& task,
                                        void (*send)(const Ptr<CardData>&, const PtrList<CardData>&,
                                                     const PtrList<ItemData>&, Action<Ptr<Result>>),
                                        Func<Ref<CardAnimePlayer>(const Result&)> animOf);
    /// Takes in what a run spent and grew: the selections empty, the lists anew.
    void AfterRun();

    Ptr<CardData> m_baseCardData;
    SelectableList<Ptr<CardData>> m_selectedCardList;
    /// One entry per unit.
    SelectableList<Ptr<ItemData>> m_selectedItemList;
    int m_maxFabricCount = 10;
    Ref<GrowthInfoUI> m_infoUI;
    Ref<GrowthCheckUI> m_checkUI;
    Ref<GrowthResultUI> m_resultUI;
    Ref<CardAnimePlayer> m_successAnim;
    OptionalRef<CardAnimePlayer> m_greatAnim, m_failureAnim;
    /// After every growth, and whenever a card changed in a popup over the page.
    Action<> m_onChange;

private:
    void DoLoadContent(Action<> onCompleted) override;
    bool DoOnReleasedBackButtonUI() override;
    void DoPreMove(Action<> onCompleted) override;
    void DoOnDestroy() override;

    void RegisterEvent();
    void UpdateFabricCardList();
    void UpdateFabricItemList();
    /// Rebuilds the list of the current tab.
    void UpdateList();
    void UpdateDisp();
    void OnChangedSelectedTabType();
    void OnReleasedCardItemUI(const Ptr<CardData>& card);
    void OnPressedPlus(const Ptr<ItemData>& item);
    void OnPressedMinus(const Ptr<ItemData>& item);
    void OpenCardDetail(const Ptr<CardData>& card, const PtrList<CardData>& pages);
    bool Refuse(optional<SYSTEM_TEXT_ID> refusal) const;

    Ref<UIPageBackButton> m_backButtonUI;
    UITabButtonList<MixTabType> m_tabButtonUIList;
    Ref<SortButtonUI> m_sortButtonUI;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<Widget> m_cardBaseUI, m_itemBaseUI;
    /// The two panels, by tab. Both stay active; the one not shown is transparent, which takes no touch.
    List<Ref<Widget>> m_baseUIList;
    Ref<CardSortDialogUI> m_sortDialogUI;
    Ref<transfer::CardListUI> m_cardListUI;
    /// The card list's row template: one column backdrop per cell of a row.
    ContainerUI m_cardContainerUI;
    Ref<SceneObject> m_fabricCardEmptyUI;
    Ref<FabricItemListUI> m_fabricItemListUI;
    Ref<SceneObject> m_fabricItemEmptyUI;
    OptionalRef<SimpleTutorialUI> m_simpleTutorialUI;
    OptionalRef<UIButtonEvent> m_helpButtonUI;
    Ref<SlideUIBase> m_slideUI;

    Selectable<MixTabType> m_selectedTabType{MixTabType::CARD};
    Action<> m_onBack;
    PtrList<CardData> m_fabricCardList;
    PtrList<ItemData> m_fabricItemList;

    KELM_FIELDS(m_backButtonUI, m_tabButtonUIList, m_sortButtonUI, m_ascButtonUI, m_infoUI, m_cardBaseUI,
                m_itemBaseUI, m_sortDialogUI, m_cardListUI, m_cardContainerUI, m_fabricCardEmptyUI,
                m_fabricItemListUI, m_fabricItemEmptyUI, m_maxFabricCount, m_checkUI, m_resultUI,
                m_successAnim, m_greatAnim, m_failureAnim, m_simpleTutorialUI, m_helpButtonUI, m_slideUI)
};

template <class Result>
Ptr<Ptr<Result>> GrowthScene::AddSendAndAnimStep(SingleTask& task,
                                                 void (*send)(const Ptr<CardData>&, const PtrList<CardData>&,
                                                              const PtrList<ItemData>&, Action<Ptr<Result>>),
                                                 Func<Ref<CardAnimePlayer>(const Result&)> animOf) {
    const auto result = New<Ptr<Result>>();
    task.Add(Keep(this, [this, send, result](Action<> next) {
        send(m_baseCardData, m_selectedCardList.Items(), m_selectedItemList.Items(),
             [result, next](Ptr<Result> got) {
                 *result = std::move(got);
                 next();
             });
    }));
    task.Add(Keep(this, [this, animOf, result](Action<> next) {
        m_checkUI->CompleteClose();
        // A reply that is neither kind of outcome ends the run here: no animation, no result, the completion
        // callback is not called, and the choice of materials stays.
        const Ref<CardAnimePlayer> anim = animOf(**result);
        if (!anim) return;
        anim->Play((*result)->NowCardData, next);
    }));
    return result;
}

} // namespace growth
} // namespace kelm
