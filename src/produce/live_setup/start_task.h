#pragma once

#include "doors/produce_live_scene.h"

namespace kelm {
struct ProduceLiveSkipData;
struct QuestLiveMst;
} // namespace kelm

namespace kelm::live_setup {

/// What the set-up knows of the live when the player starts or skips it.
struct StartTaskData {
    Ptr<QuestLiveMst> m_questLiveMst = {};
    bool m_isTutorial = false;
    u32 m_musicId = 0;
    u32 m_stageId = 0;
    u32 m_liveId = 0;
    u32 m_liveSettingId = 0;
    u32 m_condition = 0;
    Ptr<SupportUserData> m_supportUserData = {};
    Ptr<RivalUnitData> m_rivalUnitData = {};
    PtrList<ItemData> m_itemList = {};
    /// Of the items, in their order.
    List<u64> m_buffItemUniqidList = {};
    PtrList<MasterSkillData> m_activeMasterList = {};
    Action<LiveResultData> m_onFinish = {};
    Action<Action<>> m_onRetire = {};
};

/// The produce live of a start, or of a skip, which the server plays out. A start in the tutorial cannot be
/// given up and is won by force; a skip always counts as a live that could have been given up. The controls
/// come from the saved live settings.
ProduceLiveSceneData CreateLiveSceneData(const StartTaskData& data, bool isSkip);

/// Asks (unless the automatic run plays), tells the server and loads the produce live. A cancel or a refused
/// request ends the run; the next `Play` asks again.
class StartTask : public Object {
public:
    /// `onCompleted` runs once the live is on its way, while the screen still fades out.
    void Play(StartTaskData data, Action<> onCompleted);
    const ProduceLiveSceneData& LiveSceneData() const { return m_liveSceneData; }

private:
    void OpenCheckStartDialog(Action<> next);
    void SendQuestLiveStart(Action<> next);
    void MoveToLive(Action<> next);

    /// Shared with the live's end handlers, which relay to the handlers it holds.
    Ptr<StartTaskData> m_data = New<StartTaskData>();
    ProduceLiveSceneData m_liveSceneData;
    /// Built at the first `Play`, and run again from its first step at each.
    optional<SingleTaskReusable> m_task;
};

/// Asks whether to skip, with the warning for set items, and has the server play the live out.
class SkipTask : public Object {
public:
    /// `onCompleted` has the server's scores and rewards; it is not called after a cancel or an error.
    void Play(u32 liveId, u32 musicId, bool isSettingItem, Action<Ptr<ProduceLiveSkipData>> onCompleted);

private:
    void OpenCheckDialog(Action<> next);
    void Send(Action<> next);

    u32 m_liveId = 0;
    u32 m_musicId = 0;
    bool m_isSettingItem = false;
    Ptr<ProduceLiveSkipData> m_param;
    optional<SingleTaskReusable> m_task;
};

} // namespace kelm::live_setup
