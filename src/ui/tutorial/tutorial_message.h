#pragma once

#include "core/enums/tutorial_text_id.h"
#include "core/scene/cachable_behaviour.h"
#include "core/task.h"
#include "ui/shared_instance.h"

namespace kelm {

class ImageTutorialUI;
class TextTutorialUI;
struct TutorialTextMst;

/// What the guide says: a speech bubble, or pages of pictures. The static functions use the system scene's
/// window; a screen may have a `TutorialMessage` piece of its own. A blank message passes at once.
class TutorialMessageUI : public CachableBehaviour, public SharedInstance<TutorialMessageUI> {
public:
    static void Open(TUTORIAL_TEXT_ID id, Action<> onOk = {});
    static void Open(const Ptr<TutorialTextMst>& mst, Action<> onOk = {});
    /// Without the callback.
    static void Close();
    /// Whether a bubble shows, which holds back the back key. Pictures handle that key themselves.
    static bool IsOpen();

    void DoOpen(const Ptr<TutorialTextMst>& mst, Action<> onOk);
    void DoClose();

protected:
    void OnDestroy() override { UnsetInstance(this); }

private:
    /// Hides the window the first time.
    void Init();

    Ref<TextTutorialUI> m_textTutorialUI;
    Ref<ImageTutorialUI> m_imageTutorialUI;
    /// The message shown, until the window closes.
    Ptr<TutorialTextMst> m_mst;
    bool m_isInit = false;
    KELM_FIELDS(m_textTutorialUI, m_imageTutorialUI)
};

namespace TutorialTextIdExt {
/// Shows the message in the shared guide window.
inline void Open(TUTORIAL_TEXT_ID id, Action<> onCompleted = {}) {
    TutorialMessageUI::Open(id, std::move(onCompleted));
}
} // namespace TutorialTextIdExt

/// Messages, with other steps between them.
class TutorialMessageTask {
public:
    /// A step that shows the message in the shared guide window and goes on once it is closed.
    void Add(TUTORIAL_TEXT_ID id);
    void Add(Step step) { m_task.Add(std::move(step)); }
    /// A step that goes on at once.
    void AddCallback(Action<> callback);
    void Add(Action<> callback) { AddCallback(std::move(callback)); }
    /// The steps in order, then `onCompleted`.
    void Play(Action<> onCompleted = {}) { m_task.Play(std::move(onCompleted)); }
    /// A task reads as a range of its steps, but the steps cannot be walked one by one: each of these fails.
    [[noreturn]] void GetEnumerator() const;
    [[noreturn]] const Step* begin() const { GetEnumerator(); }
    [[noreturn]] const Step* end() const { GetEnumerator(); }

private:
    SingleTask m_task;
};

} // namespace kelm
