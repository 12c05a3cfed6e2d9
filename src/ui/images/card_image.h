#pragma once

#include "core/kelm_utils.h"
#include "ui/buttons/button_event.h"
#include "ui/images/loaded_image.h"
#include "ui/layout/apply_base.h"

namespace kelm {

class CardData;
struct CardMst;

/// A card's illustration: the `CardImage` piece. `onCompleted` runs when the picture has arrived or failed,
/// at once for the picture last asked for, and never for a request that another has replaced.
class UICardImage : public UIApplyBase {
public:
    // `isWarning`, true unless given, has a picture that fails to load logged as a warning.
    void SetDisp(const Ptr<CardData>& card, Action<> onCompleted = {});
    void SetDisp(const Ptr<CardData>& card, bool isWarning, Action<> onCompleted);
    void SetDisp(const Ptr<CardMst>& mst, bool isAwaked, Action<> onCompleted = {});
    void SetDisp(const Ptr<CardMst>& mst, bool isAwaked, bool isWarning, Action<> onCompleted);
    /// Without the card's frame.
    void SetDispRimless(const Ptr<CardData>& card, Action<> onCompleted = {});
    void SetDispRimless(const Ptr<CardData>& card, bool isWarning, Action<> onCompleted);
    void SetDispRimless(const Ptr<CardMst>& mst, bool isAwaked, Action<> onCompleted = {});
    void SetDispRimless(const Ptr<CardMst>& mst, bool isAwaked, bool isWarning, Action<> onCompleted);
    void SetDispImpl(const string& path, bool isWarning = true, Action<> onCompleted = {});

    // Set into the taps of the picture's button.
    void mReleased(Action<> handler) { Button()->mReleased = std::move(handler); }
    void mHold(Action<> handler) { Button()->mHold = std::move(handler); }
    void mReleasedOrHold(Action<> handler) { Button()->mReleasedOrHold = std::move(handler); }

    /// Moves the window onto the texture sideways, until the next picture arrives.
    void SetUvRectX(float x);
    /// Takes taps if the piece is `tappable`.
    Ref<UIButtonEvent> Button() {
        Init();
        return m_buttonUI;
    }

    const Ref<Picture>& ImageUI() {
        Init();
        return m_imageUI;
    }

protected:
    void OnCreate() override;
    /// Gives the first picture here or below the window onto the card, unless the layout keeps its own.
    void DoApply() override;

private:
    /// Once, at creation or at the first call: finds the picture and the button here or below, keeps the
    /// picture's window as laid out and applies.
    void Init();

    OptionalRef<UILoadingIcon> m_loadingIconUI;
    /// The picture keeps the window that the layout gives it, in place of the card's.
    bool m_isNotApply = false;
    Ref<Picture> m_imageUI;
    Ref<UIButtonEvent> m_buttonUI;
    bool m_isInit = false;
    /// The path asked for last; none before the first request.
    optional<string> m_path;
    Rect m_defaultUvRect;
    KELM_FIELDS(m_loadingIconUI, m_isNotApply)
};

} // namespace kelm
