#include "content/sound/se_player.h"
#include "core/task.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/icons/title_icon.h"
#include "ui/popups/new_item_popups.h"
#include "ui/shared_instance.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

class NewTitlePopup : public CachableBehaviour, public SharedInstance<NewTitlePopup> {
public:
    void Open(bool isAdd, const Ptr<TitleMst>& title, Action<> onCompleted) {
        SeTypeExt::Play(SeType::ITEM_GET);
        m_uiDialog->Open();
        m_okButtonUI->mReleased = m_uiDialog->Closer(std::move(onCompleted));
        m_uiDialog->SetBackEvent(m_okButtonUI->mReleased);

        m_titleIconUI->SetDisp(title, MngPlayerData::FavoriteCharaId());
        m_detailLabelUI->SetText(title->TitleDetail);
        // A gained title has its own base and tip; a removed one only its line.
        m_addBaseUI->SetActive(isAdd);
        m_deleteBaseUI->SetActive(!isAdd);
        m_infoAddLabelUI->SetText(SYSTEM_TEXT_ID::NEW_TITLE_INFO_ADD);
        m_infoDeleteLabelUI->SetText(SYSTEM_TEXT_ID::NEW_TITLE_INFO_DELETE);
        m_infoTipsLabelUI->SetText(SYSTEM_TEXT_ID::NEW_TITLE_INFO_TIPS);
    }

private:
    Ref<UIDialog> m_uiDialog;
    Ref<SceneObject> m_addBaseUI, m_deleteBaseUI;
    Ref<Label> m_infoAddLabelUI, m_infoDeleteLabelUI, m_infoTipsLabelUI;
    Ref<UITitleIcon> m_titleIconUI;
    Ref<Label> m_detailLabelUI;
    Ref<UIButtonEvent> m_okButtonUI;
    /// A debug panel that the layout may carry. Its own type belongs to the developer's tools, above this
    /// layer, so it is held by its base; nothing here reads it.
    OptionalRef<CachableBehaviour> m_debugPanelUI;
    KELM_FIELDS(m_uiDialog, m_addBaseUI, m_deleteBaseUI, m_infoAddLabelUI, m_infoDeleteLabelUI,
                m_infoTipsLabelUI, m_titleIconUI, m_detailLabelUI, m_okButtonUI, m_debugPanelUI)
};
KELM_COMPONENT(NewTitlePopup)

void NewTitleUI::SetInstance(const Ref<SceneObject>& popup) {
    NewTitlePopup::SetInstance(popup->GetComponent<NewTitlePopup>());
}

void NewTitleUI::Open(bool isAdd, const Ptr<TitleMst>& title, Action<> onCompleted) {
    title ? NewTitlePopup::Instance()->Open(isAdd, title, std::move(onCompleted)) : onCompleted();
}

void NewTitleUI::Open(bool isAdd, const Ptr<TitleData>& title, Action<> onCompleted) {
    Open(isAdd, title->Mst(), std::move(onCompleted));
}

void NewTitleUI::Open(bool isAdd, u32 titleId, Action<> onCompleted) {
    Open(isAdd, TitleTable::FindAtTitleId(titleId), std::move(onCompleted));
}

void NewTitleUI::Open(bool isAdd, const List<u32>& titleIds, Action<> onCompleted) {
    SingleTask::Play(
        titleIds, [isAdd](u32 id, Action<> next) { Open(isAdd, id, next); }, std::move(onCompleted));
}

} // namespace kelm
