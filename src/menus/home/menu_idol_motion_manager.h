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
        Action<> mOnExecute;

        void Restart();
        void End() { m_remaining.reset(); }
        void Update(float deltaTime);

    private:
        float m_minTime = 2;
        float m_maxTime = 4;
        optional<float> m_remaining;

        KELM_FIELDS(m_minTime, m_maxTime)
    };

    MenuIdolMotionManager(const LoadHomeDataP& data, u32 charaId);

    /// `instant` is for a touch: it cuts the current motion short, and may choose a touch line. `onEnded`
    /// runs when the motion is over, and never if there is no line.
    void Play(bool instant, Action<> onEnded);
    void Play(const CharaCommentMst& line, bool instant, Action<> onEnded);
    /// Takes the next line out of the current round. Null if none fits.
    Ptr<CharaCommentMst> Draw(bool isTouch);

    /// Stops the voice.
    void Stop();
    /// Also lets go of the idol and her voice's cue sheet.
    void Clear();

private:
    List<Ptr<CharaCommentMst>> m_commentMstList;
    List<Ptr<CharaCommentMst>> m_notPlayCommentMstList;
    Ptr<VoiceHandle> m_voiceHandle;
};

} // namespace kelm
