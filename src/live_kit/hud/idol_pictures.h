#pragma once

#include "core/dictionary.h"
#include "core/scene/cachable_behaviour.h"
#include "platform/scene/component.h"

namespace kelm {

class LiveCardData;
class LivePlayerData;
class Picture;
class Texture;

KELM_ENUM(LiveIdolFaceType, SMILE, NORMAL, SAD);

/// The pictures of the two main idols, loaded ahead of a live: her faces (kept by `LiveIdolFaceUI`) and her
/// cut-ins of a break (kept by `VoltageBreakCutInUI`), each until its own `Clear`. An idol is named by her
/// image id.
namespace LiveIdolPictures {

/// The image id of a side's main idol; none where the side has no main card, as a rival's room may leave it.
optional<u32> MainIdolOf(const LivePlayerData& side);

/// The picture's key: the id in decimal, of three digits at least.
string FacePath(u32 charaImageId, LiveIdolFaceType type);

} // namespace LiveIdolPictures

/// The face of a side's main idol. The faces of both main idols are loaded while a live loads, and kept for
/// every face widget until `Clear`; a face that failed to load is kept as empty.
class LiveIdolFaceUI : public CachableBehaviour {
public:
    /// By face type; `{:03}` is the image id.
    static constexpr std::array<string_view, 3> TEXTURE_NAME_FORMAT = {
        "Textures/Character/LiveFace/live_base_idolface_{:03}_smile.png",
        "Textures/Character/LiveFace/live_base_idolface_{:03}_normal.png",
        "Textures/Character/LiveFace/live_base_idolface_{:03}_sad.png"};

    /// The three faces of the card's idol. The card must be there.
    static void LoadAll(const Ptr<LiveCardData>& cardData, Action<> onCompleted);
    static void LoadAll(u32 charaImageId, Action<> onCompleted);
    static void Clear();
    static void Load(u32 charaId, LiveIdolFaceType faceType, Action<Ptr<Texture>> onCompleted);
    /// A kept picture, or one that failed, answers inside the call.
    static void Load(const string& path, Action<Ptr<Texture>> onCompleted);
    /// The kept face, or empty.
    static Ptr<Texture> GetFaceTex(u32 charaId, LiveIdolFaceType faceType);

    /// Shows her normal face, at the picture's size.
    void SetDisp(u32 charaImageId);
    /// Nothing for no card.
    void SetDisp(const Ptr<LiveCardData>& cardData);
    /// At the picture's size. The face counts as changed once its picture has come; one that she lacks falls
    /// back on the normal one.
    void SetFaceType(LiveIdolFaceType faceType);
    /// Smiling while her side wins, sad otherwise; the rate does not count.
    void SetFaceType(bool isWin, int totalVoltageRate);
    /// The normal face, where she has one.
    void SetDefaultFace();

private:
    Ref<Picture> m_baseUI;
    u32 m_charaImageId = 0;
    LiveIdolFaceType m_faceType = LiveIdolFaceType::NORMAL;
    /// By path; an empty entry marks a load that failed.
    static Dictionary<string, Ptr<Texture>> m_textures;
    KELM_FIELDS(m_baseUI)
};

} // namespace kelm
