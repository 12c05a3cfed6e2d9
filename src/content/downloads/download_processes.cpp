/*
 * Plays bundles, sound files, a movie and the master load through one interface. Play wraps the
 * caller's callbacks and passes both wrapped and plain ones to the subclass's Run. Run then either
 * leaves the flags and progress to the wrapped ones, or sets them itself and calls the plain ones.
 * The ToProcessList functions at the end turn lists of records into processes ready to play.
 */
#include "content/downloads/download_processes.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "content/movies/movie_utils.h"
#include "core/kelm_utils.h"
#include "master/master_manager.h"
#include "platform/scene/random.h"
#include "platform/tween/tween.h"

namespace kelm {

// `onUpdate` and `onError` may be empty, as the wrappers check them. `onSuccess` is called
// unchecked and must be set.
void IProcess::Play(Action<IProcess&> onUpdate, Action<> onError, Action<> onSuccess) {
    // The state is set before the caller is told, so a caller that reads the flags inside its
    // callback, or plays the process again there, finds them settled. The same order holds in
    // `fail`.
    const auto complete = [this, onSuccess] {
        m_isCompleted = true;
        m_progress = 1;
        onSuccess();
    };
    const auto fail = [this, onError] {
        m_isError = true;
        if (onError) onError();
    };
    const auto progress = [this, onUpdate](float value) {
        // A report that arrives after the failure is dropped, so the progress stays where it stood
        // when the process failed.
        if (m_isError) return;
        m_progress = value;
        if (onUpdate) onUpdate(*this);
    };
    Run({Keep(this, complete), Keep(this, fail), Keep(this, progress), onUpdate, onError, onSuccess});
}

void AssetBundleProcess::Run(const Callbacks& callbacks) {
    // A second play after a failure needs this: with the old error flag still set, the progress
    // wrapper would drop every report. The progress itself is not reset and keeps its old value
    // until the first report.
    ClearFlags();
    AssetBundleAccesor::Download(Name(), true, callbacks.OnCompleted, callbacks.OnError,
                                 callbacks.OnProgress);
}

void AssetBundleListProcess::Run(const Callbacks& callbacks) {
    ClearFlags();
    // Only the group's first failure is told, and after it the group never succeeds; the other members go on.
    const auto play = [this, callbacks](const Ptr<IProcess>& member, Action<> next) {
        // Members get the caller's `onUpdate` directly, so it receives the member that moved and
        // not the group. The group's own progress stays put until completion sets it to 1.
        member->Play(callbacks.OnUpdate,
                     Keep(this,
                          [this, callbacks] {
                              // `callbacks.OnError` sets the group's error flag before it tells
                              // the caller, so a second failing member finds the flag set and
                              // stays silent.
                              if (!IsError()) callbacks.OnError();
                          }),
                     Keep(this, [this, next] {
                         if (!IsError()) next();
                     }));
    };
    MultiTask::Play(m_list, play, Keep(this, [this, callbacks] {
                        if (!IsError()) callbacks.OnCompleted();
                    }));
}

void MiddlewareProcess::Run(const Callbacks& callbacks) {
    SoundFiles::PreInstall(m_fileInfo, callbacks.OnCompleted, callbacks.OnError, callbacks.OnProgress,
                           TIME_OUT);
}

void MiddlewareMovieProcess::Run(const Callbacks& callbacks) {
    if (KelmUtils::IsOffline()) return callbacks.OnSuccess();
    MovieUtils::Download(
        Name(), Keep(this, [this, onSuccess = callbacks.OnSuccess] { OnComplted(onSuccess); }),
        Keep(this, [this, onError = callbacks.OnFailure] { OnError(onError); }),
        Keep(this, [this, onUpdate = callbacks.OnUpdate](float progress) { OnUpdate(progress, onUpdate); }),
        TIME_OUT);
}

// This and the next two methods do the work of Play's wrappers, which is why Run passes them the
// caller's plain callbacks. Passing the wrapped ones would set the state twice.
void MiddlewareMovieProcess::OnUpdate(float progress, const Action<IProcess&>& onUpdate) {
    if (IsError()) return;
    SetProgress(progress);
    if (onUpdate) onUpdate(*this);
}

void MiddlewareMovieProcess::OnError(const Action<>& onError) {
    SetIsError(true);
    if (onError) onError();
}

void MiddlewareMovieProcess::OnComplted(const Action<>& onSuccess) {
    SetIsCompleted(true);
    SetProgress(1);
    if (onSuccess) onSuccess();
}

void PreloadProcess::Run(const Callbacks& callbacks) {
    // Zeroed before AddTask counts, so a repeated play does not add to the earlier count.
    m_maxCount = m_progressCount = 0;
    SingleTaskWithLog task;
    AddTask(task, "MasterManager.LoadAll", [](Action<> next) { MasterManager::LoadAll(next); });
    m_isPlaying = true;
    task.Play("PreloadProcess.Play", Keep(this, [this, callbacks] {
                  // The flag is static and shared by all instances. It drops before either outcome
                  // is reported, so a callback that asks IsPlaying gets false.
                  m_isPlaying = false;
                  if (IsError()) return callbacks.OnError();
                  SetIsCompleted(true);
                  if (m_onCompleted) m_onCompleted();
                  callbacks.OnSuccess();
              }));
}

float PreloadProcess::Progress() const {
    // With one step counted and a maximum of 0, the division would give infinity, which the clamp
    // would turn into a full 1.
    if (m_maxCount == 0) return 0;
    return std::clamp(float(m_progressCount) / float(m_maxCount), 0.0f, 1.0f);
}

void PreloadProcess::AddTask(SingleTaskWithLog& task, string_view label, Step step) {
    task.Add(label, std::move(step));
    ++m_progressCount;
}

DummyProcess::DummyProcess() : IProcess(fmt::format("ダミー{}", Random::Range(0, 9999))) {}

void DummyProcess::Run(const Callbacks& callbacks) {
    // The end only marks the process done: the tween has already brought the progress to 1.
    Tweens::To(callbacks.OnProgress, 0, 1, Random::Value() * 0.5f)
        .OnComplete(Keep(this, [this, onSuccess = callbacks.OnSuccess] {
            SetIsCompleted(true);
            if (onSuccess) onSuccess();
        }));
}

inline namespace AssetBundleDataClassExtInKelm {

ProcessList ToProcessList(const List<Ptr<AssetBundleData>>& bundles) {
    return Select(bundles, [](const Ptr<AssetBundleData>& data) -> Ptr<IProcess> {
        return New<AssetBundleProcess>(data);
    });
}

ProcessList ToProcessList(const List<Ptr<AssetBundleData>>& bundles, int groupSize) {
    ProcessList groups;
    // Builds one process per bundle first, then groups them: seven bundles with a `groupSize` of 3
    // give groups of 3, 3 and 1.
    for (const auto& group : Chunks(ToProcessList(bundles), groupSize))
        groups.push_back(New<AssetBundleListProcess>(ToList(group)));
    return groups;
}

} // namespace AssetBundleDataClassExtInKelm

ProcessList ToProcessList(const SoundFileList& files) {
    return Select(files, [](const MiddlewareVersionData& file) -> Ptr<IProcess> {
        return New<MiddlewareProcess>(file);
    });
}

} // namespace kelm
