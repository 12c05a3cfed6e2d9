#pragma once

#include "base/action.h"
#include "base/list.h"
#include "core/enums/tutorial_flag.h"
#include "core/scene/cachable_behaviour.h"
#include "core/scene/only_one_in_scene.h"
#include "ui/lists/simple_scroll.h"

namespace kelm {

class Label;
class UIButtonEvent;
class UIDialog;

/// One row of the tutorial skip dialog.
struct TutorialItemUIData {
    explicit TutorialItemUIData(TUTORIAL_FLAG flag = TUTORIAL_FLAG::NONE) : m_flag(flag) {}
    TUTORIAL_FLAG m_flag;
};

/// A step with its name and comment; a step that the player has finished is grey and marked clear.
class TutorialItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<TutorialItemUIData> {
public:
    void SetDisp(const TutorialItemUIData& data) override;
    /// The rows show nothing that changes while the dialog is open.
    void UpdateDisp() override {}
    /// Sets the row button's tap callback; there is nothing to read back.
    void mReleased(Action<> onReleased);

private:
    Ref<UIButtonEvent> m_baseUI;
    Ref<Label> m_nameLabelUI;
    Ref<SceneObject> m_clearIconUI;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI, m_nameLabelUI, m_clearIconUI)
};

/// The scroll view under the rows of `TutorialListUI`.
class TutorialScrollUI : public MultilineScrollUI<TutorialItemUI> {};

class TutorialListUI : public UISimpleScrollBase<TutorialItemUI, TutorialItemUIData, TutorialScrollUI>,
                       public OnlyOneInSceneAttribute {
public:
    /// A tap on a row.
    Action<TutorialItemUIData> mReleased;

protected:
    void OnInitializedItem(const Ref<TutorialItemUI>& row, int index,
                           const TutorialItemUIData& data) override;
    void OnDestroy() override { mReleased = {}; }
};

/// A developer's dialog that asks how far to skip the tutorial. Once it has closed, the answer is one of the
/// steps, `NONE` for no skipping, or `TUTORIAL_END` for all of it. A second `Open` before the answer replaces
/// the first caller, who gets none.
class TutorialSkipUI : public CachableBehaviour, public OnlyOneInSceneAttribute {
public:
    /// Opens the dialog given to `SetInstance`, which must exist.
    static void Open(const List<TUTORIAL_FLAG>& tutorialFlagList, Action<TUTORIAL_FLAG> onCompleted);
    /// The dialog that `Open` opens, from the local system scene. It is forgotten once destroyed.
    static void SetInstance(const Ref<TutorialSkipUI>& instance) { m_instance = instance; }

    void DoOpen(const List<TUTORIAL_FLAG>& tutorialFlagList, Action<TUTORIAL_FLAG> onCompleted);
    /// Empties the list once the dialog has closed, then calls `onClosed`.
    void DoClose(Action<> onClosed);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<TutorialListUI> m_tutorialListUI;
    Ref<UIButtonEvent> m_noButtonUI;
    Ref<UIButtonEvent> m_yesButtonUI;
    KELM_FIELDS(m_uiDialog, m_tutorialListUI, m_noButtonUI, m_yesButtonUI)

    static inline Ref<TutorialSkipUI> m_instance;
};

} // namespace kelm
