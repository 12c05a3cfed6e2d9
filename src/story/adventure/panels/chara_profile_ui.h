#pragma once

#include "platform/widgets/picture.h"
#include "story/adventure/panels/profile_parts.h"
#include "story/adventure/stage/cue.h"

namespace kelm {
class UIButtonEvent;
struct CharaProfileMst;
} // namespace kelm

namespace kelm::adventure {

/// Interrupts the story to introduce an idol: her picture, her name and a few words, over the background.
/// Its four parts enter one after another; the presentation then leaves as a whole, with one fade.
class CharaProfileUI : public Component {
public:
    /// One presentation of the first row with that id; without one `onCompleted` runs at once.
    void Play(u32 profileId, Action<> onCompleted);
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
    void OnCreate() override;
    /// Every part hidden, the letterbox shown, the whole opaque, no tap waiting.
    void Init();
    void RegisterEvent();
    /// Dresses the parts, hidden, in the profile's pictures (either may be empty).
    void Setup(Action<> onCompleted);
    /// The backdrop, the idol, the name window, the message window and the name, one after another.
    Tween Show();
    void PlayMessage(Action<> onCompleted);
    void PlayVoice(Action<> onCompleted);
    /// A tap during the writing shows the whole message, and ends the step.
    void ShowMessage(Action<> onCompleted);
    void WaitForTap(Action<> onTapped);
    Tween Hide();
    /// Runs every queued tap callback once.
    void OnTap();
    /// Reports the end of the presentation once.
    void OnComplted();

    /// The presentation's root, active only while one runs.
    Ref<SceneObject> m_baseUI;
    Ref<UIButtonEvent> m_hitUI;
    Ref<Widget> m_letterBoxUI;
    Ref<Picture> m_mainBackgroundUI;
    Ref<ProfileNameUI> m_profileNameUI;
    Ref<ProfileCharaUI> m_profileCharaUI;
    Ref<ProfileMessageUI> m_profileMessageUI;
    Ref<ProfileBackgroundUI> m_profileBackgroundUI;
    /// Its alpha covers the whole presentation.
    Ref<TweenAnimationUI> m_baseAnimationUI;

    Ptr<CharaProfileMst> m_mst;
    Tween m_animation;
    /// One-shot: all run on the next tap.
    List<Action<>> m_onTap;
    /// The end of the running presentation, until it is reported.
    Action<> m_onCompleted;
    KELM_FIELDS(m_baseUI, m_hitUI, m_letterBoxUI, m_mainBackgroundUI, m_profileNameUI, m_profileCharaUI,
                m_profileMessageUI, m_profileBackgroundUI, m_baseAnimationUI)
};

} // namespace kelm::adventure
