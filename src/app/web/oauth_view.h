#pragma once

#include "base/action.h"
#include "platform/scene/component.h"

#include <memory>

namespace kelm {

/// A browser tab that opens over the game and reports its closing. The base serves nowhere: it is never valid
/// and does nothing.
class SeamlessBrowserBase {
public:
    virtual ~SeamlessBrowserBase() = default;
    virtual bool IsValid() const { return false; }
    virtual void LoadUrl(const string& /*url*/) {}
    /// The name of the scene object through which the tab reports back.
    virtual void OnAwake(const string& /*objectName*/) {}
    virtual void OnDestroy() {}
    virtual void OnClosed(const string& /*message*/) {}
};

/// The tabs manager of a phone. This device has none, so it answers that it cannot serve, and pages go to the
/// device's browser.
class SeamlessBrowserAndroid : public SeamlessBrowserBase {
public:
    bool IsValid() const override { return false; }
    void LoadUrl(const string& url) override;
    void OnAwake(const string& objectName) override;

private:
    /// The name that the tabs manager reports to, kept from the first `OnAwake`.
    string m_tabsManagerType;
};

/// The component through which a tab opens and reports its closing.
class SeamlessBrowser : public Component {
public:
    bool IsValid() const { return m_browser->IsValid(); }
    /// `onCompleted` runs when the tab reports its closing.
    void LoadUrl(const string& url, Action<> onCompleted);
    /// The tab's report.
    void OnClosed(const string& message);

    Action<> mOnClosed;

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::shared_ptr<SeamlessBrowserBase> m_browser;
};

/// Opens a page outside the game, and follows the game's pause and resume: the player's return from the page.
class OAuthViewBase : public Component {
public:
    virtual void LoadUrl(const string& url, Action<> onCompleted);

protected:
    virtual void DoAwake() { AddSeamlessBrowserIfValid(); }
    virtual void DoOnDestroy() {}
    virtual void OnSuspend() {}
    virtual void OnResume() {}
    /// Keeps a tab only where one can serve.
    virtual void AddSeamlessBrowserIfValid();

    Ref<SeamlessBrowser> m_seamlessBrowser;

private:
    void OnCreate() override { DoAwake(); }
    void OnDestroy() override { DoOnDestroy(); }
    void OnApplicationPause(bool paused) override;

    bool m_isSuspended = false;
};

/// The phone's: the caller goes on at the first return to the game after the page was opened.
class OAuthViewAndroid : public OAuthViewBase {
public:
    /// A second call before the return replaces the callback that waits.
    void LoadUrl(const string& url, Action<> onCompleted) override;
    void LoadUrlWithBrowser(const string& url, Action<> onCompleted);

protected:
    void DoOnDestroy() override;
    void OnResume() override;

private:
    Action<> mOnCompleted;
};

/// The account-link pages, outside the game.
namespace OAuthView {

/// Made on first use, and kept across scene loads until `Destroy`.
const Ref<OAuthViewBase>& Instance();
void LoadUrl(const string& url, Action<> onCompleted);
void Destroy();

} // namespace OAuthView
} // namespace kelm
