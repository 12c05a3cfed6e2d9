#pragma once

#include "platform/scene/component.h"

namespace kelm {

class Picture;
class Sprite;
class Texture;
class Widget;
struct CharaClothesMst;

/// An idol standing in some clothes, with a face that can be changed: the `StandingCharacter` piece. It is
/// hidden until it has been loaded and shown. The body takes the size of its picture in pixels, so the
/// pictures are drawn at the size the figure is shown at, and a face position counts those pixels.
class StandingCharacterUI : public Component {
public:
    static constexpr string_view TEXTURE_PATH_BASE = "Textures/Character/Adventure/{0}.png";
    /// The idol's id in at least four digits, and the expression.
    static constexpr string_view EXPRESSION_SPRITE_NAME_FORMAT = "{0:D4}_{1}";

    /// Null, with a warning, if she has no such clothes.
    static Ptr<CharaClothesMst> GetClothesMst(u32 charaId, string_view clothesName);
    static string GetLoadPath(const CharaClothesMst& clothes);
    /// The face sprite of an idol: her id with at least four digits, and the expression ("0012_smile").
    static constexpr string_view SPRITE_NAME_FORMAT = EXPRESSION_SPRITE_NAME_FORMAT;
    static string FaceSpriteName(u32 charaId, string_view expression);
    /// Loads the clothes' picture for `owner`.
    static void Load(const Ref<Object>& owner, const CharaClothesMst& clothes, Action<Ptr<Texture>> onLoaded);

    /// Takes the clothes without loading them, for a caller that sets their picture itself.
    void Init(const Ptr<CharaClothesMst>& clothes);
    /// `onLoaded` also runs for clothes that do not exist, but the picture cannot be shown then.
    void Init(u32 charaId, string_view expression, string_view clothesName, Action<> onLoaded);
    /// With the face where the caller puts it.
    void Init(u32 charaId, string_view expression, string_view clothesName, Vec2 facePosition,
              Action<> onLoaded);
    void Init(const Ptr<CharaClothesMst>& clothes, string_view expression, Vec2 facePosition,
              Action<> onLoaded);

    void Show(bool isShown) { SetActive(isShown && m_isInitialized); }
    void SetExpression(string_view name);
    /// Unknown clothes change nothing, and call back.
    void SetClothes(string_view clothesName, Action<> onLoaded);
    void SetClothes(const Ptr<CharaClothesMst>& clothes, Vec2 facePosition, Action<> onLoaded);
    /// With the face where the clothes put it.
    void SetClothes(const Ptr<CharaClothesMst>& clothes, const Ptr<Texture>& texture);
    /// Moves the face within the figure; its depth coordinate stays.
    void SetFacePosition(Vec2 position);
    /// Her face stays in front of her clothes.
    void SetDepth(int depth);
    void SetAlpha(float alpha);

    u32 CharaId() const { return m_characterId; }
    const Ptr<CharaClothesMst>& ClothesMst() const { return m_clothesMst; }
    /// In the space of her parent.
    Vec2 FacePosition() const;

private:
    /// Hidden until it is initialised and shown.
    void OnCreate() override { SetActive(false); }
    void ApplyClothes(const Ptr<CharaClothesMst>& clothes, Vec2 facePosition, const Ptr<Texture>& texture);

    /// The whole picture: her clothes with her face.
    Ref<Widget> m_rootUI;
    Ref<Picture> m_base;
    Ref<Sprite> m_expression;
    int m_expressionDepthOffset = 1;
    u32 m_characterId = 0;
    string m_clothesName;
    Ptr<CharaClothesMst> m_clothesMst;
    bool m_isInitialized = false;
    KELM_FIELDS(m_rootUI, m_base, m_expression, m_expressionDepthOffset)
};

} // namespace kelm
