#pragma once

#include "platform/scene/component.h"

namespace kelm {

/// The "Now Loading" and "Downloading" indicators, and the sheet that takes all touches meanwhile.
class ConnectingUI : public Component {
public:
    using Check = bool (*)();

    /// Who counts as loading and as downloading. The program's start-up supplies both.
    static void SetChecks(std::span<const Check> loading, std::span<const Check> downloading);

    static bool IsLoading();
    static bool IsNotLoading() { return !IsLoading(); }
    static bool IsDownloading();

    /// While false, nothing shows and nothing is blocked.
    static void SetIsVisible(bool isVisible);

    void Refresh();

private:
    Ref<SceneObject> m_nowLoadingUI;
    Ref<SceneObject> m_downloadingUI;
    Ref<SceneObject> m_collider;
    KELM_FIELDS(m_nowLoadingUI, m_downloadingUI, m_collider)
};

} // namespace kelm
