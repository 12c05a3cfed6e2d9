/*
 * Shows pictures that load in the background, with a loading icon until they arrive. `Await`
 * records the wanted path, empties the picture and turns the icon on; `Arrive` turns it off and
 * sets the texture. Between the two, a load counts only while its path is still the wanted one and
 * the caller's condition holds. The cached variant also carries a window onto the texture, and the
 * music and stage images only choose a path and a window for it.
 */
#include "ui/images/loaded_image.h"

#include "content/bundles/cachable_texture_loader.h"
#include "content/bundles/loader.h"
#include "platform/render/texture.h"
#include "platform/widgets/picture.h"
#include "ui/effects/shared_loops.h"
#include "userdata/album/music_data.h"

namespace kelm {

namespace {

// The parts of the textures that hold the pictures.
const Rect MIDDLE_JACKET_UV{0.0390625f, 0.0390625f, 0.921875f, 0.921875f};
// The margins are equal on both sides: 0.1425781 + 0.7148438 leaves 0.1425781 at the far edge.
const Rect LARGE_JACKET_UV{0.1425781f, 0.1425781f, 0.7148438f, 0.7148438f};
// Centred too, but cut far more in height than in width: about 0.207 off each end against 0.012.
const Rect STAGE_CAPTURE_UV{0.01171875f, 0.2070313f, 0.9765625f, 0.5859375f};

} // namespace

KELM_COMPONENT(UILoadingIcon)
KELM_COMPONENT(UILoadedImage)
KELM_COMPONENT(UIMusicImage)
KELM_COMPONENT(UIStageImage)

void UILoadingIcon::Play() {
    // 360 degrees looks the same as 0, so the loop restarts without a jump. `OnUpdate` only copies
    // the value to the bar.
    if (SharedLoops::StartOnce(m_isPlaying)) SharedLoops::Endless(SharedLoops::Into(m_value), 0, 360, 1);
}

void UILoadingIcon::SetIsLoading(bool isLoading) {
    m_baseUI->SetActive(isLoading);
    m_baseUI->MakePixelPerfect();
}

void UILoadingIcon::OnUpdate() {
    m_barUI->SetLocalEulerAngleZ(m_value);
}

void UILoadedImage::Show(const string& path, Func<bool()> condition) {
    Show(GetComponentInParent<CachableTextureLoader>(), path, std::move(condition));
}

void UILoadedImage::Show(const Ref<CachableTextureLoader>& cache, const string& path,
                         Func<bool()> condition) {
    Await(path);
    // If A is asked for and then B, `m_path` is B and A's test fails. The caller's condition is
    // optional and is asked only when the path matches.
    const Func<bool()> isWanted =
        Weak(this, [=, this] { return m_path == path && (!condition || condition()); });
    const Action<Ptr<Texture>> arrive = Weak(this, &UILoadedImage::Arrive);
    if (cache) return cache->Load(this, path, isWanted, arrive);
    // A picture that fails keeps its spinner; the loader reports the failure.
    Loader::Load<Texture>(this, path, [=](const Ptr<Texture>& texture) {
        // The plain loader is given no condition, so the test is made here on arrival.
        if (texture && isWanted()) arrive(texture);
    });
}

void UILoadedImage::Dispose() {
    // Cleared first, so that a load still under way no longer matches and cannot bring the picture
    // back.
    m_path.clear();
    Arrive(nullptr);
}

void UILoadedImage::SetColor(const Color& color) {
    m_imageUI->SetColor(color);
}

void UILoadedImage::Await(const string& path) {
    m_path = path;
    m_isLoading = true;
    m_imageUI->SetTexture(nullptr);
    UILoadingIconExt::SetIsLoadingIfNotNull(m_loadingIconUI, true);
}

void UILoadedImage::Arrive(const Ptr<Texture>& texture) {
    m_isLoading = false;
    // When loads are skipped, the image no longer counts as loading, but its icon stays and the
    // picture stays empty.
    if (UILoadingIcon::IsSkipLoad) return;
    UILoadingIconExt::SetIsLoadingIfNotNull(m_loadingIconUI, false);
    m_imageUI->SetTexture(texture);
}

void UICachedImage::OnCreate() {
    UILoadedImage::OnCreate();
    // A loader that is already set takes precedence over one found among the parents.
    if (!m_loader) m_loader = GetComponentInParent<CachableTextureLoader>();
}

void UICachedImage::Request(const string& path, const Rect& uvRect, Func<bool()> condition) {
    Await(path);
    // Only kept here; `Arrive` applies it together with the texture.
    m_uvRect = uvRect;
    const Func<bool()> isWanted =
        Weak(this, [=, this] { return m_path == path && (!condition || condition()); });
    CachableTextureLoaderExt::LoadIfNotNull(m_loader, this, path, isWanted,
                                            Weak(this, &UICachedImage::Arrive));
}

void UICachedImage::Arrive(const Ptr<Texture>& texture) {
    UILoadedImage::Arrive(texture);
    if (!UILoadingIcon::IsSkipLoad) m_imageUI->SetUvRect(m_uvRect);
}

void UIMusicImage::SetDispMiddle(const Ptr<MusicMst>& mst, Func<bool()> condition) {
    SetDispImpl(mst->MiddleJacketPath(), false, std::move(condition));
}
void UIMusicImage::SetDispMiddle(const Ptr<MusicData>& data, Func<bool()> condition) {
    SetDispMiddle(data->Mst(), std::move(condition));
}
void UIMusicImage::SetDispLarge(const Ptr<MusicMst>& mst, Func<bool()> condition) {
    SetDispImpl(mst->LargeJacketPath(), true, std::move(condition));
}
void UIMusicImage::SetDispLarge(const Ptr<MusicData>& data, Func<bool()> condition) {
    SetDispLarge(data->Mst(), std::move(condition));
}

// The path and `isLarge` must belong together, since each jacket size has its own window.
void UIMusicImage::SetDispImpl(const string& path, bool isLarge, Func<bool()> condition) {
    Request(path, isLarge ? LARGE_JACKET_UV : MIDDLE_JACKET_UV, std::move(condition));
}

void UIStageImage::SetDisp(const Ptr<StageMst>& mst, Func<bool()> condition) {
    Request(mst->CapturePath(), STAGE_CAPTURE_UV, std::move(condition));
}

void UIStageImage::SetDisp(const Ptr<StageData>& data, Func<bool()> condition) {
    SetDisp(data->Mst(), std::move(condition));
}

} // namespace kelm
