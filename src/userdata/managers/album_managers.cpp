/*
 * Keeps one list of records for each part of the player's album, and answers whether the album has
 * anything new. In each namespace `RegisterNotify` connects the list to the server: the load-data
 * reply replaces the whole list, and later pushes append to it or update records in place. Callers
 * read through `List`, which gives a reference to the live list, not a copy. The story and topic
 * managers also raise `PlayerEvents::OnAlbumDataChanged` when entries arrive, and
 * `KelmUtils::IsNewAlbum` works out its answer from the current lists on each call.
 */
#include "core/kelm_utils.h"
#include "core/random_utils.h"
#include "protocol/messages/album.h"
#include "protocol/messages/free_live.h"
#include "userdata/managers/mng_card_album_data.h"
#include "userdata/managers/mng_card_memorial_data.h"
#include "userdata/managers/mng_music_data.h"
#include "userdata/managers/mng_stage_data.h"
#include "userdata/managers/mng_story_data.h"
#include "userdata/managers/mng_topic_data.h"
#include "userdata/managers/subscribe.h"

namespace kelm {

namespace MngCardAlbumData {

static PtrList<CardAlbumData> g_list;

// The lookup that `UpdateEach` uses to match a pushed record to the one in the list, by card id.
static Ptr<CardAlbumData> FindHeld(const CardAlbumDataP& data) {
    return FindAtId(g_list, data.card_id);
}

const PtrList<CardAlbumData>& List() {
    return g_list;
}

void Clear() {
    g_list.clear();
}

void OnRecvAlbumCardInsertR(const kelm::List<CardAlbumDataP>& cards) {
    AddRange(g_list, CardAlbumDataExt::ToWithMst(cards));
}

void OnRecvAlbumCardUpdateR(const kelm::List<CardAlbumDataP>& cards) {
    UpdateEach(cards, FindHeld);
}

void RegisterNotify() {
    OnLoadDataShared([](const Ptr<LoadDataP>& data) {
        g_list = ToWithMst<CardAlbumData>(PartsOf(data, data->card_album_list));
    });
    KELM_ON_BOTH_LINKS(recv_album_card_insert_r,
                       [](const auto& push) { OnRecvAlbumCardInsertR(push.card_album_list); });
    KELM_ON_BOTH_LINKS(recv_album_card_update_r,
                       [](const auto& push) { OnRecvAlbumCardUpdateR(push.card_album_list); });
}

} // namespace MngCardAlbumData

namespace MngCardMemorialData {

static PtrList<CardMemorialData> g_list;

const PtrList<CardMemorialData>& List() {
    return g_list;
}

void OnRecvMemorialCardInsertR(const kelm::List<CardMemorialDataP>& cards) {
    AddRange(g_list, ToWithMst<CardMemorialData>(cards));
}

void Clear() {
    g_list.clear();
}

void RegisterNotify() {
    OnLoadDataShared([](const Ptr<LoadDataP>& data) {
        g_list = ToWithMst<CardMemorialData>(PartsOf(data, data->card_memorial_list));
    });
    KELM_ON_BOTH_LINKS(recv_album_card_memorial_insert_r,
                       [](const auto& push) { OnRecvMemorialCardInsertR(push.card_memorial_list); });
}

} // namespace MngCardMemorialData

namespace MngMusicData {

static PtrList<MusicData> g_list;

static Ptr<MusicData> FindHeld(const MusicDataP& data) {
    return FindAtId(g_list, data.music_id);
}

const PtrList<MusicData>& List() {
    return g_list;
}

/// Each push's payload, held by its record from now on.
static kelm::List<Ptr<MusicDataP>> Held(const kelm::List<MusicDataP>& songs) {
    // The push is only lent to the handler, so each song is copied into an allocation of its own
    // that a record can keep after the handler returns.
    return Select(songs, [](const MusicDataP& song) { return New<MusicDataP>(song); });
}

// The matching record takes over the new payload by pointer, so whoever holds that record sees the
// new values. A song whose id is not in the list is skipped.
void OnRecvFreeLiveMusicUpdate(const kelm::List<MusicDataP>& songs) {
    for (const Ptr<MusicDataP>& song : Held(songs))
        if (const Ptr<MusicData> record = FindHeld(*song)) record->Set(song);
}

void Clear() {
    g_list.clear();
}

void RegisterNotify() {
    OnLoadDataShared([](const Ptr<LoadDataP>& data) {
        // The old records are dropped, not updated: a `MusicData` pointer kept from before the
        // load gets no later pushes, because `FindHeld` searches this list alone.
        g_list = ToList(MusicDataExt::ToWithMst(PartsOf(data, data->music_list)));
    });
    Protocol::recv_free_live_music_insert_r +=
        [](const auto& push) { AddRange(g_list, ToList(MusicDataExt::ToWithMst(Held(push.music_list)))); };
    Protocol::recv_free_live_music_update_r +=
        [](const auto& push) { OnRecvFreeLiveMusicUpdate(push.music_list); };
}

} // namespace MngMusicData

namespace MngStageData {

static PtrList<StageData> g_list;

const PtrList<StageData>& List() {
    return g_list;
}

void Clear() {
    g_list.clear();
}

void RegisterNotify() {
    OnLoadDataShared(
        [](const Ptr<LoadDataP>& data) { g_list = ToWithMst<StageData>(PartsOf(data, data->stage_list)); });
    Protocol::recv_free_live_stage_insert_r +=
        [](const auto& push) { AddRange(g_list, ToWithMst<StageData>(push.stage_list)); };
}

} // namespace MngStageData

namespace MngStoryData {

static PtrList<StoryData> g_list;

/// Once, when the manager is first used: a story's new mark changes the footer's album mark.
static void SubscribeOnce() {
    // A function-local static is initialised on the first call only, so the handler is added once
    // however often this runs, and the token is kept until the program ends.
    [[maybe_unused]] static const EventToken token = StoryData::mChanged += OnChanged;
}

void OnChanged() {
    PlayerEvents::OnAlbumDataChanged();
}

// Shared by the load and the insert push. The event comes after the list has grown, so a handler
// that asks `KelmUtils::IsNewAlbum` already counts the new stories. It is raised for an empty
// batch too.
static void Append(const PtrList<StoryData>& stories) {
    SubscribeOnce();
    AddRange(g_list, stories);
    OnChanged();
}

void OnRecvAlbumStoryInsert(const kelm::List<StoryDataP>& stories) {
    Append(ToWithMst<StoryData>(stories));
}

const PtrList<StoryData>& List() {
    SubscribeOnce();
    return g_list;
}

void Clear() {
    SubscribeOnce();
    g_list.clear();
}

void RegisterNotify() {
    SubscribeOnce();
    OnLoadDataShared([](const Ptr<LoadDataP>& data) {
        // Emptied directly and refilled through `Append`, so that listeners hear one event, with
        // the new list in place.
        g_list.clear();
        Append(ToWithMst<StoryData>(PartsOf(data, data->story_list)));
    });
    KELM_ON_BOTH_LINKS(recv_album_story_insert_r,
                       [](const auto& push) { OnRecvAlbumStoryInsert(push.story_list); });
}

} // namespace MngStoryData

namespace MngTopicData {

static PtrList<TopicData> g_list;

/// Once, when the manager is first used: a topic's new mark changes the footer's album mark.
static void SubscribeOnce() {
    [[maybe_unused]] static const EventToken token = TopicData::mChanged +=
        [] { PlayerEvents::OnAlbumDataChanged(); };
}

static void Append(const PtrList<TopicData>& topics) {
    SubscribeOnce();
    AddRange(g_list, topics);
    PlayerEvents::OnAlbumDataChanged();
}

const PtrList<TopicData>& List() {
    SubscribeOnce();
    return g_list;
}

// Only a topic that is not yet held is sent; a held one completes at once without a request. The
// list is not changed here: the new record comes with `recv_album_topic_insert_r`.
void SendAlbumTopicRegist(const TopicMst& topic, Action<> onCompleted) {
    SubscribeOnce();
    if (FindAtId(g_list, topic.TopicId())) return onCompleted();
    Protocol::send_album_topic_regist(topic.TopicId(), onCompleted);
}

void Play(Action<> onCompleted) {
    SubscribeOnce();
    // Drawn from the whole master table, not from the player's own topics, so a topic not held
    // before can come up.
    const Ptr<TopicMst> topic = ElementAtRandom(TopicTable::List());
    if (!topic) return onCompleted();
    // The topic is registered first and shown when that completes. The lambda holds its own copy
    // of the pointer, which keeps the topic at hand until then.
    SendAlbumTopicRegist(*topic, [=] { PlayerHooks::Show(PlayerHooks::PlayTopic, topic, onCompleted); });
}

void Stop(Action<> onCompleted) {
    SubscribeOnce();
    // The hook may be unset. Completing at once then lets a caller that waits for the stop go on.
    if (!PlayerHooks::StopTopic) return onCompleted();
    PlayerHooks::StopTopic(onCompleted);
}

void Clear() {
    SubscribeOnce();
    g_list.clear();
}

void RegisterNotify() {
    SubscribeOnce();
    OnLoadDataShared([](const Ptr<LoadDataP>& data) {
        Clear();
        Append(ToWithMst<TopicData>(PartsOf(data, data->topic_list)));
    });
    Protocol::recv_album_topic_insert_r +=
        [](const auto& push) { Append(ToWithMst<TopicData>(push.topic_list)); };
}

} // namespace MngTopicData

// A story counts only if it is both `IsChara` and new: with one new story that is not `IsChara`,
// no unplayed memorial and no new topic, the answer is false. Album cards, songs and stages have
// no say. Reading the story list also runs that manager's one-time subscription.
bool KelmUtils::IsNewAlbum() {
    return Any(MngStoryData::List(),
               [](const Ptr<StoryData>& story) { return story->IsChara() && story->IsNew(); }) ||
           Any(MngCardMemorialData::List(), &CardMemorialData::IsNotPlay) ||
           kelm::IsNew(MngTopicData::List());
}

} // namespace kelm
