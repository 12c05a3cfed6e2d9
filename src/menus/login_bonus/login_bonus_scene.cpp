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
                m_loginBonusData = data.m_loginBonusData;
                m_onCompleted = data.m_onCompleted;
                m_idolMotionManager.emplace(MngPlayerData::FavoriteCharaId());
                BgmTypeExt::Play(BgmType::HOME);
                Play();
                onCompleted();
            });
        if (const auto data = LoginBonusDoor::door.TryTake()) return start(*data);
        LoginBonusDoor::Fetch(start);
    }

    void DoOnDestroy() override {
        LoginBonusDoor::door.Release();
        m_onCompleted = {};
        IdolMotionManagerExt::ClearIfNotNull(m_idolMotionManager);
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::ENGINE_ANIMATION_LOGIN_BONUS);
    }

    /// One step a bonus. Its panel is worked out when its turn comes, by the clock of that moment.
    void Play() {
        SingleTask task;
        task.Add("tips", [](Action<> next) { TipsDialogUI::Play(next); });
        task.Add("background", [](Action<> next) {
            ThreeDBackgroundScene::SetType(ThreeDBackgroundType::LOGIN_BONUS, true, next);
        });
        task.Add("end tips", [](Action<> next) { TipsDialogUI::Stop(next); });

        // The idol reacts to the count and date bonuses alone, and stops once each of those panels is done.
        const auto show = [&](const Ref<BonusPanelUI>& panel, Func<optional<BonusCard>()> toCard,
                              bool isReacting) {
            task.Add("panel", Weak(this, [this, panel, toCard, isReacting](Action<> next) {
                         const optional<BonusCard> card = toCard();
                         if (!card) return next();
                         const Action<> onVoice =
                             isReacting ? Action<>(Weak(this, &LoginBonusScene::PlayGetVoiceMotion))
                                        : nullptr;
                         panel->Play(*card, onVoice, Weak(this, [this, next, isReacting] {
                             if (isReacting) m_idolMotionManager->Stop();
                             next();
                         }));
                     }));
        };
        const auto counts = ToWithMst<CountLoginBonusData>(m_loginBonusData.count_login_bonus_list);
        for (const auto& bonus : counts) {
            if (bonus->IsEvent())
                show(
                    m_eventCountUI, [bonus] { return ToCard(*bonus); }, false);
        }
        for (const auto& bonus : counts) {
            if (bonus->IsNotEvent())
                show(
                    m_normalCountUI, [bonus] { return ToCard(*bonus); }, true);
        }
        for (const auto& bonus : m_loginBonusData.date_login_bonus_list) {
            show(
                m_dayUI,
                [bonus] { return ToCard(DateLoginBonusData(bonus), static_cast<int>(DateManager::Today())); },
                true);
        }
        // The server clock in Unix seconds less the game zone's shift, which NowUt has already taken off.
        for (const auto& bonus : TimeLoginBonusDataExt::ToWithMst(m_loginBonusData.time_login_bonus_list))
            show(
                m_timeUI, [bonus] { return ToCard(*bonus, MngServerInfo::NowUt()); }, false);
        // Dropped if the scene goes first.
        task.Play("LoginBonusScene.Play", Weak(this, [this] { std::exchange(m_onCompleted, {})(); }));
    }

    Ref<BonusPanelUI> m_eventCountUI;
    Ref<BonusPanelUI> m_normalCountUI;
    Ref<BonusPanelUI> m_dayUI;
    Ref<BonusPanelUI> m_timeUI;
    optional<IdolMotionManager> m_idolMotionManager;
    LoginBonusDataP m_loginBonusData;
    Action<> m_onCompleted;

    KELM_FIELDS(m_eventCountUI, m_normalCountUI, m_dayUI, m_timeUI)
};
KELM_COMPONENT(LoginBonusScene)

} // namespace login_bonus
} // namespace kelm
