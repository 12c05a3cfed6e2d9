#pragma once

#include "ui/images/loaded_image.h"

namespace kelm {

class CardData;
class CharaData;
struct CharaMst;

/// An idol's portrait: the `CharaImage` piece.
class CharaImageUI : public UILoadedImage {
public:
    /// A blank or missing row changes nothing.
    void SetDisp(const Ptr<CharaMst>& mst);
    void SetDisp(u32 charaId);
    void SetDisp(const Ptr<CardData>& card);
    void SetDisp(const Ptr<CharaData>& chara);
    /// The idol at the centre of the main deck.
    void SetDispFromCenter();
    /// Darkens her to a silhouette.
    void SetGrayOut(bool isGrayOut);
};

} // namespace kelm
