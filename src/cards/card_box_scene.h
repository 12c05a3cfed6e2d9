#pragma once

#include "app/frame/scene_base.h"
#include "ui/buttons/button_event.h"
#include "userdata/record.h"

namespace kelm {

class CardData;
class CardSortData;
class CardSortDialogUI;
class SlideUIBase;

/// A screen of the player's cards, opened from the idol hub: the cards' "new" marks are cleared when it is
/// left, and back leads to the hub unless the caller says otherwise.
class CardBoxSceneBase : public MenuSceneBase {
protected:
    void DoPreMove(Action<> onCompleted) override;
    bool DoOnReleasedBackButtonUI() override;

    /// The way back that the caller has given, if any.
    virtual Action<> OnBack() = 0;

    /// Slides the page in over the menus' 3D background, which it hides.
    void OpenPage();
    /// The sort button opens `dialog` on `data` and, with the choice taken, runs `onSorted`; the order button
    /// turns the order round and runs `onReversed`.
    void BindSortButtons(Action<>& sortReleased, Action<>& ascReleased, const Ref<CardSortDialogUI>& dialog,
                         CardSortData& data, Action<> onSorted, Action<> onReversed);

    Ref<UIPageBackButton> m_backButtonUI;
    Ref<SlideUIBase> m_slideUI;
    /// The cards that the screen has shown.
    PtrList<CardData> m_list;
    KELM_FIELDS(m_backButtonUI, m_slideUI)
};

} // namespace kelm
