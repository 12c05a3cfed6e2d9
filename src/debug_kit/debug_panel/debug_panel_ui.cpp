/*
 * Runs the developer panel: an open button that shows and hides a grid of command buttons. `Init`
 * comes first and makes a fixed pool of buttons from one template; `SetDisp` then binds entries to
 * that pool by position and can be called again with other entries. `m_isOpen` drives the
 * visibility of the grid through `OnChangeSelectedIsOpen`. The static event for closed dialogs is
 * joined in `Init` and left in `OnDestroy`.
 */
#include "debug_kit/debug_panel/debug_panel_ui.h"

#include "core/kelm_utils.h"
#include "core/names/layer_name.h"
#include "core/names/local_atlas.h"
#include "core/scene/template_copies.h"
#include "core/strings.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/info_bar.h"

namespace kelm {
namespace {

constexpr const char* BUTTON_SPRITE = LocalAtlas::button_default_s_05;
/// Under the dialogs, which start at the transparent queue.
constexpr int STARTING_RENDER_QUEUE = 2900;

} // namespace

void DebugPanelUI::Init(int length) {
    // A second pass would wrap the open button's action again, and two flips on one tap would
    // cancel out.
    if (std::exchange(m_isInit, true)) return;
    SetIsInvisible(KelmUtils::IsDebugMenuInvisible());
    UIDialog::mClosed += Weak(this, &DebugPanelUI::OnUpdateLayer);
    OnUpdateLayer();
    // With `m_isManualDepth` set, the panel keeps the depths of its layout.
    if (!m_isManualDepth) {
        m_panelUI->SetStartingRenderQueue(STARTING_RENDER_QUEUE);
        m_panelUI->SetDepth(-10);
        m_panelUI->SetSortingOrder(-10);
    }
    m_baseUI->SetActive(true);
    // After whatever the button already does.
    const Action<> toggle = Weak(this, [this] { m_isOpen.Not(); });
    // The old action is copied into the capture before the assignment replaces it.
    m_openButtonUI->mReleased = [before = m_openButtonUI->mReleased, toggle] {
        before();
        toggle();
    };

    // The layout may leave this reference empty; the sprite on the open button's own object then
    // stands in, if there is one.
    if (!m_openButtonWidgetUI) m_openButtonWidgetUI = m_openButtonUI->GetComponent<Sprite>();
    if (m_openButtonWidgetUI) {
        m_openButtonWidgetUI->SetSpriteName(BUTTON_SPRITE);
        m_openButtonWidgetUI->SetWidth(56);
    }
    if (const Ref<Sprite> sprite = m_commandButtonUIOriginal->GetComponent<Sprite>()) {
        sprite->SetSpriteName(BUTTON_SPRITE);
        sprite->SetWidth(161);
    }
    // The copies are made from an active template, so that each is created as it is copied.
    m_commandButtonUIOriginal->SetActive(true);
    // With `m_count` at 12, a length of 5 makes 12 buttons and a length of 20 makes 20.
    m_commandButtonUIList = KelmUtils::CreateChildren(m_commandButtonUIParent, m_commandButtonUIOriginal,
                                                      std::max(m_count, length));
    m_commandButtonUIOriginal->SetActive(false);
    for (const auto& button : m_commandButtonUIList) button->SetActive(false);

    // The open button shows and hides the grid.
    m_isOpen.mChanged = Weak(this, &DebugPanelUI::OnChangeSelectedIsOpen);
    // Set silently and then applied by hand, so the grid is updated once even if the value equals
    // the one it had.
    m_isOpen.SetValueWithoutCallback(KelmUtils::IsDefaultOpenDebugPanelUI());
    OnChangeSelectedIsOpen();
}

void DebugPanelUI::SetDisp(const PtrList<DebugPanelUIData>& list) {
    for (int i = 0; i < m_commandButtonUIList.Count(); ++i) {
        const Ref<UIButtonEvent>& button = m_commandButtonUIList[i];
        // A null entry inside the list hides its button just as an index past the end does.
        const Ptr<DebugPanelUIData> entry = i < list.Count() ? list[i] : nullptr;
        button->SetActive(static_cast<bool>(entry));
        if (!entry) continue;
        button->SetText(entry->m_text);
        if (!IsNullOrWhiteSpace(entry->m_spriteName)) button->SetSpriteName(entry->m_spriteName);
        if (entry->m_labelColorType != UI_LABEL_COLOR_TYPE::NONE)
            button->SetLabelColorType(entry->m_labelColorType);
        if (entry->m_onRelease) button->mReleased = entry->m_onRelease;
        // Comes after the release action, so a submit action wins if an entry has both. The label
        // is copied into the closure, which therefore doesn't need the entry later.
        if (entry->m_onSubmit) {
            const string label = entry->CompletionLabel();
            button->mReleased = [submit = entry->m_onSubmit, label] {
                submit([label] { InfoBarUI::Open(DebugPanelUIData::COMPLETION_FORMAT, label); });
            };
        }
    }
    m_commandButtonUIParent->Reposition();
}

void DebugPanelUI::SetIsInvisible(bool isInvisible) {
    // 1/255 is the smallest step above zero in an 8-bit channel.
    m_openButtonUI->SetAlpha(isInvisible ? 1.f / 255 : 1.f);
}

void DebugPanelUI::OnUpdateLayer() {
    if (GetSceneObject()->GetLayer() != LayerName::DebugUICamera)
        GetSceneObject()->SetLayerRecursively(LayerName::DebugUICamera);
}

void DebugPanelUI::OnChangeSelectedIsOpen() {
    m_commandButtonUIParent->GetSceneObject()->SetActive(m_isOpen.Value());
    m_commandButtonUIParent->Reposition();
}

void DebugPanelUI::OnDestroy() {
    // The event is static and outlives the panel, so the handler has to be taken off it.
    UIDialog::mClosed.Remove(this);
}

void DebugPanelUIExt::SetDispIfNotNull(const OptionalRef<DebugPanelUI>& self,
                                       const PtrList<DebugPanelUIData>& list) {
    if (self) self->SetDisp(list);
}

void DebugPanelUIExt::ShowCatalogue(const OptionalRef<DebugPanelUI>& self) {
    if (!self || !KelmUtils::IsDeveloperBuild()) return;
    const PtrList<DebugPanelUIData> entries = DebugPanelUIData::Catalogue();
    // `SetDisp` fills existing buttons and makes none, so the pool is sized first.
    self->Init(entries.Count());
    self->SetDisp(entries);
}

KELM_COMPONENT(DebugPanelUI)

} // namespace kelm
