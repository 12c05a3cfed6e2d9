#include "app/frame/system/connecting_ui.h"

#include "app/frame/errors/local_error_dialog_scene.h"

namespace kelm {

KELM_COMPONENT(ConnectingUI)

namespace {

/// How far the download indicator moves up to make room for the other.
constexpr float STACKED_Y = 40;

std::span<const ConnectingUI::Check> loadingChecks, downloadingChecks;
bool isIndicatorVisible = true;

bool AnyHolds(std::span<const ConnectingUI::Check> checks) {
    return std::ranges::any_of(checks, [](ConnectingUI::Check check) { return check(); });
}

} // namespace

void ConnectingUI::SetChecks(std::span<const Check> loading, std::span<const Check> downloading) {
    loadingChecks = loading;
    downloadingChecks = downloading;
}

bool ConnectingUI::IsLoading() {
    // Maintenance leaves the interrupted work pending for good, and its page has to take taps.
    return AnyHolds(loadingChecks) && !LocalErrorDialogScene::IsMaintenance();
}

bool ConnectingUI::IsDownloading() {
    return AnyHolds(downloadingChecks);
}

void ConnectingUI::SetIsVisible(bool isVisible) {
    isIndicatorVisible = isVisible;
}

void ConnectingUI::Refresh() {
    const bool isLoading = isIndicatorVisible && IsLoading();
    m_nowLoadingUI->SetActive(isLoading);
    m_collider->SetActive(isLoading);
    m_downloadingUI->SetActive(isIndicatorVisible && IsDownloading());
    m_downloadingUI->SetLocalPositionY(isLoading ? STACKED_Y : 0);
}

} // namespace kelm
