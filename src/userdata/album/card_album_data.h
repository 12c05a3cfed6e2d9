#pragma once

#include "master/cards/card.h"
#include "master/cards/card_memorial.h"
#include "master/story/story.h"
#include "protocol/records/album_records.h"
#include "userdata/record.h"
#include "userdata/sort_data.h"

namespace kelm {

/// A card that the player has owned at some time.
class CardAlbumData : public SharedWrapper<CardAlbumDataP> {
public:
    using SharedWrapper::SharedWrapper;
    u32 Id() const { return m_data->card_id; }
    u32 CardId() const { return m_data->card_id; }
    bool IsAwaked() const { return m_data->awake_flag == 1; }
    bool IsNotAwaked() const { return !IsAwaked(); }
    /// Null for an unknown card. Looked up on first use and kept once found.
    Ptr<CardMst> Mst() const;

private:
    mutable Ptr<CardMst> m_mst;
};

namespace CardAlbumDataExt {
/// One entry per record, made anew on each call.
inline PtrList<CardAlbumData> ToWithMst(const List<CardAlbumDataP>& records) {
    return kelm::ToWithMst<CardAlbumData>(records);
}
} // namespace CardAlbumDataExt

/// An unlocked story of a card. Its memorial and story rows are looked up once, when it is built; they are
/// null when the tables lack them.
class CardMemorialData : public SharedWrapper<CardMemorialDataP> {
public:
    explicit CardMemorialData(const CardMemorialDataP& data);
    /// Over the payload handed in, such as a login's own record.
    explicit CardMemorialData(Ptr<CardMemorialDataP> data);

    u32 CardId() const { return m_data->card_id; }
    u32 MemorialId() const { return m_data->memorial_id; }
    bool IsPlay() const { return m_data->play_flag == 1; }
    bool IsNotPlay() const { return !IsPlay(); }
    /// Marks it as watched; sends nothing.
    void Play() { m_data->play_flag = 1; }

    const Ptr<CardMemorialMst>& Mst() const { return m_mst; }
    KELM_FORWARD(OrEmpty(m_mst), StoryId, CardMemorialTerms, TermsValue)
    const Ptr<kelm::StoryMst>& StoryMst() const { return m_storyMst; }
    /// The card's row, looked up on first use and kept once found.
    Ptr<kelm::CardMst> CardMst() const;
    KELM_FORWARD(OrEmpty(CardMst()), CharaId)

private:
    Ptr<CardMemorialMst> m_mst;
    Ptr<kelm::StoryMst> m_storyMst;
    mutable Ptr<kelm::CardMst> m_cardMst;
};

namespace CardMemorialDataExt {
/// One memorial for each record, in order, made anew by every walk. Each shares its record with the list, so
/// `Play` marks the list's own record.
inline auto ToWithMst(const PtrList<CardMemorialDataP>& records) {
    return ToWithMstOnDemand<CardMemorialData>(records);
}
/// The first memorial of the card, or none.
Ptr<CardMemorialData> FindAtCardId(const PtrList<CardMemorialData>& list, u32 cardId);
PtrList<CardMemorialData> FindAllAtCardId(const PtrList<CardMemorialData>& list, u32 cardId);
/// By the condition of the memorial's master row; a memorial without a row has none.
Ptr<CardMemorialData> FindAtTerms(const PtrList<CardMemorialData>& list, CARD_MEMORIAL_TERMS terms);
PtrList<CardMemorialData> FindAllAtTerms(const PtrList<CardMemorialData>& list, CARD_MEMORIAL_TERMS terms);
} // namespace CardMemorialDataExt

KELM_ENUM(MEMORIAL_FILTER_FLAG, N, R, SR, SSR);
/// Memorials have one order, so the key has no values.
KELM_ENUM(MemorialSortType);
using MemorialSortData =
    SortData<MEMORIAL_FILTER_FLAG, MemorialSortType, MemorialSortType{}, Ascending, ShowsFilter>;

/// A cell of the memorial list: one card, plain or awakened.
struct MemorialData {
    MemorialData(Ptr<CardMst> cardMst, bool isAwaked);
    bool IsFilter(const List<MEMORIAL_FILTER_FLAG>& filterList) const;

    Ptr<CardMst> m_cardMst;
    bool m_isAwaked;
    /// The player has had the card in this form.
    bool m_isExist;
};

namespace MemorialDataExt {
/// The list as it is: memorials have no sort key.
inline PtrList<MemorialData> OrderByAtType(PtrList<MemorialData> list,
                                           [[maybe_unused]] MemorialSortType type) {
    return list;
}
PtrList<MemorialData> SortAtData(const PtrList<MemorialData>& list, const MemorialSortData& data);
} // namespace MemorialDataExt

} // namespace kelm
