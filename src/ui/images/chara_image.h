#pragma once

#include "base/math.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm {

class CachableTextureLoader;
class CardData;
class CharaData;
class Picture;
struct CharaMst;

/// An idol's portrait: the `CharaImage` piece, whose layout names the screen's texture loader. It takes the
/// size of its texture once that has arrived, so a screen that shows it smaller scales the piece. Meanwhile
/// it is empty.
class CharaImageUI : public CachableBehaviour {
public:
    /// The tint of a portrait that is greyed out.
    static constexpr Color GAYOUT_COLOR{49.f / 255, 49.f / 255, 49.f / 255};

    /// A blank or missing row changes nothing.
    void SetDisp(const Ptr<CharaMst>& mst);
    void SetDisp(u32 charaId);
    void SetDisp(const Ptr<CardData>& card);
    void SetDisp(const Ptr<CharaData>& chara);
    /// The idol at the centre of the main deck.
    void SetDispFromCenter();
    /// Darkens her to a silhouette.
    void SetGrayOut(bool isGrayOut);
    /// Removes the portrait; for the owner to call when it goes.
    void Dispose();

    const Ref<Picture>& ImageUI() const { return m_imageUI; }

private:
    Ref<Picture> m_imageUI;
    OptionalRef<CachableTextureLoader> m_loader;
    string m_path;
    KELM_FIELDS(m_imageUI, m_loader)
};

} // namespace kelm
