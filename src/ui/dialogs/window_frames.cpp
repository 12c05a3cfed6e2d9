/*
 * Sizes and places the parts of a window from fixed numbers and small tables. A part that depends
 * on its window first finds its base, the widget of its direct parent, and then applies its look
 * to the components on its own object. The stripe, the title plate and the close button pick a
 * table row by the base's sprite name and change nothing without a match. UIWindowSimpleBase
 * drives a whole window: it sets its own size, then runs the parts that measure it.
 */
#include "ui/dialogs/window_frames.h"

#include "core/names/common_atlas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/sprite.h"
#include "ui/text/label_color.h"

namespace kelm {

KELM_COMPONENT(UIWindowChangeArrow)
KELM_COMPONENT(UIWindowChangeContent)
KELM_COMPONENT(UIWindowChangeTitle)
KELM_COMPONENT(UIWindowCloseButton)
KELM_COMPONENT(UIWindowFade)
KELM_COMPONENT(UIWindowNoTitle)
KELM_COMPONENT(UIWindowSimpleBase)
KELM_COMPONENT(UIWindowSimpleButton)
KELM_COMPONENT(UIWindowSimpleWhite)
KELM_COMPONENT(UIWindowStripe)
KELM_COMPONENT(UIWindowTitleBase)
KELM_COMPONENT(UIWindowTitleLabel)

const std::array<UIWindowCloseButton::Data, 1> UIWindowCloseButton::DATA_LIST = {{
    {CommonAtlas::window, -13, -18},
}};

const std::array<UIWindowStripe::Data, 3> UIWindowStripe::DATA_LIST = {{
    {CommonAtlas::window_frame_tab, 1, 1, 4, 4},
    {CommonAtlas::window, 4, 3, 10, 9},
    {CommonAtlas::window_b, 4, 3, 10, 9},
}};

const std::array<UIWindowTitleBase::Data, 2> UIWindowTitleBase::DATA_LIST = {{
    {CommonAtlas::window, CommonAtlas::window_title, 31, 12},
    {CommonAtlas::window_b, CommonAtlas::window_title, 31, 12},
}};

namespace {

void PlaceKeepingZ(SceneNode& node, float x, float y) {
    node.SetLocalPosition(x, y, node.LocalPosition().z);
}

/// The collider's size across, keeping the rest.
void SetColliderWidth(const Ref<Collider>& collider, float width) {
    if (collider) collider->SetSize({width, collider->Size().y});
}

/// Half a window's side as the table's offsets count it: in whole units, towards zero.
int Half(int side) {
    // Both 594 and 595 give 297.
    return side / 2;
}

/// The first row whose base sprite is the window's, or none.
template <class Row, size_t N, class Accept>
const Row* FindRow(const std::array<Row, N>& rows, const Sprite& window, Accept accept) {
    const auto row = std::ranges::find_if(
        rows, [&](const Row& data) { return data.m_baseSpriteName == window.SpriteName() && accept(data); });
    return row == rows.end() ? nullptr : &*row;
}

template <class Row, size_t N>
const Row* FindRow(const std::array<Row, N>& rows, const Sprite& window) {
    return FindRow(rows, window, [](const Row&) { return true; });
}

/// The widget of the parent, of type `T`.
template <class T>
Ref<T> ParentWidget(const SceneNode& node) {
    // Looks one level up only, so a part has to sit directly under its window; at the root, or
    // when the parent has no T, the result is null and the parts that need a base stay as laid
    // out.
    const Ref<Transform> parent = node.GetParent();
    return parent ? parent->GetComponent<T>() : nullptr;
}

/// What a standard window stamps on its parts, in this order.
template <class T>
void FindBaseAndApply(const SceneNode& window) {
    if (const Ref<T> part = window.GetComponentInChildren<T>(true)) {
        // The base has to be known first, because Apply measures against it.
        part->FindBase();
        part->Apply();
    }
}

} // namespace

void UIWindowPart::DoFindBase() {
    m_dialogUI = ParentWidget<Sprite>(*this);
}

void UIWindowChangeArrow::DoApply() {
    const Ref<Sprite> sprite = GetComponent<Sprite>();
    // NONE keeps the sprite the layout chose.
    if (!sprite || m_type == Type::NONE) return;
    sprite->SetSpriteName(m_type == Type::UP ? CommonAtlas::icon_arrowtrpl
                                             : CommonAtlas::icon_arrowtrpl_blue);
}

void UIWindowChangeContent::DoApply() {
    ApplyPlate(CommonAtlas::base_text_arrow_r_gray, 312, 212);
}

void UIWindowChangeTitle::DoApply() {
    ApplyPlate(CommonAtlas::base_text_arrow_blue, 206, 306);
}

void UIWindowChangePlate::ApplyPlate(string_view spriteName, float width, float largeWidth) {
    if (const Ref<Sprite> sprite = GetComponent<Sprite>()) {
        sprite->SetSpriteName(spriteName);
        // LARGE widens the title plate from 206 to 306 but narrows the content plate from 312 to
        // 212, so a title and a content of the same type add up to 518 either way.
        sprite->SetSize(m_type == Type::LARGE ? largeWidth : width, 36);
    }
}

void UIWindowCloseButton::DoApply() {
    if (!m_dialogUI) return;
    const Data* row = FindRow(DATA_LIST, *m_dialogUI);
    if (!row) return;
    // Starts from half the window's size, its top right corner when the pivot is the centre. On a
    // 594 by 440 window, offsets of -13 and -18 give (284, 202).
    PlaceKeepingZ(*this, static_cast<float>(row->m_xOffset + Half(m_dialogUI->Width())),
                  static_cast<float>(row->m_yOffset + Half(m_dialogUI->Height())));
    if (const Ref<Sprite> sprite = GetComponent<Sprite>()) sprite->MakePixelPerfect();
}

const Ref<Sprite>& UIWindowFade::UISprite() {
    if (!m_uiSprite) m_uiSprite = GetComponent<Sprite>();
    return m_uiSprite;
}

void UIWindowFade::DoApply() {
    constexpr float SIDE = 1100;
    const Ref<Sprite> sprite = UISprite();
    if (!sprite) return;
    sprite->SetSpriteName(CommonAtlas::fade);
    sprite->SetType(Graphic::Type::Sliced);
    sprite->SetAlpha(150.f / 255);
    sprite->SetSize(SIDE, SIDE);
    // A collider without a size of its own follows the widget's, which is the square set here.
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetSize({});
}

void UIWindowNoTitle::Init() {
    if (std::exchange(m_isInit, true)) return;
    if (!m_baseUI) m_baseUI = GetComponent<Widget>();
}

void UIWindowNoTitle::DoApply() {
    Init();
    const Ref<Widget> widget = m_baseUI;
    if (!widget) return;
    if (!m_isIgnoreWidth) widget->SetWidth(932);
    if (!m_isIgnoreHeight) widget->SetHeight(450);
    widget->SetPivot(Pivot::Center);
    // The position goes in after the pivot, which decides the point it refers to. Ignoring the
    // width leaves width and x unset here, while height and y are still set.
    if (!m_isIgnoreWidth) widget->SetLocalPositionX(0);
    if (!m_isIgnoreHeight) widget->SetLocalPositionY(7);
}

void UIWindowSimpleBase::DoApply() {
    constexpr float WIDTH = 594, HEIGHT = 440;
    // The window's size comes before its parts: the stripe, title plate and close button read it
    // to place themselves.
    if (const Ref<Widget> widget = GetComponent<Widget>()) widget->SetSize(WIDTH, HEIGHT);
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetSize({WIDTH, HEIGHT});
    FindBaseAndApply<UIWindowStripe>(*this);
    FindBaseAndApply<UIWindowCloseButton>(*this);
    FindBaseAndApply<UIWindowTitleBase>(*this);
    // A matched title plate has already applied the label below it; this call reaches a label
    // whose plate is absent or matched no row.
    FindBaseAndApply<UIWindowTitleLabel>(*this);
}

void UIWindowSimpleButton::DoApply() {
    const Ref<Sprite> sprite = GetComponent<Sprite>();
    if (!sprite) return;
    const float width = m_type == Type::LARGE ? 374 : 250;
    sprite->SetWidth(width);
    SetColliderWidth(GetComponent<Collider>(), width);
}

void UIWindowSimpleWhite::DoApply() {
    const Ref<Widget> widget = GetComponent<Widget>();
    if (!widget || m_type == Type::NONE) return;
    const bool isSimple = m_type == Type::SIMPLE;
    // With a centred pivot both forms keep their top edge at 182, from -10 + 192 and 28 + 154;
    // SIMPLE only reaches further down, to -202 instead of -126.
    PlaceKeepingZ(*this, 0, isSimple ? -10 : 28);
    widget->SetSize(530, isSimple ? 384 : 308);
}

void UIWindowStripe::DoApply() {
    const Ref<Sprite> sprite = GetComponent<Sprite>();
    if (!m_dialogUI || !sprite) return;
    const Data* row = FindRow(DATA_LIST, *m_dialogUI);
    if (!row) return;
    const int width = m_dialogUI->Width(), height = m_dialogUI->Height();
    sprite->SetPivot(Pivot::TopLeft);
    sprite->SetSize(static_cast<float>(width - row->m_widthOffset),
                    static_cast<float>(height - row->m_heightOffset));
    // The row's offsets count inwards from the top left corner: at 594 by 440, offsets of 4 and 3
    // put the stripe's corner at (-293, 217).
    PlaceKeepingZ(*this, static_cast<float>(row->m_xOffset - Half(width)),
                  static_cast<float>(Half(height) - row->m_yOffset));
}

void UIWindowTitleBase::DoApply() {
    const Ref<Sprite> sprite = GetComponent<Sprite>();
    if (!m_dialogUI || !sprite) return;
    // The plate's own sprite has to match too, so a title drawn with another sprite is left alone.
    const Data* row = FindRow(DATA_LIST, *m_dialogUI,
                              [&](const Data& data) { return data.m_spriteName == sprite->SpriteName(); });
    if (!row) return;
    sprite->SetPivot(Pivot::TopLeft);
    sprite->SetHeight(38);
    PlaceKeepingZ(*this, static_cast<float>(row->m_xOffset - Half(m_dialogUI->Width())),
                  static_cast<float>(row->m_yOffset + Half(m_dialogUI->Height())));
    if (const Ref<UIWindowTitleLabel> label = GetComponentInChildren<UIWindowTitleLabel>(true)) {
        label->FindBase();
        label->Apply();
    }
}

void UIWindowTitleLabel::DoFindBase() {
    // Any widget will do as the label's base, not just a sprite.
    m_baseUI = ParentWidget<Widget>(*this);
}

void UIWindowTitleLabel::DoApply() {
    const Ref<Label> label = GetComponent<Label>();
    if (!m_baseUI || !label) return;
    label->SetFontSize(22);
    label->SetSpacing({0, label->Spacing().y});
    label->SetPivot(Pivot::TopLeft);
    if (const Ref<UILabelColor> color = GetComponent<UILabelColor>())
        color->SetType(UI_LABEL_COLOR_TYPE::WHITE);
    // Only a label directly on a title plate is placed; under another parent it gets the style
    // alone.
    if (m_baseUI->GetComponent<UIWindowTitleBase>()) PlaceKeepingZ(*this, 14, -8);
}

} // namespace kelm
