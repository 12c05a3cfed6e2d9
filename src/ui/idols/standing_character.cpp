/*
 * Builds a standing figure from two layers, a loaded texture for the clothes and an atlas sprite
 * for the face. The `Init` calls that load go through `SetClothes` to `Load`, and `ApplyClothes`
 * puts the texture, the face and its position in place when the texture arrives. `Show` depends on
 * the flag that `Init` sets, so a caller shows the figure from `onLoaded` or later. The idol's id
 * must be set before an expression or clothes are chosen by name, since both are looked up with
 * it.
 */
#include "ui/idols/standing_character.h"

#include "base/log.h"
#include "content/bundles/loader.h"
#include "core/format.h"
#include "master/charas/chara_clothes.h"
#include "platform/render/texture.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"

namespace kelm {

KELM_COMPONENT(StandingCharacterUI)

Ptr<CharaClothesMst> StandingCharacterUI::GetClothesMst(u32 charaId, string_view clothesName) {
    Ptr<CharaClothesMst> clothes = CharaClothesTable::Find(charaId, clothesName);
    if (!clothes) Log::Warning("idol {} has no clothes '{}'", charaId, clothesName);
    return clothes;
}

string StandingCharacterUI::GetLoadPath(const CharaClothesMst& clothes) {
    return fmt::format(fmt::runtime(TEXTURE_PATH_BASE), clothes.FileName());
}

string StandingCharacterUI::FaceSpriteName(u32 charaId, string_view expression) {
    return FormatWith(EXPRESSION_SPRITE_NAME_FORMAT, charaId, expression);
}

void StandingCharacterUI::Load(const Ref<Object>& owner, const CharaClothesMst& clothes,
                               Action<Ptr<Texture>> onLoaded) {
    Loader::Load<Texture>(owner, GetLoadPath(clothes), std::move(onLoaded));
}

// Touches neither picture nor face, and counts as initialised at once. The clothes must not be
// null; the caller then passes the texture to `SetClothes` itself.
void StandingCharacterUI::Init(const Ptr<CharaClothesMst>& clothes) {
    m_characterId = clothes->CharaId();
    m_clothesMst = clothes;
    m_isInitialized = true;
}

void StandingCharacterUI::Init(u32 charaId, string_view expression, string_view clothesName,
                               Action<> onLoaded) {
    const Ptr<CharaClothesMst> clothes = GetClothesMst(charaId, clothesName);
    // The zero position only avoids reading null clothes: the next `Init` returns before using it.
    Init(clothes, expression, clothes ? clothes->FacePosition() : Vec2{}, std::move(onLoaded));
}

void StandingCharacterUI::Init(u32 charaId, string_view expression, string_view clothesName,
                               Vec2 facePosition, Action<> onLoaded) {
    Init(GetClothesMst(charaId, clothesName), expression, facePosition, std::move(onLoaded));
}

void StandingCharacterUI::Init(const Ptr<CharaClothesMst>& clothes, string_view expression, Vec2 facePosition,
                               Action<> onLoaded) {
    // Cleared first, so that `Show(true)` keeps the figure hidden while new clothes load, and also
    // when there are none.
    m_isInitialized = false;
    if (!clothes) return onLoaded();
    m_clothesMst = clothes;
    m_characterId = clothes->CharaId();
    // Needs the id from the line above, which is part of the sprite's name.
    SetExpression(expression);
    SetClothes(clothes, facePosition, Action<>(Weak(this, [this, onLoaded] {
                   // Set before the callback, so that `onLoaded` can call `Show(true)` itself.
                   m_isInitialized = true;
                   onLoaded();
               })));
}

void StandingCharacterUI::SetExpression(string_view name) {
    m_expression->SetSpriteNameAndSnap(FaceSpriteName(m_characterId, name));
}

void StandingCharacterUI::SetClothes(string_view clothesName, Action<> onLoaded) {
    m_clothesName = clothesName;
    const Ptr<CharaClothesMst> clothes = GetClothesMst(m_characterId, clothesName);
    if (!clothes) return onLoaded();
    m_expression->SetLocalPosition(clothes->FacePosition());
    SetClothes(clothes, clothes->FacePosition(), std::move(onLoaded));
}

void StandingCharacterUI::SetClothes(const Ptr<CharaClothesMst>& clothes, Vec2 facePosition,
                                     Action<> onLoaded) {
    if (!clothes) return onLoaded();
    Load(GetSceneObject(), *clothes, Weak(this, [=, this](const Ptr<Texture>& texture) {
             ApplyClothes(clothes, facePosition, texture);
             onLoaded();
         }));
}

// For a texture that the caller already holds: it is applied within the call, and the clothes must
// not be null.
void StandingCharacterUI::SetClothes(const Ptr<CharaClothesMst>& clothes, const Ptr<Texture>& texture) {
    ApplyClothes(clothes, clothes->FacePosition(), texture);
}

void StandingCharacterUI::ApplyClothes(const Ptr<CharaClothesMst>& clothes, Vec2 facePosition,
                                       const Ptr<Texture>& texture) {
    m_clothesMst = clothes;
    m_base->SetTextureAndSnap(texture);
    m_expression->SetActive(clothes->IsNotExistExpressions());
    SetFacePosition(facePosition);
}

void StandingCharacterUI::SetFacePosition(Vec2 position) {
    m_expression->SetLocalPosition(position.x, position.y, m_expression->LocalPosition().z);
}

void StandingCharacterUI::SetDepth(int depth) {
    m_base->SetDepth(depth);
    // With the default offset of 1, depth 10 puts the clothes at 10 and the face at 11. A layout
    // can set another offset.
    m_expression->SetDepth(depth + m_expressionDepthOffset);
}

void StandingCharacterUI::SetAlpha(float alpha) {
    m_rootUI->SetAlpha(std::clamp(alpha, 0.f, 1.f));
}

Vec2 StandingCharacterUI::FacePosition() const {
    // The face's offset is scaled with the figure: at (100, 50) with scale 0.5, a face at (20,
    // 200) gives (110, 150). Rotation is not counted.
    return LocalPosition() + m_expression->LocalPosition() * LocalScale();
}

} // namespace kelm
