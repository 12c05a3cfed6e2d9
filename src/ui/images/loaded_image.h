#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/widgets/picture.h"

namespace kelm {

class CachableTextureLoader;
class MusicData;
class StageData;
class Texture;
struct MusicMst;
struct StageMst;

/// The spinner over a picture that is on its way: the `LoadingIcon` piece. It starts hidden. Every spinner
/// turns its bar by one shared turn, a turn a second.
class UILoadingIcon : public CachableBehaviour {
public:
    /// For developers: pictures never arrive, which shows every spinner.
    static inline bool IsSkipLoad = false;

    /// Starts the shared turn, once for the run.
    static void Play();
    /// Shows or hides the whole spinner, which then takes its content's size.
    void SetIsLoading(bool isLoading);

private:
    void OnUpdate() override;

    Ref<Widget> m_baseUI;
    Ref<Widget> m_barUI;
    KELM_FIELDS(m_baseUI, m_barUI)

    static inline bool m_isPlaying = false;
    /// Degrees.
    static inline float m_value = 0;
};

namespace UILoadingIconExt {
/// What every picture does with its spinner, which it may lack.
inline void SetIsLoadingIfNotNull(const Ref<UILoadingIcon>& icon, bool isLoading) {
    if (icon) icon->SetIsLoading(isLoading);
}
} // namespace UILoadingIconExt

/// A picture that is loaded by its key, with a spinner meanwhile: the `LoadedImage` piece. Only the latest
/// request is ever shown. It uses the nearest `CachableTextureLoader` above, if there is one.
class UILoadedImage : public CachableBehaviour {
public:
    /// A picture that is not cached is shown only if `condition` is empty or holds when it arrives. One that
    /// fails to load leaves the widget empty.
    void Show(const string& path, Func<bool()> condition = {});
    /// The same, through `cache`, which keeps the picture for the next request of `path`; none loads it
    /// uncached.
    void Show(const Ref<CachableTextureLoader>& cache, const string& path, Func<bool()> condition = {});
    /// Removes the picture, and drops one that is on its way.
    void Dispose();

    bool IsLoading() const { return m_isLoading; }
    void SetColor(const Color& color);
    const Ref<Picture>& ImageUI() const { return m_imageUI; }

protected:
    /// The two halves of a request.
    void Await(const string& path);
    virtual void Arrive(const Ptr<Texture>& texture);

    Ref<Picture> m_imageUI;
    string m_path;

private:
    OptionalRef<UILoadingIcon> m_loadingIconUI;
    bool m_isLoading = false;
    KELM_FIELDS(m_imageUI, m_loadingIconUI)
};

/// A picture of the game's own that only the texture cache of its screen loads, the nearest above it, and
/// that shows a part of its texture. Without a cache it waits with its spinner for good.
class UICachedImage : public UILoadedImage {
public:
    /// Removes the picture. One that is on its way still comes.
    void Dispose() { m_imageUI->SetTexture(nullptr); }

protected:
    void OnCreate() override;
    /// The texture is the cache's; only the widget, if it is still there, lets go of it.
    void OnDestroy() override {
        if (m_imageUI) Dispose();
    }
    /// A picture that is not cached is shown only if `condition` is empty or holds when it arrives.
    void Request(const string& path, const Rect& uvRect, Func<bool()> condition);

private:
    void Arrive(const Ptr<Texture>& texture) override;

    OptionalRef<CachableTextureLoader> m_loader;
    /// That of the latest request, set when its picture arrives.
    Rect m_uvRect;
    KELM_MORE_FIELDS(UILoadedImage, m_loader)
};

/// A song's square jacket: the `MusicImage` piece.
class UIMusicImage : public UICachedImage {
public:
    void SetDispMiddle(const Ptr<MusicMst>& mst, Func<bool()> condition = {});
    void SetDispMiddle(const Ptr<MusicData>& data, Func<bool()> condition = {});
    void SetDispLarge(const Ptr<MusicMst>& mst, Func<bool()> condition = {});
    void SetDispLarge(const Ptr<MusicData>& data, Func<bool()> condition = {});
    void SetDispImpl(const string& path, bool isLarge, Func<bool()> condition = {});
};

/// A picture of a stage, 5:3: the `StageImage` piece.
class UIStageImage : public UICachedImage {
public:
    void SetDisp(const Ptr<StageMst>& mst, Func<bool()> condition = {});
    void SetDisp(const Ptr<StageData>& data, Func<bool()> condition = {});
};

} // namespace kelm
