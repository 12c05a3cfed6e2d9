#pragma once

#include "core/enums/position_type.h"
#include "platform/scene/layout_reset.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/panel.h"
#include "ui/activable.h"
#include "ui/layout/apply_base.h"
#include "ui/layout/default_position.h"

namespace kelm {

class CenterOnChild;
class Collider;
class Picture;
class Sprite;
class Texture;

// A global position is the sum of the local positions up to the root: design units from the middle of the
// screen.

Vec3 GetParentGlobalPosition(const Ref<SceneNode>& node);
void SetGlobalPosition(const Ref<SceneNode>& node, Vec2 position);
inline void SetGlobalPosition(const Ref<SceneNode>& node, float x, float y) {
    SetGlobalPosition(node, Vec2(x, y));
}
float GetGlobalPositionX(const Ref<SceneNode>& node);
float GetGlobalPositionY(const Ref<SceneNode>& node);

// One channel of a widget's colour; the other three stay.
void SetColorR(const Ref<Widget>& widget, float r);
void SetColorG(const Ref<Widget>& widget, float g);
void SetColorB(const Ref<Widget>& widget, float b);

/// In whole design units, cut towards zero: 12.9 by 7.2 gives 12 by 7.
void SetSize(const Ref<Widget>& widget, float width, float height);
void SetSize(const Ref<Widget>& widget, Vec2 size);
/// Nothing without a pivot.
void SetPivot(const Ref<Widget>& widget, optional<Pivot> pivot);

/// Shows the list and puts it back to its start.
inline void ActiveAndResetPosition(IResettablePosition& list) {
    list.SetActive(true);
    list.ResetPosition();
}

/// Sizes the widget, when a size is given, and adds a touch area that keeps to the widget's size however it
/// changes later. Each call adds one.
Ref<Collider> AddAutoResizeBoxCollider(const Ref<Widget>& widget, optional<Vec2> size = {});

// For widgets that a layout may leave out: each does nothing without one.

void MakePixelPerfectIfNotNull(const Ref<Widget>& widget);
void SetAlphaIfNotNull(const Ref<Widget>& widget, float alpha);
/// 0 without a widget.
float GetLocalRightIfNotNull(const Ref<Widget>& widget);
void SetSpriteNameIfNotNull(const Ref<Sprite>& sprite, string_view name);
void SetSpriteNameAndSnapIfNotNull(const Ref<Sprite>& sprite, string_view name);
/// The name of the atlas the sprite draws from, the common one unless it names another; empty without a
/// sprite or an atlas.
string GetAtlasNameIfNotNull(const Ref<Sprite>& sprite);
inline void RepositionIfNotNull(const Ref<Grid>& grid) {
    if (grid) grid->Reposition();
}
void RecenterIfNotNull(const Ref<CenterOnChild>& centre);
/// Empty clears the picture.
void SetTextureIfNotNull(const Ref<Picture>& picture, const Ptr<Texture>& texture);

namespace KelmUtils {
/// Presses or releases the active scroll views, pagers aside. A dialog releases them when it opens, so that
/// no list keeps dragging under it.
void SetScrollViewPressAll(bool isPress);
} // namespace KelmUtils

/// Enlarges its widget, once, by as much as the screen is taller than 16:9.
class UIStretchCustom : public CachableBehaviour {
protected:
    void OnCreate() override;

private:
    bool m_isInit = false; ///< Set once stretched; a clone keeps it, so it does not stretch twice.

    KELM_FIELDS(m_isInit)
};

/// Moves its object's y outwards, once, by as much as the screen is taller than 16:9.
class UIAnchorCustom : public CachableBehaviour {
protected:
    void OnCreate() override;

private:
    bool m_isInit = false; ///< Set once the y has been moved: a later screen shape is not followed.
};

/// The balloon over an idol's place on the stage: its own sprite is the base, its first child sprite the
/// place's mark. A preset: both are stamped as a layout places it; a kind or place without a row leaves them
/// as they are.
class UIBestPosition : public UIApplyBase, public ILayoutReset {
public:
    KELM_NESTED_ENUM(Type, NONE, BALLOON);

    /// One preset: the sprites of the base and of the mark, and where the mark sits on the base.
    struct Data {
        Data(Type type, POSITION_TYPE positionType, string baseSpriteName, string iconSpriteName,
             float iconPosX, float iconPosY)
            : m_type(type), m_positionType(positionType), m_baseSpriteName(std::move(baseSpriteName)),
              m_iconSpriteName(std::move(iconSpriteName)), m_iconPosX(iconPosX), m_iconPosY(iconPosY) {}

        Type m_type;
        POSITION_TYPE m_positionType;
        string m_baseSpriteName;
        string m_iconSpriteName;
        float m_iconPosX;
        float m_iconPosY;
    };
    static const std::array<Data, 5> DATA_LIST;

    void OnReset() override { Apply(); }

protected:
    void DoApply() override;

private:
    Type m_type = Type::NONE;
    POSITION_TYPE m_positionType = POSITION_TYPE::NONE;

    KELM_FIELDS(m_type, m_positionType)
};

/// Hides something that is only for developers.
class UIDevelopment : public CachableBehaviour {
protected:
    void OnCreate() override { SetActive(false); }
};

/// Gives a common button the touch area that goes with its sprite, once, as it starts: a later change of the
/// sprite does not follow.
class UIColliderAutoAdjust : public CachableBehaviour {
public:
    KELM_NESTED_ENUM(Type, NONE, SIMPLE_LABEL_BUTTON);

    struct Data {
        string_view m_baseSpriteName;
        /// Design units; an axis of 0 or less takes the sprite widget's own.
        Vec2 m_colliderSize;
        /// Whose label sits at y 1 on a `SIMPLE_LABEL_BUTTON`.
        bool m_isLabelButton;
    };
    /// The first row of the sprite's name wins.
    static const std::array<Data, 23> m_table;

    void Apply();

    const Ref<Sprite>& UISprite();
    const Ref<Collider>& BoxCollider();

protected:
    void OnBegin() override { Apply(); }

private:
    Type m_type = Type::NONE;
    Ref<Sprite> m_uiSprite;
    Ref<Collider> m_boxCollider;

    KELM_FIELDS(m_type)
};

/// Makes its widget and its touch area cover the clip region of a panel, and lifts its own panel to that
/// panel's place in the drawing order. It applies itself as it is created.
class UIOutline : public UIApplyBase {
protected:
    void OnCreate() override { Apply(); }
    void DoApply() override;

private:
    /// The panel whose clip is covered. May be left out, or gone: then nothing is done.
    OptionalRef<Panel> mUIPanel;
    bool m_applyWidth = true;
    bool m_applyHeight = true;

    KELM_FIELDS(mUIPanel, m_applyWidth, m_applyHeight)
};

/// The dotted line under the header of a simple list. A preset: it stamps itself as a layout places it.
class UIDotline : public UIApplyBase, public ILayoutReset {
public:
    KELM_NESTED_ENUM(Type, NONE, SIMPLE_LIST);

    /// Takes the sprite of the own object for the line when none is given.
    void Init();
    void OnReset() override { Apply(); }

protected:
    void DoApply() override;

private:
    Type m_type = Type::NONE;
    OptionalRef<Sprite> m_baseUI;
    bool m_isInit = false;

    KELM_FIELDS(m_type, m_baseUI, m_isInit)
};

/// A grid, and a template of which it shows numbered copies. The template itself stays inactive.
class ContainerUI {
public:
    /// Adds copies named 0001 and onwards, and arranges the grid.
    List<Ref<SceneObject>> Instantiate(int count);
    template <class T>
    List<Ref<T>> Instantiate(int count) {
        List<Ref<T>> components;
        for (const Ref<SceneObject>& copy : Instantiate(count)) components.push_back(copy->GetComponent<T>());
        return components;
    }
    void Reposition() { m_grid->Reposition(); }
    /// The copies that a line of the grid holds.
    int MaxPerLine() const;

private:
    Ref<Grid> m_grid;
    Ref<SceneObject> m_original;

    KELM_FIELDS(m_grid, m_original)
};

} // namespace kelm
