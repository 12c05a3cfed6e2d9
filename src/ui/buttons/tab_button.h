#pragma once

#include <map>

#include "base/enum.h"
#include "core/strings.h"
#include "platform/scene/layout_reset.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/gate.h"
#include "ui/buttons/serializable_ui_base.h"
#include "ui/layout/apply_base.h"

namespace kelm {

class UIButtonPress;

/// One tab: a background and a caption picture, each with a selected and an unselected form. Its object also
/// carries the button, the background sprite and the press feedback. The selected tab still reports its
/// release, but neither scales nor sounds.
class UITabButton : public UIApplyBase, public ILayoutReset {
public:
    KELM_NESTED_ENUM(DirectionType, TOP_172, RIGHT, LEFT, TOP_204);

    /// Asked at each release of the tab's button, besides the button's own gates.
    Gate mCanRelease;
    Action<> mReleased;

    void SetIsSelected(bool isSelected);
    /// The caption becomes this name with "_on" or "_off", from the next `SetIsSelected` on.
    void SetTextSpriteName(string_view spriteName);
    void SetColliderEnabled(bool enabled);

    /// A layout places a tab as the editor would: the look of its style, and the caption's base name.
    void OnReset() override { Apply(); }

protected:
    void OnCreate() override { Init(); }
    void OnDestroy() override { mReleased = {}; }
    void DoApply() override;

private:
    void Init();
    string BackgroundName(bool isSelected) const;

    Ref<Sprite> m_textUI;
    /// Of the caption, without "_on" or "_off".
    string m_spriteName;
    DirectionType m_type = DirectionType::TOP_172;
    string m_unselectedSpriteName;
    string m_selectedSpriteName;
    Ref<UIButtonEvent> m_uiButtonEvent;
    Ref<Sprite> m_baseUI;
    Ref<UIButtonPress> m_uiButtonPress;
    bool m_isInit = false;

    KELM_FIELDS(m_textUI, m_spriteName, m_type)
};

/// The row of tabs of an enum, found once below `m_gameObject`: the tab of LEFT_FRONT is its descendant
/// "LeftFront", and a value without one has no tab. A release selects nothing by itself: the owner is told
/// the value, and calls `SetType`.
template <class E>
class UITabButtonList : public SerializableUIBase {
public:
    /// Asked at each release of any tab of the row.
    Gate mCanRelease;

    /// The owner's release callback; reading or setting it builds the row first.
    const Action<E>& Released() {
        Init();
        return m_onReleased;
    }
    void SetReleased(Action<E> onReleased) {
        Init();
        m_onReleased = std::move(onReleased);
    }
    void SetGameObject(const Ref<SceneObject>& root) { m_gameObject = root; }

    void Init() {
        if (std::exchange(m_isInit, true)) return;
        for (const E value : EnumValues<E>()) {
            const Ref<SceneObject> child = m_gameObject->FindSceneObject(SnakeToUpperCamel(value));
            if (!child) continue;
            const Ref<UITabButton> tab = child->GetComponent<UITabButton>();
            tab->mCanRelease = Weak(this, [this] { return mCanRelease(); });
            tab->mReleased = Weak(this, [this, value] { m_onReleased(value); });
            m_uiList[value] = tab;
        }
    }
    void SetType(E type) {
        Init();
        for (const auto& [value, tab] : m_uiList) tab->SetIsSelected(value == type);
    }
    void SetColliderEnabledAll(bool enabled) {
        Init();
        for (const auto& [value, tab] : m_uiList) tab->SetColliderEnabled(enabled);
    }
    /// These two do nothing for a value without a tab.
    void SetActive(E type, bool isActive) { SetActiveIfNotNull(TabOf(type), isActive); }
    void SetTextSpriteName(E type, string_view spriteName) {
        if (const Ref<UITabButton> tab = TabOf(type)) tab->SetTextSpriteName(spriteName);
    }

private:
    Ref<UITabButton> TabOf(E type) {
        Init();
        const auto found = m_uiList.find(type);
        return found == m_uiList.end() ? nullptr : found->second;
    }

    Ref<SceneObject> m_gameObject;
    std::map<E, Ref<UITabButton>> m_uiList;
    Action<E> m_onReleased;
    bool m_isInit = false;

    KELM_FIELDS(m_gameObject)
};

} // namespace kelm
