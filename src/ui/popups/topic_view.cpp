/*
 * Pages through album topics, collects the ids of those shown, and hands them over when the popup
 * closes. `SetDisp` is the one place that changes the page, so it also does the recording.
 * `ViewTask` chains view, send and read over one shared `State`, which `Play` fills before the
 * steps run.
 */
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
    // The id list is read when the dialog closes, not here, so it includes every topic paged to.
    // It is cleared before `SetDisp` records the first one.
    Show(m_uiDialog->Closer(Weak(this, [this, onClosed] { onClosed(m_viewedTopicIdList); })));
    SetPageCount(m_topicMstList.size());
    SetDisp(topic);
}

void TopicViewUI::Paging(int offset) {
    // The current page is found by id, so `m_topicMst` need not be the same object as the list's
    // entry.
    SetDisp(Neighbour(m_topicMstList, offset, [id = m_topicMst->TopicId()](const Ptr<TopicMst>& topic) {
        return topic->TopicId() == id;
    }));
}

void TopicViewUI::SetDisp(const Ptr<TopicMst>& topic) {
    m_topicMst = topic;
    if (!Contains(m_viewedTopicIdList, topic->TopicId())) m_viewedTopicIdList.push_back(topic->TopicId());
    m_titleLabelUI->SetText(topic->TopicName());
    m_imageUI->Show(topic->TexturePath());
}

void ViewTask::Play(const Ptr<TopicMst>& topic, PtrList<TopicMst> list, Action<> onCompleted) {
    m_state->m_topicMst = topic;
    m_state->m_topicMstList = std::move(list);
    m_state->m_viewedTopicList.clear();
    // `exchange` returns the old flag, false on the first call only. Without it each viewing would
    // add the three steps again.
    if (!std::exchange(m_isInit, true)) {
        // The steps hold the shared state rather than copies of its values, so a replay sees what
        // the latest `Play` wrote.
        const Ptr<State> state = m_state;
        m_task.Add("view", [state](Action<> next) {
            state->m_topicCheckUI->Open(
                state->m_topicMst, state->m_topicMstList, [state, next](const List<u32>& viewedIds) {
                    // Ids become the player's own records here; empty entries and topics that are
                    // no longer new drop out.
                    state->m_viewedTopicList =
                        FindAll(ToListFromIdList(MngTopicData::List(), viewedIds),
                                [](const Ptr<TopicData>& owned) { return owned && owned->IsNew(); });
                    next();
                });
        });
        m_task.Add("send", [state](Action<> next) {
            // With nothing new the request is skipped, and the read step then loops over an empty
            // list.
            if (state->m_viewedTopicList.empty()) return next();
            Protocol::send_album_topic_view(SelectId(state->m_viewedTopicList), next);
        });
        m_task.Add("read", [state](Action<> next) {
            for (const Ptr<TopicData>& owned : state->m_viewedTopicList) owned->Read();
            next();
        });
    }
    m_task.Play(std::move(onCompleted));
}

} // namespace kelm
