#pragma once

#include "app/scene_base.h"
#include "cards/growth/growth_dialogs.h"
#include "cards/transfer/transfer_list_ui.h"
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
    /// The kind's own limit on one more material, once the count allows it: the mix's top level for a
    /// material that adds experience, the training's top chance rank, the talent mix's full rate.
    virtual optional<SYSTEM_TEXT_ID> RefuseMore(bool isAddExpFabric) const = 0;
    /// What a material item must meet besides the common check: the mix's position rules.
    virtual optional<SYSTEM_TEXT_ID> RefuseItem(const ItemData&) const { return std::nullopt; }
    /// Whether the item counts as adding experience in the common check.
    virtual bool IsAddExpFabric(const ItemData&) const { return true; }
    virtual GrowthPreview Preview() const = 0;
    /// Plays the run on the selections; `onCompleted` once the result shows, unless the run ends early.
    virtual void Run(Action<> onCompleted) = 0;
    /// After the slide-in, before the tutorial pages; the talent mix marks its part of the tutorial here.
    virtual void BeforeTutorial(Action<> next) { next(); }
    /// Whether each listed card shows the rate it would add.
    virtual bool ShowsRates() const { return false; }

    /// The order and filters of the material cards: each kind's own static, kept for the whole run.
    virtual CardSortData& SortData() const = 0;
    int FabricCount() const { return m_selectedCardList.Count() + m_selectedItemList.Count(); }
    /// Whether one more material may be chosen: not once the choice is full, nor past the kind's own limit.
    /// A refusal shows its reason in the info bar. Only the mix tells materials that add experience from the
    /// others.
    bool CheckAddFabric(bool isAddExpFabric = true) const;
    /// Takes in what a run spent and grew: the selections empty, the lists anew.
    void AfterRun();

    Ptr<CardData> m_baseCardData;
    SelectableList<Ptr<CardData>> m_selectedCardList;
    /// One entry per unit.
    SelectableList<Ptr<ItemData>> m_selectedItemList;
    int m_maxFabricCount = 10;
    Ref<GrowthInfoUI> m_infoUI;
    Ref<GrowthCheckUI> m_checkUI;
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
                m_fabricItemListUI, m_fabricItemEmptyUI, m_maxFabricCount, m_checkUI, m_simpleTutorialUI,
                m_helpButtonUI, m_slideUI)
};

} // namespace growth
} // namespace kelm
