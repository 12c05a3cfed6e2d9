#pragma once

#include "core/scene/cachable_behaviour.h"
#include "ui/shared_instance.h"

namespace kelm {

class Label;
class Picture;
class UILoadedImage;
class UILoadingIcon;
struct TopicMst;

/// What the player has to read while a long load is hidden by the fade: a tip or a topic, drawn by chance.
namespace LoadingDialogUI {
/// Only calls back while it is showing already.
void Play(Action<> onCompleted = {});
void Stop(Action<> onCompleted = {});
bool IsPlaying();
/// For the return to the title.
void Clear();
} // namespace LoadingDialogUI

/// The topic overlay, which the system scene holds. Each call calls back at once, without waiting for the
/// picture, and also when there is no overlay.
class TopicDialogUI : public CachableBehaviour, public SharedInstance<TopicDialogUI> {
public:
    static void Play(const Ptr<TopicMst>& topic, const Action<>& onCompleted = {});
    /// Hides the overlay, drops the picture and unloads the topics' bundles.
    static void Stop(const Action<>& onCompleted = {});

protected:
    /// Hides its base, the first time.
    void OnCreate() override;

private:
    void Show(const TopicMst& topic);
    void Hide();

    /// The overlay, shown only while a topic is up; this object itself stays active.
    Ref<SceneObject> m_baseUI;
    Ref<Label> m_titleLabelUI;
    Ref<Picture> m_imageUI;
    Ref<UILoadingIcon> m_loadingIconUI;
    bool m_isInit = false;
    /// Of the picture wanted last; one that arrives after the overlay has moved on is dropped.
    string m_path;
    KELM_FIELDS(m_baseUI, m_titleLabelUI, m_imageUI, m_loadingIconUI)
};

} // namespace kelm
