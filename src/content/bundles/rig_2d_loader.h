#pragma once

#include "platform/scene/component.h"

#include <map>

namespace kelm {

struct CharaMst;
class Layout;

/// The 2D figure of one character.
struct NewRig2DData {
    explicit NewRig2DData(Ptr<Layout> rigDataAsset) : m_rigDataAsset(std::move(rigDataAsset)) {}

    Ptr<Layout> m_rigDataAsset;
};

/// Loads and keeps the 2D figures of characters. A failure opens the download error dialog.
class Rig2DLoader : public Component {
public:
    /// Empty for a character that is not loaded.
    Ptr<NewRig2DData> FindAtCharaId(u32 charaId) const;
    void LoadFromFilename(const Ptr<CharaMst>& chara, Action<Ptr<NewRig2DData>> onCompleted);
    void LoadFromMainDeckData(Action<> onCompleted);

protected:
    void OnDestroy() override { m_list.clear(); }

private:
    std::map<u32, Ptr<NewRig2DData>> m_list;
};

} // namespace kelm
