/*
 * Asks before one of an item is used, and shows the count and the effect as a before and an after.
 * The yes button is bound once and runs whatever `mReleasedYesButtonUI` holds at the press, while
 * `Open` binds the no button and the back key anew each time. The figures after the use are worked
 * out here as a preview; nothing is spent in this code.
 */
#include "menu_kit/stamina/use_check_ui.h"

#include "master/player/const.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/sprite.h"
#include "ui/dialogs/dialog.h"
#include "ui/icons/item_icon.h"
#include "ui/text/label_ext.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

KELM_COMPONENT(UseCheckUI)

void UseCheckUI::OnCreate() {
    // The member is read at the press, so the caller can set a new action for each opening without
    // binding the button again.
    m_yesButtonUI->mReleased = Weak(this, [this] { mReleasedYesButtonUI(); });
}

void UseCheckUI::Open(const Ptr<ItemData>& item) {
    m_uiDialog->Open();
    // No and the back key share one closer, so declining runs no action of the caller.
    m_uiDialog->SetBackEvent(m_noButtonUI->mReleased = m_uiDialog->Closer());
    m_data = item;
    m_itemIconUI->SetDisp(item);
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::ITEM_USE_INFO, item->ItemName());
    m_haveCountBeforeUI->SetText(item->Amount());
    m_haveCountAfterUI->SetText(item->Amount() - 1);
    m_effectBaseUI->SetActive(item->ItemType() != ITEM_TYPE::PRODUCE);
    // Comes after the effect row is shown or hidden, so that the grid works on the final set of
    // rows.
    m_gridUI->Reposition();
    ShowEffect(*item);
}

void UseCheckUI::Close(Action<> onClosed) {
    m_uiDialog->Close(std::move(onClosed));
}

void UseCheckUI::ShowEffect(const ItemData& item) {
    const auto show = [this](const string& icon, const string& title, SYSTEM_TEXT_ID format, u32 before,
                             u32 after) {
        m_effectIconUI->SetSpriteName(icon);
        m_effectTitleUI->SetText(title);
        m_effectBeforeUI->SetText(format, before);
        m_effectAfterUI->SetText(format, after);
    };
    if (item.EffectType() == ITEM_EFFECT_TYPE::STAMINA_RECOVERY) {
        const u32 stamina = MngPlayerData::Stamina();
        // The sum below is not capped: 30 stamina and a gain of 50 show 80, whatever the maximum.
        const u32 gain = item.StaminaRecoveryAmount(MngPlayerData::StaminaMax());
        show(ToText(SYSTEM_TEXT_ID::COMMON_STAMINA_ICON_SPRITE_NAME), ToText(SYSTEM_TEXT_ID::COMMON_STAMINA),
             SYSTEM_TEXT_ID::ITEM_USE_STAMINA_RECOVERY_EFFECT_FORMAT, stamina, stamina + gain);
    } else if (item.EffectType() == ITEM_EFFECT_TYPE::ADD_STAR) {
        const u32 stars = MngPlayerData::StarData()->GetAmount(item.ParamType());
        show(ToStarSpriteName(item.ParamType()), ToStarText(item.ParamType()),
             SYSTEM_TEXT_ID::ITEM_USE_ADD_STAR_EFFECT_FORMAT, stars,
             std::min<u32>(GetValue(CONST_ID::MAX_STAR), stars + item.StarAddAmount()));
    }
}

} // namespace kelm
