#pragma once

#include <array>

#include "core/scene/cachable_behaviour.h"

namespace kelm {

class Sprite;

namespace IdolFaceAtlas {
/// The sprites of the idol face atlas.
inline constexpr std::array<string_view, 100> Names{
    "base_idolface_001", "base_idolface_002", "base_idolface_003", "base_idolface_004", "base_idolface_005",
    "base_idolface_006", "base_idolface_007", "base_idolface_008", "base_idolface_009", "base_idolface_010",
    "base_idolface_011", "base_idolface_012", "base_idolface_013", "base_idolface_014", "base_idolface_015",
    "base_idolface_016", "base_idolface_017", "base_idolface_018", "base_idolface_019", "base_idolface_020",
    "base_idolface_021", "base_idolface_500", "base_idolface_501", "base_idolface_502", "base_idolface_505",
    "base_idolface_507", "base_idolface_508", "base_idolface_511", "base_idolface_513", "base_idolface_514",
    "base_idolface_517", "base_idolface_519", "base_idolface_520", "base_idolface_523", "base_idolface_525",
    "base_idolface_526", "base_idolface_529", "base_idolface_531", "base_idolface_532", "base_idolface_600",
    "base_idolface_601", "base_idolface_602", "base_idolface_605", "base_idolface_607", "base_idolface_608",
    "base_idolface_611", "base_idolface_613", "base_idolface_614", "base_idolface_617", "base_idolface_619",
    "base_idolface_620", "base_idolface_623", "base_idolface_625", "base_idolface_626", "base_idolface_629",
    "base_idolface_631", "base_idolface_632", "base_idolface_700", "base_idolface_701", "base_idolface_702",
    "base_idolface_705", "base_idolface_707", "base_idolface_708", "base_idolface_711", "base_idolface_713",
    "base_idolface_714", "base_idolface_717", "base_idolface_719", "base_idolface_720", "base_idolface_723",
    "base_idolface_725", "base_idolface_726", "base_idolface_729", "base_idolface_731", "base_idolface_732",
    "base_idolface_800", "base_idolface_801", "base_idolface_802", "base_idolface_803", "base_idolface_804",
    "base_idolface_805", "base_idolface_806", "base_idolface_807", "base_idolface_808", "base_idolface_809",
    "base_idolface_810", "base_idolface_811", "base_idolface_812", "base_idolface_813", "base_idolface_814",
    "base_idolface_815", "base_idolface_816", "base_idolface_817", "base_idolface_900", "base_idolface_901",
    "base_idolface_991", "base_idolface_992", "base_idolface_993", "base_idolface_994", "base_idolface_995"};
/// The name of the face with that image id, which the caller writes with at least three digits ("007").
string base_idolface(string_view charaImageId);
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
