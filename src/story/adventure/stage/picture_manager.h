#pragma once

#include "core/dictionary.h"
#include "story/adventure/stage/cue.h"
#include "story/adventure/stage/object_base.h"

namespace kelm {
class Picture;
class Texture;
class Sprite;
struct OnePictureMst;
enum class AdventurePageTitleType : i32;
} // namespace kelm

namespace kelm::adventure {

/// A still of the one-picture table. Textures are shared by every picture, and kept until `Clear`.
class OnePictureUI : public Component {
public:
    static constexpr string_view PATH_FORMAT = "Textures/{}";

    /// Loads the row's texture, unless it is at hand, and shows it. Without a row it only calls back.
    void SetData(const Ptr<OnePictureMst>& mst, Action<> onCompleted = {});
    void SetData(const Ptr<Texture>& tex, const Ptr<OnePictureMst>& mst, Action<> onCompleted = {});
    /// The row's rectangle of the texture, at the row's scale, grown on screens narrower than 16:9 when the
    /// row says so.
    void SetTexture(const Ptr<Texture>& texture, const OnePictureMst& mst, Action<> onCompleted = {});

    bool HasAnimator() const { return bool(m_animationUI); }
    TweenAnimationUI& Animator() const { return *m_animationUI; }

    /// From the cache, or loaded into it. A texture that cannot be had opens the download error dialog, and
    /// nothing is called back.
    static void LoadTexture(const OnePictureMst& mst, Action<Ptr<Texture>> onCompleted);
    /// All at once; `onLoaded` is given each texture.
    static void LoadTextures(const List<Ptr<OnePictureMst>>& mstList, Action<Ptr<Texture>> onLoaded,
                             Action<> onCompleted);
    static void Clear();

private:
    Ref<Picture> m_imageUI;
    Ref<TweenAnimationUI> m_animationUI;
    KELM_FIELDS(m_imageUI, m_animationUI)
};

/// The stills that a story lays over its stage, one object to a name. A hidden one stays, for the next show.
class PictureManager : public Component {
public:
    Finish Show(const Cue& cue, const string& pictureName, Vec2 position, ShowType showType, float time);
    /// Moves from where the picture is.
    Finish Hide(const Cue& cue, const string& pictureName, ShowType hideType, float time);
    /// Just outside an edge of the screen, in line with where the target stands; or where it stands.
    static Vec3 GetTargetPosition(const SceneNode& target, ShowPositionType type);
    void RemoveAll();
    void UnloadTextures() { OnePictureUI::Clear(); }

    /// Types of the other way, or of none, go as `NONE`.
    static const ShowTypeTable SHOW_TYPE_DATA;
    static const ShowTypeTable HIDE_TYPE_DATA;

private:
    /// Ends a hide of the picture that still runs, which would switch it off after a new show.
    void EndHiding(const string& pictureName);
    /// `last`, a hide's, runs after the command has ended.
    Finish Play(const Cue& cue, const string& pictureName, Vec3 end, float endAlpha, float time,
                Action<> last);

    Ref<OnePictureUI> m_baseUI;
    Dictionary<string, Ref<OnePictureUI>> m_pictures;
    /// The finish of each picture's latest hide.
    Dictionary<string, Finish> m_hiding;
    KELM_FIELDS(m_baseUI)
};

/// The plate that names the kind of story, for those that have one.
class PageTitleUI : public Component {
public:
    void SetDisp(AdventurePageTitleType titleType);

private:
    Ref<Sprite> m_pageTitleTextUI;
    KELM_FIELDS(m_pageTitleTextUI)
};

} // namespace kelm::adventure
