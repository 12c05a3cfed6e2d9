#pragma once

#include "base/event.h"
#include "platform/widgets/widget.h"
#include "ui/slides/slide_ui.h"

namespace kelm {

/// Drops the child "Base" in from above and lets it fall out below, with the tweening library's own easing
/// unless the dialog slide data gives curves.
class UIDialogSlide : public SlideUIBase {
protected:
    void DoInit() override;
    void DoOnDestroy() override;
    void DoReadySlideIn() override;
    void DoPlaySlideIn(bool isDelay, const Action<>& onCompleted) override;
    void DoCompleteSlideIn() override;
    void DoReadySlideOut() override;
    void DoPlaySlideOut(const Action<>& onCompleted) override;

private:
    /// Takes the current timing, before each hook; nothing without "Base".
    void UpdateParam();

    Ref<UIDefaultPosition> m_baseUI;
    List<Ref<UIDefaultPosition>> m_objectList;
    Ptr<SlideMover> m_slideMover;
};

/// What the two kinds of dialog share: opening in front of the others, closing, and the back key. A dialog
/// starts hidden. Its texts and buttons belong to the class that runs it:
///
///     const Action<> close = m_uiDialog->Closer();
///     m_uiDialog->SetBackEvent(close);
///     m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
///     m_okButtonUI->mReleased = m_uiDialog->Closer(onDecided);
///     m_uiDialog->Open();
class UIDialogBase : public CachableBehaviour {
public:
    virtual bool IsOpen() const = 0;
    bool IsClose() const { return !IsOpen(); }
    /// Between `Close` and the end of its slide.
    bool IsClosing() const { return m_isClosing; }

    /// `onOpened` runs when it has slid in, unless it is closed before.
    void Open(Action<> onOpened = {});
    /// `onClosed` runs when it has slid out and is hidden.
    void Close(Action<> onClosed = {});
    void CompleteClose(const Action<>& onClosed = {});
    /// A callback for a button, which calls `Close(onClosed)` unless the dialog is closing already.
    Action<> Closer(Action<> onClosed = {});

    /// What the back key does while this is the newest open dialog. Until one is set it does nothing.
    void SetBackEvent(Action<> onBack);
    /// The same, where the answer says whether the key was used.
    void SetBackEvent(Func<bool()> onBack) { m_onBack = std::move(onBack); }
    bool OnBack() const { return m_onBack(); }

    /// Takes the slide on its own object when none is set.
    void Init();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual void SetShown(bool shown) = 0;
    /// Whether it shows before its back-key entry is added as it opens, or after.
    virtual bool IsShownBeforeBackKey() const = 0;
    virtual void AnnounceClosed() {}

    /// Looked up on its own object by `Init` when the layout leaves it unset.
    OptionalRef<UIDialogSlide> m_slideUI;

    /// Every living dialog, in the order they were created.
    static List<Ref<UIDialogBase>> All();

private:
    Func<bool()> m_onBack;
    bool m_isClosing = false;
    KELM_FIELDS(m_slideUI)
};

/// A dialog that is hidden by deactivating its object.
class UIDialog : public UIDialogBase {
public:
    /// Raised after any of them has closed and called its own callback.
    static inline Event<> mClosed;

    static bool IsOpenAny();
    bool IsOpen() const override { return IsActiveSelf(); }
    /// Opens it at rest, without the slide, and then calls back.
    void CompleteOpen(const Action<>& onOpened = {});

protected:
    void SetShown(bool shown) override { SetActive(shown); }
    bool IsShownBeforeBackKey() const override { return true; }
    void AnnounceClosed() override { mClosed(); }
};

/// A dialog that stays active, and is hidden by the alpha of the widget on its object.
class UIDialogAlpha : public UIDialogBase {
public:
    static bool IsOpenAny();
    bool IsOpen() const override;
    void SetActiveAlpha(bool shown);

protected:
    void OnCreate() override;
    void SetShown(bool shown) override { SetActiveAlpha(shown); }
    bool IsShownBeforeBackKey() const override { return false; }

private:
    /// Whose alpha shows it.
    OptionalRef<Widget> m_uiWidget;
    KELM_MORE_FIELDS(UIDialogBase, m_uiWidget)
};

} // namespace kelm
