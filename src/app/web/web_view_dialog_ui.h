#pragma once

#include "base/action.h"
#include "core/enums/local_system_text_id.h"
#include "core/enums/system_text_id.h"
#include "platform/scene/scene_object.h"

/// The dialog that shows the server's pages over the current screen. `onCompleted` runs when the player has
/// closed it.
namespace kelm::WebViewDialogUI {

/// With `isCompleteOpen` the dialog is there at once, without sliding in.
void OpenAtFilename(bool isCompleteOpen, const string& title, const string& filename,
                    Action<> onCompleted = {});
/// The title and the file name are texts of the tables.
void OpenAtFilename(bool isCompleteOpen, SYSTEM_TEXT_ID title, SYSTEM_TEXT_ID filename,
                    Action<> onCompleted = {});
/// The same with the texts that ship with the game, for the pages that come before the tables.
void OpenAtFilename(bool isCompleteOpen, LOCAL_SYSTEM_TEXT_ID title, LOCAL_SYSTEM_TEXT_ID filename,
                    Action<> onCompleted = {});
void OpenAtUrl(bool isCompleteOpen, const string& title, const string& url, Action<> onCompleted = {});
/// Without a title.
void OpenAtUrl(bool isCompleteOpen, const string& url, Action<> onCompleted);
/// Posts a form instead of loading the address.
void OpenAtUrl(bool isCompleteOpen, const string& title, const string& url, const string& postData,
               Action<> onCompleted = {});

/// In an address with a query, every "&user_id" stands for the player's user id; any other address is kept.
string ReplaceQueryParam(const string& url);

/// The dialog that the functions here open, from the local system scene.
void SetInstance(const Ref<SceneObject>& dialog);

/// Calls no pending completion.
void Close();

// These three work before the tables are downloaded.
void OpenPolicy(Action<> onCompleted = {});
void OpenMaintenance(Action<> onCompleted = {});
void OpenQuestion(Action<> onCompleted = {});

void OpenNotice(Action<> onCompleted = {});
void OpenHelp(Action<> onCompleted = {});
void OpenLegal(Action<> onCompleted = {});
void OpenLegalSub(Action<> onCompleted = {});
void OpenCopyright(Action<> onCompleted = {});
/// The copyright page's path for the running platform; empty where there is none, which shows the pages'
/// base address itself.
string GetCopyrightFilename();
void OpenEventSchedule(Action<> onCompleted = {});

void OpenEventNotice(const string& filename, Action<> onCompleted = {});
void OpenBanner(const string& filename, Action<> onCompleted = {});
void OpenGacha(const string& filename, Action<> onCompleted = {});
void OpenRanking(const string& filename, Action<> onCompleted = {});
void OpenElectionRanking(const string& filename, Action<> onCompleted = {});
void OpenEvent(const string& filename, Action<> onCompleted = {});
void OpenEventList(const string& filename, Action<> onCompleted = {});

} // namespace kelm::WebViewDialogUI
