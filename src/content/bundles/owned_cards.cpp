// The loading and unloading that goes by the player's cards.

#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/card_image_loader.h"
#include "core/task.h"
#include "platform/scene/frame.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm {
namespace {

bool g_isLoading = false;
const FrameHook clearOnReset(FramePhase::Reset, [] { LoadCardImageTask::Clear(); });

} // namespace

void AssetBundleAccesor::UnloadForCard(Action<> onCompleted) {
    std::set<u32> kept;
    if (const auto deck = MngDeckData::MainDeckData())
        for (const auto& card : deck->CardList())
            if (card) kept.insert(card->CardId());
    for (const Ptr<AssetBundleData>& data : CardAssetBundleList())
        if (!data->IsLoading && !kept.contains(data->Param)) Unload(data->AssetBundleName);
    onCompleted();
}

void LoadCardImageTask::Play(bool isConnecting, bool isRimless, const List<Ptr<CardData>>& cards,
                             Action<> onCompleted) {
    if (cards.empty()) return onCompleted();
    MultiTask task;
    for (const Ptr<CardData>& card : cards) {
        if (!card) continue;
        const auto toPath =
            isRimless ? CardImageLoader::GetCardImageRimlessPath : CardImageLoader::GetCardImagePath;
        const string path = toPath(card->Mst()->CardImageId(), card->IsAwaked());
        task.Add([path](Action<> next) {
            CardImageLoader::LoadWithDownloadErrorDialog(path, [next](const Ptr<Texture>&) { next(); });
        });
    }
    g_isLoading = isConnecting;
    task.Play([onCompleted] {
        onCompleted();
        g_isLoading = false;
    });
}

bool LoadCardImageTask::IsLoading() {
    return g_isLoading;
}

void LoadCardImageTask::Clear() {
    g_isLoading = false;
}

} // namespace kelm
