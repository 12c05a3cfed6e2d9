#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/tween/tween.h"

namespace kelm {
class IProcess;
class Label;
class Picture;
} // namespace kelm

namespace kelm::title {

/// A bar of moving stripes, with the count of finished processes as its text.
class DownloadProgressUI : public CachableBehaviour {
public:
    KELM_NESTED_ENUM(ProgressType, PERCENTAGE_INT, PERCENTAGE_FLOAT, COUNTER);

    void SetDisp(int progress, int max);
    static string GetProgressText(ProgressType type, int progress, int max);

    // For developers: a readout of the process that reported last, and the other forms of the text.
    void SetDispDebug(const IProcess& process);
    void ToggleActiveDebugUI();
    void ChangeDispType();

    /// Scrolls the stripes: the x of the bar picture's UV rectangle.
    void OnUpdate(float value);

private:
    void OnCreate() override;
    void OnDestroy() override;

    ProgressType m_type = ProgressType::PERCENTAGE_INT;
    Ref<Picture> m_barSpriteUI;
    Ref<Label> m_percentageUI;
    Ref<SceneObject> m_debugBaseUI;
    Ref<Label> m_fileNameUI;
    Ref<Label> m_singleProgressUI;
    float m_to = -1;      ///< How far the stripes move in one loop, in widths of their picture.
    float m_duration = 1; ///< Seconds.
    int m_oldCount = -1;  ///< The count shown last; -1 before the first.
    Tween m_tween;        ///< The endless scroll, for the widget's whole life.
    KELM_FIELDS(m_type, m_barSpriteUI, m_percentageUI, m_debugBaseUI, m_fileNameUI, m_singleProgressUI, m_to,
                m_duration)
};

/// For developers: the latest processes with their progress as it is now, newest first. It starts hidden.
class DownloadStatusUI : public CachableBehaviour {
public:
    /// A process that is listed already keeps its place; a null one is ignored.
    void Add(const Ptr<IProcess>& process);
    void SetActive(bool isActive);

private:
    void OnCreate() override { Init(); }
    void Init();

    Ref<Label> m_textUI;
    int m_lines = 29; ///< One more than it shows.
    List<Ptr<IProcess>> m_processList;
    bool m_isInit = false;
    KELM_FIELDS(m_textUI, m_lines)
};

} // namespace kelm::title
