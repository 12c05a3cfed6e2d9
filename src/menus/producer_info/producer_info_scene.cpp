/*
 * Shows the player's profile page and runs its edits. Loading takes the back action from the door,
 * remembers the current favourite idol and wires the buttons, and UpdateDisp fills the widgets
 * from the player, deck and battle data. A decided name or comment goes from its dialog to a task
 * that sends it, closes the dialog, reports the change and then has the page redrawn. The
 * favourite idol has a similar chain that begins with the choice itself. Leaving first rebuilds
 * the 3D background when the idol has changed, and a static flag marks that time as busy.
 */
#include "doors/producer_info_scene.h"

#include "base/object.h"
#include "core/task.h"
#include "doors/costume_edit_scene.h"
#include "doors/sub_menu_scene.h"
#include "doors/title_edit_scene.h"
#include "master/charas/chara.h"
#include "menu_kit/player_top/deck_rank_ui.h"
#include "menu_kit/slide_menu_scene.h"
#include "menus/producer_info/profile_dialogs.h"
#include "model3d/background/three_d_background_scene.h"
#include "protocol/messages/player.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/icons/title_icon.h"
#include "ui/images/card_image.h"
#include "ui/popups/card_detail.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "ui/text/sprite_number.h"
#include "userdata/managers/copy_player_id_task.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_title_data.h"

namespace kelm {

namespace producer_info {

/// Sends a changed line of the profile, closes its dialog and says so. The same text as before is not sent.
/// The chain is built on the first run and replayed from its first step.
class ChangeTextTask : public Object {
public:
    virtual ~ChangeTextTask() = default;

    // The text is stored before the chain starts, because the steps read it through NewText() and
    // capture no text of their own. That lets one built chain serve later runs with other texts.
    // The completion action belongs to a single run, so it goes to the chain's Play instead.
    void Play(const string& text, Action<> onCompleted) {
        NewText() = text;
        // exchange returns the old flag, so Build runs on the first call only. A second Build
        // would append Send, Close and Report again, and a run would go through them twice.
        if (!std::exchange(m_isBuilt, true)) Build();
        m_task.Play(std::move(onCompleted));
    }

protected:
    // A reference to the subclass's own string: Play writes the new text through it, and the steps
    // read it back.
    virtual string& NewText() = 0;
    virtual Ref<ChangeTextUI> TextUI() const = 0;
    // Asked for when the Send step runs, so the comparison uses the value saved at that moment.
    virtual const string& Current() const = 0;
    virtual void Send(Action<> next) = 0;
    virtual string Message() = 0;

private:
    void Build() {
        m_task.Add("Send", Weak(this, [this](Action<> next) {
                       // Unchanged text skips only the request; the dialog still closes and the
                       // report still appears. With "Aki" saved, "Aki" goes straight to next,
                       // while "Aki2" passes through Send.
                       NewText() == Current() ? next() : Send(std::move(next));
                   }));
        // The dialog receives next as its closing callback, so the report waits for the dialog to
        // call it.
        m_task.Add("Close", Weak(this, [this](Action<> next) { TextUI()->Close(std::move(next)); }));
        m_task.Add("Report", Weak(this, [this](Action<> next) {
                       // The message is built here, after the send, from the text still held by
                       // the subclass.
                       InfoBarUI::Open(Message());
                       next();
                   }));
    }

    bool m_isBuilt = false;
    SingleTaskReusable m_task;
};

/// Its dialog is bound by the scene's layout.
class ChangeNameTask : public ChangeTextTask {
private:
    string& NewText() override { return m_newName; }
    Ref<ChangeTextUI> TextUI() const override { return m_changeNameUI; }
    const string& Current() const override { return MngPlayerData::Name(); }
    void Send(Action<> next) override { MngPlayerData::SendPlayerUpdateName(m_newName, std::move(next)); }
    string Message() override {
        return FormatWith(SYSTEM_TEXT_ID::PRODUCER_INFO_CHANGE_NAME_COMPLETE_MESSAGE, m_newName);
    }

    Ref<ChangeNameUI> m_changeNameUI;
    // Has to keep its value for the whole run, since the request and the message both read it.
    string m_newName;
    KELM_FIELDS(m_changeNameUI)
};

/// Its dialog is bound by the scene's layout.
class ChangeCommentTask : public ChangeTextTask {
private:
    string& NewText() override { return m_newComment; }
    Ref<ChangeTextUI> TextUI() const override { return m_changeCommentUI; }
    const string& Current() const override { return MngPlayerData::FreeComment(); }
    void Send(Action<> next) override {
        MngPlayerData::SendPlayerUpdateFreeComment(m_newComment, std::move(next));
    }
    string Message() override {
        return ToText(SYSTEM_TEXT_ID::PRODUCER_INFO_CHANGE_COMMENT_COMPLETE_MESSAGE);
    }

    Ref<ChangeCommentUI> m_changeCommentUI;
    string m_newComment;
    KELM_FIELDS(m_changeCommentUI)
};

/// Chooses, sends, closes and reports a new favourite idol, and offers to dress her, over the scene's root.
/// The chain is built on the first run; a close of the choice ends a run, and the next starts it again. Its
/// dialog and the root are bound by the scene's layout.
class ChangeFavoriteCharaTask : public Object {
public:
    // The callback is kept in a field because the chain is built once, while each run may bring
    // another one; a captured callback would stay that of the first run.
    void Play(Action<> onUpdate) {
        m_onUpdate = std::move(onUpdate);
        if (!std::exchange(m_isBuilt, true)) Build();
        m_task.Play();
    }

private:
    void Build() {
        m_task.Add("Choose", Weak(this, [this](Action<> next) {
                       // The run waits here until an idol is chosen. The choice is stored before
                       // next is called, because the following steps read it from the field.
                       m_changeFavoriteCharaUI->Open(Weak(this, [this, next](const Ptr<CharaMst>& chara) {
                           m_newCharaMst = chara;
                           next();
                       }));
                   }));
        m_task.Add("Send", Weak(this, [this](Action<> next) {
                       // The idol who is already the favourite is not sent again: with id 7 saved,
                       // choosing 7 goes straight on to Close, while choosing 9 sends 9 first.
                       const u32 id = m_newCharaMst->CharaId();
                       id == MngPlayerData::FavoriteCharaId()
                           ? next()
                           : MngPlayerData::SendPlayerUpdateFavoriteChara(id, next);
                   }));
        m_task.Add("Close", Weak(this, [this](Action<> next) { m_changeFavoriteCharaUI->Close(next); }));
        // Comes before Report, so that the page is redrawn with the new idol before the question
        // about her costume opens.
        m_task.Add("Update", Weak(this, [this](Action<> next) {
                       m_onUpdate();
                       next();
                   }));
        m_task.Add("Report", Weak(this, [this](Action<> next) {
                       // Both answers lead to next: Cancel calls it directly, and OK hands it to
                       // the costume screen. The favourite's data is read when OK is tapped, which
                       // is after the send.
                       OpenOkCancel(
                           FormatMessage(DIALOG_TEXT_ID::PRODUCER_INFO_CHANGE_FAVORITE_CHARA_COMPLETE,
                                         m_newCharaMst->FullName()),
                           [root = m_root, next] {
                               CostumeEditDoor::LoadAdditiveByFavoriteCharaData(
                                   root, MngPlayerData::FavoriteCharaData(), next);
                           },
                           next);
                   }));
    }

    Ref<SceneObject> m_root;
    Ref<ChangeFavoriteCharaUI> m_changeFavoriteCharaUI;
    // Null until the first choice; Send and Report rely on Choose having set it.
    Ptr<CharaMst> m_newCharaMst;
    Action<> m_onUpdate;
    bool m_isBuilt = false;
    SingleTaskReusable m_task;
    KELM_FIELDS(m_root, m_changeFavoriteCharaUI)
};

// The page itself, with its widgets and its three edit tasks. It extends the base's way of leaving
// with the background rebuild.
class ProducerInfoScene : public SlideMenuSceneBase {
public:
    /// While leaving rebuilds the 3D background for a new favourite idol: the frame counts the game as busy.
    static bool IsRecreating() { return m_isRecreating; }
    /// For the return to the title.
    static void Clear() { m_isRecreating = false; }

private:
    void DoLoadContent(Action<> onCompleted) override {
        m_onBack = ProducerInfoDoor::door.Take().m_onBack;
        // Fetched before UpdateDisp, which draws it; later redraws use this same card.
        m_cardData = MngPlayerData::SupportCardData();
        // The idol at the time of loading, read before any edit can change her, for DoPreMove to
        // compare with.
        m_prevFavoriteCharaId = MngPlayerData::FavoriteCharaId();
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        MngTitleData::OpenNewTitleUI({});
        RegisterEvent();
        UpdateDisp();
        onCompleted();
    }

    void DoUnitTest() override {}

    void OnBackByDefault() override { SubMenuDoor::SendAndLoad(); }

    /// A new favourite idol stands in the 3D background from now on, which is rebuilt for her.
    void DoPreMove(Action<> onCompleted) override {
        // The short way needs both: the same idol as at loading and no rebuild asked for by the
        // background. Loaded with idol 7 and left with 7, the page moves on at once; left with 9,
        // it rebuilds first.
        if (MngPlayerData::FavoriteCharaId() == m_prevFavoriteCharaId &&
            !ThreeDBackgroundScene::IsNeedRecreate())
            return SlideMenuSceneBase::DoPreMove(std::move(onCompleted));
        // Raised before the rebuild starts and lowered in its callback, just before the base's own
        // step, so the busy state covers the rebuild alone.
        m_isRecreating = true;
        ThreeDBackgroundScene::Recreate();
        ThreeDBackgroundScene::SetType(ThreeDBackgroundType::HOME, true, Weak(this, [this, onCompleted] {
                                           m_isRecreating = false;
                                           SlideMenuSceneBase::DoPreMove(onCompleted);
                                       }));
    }

    void DoOnDestroy() override {
        ProducerInfoDoor::door.Release();
        m_onBack = {};
    }

    void RegisterEvent() {
        BindBackButton();
        // One redraw action, shared by the edits below and run after a change.
        const Action<> update = Weak(this, &ProducerInfoScene::UpdateDisp);
        // The scene opens the dialog through its own reference and the task closes it through
        // another, so the layout must bind both to the same dialog.
        m_changeNameButtonUI->mReleased = Weak(this, [this, update] {
            m_changeNameUI->Open(MngPlayerData::Name(), Weak(this, [this, update](const string& name) {
                                     m_changeNameTask.Play(name, update);
                                 }));
        });
        const Action<> changeComment = Weak(this, [this, update] {
            m_changeCommentUI->Open(MngPlayerData::FreeComment(),
                                    Weak(this, [this, update](const string& comment) {
                                        m_changeCommentTask.Play(comment, update);
                                    }));
        });
        // The comment's background and its button open the same dialog.
        m_commentBaseUI->mReleased = m_changeCommentButtonUI->mReleased = changeComment;
        m_changeFavoriteButtonUI->mReleased =
            Weak(this, [this, update] { m_changeFavoriteCharaTask.Play(update); });
        m_changeTitleButtonUI->mReleased = Weak(this, [this, update] {
            // Goes through the leaving step first, so a newly chosen idol is in the background
            // before the title screen opens over this page.
            DoPreMove(Weak(this, [this, update] {
                TitleEditDoor::SendAndLoadAdditive(
                    this, Weak(this, [this] { m_slideUI->PlaySlideIn(false); }), update);
            }));
        });
        // Uses nothing of the scene, so it needs no weak binding.
        m_copyIdButtonUI->mReleased = [] { CopyPlayerIdTask::Play(); };
        m_cardImageUI->GetComponent<UIButtonEvent>()->mReleased = Weak(this, [this] {
            // The profile hides under whatever the popup opens (the card's costumes, say), so that its
            // card cannot open that screen a second time over the first.
            if (m_cardData) CardDetailUI::OpenFromCardData(m_cardData, {}, GetRoot());
        });
    }

    void UpdateDisp() {
        const PlayerDataP& player = MngPlayerData::Data();
        // With no support card the image is left as it is, and a tap on it does nothing.
        if (m_cardData) m_cardImageUI->SetDisp(m_cardData);
        m_nameLabelUI->SetText(player.name);
        m_favoriteCharaUI->SetText(SYSTEM_TEXT_ID::PRODUCER_INFO_FAVORITE_CHARA_FULLNAME,
                                   MngPlayerData::FavoriteCharaData()->Nickname());
        m_levelUI->SetValue(player.level);
        m_expLabelUI->SetText(MngPlayerData::NeedExp());
        m_deckRankUI.SetDisp(MngDeckData::MainDeckData());
        // The multiplayer pushes reach the wrappers, not the record.
        const Ptr<MultiBattleData>& battle = MngPlayerData::MultiBattleData();
        m_coopMultiWinUI->SetText(MngPlayerData::MultiCoopData()->Win());
        m_battleMultiWinUI->SetText(battle->Win());
        m_battleRankUI->SetText(battle->Rank());
        m_battlePointUI->SetText(battle->Point());
        m_totalFanLabelUI->SetText(player.total_fan);
        m_gameIdLabelUI->SetText(player.player_id);
        m_commentLabelUI->SetText(player.free_comment);
        m_titleIconUI->SetPlayerDisp();
        m_expGaugeUI->SetFillAmount(MngPlayerData::ExpAmount());
    }

    Ref<Label> m_nameLabelUI, m_favoriteCharaUI, m_expLabelUI, m_coopMultiWinUI, m_battleMultiWinUI,
        m_battleRankUI, m_battlePointUI, m_totalFanLabelUI, m_gameIdLabelUI, m_commentLabelUI;
    Ref<UICardImage> m_cardImageUI;
    Ref<UISpriteNumber> m_levelUI;
    DeckRankUI m_deckRankUI;
    Ref<UITitleIcon> m_titleIconUI;
    Ref<Sprite> m_expGaugeUI;
    Ref<UIButtonEvent> m_changeNameButtonUI, m_changeFavoriteButtonUI, m_changeTitleButtonUI,
        m_copyIdButtonUI, m_commentBaseUI, m_changeCommentButtonUI;
    Ref<ChangeNameUI> m_changeNameUI;
    Ref<ChangeCommentUI> m_changeCommentUI;
    Ref<ChangeFavoriteCharaUI> m_changeFavoriteCharaUI;
    // Members and not locals, because a run waits for dialogs and responses, and the built chains
    // are kept for the next tap.
    ChangeNameTask m_changeNameTask;
    ChangeCommentTask m_changeCommentTask;
    ChangeFavoriteCharaTask m_changeFavoriteCharaTask;
    u32 m_prevFavoriteCharaId = 0;
    Ptr<CardData> m_cardData;
    // Static, so it can be read without a scene and outlives one; only the rebuild's callback and
    // Clear lower it.
    static inline bool m_isRecreating = false;
    KELM_MORE_FIELDS(SlideMenuSceneBase, m_nameLabelUI, m_favoriteCharaUI, m_expLabelUI, m_coopMultiWinUI,
                     m_battleMultiWinUI, m_battleRankUI, m_battlePointUI, m_totalFanLabelUI, m_gameIdLabelUI,
                     m_commentLabelUI, m_cardImageUI, m_levelUI, m_deckRankUI, m_titleIconUI, m_expGaugeUI,
                     m_changeNameButtonUI, m_changeFavoriteButtonUI, m_changeTitleButtonUI, m_copyIdButtonUI,
                     m_commentBaseUI, m_changeCommentButtonUI, m_changeNameUI, m_changeCommentUI,
                     m_changeFavoriteCharaUI, m_changeNameTask, m_changeCommentTask,
                     m_changeFavoriteCharaTask)
};
KELM_COMPONENT(ProducerInfoScene)

} // namespace producer_info

// Both hooks are static functions, so they can be called while no profile page exists.
KELM_SCENE_STATE(ProducerInfoScene, .clear = producer_info::ProducerInfoScene::Clear,
                 .isLoading = producer_info::ProducerInfoScene::IsRecreating);

} // namespace kelm
