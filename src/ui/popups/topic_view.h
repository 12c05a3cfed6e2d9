#pragma once

#include "ui/popups/popup.h"
#include "userdata/record.h"

namespace kelm {

class Label;
class UILoadedImage;
struct TopicMst;

/// Pages through the pictures of the topic album: the `TopicView` piece.
class TopicViewUI : public PagedPopup {
public:
    /// Once it has closed, `onClosed` is given the ids of the topics that were shown, each once.
    void Open(const Ptr<TopicMst>& topic, PtrList<TopicMst> list, Action<List<u32>> onClosed);
    /// The same, after which the new ones among them are marked as read, here and on the server.
    void View(const Ptr<TopicMst>& topic, PtrList<TopicMst> list, Action<> onCompleted);

private:
    void Paging(int offset) override;
    void SetDisp(const TopicMst& topic);

    Ref<Label> m_titleLabelUI;
    Ref<UILoadedImage> m_imageUI;
    PtrList<TopicMst> m_topicMstList;
    List<u32> m_viewedTopicIdList;
    u32 m_topicId = 0;
    KELM_MORE_FIELDS(PagedPopup, m_titleLabelUI, m_imageUI)
};

} // namespace kelm
