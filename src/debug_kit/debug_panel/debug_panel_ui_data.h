#pragma once

#include "base/action.h"
#include "base/enum.h"
#include "core/enums/ui_label_color_type.h"
#include "core/enums/voice_group_type.h"
#include "userdata/record.h"

#include <fmt/core.h>

#include <unordered_map>

namespace kelm {

class CardData;
class CharaData;
class MasterSkillData;

/// The two looks of a debug panel's command button.
KELM_ENUM(DebugPanelUIType, DEFAULT, LIST);

/// A submit action: it is given the call that shows the panel's completion message.
using DebugSubmit = Action<Action<>>;
/// What an entry's caller may put between the end of its command and the completion message: it is given
/// that message's call, and decides whether and when to make it.
using DebugCompletion = Action<Action<>>;

/// The entries of the server's developer commands: factory, label, wrapper of `MngCheatCommand`.
#define KELM_DEBUG_CHEAT_ENTRIES(X)                                                                          \
    X(FreeMax, "無料通貨最大", SendUpdateFreeMax)                                                            \
    X(FreeMin, "無料通貨最小", SendUpdateFreeMin)                                                            \
    X(FriendPointMax, "フレンドポイント\n最大", SendUpdateFriendMax)                                         \
    X(FriendPointMin, "フレンドポイント\n最小", SendUpdateFriendMin)                                         \
    X(FreeBillingMax, "有料通貨(無償)最大", SendUpdateFreeBillingMax)                                        \
    X(FreeBillingMin, "有料通貨(無償)最小", SendUpdateFreeBillingMin)                                        \
    X(BattleMedalMin, "対戦メダル最小", SendUpdateBattleMedalMin)                                            \
    X(BattleMedalMax, "対戦メダル最大", SendUpdateBattleMedalMax)                                            \
    X(StaminaMax, "スタミナ最大", SendUpdateStaminaMax)                                                      \
    X(StaminaMin, "スタミナ最小", SendUpdateStaminaMin)                                                      \
    X(BattlePointMax, "BP 最大", SendUpdateBattlePointMax)                                                   \
    X(BattlePointMin, "BP 最小", SendUpdateBattlePointMin)                                                   \
    X(LevelMax, "レベル最大", SendUpdateLevelMax)                                                            \
    X(LevelMaxMinusOne, "レベル最大", SendUpdateLevelMaxMinusOne)                                            \
    X(LevelMin, "レベル最小", SendUpdateLevelMin)                                                            \
    X(StarMax, "全スター最大", SendUpdateStarMax)                                                            \
    X(StarMin, "全スター最小", SendUpdateStarMin)                                                            \
    X(AddCardLimitAtRandom, "上限まで\nカード追加", SendAddCardLimitAtRandom)                                \
    X(PostFlagReset, "SNS投稿フラグ\nリセット", SendPostFlagReset)                                           \
    X(UpdateMultiBattleRankMax, "マルチ対戦ランク\n最大", SendUpdateMultiBattleRankMax)                      \
    X(UpdateMultiBattleRankMaxMinusOne, "マルチ対戦ランク\n最大 - 1", SendUpdateMultiBattleRankMaxMinusOne)  \
    X(UpdateMultiBattleRankMin, "マルチ対戦ランク\n最小", SendUpdateMultiBattleRankMin)                      \
    X(AddCharaAll, "全キャラ追加", SendAddCharaAll)                                                          \
    X(DeleteItemAll, "アイテム全削除", SendDeleteItemAll)                                                    \
    X(UpdateAddMaxCardMax, "カード枠\n最大", SendUpdateAddMaxCardMax)                                        \
    X(UpdateAddMaxCardMin, "カード枠\n最小", SendUpdateAddMaxCardMin)                                        \
    X(FreeLiveBattlePointMax, "フリーライブバトル\nポイント最大", SendUpdateFreeLiveBattlePointMax)          \
    X(FreeLiveBattlePointMin, "フリーライブバトル\nポイント最小", SendUpdateFreeLiveBattlePointMin)          \
    X(CampusEventReset, "学園イベント\nリセット", SendCampusEventReset)

/// Compares and hashes an entry kind as its number.
using DebugPanelUITypeComparer = EnumComparer<DebugPanelUIType>;

/// One command button of a debug panel: a label and what a release does. An entry has a release action, or
/// a submit action whose end shows "LABEL完了"; each constructor gives it exactly one of them.
class DebugPanelUIData {
public:
    /// The look of an entry kind. An empty sprite keeps the template's, `NONE` its label colour.
    struct Data {
        Data(string spriteName, UI_LABEL_COLOR_TYPE labelColorType)
            : m_spriteName(std::move(spriteName)), m_labelColorType(labelColorType) {}

        string m_spriteName;
        UI_LABEL_COLOR_TYPE m_labelColorType = UI_LABEL_COLOR_TYPE::NONE;
    };
    using DataList =
        std::unordered_map<DebugPanelUIType, Data, DebugPanelUITypeComparer, DebugPanelUITypeComparer>;
    static const DataList& LIST();

    DebugPanelUIData(string text, string spriteName, UI_LABEL_COLOR_TYPE labelColorType, Action<> onRelease);
    DebugPanelUIData(DebugPanelUIType type, string text, Action<> onRelease);
    DebugPanelUIData(string text, Action<> onRelease);
    DebugPanelUIData(string text, string spriteName, UI_LABEL_COLOR_TYPE labelColorType,
                     DebugSubmit onSubmit);
    DebugPanelUIData(DebugPanelUIType type, string text, DebugSubmit onSubmit);
    DebugPanelUIData(string text, DebugSubmit onSubmit);

    /// A label, `format` filled with `args`, and nothing to do.
    template <class... Args>
    static Ptr<DebugPanelUIData> CreateString(fmt::format_string<Args...> format, Args&&... args) {
        return CreateText(fmt::format(format, std::forward<Args>(args)...));
    }
    static Ptr<DebugPanelUIData> CreateIf(bool condition, string text, Action<> onRelease);
    static Ptr<DebugPanelUIData> CreateIf(bool condition, string text, DebugSubmit onSubmit);

#define KELM_DETAIL_DEBUG_CHEAT_ENTRY(Factory, label, wrapper)                                               \
    static Ptr<DebugPanelUIData> Factory(DebugCompletion onCompleted = {});
    KELM_DEBUG_CHEAT_ENTRIES(KELM_DETAIL_DEBUG_CHEAT_ENTRY)
#undef KELM_DETAIL_DEBUG_CHEAT_ENTRY

    /// The VR tickets: without `onCompleted` no completion message is shown.
    static Ptr<DebugPanelUIData> VrTicketMax(DebugCompletion onCompleted = {});
    static Ptr<DebugPanelUIData> VrTicketMin(DebugCompletion onCompleted = {});
    /// Ordinary requests.
    static Ptr<DebugPanelUIData> SellCardAll(DebugCompletion onCompleted = {});
    static Ptr<DebugPanelUIData> QuestSuspendDelete(DebugCompletion onCompleted = {});
    /// Every item, by a full stack each.
    static Ptr<DebugPanelUIData> AddItemAll(DebugCompletion onCompleted = {});

    // Local switches and moves.
    static Ptr<DebugPanelUIData> DisconnectWebSocket();
    static Ptr<DebugPanelUIData> MoveToProduceScene();
    static Ptr<DebugPanelUIData> MoveToPresentBox();
    static Ptr<DebugPanelUIData> AssetBundleUrlEnable();
    static Ptr<DebugPanelUIData> AssetBundleUrlDisable();
    static Ptr<DebugPanelUIData> SoundUrlEnable();
    static Ptr<DebugPanelUIData> SoundUrlDisable();
    static Ptr<DebugPanelUIData> EnableHttpProtocol(DebugCompletion onCompleted = {});
    /// Points the API at an address that cannot be reached.
    static Ptr<DebugPanelUIData> DisableHttpProtocol(DebugCompletion onCompleted = {});
    static Ptr<DebugPanelUIData> EnableWebSocketProtocol(DebugCompletion onCompleted = {});
    static Ptr<DebugPanelUIData> DisableWebSocketProtocol(DebugCompletion onCompleted = {});

    // Tools that this build leaves out: each gives no entry, and the panel hides its button.
    static Ptr<DebugPanelUIData> OpenCardCommand(const Ptr<CardData>& cardData, Action<> onCompleted);
    static Ptr<DebugPanelUIData> OpenCardDetail(const Ptr<CardData>& cardData);
    static Ptr<DebugPanelUIData> OpenCharaDetail(const Ptr<CharaData>& charaData);
    static Ptr<DebugPanelUIData> OpenMasterSkillDetail(const Ptr<MasterSkillData>& masterSkillData);
    static Ptr<DebugPanelUIData> ToggleActiveWebSocketStateUI();
    static Ptr<DebugPanelUIData> OpenNewLessonDataJson();
    static Ptr<DebugPanelUIData> OpenQuestMstJson();
    static Ptr<DebugPanelUIData> OpenCharaVoiceList(const Ptr<CardData>& cardData,
                                                    const List<VoiceGroupType>& voiceGroupTypes);

    /// Every entry of the catalogue, in its order.
    static PtrList<DebugPanelUIData> Catalogue();

    /// "LABEL完了", the label without its line breaks.
    /// What the info bar shows once a submit action has ended, filled with `CompletionLabel`.
    static constexpr string_view COMPLETION_FORMAT = "{0}完了";
    /// The label on one line.
    string CompletionLabel() const;
    string CompletionMessage() const;
    bool HasAction() const {
        return static_cast<bool>(m_onRelease) || static_cast<bool>(m_onSubmit);
    }

    string m_text;
    string m_spriteName;
    UI_LABEL_COLOR_TYPE m_labelColorType = UI_LABEL_COLOR_TYPE::NONE;
    Action<> m_onRelease;
    DebugSubmit m_onSubmit;

private:
    static Ptr<DebugPanelUIData> CreateText(string text);
};

} // namespace kelm
