/*
 * Places, sizes and styles widgets, through free helpers and through behaviours that act on their
 * own object. Positions are handled as sums of local positions, so a global target is turned into
 * a local one by taking off the parent's share. Screen-shape corrections multiply by
 * `ScreenSize::InverseAspectOffset()` and are guarded by `m_isInit`, since a second pass would
 * multiply again. The table-driven presets look up a row by sprite name or by type and place, and
 * leave the object as it is when no row matches.
 */
#include "ui/layout/layout_helpers.h"

#include "core/format.h"
#include "core/names/common_atlas.h"
#include "core/names/live_atlas.h"
#include "core/scene/scene_object_utils.h"
#include "platform/widgets/atlas.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "ui/layout/screen_size.h"

namespace kelm {

void SetSpriteNameIfNotNull(const Ref<Sprite>& sprite, string_view name) {
    if (sprite) sprite->SetSpriteName(name);
}

void SetSpriteNameAndSnapIfNotNull(const Ref<Sprite>& sprite, string_view name) {
    if (sprite) sprite->SetSpriteNameAndSnap(name);
}

// Both steps may come up empty: the sprite may be absent, or present without an atlas. Either way
// the result is an empty string, so callers need no check of their own.
string GetAtlasNameIfNotNull(const Ref<Sprite>& sprite) {
    const Ptr<Atlas> atlas = sprite ? sprite->GetAtlas() : nullptr;
    return atlas ? atlas->Name() : "";
}

void RecenterIfNotNull(const Ref<CenterOnChild>& centre) {
    if (centre) centre->Recenter();
}

void SetTextureIfNotNull(const Ref<Picture>& picture, const Ptr<Texture>& texture) {
    if (picture) picture->SetTexture(texture);
}
// Rows are matched by the whole sprite name. A -1 width suits buttons that are stretched to their
// text: a `button_default_s_03` drawn 200 wide gets a touch area of 200 by 56. The count in the
// type goes with the rows: a surplus row does not compile, while a count too high adds rows with
// an empty name.
const std::array<UIColliderAutoAdjust::Data, 23> UIColliderAutoAdjust::m_table = {{
    {CommonAtlas::button_back, {80, 84}, false},
    {CommonAtlas::button_close, {60, 61}, false},
    {CommonAtlas::button_plus, {44, 44}, false},
    {CommonAtlas::button_edit, {44, 44}, false},
    {CommonAtlas::button_delete, {44, 44}, false},
    {CommonAtlas::button_default_s_03, {-1, 56}, true},
    {CommonAtlas::button_default_s_04, {-1, 56}, true},
    {CommonAtlas::button_default_s_05, {-1, 56}, true},
    {CommonAtlas::button_default_s_06, {-1, 56}, true},
    {CommonAtlas::button_default_s_off, {-1, 56}, true},
    {CommonAtlas::button_lock_on, {64, 64}, false},
    {CommonAtlas::button_lock_off, {64, 64}, false},
    {CommonAtlas::button_radiobutton_off, {48, 48}, false},
    {CommonAtlas::gauge_slider_01, {-1, 56}, false},
    {CommonAtlas::button_mute_on, {68, 56}, false},
    {CommonAtlas::button_mute_off, {68, 56}, false},
    {CommonAtlas::button_slider, {72, 56}, false},
    {CommonAtlas::button_arrow_left_s, {48, 64}, false},
    {CommonAtlas::button_arrow_right_s, {48, 64}, false},
    {CommonAtlas::button_minus_m, {56, 56}, false},
    {CommonAtlas::button_plus_m, {56, 56}, false},
    {CommonAtlas::button_voice, {56, 56}, false},
    {LiveAtlas::button_partystates, {60, 60}, false},
}};

KELM_COMPONENT(UIDefaultPosition)
KELM_COMPONENT(UIStretchCustom)
KELM_COMPONENT(UIAnchorCustom)
KELM_COMPONENT(UIDevelopment)
KELM_COMPONENT(UIBestPosition)
KELM_COMPONENT(UIColliderAutoAdjust)
KELM_COMPONENT(UIOutline)
KELM_COMPONENT(UIDotline)

void UIDefaultPosition::Init() {
    if (m_isInit) return;
    m_isInit = true;
    // Stored without the anchor's shift so that `Rest` can add whatever the shift is by then. An
    // object at x 400 under a shift of 30 stores 370; once a resize makes the shift 80, its rest
    // is 450.
    m_localPosition = LocalPosition() - AnchorShift();
}

Vec3 UIDefaultPosition::Rest() {
    // A caller may ask before `OnCreate` has run, so the position is recorded here if need be.
    // After that the call changes nothing.
    Init();
    return m_localPosition + AnchorShift();
}

Vec3 UIDefaultPosition::AnchorShift() {
    // An object without a widget has no anchor to follow, so its shift is zero and its rest stays
    // fixed.
    const Ref<Widget> widget = GetComponent<Widget>();
    return Vec3(widget ? widget->AnchorShift() : Vec2(0), 0);
}

// Taking the node's own local position off its global one leaves the sum of its ancestors. A node
// at global (100, 50) with local (30, 10) has its parent at (70, 40). No node counts as the root,
// at zero.
Vec3 GetParentGlobalPosition(const Ref<SceneNode>& node) {
    return node ? node->GetGlobalPosition() - node->LocalPosition() : Vec3(0);
}

void SetGlobalPosition(const Ref<SceneNode>& node, Vec2 position) {
    // With the parent at (70, 40), a target of (0, 0) becomes the local position (-70, -40). The
    // node itself must exist, although `GetParentGlobalPosition` accepts none.
    node->SetLocalPosition(position - Vec2(GetParentGlobalPosition(node)));
}

float GetGlobalPositionX(const Ref<SceneNode>& node) {
    return GetGlobalPosition(node).x;
}
float GetGlobalPositionY(const Ref<SceneNode>& node) {
    return GetGlobalPosition(node).y;
}

namespace {

// The colour is set as a whole, so it is read first and written back with one member changed. The
// member pointer lets the three setters share this.
void SetChannel(const Ref<Widget>& widget, float Color::*channel, float value) {
    Color color = widget->GetColor();
    color.*channel = value;
    widget->SetColor(color);
}

} // namespace

void SetColorR(const Ref<Widget>& widget, float r) {
    SetChannel(widget, &Color::r, r);
}
void SetColorG(const Ref<Widget>& widget, float g) {
    SetChannel(widget, &Color::g, g);
}
void SetColorB(const Ref<Widget>& widget, float b) {
    SetChannel(widget, &Color::b, b);
}

void SetSize(const Ref<Widget>& widget, float width, float height) {
    SetSize(widget, Vec2(width, height));
}
void SetSize(const Ref<Widget>& widget, Vec2 size) {
    widget->SetSize(glm::trunc(size));
}

void SetPivot(const Ref<Widget>& widget, optional<Pivot> pivot) {
    if (pivot) widget->SetPivot(*pivot);
}

void MakePixelPerfectIfNotNull(const Ref<Widget>& widget) {
    if (widget) widget->MakePixelPerfect();
}
void SetAlphaIfNotNull(const Ref<Widget>& widget, float alpha) {
    if (widget) widget->SetAlpha(alpha);
}
float GetLocalRightIfNotNull(const Ref<Widget>& widget) {
    return widget ? widget->GetLocalRight() : 0;
}

Ref<Collider> AddAutoResizeBoxCollider(const Ref<Widget>& widget, optional<Vec2> size) {
    if (size) SetSize(widget, *size);
    const Ref<Collider> collider = widget->GetSceneObject()->AddComponent<Collider>();
    collider->SetSize(Vec2(0)); // an axis of 0 follows the widget
    return collider;
}

void KelmUtils::SetScrollViewPressAll(bool isPress) {
    // Counted again for each view, since a press may switch views on or off.
    for (int index = 0; index < ScrollView::All().Count(); ++index) {
        const Ref<ScrollView> view = ScrollView::All()[index];
        // An entry may be empty, hence the check. A view with a `CenterOnChild` on or below it
        // counts as a pager and is left alone.
        if (view && !view->GetComponentInChildren<CenterOnChild>()) view->Press(isPress);
    }
}

void UIStretchCustom::OnCreate() {
    const Ref<Widget> widget = GetComponent<Widget>();
    // The flag is set only once a widget has been found.
    if (!widget || m_isInit) return;
    m_isInit = true;
    // On a 4:3 screen the factor is 4/3, so a height of 300 becomes 400. At 16:9 or wider it is 1,
    // yet the size is still rounded to a whole number, with halves going to the even one: 10.5
    // gives 10.
    widget->SetHeight(glm::roundEven(widget->Size().y * ScreenSize::InverseAspectOffset()));
    widget->SetWidth(glm::roundEven(widget->Size().x * ScreenSize::InverseAspectOffset()));
}

void UIAnchorCustom::OnCreate() {
    if (m_isInit) return;
    m_isInit = true;
    // The distance from the parent's origin grows, whichever side the object is on: on 4:3 a y of
    // 240 becomes 320 and -240 becomes -320. The x is not touched.
    SetLocalPositionY(glm::roundEven(GetLocalPositionY() * ScreenSize::InverseAspectOffset()));
}

const Ref<Sprite>& UIColliderAutoAdjust::UISprite() {
    // Looked up on first use and then kept. While nothing is found the member stays empty, so the
    // next call searches again.
    if (!m_uiSprite) m_uiSprite = GetComponent<Sprite>();
    return m_uiSprite;
}

const Ref<Collider>& UIColliderAutoAdjust::BoxCollider() {
    if (!m_boxCollider) m_boxCollider = GetComponent<Collider>();
    return m_boxCollider;
}

void UIColliderAutoAdjust::Apply() {
    const Ref<Sprite>& sprite = UISprite();
    const Ref<Collider>& collider = BoxCollider();
    if (!sprite || !collider) return;
    const auto row = std::ranges::find(m_table, string_view(sprite->SpriteName()), &Data::m_baseSpriteName);
    if (row == m_table.end()) return;
    // A fixed size stops the collider following the widget, so a later resize keeps the size taken here.
    collider->SetSize({row->m_colliderSize.x > 0 ? row->m_colliderSize.x : float(sprite->Width()),
                       row->m_colliderSize.y > 0 ? row->m_colliderSize.y : float(sprite->Height())});
    // Two conditions must hold: the row is one for label buttons, and the layout has given this
    // component a type. Only the label's y is changed.
    if (row->m_isLabelButton && m_type != Type::NONE) {
        if (const Ref<Label> label = GetComponentInChildren<Label>()) label->SetLocalPositionY(1);
    }
}

void UIOutline::DoApply() {
    const Ref<Widget> widget = GetComponent<Widget>();
    const Ref<Collider> collider = GetComponent<Collider>();
    if (!mUIPanel || !widget || !collider) return;
    // The clip region with its offset, in the panel's own space.
    const Rect clip = mUIPanel->LocalRect();
    // The clip's numbers count from the panel's origin, so this object takes over the panel's
    // local position on each axis applied. That lines the two up when both have the same parent
    // space.
    const Vec3 panelPosition = mUIPanel->LocalPosition();
    const Rect area = collider->LocalRect();
    // Starts from the present touch area, so an axis whose flag is off keeps its size and centre.
    Vec2 size = area.Size();
    Vec2 center = area.Center();
    if (m_applyWidth) {
        SetLocalPositionX(panelPosition.x);
        size.x = clip.width;
        center.x = clip.Center().x;
    }
    if (m_applyHeight) {
        SetLocalPositionY(panelPosition.y);
        size.y = clip.height;
        center.y = clip.Center().y;
    }
    collider->SetSize(size);
    // The widget is cut to whole units while the collider keeps the exact size: a clip 300.5 wide
    // gives a widget of 300 and a collider of 300.5.
    widget->SetSize(glm::trunc(size));
    // The collider's centre is kept from the middle of the widget, which has just been resized.
    collider->SetCenter(center - widget->LocalRect().Center());
    // Only the direct parent is searched for a panel. Without one the drawing order stays as it
    // was, but the sizes above have already been applied. The values are copied once, so a later
    // change to `mUIPanel` needs another `Apply`.
    if (const Ref<Panel> parent = GetParent() ? GetParent()->GetComponent<Panel>() : Ref<Panel>()) {
        parent->SetDepth(mUIPanel->Depth());
        parent->SetStartingRenderQueue(mUIPanel->StartingRenderQueue());
        parent->SetSortingOrder(mUIPanel->SortingOrder());
    }
}

void UIDotline::Init() {
    if (m_isInit) return;
    m_isInit = true;
    if (!m_baseUI) m_baseUI = GetComponent<Sprite>();
}

void UIDotline::DoApply() {
    Init();
    if (!m_baseUI || m_type != Type::SIMPLE_LIST) return;
    m_baseUI->SetWidth(903);
    m_baseUI->SetHeight(2);
    m_baseUI->SetType(Sprite::Type::Tiled);
    m_baseUI->SetPivot(Pivot::Left);
    // With the pivot at the left, the position is that of the line's left end. When the sprite is
    // on this object, 903 units from -452 reach to 451, nearly centred on the screen.
    SetGlobalPosition(GetTransform(), {-452, 183});
}

List<Ref<SceneObject>> ContainerUI::Instantiate(int count) {
    List<Ref<SceneObject>> copies;
    // The template is hidden even when `count` is 0, which gives an empty list. Each call adds to
    // the copies already there and numbers its own from 0001 again.
    m_original->SetActive(false);
    for (int i = 0; i < count; ++i) {
        copies.push_back(kelm::Instantiate(m_original, m_grid));
        copies.back()->SetName(ZeroFill(i + 1, 4));
        copies.back()->SetActive(true);
    }
    // Once, after the loop, so that the grid is arranged with the new copies active.
    Reposition();
    return copies;
}

int ContainerUI::MaxPerLine() const {
    return m_grid->MaxPerLine();
}

// `Data` has no default constructor, so the array's count must equal the number of rows or this
// does not compile.
const std::array<UIBestPosition::Data, 5> UIBestPosition::DATA_LIST = {{
    {Type::BALLOON, POSITION_TYPE::CENTER, CommonAtlas::base_position_darkpurple,
     CommonAtlas::icon_position_crown, 0, 3},
    {Type::BALLOON, POSITION_TYPE::LEFT_FRONT, CommonAtlas::base_position_purple,
     CommonAtlas::icon_position_spade, 0, 3},
    {Type::BALLOON, POSITION_TYPE::RIGHT_FRONT, CommonAtlas::base_position_purple,
     CommonAtlas::icon_position_heart, 0, 3},
    {Type::BALLOON, POSITION_TYPE::LEFT_SIDE, CommonAtlas::base_position_purple,
     CommonAtlas::icon_position_club, 0, 3},
    {Type::BALLOON, POSITION_TYPE::RIGHT_SIDE, CommonAtlas::base_position_purple,
     CommonAtlas::icon_position_diamond, 0, 3},
}};

void UIBestPosition::DoApply() {
    const auto row = std::ranges::find_if(DATA_LIST, [this](const Data& data) {
        return data.m_type == m_type && data.m_positionType == m_positionType;
    });
    if (row == DATA_LIST.end()) return;
    const Ref<Sprite> base = GetComponent<Sprite>();
    Ref<Sprite> icon;
    // The search also returns this object's own sprite, so the first one that differs from `base`
    // is taken as the mark.
    for (const Ref<Sprite>& sprite : GetComponentsInChildren<Sprite>(true)) {
        if (sprite != base) {
            icon = sprite;
            break;
        }
    }
    // Checked before anything is written, so a balloon lacking either sprite is not left half
    // styled.
    if (!base || !icon) return;
    base->SetType(Sprite::Type::Simple);
    base->SetSpriteNameAndSnap(row->m_baseSpriteName);
    base->SetPivot(Pivot::Center);
    icon->SetType(Sprite::Type::Simple);
    icon->SetSpriteNameAndSnap(row->m_iconSpriteName);
    icon->SetPivot(Pivot::Center);
    icon->SetLocalPosition(Vec3(row->m_iconPosX, row->m_iconPosY, 0));
}

} // namespace kelm
