/*
 * Fills one side's display: a large picture loaded by path, a name with a row of small faces, and
 * the battle figures. UnitInfoUI passes its completion callback on to the picture component, and
 * sets name and faces without waiting for the load. When loads overlap, the path kept in the
 * picture component decides which of them may show its texture.
 */
#include "live/live_vs/unit_info_ui.h"

#include "content/bundles/loader.h"
#include "core/sequence.h"
#include "master/charas/chara.h"
#include "platform/render/texture.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "ui/idols/idol_face_ui.h"
#include "userdata/cards/card_interfaces.h"
#include "userdata/player/multi_data.h"

namespace kelm::versus {

KELM_COMPONENT(IdolVsImageUI)
KELM_COMPONENT(UnitInfoUI)
KELM_COMPONENT(BattleInfoUI)

namespace {

constexpr int UNIT_SIZE = 5;

} // namespace

void IdolVsImageUI::SetDisp(u32 charaId, Action<> onCompleted) {
    // The id is padded to three digits: 7 gives live_idol_face_007.png.
    const string path = fmt::format("Textures/Character/Live/live_idol_face_{:03}.png", charaId);
    if (path == m_path) return onCompleted();
    m_imageUI->SetTexture(nullptr);
    // Set before the load starts, because the handler compares its own path with this one.
    m_path = path;
    Loader::Load<Texture>(this, path, Weak(this, [this, path, onCompleted](const Ptr<Texture>& texture) {
                              // If B is requested while A loads, A's handler finds B's path here
                              // and leaves the picture alone, but still calls back so that A's
                              // caller is not left waiting.
                              if (path == m_path) m_imageUI->SetTexture(texture);
                              onCompleted();
                          }));
}

void IdolVsImageUI::SetDisp(const CharaMst& chara, Action<> onCompleted) {
    SetDisp(chara.CharaId(), std::move(onCompleted));
}

void UnitInfoUI::SetDisp(const UnitInfoUIData& data, Action<> onCompleted) {
    if (!std::exchange(m_isInit, true))
        m_faces = m_idolFaceUIParent->GetComponentsInChildren<IdolFaceUI>(true);

    if (data.m_centerCardData) {
        m_centerCharaImageUI->SetDisp(data.m_centerCardData->CharaId(), std::move(onCompleted));
    } else {
        onCompleted();
    }
    m_nameLabelUI->SetText(data.m_name);
    // The cards fill the faces from the end; an empty place among them has no face.
    const int missing = UNIT_SIZE - data.m_cardList.Count();
    for (int i = 0; i < m_faces.Count(); ++i) {
        // With three cards `missing` is 2: faces 0 and 1 are switched off, and faces 2 to 4 take
        // cards 0 to 2.
        const Ptr<ICardData> card = i < missing ? nullptr : ElementAtOrDefault(data.m_cardList, i - missing);
        m_faces[i]->SetActive(bool(card));
        if (card) m_faces[i]->SetDisp(card);
    }
}

void BattleInfoUI::SetDisp(const Ptr<MultiBattleData>& data) {
    SetActive(bool(data));
    if (!data) return;
    m_battleMultiWinUI->SetText(fmt::to_string(data->Win()));
    m_battleRankUI->SetText(fmt::to_string(data->Rank()));
    m_battlePointUI->SetText(fmt::to_string(data->Point()));
}

} // namespace kelm::versus
