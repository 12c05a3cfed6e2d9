#pragma once

#include "base/action.h"
#include "base/object.h"

// Taking over the game of another device, through the publisher's account-link pages.
namespace kelm::title {

/// Takes over a linked account. Its id is saved only once the server has confirmed it; otherwise a dialog
/// explains and `onCancel` runs. Each `Play` takes over to a new id.
class DataBackupTask2 : public Object {
public:
    void Play(Action<> onCancel, Action<> onCompleted);

private:
    Action<> m_onCancel;
};

/// The transfer that needs no title: it saves a new id first, and links that. With an id on the device
/// already, or once it has succeeded, it does nothing. It completes only on success, or at once offline.
class DataBackupTask : public Object {
public:
    void Play(Action<> onCompleted);

private:
    void CreateId(Action<> next);

    bool m_isCreatedUuid = false;
    bool m_isLoggedin = false;
};

} // namespace kelm::title
