#pragma once

#include "base/action.h"
#include "base/list.h"
#include "base/ref.h"
#include "userdata/cards/card_interfaces.h"

namespace kelm {

class CardData;
class Texture;

/// Card illustrations, through one cache that all scenes share. A cached one is handed back inside the call.
/// A `context` that is gone when the picture arrives is not called.
namespace CardImageLoader {

using OnLoaded = Action<Ptr<Texture>>;

string GetCardImagePath(string_view cardImageId, bool isAwake);
/// The illustration without its frame.
string GetCardImageRimlessPath(string_view cardImageId, bool isAwake);

/// These give an empty result on a failure.
void Load(const string& path, OnLoaded onLoaded);
void Load(const string& path, bool isWarning, OnLoaded onLoaded);
void Load(const Ref<Object>& context, const string& path, OnLoaded onLoaded);
void Load(const Ref<Object>& context, const string& path, bool isWarning, OnLoaded onLoaded);

/// These open the download error dialog on a failure, and do not call back.
void LoadWithDownloadErrorDialog(const string& path, OnLoaded onLoaded);
void LoadWithDownloadErrorDialog(const Ref<Object>& context, const string& path, OnLoaded onLoaded);

/// Called whenever a scene is destroyed, and at the title.
void Clear();
int Count();

} // namespace CardImageLoader

/// Loads the pictures of some cards side by side, before a screen shows them.
namespace LoadCardImageTask {

/// Empty entries are passed over. With `isConnecting`, `IsLoading` is true meanwhile.
void Play(bool isConnecting, bool isRimless, const List<Ptr<CardData>>& cards, Action<> onCompleted);
/// The cards that the records carry; an empty record counts as an empty entry.
template <class T>
requires(!std::same_as<T, CardData> &&
         std::derived_from<T, IHaveCardData>) void Play(bool isConnecting, bool isRimless,
                                                        const List<Ptr<T>>& cardList, Action<> onCompleted) {
    List<Ptr<CardData>> cards;
    for (const Ptr<T>& item : cardList) cards.push_back(item ? item->CardData() : nullptr);
    Play(isConnecting, isRimless, cards, std::move(onCompleted));
}
/// For the connecting indicator.
bool IsLoading();
/// Called at the title.
void Clear();

} // namespace LoadCardImageTask
} // namespace kelm
