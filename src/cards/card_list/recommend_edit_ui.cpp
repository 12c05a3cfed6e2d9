/*
 * Runs the dialog that edits the three choices behind a recommended unit. Opening it seeds the
 * button lists from the caller's data, and the choices go back only after the player decides,
 * confirms and the dialog has closed. The door call finds the component on the dialog's object and
 * opens it.
 */
#include "cards/card_list/recommend_edit_ui.h"

#include "doors/card_list_scene.h"
#include "master/texts/dialog_text.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/text/label_ext.h"

namespace kelm::card_list {

KELM_COMPONENT(RecommendEditUI)

void RecommendEditUI::Open(const RecommendEditData& data, Action<RecommendEditData> onCompleted) {
    m_uiDialog->Open();
    m_titleLabelUI->SetText(SYSTEM_TEXT_ID::DECK_EDIT_RECOMMEND_DIALOG_TITLE);
    m_unitTypeButtonUIList.InitSelectedType(data.m_unitType);
    m_paramTypeButtonUIList.InitSelectedType(data.m_paramType);
    m_positionPatternTypeButtonUIList.InitSelectedType(data.m_positionPatternType);

    const Action<> close = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(close);
    // The fade and the close button share the back event's action, so leaving by them never calls
    // `onCompleted`.
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    m_decideButtonUI->mReleased = Weak(this, [this, onCompleted] {
        OpenOkCancel(DIALOG_TEXT_ID::DECK_EDIT_RECOMMEND_CHECK, Weak(this, [this, onCompleted] {
                         // Read once the player confirms and copied into the closure, so the
                         // result no longer depends on the lists while the dialog closes.
                         const RecommendEditData result{m_unitTypeButtonUIList.SelectedType(),
                                                        m_paramTypeButtonUIList.SelectedType(),
                                                        m_positionPatternTypeButtonUIList.SelectedType()};
                         m_uiDialog->Close([onCompleted, result] { onCompleted(result); });
                     }));
    });
}

} // namespace kelm::card_list

namespace kelm {

KELM_SCREEN_CALL(CardListDoor::openRecommendEdit, [](const Ref<SceneObject>& dialog,
                                                     const RecommendEditData& data,
                                                     Action<RecommendEditData> onCompleted) {
    // Without the component nothing opens and `onCompleted` is dropped uncalled.
    if (const Ref<card_list::RecommendEditUI> ui = dialog->GetComponent<card_list::RecommendEditUI>())
        ui->Open(data, std::move(onCompleted));
});

} // namespace kelm
