/*
 * Drives the frame shared by the course screens: the slide, the way back, the tutorial's greying
 * and its guide. One dimming and one pointer at most are held, and each new target ends the
 * previous guide first. Leaving through DoPreMove ends the guide and slides the frame out before
 * the given action runs. A screen sets its way back with SetOnBack, which also wires the back
 * button.
 */
#include "produce/course_menu/course_menu_scene.h"

#include "app/scene_loader.h"
#include "core/names/common_atlas.h"
#include "ui/layout/layout_helpers.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm {

bool CourseMenuScene::IsTutorial() {
    return MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::LESSON_PLAY);
}

void CourseMenuScene::PlaySlideIn(Action<> onSlidIn) {
    m_slideUI->ReadySlideIn();
    m_slideUI->PlaySlideIn(true, std::move(onSlidIn));
}

void CourseMenuScene::SetOnBack(Action<> onBack) {
    m_onBack = std::move(onBack);
    m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
}

void CourseMenuScene::UpdateFrameDisp(PRODUCE_TYPE type) {
    m_pageTitleUI->SetSpriteNameAndSnap(type == PRODUCE_TYPE::MAIN_STORY ? CommonAtlas::pagetitle_story
                                                                         : CommonAtlas::pagetitle_event);
    UpdateFrameDisp();
}

void CourseMenuScene::UpdateFrameDisp() {
    m_playerStatusUI->SetButtonGrayOut(IsTutorial());
    m_footerUI->SetButtonGrayOutAll(IsTutorial());
    m_backButtonUI->SetColliderEnabled(!IsTutorial());
}

const Ref<TutorialHighlightUI>& CourseMenuScene::Guide(const Ref<SceneNode>& target,
                                                       const Ref<TutorialTapIconUI>& tapIcon) {
    // Ending the old guide first empties m_highlightUI, so outside the tutorial the early return
    // answers null.
    EndGuide();
    if (!IsTutorial()) return m_highlightUI;
    m_highlightUI = TutorialHighlightUI::Play(target);
    m_tapIconUI = tapIcon;
    // The pointer need not share the target's parent, so the place is worked out globally: a
    // parent at (100, 0) and a target at (20, 5) within it give (120, 5).
    SetGlobalPosition(m_tapIconUI, GetParentGlobalPosition(target) + target->LocalPosition());
    m_tapIconUI->SetActive(true);
    return m_highlightUI;
}

const Ref<TutorialHighlightUI>& CourseMenuScene::Highlight(const Ref<SceneNode>& target,
                                                           optional<int> depth) {
    EndGuide();
    if (IsTutorial()) m_highlightUI = TutorialHighlightUI::Play(target, depth);
    return m_highlightUI;
}

void CourseMenuScene::EndGuide() {
    StopHighlight();
    // The member is emptied as the pointer is hidden, so a repeated call does nothing. After
    // StopHighlight alone the pointer is still held here and can be hidden later.
    if (const Ref<TutorialTapIconUI> tapIcon = std::exchange(m_tapIconUI, nullptr)) tapIcon->SetActive(false);
}

void CourseMenuScene::StopHighlight() {
    StopIfNotNull(std::exchange(m_highlightUI, nullptr));
}

Action<bool> CourseMenuScene::ShowOrHide() {
    return Weak(this, [this](bool isShown) {
        if (!isShown) EndGuide();
        SetActive(isShown);
    });
}

void CourseMenuScene::DoPreMove(Action<> onCompleted) {
    EndGuide();
    m_slideUI->PlaySlideOut(std::move(onCompleted));
}

bool CourseMenuScene::DoOnReleasedBackButtonUI() {
    if (m_backButtonUI->CannotTapSelf()) return false;
    // The action is passed as a copy, so m_onBack is still set after the slide-out has started.
    DoPreMove(m_onBack);
    return true;
}

} // namespace kelm
