#pragma once

#include "master/story/ending.h"
#include "ui/lists/simple_scroll.h"
#include "userdata/album/story_data.h"

namespace kelm {
class Label;
class UIButtonEvent;
} // namespace kelm

namespace kelm::main_story {

/// One line of a list of stories to read again: a story, or the ending at the top of its chapter.
struct StoryItemUIData {
    /// A story; one that the player has not unlocked is locked, with the fans that it takes.
    explicit StoryItemUIData(Ptr<StoryData> story);
    /// The ending of that row, never new.
    explicit StoryItemUIData(const EndingStgMst& ending);

    bool m_isEnding = false;
    Ptr<StoryData> m_storyData;
    /// Asked whenever the line is drawn, so a story read meanwhile loses its mark.
    Func<bool()> m_isNew;
    bool m_isLock = false;
    u32 m_fanNumber = 0;
    string m_name;
};

class StoryItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<StoryItemUIData>> {
public:
    Action<> mReleased;

    void SetDisp(const Ptr<StoryItemUIData>& data) override;
    void UpdateDisp() override;

private:
    void OnCreateCell() override;

    Ref<UIButtonEvent> m_baseUI;
    Ref<SceneObject> m_newIconUI, m_lockBaseUI;
    OptionalRef<Label> m_lockMessageUI;
    Ptr<StoryItemUIData> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI, m_newIconUI, m_lockBaseUI, m_lockMessageUI)
};

/// The multi-line scroll that the story cells run on.
class StoryScrollUI : public MultilineScrollUI<StoryItemUI> {};

class StoryListUI : public UIReleasedScrollBase<StoryItemUI, Ptr<StoryItemUIData>, StoryScrollUI> {};

} // namespace kelm::main_story
