#pragma once

#include "content/story/vocabulary.h"
#include "platform/scene/component.h"

namespace kelm {
class EmotionPlayer;
} // namespace kelm

namespace kelm::adventure {

/// The catalogue of emotion marks: a player template for each `EmotionType`, in the layout's order.
/// The story copies the templates over its figures; the manager's own plays use them where they stand.
class EmotionManager : public Component {
public:
    struct EmotionData {
        EmotionType m_type{};
        Ref<EmotionPlayer> m_player;

        EmotionType Type() const { return m_type; }
        const Ref<EmotionPlayer>& Player() const { return m_player; }
        KELM_FIELDS(m_type, m_player)
    };

    /// The first entry whose type's name is `name`, matched exactly ("love" is none); null for none.
    const EmotionData* GetEmotion(string_view name) const;
    const EmotionData* GetEmotion(EmotionType type) const;

    /// Plays the entry's own player at (0, 0) and remembers it; without an entry `onEnded` runs at once.
    void PlayEmotion(EmotionType type, Action<> onEnded);
    void PlayEmotion(string_view name, Action<> onEnded);
    void PlayEmotion(const EmotionData* data, Action<> onEnded);
    void StopEmotion(bool callEvent);

    const List<EmotionData>& EmotionList() const { return m_emotionList; }

private:
    List<EmotionData> m_emotionList;
    Ref<EmotionPlayer> m_playingData;
    KELM_FIELDS(m_emotionList)
};

} // namespace kelm::adventure
