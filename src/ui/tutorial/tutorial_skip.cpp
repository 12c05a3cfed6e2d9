#include "ui/tutorial/tutorial_skip.h"

#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/lists/simple_scroll.h"
#include "ui/shared_instance.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm {

class TutorialItemUI : public ScrollItemBehaviour {
public:
    void SetDisp(TUTORIAL_FLAG flag) {
        using Utils = EnumUtils<TUTORIAL_FLAG>;
        m_nameLabelUI->SetText(fmt::format("{}\n{}", Utils::ToUpper(flag), Utils::ToComment(flag)));
        m_baseUI->SetGrayOut(MngTutorialFlag::IsEnded(flag));
        m_clearIconUI->SetActive(MngTutorialFlag::IsEnded(flag));
    }

    Ref<UIButtonEvent> m_baseUI;

private:
    Ref<Label> m_nameLabelUI;
    Ref<SceneObject> m_clearIconUI;
    KELM_FIELDS(m_baseUI, m_nameLabelUI, m_clearIconUI)
};

class TutorialListUI : public UISimpleScrollBase<TutorialItemUI, TUTORIAL_FLAG> {};

class TutorialSkipDialog : public CachableBehaviour, public SharedInstance<TutorialSkipDialog> {
public:
    void Open(const List<TUTORIAL_FLAG>& steps, Action<TUTORIAL_FLAG> onCompleted) {
        m_onCompleted = std::move(onCompleted);
        m_uiDialog->Open();
        m_noButtonUI->mReleased = Answer(TUTORIAL_FLAG::NONE);
        m_yesButtonUI->mReleased = Answer(TUTORIAL_FLAG::TUTORIAL_END);
        m_tutorialListUI->mInitializedItem =
            Weak(this, [this](const Ref<TutorialItemUI>& cell, int, TUTORIAL_FLAG flag) {
                cell->m_baseUI->mReleased = Answer(flag);
            });
        m_tutorialListUI->ClearAndCreate(steps);
    }

private:
    Action<> Answer(TUTORIAL_FLAG flag) {
        return m_uiDialog->Closer(Weak(this, [this, flag] {
            m_tutorialListUI->Clear();
            m_onCompleted.Take()(flag);
        }));
    }

    Ref<UIDialog> m_uiDialog;
    Ref<TutorialListUI> m_tutorialListUI;
    Ref<UIButtonEvent> m_noButtonUI, m_yesButtonUI;
    Action<TUTORIAL_FLAG> m_onCompleted;
    KELM_FIELDS(m_uiDialog, m_tutorialListUI, m_noButtonUI, m_yesButtonUI)
};

KELM_COMPONENT(TutorialItemUI)
KELM_COMPONENT(TutorialListUI)
KELM_COMPONENT(TutorialSkipDialog)

void TutorialSkipUI::SetInstance(const Ref<SceneObject>& dialog) {
    TutorialSkipDialog::SetInstance(dialog->GetComponent<TutorialSkipDialog>());
}

void TutorialSkipUI::Open(const List<TUTORIAL_FLAG>& steps, Action<TUTORIAL_FLAG> onCompleted) {
    TutorialSkipDialog::Instance()->Open(steps, std::move(onCompleted));
}

} // namespace kelm
