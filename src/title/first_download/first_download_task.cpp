/*
 * Drives the first download as a chain of five steps: the question about taking everything, the
 * listing of bundles and sounds, their merge with the movies into one process list, the consent
 * dialog, and the download scene. A step starts only when the one before it calls `next`, so a
 * step with nothing to do must still call it. The steps pass their results through members, which
 * `Play` resets first. The state behind `IsLoading` is shared by the whole file and covers the
 * listing step alone.
 */
#include "title/first_download/first_download_task.h"

#include "app/busy_flag.h"
#include "content/downloads/download_size.h"
#include "content/downloads/download_utils.h"
#include "content/movies/movie_utils.h"
#include "core/kelm_tester.h"
#include "core/kelm_utils.h"
#include "core/task.h"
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

// Kept at file level because the static `IsLoading` and `Clear` have no task instance to ask.
BusyFlag listing;

/// The tutorial plays the prologues without asking about their voices, so they come with the first download
/// for as long as the tutorial's story is unseen.
void AddTutorialVoices(SoundFileList& sounds) {
    const SoundFileList voices = AdventureUtils::GetTutorialDownloadVoiceList();
    // The voices go behind the sounds already listed, so both the message of the consent dialog
    // and the process list take them into account.
    sounds.insert(sounds.end(), voices.begin(), voices.end());
}

} // namespace

void FirstDownloadTask::Play(bool isNewUser, Action<> onCompleted) {
    m_isNewUser = isNewUser;
    // `m_isAll` keeps this false for a returning player, since `OpenAllCheck` then opens no
    // question that could set it.
    m_isAll = m_isDownload = false;
    listing.Clear();
    m_list.clear();
    // Fresh list objects, not cleared ones: a listing still running from an earlier `Play` holds
    // the old pointers and cannot fill the lists of this run.
    m_downloadAssetBundleList = New<List<Ptr<AssetBundleData>>>();
    m_downloadSoundList = New<SoundFileList>();
    SingleTaskWithLog task;
    task.Add("OpenAllCheck", Weak(this, &FirstDownloadTask::OpenAllCheck));
    task.Add("CreateDownloadList", Weak(this, &FirstDownloadTask::CreateDownloadList));
    task.Add("CreateProcessList", Weak(this, &FirstDownloadTask::CreateProcessList));
    task.Add("OpenCheckDialog", Weak(this, &FirstDownloadTask::OpenCheckDialog));
    task.Add("LoadFirstDownloadScene", Weak(this, &FirstDownloadTask::LoadFirstDownloadScene));
    task.Play("FirstDownloadTask.Play", std::move(onCompleted));
}

void FirstDownloadTask::OpenAllCheck(Action<> next) {
    if (!m_isNewUser) return next();
    m_allDownloadCheckUI->Open(Weak(this, [this, next](bool isAll) {
        m_isAll = isAll;
        next();
    }));
}

void FirstDownloadTask::CreateDownloadList(Action<> next) {
    // `settle` ends the busy state that begins here. It has to be called on the way out of the
    // listing, or `IsLoading` stays true until `Clear`.
    const Action<> settle = listing.Until();
    const auto bundles = m_downloadAssetBundleList;
    const auto sounds = m_downloadSoundList;
    SingleTask task;
    task.Add([=, this](Action<> done) {
        KelmDownloadUtils::CreateDownloadAssetBundleList(m_isAll, m_chunkSize, bundles, done);
    });
    task.Add([=, this](Action<> done) {
        KelmDownloadUtils::CreateDownloadSoundList(m_isAll, m_chunkSize, sounds, done);
    });
    task.Play([sounds, next, settle] {
        AddTutorialVoices(*sounds);
        // Still listing until the question is up, so that the indicator does not blink off.
        next();
        settle();
    });
}

void FirstDownloadTask::CreateProcessList(Action<> next) {
    // The assignment drops any former list; sounds and then movies are appended, so the bundles
    // come first.
    m_list = ToProcessList(*m_downloadAssetBundleList, BUNDLES_PER_PROCESS);
    for (const ProcessList& more :
         {ToProcessList(*m_downloadSoundList), MovieUtils::GetTutorialDownloadMovieList()})
        m_list.insert(m_list.end(), more.begin(), more.end());
    next();
}

void FirstDownloadTask::OpenCheckDialog(Action<> next) {
    // The test covers bundles, sounds and movies together, so a single missing movie is enough to
    // open a dialog. When it is empty, `m_isDownload` stays false and the scene step passes
    // straight through as well.
    if (m_list.empty()) return next();
    using Text = LOCAL_SYSTEM_TEXT_ID;
    // The one place that sets `m_isDownload`. A path that calls plain `next` instead finishes the
    // chain without loading the download scene.
    const Action<> agree = Weak(this, [this, next] {
        m_isDownload = true;
        next();
    });
    if (!KelmUtils::CanCancelResourceDownload()) {
        // Only OK, or the back key that stands for it, closes the question.
        OkDialogUI::Open(ToText(Text::DOWNLOAD_DOWNLOAD_TITLE),
                         CheckMessage(Text::DOWNLOAD_DOWNLOAD_MESSAGE_WITH_FILE_SIZE,
                                      Text::DOWNLOAD_DOWNLOAD_MESSAGE, *m_downloadAssetBundleList,
                                      *m_downloadSoundList),
                         agree);
        return OkDialogUI::SetIsEnableFade(false);
    }
    // A developer's build may go on without the download.
    if (KelmTester::IsAny()) return next();
    // OK runs `agree` and leads to the download; Cancel runs `next` with `m_isDownload` still
    // false, so the chain ends without it.
    OkCancelDialogUI::Open(ToText(Text::DOWNLOAD_DOWNLOAD_TITLE_DEBUG),
                           CheckMessage(Text::DOWNLOAD_DOWNLOAD_MESSAGE_DEBUG_WITH_FILE_SIZE,
                                        Text::DOWNLOAD_DOWNLOAD_MESSAGE_DEBUG, *m_downloadAssetBundleList,
                                        *m_downloadSoundList),
                           agree, next);
}

void FirstDownloadTask::LoadFirstDownloadScene(Action<> next) {
    if (!m_isDownload || m_list.empty()) return next();
    // The scene receives `next`, so the `onCompleted` given to `Play` waits until it is called
    // from there.
    FirstDownloadDoor::Load({m_list, std::move(next)});
}

bool FirstDownloadTask::IsLoading() {
    return listing.IsSet();
}

void FirstDownloadTask::Clear() {
    listing.Clear();
}

} // namespace kelm::title
