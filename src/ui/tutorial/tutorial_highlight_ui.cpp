#include "ui/tutorial/tutorial_highlight_ui.h"

#include "platform/widgets/canvas.h"
#include "platform/widgets/panel.h"

namespace kelm {

KELM_COMPONENT(TutorialHighlightUI)
KELM_COMPONENT(TutorialTapIconUI)

Ref<TutorialHighlightUI> TutorialHighlightUI::Play(const Ref<SceneNode>& target, optional<int> sortingOrder) {
    return PlayAll({target}, sortingOrder);
}

Ref<TutorialHighlightUI> TutorialHighlightUI::PlayAll(const List<Ref<SceneNode>>& targets,
                                                      optional<int> sortingOrder) {
    const Ref<TutorialHighlightUI> original = Instance();
    const Ref<TutorialHighlightUI> highlight =
        Instantiate(original, targets[0]->GetComponentInParent<Canvas>());
    highlight->DoPlay(targets, sortingOrder.value_or(original->m_panelUI->SortingOrder()));
    return highlight;
}

void TutorialHighlightUI::DoPlay(const List<Ref<SceneNode>>& targets, int sortingOrder) {
    m_panelUI->SetSortingOrder(sortingOrder);
    for (const Ref<SceneNode>& target : targets) {
        const Ref<Panel> own = target->GetComponent<Panel>();
        m_lifts.push_back(own ? Lift{own, own->SortingOrder()} : Lift{target->AddComponent<Panel>(), {}});
        m_lifts.back().panel->SetSortingOrder(sortingOrder + 1);
    }
    SetActive(true);

    const float alpha = m_fadeUI->Alpha();
    m_fadeUI->SetAlpha(0);
    TweenUtils::To(
        this, [this](float value) { m_fadeUI->SetAlpha(value); }, 0, alpha, m_duration)
        .SetDelay(m_delay)
        .SetUnscaled();
}

void TutorialHighlightUI::Stop() {
    for (const Lift& lift : std::exchange(m_lifts, {})) {
        if (!lift.panel) continue;
        lift.ownOrder ? lift.panel->SetSortingOrder(*lift.ownOrder) : lift.panel->DestroyComponentImmediate();
    }
    SetActive(false);
    DestroySceneObject();
}

} // namespace kelm
