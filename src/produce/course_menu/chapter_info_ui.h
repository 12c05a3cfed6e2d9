#pragma once

#include "doors/episode_select_scene.h"
#include "platform/scene/component.h"

namespace kelm {

class Label;
class Sprite;
class UISpriteNumber;

/// Shows a `ChapterHeading`.
class ChapterInfoUI : public Component {
public:
    void SetDisp(const ChapterHeading& heading);

private:
    Ref<SceneObject> m_numberBaseUI, m_noNumberBaseUI, m_progressBaseUI, m_maxProgressIconUI;
    /// In digit sprites, on the number base.
    Ref<UISpriteNumber> m_chapterNumberUI;
    Ref<Label> m_nameLabelUI, m_progressLabelUI;
    Ref<Sprite> m_progressGaugeUI;
    KELM_FIELDS(m_numberBaseUI, m_noNumberBaseUI, m_progressBaseUI, m_maxProgressIconUI, m_chapterNumberUI,
                m_nameLabelUI, m_progressLabelUI, m_progressGaugeUI)
};

} // namespace kelm
