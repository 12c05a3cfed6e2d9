#pragma once

#include "platform/widgets/graphic.h"

namespace kelm {

class TextBlock;

/// A named picture from an atlas, at its own size unless it is given one.
///
/// A name that its atlas lacks is looked for in the common atlas, and then among the theme's captions, which
/// are drawn as text. A name found nowhere shows nothing and logs one warning.
class Sprite : public Graphic {
public:
    const string& SpriteName() const { return m_sprite; }
    void SetSpriteName(string_view name);
    /// Also takes the new picture's size.
    void SetSpriteNameAndSnap(string_view name);
    /// A blank name disables the widget; any other enables it.
    void SetSpriteNameOrEnabled(string_view name);
    /// Whether the name was found.
    bool HasImage() const;

    /// Empty stands for the common atlas.
    const Ptr<Atlas>& GetAtlas() const { return m_atlas; }
    void SetAtlas(Ptr<Atlas> atlas);

    /// Leaves a sliced sprite at its size.
    void MakePixelPerfect() override;
    /// Fixes the widget at its picture's present size, sliced or not; a later name keeps that size. Without
    /// a picture the size stays.
    void Snap();
    bool IsSnapped() const { return Size() == NaturalSize(); }
    bool IsNotSnapped() const { return !IsSnapped(); }

    string VisibleText() const override;
    void Paint(Painter& painter) override;
    void OnFieldsAnimated() override;

protected:
    Vec2 NaturalSize() const override;

private:
    /// What a name stands for.
    struct Found {
        string name{};
        Ptr<Atlas> atlas{};
        const AtlasSprite* image = nullptr;
        Ptr<TextBlock> caption{};
    };

    const Found& Resolve() const;

    string m_sprite;
    Ptr<Atlas> m_atlas;
    mutable Found m_found;

    KELM_MORE_FIELDS(Graphic, m_sprite, m_atlas)
};

} // namespace kelm
