/*
 * Works out from the registered checks where the two indicators stand and whether touches are
 * blocked; a download alone blocks none.
 */
#include "app/system/connecting_ui.h"

#include "platform/scene/scene_object.h"

#include <algorithm>

namespace kelm {

namespace {

// These only view the caller's arrays, which must therefore outlive every later check. Until they
// are set they are empty, and an empty list never holds.
std::span<const ConnectingUI::Check> loadingChecks, downloadingChecks;

bool AnyHolds(std::span<const ConnectingUI::Check> checks) {
    return std::ranges::any_of(checks, [](ConnectingUI::Check check) { return check(); });
}

} // namespace

void ConnectingUI::SetChecks(std::span<const Check> loading, std::span<const Check> downloading) {
    loadingChecks = loading;
    downloadingChecks = downloading;
}

bool ConnectingUI::IsLoading() {
    return AnyHolds(loadingChecks);
}

bool ConnectingUI::IsDownloading() {
    return AnyHolds(downloadingChecks);
}

void ConnectingUI::UpdateActive(bool isLoading) {
    Place(m_nowLoadingUI, isLoading);
    Place(m_downloadingUI, m_isVisible && IsDownloading());
    // Follows `isLoading` alone, so the indicator drops back to 0 when loading ends during a
    // download.
    m_downloadingUI->SetLocalPositionY(isLoading ? STACKED_Y : 0);
    m_collider->SetActive(isLoading);
}

void ConnectingUI::Place(const Ref<SceneObject>& indicator, bool isShown) {
    indicator->SetLocalPositionX(isShown ? 0 : HIDDEN_X);
}

} // namespace kelm
