#pragma once

#include <map>

#include "base/enum.h"
#include "core/strings.h"
#include "ui/buttons/gate.h"
#include "ui/buttons/serializable_ui_base.h"
#include "ui/buttons/tab_button.h"

namespace kelm {

/// A tab for each value of `T` among the direct children of a bar, each found by the value's name in upper
/// camel case (GRAPHIC is "Graphic", LEFT_FRONT "LeftFront"); a value without such a child has no tab. A tap
/// selects nothing by itself: the owner hears of it through `mReleased` and calls `SetType`. Every operation
/// looks the tabs up first, once; children added or renamed later are not seen.
template <class T>
class UITabButtonList : public SerializableUIBase {
public:
    UITabButtonList() = default;
    /// A copy has the same bar, the same callback and gate, and looks its tabs up again for itself.
    UITabButtonList(const UITabButtonList& other)
        : SerializableUIBase(other), mCanRelease(other.mCanRelease), m_sceneObject(other.m_sceneObject),
          m_onReleased(other.m_onReleased) {}
    UITabButtonList& operator=(const UITabButtonList& other) {
        if (this == &other) return *this;
        mCanRelease = other.mCanRelease;
        m_sceneObject = other.m_sceneObject;
        m_uiList.clear();
        m_onReleased = other.m_onReleased;
        m_isInit = false;
        return *this;
    }

    /// Every condition must hold for any tab to release; asked as it stands at each tap.
    Gate mCanRelease;

    /// The tab-released callback, told the value of the tab. Tabs read it at each release, so a new one takes
    /// effect at once. Reading or setting it looks the tabs up first.
    Action<T>& mReleased() {
        Init();
        return m_onReleased;
    }

    /// Finds the tabs and wires their taps, the first time.
    void Init() {
        if (std::exchange(m_isInit, true)) return;
        for (const T value : EnumValues<T>()) {
            const Ref<SceneObject> child = m_sceneObject->FindSceneObject(SnakeToUpperCamel(value));
            if (!child) continue;
            const Ref<UITabButton> tab = child->GetComponent<UITabButton>();
            tab->mCanRelease = Weak(this, [this] { return mCanRelease(); });
            tab->mReleased = Weak(this, [this, value] {
                if (m_onReleased) m_onReleased(value);
            });
            m_uiList.emplace(value, tab);
        }
    }

    /// Shows the tab of `type` selected and every other one not; a value without a tab leaves all unselected.
    /// It tells nobody.
    void SetType(T type) {
        Init();
        for (const auto& [value, tab] : m_uiList) tab->SetIsSelected(value == type);
    }
    void SetColliderEnabledAll(bool enabled) {
        Init();
        for (const auto& [value, tab] : m_uiList) tab->SetColliderEnabled(enabled);
    }
    /// These two do nothing for a value without a tab.
    void SetActive(T type, bool isActive) { SetActiveIfNotNull(Tab(type), isActive); }
    /// The tab shows `spriteName` with "_on" or "_off" from its next selection on.
    void SetTextSpriteName(T type, string_view spriteName) {
        if (const Ref<UITabButton> tab = Tab(type)) tab->SetTextSpriteName(spriteName);
    }
    /// Empty for a value without a tab.
    Ref<UITabButton> Tab(T type) {
        Init();
        const auto found = m_uiList.find(type);
        return found == m_uiList.end() ? nullptr : found->second;
    }

    /// The bar, where no layout binds it.
    void SetSceneObject(const Ref<SceneObject>& bar) { m_sceneObject = bar; }

private:
    /// The bar: its direct children are the tabs.
    Ref<SceneObject> m_sceneObject;
    /// Keyed by value, so walked in the order of the enum's values.
    std::map<T, Ref<UITabButton>> m_uiList;
    Action<T> m_onReleased;
    bool m_isInit = false;

    KELM_FIELDS(m_sceneObject)
};

} // namespace kelm
