#pragma once

#include "core/scene/cachable_behaviour.h"
#include "master/live/music.h"
#include "platform/widgets/label.h"
#include "userdata/album/music_data.h"

namespace kelm {

/// Puts a song's name on the label of its object: `<Label with="MusicTitleUI"/>`.
class MusicTitleUI : public CachableBehaviour {
public:
    void SetDisp(const Ptr<MusicMst>& mst);
    /// Null changes nothing.
    void SetDisp(const Ptr<MusicData>& data);

private:
    /// The label on this object, looked up once, unless the layout names another.
    Label& BaseUI() {
        if (!m_baseUI) m_baseUI = GetComponent<Label>();
        return *m_baseUI;
    }

    Ref<Label> m_baseUI;
    KELM_FIELDS(m_baseUI)
};

} // namespace kelm
