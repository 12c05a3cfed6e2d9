/*
 * Loads face textures by path and keeps them in one static table that all the widgets share. A
 * request turns an id and a face type into a path, looks that up in the table, and goes to the
 * loader only on a miss; the answer is stored before the caller gets it. A widget holds just the
 * id and the face type it shows, and fetches its picture by the same route, so faces loaded ahead
 * appear without a wait.
 */
#include "live_kit/hud/idol_pictures.h"

#include "core/task.h"
#include "live_kit/live_assets.h"
#include "live_rules/live_card_data.h"
#include "live_rules/live_player_data.h"
#include "platform/render/texture.h"
#include "platform/widgets/picture.h"

namespace kelm {
namespace LiveIdolPictures {

optional<u32> MainIdolOf(const LivePlayerData& side) {
    if (const Ptr<LiveCardData>& card = side.MainCardData()) return card->CharaImageId();
    return std::nullopt;
}

string FacePath(u32 charaImageId, LiveIdolFaceType type) {
    // The enum's value is the index, so the formats must stand in the order of `LiveIdolFaceType`.
    // Id 7 with `SAD` takes index 2 and ends in `007_sad.png`; a value past the table gives an
    // empty path, which `Load` answers with no texture.
    const auto index = static_cast<size_t>(type);
    if (index >= LiveIdolFaceUI::TEXTURE_NAME_FORMAT.size()) return {};
    return fmt::format(fmt::runtime(LiveIdolFaceUI::TEXTURE_NAME_FORMAT[index]), charaImageId);
}

} // namespace LiveIdolPictures

KELM_COMPONENT(LiveIdolFaceUI)

Dictionary<string, Ptr<Texture>> LiveIdolFaceUI::m_textures;

void LiveIdolFaceUI::LoadAll(const Ptr<LiveCardData>& cardData, Action<> onCompleted) {
    LoadAll(cardData->CharaImageId(), std::move(onCompleted));
}

void LiveIdolFaceUI::LoadAll(u32 charaImageId, Action<> onCompleted) {
    MultiTask task;
    for (const LiveIdolFaceType type : EnumValues<LiveIdolFaceType>())
        task.Add([=](Action<> next) { Load(charaImageId, type, [next](const Ptr<Texture>&) { next(); }); });
    task.Play(std::move(onCompleted));
}

void LiveIdolFaceUI::Clear() {
    m_textures.clear();
}

void LiveIdolFaceUI::Load(u32 charaId, LiveIdolFaceType faceType, Action<Ptr<Texture>> onCompleted) {
    const string path = LiveIdolPictures::FacePath(charaId, faceType);
    if (path.empty()) return onCompleted(nullptr);
    Load(path, std::move(onCompleted));
}

void LiveIdolFaceUI::Load(const string& path, Action<Ptr<Texture>> onCompleted) {
    // Tests for the entry, not for its texture, so a path that failed is not asked for again until
    // `Clear`.
    if (const auto kept = m_textures.find(path); kept != m_textures.end()) return onCompleted(kept->second);
    Loader::Load<Texture>(path, [path, onCompleted](const Ptr<Texture>& texture) {
        // Two requests for one path may be under way together; the first answer stays in the
        // table, and each caller still gets its own.
        m_textures.try_emplace(path, texture);
        onCompleted(texture);
    });
}

Ptr<Texture> LiveIdolFaceUI::GetFaceTex(u32 charaId, LiveIdolFaceType faceType) {
    return GetOrDefault(m_textures, LiveIdolPictures::FacePath(charaId, faceType));
}

void LiveIdolFaceUI::SetDisp(u32 charaImageId) {
    m_charaImageId = charaImageId;
    m_faceType = LiveIdolFaceType::NORMAL;
    Load(m_charaImageId, m_faceType,
         Weak(this, [this](const Ptr<Texture>& face) { m_baseUI->SetTextureAndSnap(face); }));
}

void LiveIdolFaceUI::SetDisp(const Ptr<LiveCardData>& card) {
    if (card) SetDisp(card->CharaImageId());
}

void LiveIdolFaceUI::SetFaceType(bool isWin, int) {
    SetFaceType(isWin ? LiveIdolFaceType::SMILE : LiveIdolFaceType::SAD);
}

void LiveIdolFaceUI::SetFaceType(LiveIdolFaceType type) {
    if (type == m_faceType) return;
    Load(m_charaImageId, type, Weak(this, [this, type](const Ptr<Texture>& face) {
             // Set even when the picture is missing, so asking for the same lacking face again
             // returns early and the normal one stays up.
             m_faceType = type;
             if (!face) return SetDefaultFace();
             m_baseUI->SetTextureAndSnap(face);
         }));
}

void LiveIdolFaceUI::SetDefaultFace() {
    Load(m_charaImageId, LiveIdolFaceType::NORMAL, Weak(this, [this](const Ptr<Texture>& face) {
             if (face) m_baseUI->SetTexture(face);
         }));
}

} // namespace kelm
