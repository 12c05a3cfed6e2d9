#pragma once

#include "doors/episode_select_scene.h"
#include "platform/scene/component.h"

namespace kelm {

class Label;
class Sprite;

/// Shows a `ChapterHeading`.
class ChapterInfoUI : public Component {
public:
    void SetDisp(const ChapterHeading& heading);

private:
    Ref<SceneObject> m_numberBaseUI, m_noNumberBaseUI, m_progressBaseUI, m_maxProgressIconUI;
    Ref<Label> m_numberLabelUI, m_nameLabelUI, m_progressLabelUI;
    Ref<Sprite> m_progressGaugeUI;
    KELM_FIELDS(m_numberBaseUI, m_noNumberBaseUI, m_progressBaseUI, m_maxProgressIconUI, m_numberLabelUI,
                m_nameLabelUI, m_progressLabelUI, m_progressGaugeUI)
};

} // namespace kelm
