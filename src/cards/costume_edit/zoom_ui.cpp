/*
 * Joins the panel's buttons to three public actions, which tell the owner what was asked for: a
 * camera reset, a bone to follow, or a screen with only the idol. One table of targets feeds both
 * the target buttons and the debug entries, so the two keep the same order. The actions are looked
 * up when a button is pressed, so the owner may set them after the panel is created.
 */
#include "cards/costume_edit/zoom_ui.h"

#include "core/kelm_utils.h"
#include "master/texts/system_text.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/info_bar.h"

namespace kelm::costume_edit {

KELM_COMPONENT(ZoomUI)

namespace {
/// The bones that the camera may follow, in the order of the developer's entries.
struct Target {
    IdolBone::Type bone;
    const char* debugLabel;
};
const std::array TARGETS = {
    Target{IdolBone::Type::Face, "顔注視"},
    Target{IdolBone::Type::BreastC, "胸注視"},
    Target{IdolBone::Type::Pelvis, "腰注視"},
    Target{IdolBone::Type::SizeOf, "注視リセット"},
};
} // namespace

void ZoomUI::OnCreate() {
    m_cameraResetButtonUI->mReleased = Weak(this, [this] { mReleasedCameraResetButtonUI(); });
    // Button and bone are paired by index, so the layout must list at least four buttons in the
    // table's order: button 0 asks for the face, button 3 for `SizeOf`.
    for (size_t index = 0; index < TARGETS.size(); ++index)
        m_targetButtonUIList[index]->mReleased =
            Weak(this, [this, bone = TARGETS[index].bone] { mReleasedTargetButtonUI(bone); });
    m_threeDOnlyButtonUI->mReleased = Weak(this, [this] { mReleasedThreeDOnlyButtonUI(); });
    // The panel is optional in the layout, so its presence is tested before it is filled.
    if (m_debugUI && KelmUtils::IsDeveloperBuild()) {
        const PtrList<DebugPanelUIData> entries = RegisterEventForDebug();
        m_debugUI->Init(entries.Count());
        m_debugUI->SetDisp(entries);
    }
}

void ZoomUI::OnDestroy() {
    mReleasedCameraResetButtonUI = {};
    mReleasedTargetButtonUI = {};
    mReleasedThreeDOnlyButtonUI = {};
}

void ZoomUI::SetReleasedBackButtonUI(Action<> action) {
    m_backButtonUI->mReleased = std::move(action);
}

void ZoomUI::OpenInfoBarUI(SYSTEM_TEXT_ID id) {
    m_infoBarUI->DoOpen(SystemTextIdExt::ToText(id));
}

PtrList<DebugPanelUIData> ZoomUI::RegisterEventForDebug() {
    PtrList<DebugPanelUIData> entries{
        New<DebugPanelUIData>("カメラリセット", Weak(this, [this] { mReleasedCameraResetButtonUI(); }))};
    for (const Target& target : TARGETS)
        entries.push_back(New<DebugPanelUIData>(
            target.debugLabel, Weak(this, [this, bone = target.bone] { mReleasedTargetButtonUI(bone); })));
    entries.push_back(New<DebugPanelUIData>("UI 非表示", Weak(this, [this] {
                                                // The hint opens before the action hides the screen
                                                // and tells how to bring the UI back.
                                                m_infoBarUI->DoOpen(string("ダブルタップで UI を表示します"));
                                                mReleasedThreeDOnlyButtonUI();
                                            })));
    return entries;
}

} // namespace kelm::costume_edit
