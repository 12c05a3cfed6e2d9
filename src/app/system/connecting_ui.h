#pragma once

#include "base/fields.h"
#include "base/ref.h"

#include <span>

namespace kelm {

class SceneObject;

/// The "Now Loading" and "Downloading" indicators, and the sheet that takes all touches meanwhile. The
/// indicators are moved off the screen rather than switched off.
class ConnectingUI {
public:
    using Check = bool (*)();

    /// Who counts as loading and as downloading. The program's start-up supplies both.
    static void SetChecks(std::span<const Check> loading, std::span<const Check> downloading);

    static bool IsLoading();
    static bool IsNotLoading() { return !IsLoading(); }
    static bool IsDownloading();

    /// Nothing shows and nothing is blocked.
    void Init() { UpdateActive(false); }
    /// Shows the loading indicator and blocks touches when `isLoading`; shows the download indicator, above
    /// the other when both show, while something downloads.
    void UpdateActive(bool isLoading);
    /// For every frame.
    void Update() { UpdateActive(m_isVisible && IsLoading()); }
    /// While false, nothing shows and nothing is blocked, from the next `Update`.
    void SetIsVisible(bool isVisible) { m_isVisible = isVisible; }

private:
    static constexpr float HIDDEN_X = 9999;
    /// How far the download indicator moves up to make room for the other.
    static constexpr float STACKED_Y = 40;

    static void Place(const Ref<SceneObject>& indicator, bool isShown);

    Ref<SceneObject> m_nowLoadingUI;
    Ref<SceneObject> m_downloadingUI;
    Ref<SceneObject> m_collider;
    bool m_isVisible = true;
    KELM_FIELDS(m_nowLoadingUI, m_downloadingUI, m_collider)
};

} // namespace kelm
