#pragma once

#include "userdata/cards/card_data.h"

namespace kelm {

/// Another player's card in a live. Its costumes and abilities are made up from their ids, since the local
/// player need not own them; its parameters follow the formula of an own card.
class BattleCardData final : public CardDataBase {
public:
    /// `isFinished`: the record holds a stored unit's finished parameters, as the server sends them, and not
    /// additions.
    explicit BattleCardData(const CardDataP& data, bool isFinished = false)
        : CardDataBase(data, isFinished) {}
    explicit BattleCardData(u32 cardId) : BattleCardData(CreateCardDataP(cardId)) {}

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
    explicit CoopAbilityData(Ptr<kelm::CardData> card) : m_card(std::move(card)) {}

    const Ptr<kelm::CardData>& CardData() const { return m_card; }
    List<u32> IdList() const { return m_card->AbilityIdList(); }
    PtrList<AbilityData> AbilityList() const override;
    /// At level 1, for the card's idol, whether or not the viewer has it.
    Ptr<AbilityData> CreateAbilityData(u32 id) const;
    PtrList<AbilityMst> MstList() const;

private:
    Ptr<kelm::CardData> m_card;
};

/// The costumes of a room member's card, for the costume list widgets.
class CoopCostumeData final : public IGetCostumeData {
public:
    explicit CoopCostumeData(Ptr<kelm::CardData> card) : m_card(std::move(card)) {}

    const Ptr<kelm::CardData>& CardData() const { return m_card; }
    bool IsValid() const { return kelm::IsValid(m_card); }
    u32 CostumeBodyID() const { return m_card->CostumeBodyId(); }
    u32 CostumeHeadID() const { return m_card->CostumeHeadId(); }
    u32 CostumeFaceID() const { return m_card->CostumeFaceId(); }
    u32 CostumeBackID() const { return m_card->CostumeBackId(); }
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
    Ptr<kelm::CardData> m_card;
};

} // namespace kelm
