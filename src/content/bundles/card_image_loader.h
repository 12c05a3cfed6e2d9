#pragma once

#include "base/action.h"
#include "base/list.h"
#include "base/ref.h"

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
/// For the connecting indicator.
bool IsLoading();
/// Called at the title.
void Clear();

} // namespace LoadCardImageTask
} // namespace kelm
