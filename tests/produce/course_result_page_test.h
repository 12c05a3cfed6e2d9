#pragma once

#include "support/player_test.h"
#include "ui/kit_test.h"

#include <fmt/format.h>

namespace kelm::course_result {

/// One page of the course result on its own, over the sample offline player.
class CourseResultPageTest : public KitTest {
protected:
    /// `page` is the page's element, as `<ProducePage name="produceResultUI"/>`.
    explicit CourseResultPageTest(string_view page) {
        LogInSampleOfflinePlayer();
        m_canvas = Build(
            fmt::format(R"(<Layout namespace="course_result"><Use file="Layouts/CourseResult/pages.xml"/>
            <Canvas with="CachableTextureLoader" name="CourseResultScene">{}</Canvas></Layout>)",
                        page));
        StepFrames();
    }
    ~CourseResultPageTest() override {
        PlayerState::Clear();
        ConfigManager::SetServerType(Config().m_server);
    }

    Ref<SceneObject> m_canvas;
};

} // namespace kelm::course_result
