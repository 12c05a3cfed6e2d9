#include "story/adventure/stage/background_manager.h"

#include "platform/render/texture.h"
#include "story/adventure/stage/resource_loader.h"
#include "ui/effects/motion_effects.h"

namespace kelm::adventure {

KELM_COMPONENT(BackgroundManager)

constexpr float CHANGE_SECONDS = 0.25f;

void BackgroundManager::SetBackground(const string& name) {
    m_texture = m_resources->Get(BackgroundKey(name));
    m_backBg->SetTexture(m_texture);
}

Finish BackgroundManager::ChangeBackground(const Cue& cue, const string& name, ShowType type) {
    m_change.Complete();
    const Ptr<Texture> old = m_texture;
    SetBackground(name);
    const Transition transition = Transition::Of(type);
    if (transition.way == Transition::Way::None) return cue.End();

    // It is always the front layer that moves: in with the new picture, or out with the old.
    const bool comesIn = transition.way == Transition::Way::In;
    m_frontBg->SetTexture(comesIn ? m_texture : old);
    m_backBg->SetTexture(comesIn ? old : m_texture);
    m_change = Glide(this, CHANGE_SECONDS, [=, this](float share) {
        m_frontBg->SetLocalPosition(transition.Outside(Vec2(0)) * (comesIn ? 1 - share : share));
        m_frontBg->SetAlpha(transition.AlphaAt(share));
    });
    return cue.Follow(m_change, Weak(this, &BackgroundManager::AplayBackground));
}

void BackgroundManager::AplayBackground() {
    m_backBg->SetTexture(m_texture);
    m_frontBg->SetTexture(nullptr);
}

Ref<Picture> BackgroundManager::GetBackgroundUI(LayerType layerType) const {
    switch (layerType) {
    case LayerType::FRONT: return m_frontBg;
    case LayerType::BACK: return m_backBg;
    }
    return {};
}

void BackgroundManager::SetEnableBlur(bool isOn) {
    for (const auto& blur : GetComponentsInChildren<UIBlurTexture>(true)) blur->SetActiveBlur(isOn);
}

void BackgroundManager::Cleanup() {
    m_change.Kill();
    m_texture = nullptr;
    AplayBackground();
    DisableBlur();
}

} // namespace kelm::adventure
