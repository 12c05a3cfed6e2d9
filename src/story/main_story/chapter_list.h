#pragma once

#include "story/main_story/story_list_ui.h"

namespace kelm::main_story {

/// A chapter of which the player has a story; number 0 is the prologue.
struct ChapterItemUIData {
    ChapterItemUIData(u32 chapterNumber, string name, string nameMultiline, Func<bool()> isNew)
        : m_chapterNumber(chapterNumber), m_name(std::move(name)), m_multilineName(std::move(nameMultiline)),
          m_isNew(std::move(isNew)) {}

    u32 m_chapterNumber = 0;
    string m_name;
    string m_multilineName;
    Func<bool()> m_isNew;
};

/// The chapters of `stories`, the newest first, then the prologue.
PtrList<ChapterItemUIData> CreateChapterList(const PtrList<StoryData>& stories);
/// The stories of one chapter, the latest first and the prologue's last. The `ending` row puts its entry on
/// top of the chapter its chapter id names, once the ending can be played.
PtrList<StoryItemUIData> CreateStoryList(const PtrList<StoryData>& stories, u32 chapterNumber,
                                         const Ptr<EndingStgMst>& ending, bool canPlayEnding);

class ChapterItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<ChapterItemUIData>> {
public:
    Action<> mReleased;

    void SetDisp(const Ptr<ChapterItemUIData>& data) override;
    void UpdateDisp() override;
    void SetSelectedChapterNumber(u32 number) { m_selectedChapterNumber = number; }

private:
    void OnCreateCell() override;

    Ref<UIButtonEvent> m_baseUI;
    Ref<SceneObject> m_newIconUI;
    Ptr<ChapterItemUIData> m_data;
    u32 m_selectedChapterNumber = 0;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI, m_newIconUI)
};

/// The multi-line scroll that the chapter cells run on.
class ChapterScrollUI : public MultilineScrollUI<ChapterItemUI> {};

class ChapterListUI : public UIReleasedScrollBase<ChapterItemUI, Ptr<ChapterItemUIData>, ChapterScrollUI> {
public:
    void SetSelectedChapterNumber(u32 number);

private:
    void OnInitializedItem(const Ref<ChapterItemUI>& cell, int index,
                           const Ptr<ChapterItemUIData>& data) override;

    u32 m_selectedChapterNumber = 0;
};

} // namespace kelm::main_story
