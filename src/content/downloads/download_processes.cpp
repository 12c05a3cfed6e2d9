#include "content/downloads/download_processes.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "content/movies/movie_utils.h"
#include "core/kelm_utils.h"
#include "master/master_manager.h"
#include "platform/scene/random.h"
#include "platform/scene/routine.h"
#include "platform/scene/time.h"

namespace kelm {
namespace {

Routine PassTime(float seconds, Action<float> onProgress, Action<> onCompleted) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::DeltaTime()) {
        onProgress(elapsed / seconds);
        co_await Wait::NextFrame();
    }
    onCompleted();
}

} // namespace

void IProcess::Play(Action<IProcess&> onUpdate, Action<> onError, Action<> onSuccess) {
    m_isCompleted = m_isError = false;
    const auto complete = [this, onSuccess] {
        m_isCompleted = true;
        m_progress = 1;
        onSuccess();
    };
    const auto fail = [this, onError] {
        if (!std::exchange(m_isError, true)) onError();
    };
    const auto progress = [this, onUpdate](float value) {
        m_progress = value;
        if (onUpdate) onUpdate(*this);
    };
    Run({Keep(this, complete), Keep(this, fail), Keep(this, progress), onUpdate});
}

void AssetBundleProcess::Run(const Callbacks& callbacks) {
    AssetBundleAccesor::Download(Name(), true, callbacks.OnCompleted, callbacks.OnError,
                                 callbacks.OnProgress);
}

void AssetBundleListProcess::Run(const Callbacks& callbacks) {
    const auto play = [callbacks](const Ptr<IProcess>& member, Action<> next) {
        member->Play(callbacks.OnUpdate, callbacks.OnError, next);
    };
    MultiTask::Play(m_list, play, callbacks.OnCompleted);
}

void MiddlewareProcess::Run(const Callbacks& callbacks) {
    SoundFiles::PreInstall(MiddlewareVersionDataExt::ToFilePathInfo(m_file), callbacks.OnCompleted,
                           callbacks.OnError, callbacks.OnProgress, INSTALL_TIMEOUT_SECONDS);
}

void MiddlewareMovieProcess::Run(const Callbacks& callbacks) {
    if (KelmUtils::IsOffline()) return callbacks.OnCompleted();
    MovieUtils::Download(Name(), callbacks.OnCompleted, callbacks.OnError, callbacks.OnProgress);
}

void PreloadProcess::Run(const Callbacks& callbacks) {
    s_isPlaying = true;
    MasterManager::LoadAll([onLoaded = m_onLoaded, onCompleted = callbacks.OnCompleted] {
        s_isPlaying = false;
        onLoaded();
        onCompleted();
    });
}

DummyProcess::DummyProcess() : IProcess(fmt::format("ダミー{}", Random::Range(0, 9999))) {}

void DummyProcess::Run(const Callbacks& callbacks) {
    Routines::Start(PassTime(Random::Value() * 0.5f, callbacks.OnProgress, callbacks.OnCompleted));
}

ProcessList ToProcessList(const List<Ptr<AssetBundleData>>& bundles) {
    return Select(bundles, [](const Ptr<AssetBundleData>& data) -> Ptr<IProcess> {
        return New<AssetBundleProcess>(*data);
    });
}

ProcessList ToProcessList(const List<Ptr<AssetBundleData>>& bundles, int groupSize) {
    ProcessList groups;
    for (const auto& group : Chunks(ToProcessList(bundles), groupSize))
        groups.push_back(New<AssetBundleListProcess>(ToList(group)));
    return groups;
}

ProcessList ToProcessList(const SoundFileList& files) {
    return Select(files, [](const MiddlewareVersionData& file) -> Ptr<IProcess> {
        return New<MiddlewareProcess>(file);
    });
}

} // namespace kelm
