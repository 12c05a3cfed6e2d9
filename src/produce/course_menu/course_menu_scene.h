#pragma once

#include "app/scene_base.h"
#include "core/enums/produce_type.h"
#include "core/enums/scene_type.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/player_top/player_status_ui.h"
#include "ui/layout/page_header.h"
#include "ui/slides/slide_ui.h"
#include "ui/tutorial/tutorial_highlight_ui.h"

namespace kelm {

/// The frame of the four screens that lead into a course: chapter, episode, supporter and unit. Each is
/// loaded over the one before, which is inactive meanwhile. In a layout, `CourseMenu` of
/// Layouts/Produce/course_menu.xml.
class CourseMenuScene : public MenuSceneBase {
protected:
    /// The player's first course, on which there is one way to go.
    static bool IsTutorial();

    /// Readies the slide and plays it in with its delay.
    void PlaySlideIn(Action<> onSlidIn);
    /// `onBack` runs when the player has backed out.
    void SetOnBack(Action<> onBack);
    /// Lets go of the way back, for a screen being destroyed.
    void DropOnBack() { m_onBack = {}; }
    /// The page title of the route, then the tutorial's greying (`UpdateFrameDisp()`).
    void UpdateFrameDisp(PRODUCE_TYPE type);
    /// The tutorial's greying of the header, the footer and the back button, for a screen whose layout holds
    /// its title.
    void UpdateFrameDisp();
    /// In the tutorial, dims all but `target` and points at it with `tapIcon`, until the next target or the
    /// next screen. Answers the dimming, none outside the tutorial.
    const Ref<TutorialHighlightUI>& Guide(const Ref<SceneNode>& target,
                                          const Ref<TutorialTapIconUI>& tapIcon);
    /// The same dimming (at that depth, if one is given) without the pointer, for a screen that points for
    /// itself.
    const Ref<TutorialHighlightUI>& Highlight(const Ref<SceneNode>& target, optional<int> depth = {});
    void EndGuide();
    /// Takes the dimming away and leaves the pointer where it is.
    void StopHighlight();
    /// For the door of the next screen, which opens it over this one: hides this one, ending the guide, once
    /// that screen is in, and shows it again as it was left on the way back.
    Action<bool> ShowOrHide();
    void DoPreMove(Action<> onCompleted) override;

    Ref<SlideUIBase> m_slideUI;

private:
    bool DoOnReleasedBackButtonUI() final;

    Ref<SimplePlayerStatusUI> m_playerStatusUI;
    Ref<FooterUI> m_footerUI;
    Ref<Sprite> m_pageTitleUI;
    Ref<UIPageBackButton> m_backButtonUI;
    Ref<TutorialHighlightUI> m_highlightUI;
    /// The pointer of the guide that is showing.
    Ref<TutorialTapIconUI> m_tapIconUI;
    Action<> m_onBack;
    KELM_FIELDS(m_slideUI, m_playerStatusUI, m_footerUI, m_pageTitleUI, m_backButtonUI)
};

} // namespace kelm
