#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/scene/component.h"

namespace kelm {

class LiveCardData;
class LivePlayerData;
class Picture;
class Texture;

KELM_ENUM(LiveIdolFaceType, SMILE, NORMAL, SAD);

/// The pictures of the two main idols, loaded ahead of a live and kept until it is over. An idol is named by
/// her image id. A kept picture is handed back inside the call; a missing one is empty.
namespace LiveIdolPictures {

/// The image id of a side's main idol; none where the side has no main card, as a rival's room may leave it.
optional<u32> MainIdolOf(const LivePlayerData& side);

/// The picture's key: the id in decimal, of three digits at least.
string FacePath(u32 charaImageId, LiveIdolFaceType type);

void LoadFace(u32 charaImageId, LiveIdolFaceType type, Action<Ptr<Texture>> onLoaded);
/// Her three faces.
void LoadFaces(u32 charaImageId, Action<> onCompleted);
/// Her faces, and both cut-ins of a break, won and lost.
void LoadAll(u32 charaImageId, Action<> onCompleted);
/// The kept face, or empty.
Ptr<Texture> GetFaceTex(u32 charaImageId, LiveIdolFaceType type);
void Clear();

} // namespace LiveIdolPictures

/// The face of a side's main idol.
class LiveIdolFaceUI : public CachableBehaviour {
public:
    /// Shows her normal face.
    void SetDisp(u32 charaImageId);
    /// Nothing for no card.
    void SetDisp(const Ptr<LiveCardData>& card);
    /// A face that she lacks falls back on the normal one.
    void SetFaceType(LiveIdolFaceType type);
    /// Smiling while her side wins, sad otherwise; the rate does not count.
    void SetFaceType(bool isWin, int totalVoltageRate);
    void SetDefaultFace() { Show(LiveIdolFaceType::NORMAL); }

private:
    void Show(LiveIdolFaceType type);

    Ref<Picture> m_baseUI;
    u32 m_charaImageId = 0;
    LiveIdolFaceType m_faceType = LiveIdolFaceType::NORMAL;
    KELM_FIELDS(m_baseUI)
};

} // namespace kelm
