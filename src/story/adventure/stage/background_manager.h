#pragma once

#include "content/story/vocabulary.h"
#include "core/dictionary.h"
#include "story/adventure/stage/cue.h"
#include "story/adventure/stage/object_base.h"
#include "ui/effects/motion_effects.h"

namespace kelm::adventure {

/// The story's background. The back layer shows it; the front layer is used only while it changes.
class BackgroundManager : public Component {
public:
    /// Where background pictures are loaded from, and the tag of their names in a script's resource list.
    static constexpr string_view TEXTURE_PATH_BASE = "Textures/Adventure/{0}";
    static constexpr string_view TAG_NAME = "BG:";

    /// How the front layer moves in a change; `setLayer` receives the new picture. Positions are local.
    struct BgShowTypeData {
        LayerType setLayer = LayerType::FRONT;
        Vec2 startPos{0}, endPos{0};
        float startAlpha = 1, endAlpha = 1;
        float time = 0; ///< Seconds, whatever time the script gives.
    };
    using BgShowTypeTable = std::unordered_map<ShowType, BgShowTypeData, ShowTypeComparer, ShowTypeComparer>;
    /// The row of every `ShowType`.
    static const BgShowTypeTable BG_SHOW_TYPE_DATA;
    /// The `NONE` row for a type that has none.
    static const BgShowTypeData& ShowTypeData(ShowType type);

    /// The back layer shows it at once, and it ends at once; the front layer is left alone. Empty for a name
    /// that was not loaded.
    Finish SetBackground(const Cue& cue, const string& name);
    /// With `cue.isSkip` it shows the end state at once. Otherwise the transition of `type` runs, and the end
    /// state follows its end.
    Finish ChangeBackground(const Cue& cue, const string& name, ShowType type);
    /// Runs one transition from `oldTexture` to `newTexture`, and `onEnded` once both motions of the front
    /// layer have ended; a row of no time ends inside the call.
    Finish ShowBackground(Ptr<Texture> newTexture, Ptr<Texture> oldTexture, const BgShowTypeData& row,
                          Action<> onEnded);
    void SetEnableBlur(bool isOn);
    /// The end state of a change: the back layer shows the picture in force, and the front layer nothing.
    void AplayBackground();
    /// Empty for a type that names no layer.
    Ref<TextureUI> GetBackgroundUI(LayerType layerType) const;

    /// The picture in force, which during a change is already the new one.
    const Ptr<Texture>& MainTex() const { return m_texture; }
    /// Under the picture's own name, "room" for "Textures/Adventure/room.png"; the first picture registered
    /// under a name stays.
    void LoadedTexture(const string& name, Ptr<Texture> texture);
    /// Forgets every registered picture, and the picture in force.
    void UnloadTextures();

private:
    /// The picture registered for a background's name, if any.
    Ptr<Texture> FindTexture(const string& name) const;

    Dictionary<string, Ptr<Texture>> m_textures;
    Ref<TextureUI> m_frontBg;
    Ref<TextureUI> m_backBg;
    /// Blurs the picture in force.
    Ref<UIBlurTexture> m_blurTextureUI;
    Ptr<Texture> m_texture;
    KELM_FIELDS(m_frontBg, m_backBg, m_blurTextureUI)
};

} // namespace kelm::adventure
