#include "doors/login_bonus_scene.h"

#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/sound/bgm_player.h"
#include "core/settings/mng_server_info.h"
#include "menus/login_bonus/bonus_panel_ui.h"
#include "menus/login_bonus/idol_motion_manager.h"
#include "model3d/background/three_d_background_scene.h"
#include "ui/loading/loading_dialog.h"
#include "ui/loading/tips_dialog.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/server_dates.h"

namespace kelm {

namespace login_bonus {

class LoginBonusScene : public MenuSceneBase {
public:
    /// The favourite idol's reaction to a reward that has just been granted.
    void PlayGetVoiceMotion() {
        IdolMotionManagerExt::PlayIfNotNull(m_idolMotionManager, LOGIN_VOICE_TYPE::ITEM_GET, true);
    }

private:
    void DoLoadContent(Action<> onCompleted) override {
        const Action<const LoginBonusSceneData&> start =
            Weak(this, [this, onCompleted](const LoginBonusSceneData& data) {
                m_idolMotionManager.emplace(MngPlayerData::FavoriteCharaId());
                BgmTypeExt::Play(BgmType::HOME);
                Play(data);
                onCompleted();
            });
        if (const auto data = LoginBonusDoor::door.TryTake()) return start(*data);
        LoginBonusDoor::Fetch(start);
    }

    void DoOnDestroy() override {
        LoginBonusDoor::door.Release();
        IdolMotionManagerExt::ClearIfNotNull(m_idolMotionManager);
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::ENGINE_ANIMATION_LOGIN_BONUS);
    }

    void Play(const LoginBonusSceneData& data) {
        SingleTask task;
        task.Add("tips", [](Action<> next) { TipsDialogUI::Play(next); });
        task.Add("background", [](Action<> next) {
            ThreeDBackgroundScene::SetType(ThreeDBackgroundType::LOGIN_BONUS, true, next);
        });
        task.Add("end tips", [](Action<> next) { TipsDialogUI::Stop(next); });

        const Action<> react = Weak(this, &LoginBonusScene::PlayGetVoiceMotion);
        const auto show = [&](const Ref<BonusPanelUI>& panel, const optional<BonusCard>& card,
                              const Action<>& onVoice) {
            if (!card) return;
            task.Add("panel", [=](Action<> next) { panel->Play(*card, onVoice, next); });
            task.Add(Weak(this, [this](Action<> next) {
                m_idolMotionManager->Stop();
                next();
            }));
        };
        const LoginBonusDataP& bonuses = data.m_loginBonusData;
        const auto counts = ToWithMst<CountLoginBonusData>(bonuses.count_login_bonus_list);
        for (const auto& bonus : counts) {
            if (bonus->IsEvent()) show(m_eventCountUI, ToCard(*bonus), {});
        }
        for (const auto& bonus : counts) {
            if (bonus->IsNotEvent()) show(m_normalCountUI, ToCard(*bonus), react);
        }
        for (const auto& bonus : bonuses.date_login_bonus_list)
            show(m_dayUI, ToCard(DateLoginBonusData(bonus), static_cast<int>(DateManager::Today())), react);
        // The server clock in Unix seconds less the game zone's shift, which NowUt has already taken off.
        for (const auto& bonus : TimeLoginBonusDataExt::ToWithMst(bonuses.time_login_bonus_list))
            show(m_timeUI, ToCard(*bonus, MngServerInfo::NowUt()), {});
        task.Play("LoginBonusScene.Play", data.m_onCompleted);
    }

    Ref<BonusPanelUI> m_eventCountUI;
    Ref<BonusPanelUI> m_normalCountUI;
    Ref<BonusPanelUI> m_dayUI;
    Ref<BonusPanelUI> m_timeUI;
    optional<IdolMotionManager> m_idolMotionManager;

    KELM_FIELDS(m_eventCountUI, m_normalCountUI, m_dayUI, m_timeUI)
};
KELM_COMPONENT(LoginBonusScene)

} // namespace login_bonus
} // namespace kelm
