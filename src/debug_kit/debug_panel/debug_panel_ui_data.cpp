/*
 * Makes the entries of the developer panel: a label, a look and an action to run on a tap. An
 * entry carries either a plain release action or a submit action, which receives a callback to run
 * when its work has ended; the panel uses that callback to open the completion message. Most
 * factories wrap a request with `Requesting`, which puts the caller's optional completion between
 * the end of the request and the message. Making an entry sends nothing, as the work waits in its
 * closure for the tap. `Catalogue` gathers the entries into one list.
 */
#include "debug_kit/debug_panel/debug_panel_ui_data.h"

#include "content/bundles/file_access_engine.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/format.h"
#include "core/kelm_utils.h"
#include "core/names/local_atlas.h"
#include "core/settings/config_manager.h"
#include "doors/present_box_scene.h"
#include "doors/produce_scene.h"
#include "master/player/const.h"
#include "protocol/protocol.h"
#include "realtime/web_socket_protocol.h"
#include "userdata/cheats/mng_cheat_command.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_lesson_data.h"

namespace kelm {
namespace {

/// An address on plain HTTP whose host cannot exist (the ".invalid" domain is reserved for that).
constexpr const char* UNREACHABLE_URL = "http://api.unreachable.invalid/";

/// The completion message, after `onCompleted` if the caller gave one.
Action<> Finish(const DebugCompletion& onCompleted, const Action<>& onEnded) {
    // A given `onCompleted` receives `onEnded` as its argument and decides when to run it; without
    // one, `onEnded` runs directly. Both are captured by value, since the references may be gone
    // by the time a request finishes.
    return [onCompleted, onEnded] { onCompleted ? onCompleted(onEnded) : onEnded(); };
}

/// A submit action that runs `request` with the completion of `Finish`.
template <class Request>
DebugSubmit Requesting(DebugCompletion onCompleted, Request request) {
    // `request` has to take one `Action<>` and call it when done, or the message doesn't appear. A
    // tap thus runs the request, then `onCompleted`, then `onEnded`.
    return [onCompleted, request](Action<> onEnded) { request(Finish(onCompleted, onEnded)); };
}

/// A submit action that flips a switch and completes at once.
DebugSubmit Switching(bool* target, bool value) {
    // The closure keeps the bare pointer, so the target must live as long as the action.
    // `SwitchEntry` ensures this by taking the address as a template argument, which needs static
    // storage.
    return [target, value](Action<> onEnded) {
        *target = value;
        onEnded();
    };
}

/// An entry that sets a download switch; its action is made once and shared.
template <bool* target, bool value>
Ptr<DebugPanelUIData> SwitchEntry(const char* label) {
    // Each pair of target and value has its own static, so the on and off entries of one switch
    // don't share an action. The label is not part of the action and may differ from call to call.
    static const DebugSubmit action = Switching(target, value);
    return New<DebugPanelUIData>(label, action);
}

u32 MaxStack() {
    // Looked up on each call and not kept, so an action that calls this uses the value at the time
    // of the tap.
    return GetValue(CONST_ID::MAX_STACK);
}

} // namespace

const DebugPanelUIData::DataList& DebugPanelUIData::LIST() {
    // A new type needs a row here, because the constructors that take a type look up both its
    // sprite and its label colour. `NONE` tells `SetDisp` to leave the label colour as it is.
    static const DataList list = {
        {DebugPanelUIType::DEFAULT, {"", UI_LABEL_COLOR_TYPE::NONE}},
        {DebugPanelUIType::LIST, {LocalAtlas::button_default_s_09, UI_LABEL_COLOR_TYPE::WHITE}}};
    return list;
}

// Leaves `m_onSubmit` empty, so `SetDisp` puts the action on the button as it is and no completion
// message follows.
DebugPanelUIData::DebugPanelUIData(string text, string spriteName, UI_LABEL_COLOR_TYPE labelColorType,
                                   Action<> onRelease)
    : m_text(std::move(text)), m_spriteName(std::move(spriteName)), m_labelColorType(labelColorType),
      m_onRelease(std::move(onRelease)) {}

// The type serves only to look up the sprite and label colour; the rest is the same as giving them
// by hand.
DebugPanelUIData::DebugPanelUIData(DebugPanelUIType type, string text, Action<> onRelease)
    : DebugPanelUIData(std::move(text), LIST().at(type).m_spriteName, LIST().at(type).m_labelColorType,
                       std::move(onRelease)) {}

DebugPanelUIData::DebugPanelUIData(string text, Action<> onRelease)
    : DebugPanelUIData(std::move(text), "", UI_LABEL_COLOR_TYPE::NONE, std::move(onRelease)) {}

// Leaves `m_onRelease` empty. `SetDisp` wraps this action and hands it the callback that opens the
// completion message.
DebugPanelUIData::DebugPanelUIData(string text, string spriteName, UI_LABEL_COLOR_TYPE labelColorType,
                                   DebugSubmit onSubmit)
    : m_text(std::move(text)), m_spriteName(std::move(spriteName)), m_labelColorType(labelColorType),
      m_onSubmit(std::move(onSubmit)) {}

DebugPanelUIData::DebugPanelUIData(DebugPanelUIType type, string text, DebugSubmit onSubmit)
    : DebugPanelUIData(std::move(text), LIST().at(type).m_spriteName, LIST().at(type).m_labelColorType,
                       std::move(onSubmit)) {}

DebugPanelUIData::DebugPanelUIData(string text, DebugSubmit onSubmit)
    : DebugPanelUIData(std::move(text), "", UI_LABEL_COLOR_TYPE::NONE, std::move(onSubmit)) {}

Ptr<DebugPanelUIData> DebugPanelUIData::CreateText(string text) {
    // An action that does nothing is not the same as an empty one: `SetDisp` skips an empty
    // action, and the button would keep whatever it did before.
    static const Action<> nothing = [] {};
    return New<DebugPanelUIData>(std::move(text), nothing);
}

Ptr<DebugPanelUIData> DebugPanelUIData::CreateIf(bool condition, string text, Action<> onRelease) {
    // The null result keeps its place in a list, and `SetDisp` hides the button at that place.
    return condition ? New<DebugPanelUIData>(std::move(text), std::move(onRelease)) : nullptr;
}

Ptr<DebugPanelUIData> DebugPanelUIData::CreateIf(bool condition, string text, DebugSubmit onSubmit) {
    return condition ? New<DebugPanelUIData>(std::move(text), std::move(onSubmit)) : nullptr;
}

// A row (F, label, W) becomes the factory `DebugPanelUIData::F`, whose tap calls
// `MngCheatCommand::W` with the completion. W must therefore be callable with a single `Action<>`.
#define KELM_DETAIL_DEBUG_CHEAT_ENTRY(Factory, label, wrapper)                                               \
    Ptr<DebugPanelUIData> DebugPanelUIData::Factory(DebugCompletion onCompleted) {                           \
        return New<DebugPanelUIData>(label, Requesting(onCompleted, MngCheatCommand::wrapper));              \
    }
KELM_DEBUG_CHEAT_ENTRIES(KELM_DETAIL_DEBUG_CHEAT_ENTRY)
#undef KELM_DETAIL_DEBUG_CHEAT_ENTRY

Ptr<DebugPanelUIData> DebugPanelUIData::VrTicketMax(DebugCompletion onCompleted) {
    // The number in the label is fixed when the entry is made, while the amount to add is read at
    // the tap.
    return New<DebugPanelUIData>(
        fmt::format("VRチケット\n{}個追加", MaxStack()), [onCompleted](Action<> onEnded) {
            MngCheatCommand::SendAddItem(ItemData::VrTicketId(), MaxStack(), [=] { onCompleted(onEnded); });
        });
}

Ptr<DebugPanelUIData> DebugPanelUIData::VrTicketMin(DebugCompletion onCompleted) {
    return New<DebugPanelUIData>("VRチケット\n削除", [onCompleted](Action<> onEnded) {
        MngCheatCommand::SendDeleteItem(ItemData::VrTicketId(), [=] { onCompleted(onEnded); });
    });
}

Ptr<DebugPanelUIData> DebugPanelUIData::SellCardAll(DebugCompletion onCompleted) {
    // The function fits `Requesting` without a lambda, as the completion is its one argument.
    return New<DebugPanelUIData>("全カード売却", Requesting(onCompleted, MngCardData::SendSellCardAll));
}

Ptr<DebugPanelUIData> DebugPanelUIData::QuestSuspendDelete(DebugCompletion onCompleted) {
    return New<DebugPanelUIData>("中断データ削除",
                                 Requesting(onCompleted, MngLessonData::SendQuestSuspendDelete));
}

Ptr<DebugPanelUIData> DebugPanelUIData::AddItemAll(DebugCompletion onCompleted) {
    // The lambda supplies the amount and so turns a call with two arguments into the form that
    // `Requesting` expects.
    return New<DebugPanelUIData>("アイテム全追加", Requesting(onCompleted, [](Action<> next) {
                                     MngCheatCommand::SendAddItemAll(MaxStack(), next);
                                 }));
}

Ptr<DebugPanelUIData> DebugPanelUIData::DisconnectWebSocket() {
    // A release action, so the tap disconnects without a completion message.
    static const Action<> disconnect = [] { WebSocketProtocol::Disconnect(); };
    return New<DebugPanelUIData>("WebSocket\n切断", disconnect);
}

Ptr<DebugPanelUIData> DebugPanelUIData::MoveToProduceScene() {
    // `onEnded` goes straight to the door, which decides when the message opens; this entry takes
    // no completion from the caller.
    static const DebugSubmit move = [](Action<> onEnded) {
        ProduceDoor::SendAndLoadWithFade(ProduceSceneState::TOP, true, false, onEnded);
    };
    return New<DebugPanelUIData>("プロデュース画面へ", move);
}

Ptr<DebugPanelUIData> DebugPanelUIData::MoveToPresentBox() {
    static const DebugSubmit move = [](Action<> onEnded) { PresentBoxDoor::SendAndLoad(onEnded); };
    return New<DebugPanelUIData>("プレゼントボックス\n画面へ", move);
}

Ptr<DebugPanelUIData> DebugPanelUIData::AssetBundleUrlEnable() {
    // The switch says that downloads are invalid, so enabling them writes false and disabling them
    // writes true.
    return SwitchEntry<&FileAccessEngine::IsInvalid, false>("アセットバンドル\n通信有効化");
}

Ptr<DebugPanelUIData> DebugPanelUIData::AssetBundleUrlDisable() {
    return SwitchEntry<&FileAccessEngine::IsInvalid, true>("アセットバンドル\n通信無効化");
}

Ptr<DebugPanelUIData> DebugPanelUIData::SoundUrlEnable() {
    // Sound has a switch of its own, so turning asset bundles off leaves it alone, and the other
    // way round.
    return SwitchEntry<&MiddlewareSoundManager::IsInvalidDownloadPath, false>("サウンド\n通信有効化");
}

Ptr<DebugPanelUIData> DebugPanelUIData::SoundUrlDisable() {
    return SwitchEntry<&MiddlewareSoundManager::IsInvalidDownloadPath, true>("サウンド\n通信無効化");
}

Ptr<DebugPanelUIData> DebugPanelUIData::EnableHttpProtocol(DebugCompletion onCompleted) {
    return New<DebugPanelUIData>("HTTP通信\n有効化", Requesting(onCompleted, [](Action<> next) {
                                     // The address is read from the settings at the tap, which
                                     // undoes `DisableHttpProtocol`. Nothing is awaited, so `next`
                                     // runs straight away.
                                     Protocol::SetUrl(ConfigManager::HttpURL());
                                     next();
                                 }));
}

Ptr<DebugPanelUIData> DebugPanelUIData::DisableHttpProtocol(DebugCompletion onCompleted) {
    return New<DebugPanelUIData>("HTTP通信\n無効化", Requesting(onCompleted, [](Action<> next) {
                                     // The address itself is replaced and no flag is set, so it
                                     // stays in force until `SetUrl` is called again, for example
                                     // by `EnableHttpProtocol`.
                                     Protocol::SetUrl(UNREACHABLE_URL);
                                     next();
                                 }));
}

Ptr<DebugPanelUIData> DebugPanelUIData::EnableWebSocketProtocol(DebugCompletion onCompleted) {
    return New<DebugPanelUIData>("WebSocket通信\n有効化", Requesting(onCompleted, [](Action<> next) {
                                     // The flag means disabled, so false turns the connection on.
                                     KelmUtils::SetIsDisableWebSocketUrl(false);
                                     next();
                                 }));
}

Ptr<DebugPanelUIData> DebugPanelUIData::DisableWebSocketProtocol(DebugCompletion onCompleted) {
    return New<DebugPanelUIData>("WebSocket通信\n無効化", Requesting(onCompleted, [](Action<> next) {
                                     // Sets the flag and does not call
                                     // `WebSocketProtocol::Disconnect`; that is the work of the
                                     // `DisconnectWebSocket` entry.
                                     KelmUtils::SetIsDisableWebSocketUrl(true);
                                     next();
                                 }));
}

Ptr<DebugPanelUIData> DebugPanelUIData::OpenCardCommand(const Ptr<CardData>&, Action<>) {
    return nullptr;
}
Ptr<DebugPanelUIData> DebugPanelUIData::OpenCardDetail(const Ptr<CardData>&) {
    return nullptr;
}
Ptr<DebugPanelUIData> DebugPanelUIData::OpenCharaDetail(const Ptr<CharaData>&) {
    return nullptr;
}
Ptr<DebugPanelUIData> DebugPanelUIData::OpenMasterSkillDetail(const Ptr<MasterSkillData>&) {
    return nullptr;
}
Ptr<DebugPanelUIData> DebugPanelUIData::ToggleActiveWebSocketStateUI() {
    return nullptr;
}
Ptr<DebugPanelUIData> DebugPanelUIData::OpenNewLessonDataJson() {
    return nullptr;
}
Ptr<DebugPanelUIData> DebugPanelUIData::OpenQuestMstJson() {
    return nullptr;
}
Ptr<DebugPanelUIData> DebugPanelUIData::OpenCharaVoiceList(const Ptr<CardData>&,
                                                           const List<VoiceGroupType>&) {
    return nullptr;
}

PtrList<DebugPanelUIData> DebugPanelUIData::Catalogue() {
    // The order here is the order of the buttons on the panel. The 45 entries exceed the panel's
    // default of 12 buttons, so `Init` must be given the count or `SetDisp` drops the rest. The
    // list is built anew on each call.
    return {FreeMax(),
            FreeMin(),
            FriendPointMax(),
            FriendPointMin(),
            FreeBillingMax(),
            FreeBillingMin(),
            BattleMedalMin(),
            BattleMedalMax(),
            StaminaMax(),
            StaminaMin(),
            BattlePointMax(),
            BattlePointMin(),
            LevelMax(),
            LevelMaxMinusOne(),
            LevelMin(),
            StarMax(),
            StarMin(),
            VrTicketMax(),
            VrTicketMin(),
            SellCardAll(),
            AddCardLimitAtRandom(),
            QuestSuspendDelete(),
            PostFlagReset(),
            UpdateMultiBattleRankMax(),
            UpdateMultiBattleRankMaxMinusOne(),
            UpdateMultiBattleRankMin(),
            AddCharaAll(),
            DisconnectWebSocket(),
            AddItemAll(),
            DeleteItemAll(),
            UpdateAddMaxCardMax(),
            UpdateAddMaxCardMin(),
            MoveToProduceScene(),
            MoveToPresentBox(),
            AssetBundleUrlEnable(),
            AssetBundleUrlDisable(),
            SoundUrlEnable(),
            SoundUrlDisable(),
            FreeLiveBattlePointMax(),
            FreeLiveBattlePointMin(),
            CampusEventReset(),
            EnableHttpProtocol(),
            DisableHttpProtocol(),
            EnableWebSocketProtocol(),
            DisableWebSocketProtocol()};
}

string DebugPanelUIData::CompletionLabel() const {
    string label = m_text;
    // Labels are broken to fit a button, while the message wants one line: "WebSocket\n切断" becomes
    // "WebSocket切断", with no space put in. Testing single bytes can't split a Japanese character,
    // since UTF-8 uses no byte below 0x80 inside one.
    std::erase_if(label, [](char c) { return c == '\n' || c == '\r'; });
    return label;
}

string DebugPanelUIData::CompletionMessage() const {
    // Uses the same format and label as the message that `SetDisp` opens, so a change to either
    // shows in both.
    return FormatWith(COMPLETION_FORMAT, CompletionLabel());
}

} // namespace kelm
