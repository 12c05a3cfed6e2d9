#pragma once

#include "core/task.h"
#include "ui/popups/popup.h"
#include "userdata/record.h"

namespace kelm {

class Label;
class TopicData;
class UILoadedImage;
struct TopicMst;

/// Pages through the pictures of the topic album: the `TopicView` piece.
class TopicViewUI : public PagedPopup {
public:
    /// Once it has closed, `onClosed` is given the ids of the topics that were shown, each once.
    void Open(const Ptr<TopicMst>& topic, PtrList<TopicMst> list, Action<List<u32>> onClosed);

private:
    void Paging(int offset) override;
    void SetDisp(const Ptr<TopicMst>& topic);

    Ref<Label> m_titleLabelUI;
    Ref<UILoadedImage> m_imageUI;
    PtrList<TopicMst> m_topicMstList;
    List<u32> m_viewedTopicIdList;
    /// The one shown now.
    Ptr<TopicMst> m_topicMst;
    KELM_MORE_FIELDS(PagedPopup, m_titleLabelUI, m_imageUI)
};

/// Shows the player's topics from the album and then marks the new ones that were shown as read, here and
/// on the server. Its steps are made once and played again for each viewing.
class ViewTask {
public:
    explicit ViewTask(Ref<TopicViewUI> topicCheckUI)
        : m_state(New<State>(State{.m_topicCheckUI = std::move(topicCheckUI)})) {}

    void Play(const Ptr<TopicMst>& topic, PtrList<TopicMst> list, Action<> onCompleted);

private:
    /// What the steps read: that of the latest viewing.
    struct State {
        Ref<TopicViewUI> m_topicCheckUI{};
        Ptr<TopicMst> m_topicMst{};
        PtrList<TopicMst> m_topicMstList{};
        PtrList<TopicData> m_viewedTopicList{};
    };

    Ptr<State> m_state;
    SingleTaskReusable m_task;
    bool m_isInit = false;
};

} // namespace kelm
