#pragma once

#include "base/types.h"
#include "platform/scene/component.h"

namespace kelm {

class Label;
class Sprite;
class UISpriteNumber;

/// What heads the episodes of a chapter or of an event.
struct ChapterHeading {
    /// None for a heading without a chapter, such as an event's.
    optional<u32> number{};
    string name{};
    /// In percent; none for a heading without its progress.
    optional<int> progress{};
    bool isComplete = false;
};

/// Shows a `ChapterHeading`.
class ChapterInfoUI : public Component {
public:
    void SetDisp(const ChapterHeading& heading);

private:
    Ref<SceneObject> m_numberBaseUI, m_noNumberBaseUI, m_progressBaseUI, m_maxProgressIconUI;
    /// In digit sprites, on the number base.
    Ref<UISpriteNumber> m_chapterNumberUI;
    /// Each shows the chapter's name.
    List<Ref<Label>> m_titleLabelUIList;
    Ref<Label> m_progressLabelUI;
    Ref<Sprite> m_progressGaugeUI;
    KELM_FIELDS(m_numberBaseUI, m_noNumberBaseUI, m_progressBaseUI, m_maxProgressIconUI, m_chapterNumberUI,
                m_titleLabelUIList, m_progressLabelUI, m_progressGaugeUI)
};

} // namespace kelm
