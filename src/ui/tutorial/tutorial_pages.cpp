/*
 * Shows a tutorial's pictures one page at a time. `SetDisp` stores the paths, wires the buttons
 * and draws the first page. After that a button or the back key moves the selected index, and the
 * index's change callback redraws through `OnChangedSelectedPageIndex`. The path list must not be
 * empty, since the redraw indexes it directly.
 */
#include "ui/tutorial/tutorial_pages.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "content/sound/se_player.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/images/loaded_image.h"

namespace kelm {

KELM_COMPONENT(TutorialPagesUI)

void TutorialPagesUI::SetDisp(List<string> paths, Action<> onClose) {
    m_paths = std::move(paths);
    m_onClose = std::move(onClose);
    m_selectedPageIndex.SetValueWithoutCallback(0);
    m_prevButtonUI->mReleased = Weak(this, [this] { SelectableExtensions::Back(m_selectedPageIndex, 0); });
    // No upper limit is passed; hiding this button on the last page keeps the index inside the
    // list.
    m_nextButtonUI->mReleased = Weak(this, [this] { SelectableExtensions::Next(m_selectedPageIndex); });
    const auto close = Weak(this, [this] { m_onClose(); });
    m_closeButtonUI->mReleased = close;
    m_onePageCloseButtonUI->mReleased = close;
    m_selectedPageIndex.mChanged = Weak(this, &TutorialPagesUI::OnChangedSelectedPageIndex);
    OnChangedSelectedPageIndex();
}

void TutorialPagesUI::OnBack() {
    if (m_paths.size() == 1) return m_onClose();
    if (m_selectedPageIndex.Value() == 0) return;
    // Reached when a page will really turn, so the first of several pages stays silent.
    SeTypeExt::Play(SeType::CANCEL_01);
    SelectableExtensions::Back(m_selectedPageIndex, 0);
}

void TutorialPagesUI::Unload() {
    m_imageUI->Dispose();
    AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::TUTORIAL_IMAGE);
}

void TutorialPagesUI::OnChangedSelectedPageIndex() {
    const int index = m_selectedPageIndex.Value();
    // With 3 pages, index 2 is last: 2 + 1 == 3. With 1 page, index 0 is both first and last.
    const bool isLast = index + 1 == m_paths.Count(), isOnePage = m_paths.Count() == 1;
    m_prevButtonUI->SetActive(index > 0 && !isOnePage);
    m_nextButtonUI->SetActive(!isLast);
    m_closeButtonUI->SetActive(isLast && !isOnePage);
    m_onePageCloseButtonUI->SetActive(isLast && isOnePage);
    if (m_pageNumberUI) m_pageNumberUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, index + 1, m_paths.Count());
    // Straight from the bundle, whatever cache lies above.
    m_imageUI->Show(nullptr, m_paths[index]);
}

} // namespace kelm
