#include "doors/login_bonus_scene.h"

#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/sound/bgm_player.h"
#include "content/sound/se_player.h"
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
    void PlayStampSe() { SeTypeExt::Play(SeType::COMMON_GET); }
    void PlayCloseUpSe() { SeTypeExt::Play(SeType::ITEM_GET); }
    /// The favourite idol's reaction to a reward that has just been granted.
    void PlayGetVoiceMotion() {
        IdolMotionManagerExt::PlayIfNotNull(m_idolMotionManager, LOGIN_VOICE_TYPE::ITEM_GET, true);
    }
    /// Once: the slot is emptied before it runs.
    void OnComplete() { std::exchange(m_onCompleted, {})(); }
    /// A panel that made the idol react ends her reaction.
    void OnUITaskComplete(const Action<>& next) {
        m_idolMotionManager.value().Stop();
        next();
    }

private:
    void DoLoadContent(Action<> onCompleted) override {
        SingleTask task;
        task.Add("SendLoginBonusCheck", Weak(this, &LoginBonusScene::SendLoginBonusCheck));
        task.Play("LoginBonusScene.DoLoadContent", Weak(this, [this, onCompleted] {
                      m_idolMotionManager.emplace(MngPlayerData::FavoriteCharaId());
                      BgmTypeExt::Play(BgmType::HOME);
                      Play();
                      onCompleted();
                  }));
    }

    /// The bonuses that a caller left, or else those that the server gives now, after which the home screen
    /// follows.
    void SendLoginBonusCheck(Action<> next) {
        const Action<const LoginBonusSceneData&> take =
            Weak(this, [this, next](const LoginBonusSceneData& data) {
                m_loginBonusData = data.m_loginBonusData;
                m_onCompleted = data.m_onCompleted;
                next();
            });
        if (const auto data = LoginBonusDoor::door.TryTake()) return take(*data);
        LoginBonusDoor::Fetch(take);
    }

    void DoOnDestroy() override {
        LoginBonusDoor::door.Release();
        m_onCompleted = {};
        IdolMotionManagerExt::ClearIfNotNull(m_idolMotionManager);
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::ENGINE_ANIMATION_LOGIN_BONUS);
    }

    /// One step a bonus: the special stamp cards first, then the others, the calendars and the time windows.
    /// A panel is worked out when its turn comes, by the clock of that moment.
    void Play() {
        SingleTask task;
        task.Add("TipsDialogUI.Play", [](Action<> next) { TipsDialogUI::Play(next); });
        task.Add("ThreeDBackgroundScene.SetType", [](Action<> next) {
            ThreeDBackgroundScene::SetType(ThreeDBackgroundType::LOGIN_BONUS, true, next);
        });
        task.Add("TipsDialogUI.Stop", [](Action<> next) { TipsDialogUI::Stop(next); });

        const auto counts = ToWithMst<CountLoginBonusData>(m_loginBonusData.count_login_bonus_list);
        for (const Ptr<CountLoginBonusData>& data : counts) {
            if (!data->IsEvent()) continue;
            task.Add("PlayCount", Weak(this, [this, data](Action<> next) {
                         PlayCount(*data, m_eventCountUI, {}, std::move(next));
                     }));
        }
        for (const Ptr<CountLoginBonusData>& data : counts) {
            if (!data->IsNotEvent()) continue;
            task.Add("PlayCount", Weak(this, [this, data](Action<> next) {
                         PlayCount(*data, m_normalCountUI, Weak(this, &LoginBonusScene::PlayGetVoiceMotion),
                                   std::move(next));
                     }));
        }
        for (const Ptr<DateLoginBonusData>& data :
             ToWithMst<DateLoginBonusData>(m_loginBonusData.date_login_bonus_list))
            task.Add("PlayDay", Weak(this, [this, data](Action<> next) { PlayDay(*data, std::move(next)); }));
        for (const Ptr<TimeLoginBonusData>& data :
             TimeLoginBonusDataExt::ToWithMst(m_loginBonusData.time_login_bonus_list))
            task.Add("PlayTime",
                     Weak(this, [this, data](Action<> next) { PlayTime(*data, std::move(next)); }));
        // Dropped if the scene goes first.
        task.Play("LoginBonusScene.Play", Weak(this, &LoginBonusScene::OnComplete));
    }

    void PlayCount(const CountLoginBonusData& data, const Ref<CountUI>& panel, Action<> onVoice,
                   Action<> next) {
        optional<List<CountItemUIData>> list = ToCountItemUIDataList(data);
        if (!list) return next();
        const Ptr<LoginBonusMst>& mst = data.LoginBonusMst();
        panel->Play(mst->TermStr(), mst->EventBackgroundFilename(), std::move(*list),
                    Weak(this, &LoginBonusScene::PlayStampSe), Weak(this, &LoginBonusScene::PlayCloseUpSe),
                    std::move(onVoice), Weak(this, [this, next] { OnUITaskComplete(next); }));
    }

    void PlayDay(const DateLoginBonusData& data, Action<> next) {
        const int today = static_cast<int>(DateManager::Today());
        m_dayUI->Play(data.LoginBonusMst()->TermStr(), ToDayItemUIDataList(data, today),
                      Weak(this, &LoginBonusScene::PlayStampSe), Weak(this, &LoginBonusScene::PlayCloseUpSe),
                      Weak(this, &LoginBonusScene::PlayGetVoiceMotion),
                      Weak(this, [this, next] { OnUITaskComplete(next); }));
    }

    void PlayTime(const TimeLoginBonusData& data, Action<> next) {
        // The server clock in Unix seconds less the game zone's shift, which NowUt has already taken off.
        optional<TimeWindowDisp> disp = ToTimeWindowDisp(data, MngServerInfo::NowUt());
        if (!disp) return next();
        m_timeUI->Play(std::move(disp->m_term), std::move(disp->m_nextTerm), std::move(disp->m_list),
                       Weak(this, &LoginBonusScene::PlayStampSe), Weak(this, &LoginBonusScene::PlayCloseUpSe),
                       std::move(next));
    }

    /// The special stamp cards' panel, in two lines with a picture.
    Ref<CountUI> m_eventCountUI;
    Ref<CountUI> m_normalCountUI;
    Ref<DayUI> m_dayUI;
    Ref<TimeUI> m_timeUI;
    LoginBonusDataP m_loginBonusData;
    Action<> m_onCompleted;
    optional<IdolMotionManager> m_idolMotionManager;

    KELM_FIELDS(m_eventCountUI, m_normalCountUI, m_dayUI, m_timeUI)
};
KELM_COMPONENT(LoginBonusScene)

} // namespace login_bonus
} // namespace kelm
