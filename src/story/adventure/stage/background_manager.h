#pragma once

#include "content/story/vocabulary.h"
#include "platform/widgets/picture.h"
#include "story/adventure/stage/cue.h"

namespace kelm::adventure {

class ResourceLoader;

/// The story's background. The back layer shows it; the front layer is used only while it changes.
class BackgroundManager : public Component {
public:
    void SetBackground(const string& name);
    Finish ChangeBackground(const Cue& cue, const string& name, ShowType type);
    void EnableBlur() { SetEnableBlur(true); }
    void DisableBlur() { SetEnableBlur(false); }
    void SetEnableBlur(bool isOn);
    /// The end state of a change: the back layer shows the picture in force, and the front layer nothing.
    void AplayBackground();
    /// Empty for a type that names no layer.
    Ref<Picture> GetBackgroundUI(LayerType layerType) const;

    /// The picture in force, which during a change is already the new one.
    const Ptr<Texture>& MainTex() const { return m_texture; }
    void Cleanup();

private:
    Ref<ResourceLoader> m_resources;
    Ref<Picture> m_frontBg;
    Ref<Picture> m_backBg;
    Ptr<Texture> m_texture;
    Tween m_change;
    KELM_FIELDS(m_resources, m_frontBg, m_backBg)
};

} // namespace kelm::adventure
