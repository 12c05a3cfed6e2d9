#pragma once

#include "base/action.h"
#include "base/fields.h"
#include "master/charas/chara_comment.h"

namespace kelm {

class VoiceHandle;
struct LoadHomeDataP;

/// Has the idol of the menu background move and speak. Her lines are those that suit the moment at which it
/// is made, in random order, and none is repeated until they are used up.
class MenuIdolMotionManager {
public:
    /// Waits a random while, counting only the time that the idol stands idle.
    class Timer {
    public:
        /// After a random wait between the two bounds.
        void Start(Action<> onExecute) {
            m_onExecute = std::move(onExecute);
            Restart();
        }
        void Start(Action<> onExecute, float seconds) {
            m_onExecute = std::move(onExecute);
            m_time = seconds;
            m_isEnded = false;
        }
        /// A new random wait, for the same action.
        void Restart();
        void End() { m_isEnded = true; }
        void Update(float deltaTime);
        float MinTime() const { return m_minTime; }
        float MaxTime() const { return m_maxTime; }

    private:
        float m_minTime = 2;
        float m_maxTime = 4;
        /// Seconds left; counts only while not ended.
        float m_time = 0;
        bool m_isEnded = true;
        Action<> m_onExecute;

        KELM_FIELDS(m_minTime, m_maxTime)
    };

    MenuIdolMotionManager(const LoadHomeDataP& data, u32 charaId);

    /// `instant` is for a touch: it cuts the current motion short, and may choose a touch line. `onEnded`
    /// runs when the motion is over, and never if there is no line.
    void Play(bool instant, Action<> onEnded);
    /// Without a line it only stops the voice, and `onEnded` never runs.
    void Play(const Ptr<CharaCommentMst>& mst, bool instant, Action<> onEnded);
    /// Takes the next line out of the current round. Null if none fits.
    Ptr<CharaCommentMst> Draw(bool isTouch);

    /// Stops the voice.
    void Stop();
    /// Also lets go of the idol and her voice's cue sheet.
    void Clear();
    /// The lines that suit this visit.
    const List<Ptr<CharaCommentMst>>& CommentMstList() const { return m_commentMstList; }

private:
    List<Ptr<CharaCommentMst>> m_commentMstList;
    List<Ptr<CharaCommentMst>> m_notPlayCommentMstList;
    Ptr<VoiceHandle> m_voiceHandol;
};

/// The same on a manager that may not be there yet; without one, `onEnded` runs at once.
namespace MenuIdolMotionManagerExt {
inline void PlayIfNotNull(MenuIdolMotionManager* manager, bool instant, Action<> onEnded) {
    manager ? manager->Play(instant, std::move(onEnded)) : onEnded();
}
inline void StopIfNotNull(MenuIdolMotionManager* manager) {
    if (manager) manager->Stop();
}
inline void ClearIfNotNull(MenuIdolMotionManager* manager) {
    if (manager) manager->Clear();
}
} // namespace MenuIdolMotionManagerExt

} // namespace kelm
