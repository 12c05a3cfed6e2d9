#pragma once

#include "protocol/message.h"
#include "protocol/records/album_records.h"

// The album of cards, memorials, stories and topics.
namespace kelm {

KELM_ITEM(album_card_insert_r, AlbumCardInsertR, 15000, "カードアルバム追加",
          (List<CardAlbumDataP>, card_album_list));
KELM_ITEM(album_card_update_r, AlbumCardUpdateR, 15002, "カードアルバム更新",
          (List<CardAlbumDataP>, card_album_list));
KELM_ITEM(album_card_memorial_insert_r, AlbumCardMemorialInsertR, 15001, "カードメモリアル追加",
          (List<CardMemorialDataP>, card_memorial_list));
KELM_ITEM(album_story_insert_r, AlbumStoryInsertR, 15012, "ストーリー追加", (List<StoryDataP>, story_list));
KELM_ITEM(album_topic_insert_r, AlbumTopicInsertR, 15013, "トピック追加", (List<TopicDataP>, topic_list));

KELM_REQUEST(album_card_memorial_play, AlbumCardMemorialPlay, 15020, "カードメモリアル再生", (u32, card_id),
             (u32, memorial_id));
KELM_REQUEST(album_story_play, AlbumStoryPlay, 15100, "ストーリー再生", (u32, story_id));
KELM_REQUEST(album_topic_regist, AlbumTopicRegist, 15200, "トピック登録", (u32, topic_id));
KELM_REQUEST(album_topic_view, AlbumTopicView, 15210, "トピック閲覧", (List<u32>, topic_id_list));

} // namespace kelm
