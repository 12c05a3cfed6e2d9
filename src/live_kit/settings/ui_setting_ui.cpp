/*
 * Opens a dialog on the current type, hands the chosen type back through a callback when the
 * decide button closes it, and separately writes a decided type into the live settings.
 */
#include "live_kit/settings/ui_setting_ui.h"

#include "master/texts/enum_string.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/info_bar.h"

namespace kelm {

KELM_COMPONENT(UiSettingUI)

void UiSettingUI::Open(FreeLiveUiType current, Action<FreeLiveUiType> onCompleted) {
    m_uiDialog->Open();
    m_checkListUI.InitSelectedType(current);
    m_uiDialog->SetBackEvent(m_uiDialog->Closer());
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = m_uiDialog->Closer();
    // The list is read when the callback runs, so it gives the last choice rather than `current`.
    // The fade, close and back closers carry no callback.
    m_decideButtonUI->mReleased =
        m_uiDialog->Closer(Weak(this, [this, onCompleted] { onCompleted(m_checkListUI.SelectedType()); }));
}

void UiSettingUI::SaveDecidedType(FreeLiveUiType type) {
    // The held record itself changes, so whoever holds it already sees the new type.
    const Ptr<LiveSettingData> settings =
        MngLiveSettingData::Data() ? MngLiveSettingData::Data() : New<LiveSettingData>();
    settings->m_freeLiveUiType = type;
    MngLiveSettingData::Save(settings);
    InfoBarUI::Open(SYSTEM_TEXT_ID::FREE_LIVE_SETUP_UI_SETTING_COMPLETE_MESSAGE, ToText(type));
}

} // namespace kelm
