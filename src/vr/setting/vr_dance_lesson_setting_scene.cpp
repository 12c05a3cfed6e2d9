/*
 * Lets the player set up a dance lesson by card, costume, song and position, then opens it over
 * this screen. Song and position sit in two selectables whose change callbacks both redraw the
 * whole scene, so the code that sets them never draws by itself. The base class supplies the OK
 * and Back handling and calls back into UpdateDisp, Mode and MoveToLesson. The song list and the
 * costume edit open only after the panels have slid out, and slide them in again on return.
 */
#include "content/sound/bgm_player.h"
#include "core/list_helpers.h"
#include "core/selectable.h"
#include "doors/music_select_scene.h"
#include "doors/vr_lesson_scenes.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/radio_button.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/costume_icon.h"
#include "ui/slides/slide_ui.h"
#include "userdata/album/music_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_music_data.h"
#include "vr/setting/vr_lesson_setting_scene.h"
#include "vr/start/start_dialogs.h"
#include "vr/start/vr_ready_ui.h"

namespace kelm::vr {

/// The card, a song and one of the song's five standing places.
class VrDanceLessonSettingScene : public VrLessonSettingSceneBase {
public:
    /// The home music, as when coming back from the song list.
    static void PlayBgm() { BgmTypeExt::Play(BgmType::HOME); }

protected:
    void DoLoadContent(Action<> onCompleted) override {
        PlayEntry(*m_slideUI);
        m_iconUIList = m_costumeIconUIParent->GetComponentsInChildren<UICostumeIcon>(true);
        m_baseUIList = {m_bodyCostumeBaseUI, m_headCostumeBaseUI, m_faceCostumeBaseUI, m_backCostumeBaseUI};
        // The fallback runs only when the opener handed over no card. The base also remembers the
        // door, which it needs for the release at the end.
        TakeData(VrDanceLessonSettingDoor::door,
                 [] { return FirstOrDefault(MngCardData::List(), [](const auto&) { return true; }); });
        // Both starting values are set silently, as the single UpdateDisp at the end of loading
        // draws them. With an empty music list the song is null, which the rest of the class
        // allows for.
        m_selectedMusicData.SetValueWithoutCallback(
            FirstOrDefault(MngMusicData::List(), [](const auto&) { return true; }));
        m_selectedPositionIndex.SetValueWithoutCallback(0);
        // The default argument keeps the refresh after the card popup on, because this scene shows
        // costume slots that a change there can affect.
        RegisterBaseEvent();
        m_selectedMusicData.mChanged = m_selectedPositionIndex.mChanged =
            Weak(this, [this] { UpdateDisp(); });
        // Tapping the position that is already chosen changes nothing and so causes no redraw.
        m_positionRadioButtonUIList->mReleased =
            Weak(this, [this](int index) { m_selectedPositionIndex.SetValueIfNotEqual(index); });
        m_selectMusicButtonUI->mReleased = Weak(this, &VrDanceLessonSettingScene::MoveToMusicSelect);
        m_selectCostumeButtonUI->mReleased = Weak(this, [this] {
            PreMove(Weak(this, [this] {
                OpenCostumeEdit(m_cardData, Weak(this, [this](bool isActive) { SetActive(isActive); }),
                                Weak(this, [this] { m_slideUI->PlaySlideIn(false); }),
                                Weak(this, [this] { UpdateDisp(); }));
            }));
        });
        UpdateDisp();
        onCompleted();
    }

    // Virtual, so the base class's own redraws, after the card popup and on return from the
    // lesson, arrive here too and include the slots, song and position.
    void UpdateDisp() override {
        ShowCostumeSlots(m_cardData, m_iconUIList, m_baseUIList);
        VrLessonSettingSceneBase::UpdateDisp();
        const Ptr<MusicData>& music = m_selectedMusicData.Value();
        m_musicNameUI->SetText(music ? music->MusicName() : string());
        m_positionRadioButtonUIList->SetIsSelected(m_selectedPositionIndex);
        // A lesson needs a song, so OK is greyed while there is none; MoveToLesson checks the same
        // condition again before it uses the song.
        m_okButtonUI->SetGrayOut(!music);
    }

    VR_MODE Mode() const override { return VR_MODE::DANCE_LESSON; }

    void MoveToMusicSelect() {
        PreMove(Weak(this, [this] {
            // Choosing the song that is already selected leaves the value alone and triggers no
            // redraw; another one redraws through mChanged.
            const Action<Ptr<MusicData>> decide = Weak(
                this, [this](const Ptr<MusicData>& music) { m_selectedMusicData.SetValueIfNotEqual(music); });
            // Coming back only restarts the home music and slides the panels in; the choice itself
            // arrives through the other callback.
            const Action<> back = Weak(this, [this] {
                PlayBgm();
                m_slideUI->PlaySlideIn(false);
            });
            MusicSelectDoor::LoadAdditive(this, MngMusicData::List(), m_selectedMusicData.Value(), false,
                                          true, back, decide);
        }));
    }

    // Reached at the end of the start chain, with the control mode chosen there. The home music
    // stops before the lesson opens, and OnBackFromLesson starts it again.
    void MoveToLesson(VR_CONTROL_MODE mode) override {
        const Ptr<MusicData>& music = m_selectedMusicData.Value();
        if (!music) return;
        BgmPlayer::Stop();
        VrDanceLessonDoor::LoadAdditiveWithFade(ShowOrHide(),
                                                {.m_ctrlMode = mode,
                                                 .m_cardData = m_cardData,
                                                 .m_musicMst = music->Mst(),
                                                 .m_positionType = m_selectedPositionIndex.Value() + 1,
                                                 .m_onBack = Weak(this, [this] { OnBackFromLesson(); })});
    }

    void DoOnDestroy() override {
        // The base lets go of the door's record and the way back; the selectables belong to this
        // class and are disposed here.
        VrLessonSettingSceneBase::DoOnDestroy();
        m_selectedMusicData.Dispose();
        m_selectedPositionIndex.Dispose();
    }

private:
    Ref<UIButtonEvent> m_selectMusicButtonUI, m_selectCostumeButtonUI;
    Ref<RadioButtonUIList> m_positionRadioButtonUIList;
    Ref<SceneObject> m_costumeIconUIParent;
    Ref<SceneObject> m_bodyCostumeBaseUI, m_headCostumeBaseUI, m_faceCostumeBaseUI, m_backCostumeBaseUI;
    KELM_MORE_FIELDS(VrLessonSettingSceneBase, m_selectMusicButtonUI, m_selectCostumeButtonUI,
                     m_positionRadioButtonUIList, m_costumeIconUIParent, m_bodyCostumeBaseUI,
                     m_headCostumeBaseUI, m_faceCostumeBaseUI, m_backCostumeBaseUI)

private:
    List<Ref<UICostumeIcon>> m_iconUIList;
    List<Ref<SceneObject>> m_baseUIList;
    Selectable<Ptr<MusicData>> m_selectedMusicData;
    Selectable<int> m_selectedPositionIndex;
};

KELM_COMPONENT(VrDanceLessonSettingScene)

} // namespace kelm::vr
