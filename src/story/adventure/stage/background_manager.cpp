/*
 * Shows the story's background on two layers: the back one holds the settled picture, and the
 * front one moves or fades during a change. Pictures are registered by name first; a change then
 * makes the new one the picture in force at once and looks up its table row by ShowType.
 * ShowBackground turns that row into two joined motions of the front layer, and their end puts the
 * layers back to rest from the picture in force.
 */
#include "story/adventure/stage/background_manager.h"

#include "platform/render/texture.h"
#include "story/adventure/stage/resource_loader.h"

namespace kelm::adventure {

KELM_COMPONENT(BackgroundManager)

namespace {

using enum ShowType;
constexpr LayerType FRONT = LayerType::FRONT, BACK = LayerType::BACK;
// Local places of the front layer: AT is its rest, the others are where slides begin or end.
constexpr Vec2 AT(0, 0), TOP(0, 700), UNDER(0, -700), LEFT(-1150, 0), RIGHT(1150, 0);

} // namespace

// Always the front layer moves: in with the new picture over the old, or out with the old over the new.
const BackgroundManager::BgShowTypeTable BackgroundManager::BG_SHOW_TYPE_DATA{
    {NONE, {FRONT, AT, AT, 1, 1, 0}},
    {FADE_IN, {FRONT, AT, AT, 0, 1, 0.25f}},
    {FADE_OUT, {BACK, AT, AT, 1, 0, 0.25f}},
    {SLIDE_IN_TOP, {FRONT, TOP, AT, 1, 1, 0.25f}},
    {SLIDE_IN_UNDER, {FRONT, UNDER, AT, 1, 1, 0.25f}},
    {SLIDE_IN_LEFT, {FRONT, LEFT, AT, 1, 1, 0.25f}},
    {SLIDE_IN_RIGHT, {FRONT, RIGHT, AT, 1, 1, 0.25f}},
    {SLIDE_OUT_TOP, {BACK, AT, TOP, 1, 1, 0.25f}},
    {SLIDE_OUT_UNDER, {BACK, AT, UNDER, 1, 1, 0.25f}},
    {SLIDE_OUT_LEFT, {BACK, AT, LEFT, 1, 1, 0.25f}},
    {SLIDE_OUT_RIGHT, {BACK, AT, RIGHT, 1, 1, 0.25f}},
    {SLIDE_FADE_IN_TOP, {FRONT, TOP, AT, 0, 1, 0.25f}},
    {SLIDE_FADE_IN_UNDER, {FRONT, UNDER, AT, 0, 1, 0.25f}},
    {SLIDE_FADE_IN_LEFT, {FRONT, LEFT, AT, 0, 1, 0.25f}},
    {SLIDE_FADE_IN_RIGHT, {FRONT, RIGHT, AT, 0, 1, 0.25f}},
    {SLIDE_FADE_OUT_TOP, {BACK, AT, TOP, 1, 0, 0.25f}},
    {SLIDE_FADE_OUT_UNDER, {BACK, AT, UNDER, 1, 0, 0.25f}},
    {SLIDE_FADE_OUT_LEFT, {BACK, AT, LEFT, 1, 0, 0.25f}},
    {SLIDE_FADE_OUT_RIGHT, {BACK, AT, RIGHT, 1, 0, 0.25f}},
};

const BackgroundManager::BgShowTypeData& BackgroundManager::ShowTypeData(ShowType type) {
    // A type without a row falls back to NONE, so the NONE row must stay in the table; `at` would
    // throw without it.
    const auto row = BG_SHOW_TYPE_DATA.find(type);
    return row != BG_SHOW_TYPE_DATA.end() ? row->second : BG_SHOW_TYPE_DATA.at(NONE);
}

Ptr<Texture> BackgroundManager::FindTexture(const string& name) const {
    return GetOrDefault(m_textures, name);
}

Finish BackgroundManager::SetBackground(const Cue& cue, const string& name) {
    m_texture = FindTexture(name);
    m_backBg->SetTexture(m_texture);
    return cue.End();
}

Finish BackgroundManager::ChangeBackground(const Cue& cue, const string& name, ShowType type) {
    // The picture in force changes before the transition starts, since AplayBackground takes its
    // end state from it; the old one is kept only for the transition.
    const Ptr<Texture> old = std::exchange(m_texture, FindTexture(name));
    if (cue.isSkip) {
        AplayBackground();
        return cue.End();
    }
    // After the end is reported, the final state: the new picture on the back layer, the front one cleared.
    const Action<> apply = Weak(this, &BackgroundManager::AplayBackground);
    return ShowBackground(m_texture, old, ShowTypeData(type), [onEnded = cue.onEnded, apply] {
        onEnded();
        apply();
    });
}

// For SLIDE_FADE_OUT_TOP the front layer takes the old picture at (0, 0) with alpha 1, the back
// layer takes the new one, and the front goes to (0, 700) and alpha 0 in 0.25 seconds.
Finish BackgroundManager::ShowBackground(Ptr<Texture> newTexture, Ptr<Texture> oldTexture,
                                         const BgShowTypeData& row, Action<> onEnded) {
    // The rows hold only x and y, so the layer's own depth is read here and carried through both
    // positions.
    const float z = m_frontBg->LocalPosition().z;
    m_frontBg->SetTexture(std::move(oldTexture));
    m_frontBg->SetAlpha(row.startAlpha);
    m_frontBg->SetPosition(Vec3(row.startPos, z));
    // Must follow the old picture's assignment: in rows that set FRONT, the new picture replaces
    // it there, while the back layer goes on showing what it had.
    GetBackgroundUI(row.setLayer)->SetTexture(std::move(newTexture));
    // Two motions of the front layer, joined: the change ends once both have ended. A change begun while
    // another runs lets that one run on to its own end.
    const Tween move = m_frontBg->SetPosition(Vec3(row.endPos, z), row.time, Ease::Linear);
    const Tween fade = m_frontBg->SetAlpha(row.endAlpha, row.time, Ease::Linear);
    const Tween both = Tweens::Sequence().Append(move).Join(fade).OnComplete(std::move(onEnded));
    const Finish finish = [move, fade, both] { CompleteAll(List<Tween>{move, fade, both}); };
    // The NONE row has no time, so it is completed here and `onEnded` runs before the call
    // returns.
    if (row.time <= 0) finish();
    return finish;
}

void BackgroundManager::LoadedTexture(const string& name, Ptr<Texture> texture) {
    m_textures.try_emplace(name, std::move(texture));
}

// The layers themselves are not touched; they are given another picture only by a later set or
// change.
void BackgroundManager::UnloadTextures() {
    m_texture = nullptr;
    m_textures.clear();
}

void BackgroundManager::AplayBackground() {
    // The back layer is set first, so the front one is cleared only once the picture stands behind
    // it.
    m_backBg->SetTexture(m_texture);
    m_frontBg->SetTexture(nullptr);
}

Ref<TextureUI> BackgroundManager::GetBackgroundUI(LayerType layerType) const {
    switch (layerType) {
    case LayerType::FRONT: return m_frontBg;
    case LayerType::BACK: return m_backBg;
    }
    return {};
}

void BackgroundManager::SetEnableBlur(bool isOn) {
    m_blurTextureUI->SetActiveBlur(isOn);
}

} // namespace kelm::adventure
