#include "story/adventure/stage/picture_manager.h"

#include "master/story/one_picture.h"
#include "platform/render/texture.h"
#include "story/adventure/stage/resource_loader.h"
#include "ui/layout/screen_size.h"

namespace kelm::adventure {

KELM_COMPONENT(PictureManager)

namespace {

void Dress(Picture& picture, const OnePictureMst& row, const Ptr<Texture>& texture) {
    picture.SetTexture(texture);
    if (texture) picture.SetUvRect(row.ToUvRect(Vec2(texture->Width(), texture->Height())));
    const Vec2 size = glm::trunc(float(row.Scale) / 100 * Vec2(row.BaseWidth(), row.BaseHeight()));
    picture.SetSize(row.IsAutoAdjustment() ? glm::roundEven(size * ScreenSize::InverseAspectOffset()) : size);
}

} // namespace

Finish PictureManager::Show(const Cue& cue, const string& name, Vec2 position, ShowType type, float seconds) {
    const Ptr<OnePictureMst> row = OnePictureTable::FindAtPictureName(name);
    if (!row) return cue.End();
    Still& still = m_pictures[name];
    if (!still.picture) still.picture = Instantiate(m_template, this);
    still.transition.Complete();

    const Ref<Picture> picture = still.picture;
    picture->SetActive(true);
    Dress(*picture, *row, m_resources->Get(PictureKey(*row)));
    const Transition transition = Transition::Of(type, Transition::Way::In);
    still.transition = Glide(picture, seconds, [=](float share) {
        picture->SetLocalPosition(glm::mix(transition.Outside(position), position, share));
        picture->SetAlpha(transition.AlphaAt(share));
    });
    return cue.Follow(still.transition);
}

Finish PictureManager::Hide(const Cue& cue, const string& name, ShowType type, float seconds) {
    if (!m_pictures.contains(name)) return cue.End();
    Still& still = m_pictures[name];
    still.transition.Complete();

    const Ref<Picture> picture = still.picture;
    const Vec2 position = picture->LocalPosition();
    const Transition transition = Transition::Of(type, Transition::Way::Out);
    still.transition = Glide(picture, seconds, [=](float share) {
        picture->SetLocalPosition(glm::mix(position, transition.Outside(position), share));
        picture->SetAlpha(transition.way == Transition::Way::None ? 0 : transition.AlphaAt(share));
    });
    return cue.Follow(still.transition, Weak(picture, [picture] { picture->SetActive(false); }));
}

void PictureManager::RemoveAll() {
    for (const auto& [name, still] : std::exchange(m_pictures, {})) still.picture->DestroySceneObject();
}

} // namespace kelm::adventure
