#pragma once

#include "platform/scene/component.h"

namespace kelm::title {

class AllDownloadCheckUI;

/// Finds what the device lacks, asks the player, and has the first download scene fetch it.
class FirstDownloadTask : public Component {
public:
    /// A new player may choose to take everything at once. With nothing missing, nothing is shown.
    void Play(bool isNewUser, Action<> onCompleted);

    /// The lists are being made.
    static bool IsLoading();
    /// For the return to the title.
    static void Clear();

private:
    Ref<AllDownloadCheckUI> m_allDownloadCheckUI;
    int m_chunkSize = 500; ///< Catalogue rows looked at in one frame.
    KELM_FIELDS(m_allDownloadCheckUI, m_chunkSize)
};

} // namespace kelm::title
