#pragma once

#include <array>

#include "core/scene/cachable_behaviour.h"

namespace kelm {

class Sprite;

namespace IdolFaceAtlas {
/// The sprites of the idol face atlas, by the endings of their names.
// clang-format off
#define KELM_IDOL_FACES(X) \
    X(001) X(002) X(003) X(004) X(005) X(006) X(007) X(008) X(009) X(010) X(011) X(012) X(013) X(014) \
    X(015) X(016) X(017) X(018) X(019) X(020) X(021) X(500) X(501) X(502) X(505) X(507) X(508) X(511) \
    X(513) X(514) X(517) X(519) X(520) X(523) X(525) X(526) X(529) X(531) X(532) X(600) X(601) X(602) \
    X(605) X(607) X(608) X(611) X(613) X(614) X(617) X(619) X(620) X(623) X(625) X(626) X(629) X(631) \
    X(632) X(700) X(701) X(702) X(705) X(707) X(708) X(711) X(713) X(714) X(717) X(719) X(720) X(723) \
    X(725) X(726) X(729) X(731) X(732) X(800) X(801) X(802) X(803) X(804) X(805) X(806) X(807) X(808) \
    X(809) X(810) X(811) X(812) X(813) X(814) X(815) X(816) X(817) X(900) X(901) X(991) X(992) X(993) \
    X(994) X(995)
// clang-format on
#define KELM_IDOL_FACE_NAME(ending)                                                                          \
    inline constexpr string_view base_idolface_##ending = "base_idolface_" #ending;
KELM_IDOL_FACES(KELM_IDOL_FACE_NAME)
#undef KELM_IDOL_FACE_NAME
#define KELM_IDOL_FACE_ENTRY(ending) base_idolface_##ending,
/// All of them, in the atlas's order.
inline constexpr std::array<string_view, 100> Names{KELM_IDOL_FACES(KELM_IDOL_FACE_ENTRY)};
#undef KELM_IDOL_FACE_ENTRY
#undef KELM_IDOL_FACES
/// The name of the face with that image id, which the caller writes with at least three digits ("007").
string base_idolface(string_view charaImageId);
} // namespace IdolFaceAtlas

/// An idol's face icon, at the picture's own size.
class IdolFaceUI : public CachableBehaviour {
public:
    void SetDisp(u32 charaImageId);
    /// For a card, an idol's record or a rival.
    template <class Holder>
    void SetDisp(const Ptr<Holder>& holder) {
        SetDisp(holder->CharaImageId());
    }

private:
    Ref<Sprite> m_baseUI;

    KELM_FIELDS(m_baseUI)
};

} // namespace kelm
