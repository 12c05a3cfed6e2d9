#include "content/movies/movie_utils.h"
#include "core/settings/config_manager.h"
#include "platform/scene/component.h"
#include "platform/widgets/label.h"

namespace kelm {

/// Plays the opening movie from the built content, and says when it is over.
class MovieGallery : public Component {
    void OnBegin() override {
        ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
        OpMoviePlayer::Play(Weak(this, [this] { m_status->SetText("The movie is over"); }));
    }

    Ref<Label> m_status;
    KELM_FIELDS(m_status)
};
KELM_COMPONENT(MovieGallery)

} // namespace kelm
