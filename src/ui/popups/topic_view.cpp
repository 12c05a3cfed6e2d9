#include "ui/popups/topic_view.h"

#include "platform/widgets/label.h"
#include "protocol/messages/album.h"
#include "ui/images/loaded_image.h"
#include "userdata/managers/mng_topic_data.h"

namespace kelm {

KELM_COMPONENT(TopicViewUI)

void TopicViewUI::Open(const Ptr<TopicMst>& topic, PtrList<TopicMst> list, Action<List<u32>> onClosed) {
    m_topicMstList = std::move(list);
    m_viewedTopicIdList.clear();
    Show(m_uiDialog->Closer(Weak(this, [this, onClosed] { onClosed(m_viewedTopicIdList); })));
    SetPageCount(m_topicMstList.size());
    SetDisp(*topic);
}

void TopicViewUI::View(const Ptr<TopicMst>& topic, PtrList<TopicMst> list, Action<> onCompleted) {
    Open(topic, std::move(list), [onCompleted](const List<u32>& viewedIds) {
        const PtrList<TopicData> unread =
            FindAll(ToListFromIdList(MngTopicData::List(), viewedIds),
                    [](const Ptr<TopicData>& owned) { return owned && owned->IsNew(); });
        if (unread.empty()) return onCompleted();
        Protocol::send_album_topic_view(SelectId(unread), [unread, onCompleted] {
            for (const Ptr<TopicData>& owned : unread) owned->Read();
            onCompleted();
        });
    });
}

void TopicViewUI::Paging(int offset) {
    SetDisp(*Neighbour(m_topicMstList, offset,
                       [&](const Ptr<TopicMst>& topic) { return topic->TopicId == m_topicId; }));
}

void TopicViewUI::SetDisp(const TopicMst& topic) {
    m_topicId = topic.TopicId;
    if (!Contains(m_viewedTopicIdList, m_topicId)) m_viewedTopicIdList.push_back(m_topicId);
    m_titleLabelUI->SetText(topic.TopicName);
    m_imageUI->Show(topic.TexturePath());
}

} // namespace kelm
