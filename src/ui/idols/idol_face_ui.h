#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

class Sprite;

namespace IdolFaceAtlas {
/// "base_idolface_007" for 7.
string base_idolface(u32 charaImageId);
} // namespace IdolFaceAtlas

/// An idol's face icon, at the picture's own size.
class IdolFaceUI : public CachableBehaviour {
public:
    void SetDisp(u32 charaImageId);
    /// For a card, an idol's record or a rival; none, as a side without idols, shows no face.
    template <class Holder>
    void SetDisp(const Ptr<Holder>& holder) {
        holder ? SetDisp(holder->CharaImageId()) : SetDispEmpty();
    }
    /// Shows no face.
    void SetDispEmpty();

private:
    Ref<Sprite> m_baseUI;

    KELM_FIELDS(m_baseUI)
};

} // namespace kelm
