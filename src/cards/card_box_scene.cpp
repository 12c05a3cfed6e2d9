#include "cards/card_box_scene.h"

#include "core/task.h"
#include "doors/idol_scene.h"
#include "ui/cards/card_tasks.h"
#include "ui/slides/slide_ui.h"

namespace kelm {

void CardBoxSceneBase::DoPreMove(Action<> onCompleted) {
    SingleTask task;
    task.Add([list = m_list](Action<> next) { UpdateCardNewTask::Play(list, next); });
    task.Add(Weak(this, [this](Action<> next) { m_slideUI->PlaySlideOut(next); }));
    task.Play(std::move(onCompleted));
}

bool CardBoxSceneBase::DoOnReleasedBackButtonUI() {
    if (m_backButtonUI->CannotTapSelf()) return false;
    DoPreMove(Weak(this, [this] {
        if (const Action<> back = OnBack()) return back();
        IdolScene::Load({.m_isForceMove = true, .m_isSlideIn = true});
    }));
    return true;
}

} // namespace kelm
