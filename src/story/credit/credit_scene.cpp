#include "doors/credit_scene.h"

#include "core/settings/config_manager.h"
#include "doors/sub_menu_scene.h"
#include "master/texts/system_text.h"
#include "menu_kit/slide_menu_scene.h"
#include "ui/buttons/button_event.h"
#include "ui/layout/web_view.h"
#include "ui/slides/slide_ui.h"

namespace kelm::credit {

/// The credits are a page of the game's web site; the view shows it only while the page stands still, so that
/// it never slides with the rest.
class CreditScene : public SlideMenuSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        m_onBack = CreditDoor::door.Take().m_onBack;
        HideWebView();
        const string url = ConfigManager::HtmlURL() + ToText(SYSTEM_TEXT_ID::WEB_VIEW_CREDIT_DIR);
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true, Weak(this, [this, url] {
                                   m_webViewUI->LoadURL(url);
                                   m_webViewUI->SetActive(true);
                               }));
        BindBackButton();
        onCompleted();
    }

    void HideWebView() {
        m_webViewUI->LoadURL({});
        m_webViewUI->SetActive(false);
    }

    void DoPreMove(Action<> onCompleted) override {
        HideWebView();
        m_slideUI->PlaySlideOut(std::move(onCompleted));
    }

    void OnBackByDefault() override { SubMenuDoor::SendAndLoad(); }

    void DoOnDestroy() override {
        CreditDoor::door.Release();
        m_onBack = {};
    }

    Ref<UIWebView> m_webViewUI;
    KELM_MORE_FIELDS(SlideMenuSceneBase, m_webViewUI)
};
KELM_COMPONENT(CreditScene)

} // namespace kelm::credit
