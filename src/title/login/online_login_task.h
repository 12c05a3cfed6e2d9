#pragma once

#include "app/system_initializer.h"
#include "base/fields.h"
#include "base/object.h"
#include "base/ref.h"
#include "net/result_code.h"
#include "title/login/data_backup_task.h"

namespace kelm {
class UIButtonEvent;
}

namespace kelm::title {

class BackupCheckUI;
class PolicyCheckUI;
class ProducerNameUI;

/// The title's login. On a first start it also asks for the terms, for a new game or a transfer, and for a
/// name. The title's layout gives the three dialogs.
class OnlineLoginTask : public Object, public ISimpleTask {
public:
    void Play(Action<> onCompleted) override;

    /// Why the server refused a name: empty for a code that is not about the name, which then ends in the
    /// server error dialog.
    static string ToMessage(RESULT_CODE code);
    /// True while the saved account id is read for the first-start check, for the connecting indicator.
    static bool IsLoading() { return m_isLoadingUUID; }
    static void Clear() { m_isLoadingUUID = false; }

    /// A transfer was given up, and the login with it.
    Action<> mCancel;
    /// Told whether the account had a player before this login.
    Action<bool> mRecvPlayerExist;

private:
    void CheckFirstStart(Action<> next);
    void SendPlayerExist(Action<> next);
    void CreatePlayerIfMissing(Action<> next);
    void AskName(Action<> next);

    Ref<PolicyCheckUI> m_policyCheckUI;
    Ref<BackupCheckUI> m_backupCheckUI;
    Ref<ProducerNameUI> m_producerNameUI;
    /// The transfer of the start choice; each play takes over to a new id.
    DataBackupTask2 m_dataBackupTask;
    /// The answer of this run's player-exists request.
    bool m_isExistPlayer = false;
    static inline bool m_isLoadingUUID = false;
    KELM_FIELDS(m_policyCheckUI, m_backupCheckUI, m_producerNameUI)
};

} // namespace kelm::title
