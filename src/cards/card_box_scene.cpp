/*
 * Gives the card screens their shared ways of opening, sorting and leaving. Back goes through
 * DoPreMove, which runs the card task on m_list, then slides the page out, and only then takes the
 * given way back or loads the hub. The sort buttons change the caller's CardSortData and then call
 * the derived screen's list methods, sorting before the grid is touched.
 */
#include "cards/card_box_scene.h"

#include "core/task.h"
#include "doors/idol_scene.h"
#include "model3d/background/three_d_background_scene.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/cards/card_sort_dialog.h"
#include "ui/cards/card_tasks.h"
#include "ui/layout/layout_helpers.h"
#include "ui/slides/slide_ui.h"

namespace kelm {

void CardBoxSceneBase::DoPreMove(Action<> onCompleted) {
    SingleTask task;
    task.Add([list = m_list](Action<> next) { UpdateCardNewTask::Play(list, next); });
    task.Add(Weak(this, [this](Action<> next) { m_slideUI->PlaySlideOut(next); }));
    task.Play(std::move(onCompleted));
}

void CardBoxSceneBase::OpenPage(ContainerUI* columns, int count) {
    m_slideUI->ReadySlideIn();
    m_slideUI->PlaySlideIn(true);
    if (columns) columns->Instantiate(count);
    ThreeDBackgroundScene::Disable();
}

// `data` is held by reference in the handlers, so it must live as long as they do.
void CardPickSceneBase::BindSortButtons(const Ref<SortButtonUI>& sortButton,
                                        const Ref<AscButtonUI>& ascButton,
                                        const Ref<CardSortDialogUI>& dialog, CardSortData& data) {
    sortButton->mReleased = Weak(this, [this, dialog, &data] {
        dialog->Open(data, Weak(this, [this, &data](const CardSortData& chosen) {
                         data = chosen;
                         SortList();
                         UpdateList();
                         UpdateDisp();
                     }));
    });
    ascButton->mReleased = Weak(this, [this, &data] {
        data.Reverse();
        SortList();
        ResetListPosition();
        UpdateDisp();
    });
}

bool CardBoxSceneBase::DoOnReleasedBackButtonUI() {
    if (m_backButtonUI->CannotTapSelf()) return false;
    DoPreMove(Weak(this, [this] {
        // An empty action means that no way back was given, so the hub is loaded.
        if (const Action<> back = OnBack()) return back();
        IdolDoor::Load(IdolDoor::BackFromCards());
    }));
    return true;
}

} // namespace kelm
