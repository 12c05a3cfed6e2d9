/*
 * Opens pages outside the game and runs the caller's callback when the player returns.
 * `OAuthView::LoadUrl` makes the shared view on demand, and the view keeps the callback in
 * `mOnCompleted` while the page is up. The game's pause and resume arrive at `OnApplicationPause`,
 * and the resume takes the callback out and runs it once.
 */
#include "app/web/oauth_view.h"

#include "platform/device/device.h"
#include "platform/scene/scene_object.h"

namespace kelm {

KELM_COMPONENT(SeamlessBrowser)
KELM_COMPONENT(OAuthViewBase)
KELM_COMPONENT(OAuthViewAndroid)

void SeamlessBrowserAndroid::LoadUrl(const string& url) {
    Device::OpenUrl(url);
}

void SeamlessBrowserAndroid::OnAwake(const string& objectName) {
    if (m_tabsManagerType.empty()) m_tabsManagerType = objectName;
}

void SeamlessBrowser::OnCreate() {
    if (!m_browser) m_browser = std::make_shared<SeamlessBrowserAndroid>();
    m_browser->OnAwake(Name());
}

void SeamlessBrowser::OnDestroy() {
    if (!m_browser) return;
    m_browser->OnDestroy();
    mOnClosed = {};
    m_browser = nullptr;
}

void SeamlessBrowser::LoadUrl(const string& url, Action<> onCompleted) {
    mOnClosed = std::move(onCompleted);
    m_browser->LoadUrl(url);
}

void SeamlessBrowser::OnClosed(const string& message) {
    m_browser->OnClosed(message);
    // Emptied before the call, so a callback that opens another page can store a new one here
    // without losing it.
    if (Action<> onClosed = mOnClosed.Take()) onClosed();
}

void OAuthViewBase::LoadUrl(const string&, Action<> onCompleted) {
    if (onCompleted) onCompleted();
}

void OAuthViewBase::AddSeamlessBrowserIfValid() {
    m_seamlessBrowser = AddComponent<SeamlessBrowser>();
    // `IsValid` reads `m_browser`, so `OnCreate` must have run by now. `SeamlessBrowserAndroid`
    // answers false, which leaves the field null and sends `LoadUrl` to the device's browser.
    if (m_seamlessBrowser->IsValid()) return;
    m_seamlessBrowser->DestroyComponent();
    m_seamlessBrowser = nullptr;
}

void OAuthViewBase::OnApplicationPause(bool paused) {
    // The flag pairs the events: a resume without an earlier pause, or a second pause in a row,
    // calls nothing.
    if (paused && !m_isSuspended) {
        OnSuspend();
        m_isSuspended = true;
    } else if (!paused && m_isSuspended) {
        OnResume();
        m_isSuspended = false;
    }
}

void OAuthViewAndroid::LoadUrl(const string& url, Action<> onCompleted) {
    if (!m_seamlessBrowser) return LoadUrlWithBrowser(url, std::move(onCompleted));
    mOnCompleted = std::move(onCompleted);
    // The tab gets no callback, since the one in `mOnCompleted` waits for the resume.
    m_seamlessBrowser->LoadUrl(url, {});
}

void OAuthViewAndroid::LoadUrlWithBrowser(const string& url, Action<> onCompleted) {
    mOnCompleted = std::move(onCompleted);
    // Where no browser opens the player never leaves, and would wait for a return that never comes.
    if (!Device::OpenUrl(url)) OnResume();
}

void OAuthViewAndroid::DoOnDestroy() {
    mOnCompleted = {};
}

void OAuthViewAndroid::OnResume() {
    if (Action<> onCompleted = mOnCompleted.Take()) onCompleted();
}

namespace OAuthView {
namespace {

Ref<OAuthViewBase> m_instance;

} // namespace

const Ref<OAuthViewBase>& Instance() {
    if (!m_instance) {
        const Ref<SceneObject> object = SceneObject::Create("OAuthView");
        object->DontDestroyOnLoad();
        m_instance = object->AddComponent<OAuthViewAndroid>();
    }
    return m_instance;
}

void LoadUrl(const string& url, Action<> onCompleted) {
    Instance()->LoadUrl(url, std::move(onCompleted));
}

void Destroy() {
    if (!m_instance) return;
    // A callback still waiting is dropped by `DoOnDestroy` without being run.
    m_instance->GetSceneObject()->Destroy();
    m_instance = nullptr;
}

} // namespace OAuthView
} // namespace kelm
