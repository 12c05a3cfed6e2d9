#pragma once

#include "content/story/vocabulary.h"
#include "platform/scene/component.h"
#include "story/adventure/stage/cue.h"

namespace kelm::adventure {

/// Shakes objects around where they stood when the shake began, less and less. The scene owns it, and moves
/// it on right after each step of its script.
class ShakeManager {
public:
    /// Angular speed of the waves: with 100, a wave swings 100 / 2π times over its duration.
    static constexpr float SCREEN_CYCLE = 100;

    struct ShakeObjectData {
        Ref<SceneNode> target;
        ShakeType shakeType = ShakeType::RANDOM;
        Vec3 startPosition{0};
        double startTime = 0;
        float time = 0;
        /// In layout units.
        float power = 0;
        float cycle = 0;
        Action<> onEnded;
        bool isCompleted = false;
    };

    /// Ends at once for no time or while skipping. The finish puts the target back; it needs no manager, so
    /// it may outlive this one.
    Finish Shake(const Ref<SceneNode>& target, ShakeType type, float time, float power, float cycle,
                 bool isSkip, Action<> onEnded);
    void DoUpdate();
    /// Puts the target back at its start and calls back, unless the target is gone; no later update moves it,
    /// and it leaves the running shakes at the end of the next update. Run again, it puts the target back
    /// again; the callback has been taken by the first run.
    static void Complete(ShakeObjectData& data);
    /// Forgets every shake, without moving anything or calling back.
    void Cleanup() {
        m_datas.clear();
        m_removeDatas.clear();
    }

private:
    /// In start order.
    List<Ptr<ShakeObjectData>> m_datas;
    /// Completed, to leave the list once the update's loop is over.
    List<Ptr<ShakeObjectData>> m_removeDatas;
};

} // namespace kelm::adventure
