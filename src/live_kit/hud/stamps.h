#pragma once

#include "core/scene/cachable_behaviour.h"
#include "master/events/stamp.h"
#include "platform/tween/tween.h"
#include "ui/layout/layout_helpers.h"

// The picture messages that players send each other in a room. The pieces are in Layouts/Live/stamps.xml.
namespace kelm {

class Sprite;
class UIButtonEvent;
class UIDialog;

class StampItemUI : public CachableBehaviour {
public:
    void SetDisp(const StampMst& stamp);
    /// What a tap on the item does.
    void mReleased(Action<> onReleased);

private:
    Ref<UIButtonEvent> m_baseUI;
    Ref<Sprite> m_textUI;
    KELM_FIELDS(m_baseUI, m_textUI)
};

/// The dialog that offers the first stamps of the table.
class StampSelectUI : public CachableBehaviour {
public:
    /// Calls back once it has closed, and only if a stamp was picked.
    void Open(Action<Ptr<StampMst>> onCompleted);
    /// Without the slide.
    void CompleteClose();
    /// Makes the items, once.
    void Init();

private:
    void OnCreate() override { Init(); }

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI;
    ContainerUI m_stampItemUIContainer;
    int m_count = 12;
    List<Ref<StampItemUI>> m_stampItemUIList;
    bool m_isInit = false;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_stampItemUIContainer, m_count)
};

/// A balloon in which a stamp rises, stays and fades, in unscaled time. A new stamp replaces the one shown.
class StampMessageUI : public CachableBehaviour {
public:
    /// An unknown id shows the first stamp.
    void Play(u32 stampId);
    /// Nothing for no stamp.
    void Play(const Ptr<StampMst>& stamp);
    /// Rises over `animTime`, stays `time`, fades over `animTime`.
    void Play(string_view spriteName, float animTime, float time);
    void PlayAnimation(float animTime, float dispTime);
    /// The rise, over `t` seconds.
    Tween UpdatePosition(float t);
    /// The fade, over `t` seconds after a wait of `delay`.
    Tween UpdateAlpha(float t, float delay);
    /// Hidden, at rest and opaque.
    void Init();

private:
    void OnCreate() override { Init(); }
    void OnDestroy() override { m_tweener.Kill(); }

    Ref<Widget> m_baseUI;
    Ref<Sprite> m_spriteUI;
    Ease m_easeType = Ease::OutBack;
    float m_height = 20;
    bool m_isSnap = true;
    Tween m_tweener;
    KELM_FIELDS(m_baseUI, m_spriteUI, m_easeType, m_height, m_isSnap)
};

} // namespace kelm
