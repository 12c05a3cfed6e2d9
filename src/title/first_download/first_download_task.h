#pragma once

#include "content/downloads/download_processes.h"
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
    void OpenAllCheck(Action<> next);
    void CreateDownloadList(Action<> next);
    void CreateProcessList(Action<> next);
    void OpenCheckDialog(Action<> next);
    void LoadFirstDownloadScene(Action<> next);

    Ref<AllDownloadCheckUI> m_allDownloadCheckUI;
    int m_chunkSize = 500; ///< Catalogue rows looked at in one frame.
    bool m_isNewUser = false;
    bool m_isAll = false;
    ProcessList m_list;
    bool m_isDownload = false;
    Ptr<List<Ptr<AssetBundleData>>> m_downloadAssetBundleList;
    Ptr<SoundFileList> m_downloadSoundList;
    KELM_FIELDS(m_allDownloadCheckUI, m_chunkSize)
};

} // namespace kelm::title
