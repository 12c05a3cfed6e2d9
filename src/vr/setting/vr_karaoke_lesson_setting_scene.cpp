/*
 * Offers a karaoke lesson whose song is fixed by the card's character, so there is a card to look
 * at but no song to pick. Loading looks up the character's lesson row, then the song that the row
 * names, and both stay as they are while the scene lives. The base class runs the start chain from
 * OK and ends in MoveToLesson, which opens the lesson with a dressed copy of the card.
 */
#include "content/sound/bgm_player.h"
#include "doors/vr_lesson_scenes.h"
#include "master/charas/chara.h"
#include "master/live/music.h"
#include "master/vr/vr.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/icons/card_icon.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "vr/setting/vr_lesson_setting_scene.h"
#include "vr/start/start_dialogs.h"
#include "vr/start/vr_ready_ui.h"

namespace kelm::vr {

/// The card and the song that her idol sings in karaoke.
class VrKaraokeLessonSettingScene : public VrLessonSettingSceneBase {
protected:
    void DoLoadContent(Action<> onCompleted) override {
        PlayEntry(*m_slideUI);
        // Without a card from the opener, the deck's centre card is used.
        TakeData(VrKaraokeLessonSettingDoor::door, [] { return MngDeckData::CenterCardData(); });
        m_vrMst = VrKaraokeLessonSceneTable::FindAtCharaId(m_cardData->CharaId());
        // Id 0 stands in for a character without a row, so the lookup is made either way and the
        // result is tested for null wherever it is used.
        m_musicMst = MusicTable::FindAtMusicId(m_vrMst ? m_vrMst->MusicId() : 0);
        RegisterBaseEvent(false);
        UpdateDisp();
        onCompleted();
    }

    /// An idol without a karaoke song has no lesson to offer, so OK is greyed.
    void UpdateDisp() override {
        VrLessonSettingSceneBase::UpdateDisp();
        m_musicNameUI->SetText(SYSTEM_TEXT_ID::VR_KARAOKE_LESSON_SETTING_MUSIC_TITLE,
                               m_musicMst ? m_musicMst->MusicName() : string());
        m_warningLabelUI->SetText(SYSTEM_TEXT_ID::VR_KARAOKE_LESSON_SETTING_WARNING);
        // Both are needed: a row whose song is not found greys OK just as a missing row does.
        m_okButtonUI->SetGrayOut(!m_vrMst || !m_musicMst);
    }

    VR_MODE Mode() const override { return VR_MODE::KARAOKE_LESSON; }

    /// She sings in her karaoke outfit without accessories, on a copy, so the owned card keeps its own.
    void MoveToLesson(VR_CONTROL_MODE mode) override {
        if (!m_vrMst) return;
        // The copy is what the costume changes below are made on; applying them to m_cardData
        // would alter the card that this scene goes on showing after the lesson.
        const auto card = New<CardData>(*m_cardData);
        card->SetCostume(COSTUME_TYPE::BODY, m_cardData->CharaMst()->KaraokeCostumeBodyId());
        // Costume id 0 empties the slot.
        for (const COSTUME_TYPE type : {COSTUME_TYPE::HEAD, COSTUME_TYPE::FACE, COSTUME_TYPE::BACK})
            card->SetCostume(type, 0);
        BgmPlayer::Stop();
        // The row is passed instead of a song and a position, unlike in the dance lesson.
        VrKaraokeLessonDoor::LoadAdditiveWithFade(
            ShowOrHide(),
            {.m_ctrlMode = mode, .m_cardData = card, .m_vrMst = m_vrMst, .m_onBack = Weak(this, [this] {
                                                                             OnBackFromLesson();
                                                                         })});
    }

private:
    Ref<Label> m_warningLabelUI;
    KELM_MORE_FIELDS(VrLessonSettingSceneBase, m_warningLabelUI)

private:
    Ptr<VrKaraokeLessonSceneMst> m_vrMst;
    Ptr<MusicMst> m_musicMst;
};

KELM_COMPONENT(VrKaraokeLessonSettingScene)

} // namespace kelm::vr
