/*
 * Lays named stills over the stage and moves, fades and hides them, drawing their textures from
 * one cache shared by the whole program. `Show` makes or reuses the object for a name, ends a hide
 * still under way, then dresses and poses it; `Hide` starts from where it stands. Both pass their
 * end state to `Play`, which runs move and fade together and returns a finish that completes them
 * early. A hide also leaves its finish in `m_hiding`, so that the next show of that name can end
 * it first.
 */
#include "story/adventure/stage/picture_manager.h"

#include "content/bundles/loader.h"
#include "core/enums/adventure_page_title_type.h"
#include "core/task.h"
#include "master/story/one_picture.h"
#include "master/texts/enum_string.h"
#include "platform/render/texture.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
#include "ui/layout/screen_size.h"

namespace kelm::adventure {

KELM_COMPONENT(OnePictureUI)
KELM_COMPONENT(PictureManager)
KELM_COMPONENT(PageTitleUI)

namespace {

using enum ShowType;
using enum ShowPositionType;

// Keyed by the full load path. The entries own their textures, so dropping every picture frees
// nothing here until `Clear`.
Dictionary<string, Ptr<Texture>> textures;

// Both the load path and the cache key: a file path of "bell.png" gives "Textures/bell.png".
string PathOf(const OnePictureMst& mst) {
    return fmt::format(OnePictureUI::PATH_FORMAT, mst.FilePath());
}

} // namespace

void OnePictureUI::SetData(const Ptr<OnePictureMst>& mst, Action<> onCompleted) {
    if (!mst) return onCompleted();
    LoadTexture(*mst, Weak(this, [this, mst, onCompleted](const Ptr<Texture>& texture) {
        SetTexture(texture, *mst, onCompleted);
    }));
}

// Takes a texture that the caller already holds, so neither the cache nor the loader is touched.
void OnePictureUI::SetData(const Ptr<Texture>& tex, const Ptr<OnePictureMst>& mst, Action<> onCompleted) {
    if (!mst) return onCompleted();
    SetTexture(tex, *mst, std::move(onCompleted));
}

void OnePictureUI::SetTexture(const Ptr<Texture>& texture, const OnePictureMst& mst, Action<> onCompleted) {
    const float scale = float(mst.Scale());
    m_imageUI->SetTexture(texture);
    m_imageUI->SetUvRect(OnePictureMstExt::ToUvRect(mst, *texture));
    // The row's scale is in percent, and fractions of a pixel are dropped: at scale 50 a base of
    // 101 by 60 becomes 50 by 30.
    const Vec2 size = glm::trunc(scale / 100 * Vec2(mst.BaseWidth(), mst.BaseHeight()));
    // The adjusted size is worked out from the already truncated one and rounded again, with
    // halves going to the even number.
    m_imageUI->SetSize(mst.IsAutoAdjustment() ? glm::roundEven(size * ScreenSize::InverseAspectOffset())
                                              : size);
    onCompleted();
}

void OnePictureUI::LoadTexture(const OnePictureMst& mst, Action<Ptr<Texture>> onCompleted) {
    const string path = PathOf(mst);
    if (const Ptr<Texture> cached = GetOrDefault(textures, path)) return onCompleted(cached);
    Loader::LoadWithDownloadErrorDialog<Texture>(path, [path, onCompleted](const Ptr<Texture>& texture) {
        // Two loads of one path can overlap, since the cache is filled only on arrival.
        // `try_emplace` keeps the first texture, and the later caller is given that one too, so
        // pictures of one path share it.
        onCompleted(textures.try_emplace(path, texture).first->second);
    });
}

void OnePictureUI::LoadTextures(const List<Ptr<OnePictureMst>>& mstList, Action<Ptr<Texture>> onLoaded,
                                Action<> onCompleted) {
    // `next` runs only after `onLoaded`, so a texture is handed over before it counts as done. The
    // rows must not be null.
    const auto load = [onLoaded](const Ptr<OnePictureMst>& mst, const Action<>& next) {
        LoadTexture(*mst, [onLoaded, next](const Ptr<Texture>& texture) {
            onLoaded(texture);
            next();
        });
    };
    MultiTask::Play(mstList, load, std::move(onCompleted));
}

void OnePictureUI::Clear() {
    textures.clear();
}

// The columns are start place, end place, start alpha and end alpha. `CURRENT` here means the
// position given to `Show`, which is set before the table is applied.
const ShowTypeTable PictureManager::SHOW_TYPE_DATA = {
    {NONE, {CURRENT, CURRENT, 1, 1}},
    {FADE_IN, {CURRENT, CURRENT, 0, 1}},
    {SLIDE_IN_TOP, {TOP_OUT, CURRENT, 1, 1}},
    {SLIDE_IN_UNDER, {UNDER_OUT, CURRENT, 1, 1}},
    {SLIDE_IN_LEFT, {LEFT_OUT, CURRENT, 1, 1}},
    {SLIDE_IN_RIGHT, {RIGHT_OUT, CURRENT, 1, 1}},
    {SLIDE_FADE_IN_TOP, {TOP_OUT, CURRENT, 0, 1}},
    {SLIDE_FADE_IN_UNDER, {UNDER_OUT, CURRENT, 0, 1}},
    {SLIDE_FADE_IN_LEFT, {LEFT_OUT, CURRENT, 0, 1}},
    {SLIDE_FADE_IN_RIGHT, {RIGHT_OUT, CURRENT, 0, 1}},
};

// `Hide` reads only the end place and the two alphas. A plain slide stays opaque and goes out of
// sight by leaving the screen, while `NONE` is clear from the start.
const ShowTypeTable PictureManager::HIDE_TYPE_DATA = {
    {NONE, {CURRENT, CURRENT, 0, 0}},
    {FADE_OUT, {CURRENT, CURRENT, 1, 0}},
    {SLIDE_OUT_TOP, {CURRENT, TOP_OUT, 1, 1}},
    {SLIDE_OUT_UNDER, {CURRENT, UNDER_OUT, 1, 1}},
    {SLIDE_OUT_LEFT, {CURRENT, LEFT_OUT, 1, 1}},
    {SLIDE_OUT_RIGHT, {CURRENT, RIGHT_OUT, 1, 1}},
    {SLIDE_FADE_OUT_TOP, {CURRENT, TOP_OUT, 1, 0}},
    {SLIDE_FADE_OUT_UNDER, {CURRENT, UNDER_OUT, 1, 0}},
    {SLIDE_FADE_OUT_LEFT, {CURRENT, LEFT_OUT, 1, 0}},
    {SLIDE_FADE_OUT_RIGHT, {CURRENT, RIGHT_OUT, 1, 0}},
};

// Works in local coordinates. For a target at (100, 50), `TOP_OUT` gives (100, 700, 0) and
// `LEFT_OUT` gives (-1150, 50, 0); `CENTER` leaves it where it stands, just as `CURRENT` does.
Vec3 PictureManager::GetTargetPosition(const SceneNode& target, ShowPositionType type) {
    const Vec3 at = target.LocalPosition();
    switch (type) {
    case TOP_OUT: return {at.x, 700, 0};
    case UNDER_OUT: return {at.x, -700, 0};
    case LEFT_OUT: return {-1150, at.y, 0};
    case RIGHT_OUT: return {1150, at.y, 0};
    case CENTER:
    case CURRENT: break;
    }
    return at;
}

Finish PictureManager::Show(const Cue& cue, const string& pictureName, Vec2 position, ShowType showType,
                            float time) {
    Ref<OnePictureUI>& registered = m_pictures[pictureName];
    if (!registered) registered = Instantiate(m_baseUI, this);
    OnePictureUI& picture = *registered;
    const Ptr<OnePictureMst> row = OnePictureTable::FindAtPictureName(pictureName);
    if (!row) return cue.End();
    // Must come before the new pose: finishing the old hide moves the picture to that hide's end
    // and switches it off.
    EndHiding(pictureName);

    picture.SetData(row);
    // Set before the two places are worked out, because `GetTargetPosition` reads it. With
    // `SLIDE_IN_LEFT` to (100, 50), the picture starts at (-1150, 50) and ends at (100, 50).
    picture.SetLocalPosition(Vec3(position, picture.LocalPosition().z));
    const ShowTypeData& entry = EntryOf(SHOW_TYPE_DATA, showType);
    const Vec3 start = GetTargetPosition(picture, entry.startPos);
    const Vec3 end = GetTargetPosition(picture, entry.endPos);
    // The start state is in place before the object is activated, so it does not appear first in
    // the pose of its last use.
    picture.Animator().SetAlpha(entry.startAlpha);
    picture.Animator().SetPosition(start);
    picture.SetActive(true);
    return Play(cue, pictureName, end, entry.endAlpha, time, {});
}

Finish PictureManager::Hide(const Cue& cue, const string& pictureName, ShowType hideType, float time) {
    const Ref<OnePictureUI> picture = GetOrDefault(m_pictures, pictureName);
    if (!picture) return cue.End();

    const ShowTypeData& entry = EntryOf(HIDE_TYPE_DATA, hideType);
    // Only the alpha is reset, not the position, so a slide out leaves from wherever the picture
    // is.
    picture->Animator().SetAlpha(entry.startAlpha);
    return Play(cue, pictureName, GetTargetPosition(*picture, entry.endPos), entry.endAlpha, time,
                Weak(picture, [picture] { picture->SetActive(false); }));
}

void PictureManager::EndHiding(const string& pictureName) {
    // `Take` empties the stored finish as it hands it over, so one hide is not ended twice; the
    // emptied entry stays in the map.
    if (m_hiding.contains(pictureName)) m_hiding.at(pictureName).Take()();
}

// `last` runs after the command has ended.
Finish PictureManager::Play(const Cue& cue, const string& pictureName, Vec3 end, float endAlpha, float time,
                            Action<> last) {
    // The name must be registered already, which both callers see to.
    OnePictureUI& picture = *m_pictures.at(pictureName);
    const Tween move = picture.Animator().SetPosition(end, time, Ease::Linear);
    const Tween fade = picture.Animator().SetAlpha(endAlpha, time, Ease::Linear);
    const Tween sequence =
        Tweens::Sequence().Append(move).Join(fade).OnComplete([onEnded = cue.onEnded, last] {
            // The command ends before `last` switches the picture off.
            onEnded();
            last();
        });
    const Finish finish = [move, fade, sequence] { CompleteAll(List<Tween>{move, fade, sequence}); };
    // Only a hide passes `last`, so shows leave nothing here for `EndHiding` to run.
    if (last) m_hiding[pictureName] = finish;
    if (!cue.isSkip) return finish;
    // A skipped command still builds its tweens and completes them on the spot, so the end pose
    // and the callbacks come about by the same path. Nothing is left for the caller to finish.
    finish();
    return {};
}

void PictureManager::RemoveAll() {
    // The stored finishes are dropped without being run.
    m_hiding.clear();
    // The map is emptied before the objects are destroyed, so the next `Show` of a name makes a
    // new one. The textures stay cached.
    for (const auto& [name, picture] : std::exchange(m_pictures, {}))
        if (picture) picture->DestroySceneObject();
}

void PageTitleUI::SetDisp(AdventurePageTitleType titleType) {
    SetActive(titleType != AdventurePageTitleType::NONE);
    if (titleType != AdventurePageTitleType::NONE)
        m_pageTitleTextUI->SetSpriteNameAndSnap(ToPageTitleSpriteName(titleType));
}

} // namespace kelm::adventure
