/*
 * Loads card pictures by path through one map that all callers share. The public overloads differ
 * only in the context and the kind of failure that they hand to one common function, which answers
 * from the map or asks the loader, and sends both results through the same delivery step. Only
 * pictures that arrived are kept, so a failed path is asked for again on the next call.
 */
#include "content/bundles/card_image_loader.h"

#include "content/bundles/loader.h"
#include "core/names/card_image_path.h"
#include "platform/render/texture.h"
#include "platform/scene/frame.h"

namespace kelm {
namespace {

/// What the caller hears of a failure: an empty result (`isWarning` or not), or nothing and the dialog.
enum class OnFailure { Warn, Silent, Dialog };

std::map<string, Ptr<Texture>> g_images;

const FrameHook clearOnReset(FramePhase::Reset, [] { CardImageLoader::Clear(); });

// Without a context onLoaded is called in any case, while a context that was given and is gone by
// then stops the call.
void LoadCached(OnFailure onFailure, const optional<Ref<Object>>& context, const string& path,
                const CardImageLoader::OnLoaded& onLoaded) {
    const auto deliver = [=](const Ptr<Texture>& texture) {
        // On a hit emplace finds the path and changes nothing; of two overlapping loads the first
        // picture stays.
        if (texture) g_images.emplace(path, texture);
        if (!context || *context) onLoaded(texture);
    };
    // The copy of the pointer keeps the picture alive if onLoaded calls Clear.
    if (const auto cached = g_images.find(path); cached != g_images.end())
        deliver(Ptr(cached->second));
    else if (onFailure == OnFailure::Dialog)
        Loader::LoadWithDownloadErrorDialog<Texture>(path, deliver);
    else
        Loader::Load<Texture>(path, onFailure == OnFailure::Warn, deliver);
}

} // namespace

namespace CardImageLoader {

string GetCardImagePath(string_view cardImageId, bool isAwake) {
    return CardImagePath::Of(cardImageId, isAwake, false);
}

string GetCardImageRimlessPath(string_view cardImageId, bool isAwake) {
    return CardImagePath::Of(cardImageId, isAwake, true);
}

void Load(const string& path, OnLoaded onLoaded) {
    LoadCached(OnFailure::Warn, std::nullopt, path, onLoaded);
}

void Load(const string& path, bool isWarning, OnLoaded onLoaded) {
    LoadCached(isWarning ? OnFailure::Warn : OnFailure::Silent, std::nullopt, path, onLoaded);
}

void Load(const Ref<Object>& context, const string& path, OnLoaded onLoaded) {
    LoadCached(OnFailure::Warn, context, path, onLoaded);
}

void Load(const Ref<Object>& context, const string& path, bool isWarning, OnLoaded onLoaded) {
    LoadCached(isWarning ? OnFailure::Warn : OnFailure::Silent, context, path, onLoaded);
}

void LoadWithDownloadErrorDialog(const string& path, OnLoaded onLoaded) {
    LoadCached(OnFailure::Dialog, std::nullopt, path, onLoaded);
}

void LoadWithDownloadErrorDialog(const Ref<Object>& context, const string& path, OnLoaded onLoaded) {
    LoadCached(OnFailure::Dialog, context, path, onLoaded);
}

void Clear() {
    g_images.clear();
}

int Count() {
    return int(g_images.size());
}

} // namespace CardImageLoader

} // namespace kelm
