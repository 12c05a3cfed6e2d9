#pragma once

#include "core/enums/rank.h"
#include "protocol/records/social_records.h"
#include "userdata/cards/card_data.h"
#include "userdata/player/multi_data.h"
#include "userdata/player/title_data.h"

namespace kelm {

/// A producer's public profile.
class PlayerSummaryData : public Wrapper<PlayerSummaryDataP> {
public:
    /// Resolves the title and shortens the comment once, as the record stands now.
    explicit PlayerSummaryData(const PlayerSummaryDataP& data);
    u64 UserId() const { return m_data.user_id; }
    const string& PlayerId() const { return m_data.player_id; }
    const string& Name() const { return m_data.name; }
    u16 Level() const { return m_data.level; }
    u32 FavoriteCharaId() const { return m_data.favorite_chara_id; }
    u64 TotalFan() const { return m_data.total_fan; }
    u32 TotalParam() const { return m_data.total_param; }
    RANK DeckRank() const;
    u32 TitleId() const { return m_data.title_id; }
    /// Never null: an unknown title shows the first one, and an empty table an empty row.
    const Ptr<kelm::TitleMst>& TitleMst() const { return m_titleMst; }
    const string& FreeComment() const { return m_data.free_comment; }
    /// Whole up to 15 characters; longer, its first 15 trimmed and "...".
    const string& FreeCommentShrink() const { return m_freeCommentShrink; }
    const Ptr<kelm::MultiCoopData>& MultiCoopData() const { return m_multiCoopData; }
    const Ptr<kelm::MultiBattleData>& MultiBattleData() const { return m_multiBattleData; }

private:
    Ptr<kelm::TitleMst> m_titleMst;
    string m_freeCommentShrink;
    Ptr<kelm::MultiCoopData> m_multiCoopData;
    Ptr<kelm::MultiBattleData> m_multiBattleData;
};

/// Another player as lists show her: profile, chosen card and last visit.
class UserSummaryData {
public:
    explicit UserSummaryData(const UserSummaryDataP& data);

    const Ptr<kelm::PlayerSummaryData>& PlayerSummaryData() const { return m_player; }
    KELM_FORWARD(*m_player, UserId, PlayerId, Name, FavoriteCharaId, TitleMst, FreeComment, FreeCommentShrink,
                 MultiCoopData, MultiBattleData, TotalFan, TotalParam, DeckRank)
    u16 PlayerLevel() const { return m_player->Level(); }
    /// A support card: its parameters are the server's.
    const Ptr<kelm::CardData>& CardData() const { return m_card; }
    u32 LastPlayTimeUt() const { return m_lastPlayTime; }
    /// As it read when the list arrived, so that the rows of one list agree.
    const string& LastPlayTimeText() const { return m_lastPlayTimeText; }

private:
    Ptr<kelm::PlayerSummaryData> m_player;
    Ptr<kelm::CardData> m_card;
    u32 m_lastPlayTime;
    string m_lastPlayTimeText;
};

} // namespace kelm
