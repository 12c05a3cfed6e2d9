#pragma once

#include "base/ptr.h"
#include "core/command_controller.h"

namespace kelm {
class Texture;
struct OnePictureMst;
} // namespace kelm

namespace kelm::adventure {

/// Where an idol's name picture is, by her id with at least three digits.
constexpr string_view NAME_TEXTURE_PATH_BASE = "Textures/CharacterName/charaname_text_{0}.png";
string NameKey(u32 charaId);

/// The load paths of the textures that a script line shows, pictures aside.
List<string> TextureKeysOf(const string& line);

/// Tagged resource names, as the adventure manager lists what a script needs: "BG:room", "CHARA:0012_a",
/// "PICTURE:bell", "PROFILE:3". A name without a colon has no kind and is never selected.
namespace ResouceLoader {

/// The names after each entry's first colon of the entries that begin with `fileType` ("BG:"), each once,
/// first occurrence first.
List<string> GetResouceNames(const List<string>& paths, string_view fileType);
/// Each name put into `format` in place of "{0}", each path once, in order.
List<string> CreateLoadAssetPaths(string_view format, const List<string>& atlasName);
List<string> CreateLoadAssetPaths(string_view format, const List<Ptr<OnePictureMst>>& mstList);
/// Loads every path side by side. `onLoad` is given each texture with its own asset name; `onEnded` runs once
/// all have answered, at once for no paths. A texture that cannot be had opens the download error dialog, and
/// then `onEnded` never runs.
void LoadTextures(const List<string>& paths, Action<string, Ptr<Texture>> onLoad, Action<> onEnded);
/// Downloads the bundles that hold the assets, side by side, and keeps them loaded. Gives their names.
List<string> LoadAssetBundle(const List<string>& paths, Action<> onEnded);
/// Unloads each bundle that `LoadAssetBundle` named.
void UnloadAssetBundle(const List<string>& paths, Action<> onEnded);

} // namespace ResouceLoader

} // namespace kelm::adventure
