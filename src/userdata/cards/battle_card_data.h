#pragma once

#include "userdata/cards/card_data.h"

namespace kelm {

/// Another player's card in a live. Its costumes and abilities are made up from their ids, since the local
/// player need not own them; its parameters always follow the formula of an own card, so its record holds
/// the sphere additions and not the grown values.
class BattleCardData final : public CardDataBase {
public:
    /// Wraps the record given, shared: whoever holds it sees what later pushes do to it.
    explicit BattleCardData(Ptr<CardDataP> data) : CardDataBase(std::move(data), false) {}
    /// Over a record of its own.
    explicit BattleCardData(const CardDataP& data) : BattleCardData(New<CardDataP>(data)) {}
    explicit BattleCardData(u32 cardId) : BattleCardData(CreateCardDataP(cardId)) {}
    BattleCardData(const BattleCardData& other) : BattleCardData(other.Data()) {}
    BattleCardData& operator=(const BattleCardData&) = delete;
    /// Stands for "no card" where null will not do: an own card over an empty record, neither lent nor a
    /// reward, and not the owned cards' placeholder.
    static const Ptr<kelm::CardData>& DUMMY();

    using CardDataBase::Set;
    /// Holds the other card's record itself, not a copy, and takes its rows.
    void Set(const BattleCardData& other) { SetShared(other); }

    /// A bare part gives a costume of id 0; a value that is no part gives none.
    Ptr<CostumeData> GetCostumeData(COSTUME_TYPE type) const override;
    /// For this card's idol, with no experience.
    Ptr<CostumeData> GetCostumeData(u32 costumeId) const;
    /// At level 1; null for an unknown ability.
    Ptr<AbilityData> GetAbilityData(u32 abilityId) const;
    PtrList<AbilityData> AbilityList() const override;
    Ptr<kelm::CharaData> CharaData() const override;
    /// An idol of whom nothing is known but the id.
    static Ptr<kelm::CharaData> GetCharaDate(u32 charaId);
};

/// The abilities of a room member's card, for the ability list widgets. Empty slots are left out.
class CoopAbilityData final : public IGetAbilityData {
public:
    explicit CoopAbilityData(Ptr<kelm::CardData> card) : m_cardData(std::move(card)) {}

    const Ptr<kelm::CardData>& CardData() const { return m_cardData; }
    List<u32> IdList() const { return m_cardData->AbilityIdList(); }
    PtrList<AbilityData> AbilityList() const override;
    /// At level 1, for the card's idol, whether or not the viewer has it.
    Ptr<AbilityData> CreateAbilityData(u32 id) const;
    PtrList<AbilityMst> MstList() const;

private:
    Ptr<kelm::CardData> m_cardData;
};

/// The costumes of a room member's card, for the costume list widgets.
class CoopCostumeData final : public IGetCostumeData {
public:
    explicit CoopCostumeData(Ptr<kelm::CardData> card) : m_data(std::move(card)) {}

    const Ptr<kelm::CardData>& CardData() const { return m_data; }
    bool IsValid() const { return kelm::IsValid(m_data); }
    u32 CostumeBodyID() const { return m_data->CostumeBodyId(); }
    u32 CostumeHeadID() const { return m_data->CostumeHeadId(); }
    u32 CostumeFaceID() const { return m_data->CostumeFaceId(); }
    u32 CostumeBackID() const { return m_data->CostumeBackId(); }
    /// For the card's idol, with no experience; id 0 still gives one.
    Ptr<CostumeData> CreateCostumeData(u32 id) const;
    Ptr<CostumeData> CostumeBody() const { return CreateCostumeData(CostumeBodyID()); }
    Ptr<CostumeData> CostumeHead() const { return CreateCostumeData(CostumeHeadID()); }
    Ptr<CostumeData> CostumeFace() const { return CreateCostumeData(CostumeFaceID()); }
    Ptr<CostumeData> CostumeBack() const { return CreateCostumeData(CostumeBackID()); }
    /// Body, head, face, back: always four.
    PtrList<CostumeData> List() const { return WornCostumeList(); }
    /// A bare part gives a costume of id 0; a value that is no part gives none.
    Ptr<CostumeData> GetCostumeData(COSTUME_TYPE type) const override;

private:
    Ptr<kelm::CardData> m_data;
};

} // namespace kelm
