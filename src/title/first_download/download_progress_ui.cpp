/*
 * Draws download progress in two forms. The bar takes a count and a total, turns them into a fill
 * and a text, and scrolls its stripes on an independent endless tween. The developers' list keeps
 * the processes themselves and rebuilds its whole text on each addition, so older rows show their
 * current progress too.
 */
#include "title/first_download/download_progress_ui.h"

#include "base/numeric.h"
#include "content/downloads/download_processes.h"
#include "core/format.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"

namespace kelm::title {

KELM_COMPONENT(DownloadProgressUI)
KELM_COMPONENT(DownloadStatusUI)

namespace {
float Fraction(int progress, int max) {
    // An empty download gives 0 instead of a division by zero, and a count beyond the total stays
    // at 1; 3 of 4 gives 0.75.
    return max == 0 ? 0 : std::clamp(float(progress) / float(max), 0.f, 1.f);
}
} // namespace

void DownloadProgressUI::OnCreate() {
    // No real count equals -1, so even a first count of 0 gets past the check in SetDisp and
    // replaces the dashes.
    m_oldCount = -1;
    m_barSpriteUI->SetFillAmount(0);
    m_percentageUI->SetText("---");
    m_debugBaseUI->SetActive(false);
    // Unscaled time keeps the stripes moving when the game's time scale is changed or stopped.
    m_tween = Tweens::To(Weak(this, [this](float value) { OnUpdate(value); }), 0.f, m_to, m_duration)
                  .SetEase(Ease::Linear)
                  .SetLoops(Tween::ENDLESS)
                  .SetUnscaled();
}

void DownloadProgressUI::OnDestroy() {
    // The tween has no end of its own, so it must be killed with the widget.
    std::exchange(m_tween, nullptr).Kill();
}

void DownloadProgressUI::OnUpdate(float value) {
    Rect uv = m_barSpriteUI->UvRect();
    uv.x = value;
    m_barSpriteUI->SetUvRect(uv);
}

void DownloadProgressUI::SetDisp(int progress, int max) {
    // The text changes only as a process finishes.
    if (std::exchange(m_oldCount, progress) == progress) return;
    m_percentageUI->SetText(GetProgressText(m_type, progress, max));
    m_barSpriteUI->SetFillAmount(Fraction(progress, max));
}

string DownloadProgressUI::GetProgressText(ProgressType type, int progress, int max) {
    const float percent = Fraction(progress, max) * 100;
    switch (type) {
    case ProgressType::PERCENTAGE_INT: return Format("{0}%", ToInt(percent));
    case ProgressType::PERCENTAGE_FLOAT: return Format("{0}%", percent);
    // For 1 of 8 this gives "1/8", where the float form gives 12.5 percent.
    case ProgressType::COUNTER: return Format("{0}/{1}", progress, max);
    }
    return std::to_string(progress);
}

void DownloadProgressUI::SetDispDebug(const IProcess& process) {
    m_fileNameUI->SetText(process.Name());
    m_singleProgressUI->SetText(Format("{0}%", process.Progress() * 100));
}

void DownloadProgressUI::ToggleActiveDebugUI() {
    m_debugBaseUI->SetActive(!m_debugBaseUI->IsActiveSelf());
}

void DownloadProgressUI::ChangeDispType() {
    // Steps through the enum in its declared order and wraps after COUNTER, so COUNTER has to stay
    // last. The new form appears when the count next changes.
    m_type = m_type == ProgressType::COUNTER ? ProgressType::PERCENTAGE_INT
                                             : static_cast<ProgressType>(static_cast<int>(m_type) + 1);
}

void DownloadStatusUI::Init() {
    // Add or SetActive may come before OnCreate; without the flag, a later OnCreate would hide the
    // list again and wipe its text.
    if (std::exchange(m_isInit, true)) return;
    GetSceneObject()->SetActive(false);
    m_textUI->SetText("");
}

void DownloadStatusUI::SetActive(bool isActive) {
    Init();
    GetSceneObject()->SetActive(isActive);
}

void DownloadStatusUI::Add(const Ptr<IProcess>& process) {
    Init();
    if (!process) return;
    // Processes are matched by name, so a new one with a listed name takes over that row. Others
    // go to the front, and the oldest drop off the end: with m_lines at 29, 28 remain.
    const auto same = std::ranges::find(m_processList, process->Name(), &IProcess::Name);
    if (same != m_processList.end())
        *same = process;
    else
        m_processList.insert(m_processList.begin(), process);
    while (!m_processList.empty() && m_processList.Count() >= m_lines) m_processList.pop_back();

    string text;
    for (const Ptr<IProcess>& each : m_processList)
        text += fmt::format("{}{:06.2f}%:{}", text.empty() ? "" : "\n", each->Progress() * 100, each->Name());
    m_textUI->SetText(text);
}

} // namespace kelm::title
