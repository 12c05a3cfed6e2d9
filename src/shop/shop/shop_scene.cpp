/*
 * Runs the shop's top page, which leads to the item and costume line-ups and sells the gem
 * services. Loading reads the door, fills in the prices, wires the buttons and, when the shop was
 * started directly, waits for home data before reporting completion. A line-up is loaded on top of
 * the shop, which slides out and stays alive until OnBack slides it in again.
 */
#include "doors/shop_scene.h"

#include "app/scene_base.h"
#include "content/sound/bgm_player.h"
#include "core/kelm_tester.h"
#include "doors/costume_buy_scene.h"
#include "doors/home_scene.h"
#include "doors/lineup_scene.h"
#include "master/items/billing.h"
#include "menu_kit/gems/gem_actions.h"
#include "menu_kit/player_top/footer_ui.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/widgets/label.h"
#include "shop/shop/recovery_tasks.h"
#include "ui/buttons/button_event.h"
#include "ui/popups/billing_dialogs.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_home_version_data.h"
#include "userdata/requests/home_requests.h"

namespace kelm::shop {

class ShopScene : public MenuSceneBase {
    void DoAwake() override { FooterUI::SetIsSelected(FooterType::SHOP); }

    void DoLoadContent(Action<> onCompleted) override {
        // Has to be read before Send, which decides by it whether home data must be requested.
        m_isDirect = ShopDoor::door.Take().m_isDirect;
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        ThreeDBackgroundScene::SetTypeOr(m_backgroundType, false);
        BgmTypeExt::Play(BgmType::HOME);
        m_addMaxCardBillingUI->SetText(GetPrice(BILLING_ACTION_ID::ADDITION_MAX_CARD));
        m_recoveryBattlePointBillingUI->SetText(GetPrice(BILLING_ACTION_ID::BATTLE_POINT_RECOVERY));
        m_recoveryStaminaBillingUI->SetText(GetPrice(BILLING_ACTION_ID::STAMINA_RECOVERY));
        m_lineupButtonUI->mReleased = Weak(this, [this] {
            // The line-up is loaded only after the slide has finished. It receives OnBack through
            // a weak guard, so a shop destroyed meanwhile is not called.
            m_slideUI->PlaySlideOut(Weak(this, [this] {
                LineupDoor::SendAndLoadAdditive(0, GetSceneObject(), Weak(this, &ShopScene::OnBack));
            }));
        });
        m_costumeLineupButtonUI->mReleased = Weak(this, [this] {
            m_slideUI->PlaySlideOut(Weak(this, [this] {
                CostumeBuyDoor::SendAndLoadAdditive(GetSceneObject(), Weak(this, &ShopScene::OnBack));
            }));
        });
        // Played without a completion callback, so the page itself does nothing more when one of
        // these three ends.
        m_addMaxCardButtonUI->mReleased = Weak(this, [this] { m_addMaxCardTask.Play(); });
        m_recoveryBattlePointButtonUI->mReleased = Weak(this, [this] { m_recoveryBattlePointTask.Play(); });
        m_recoveryStaminaButtonUI->mReleased = Weak(this, [this] { m_recoveryStaminaTask.Play(); });
        UpdateDisp();
        if (KelmTester::IsMainMenu()) m_footerUI->OnReleasedUIAtRandom();
        // Comes last, since without a request it completes at once and the page must be ready by
        // then.
        Send(std::move(onCompleted));
    }

    /// Started on its own, the shop has no home data yet.
    void Send(Action<> onCompleted) {
        if (!m_isDirect) return onCompleted();
        // The scene's loading stays open until the reply arrives; the closure holds only the
        // callback, not the scene.
        Protocol::SendLoadHome(false, [onCompleted](const LoadHomeDataP&) { onCompleted(); });
    }

    void DoPreMove(Action<> onCompleted) override { m_slideUI->PlaySlideOut(std::move(onCompleted)); }

    bool DoOnReleasedBackButtonUI() override {
        DoPreMove([] { HomeDoor::SendAndLoad(); });
        return true;
    }

    /// A line-up has come back.
    void OnBack() {
        // The item line-up disables the 3D background while it loads, so the shop has to set its
        // own again.
        ThreeDBackgroundScene::SetTypeOr(m_backgroundType, false);
        // The line-up may have updated its seen version on the way out; the icons are corrected
        // before the page slides in.
        UpdateDisp();
        m_slideUI->PlaySlideIn();
    }

    void UpdateDisp() {
        m_lineupNewIconUI->SetActive(MngHomeVersionData::IsNewItemLineup());
        m_costumeLineupNewIconUI->SetActive(MngHomeVersionData::IsNewCostumeLineup());
    }

    Ref<FooterUI> m_footerUI;
    Ref<SlideUIBase> m_slideUI;
    Ref<UIButtonEvent> m_lineupButtonUI, m_costumeLineupButtonUI, m_addMaxCardButtonUI,
        m_recoveryBattlePointButtonUI, m_recoveryStaminaButtonUI;
    Ref<SceneObject> m_lineupNewIconUI, m_costumeLineupNewIconUI;
    Ref<Label> m_addMaxCardBillingUI, m_recoveryBattlePointBillingUI, m_recoveryStaminaBillingUI;
    AddMaxCardTask m_addMaxCardTask;
    // Kept as members because each recovery task holds the chain it built on its first press for
    // use on later ones.
    RecoveryBattlePointTask m_recoveryBattlePointTask;
    RecoveryStaminaTask m_recoveryStaminaTask;
    KELM_FIELDS(m_footerUI, m_slideUI, m_lineupButtonUI, m_costumeLineupButtonUI, m_addMaxCardButtonUI,
                m_recoveryBattlePointButtonUI, m_recoveryStaminaButtonUI, m_lineupNewIconUI,
                m_costumeLineupNewIconUI, m_addMaxCardBillingUI, m_recoveryBattlePointBillingUI,
                m_recoveryStaminaBillingUI, m_addMaxCardTask, m_recoveryBattlePointTask,
                m_recoveryStaminaTask)

    ThreeDBackgroundType m_backgroundType = ThreeDBackgroundType::SHOP;
    bool m_isDirect = false;
};

KELM_COMPONENT(ShopScene)

} // namespace kelm::shop
