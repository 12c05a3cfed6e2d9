#pragma once

#include "core/scene/cachable_behaviour.h"
#include "master/live/music.h"
#include "platform/scene/layout_reset.h"
#include "platform/widgets/label.h"
#include "userdata/album/music_data.h"

namespace kelm {

/// Puts a song's name on the label of its object: `<Label with="MusicTitleUI"/>`.
class MusicTitleUI : public CachableBehaviour, public ILayoutReset {
public:
    void SetDisp(const Ptr<MusicMst>& mst);
    /// Null changes nothing.
    void SetDisp(const Ptr<MusicData>& data);
    /// As the layout places it: takes the label on this object.
    void OnReset() override { m_baseUI = GetComponent<Label>(); }

private:
    Ref<Label> m_baseUI;
    KELM_FIELDS(m_baseUI)
};

} // namespace kelm
