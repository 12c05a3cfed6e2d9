#pragma once

#include "core/kelm_utils.h"
#include "ui/buttons/button_event.h"
#include "ui/images/loaded_image.h"

namespace kelm {

class CardData;
struct CardMst;

/// A card's illustration: the `CardImage` piece. `onCompleted` runs when the picture has arrived or failed,
/// at once for the picture last asked for, and never for a request that another has replaced.
class UICardImage : public UILoadedImage {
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

    /// Gives the picture the window onto the card, unless the layout keeps its own.
    void Apply() { DoApply(); }

protected:
    void OnCreate() override;

private:
    /// Once, at creation or at the first call: finds the button, keeps the picture's window as laid out and
    /// applies.
    void Init();
    void DoApply();

    /// The picture keeps the window that the layout gives it, in place of the card's.
    bool m_isNotApply = false;
    bool m_isInit = false;
    Rect m_defaultUvRect;
    Ref<UIButtonEvent> m_buttonUI;
    /// False until the first request, which is therefore never taken for the one asked for already.
    bool m_hasPath = false;
    KELM_MORE_FIELDS(UILoadedImage, m_isNotApply)
};

} // namespace kelm
