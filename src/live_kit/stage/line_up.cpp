/*
 * Builds the idols' model parameters for a live from the player's cards and the song. CreateLineUp
 * walks the cards and calls the maker it is given, for which either function here fits. The
 * convert functions then adjust a finished list: they share out the first idol's costume or
 * replace repeated characters. They change the parameter objects passed in, not copies of them.
 */
#include "live_kit/stage/line_up.h"

#include "core/random_utils.h"
#include "master/cards/costume.h"
#include "master/charas/chara.h"
#include "master/live/music.h"
#include "userdata/cards/card_data.h"

namespace kelm::LiveThreeDSceneUtils {
namespace {

// The body ignores the card's visibility setting and falls back to model 1, since an idol needs
// one. Other parts that are hidden or have no costume row give 0.
u32 ModelIdOf(const CardData& card, COSTUME_TYPE part) {
    const bool isBody = part == COSTUME_TYPE::BODY;
    const Ptr<CostumeMst> row = CostumeTable::FindAtCostumeId(card.GetCostumeId(part));
    if (row && (isBody || card.IsVisibleCostume(part))) return row->ModelId();
    return isBody ? 1 : 0;
}

} // namespace

Ptr<IdolModelCreateParameter> CreateIdolModelParam(u32 positionId, const CardData& card,
                                                   const MusicMst& music) {
    // Positions count from 1 and the song's slots from 0. Position 0 must not be passed, as the
    // unsigned subtraction would wrap around.
    const u32 slot = positionId - 1;
    const auto idol =
        New<IdolModelCreateParameter>(positionId, IdolModelMode::Live, card, music.GetStandingPosition(slot),
                                      music.GetStandingRotation(slot), music.MusicId());
    idol->SetHoldingModel(music.GetHoldingModelId(slot));
    return idol;
}

Ptr<IdolModelCreateParameter> ForceCreateIdolModelParam(u32 positionId, const CardData& card,
                                                        const MusicMst& music) {
    using enum COSTUME_TYPE;
    const u32 slot = positionId - 1;
    const auto idol = New<IdolModelCreateParameter>(positionId, IdolModelMode::Live, card.CharaMst(),
                                                    music.GetStandingPosition(slot), ModelIdOf(card, BODY),
                                                    ModelIdOf(card, HEAD), ModelIdOf(card, FACE),
                                                    ModelIdOf(card, BACK), music.MusicId());
    idol->SetHoldingModel(music.GetHoldingModelId(slot));
    return idol;
}

IdolParameterList ConvertIdolModelParam(IdolParameterList idols, POSITION_TYPE) {
    return idols;
}

IdolParameterList ConvertIdolModelParamForTenIdolLive(IdolParameterList idols, POSITION_TYPE) {
    for (const auto& idol : idols) idol->DisableSupporterOrEnemy();
    return CopyCenterCostumeSettingsToOthers(std::move(idols));
}

IdolParameterList CopyCenterCostumeSettingsToOthers(IdolParameterList idols) {
    // The source is whoever stands first in the list, whatever the position id. An empty list
    // never enters the loop, so idols[0] is not read.
    for (int i = 1; i < idols.Count(); ++i) idols[i]->CopyCostumeAndAcc(*idols[0]);
    return idols;
}

List<u32> GetIdolCharaIdList() {
    return Select(CharaTable::FindAllAtMainFlag(1), &CharaMst::CharaId);
}

// The idol at myPosition keeps her character and the others give way. Say the main characters are
// 5, 7, 8 and 9, and positions 1 to 4 hold 5, 7, 5 and 7, with mine at 3. Free starts as 7, 8, 9.
// Position 1 must change and draws, say, 8; position 2 keeps 7; position 4 finds 7 taken and gets
// 9.
IdolParameterList ConvertDuplicateIdleModel(IdolParameterList idols, POSITION_TYPE myPosition) {
    const auto mine =
        Find(idols, [&](const auto& idol) { return idol->PositionId == static_cast<u32>(myPosition); });
    List<u32> free = GetIdolCharaIdList();
    // Reserved before the loop, so that an idol earlier in the list can neither keep nor draw this
    // character.
    if (mine) std::erase(free, mine->CharaId);

    IdolParameterList lineUp;
    for (const auto& idol : idols) {
        if (idol != mine && IndexOf(free, idol->CharaId) < 0) {
            // With no character left to draw, the idol is dropped, so the result can be shorter
            // than the input.
            if (free.empty()) continue;
            const u32 charaId = ElementAtRandom(free);
            const Ptr<CharaMst> chara = charaId != 0 ? CharaTable::FindAtCharaId(charaId) : nullptr;
            if (!chara) continue;
            idol->ChangeCharacter(chara);
        }
        // Strikes out the character whether kept or drawn, so that no later idol gets it too.
        std::erase(free, idol->CharaId);
        lineUp.push_back(idol);
    }
    return OrderBy(lineUp, &IdolModelCreateParameter::PositionId);
}

IdolParameterList CreateLineUp(const List<Ptr<CardData>>& cards, const MusicMst& music, bool isHideBackDancer,
                               CreateIdolModelParamMethod create) {
    IdolParameterList idols;
    for (int i = 0; i < cards.Count(); ++i) {
        // Skipped entries leave gaps: if the second card is missing, the third still gets position
        // 3, which keeps it at its own slot in the song. A setting list shorter than the cards
        // hides nobody beyond its end.
        if (!cards[i] || (isHideBackDancer && ElementAtOrDefault(music.BackDancerSetting(), i) == 1))
            continue;
        if (const auto idol = create(i + 1, *cards[i], music)) idols.push_back(idol);
    }
    return idols;
}

} // namespace kelm::LiveThreeDSceneUtils
