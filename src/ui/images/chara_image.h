#pragma once

#include "ui/images/loaded_image.h"

namespace kelm {

class CardData;
class CharaData;
struct CharaMst;

/// An idol's portrait: the `CharaImage` piece. It takes the size of its texture once that has arrived, so a
/// screen that shows it smaller scales the piece.
class CharaImageUI : public UILoadedImage {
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

private:
    void Arrive(const Ptr<Texture>& texture) override;
};

} // namespace kelm
