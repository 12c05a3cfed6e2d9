#include "title/first_download/first_download_task.h"

#include "app/busy_flag.h"
#include "content/downloads/download_size.h"
#include "content/downloads/download_utils.h"
#include "content/movies/movie_utils.h"
#include "core/kelm_tester.h"
#include "core/kelm_utils.h"
#include "doors/first_download_scene.h"
#include "master/texts/local_system_text.h"
#include "story_kit/adventure_manager.h"
#include "title/choice_dialog_ui.h"
#include "ui/dialogs/ok_dialog.h"

namespace kelm::title {

KELM_COMPONENT(FirstDownloadTask)

namespace {

using FirstDownloadSizeCalculator::CheckMessage;

using Bundles = List<Ptr<AssetBundleData>>;

constexpr int BUNDLES_PER_PROCESS = 8;

BusyFlag listing;

/// The tutorial plays the prologues without asking about their voices, so they come with the first download
/// for as long as the tutorial's story is unseen.
void AddTutorialVoices(SoundFileList& sounds) {
    const SoundFileList voices = AdventureUtils::GetTutorialDownloadVoiceList();
    sounds.insert(sounds.end(), voices.begin(), voices.end());
}

void AskAndDownload(const Bundles& bundles, SoundFileList sounds, const Action<>& onCompleted) {
    AddTutorialVoices(sounds);
    ProcessList processes = ToProcessList(bundles, BUNDLES_PER_PROCESS);
    for (const ProcessList& more : {ToProcessList(sounds), MovieUtils::GetTutorialDownloadMovieList()}) {
        processes.insert(processes.end(), more.begin(), more.end());
    }
    if (processes.empty()) return onCompleted();

    using Text = LOCAL_SYSTEM_TEXT_ID;
    const Action<> download = [=] { FirstDownloadDoor::Load({processes, onCompleted}); };
    if (!KelmUtils::CanCancelResourceDownload()) {
        // Only OK, or the back key that stands for it, closes the question.
        OkDialogUI::Open(ToText(Text::DOWNLOAD_DOWNLOAD_TITLE),
                         CheckMessage(Text::DOWNLOAD_DOWNLOAD_MESSAGE_WITH_FILE_SIZE,
                                      Text::DOWNLOAD_DOWNLOAD_MESSAGE, bundles, sounds),
                         download);
        return OkDialogUI::SetIsEnableFade(false);
    }
    // A developer's build may go on without the download.
    if (KelmTester::IsAny()) return onCompleted();
    OkCancelDialogUI::Open(ToText(Text::DOWNLOAD_DOWNLOAD_TITLE_DEBUG),
                           CheckMessage(Text::DOWNLOAD_DOWNLOAD_MESSAGE_DEBUG_WITH_FILE_SIZE,
                                        Text::DOWNLOAD_DOWNLOAD_MESSAGE_DEBUG, bundles, sounds),
                           download, onCompleted);
}

} // namespace

void FirstDownloadTask::Play(bool isNewUser, Action<> onCompleted) {
    const auto download = [chunkSize = m_chunkSize, onCompleted](bool isAll) {
        const Action<> settle = listing.Until();
        const auto bundles = New<Bundles>();
        const auto sounds = New<SoundFileList>();
        KelmDownloadUtils::CreateDownloadAssetBundleList(isAll, chunkSize, bundles, [=] {
            KelmDownloadUtils::CreateDownloadSoundList(isAll, chunkSize, sounds, [=] {
                // Still listing until the question is up, so that the indicator does not blink off.
                AskAndDownload(*bundles, *sounds, onCompleted);
                settle();
            });
        });
    };
    isNewUser ? m_allDownloadCheckUI->Open(download) : download(false);
}

bool FirstDownloadTask::IsLoading() {
    return listing.IsSet();
}

void FirstDownloadTask::Clear() {
    listing.Clear();
}

} // namespace kelm::title
