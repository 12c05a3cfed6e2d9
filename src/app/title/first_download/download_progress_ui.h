#pragma once

#include "platform/scene/component.h"

namespace kelm {
class Label;
class Picture;
} // namespace kelm

namespace kelm::title {

/// A bar of moving stripes, with the count of finished processes as its text.
class DownloadProgressUI : public Component {
public:
    KELM_NESTED_ENUM(ProgressType, PERCENTAGE_INT, PERCENTAGE_FLOAT, COUNTER);

    void SetDisp(int progress, int max);
    static string GetProgressText(ProgressType type, int progress, int max);

private:
    void OnCreate() override;

    ProgressType m_type = ProgressType::PERCENTAGE_INT;
    Ref<Picture> m_barSpriteUI;
    Ref<Label> m_percentageUI;
    float m_to = -1;      ///< How far the stripes move in one loop, in widths of their picture.
    float m_duration = 1; ///< Seconds.
    KELM_FIELDS(m_type, m_barSpriteUI, m_percentageUI, m_to, m_duration)
};

} // namespace kelm::title
