#pragma once

#include "userdata/decks/deck_data.h"

#include <ranges>

namespace kelm {

/// The outfit saved for one position, over the record handed in: a change to it shows here.
class DeckCostumeData final : public SharedWrapper<DeckCostumeDataP>, public IGetCostumeData {
public:
    explicit DeckCostumeData(u32 charaId = 0, const DeckCostumeDataP& data = {})
        : DeckCostumeData(charaId, New<DeckCostumeDataP>(data)) {}
    DeckCostumeData(u32 charaId, Ptr<DeckCostumeDataP> data)
        : SharedWrapper(std::move(data)), m_charaId(charaId) {}
    /// Null for a type other than `BODY` to `BACK`.
    Ptr<CostumeData> GetCostumeData(COSTUME_TYPE type) const override;
    Ptr<CostumeData> BodyCostumeData() const { return CostumeBodyData(); }
    Ptr<CostumeData> HeadCostumeData() const { return CostumeHeadData(); }
    Ptr<CostumeData> FaceCostumeData() const { return CostumeFaceData(); }
    Ptr<CostumeData> BackCostumeData() const { return CostumeBackData(); }
    PtrList<CostumeData> CostumeList() const { return WornCostumeList(); }

private:
    u32 m_charaId;
};

/// The abilities saved for one position, over the id list handed in: a change to it shows here.
class DeckAbilityData final : public IGetAbilityData {
public:
    DeckAbilityData(u32 charaId, List<u32> abilityIdList)
        : DeckAbilityData(charaId, New<List<u32>>(std::move(abilityIdList))) {}
    DeckAbilityData(u32 charaId, Ptr<List<u32>> abilityIdList)
        : m_charaId(charaId), m_abilityidList(std::move(abilityIdList)) {}
    /// One entry for each id, null where the idol has not learnt that ability.
    PtrList<AbilityData> AbilityList() const override;

private:
    u32 m_charaId;
    Ptr<List<u32>> m_abilityidList;
};

/// A snapshot of the main deck in a numbered slot. One made invalid stands for an empty slot; one deleted
/// later keeps what it showed. The record is held by identity, so that a deck bound to another's record sees
/// the names given to it.
class SaveDeckData final : public IDeckData {
public:
    /// A valid deck over an empty record.
    SaveDeckData() : SaveDeckData(SaveDeckDataP{}) {}
    explicit SaveDeckData(SaveDeckDataP data, bool isInvalid = false) : m_isInvalid(isInvalid) {
        Set(std::move(data));
    }
    /// A valid deck over that very record.
    explicit SaveDeckData(Ptr<SaveDeckDataP> data) : m_isInvalid(false) { Set(std::move(data)); }
    /// A valid deck over a copy of the other's record.
    SaveDeckData(const SaveDeckData& other) : SaveDeckData(other.Data()) {}
    SaveDeckData& operator=(const SaveDeckData&) = delete;

    const SaveDeckDataP& Data() const { return *m_data; }
    /// Takes the record; a valid deck also takes the outfit and abilities of the idols who stand in it now.
    void Set(SaveDeckDataP data) { Set(New<SaveDeckDataP>(std::move(data))); }
    /// The same with the other deck's record itself, not a copy of it.
    void Set(const SaveDeckData& other) { Set(other.m_data); }
    /// `Set`, and the slot is no longer empty.
    void SetDummyData(SaveDeckDataP data);

    bool IsValid() const { return !m_isInvalid; }
    bool IsInvalid() const { return m_isInvalid; }
    void Delete() { m_isInvalid = true; }

    /// From 1.
    u8 DeckNum() const { return m_data->deck_num; }
    const string& DeckName() const override { return m_data->deck_name; }
    void SetDeckName(string name) { m_data->deck_name = std::move(name); }
    const List<u64>& CardUniqIdList() const override { return m_data->card_uniqid_list; }
    const List<u64>& UnderCardUniqIdList() const override { return m_data->under_card_uniqid_list; }
    /// One per position; none in an empty slot that was never filled.
    const PtrList<DeckCostumeData>& DeckCostumeList() const { return m_deckCostumeList; }
    const PtrList<DeckAbilityData>& DeckAbilityList() const { return m_deckAbilityList; }

private:
    void Set(Ptr<SaveDeckDataP> data);
    void BuildPositions();

    Ptr<SaveDeckDataP> m_data;
    bool m_isInvalid;
    PtrList<DeckCostumeData> m_deckCostumeList;
    PtrList<DeckAbilityData> m_deckAbilityList;
};

namespace SaveDeckDataExt {

/// The outfits of the five positions, in position order.
List<DeckCostumeDataP> GetCostumeList(const SaveDeckDataP& data);
/// The ability ids of the five positions, in position order.
List<List<u32>> GetAbilityIdList(const SaveDeckDataP& data);
/// A new valid deck for each record, in order, made as the walk reaches it.
inline auto ToWithMst(const List<SaveDeckDataP>& data) {
    return data |
           std::views::transform([](const SaveDeckDataP& record) { return New<SaveDeckData>(record); });
}
Ptr<SaveDeckData> FindAtDeckNum(const PtrList<SaveDeckData>& decks, u8 deckNum);
/// -1 if it is not there.
int FindIndexAtDeckNum(const PtrList<SaveDeckData>& decks, u8 deckNum);
/// The cards alone, under an empty name.
MainDeckDataP ToMainDeckDataP(const SaveDeckDataP& data);
inline MainDeckDataP ToMainDeckDataP(const SaveDeckData& deck) {
    return ToMainDeckDataP(deck.Data());
}

} // namespace SaveDeckDataExt

inline namespace CardDataExt {
/// The four costume ids that the card wears.
DeckCostumeDataP ToDeckCostumeDataP(const CardDataP& card);
DeckCostumeDataP ToDeckCostumeDataP(const CardData& card);
} // namespace CardDataExt

/// The name of a unit saved into a slot, until the player gives it another.
inline constexpr string_view DEFAULT_SAVE_DECK_NAME = "Unit";

/// What saving `deck` into a slot gives when there is no server to do it: a unit of the default name.
SaveDeckDataP CreateSaveDeckDataP(u8 deckNum, const IDeckData& deck);
/// The same from the records: the outfit and abilities of the main cards among `cards`, by position.
SaveDeckDataP CreateSaveDeckDataP(u8 deckNum, const MainDeckDataP& deck, const List<CardDataP>& cards);

} // namespace kelm
