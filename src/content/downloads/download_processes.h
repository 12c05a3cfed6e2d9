#pragma once

#include "content/bundles/bundle_catalogue.h"
#include "content/sound/sound_files.h"
#include "core/task.h"

namespace kelm {

/// One unit of a download. Made with `New`; it keeps itself while it plays.
class IProcess : public Object {
public:
    const string& Name() const { return m_name; }
    void SetName(string name) { m_name = std::move(name); }
    bool IsCompleted() const { return m_isCompleted; }
    void SetIsCompleted(bool isCompleted) { m_isCompleted = isCompleted; }
    bool IsError() const { return m_isError; }
    void SetIsError(bool isError) { m_isError = isError; }
    /// 0 to 1.
    virtual float Progress() const { return m_progress; }
    void SetProgress(float progress) { m_progress = progress; }

    /// Ends in one of `onError` and `onSuccess`, once. `onUpdate` is given the process that has progressed.
    void Play(Action<IProcess&> onUpdate, Action<> onError, Action<> onSuccess);

protected:
    struct Callbacks {
        /// Completes: the flag, progress 1, then the caller's success.
        Action<> OnCompleted;
        /// Fails: the flag, then the caller's error.
        Action<> OnError;
        /// Ignored once the process has failed.
        Action<float> OnProgress;
        // The caller's own, for a process that plays others or sets its flags itself.
        Action<IProcess&> OnUpdate;
        Action<> OnFailure;
        Action<> OnSuccess;
    };

    explicit IProcess(string name) : m_name(std::move(name)) {}
    /// The flags stay from an earlier play unless the process clears them.
    virtual void Run(const Callbacks& callbacks) = 0;
    void ClearFlags() { m_isCompleted = m_isError = false; }

private:
    string m_name;
    bool m_isCompleted = false, m_isError = false;
    float m_progress = 0;
};

using ProcessList = List<Ptr<IProcess>>;

/// Brings a bundle into the cache.
class AssetBundleProcess : public IProcess {
public:
    explicit AssetBundleProcess(Ptr<AssetBundleData> data)
        : IProcess(data->AssetBundleName), m_data(std::move(data)) {}

private:
    void Run(const Callbacks& callbacks) override;

    Ptr<AssetBundleData> m_data;
};

/// Plays its members side by side.
class AssetBundleListProcess : public IProcess {
public:
    explicit AssetBundleListProcess(ProcessList members) : IProcess(""), m_list(std::move(members)) {}

    const ProcessList& Members() const { return m_list; }

private:
    void Run(const Callbacks& callbacks) override;

    ProcessList m_list;
};

/// Installs a sound file.
class MiddlewareProcess : public IProcess {
public:
    explicit MiddlewareProcess(const MiddlewareVersionData& file)
        : MiddlewareProcess(MiddlewareVersionDataExt::ToFilePathInfo(file)) {}
    explicit MiddlewareProcess(MiddlewareFilePathInfo fileInfo)
        : IProcess(fileInfo.FileName), m_fileInfo(std::move(fileInfo)) {}

    /// Seconds without progress after which the install has failed.
    static constexpr float TIME_OUT = 30;

private:
    void Run(const Callbacks& callbacks) override;

    MiddlewareFilePathInfo m_fileInfo;
};

/// Downloads a movie; offline it succeeds at once.
class MiddlewareMovieProcess : public IProcess {
public:
    explicit MiddlewareMovieProcess(string fileName) : IProcess(std::move(fileName)) {}

    /// Seconds without progress after which the download has failed.
    static constexpr float TIME_OUT = 30;

    /// What the download's three callbacks do: progress that is kept and told unless the process has failed,
    /// a failure, and a success that leaves progress at 1.
    void OnUpdate(float progress, const Action<IProcess&>& onUpdate);
    void OnError(const Action<>& onError);
    void OnComplted(const Action<>& onSuccess);

private:
    void Run(const Callbacks& callbacks) override;
};

/// Loads the master tables, and calls `onCompleted` just before it reports its success.
class PreloadProcess : public IProcess {
public:
    explicit PreloadProcess(Action<> onCompleted) : IProcess(""), m_onCompleted(std::move(onCompleted)) {}

    /// For the connecting indicator.
    static bool IsPlaying() { return m_isPlaying; }
    /// Called at the title.
    static void Clear() { m_isPlaying = false; }
    /// Always 0: nothing counts towards `m_maxCount`.
    float Progress() const override;

private:
    void Run(const Callbacks& callbacks) override;

    /// Adds the step to the chain, and counts it.
    void AddTask(SingleTaskWithLog& task, string_view label, Step step);
    /// Reports nothing.
    void OnProgress(const Action<float>&) {}

    static inline bool m_isPlaying = false;
    Action<> m_onCompleted;
    int m_maxCount = 0;
    int m_progressCount = 0;
};

/// Lets up to half a second pass. It never fails, so its error flag cannot be set.
class DummyProcess : public IProcess {
public:
    DummyProcess();

private:
    using IProcess::SetIsError;
    void Run(const Callbacks& callbacks) override;
};

/// The download processes of a list of bundle records.
inline namespace AssetBundleDataClassExtInKelm {
/// One download process for each bundle, in order.
ProcessList ToProcessList(const List<Ptr<AssetBundleData>>& bundles);
/// One process for each `groupSize` bundles, which must be more than 0; the last takes the rest.
ProcessList ToProcessList(const List<Ptr<AssetBundleData>>& bundles, int groupSize);
} // namespace AssetBundleDataClassExtInKelm

ProcessList ToProcessList(const SoundFileList& files);

} // namespace kelm
