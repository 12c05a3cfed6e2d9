#pragma once

#include "content/story/vocabulary.h"
#include "core/dictionary.h"
#include "platform/widgets/picture.h"
#include "story/adventure/stage/cue.h"

namespace kelm::adventure {

class ResourceLoader;

/// The stills of the one-picture table that a story lays over its stage, one widget to a name.
class PictureManager : public Component {
public:
    Finish Show(const Cue& cue, const string& name, Vec2 position, ShowType type, float seconds);
    Finish Hide(const Cue& cue, const string& name, ShowType type, float seconds);
    void RemoveAll();

private:
    struct Still {
        Ref<Picture> picture;
        Tween transition;
    };

    Ref<ResourceLoader> m_resources;
    Ref<Picture> m_template;
    Dictionary<string, Still> m_pictures;
    KELM_FIELDS(m_resources, m_template)
};

} // namespace kelm::adventure
