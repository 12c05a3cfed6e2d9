/*
 * Queues the news, the login bonus, friend points, rankings, newly opened features and the like,
 * and shows them one after another. Play builds the chain from the visit's data; a step passes
 * next on to its dialog, or calls it at once when it has nothing to show. The news depends on
 * isFirst, which outlives the component, and the feature steps on tutorial flags.
 */
#include "menus/home/load_task.h"

#include "app/errors/local_error_dialog_scene.h"
#include "app/fade_manager.h"
#include "app/scene_loader.h"
#include "app/web/web_view_dialog_ui.h"
#include "content/sound/voice_player.h"
#include "core/kelm_utils.h"
#include "core/task.h"
#include "doors/login_bonus_scene.h"
#include "master/player/const.h"
#include "menus/home/arrival_dialogs.h"
#include "model3d/background/three_d_background_scene.h"
#include "protocol/records/load_records.h"
#include "ui/dialogs/friend_point_result_ui.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/events/login_bonus_data.h"
#include "userdata/events/ranking_data.h"
#include "userdata/managers/mng_expedition_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_title_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/social/friend_data.h"

namespace kelm::home {

namespace {

// Kept per run of the program, not per scene: ShowNews lowers it, and OnBackToTitle raises it
// again.
bool isFirst = true;

/// A feature that opens at a producer level, and the flag that says that the player has been told.
struct Release {
    TUTORIAL_FLAG flag;
    CONST_ID level;
    DIALOG_TEXT_ID dialog;
};

// Each row becomes a step of its own in Play, in this order.
constexpr Release RELEASES[] = {
    {TUTORIAL_FLAG::EXPEDITION_DETAIL_HOME, CONST_ID::RELEASE_LEVEL_EXPEDITION,
     DIALOG_TEXT_ID::TUTORIAL_HOME_RELEASE_EXPEDITION},
    {TUTORIAL_FLAG::CARD_TALENT_MIX_DETAIL_HOME, CONST_ID::RELEASE_LEVEL_TALENT_MIX,
     DIALOG_TEXT_ID::TUTORIAL_HOME_RELEASE_TALENT_MIX},
};

void ShowNews(const List<string>& eventPages, Action<> onCompleted) {
    // The order of the test matters: with the news disabled the exchange isn't reached and isFirst
    // stays true. Otherwise the first call gets true and goes on, and the second gets false and
    // completes at once.
    if (KelmUtils::IsDisableFirstNotice() || !std::exchange(isFirst, false)) return onCompleted();
    const SoundController voice = VoiceTypeExt::Play(VoiceType::NOTICE_001, MngPlayerData::FavoriteCharaId());
    SingleTask task;
    for (const string& page : eventPages)
        task.Add([page](Action<> next) { WebViewDialogUI::OpenEventNotice(page, next); });
    task.Add(WebViewDialogUI::OpenNotice);
    task.Play([voice, onCompleted] {
        voice.Stop();
        onCompleted();
    });
}

void ShowLoginBonus(const Ref<SceneObject>& root, const LoginBonusDataP& bonuses, Action<> next) {
    if (!ExistLoginBonusData(bonuses)) return next();
    // The home screen and its background are back before the fade-in uncovers them, and next waits
    // for the fade, so the following dialog doesn't open in the dark.
    const Action<> comeBack = [root, next] {
        SceneTypeExt::Unload(SceneType::LoginBonusScene);
        root->SetActive(true);
        ThreeDBackgroundScene::SetType(ThreeDBackgroundType::HOME, true);
        FadeManager::FadeIn(next);
    };
    LoginBonusDoor::LoadAdditiveWithFade({bonuses, comeBack}, [root] { root->SetActive(false); });
}

void ShowRelease(const Release& release, Action<> next) {
    const u32 level = GetValue(release.level);
    // With a release level of 10, a player at 9 is skipped and tested again at the next visit,
    // while one at 10 gets the dialog.
    if (MngTutorialFlag::IsEnded(release.flag) || MngPlayerData::Level() < level) return next();
    // The flag is sent first and the dialog opens from its completion, so a player who has seen it
    // isn't told again.
    MngTutorialFlag::SendTutorialSetFlag(release.flag,
                                         [=] { OpenOk(FormatMessage(release.dialog, level), next); });
}

void ShowExpeditionComplete(Action<> next) {
    using namespace MngExpeditionData;
    // The same test as for the expedition button's completion icon. No flag is kept, so the bar
    // comes up at each visit while it holds.
    if (IsNotNone() && (IsCompleted() || IsEnd()))
        InfoBarUI::Open(SYSTEM_TEXT_ID::HOME_EXPEDITION_COMPLETE_MESSAGE);
    next();
}

} // namespace

KELM_COMPONENT(LoadTask)

void LoadTask::RegisterNotify() {
    LocalErrorDialogScene::mBackToTitle += OnBackToTitle;
}

void LoadTask::OnBackToTitle() {
    isFirst = true;
}

void LoadTask::Play(const Ref<SceneObject>& root, const LoadHomeDataP& data, u32 beforeFriendPoint,
                    Action<> onCompleted) {
    // The home screen goes by LESSON_PLAY instead: a player with only that flag ended has the
    // buttons enabled but gets none of these dialogs, and isFirst is left for a later visit.
    if (MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::TUTORIAL_END)) return onCompleted();

    SingleTask task;
    // Steps can run after Play has returned, so they copy what they need out of data, which is a
    // reference. Weak ties them to this component, whose dialogs they use.
    const auto add = [&](string_view label, auto step) { task.Add(label, Weak(this, std::move(step))); };

    add("news", [pages = data.event_html_list](Action<> next) { ShowNews(pages, next); });
    add("login bonus",
        [root, bonuses = data.login_bonus_data](Action<> next) { ShowLoginBonus(root, bonuses, next); });
    add("friend points", [=, this, points = data.support_friend_point](Action<> next) {
        if (points == 0) return next();
        m_friendPointResultUI->Open(beforeFriendPoint, points, next);
    });
    add("new friends", [this, friends = data.new_friend_list](Action<> next) {
        if (friends.empty()) return next();
        m_newFriendUI->Open(ToWithMst<FriendData>(friends), next);
    });
    task.Add("new titles", MngTitleData::OpenNewTitleUI);
    add("ranking", [this, results = data.ranking_result_list](Action<> next) {
        SingleTask::Play(
            ToList(RankingResultDataExt::ToWithMst(results)),
            [ui = m_rankingResultUI](const Ptr<RankingResultData>& result, Action<> shown) {
                ui->Open(RankingResultType::RANKING, "", *result->RankingDetailData(), shown);
            },
            next);
    });
    add("event ranking", [this, results = data.event_ranking_result_list](Action<> next) {
        SingleTask::Play(
            ToList(EventRankingResultDataExt::ToWithMst(results)),
            [ui = m_rankingResultUI](const Ptr<EventRankingResultData>& result, Action<> shown) {
                ui->Open(RankingResultType::EVENT_RANKING, result->EventName(), *result->RankingDetailData(),
                         shown);
            },
            next);
    });
    add("election", [this, isResult = data.election_result_flag](Action<> next) {
        if (!isResult) return next();
        m_electionRankingResultUI->Open(next);
    });
    for (const Release& release : RELEASES)
        add("release", [release](Action<> next) { ShowRelease(release, next); });
    task.Add("expedition", ShowExpeditionComplete);
    task.Play("HomeScene.LoadTask", std::move(onCompleted));
}

} // namespace kelm::home
