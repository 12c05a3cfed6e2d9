#pragma once

#include "master/live/music.h"
#include "platform/widgets/label.h"
#include "userdata/album/music_data.h"

namespace kelm {

/// Puts a song's name on the label of its object: `<Label with="MusicTitleUI"/>`.
class MusicTitleUI : public Component {
public:
    void SetDisp(const Ptr<MusicMst>& mst);
    /// Null changes nothing.
    void SetDisp(const Ptr<MusicData>& data);
};

} // namespace kelm
