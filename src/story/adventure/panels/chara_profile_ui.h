#pragma once

#include "platform/widgets/picture.h"
#include "story/adventure/stage/cue.h"
#include "story/adventure/stage/resource_loader.h"

namespace kelm {
class StandingCharacterUI;
class UIButtonEvent;
struct CharaProfileMst;
} // namespace kelm

namespace kelm::adventure {

class BackgroundManager;
class MessageWriteEffect;

/// The name plate's picture of an idol.
namespace ProfileNameUI {
constexpr string_view TEXTURE_PATH_BASE = NAME_TEXTURE_PATH_BASE;
/// The id has at least three digits: 7 gives "charaname_text_007.png".
inline string GetNameTexPath(u32 charaId) {
    return NameKey(charaId);
}
} // namespace ProfileNameUI

/// Interrupts the story to introduce an idol: her picture, her name and a few words, over the background.
/// Its parts (the backdrop, the idol, the name window and the message window) are one slide or fade each of
/// this one component, which runs them in order as a single entrance. They have no hiding of their own: the
/// presentation always leaves as a whole, with one fade of everything, so a reverse step per part would never
/// run.
class CharaProfileUI : public Component {
public:
    /// Ends at once when skipping, and for an id without a row. Once it is on the screen a skip does not cut
    /// it short: it runs until the player has read it, so it gives nothing to finish it early.
    Finish Play(const Cue& cue, u32 profileId);
    /// One presentation; without a row `onCompleted` runs at once.
    void Play(const Ptr<CharaProfileMst>& profile, Action<> onCompleted);
    /// The story's background behind the presentation; hidden without one.
    void SetMainBG(Ptr<Texture> texture);
    /// Takes it off the screen; a presentation still running ends there and reports its end.
    void Cleanup();

    /// The tag of profile ids in a script's resource list.
    static constexpr string_view TAG_NAME = "PROFILE:";
    /// The body and the name picture of a profile; either may be empty.
    using OnTextures = Action<Ptr<Texture>, Ptr<Texture>>;
    /// Side by side, each row's pair as it comes, then `onCompleted`.
    static void LoadTextures(const List<Ptr<CharaProfileMst>>& profiles,
                             Action<Ptr<CharaProfileMst>, Ptr<Texture>, Ptr<Texture>> onLoaded,
                             Action<> onCompleted);
    /// Both empty at once for a profile without a clothes row.
    static void LoadTexture(const CharaProfileMst& profile, OnTextures onLoaded);
    /// From the cache, which keeps every picture loaded until `Clear`, inside the call. A picture that cannot
    /// be had opens the download error dialog, and is not called back.
    static void LoadTexture(const string& path, Action<Ptr<Texture>> onLoaded);
    /// Empties the cache that every presentation shares.
    static void Clear();

private:
    /// Something that slides to its place.
    struct Slider {
        Ref<Widget> widget;
        Vec2 from, to;
        KELM_FIELDS(widget, from, to)
    };

    /// Dresses the presentation, hidden, in the profile's pictures (either may be empty).
    void Setup(const CharaProfileMst& profile, const Ptr<Texture>& body, const Ptr<Texture>& name);
    Tween Fade(const Ref<Widget>& widget, float from, float to, float seconds);
    Tween Slide(const Slider& slider, float seconds);
    Tween Enter();
    void PlayVoice(Action<> onCompleted);
    /// A tap during the writing shows the whole message, and ends the step.
    void ShowMessage(const string& message, Action<> onCompleted);
    void WaitForTap(Action<> onTapped);
    /// Runs every queued tap callback once.
    void OnTap();
    Tween Leave();

    Ref<BackgroundManager> m_backgrounds;
    /// The story's own figures and windows, which make way.
    Ref<Widget> m_baseUI;

    Ref<SceneObject> m_root;
    Ref<UIButtonEvent> m_hitUI;
    Ref<Picture> m_mainBackgroundUI;
    Ref<Widget> m_presentation;
    Ref<Widget> m_backdrop;
    Slider m_chara, m_nameWindow, m_messageWindow;
    Ref<StandingCharacterUI> m_figure;
    Ref<Picture> m_nameTextureUI;
    Ref<MessageWriteEffect> m_messageWriteEffect;

    // Seconds of the entrance, one part after another.
    float m_bgFadeInDuration = 0.25f;
    float m_charaSlideInDuration = 0.5f;
    float m_charaFadeInDuration = 0.3f;
    float m_windowSlideInDuration = 0.25f;
    float m_nameFadeInDuration = 0.25f;

    Tween m_animation;
    /// One-shot: all run on the next tap.
    List<Action<>> m_onTap;
    /// The end of the running presentation, until it is reported.
    Action<> m_onCompleted;
    KELM_FIELDS(m_backgrounds, m_baseUI, m_root, m_hitUI, m_mainBackgroundUI, m_presentation, m_backdrop,
                m_chara, m_nameWindow, m_messageWindow, m_figure, m_nameTextureUI, m_messageWriteEffect,
                m_bgFadeInDuration, m_charaSlideInDuration, m_charaFadeInDuration, m_windowSlideInDuration,
                m_nameFadeInDuration)
};

} // namespace kelm::adventure
