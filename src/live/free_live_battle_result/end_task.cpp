/*
 * Plays the steps between OK on the battle result and the set-up scene, one after another: friend
 * points, friend request, fade-out, background idol, then sound off and scene change. Play stores
 * its arguments in fields first, because the steps read them when their turn comes. A step has to
 * call the action it is given, or the chain stops there.
 */
#include "live/free_live_battle_result/end_task.h"
#include "doors/free_live_battle_setup_scene.h"

#include "app/fade_manager.h"
#include "app/scene_loader.h"
#include "core/task.h"
#include "live_kit/result/friend_request_ui.h"
#include "model3d/background/three_d_background_scene.h"
#include "ui/dialogs/friend_point_result_ui.h"
#include "userdata/social/free_live_battle_data.h"

namespace kelm::free_live_battle_result {

KELM_COMPONENT(EndTask)

void EndTask::Play(const Ptr<FreeLiveBattleUserData>& user, u32 beforeFriendPoint, u32 addFriendPoint,
                   Action<> stopBgm, Action<> onCompleted) {
    m_userData = user;
    m_beforeFriendPoint = beforeFriendPoint;
    m_addFriendPoint = addFriendPoint;
    m_stopBgm = std::move(stopBgm);

    SingleTask task;
    task.Add(Weak(this, &EndTask::OpenFriendPointResultUI));
    task.Add(Weak(this, &EndTask::OpenFriendRequestUI));
    task.Add([](Action<> next) { FadeManager::FadeOut(next); });
    task.Add([](Action<> next) { ThreeDBackgroundScene::SetIdolModelVisible(true, next); });
    task.Add(Weak(this, [this](Action<> next) {
        // Comes after the fade-out, so the result's sound lasts until the screen is covered. An
        // empty action is skipped.
        if (m_stopBgm) m_stopBgm();
        MoveToFreeLiveBattleSetupScene(next);
    }));
    task.Play(std::move(onCompleted));
}

void EndTask::OpenFriendPointResultUI(Action<> onCompleted) {
    // With nothing won the step completes at once, so the chain moves on to the friend request.
    if (m_addFriendPoint == 0) return onCompleted();
    m_friendPointResultUI->Open(m_beforeFriendPoint, m_addFriendPoint, std::move(onCompleted));
}

void EndTask::OpenFriendRequestUI(Action<> onCompleted) {
    if (m_userData->IsFriend()) return onCompleted();
    // Takes the user by reference from m_userData, so Play needs a user that is not null.
    m_friendRequestUI->Open(*m_userData, std::move(onCompleted));
}

void EndTask::MoveToFreeLiveBattleSetupScene(Action<> onCompleted) {
    FreeLiveBattleSetupDoor::door.LoadByTypeWithFade(std::move(onCompleted));
}

} // namespace kelm::free_live_battle_result
