#include "story/adventure/stage/background_manager.h"

#include "platform/render/texture.h"
#include "story/adventure/stage/resource_loader.h"

namespace kelm::adventure {

KELM_COMPONENT(BackgroundManager)

constexpr float CHANGE_SECONDS = 0.25f;

const std::map<ShowType, BackgroundManager::BgShowTypeData>& BackgroundManager::BG_SHOW_TYPE_DATA() {
    static const auto rows = [] {
        std::map<ShowType, BgShowTypeData> rows;
        for (const ShowType type : EnumValues<ShowType>()) {
            const Transition transition = Transition::Of(type);
            BgShowTypeData& row = rows[type];
            if (transition.way == Transition::Way::None) continue;
            // It is always the front layer that moves: in with the new picture, or out with the old.
            const bool comesIn = transition.way == Transition::Way::In;
            row.setLayer = comesIn ? LayerType::FRONT : LayerType::BACK;
            (comesIn ? row.startPos : row.endPos) = transition.Outside(Vec2(0));
            row.startAlpha = transition.AlphaAt(0);
            row.endAlpha = transition.AlphaAt(1);
            row.time = CHANGE_SECONDS;
        }
        return rows;
    }();
    return rows;
}

const BackgroundManager::BgShowTypeData& BackgroundManager::ShowTypeData(ShowType type) {
    const auto& rows = BG_SHOW_TYPE_DATA();
    const auto row = rows.find(type);
    return row != rows.end() ? row->second : rows.at(ShowType::NONE);
}

Ptr<Texture> BackgroundManager::FindTexture(const string& name) const {
    return GetOrDefault(m_textures, BackgroundKey(name));
}

void BackgroundManager::SetBackground(const string& name) {
    m_texture = FindTexture(name);
    m_backBg->SetTexture(m_texture);
}

Finish BackgroundManager::ChangeBackground(const Cue& cue, const string& name, ShowType type) {
    const Ptr<Texture> old = std::exchange(m_texture, FindTexture(name));
    if (cue.isSkip) {
        AplayBackground();
        return cue.End();
    }
    return ShowBackground(m_texture, old, ShowTypeData(type), cue);
}

Finish BackgroundManager::ShowBackground(Ptr<Texture> newTexture, Ptr<Texture> oldTexture,
                                         const BgShowTypeData& row, const Cue& cue) {
    m_frontBg->SetTexture(std::move(oldTexture));
    GetBackgroundUI(row.setLayer)->SetTexture(std::move(newTexture));
    const float z = m_frontBg->LocalPosition().z;
    // A change begun while another runs lets that one run on to its own end.
    std::erase_if(m_changes, [](const Tween& change) { return !change.IsActive(); });
    const Tween change = m_changes.emplace_back(Glide(this, row.time, [=, this](float share) {
        m_frontBg->SetPosition(Vec3(glm::mix(row.startPos, row.endPos, share), z));
        m_frontBg->SetAlpha(glm::mix(row.startAlpha, row.endAlpha, share));
    }));
    // The end state comes before the end is reported: the next line of the story may begin a change from
    // there, and the end state applied after it would blank that change's front layer.
    return Cue{row.time <= 0, cue.onEnded}.Follow(change, Weak(this, &BackgroundManager::AplayBackground));
}

void BackgroundManager::LoadedTexture(const string& name, Ptr<Texture> texture) {
    m_textures.try_emplace(name, std::move(texture));
}

void BackgroundManager::UnloadTextures() {
    m_texture = nullptr;
    m_textures.clear();
}

void BackgroundManager::AplayBackground() {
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

void BackgroundManager::Cleanup() {
    KillAllAndClear(m_changes);
    UnloadTextures();
    AplayBackground();
    DisableBlur();
}

} // namespace kelm::adventure
