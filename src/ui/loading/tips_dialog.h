#pragma once

#include <utility>

#include "content/bundles/cachable_texture_loader.h"
#include "core/scene/cachable_behaviour.h"
#include "ui/shared_instance.h"

namespace kelm {

class Widget;

class Label;
class Texture;
class UIButtonEvent;
class Picture;
class UILoadingIcon;
struct TipsMst;

/// The tips that the player's level has reached, of one kind, shuffled; each shows a title and a message.
class TipsListUI : public CachableBehaviour {
public:
    /// Shuffles anew and shows the first.
    void Play();
    /// Shows that tip, counted round the list. Nothing without tips.
    void UpdateMessage(int index);
    virtual void SetDisp(const TipsMst& tip);

protected:
    /// Binds the button, so that a tap works from the start.
    void OnCreate() override { InitOnce(); }
    void InitOnce() {
        if (!std::exchange(m_isInit, true)) Init();
    }
    virtual bool IsTextOnly() const = 0;
    virtual void Init() {}
    /// Each time the tips are shuffled anew, before the first is shown.
    virtual void OnPlay() {}

    Ref<Label> m_titleLabelUI;
    Ref<Label> m_messageLabelUI;
    OptionalRef<UIButtonEvent> m_buttonUI;
    bool m_isInit = false;
    List<Ptr<TipsMst>> m_list;
    int m_index = 0;

    KELM_FIELDS(m_titleLabelUI, m_messageLabelUI, m_buttonUI)
};

/// A tip without a picture; a tap turns to the next.
class TextTipsUI : public TipsListUI {
protected:
    bool IsTextOnly() const override { return true; }
    void Init() override;
};

/// A tip with its picture, which is loaded as it is shown. A tap changes nothing.
class ImageTipsUI : public TipsListUI {
public:
    void SetDisp(const TipsMst& tip) override;
    /// Shows the picture, if it is still the one wanted and pictures are not held back.
    void OnLoaded(const string& path, const Ptr<Texture>& texture);
    /// Drops the picture; also when destroyed.
    void Dispose();

protected:
    bool IsTextOnly() const override { return false; }
    void Init() override;
    void OnPlay() override { m_path.clear(); }
    void OnDestroy() override { Dispose(); }

private:
    Ref<Picture> m_imageUI;
    Ref<UILoadingIcon> m_loadingIconUI;
    /// Where the layout gives one, the picture comes through it; else straight from its bundle.
    OptionalRef<CachableTextureLoader> m_loader;
    /// Of the picture wanted last.
    string m_path;

    KELM_MORE_FIELDS(TipsListUI, m_imageUI, m_loadingIconUI, m_loader)
};

/// What the player reads while the game loads behind the fade: a tip, with or without a picture. Each of
/// these calls back at once, without waiting for a picture. Until an overlay is registered they only call
/// back.
class TipsDialogUI : public CachableBehaviour, public SharedInstance<TipsDialogUI> {
public:
    /// Draws the kind by the game's rate, unless the loading overlay kind is fixed.
    static void Play(const Action<>& onCompleted = {});
    static void PlayImpl(bool isTextOnly, const Action<>& onCompleted = {});
    /// Hides the overlay, drops the picture and unloads the tips' bundles.
    static void Stop(const Action<>& onCompleted = {});

protected:
    /// Hides itself, the first time.
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// The overlay's root, shown while a tip plays.
    Ref<Widget> m_baseUI;
    Ref<TextTipsUI> m_textTipsUI;
    Ref<ImageTipsUI> m_imageTipsUI;
    bool m_isInit = false;
    /// A debug panel that the layout may carry. Its own type belongs to the developer's tools, above this
    /// layer, so it is held by its base; nothing here reads it.
    OptionalRef<CachableBehaviour> m_debugPanelUI;

    KELM_FIELDS(m_baseUI, m_textTipsUI, m_imageTipsUI, m_debugPanelUI)
};

} // namespace kelm
