#include "live_kit/hud/idol_pictures.h"

#include "live_kit/hud/voltage_break_cut_in_ui.h"

#include "core/task.h"
#include "live_kit/live_assets.h"
#include "live_rules/live_card_data.h"
#include "live_rules/live_player_data.h"
#include "platform/render/texture.h"
#include "platform/widgets/picture.h"

namespace kelm {
namespace LiveIdolPictures {
namespace {

live::Loader<Texture>& Cache() {
    static const auto cache = New<live::Loader<Texture>>();
    return *cache;
}

} // namespace

optional<u32> MainIdolOf(const LivePlayerData& side) {
    if (const Ptr<LiveCardData>& card = side.MainCardData()) return card->CharaImageId();
    return std::nullopt;
}

string FacePath(u32 charaImageId, LiveIdolFaceType type) {
    return fmt::format("Textures/Character/LiveFace/live_base_idolface_{:03}_{}.png", charaImageId,
                       EnumUtils<LiveIdolFaceType>::ToLower(type));
}

void LoadFace(u32 charaImageId, LiveIdolFaceType type, Action<Ptr<Texture>> onLoaded) {
    Cache().Load(FacePath(charaImageId, type), std::move(onLoaded));
}

void LoadFaces(u32 charaImageId, Action<> onCompleted) {
    MultiTask task;
    for (const LiveIdolFaceType type : EnumValues<LiveIdolFaceType>())
        task.Add(
            [=](Action<> next) { LoadFace(charaImageId, type, [next](const Ptr<Texture>&) { next(); }); });
    task.Play(std::move(onCompleted));
}

void LoadAll(u32 charaImageId, Action<> onCompleted) {
    MultiTask task;
    task.Add([=](Action<> next) { LoadFaces(charaImageId, next); });
    task.Add([=](Action<> next) { VoltageBreakCutInUI::LoadAll(charaImageId, next); });
    task.Play(std::move(onCompleted));
}

Ptr<Texture> GetFaceTex(u32 charaImageId, LiveIdolFaceType type) {
    return Cache().Find(FacePath(charaImageId, type));
}

void Clear() {
    Cache().Clear();
}

} // namespace LiveIdolPictures

KELM_COMPONENT(LiveIdolFaceUI)

void LiveIdolFaceUI::SetDisp(u32 charaImageId) {
    m_charaImageId = charaImageId;
    m_faceType = LiveIdolFaceType::NORMAL;
    Show(m_faceType);
}

void LiveIdolFaceUI::SetDisp(const Ptr<LiveCardData>& card) {
    if (card) SetDisp(card->CharaImageId());
}

void LiveIdolFaceUI::SetFaceType(bool isWin, int) {
    SetFaceType(isWin ? LiveIdolFaceType::SMILE : LiveIdolFaceType::SAD);
}

void LiveIdolFaceUI::SetFaceType(LiveIdolFaceType type) {
    if (std::exchange(m_faceType, type) != type) Show(type);
}

void LiveIdolFaceUI::Show(LiveIdolFaceType type) {
    LiveIdolPictures::LoadFace(m_charaImageId, type, Weak(this, [this, type](const Ptr<Texture>& face) {
                                   if (face) return m_baseUI->SetTexture(face);
                                   if (type != LiveIdolFaceType::NORMAL) SetDefaultFace();
                               }));
}

} // namespace kelm
