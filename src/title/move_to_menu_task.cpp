#include "title/move_to_menu_task.h"

#include "app/fade_manager.h"
#include "doors/home_scene.h"
#include "doors/login_bonus_scene.h"
#include "ui/loading/loading_dialog.h"
#include "ui/loading/tips_dialog.h"
#include "userdata/events/login_bonus_data.h"
#include "userdata/requests/home_requests.h"

namespace kelm::title {

namespace {

void ShowLoginBonus(Action<> next) {
    Protocol::SendLoginBonusCheck([next](const LoginBonusDataP& bonuses) {
        ExistLoginBonusData(bonuses) ? LoginBonusDoor::LoadWithFade({bonuses, next}) : next();
    });
}

} // namespace

void MoveToMenuTask::Play(Action<>) {
    SingleTask task;
    task.Add("fade out", [](Action<> next) { FadeManager::FadeOut(next); });
    task.Add("tips", [](Action<> next) { TipsDialogUI::Play(next); });
    task.Add("login bonus", ShowLoginBonus);
    task.Play("MoveToMenuTask.Play", [] { HomeDoor::SendAndLoad(); });
}

} // namespace kelm::title
