/*
 * Finds emotion marks in `m_emotionList` by type or name and plays them. The two lookup forms of
 * `PlayEmotion` pass their result, null included, to the form that takes an entry, which remembers
 * the player in `m_playingData` for `StopEmotion`.
 */
#include "story/adventure/stage/emotion_manager.h"

#include "ui/effects/emotion_player.h"

namespace kelm::adventure {

KELM_COMPONENT(EmotionManager)

const EmotionManager::EmotionData* EmotionManager::GetEmotion(string_view name) const {
    for (const EmotionData& data : m_emotionList)
        if (EmotionTypeExt::ToName(data.m_type) == name) return &data;
    return nullptr;
}

const EmotionManager::EmotionData* EmotionManager::GetEmotion(EmotionType type) const {
    for (const EmotionData& data : m_emotionList)
        if (data.m_type == type) return &data;
    return nullptr;
}

void EmotionManager::PlayEmotion(EmotionType type, Action<> onEnded) {
    PlayEmotion(GetEmotion(type), std::move(onEnded));
}

void EmotionManager::PlayEmotion(string_view name, Action<> onEnded) {
    PlayEmotion(GetEmotion(name), std::move(onEnded));
}

void EmotionManager::PlayEmotion(const EmotionData* data, Action<> onEnded) {
    // An entry without a player counts as missing. `m_playingData` then still refers to the player
    // started before.
    if (!data || !data->m_player) return onEnded();
    m_playingData = data->m_player;
    m_playingData->SetPos(0, 0);
    m_playingData->Play(std::move(onEnded));
}

void EmotionManager::StopEmotion(bool callEvent) {
    if (m_playingData) m_playingData->Stop(callEvent);
}

} // namespace kelm::adventure
