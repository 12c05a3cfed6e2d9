#include "doors/shop_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "content/sound/bgm_player.h"
#include "core/kelm_tester.h"
#include "core/task.h"
#include "doors/costume_buy_scene.h"
#include "doors/home_scene.h"
#include "doors/lineup_scene.h"
#include "master/items/billing.h"
#include "master/player/const.h"
#include "menu_kit/player_top/footer_ui.h"
#include "model3d/background/three_d_background_scene.h"
#include "net/server_errors.h"
#include "platform/widgets/label.h"
#include "protocol/messages/shop.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/popups/billing_dialogs.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_home_version_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/requests/home_requests.h"

namespace kelm::shop {

/// Asks before gems are spent on an action: the gems and what the action changes, before and after.
class GemActionUI : public CachableBehaviour {
public:
    void Open(const string& info, i64 before, i64 after, Action<> onCompleted) {
        m_uiDialog->Open();
        m_infoLabelUI->SetText(info);
        const i64 gems = MngCurrencyData::Billing();
        m_beforeBillingUI->SetText(gems);
        m_afterBillingUI->SetText(std::max<i64>(0, gems - m_price));
        m_beforeValueUI->SetText(before);
        m_afterValueUI->SetText(after);
        const Action<> close = m_uiDialog->Closer();
        m_uiDialog->SetBackEvent(close);
        m_cancelButtonUI->mReleased = close;
        m_decideButtonUI->mReleased = std::move(onCompleted);
    }
    void Close(Action<> onClosed) { m_uiDialog->Close(std::move(onClosed)); }
    void SetPrice(u32 price) { m_price = price; }

private:
    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_infoLabelUI, m_beforeBillingUI, m_afterBillingUI, m_beforeValueUI, m_afterValueUI;
    Ref<UIButtonEvent> m_cancelButtonUI, m_decideButtonUI;
    u32 m_price = 0;
    KELM_FIELDS(m_uiDialog, m_infoLabelUI, m_beforeBillingUI, m_afterBillingUI, m_beforeValueUI,
                m_afterValueUI, m_cancelButtonUI, m_decideButtonUI)
};

namespace {

/// The three things that gems buy here share one chain: the limit, the shortfall, the confirmation, the
/// request, the close and the message. A row says what differs.
struct GemAction {
    BILLING_ACTION_ID action;
    bool (*isAtLimit)();
    DIALOG_TEXT_ID limitDialog;
    SYSTEM_TEXT_ID lackMessage, info, completeMessage;
    /// What the action changes, now and after it.
    std::pair<i64, i64> (*values)();
    void (*send)(Action<> onSuccess);
};

using enum SYSTEM_TEXT_ID;

const GemAction ADD_MAX_CARD{
    BILLING_ACTION_ID::ADDITION_MAX_CARD,
    [] { return MngPlayerData::MaxCard() >= GetValue(CONST_ID::MAX_CARD_LIMIT); },
    DIALOG_TEXT_ID::SHOP_ADD_MAX_CARD_LIMIT,
    SHOP_ADD_MAX_CARD_BILLING_LACK,
    SHOP_ADD_MAX_CARD_INFO,
    SHOP_ADD_MAX_CARD_COMPLETE_MESSAGE,
    [] {
        const i64 size = MngPlayerData::MaxCard();
        return std::pair{size, size + GetValue(BILLING_ACTION_ID::ADDITION_MAX_CARD)};
    },
    [](Action<> onSuccess) { Protocol::send_shop_buy_addition_max_card(std::move(onSuccess)); },
};
const GemAction RECOVERY_BATTLE_POINT{
    BILLING_ACTION_ID::BATTLE_POINT_RECOVERY,
    MngPlayerData::IsBattlePointMax,
    DIALOG_TEXT_ID::SHOP_RECOVERY_BATTLE_POINT_MAX,
    SHOP_RECOVERY_BATTLE_POINT_BILLING_LACK,
    SHOP_RECOVERY_BATTLE_POINT_INFO,
    SHOP_RECOVERY_BATTLE_POINT_COMPLETE_MESSAGE,
    [] {
        return std::pair<i64, i64>{MngPlayerData::BattlePoint(), MngPlayerData::BattlePointMax()};
    },
    [](Action<> onSuccess) {
        Protocol::send_shop_buy_battle_point_recovery(std::move(onSuccess), ServerErrors::OnPlayerError);
    },
};
const GemAction RECOVERY_STAMINA{
    BILLING_ACTION_ID::STAMINA_RECOVERY,
    MngPlayerData::IsStaminaMax,
    DIALOG_TEXT_ID::SHOP_RECOVERY_STAMINA_LIMIT,
    SHOP_RECOVERY_STAMINA_BILLING_LACK,
    SHOP_RECOVERY_STAMINA_INFO,
    SHOP_RECOVERY_STAMINA_COMPLETE_MESSAGE,
    [] {
        const i64 stamina = MngPlayerData::Stamina();
        return std::pair{stamina, stamina + MngPlayerData::StaminaMax()};
    },
    [](Action<> onSuccess) {
        Protocol::send_shop_buy_stamina_recovery(std::move(onSuccess), ServerErrors::OnPlayerError);
    },
};

} // namespace

class ShopScene : public MenuSceneBase {
    void DoAwake() override { FooterUI::SetIsSelected(FooterType::SHOP); }

    void DoLoadContent(Action<> onCompleted) override {
        m_isDirect = ShopDoor::door.Take().m_isDirect;
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        ThreeDBackgroundScene::SetTypeOr(ThreeDBackgroundType::SHOP, false);
        BgmTypeExt::Play(BgmType::HOME);
        m_addMaxCardBillingUI->SetText(GetPrice(BILLING_ACTION_ID::ADDITION_MAX_CARD));
        m_recoveryBattlePointBillingUI->SetText(GetPrice(BILLING_ACTION_ID::BATTLE_POINT_RECOVERY));
        m_recoveryStaminaBillingUI->SetText(GetPrice(BILLING_ACTION_ID::STAMINA_RECOVERY));
        m_lineupButtonUI->mReleased = Weak(this, [this] {
            m_slideUI->PlaySlideOut(Weak(this, [this] {
                LineupDoor::SendAndLoadAdditive(0, GetSceneObject(), Weak(this, &ShopScene::OnBack));
            }));
        });
        m_costumeLineupButtonUI->mReleased = Weak(this, [this] {
            m_slideUI->PlaySlideOut(Weak(this, [this] {
                CostumeBuyDoor::SendAndLoadAdditive(GetSceneObject(), Weak(this, &ShopScene::OnBack));
            }));
        });
        m_addMaxCardButtonUI->mReleased = Weak(this, [this] { Play(ADD_MAX_CARD, m_addMaxCardUI); });
        m_recoveryBattlePointButtonUI->mReleased =
            Weak(this, [this] { Play(RECOVERY_BATTLE_POINT, m_recoveryBattlePointUI); });
        m_recoveryStaminaButtonUI->mReleased =
            Weak(this, [this] { Play(RECOVERY_STAMINA, m_recoveryStaminaUI); });
        UpdateDisp();
        if (KelmTester::IsMainMenu()) m_footerUI->OnReleasedUIAtRandom();

        const auto loaded = [onCompleted] {
            FadeManager::FadeIn();
            onCompleted();
        };
        if (!m_isDirect) return loaded();
        Protocol::SendLoadHome(false, [loaded](const LoadHomeDataP&) { loaded(); });
    }

    void DoPreMove(Action<> onCompleted) override { m_slideUI->PlaySlideOut(std::move(onCompleted)); }

    bool DoOnReleasedBackButtonUI() override {
        DoPreMove([] { HomeDoor::SendAndLoad(); });
        return true;
    }

    /// A line-up has come back.
    void OnBack() {
        ThreeDBackgroundScene::SetTypeOr(ThreeDBackgroundType::SHOP, false);
        UpdateDisp();
        m_slideUI->PlaySlideIn();
    }

    void UpdateDisp() {
        m_lineupNewIconUI->SetActive(MngHomeVersionData::IsNewItemLineup());
        m_costumeLineupNewIconUI->SetActive(MngHomeVersionData::IsNewCostumeLineup());
    }

    void Play(const GemAction& row, const Ref<GemActionUI>& dialog) {
        const u32 price = GetPrice(row.action);
        SingleTask task;
        task.Add([&row](Action<> next) {
            if (!row.isAtLimit()) return next();
            OpenOk(row.limitDialog);
        });
        task.Add(Weak(this, [this, &row, price](Action<> next) {
            m_billingLackUI->Open(ToText(row.lackMessage), price, next);
        }));
        task.Add([&row, dialog, price](Action<> next) {
            const auto [before, after] = row.values();
            dialog->SetPrice(price);
            dialog->Open(FormatWith(row.info, price, GetValue(row.action)), before, after, next);
        });
        task.Add([&row](Action<> next) { row.send(next); });
        task.Add([dialog](Action<> next) { dialog->Close(next); });
        task.Play([&row] { InfoBarUI::Open(row.completeMessage); });
    }

    Ref<FooterUI> m_footerUI;
    Ref<SlideUIBase> m_slideUI;
    Ref<UIButtonEvent> m_lineupButtonUI, m_costumeLineupButtonUI, m_addMaxCardButtonUI,
        m_recoveryBattlePointButtonUI, m_recoveryStaminaButtonUI;
    Ref<SceneObject> m_lineupNewIconUI, m_costumeLineupNewIconUI;
    Ref<Label> m_addMaxCardBillingUI, m_recoveryBattlePointBillingUI, m_recoveryStaminaBillingUI;
    Ref<BillingLackUI> m_billingLackUI;
    Ref<GemActionUI> m_addMaxCardUI, m_recoveryBattlePointUI, m_recoveryStaminaUI;
    KELM_FIELDS(m_footerUI, m_slideUI, m_lineupButtonUI, m_costumeLineupButtonUI, m_addMaxCardButtonUI,
                m_recoveryBattlePointButtonUI, m_recoveryStaminaButtonUI, m_lineupNewIconUI,
                m_costumeLineupNewIconUI, m_addMaxCardBillingUI, m_recoveryBattlePointBillingUI,
                m_recoveryStaminaBillingUI, m_billingLackUI, m_addMaxCardUI, m_recoveryBattlePointUI,
                m_recoveryStaminaUI)

    bool m_isDirect = false;
};

KELM_COMPONENT(GemActionUI)
KELM_COMPONENT(ShopScene)

} // namespace kelm::shop
