#pragma once

#include "app/scene_base.h"
#include "ui/buttons/button_event.h"
#include "ui/layout/page_header.h"
#include "userdata/record.h"

namespace kelm {

class CardData;
class CardSortData;
class CardSortDialogUI;
class AscButtonUI;
class SortButtonUI;
class ContainerUI;
class SlideUIBase;

/// A screen of the player's cards, opened from the idol hub: the cards' "new" marks are cleared when it is
/// left, and back leads to the hub unless the caller says otherwise.
class CardBoxSceneBase : public MenuSceneBase {
protected:
    void DoPreMove(Action<> onCompleted) override;
    bool DoOnReleasedBackButtonUI() override;

    /// The way back that the caller has given, if any.
    virtual Action<> OnBack() = 0;

    /// Slides the page in over the menus' 3D background, which it hides; with `columns`, first makes one copy
    /// of its template per column of the grid, `count` of them.
    void OpenPage(ContainerUI* columns = nullptr, int count = 0);

    Ref<UIPageBackButton> m_backButtonUI;
    Ref<SlideUIBase> m_slideUI;
    /// The cards that the screen has shown.
    PtrList<CardData> m_list;
    KELM_FIELDS(m_backButtonUI, m_slideUI)
};

/// A card screen with a grid that a sort dialog and an order button rearrange.
class CardPickSceneBase : public CardBoxSceneBase {
protected:
    /// The cards afresh, in the order of the sort.
    virtual void SortList() = 0;
    /// The grid rebuilt from the sorted cards.
    virtual void UpdateList() = 0;
    virtual void UpdateDisp() = 0;
    /// The grid back at its start, for the same cards in another order.
    virtual void ResetListPosition() = 0;

    /// The sort button opens `dialog` on `data` and rebuilds the grid with the choice; the order button turns
    /// the order round.
    void BindSortButtons(const Ref<SortButtonUI>& sortButton, const Ref<AscButtonUI>& ascButton,
                         const Ref<CardSortDialogUI>& dialog, CardSortData& data);
};

} // namespace kelm
