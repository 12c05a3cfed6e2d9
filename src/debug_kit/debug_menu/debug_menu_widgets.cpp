/*
 * Gives the developer's screens their pages, two kinds of button and a panel of test posts. The
 * buttons pass text, colours and release actions on to the `UIButtonEvent` or `Label` they wrap.
 * `SnsUI` wires its buttons in `OnBegin`: the open button flips `m_isOpen`, whose change event
 * shows or hides the panel.
 */
#include "debug_kit/debug_menu/debug_menu_widgets.h"

#include "app/services/sns_utils.h"
#include "core/names/local_atlas.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"

namespace kelm::DebugMenu {
namespace {

constexpr const char* TEST_POST = "【 テスト投稿 】";
constexpr const char* TEST_IMAGE_POST = "【テスト投稿】";

} // namespace

void HierarchyUIBase::SetActive(bool isActive) {
    GetSceneObject()->SetActive(isActive);
    // The hook runs after the object has changed state, so `DoActive` finds the page active and
    // `DoDeactive` finds it already off.
    isActive ? DoActive() : DoDeactive();
}

UIButtonEvent& SelectButtonUI::Lookup() {
    // The component is fetched on the first call and reused later. The setters come through here
    // too, so they work even before `OnCreate`.
    if (!std::exchange(m_isInit, true)) m_buttonUI = GetComponent<UIButtonEvent>();
    return *m_buttonUI;
}

void SelectButtonUI::SetReleased(Action<> onReleased) {
    Lookup().mReleased = std::move(onReleased);
}

void SelectButtonUI::SetIsSelected(bool isSelected) {
    UIButtonEvent& button = Lookup();
    button.SetSpriteName(isSelected ? LocalAtlas::button_default_s_03 : LocalAtlas::button_default_s_05);
    button.SetLabelColorType(isSelected ? UI_LABEL_COLOR_TYPE::WHITE : UI_LABEL_COLOR_TYPE::BLACK);
}

void SelectButtonUI::SetText(string_view text) {
    Lookup().SetText(text);
}

void SceneObjectButtonUI::SetReleased(Action<> onReleased) {
    m_buttonUI->mReleased = std::move(onReleased);
}

void SceneObjectButtonUI::SetText(string_view text) {
    m_labelUI->SetText(text);
}

void SceneObjectButtonUI::SetLabelColor(const Color& color) {
    m_labelUI->SetColor(color);
}

void SnsUI::OnBegin() {
    m_openButtonEvent->mReleased = Weak(this, [this] { m_isOpen.Not(); });
    m_isOpen.mChanged = Weak(this, [this] { m_openBaseUI->SetActive(m_isOpen.Value()); });
    // No change has been raised yet, so the starting state is applied by hand.
    m_openBaseUI->SetActive(m_isOpen.Value());

    const Action<> nothing = [] {};
    m_postTextToTwitterButtonEvent->mReleased = [=] { SnsUtils::ShareTwitter(TEST_POST, nothing, nothing); };
    m_postTextToLineButtonEvent->mReleased = [=] {
        SnsUtils::ShareLineOnlyMessage(TEST_POST, nothing, nothing);
    };
    m_postImageToTwitterButtonEvent->mReleased = [=] {
        SnsUtils::ShareTwitterWithSS(TEST_IMAGE_POST, nothing, nothing);
    };
    m_postImageToLineButtonEvent->mReleased = [=] { SnsUtils::ShareLineOnlySS(nothing, nothing); };
}

KELM_COMPONENT(SelectButtonUI)
KELM_COMPONENT(SceneObjectButtonUI)
KELM_COMPONENT(SnsUI)

} // namespace kelm::DebugMenu
