/*
 * Covers the screen with a fade and the tips, asks the server for a login bonus, and loads the
 * home screen, by way of the bonus scene when there is something to show.
 */
#include "title/move_to_menu_task.h"

#include "app/fade_manager.h"
#include "core/task.h"
#include "doors/home_scene.h"
#include "doors/login_bonus_scene.h"
#include "ui/loading/tips_dialog.h"
#include "userdata/events/login_bonus_data.h"
#include "userdata/requests/home_requests.h"

namespace kelm::title {

void MoveToMenuTask::Play(Action<> onCompleted) {
    SingleTaskWithLog task;
    task.Add("fade out", [](Action<> next) { FadeManager::FadeOut(next); });
    task.Add("tips", [](Action<> next) { TipsDialogUI::Play(next); });
    task.Add("login bonus check", Weak(this, [this](Action<> next) {
                 Protocol::SendLoginBonusCheck(Weak(this, [this, next](const LoginBonusDataP& bonuses) {
                     m_loginBonusData = bonuses;
                     next();
                 }));
             }));
    // Reads what the check stored, so it has to come after it. Without a bonus it goes on at once;
    // otherwise `next` travels with the data to the bonus scene, and home waits for that call.
    task.Add("login bonus", Weak(this, [this](Action<> next) {
                 ExistLoginBonusData(m_loginBonusData)
                     ? LoginBonusDoor::LoadWithFade({m_loginBonusData, next})
                     : next();
             }));
    // The screen is dark already.
    task.Add("home", [](Action<>) { HomeDoor::SendAndLoad(); });
    task.Play("MoveToMenuTask.Play", std::move(onCompleted));
}

} // namespace kelm::title
