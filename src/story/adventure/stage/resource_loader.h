#pragma once

#include "core/command_controller.h"
#include "platform/scene/component.h"

namespace kelm {
class Texture;
} // namespace kelm

namespace kelm::adventure {

string BackgroundKey(string_view name);
string NameKey(u32 charaId);

/// The textures that a script line shows, pictures aside. A name without a master row has none.
List<string> TextureKeysOf(const CommandArugments& line);

/// Holds the textures of the playing story, so that nothing loads while it is read. Pictures are kept in
/// their own cache.
class ResourceLoader : public Component {
public:
    /// A texture that cannot be had opens the download error dialog, and nothing is called back.
    void Load(const List<string>& lines, Action<> onLoaded);
    /// Empty for one that was not loaded.
    Ptr<Texture> Get(const string& key) const;
    void Unload() { m_textures.clear(); }

private:
    Dictionary<string, Ptr<Texture>> m_textures;
};

} // namespace kelm::adventure
