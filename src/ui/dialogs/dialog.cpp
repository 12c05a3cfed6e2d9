/*
 * Runs the life of a dialog: it is shown, registered for the back key and slid in, and on closing
 * slid out, hidden and unregistered. Open and Close drive a UIDialogSlide, whose completion
 * callback leads to CompleteClose. Two file-wide lists are shared by all dialogs: one of those
 * created, one of those opened and not yet closed. Subclasses decide only how a dialog is hidden
 * and when it shows relative to its back-key entry.
 */
#include "ui/dialogs/dialog.h"

#include "ui/dialogs/back_key.h"
#include "ui/layout/layout_helpers.h"
#include "ui/layout/screen_size.h"
#include "ui/slides/slide_mover.h"

namespace kelm {
namespace {

constexpr float SLIDE_DISTANCE = 600;

// Holds a dialog from Open until CompleteClose, the latest opened last. OnCreate reads it to tell
// whether Open came first.
List<Ref<UIDialogBase>> opened;
List<Ref<UIDialogBase>> m_list;

float SlideDistance() {
    return SLIDE_DISTANCE * ScreenSize::InverseAspectOffset();
}

} // namespace

KELM_COMPONENT(UIDialogSlide)
KELM_COMPONENT(UIDialog)
KELM_COMPONENT(UIDialogAlpha)

void UIDialogSlide::DoInit() {
    // Below the dialog's own object only, in hierarchy order.
    Ref<SceneObject> base;
    for (const Ref<SceneObject>& child : GetChildren(true))
        if ((base = child->FindDeep("Base", true))) break;
    // Without "Base" no mover is made: the ready and complete hooks then do nothing, and the play
    // hooks call back at once, so opening and closing still finish.
    if (!base) return;
    m_baseUI = base->SafeGetComponent<UIDefaultPosition>();
    m_objectList = {m_baseUI};
    m_slideMover = New<SlideMover>();
    UpdateParam();
}

// Copied anew before each hook, so a change of the slide data or of the screen's aspect takes
// effect at the next slide.
void UIDialogSlide::UpdateParam() {
    if (!m_slideMover) return;
    const SimpleMenuSlideData& data = SimpleMenuSlideData::Dialog();
    SlideMover& mover = *m_slideMover;
    mover.m_objectList = m_objectList;
    mover.m_distance = {0, SlideDistance()};
    mover.m_inDelay = data.m_inDelay;
    mover.m_inDuration = data.m_inDuration;
    mover.m_inEase = DEFAULT_EASE;
    mover.m_inCurve = data.m_inCurve;
    mover.m_inInterval = data.m_inInterval;
    mover.m_outDelay = data.m_outDelay;
    mover.m_outDuration = data.m_outDuration;
    mover.m_outEase = DEFAULT_EASE;
    mover.m_outCurve = data.m_outCurve;
    mover.m_outInterval = data.m_outInterval;
    mover.m_isOutReverse = data.m_isOutReverse;
}

void UIDialogSlide::DoOnDestroy() {
    if (m_slideMover) m_slideMover->Dispose();
}

void UIDialogSlide::DoReadySlideIn() {
    UpdateParam();
    if (m_slideMover) m_slideMover->ReadySlideIn();
}

void UIDialogSlide::DoPlaySlideIn(bool isDelay, const Action<>& onCompleted) {
    UpdateParam();
    if (!m_slideMover) return onCompleted();
    m_slideMover->PlaySlideIn(isDelay, onCompleted);
}

void UIDialogSlide::DoCompleteSlideIn() {
    UpdateParam();
    if (m_slideMover) m_slideMover->CompleteSlideIn();
}

void UIDialogSlide::DoReadySlideOut() {
    UpdateParam();
    if (m_slideMover) m_slideMover->ReadySlideOut();
}

void UIDialogSlide::DoPlaySlideOut(const Action<>& onCompleted) {
    UpdateParam();
    if (!m_slideMover) return onCompleted();
    m_slideMover->PlaySlideOut(onCompleted);
}

List<Ref<UIDialogBase>> UIDialogBase::All() {
    std::erase_if(m_list, [](const Ref<UIDialogBase>& dialog) { return !dialog; });
    return m_list;
}

void UIDialogBase::OnCreate() {
    m_list.push_back(this);
    // Open may run before this, for instance when showing the dialog first activates its object.
    // Hiding it then would undo that opening.
    if (std::ranges::count(opened, Ref(this)) == 0) SetShown(false);
}

void UIDialogBase::OnDestroy() {
    std::erase(m_list, Ref(this));
    m_onBack = {};
    MngAndroidBackKey::Remove(this);
}

void UIDialogBase::Init() {
    if (!m_slideUI) m_slideUI = GetComponent<UIDialogSlide>();
}

void UIDialogBase::Open(Action<> onOpened) {
    Init();
    KelmUtils::SetScrollViewPressAll(false);
    m_isClosing = false;
    // Reopening moves the dialog to the end instead of listing it twice; entries of destroyed
    // dialogs go too.
    std::erase_if(opened, [this](const Ref<UIDialogBase>& dialog) { return !dialog || dialog == this; });
    opened.push_back(this);
    if (IsShownBeforeBackKey()) SetShown(true);
    // One entry a dialog, however often it opens: a second would outlive its close and answer the back key
    // for a hidden dialog.
    MngAndroidBackKey::Remove(this);
    MngAndroidBackKey::Add(this, Weak(this, &UIDialogBase::OnBack));
    if (!IsShownBeforeBackKey()) SetShown(true);
    m_slideUI->PlaySlideIn(false, std::move(onOpened));
}

void UIDialog::CompleteOpen(const Action<>& onOpened) {
    // Open starts the slide without a callback; the next call ends it at once and takes onOpened.
    Open();
    m_slideUI->CompleteSlideIn(onOpened);
}

void UIDialogBase::Close(Action<> onClosed) {
    Init();
    m_isClosing = true;
    m_slideUI->PlaySlideOut(Weak(this, [this, onClosed] { CompleteClose(onClosed); }));
}

void UIDialogBase::CompleteClose(const Action<>& onClosed) {
    const Ptr<UIDialogBase> kept = Ref(this).Lock(); // the callback may unload the scene
    // All closing state is cleared before the callback, which may open this dialog again. Removing
    // the back-key entry after it would take away the entry of that new opening.
    m_isClosing = false;
    std::erase(opened, Ref(this));
    SetShown(false);
    MngAndroidBackKey::Remove(this);
    onClosed();
    AnnounceClosed();
}

Action<> UIDialogBase::Closer(Action<> onClosed) {
    return Weak(this, [this, onClosed] {
        // Checked at the tap, not when the callback is made: a second tap during the slide out is
        // dropped, along with its onClosed.
        if (!m_isClosing) Close(onClosed);
    });
}

void UIDialogBase::SetBackEvent(Action<> onBack) {
    // Always answers true, so the back key counts as used: its sound plays and the dialog's entry
    // leaves the stack.
    m_onBack = [onBack] {
        onBack();
        return true;
    };
}

bool UIDialog::IsOpenAny() {
    return std::ranges::any_of(All(), [](const Ref<UIDialogBase>& dialog) {
        // Tests the whole hierarchy, unlike IsOpen: a dialog that is active itself under an
        // inactive parent does not count.
        return dialog.As<UIDialog>() && dialog->IsActiveInHierarchy();
    });
}

bool UIDialogAlpha::IsOpenAny() {
    return std::ranges::any_of(All(), [](const Ref<UIDialogBase>& dialog) {
        return dialog.As<UIDialogAlpha>() && dialog->IsOpen();
    });
}

void UIDialogAlpha::OnCreate() {
    // Must come before the base's OnCreate, which may hide the dialog and needs the widget for
    // that.
    if (!m_uiWidget) m_uiWidget = GetComponent<Widget>();
    UIDialogBase::OnCreate();
}

bool UIDialogAlpha::IsOpen() const {
    return m_uiWidget->Alpha() == 1;
}

void UIDialogAlpha::SetActiveAlpha(bool shown) {
    m_uiWidget->SetAlpha(shown ? 1 : 0);
}

} // namespace kelm
