/*
 * Turns a sprite's name into an atlas picture or a caption drawn as text, and keeps the answer.
 * Resolve() searches on first need, and sizing, visible text and painting all read its result. A
 * new name or atlas ends in Resized(), as the natural size may differ.
 */
#include "platform/widgets/sprite.h"

#include <set>

#include "base/log.h"
#include "platform/widgets/painter.h"
#include "platform/widgets/text/text_block.h"

namespace kelm {
namespace {

bool IsBlank(string_view name) {
    return name.find_first_not_of(" \t\r\n") == string_view::npos;
}

void WarnOnce(const string& name) {
    static std::set<string> reported;
    if (reported.insert(name).second) Log::Warning("No sprite is named \"{}\"", name);
}

} // namespace

KELM_COMPONENT(Sprite)

void Sprite::SetSpriteName(string_view name) {
    if (name == m_sprite) return;
    m_sprite = name;
    Resized();
}

void Sprite::SetSpriteNameAndSnap(string_view name) {
    SetSpriteName(name);
    MakePixelPerfect();
}

void Sprite::SetSpriteNameOrEnabled(string_view name) {
    SetSpriteName(name);
    SetEnabled(!IsBlank(name));
}

bool Sprite::HasImage() const {
    return Resolve().image || Resolve().caption;
}

void Sprite::SetAtlas(Ptr<Atlas> atlas) {
    m_atlas = std::move(atlas);
    OnFieldsAnimated();
}

void Sprite::OnFieldsAnimated() {
    // The cache is keyed by name alone, so a newly set atlas has to clear it or the old picture
    // would stay. A name found only in the common atlas is looked up again after each call.
    if (m_atlas != m_found.atlas && m_atlas) m_found = {};
    Resized();
}

void Sprite::MakePixelPerfect() {
    const AtlasSprite* image = Resolve().image;
    if (!image || !IsSliced(*image)) Widget::MakePixelPerfect();
}

void Sprite::Snap() {
    if (HasImage()) SetSize(NaturalSize());
}

const Sprite::Found& Sprite::Resolve() const {
    if (m_found.name == m_sprite) return m_found;
    // Storing the name before the search caches failures too, so a missing name is not searched
    // for at each paint.
    m_found = {.name = m_sprite};
    if (IsBlank(m_sprite)) return m_found;

    m_found.atlas = m_atlas && m_atlas->Find(m_sprite) ? m_atlas : Atlas::Common();
    if (m_found.atlas) m_found.image = m_found.atlas->Find(m_sprite);
    if (m_found.image) return m_found;

    if (const optional<Caption> caption = FindCaption(m_sprite)) {
        m_found.caption = New<TextBlock>();
        m_found.caption->Set(caption->text, {.style = caption->style});
    } else {
        WarnOnce(m_sprite);
    }
    return m_found;
}

Vec2 Sprite::NaturalSize() const {
    const Found& found = Resolve();
    return found.image ? found.image->size : found.caption ? found.caption->Size() : Vec2(0);
}

string Sprite::VisibleText() const {
    return Resolve().caption ? m_found.caption->PlainText() : "";
}

void Sprite::Paint(Painter& painter) {
    const Found& found = Resolve();
    if (found.image) {
        painter.Use(found.atlas->GetTexture(), IsAdditive() ? BlendMode::Additive : BlendMode::Alpha);
        PaintImage(painter, *found.image);
    } else if (found.caption) {
        TextBlock& caption = *found.caption;
        // The box is given again at each paint to follow the widget's fixed size. The tint's alpha
        // is taken as 1.
        caption.Set(caption.Source(), {.style = caption.Format().style, .box = FixedSize(), .maxLines = 1});
        caption.Paint(painter, LocalRect(), GetPivot(),
                      {.color = caption.Format().style.color * GetColor().WithAlpha(1)});
    }
}

} // namespace kelm
