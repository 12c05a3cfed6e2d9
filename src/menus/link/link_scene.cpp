/*
 * Lists links and opens the chosen one in the browser after a confirmation. LinkScene starts its
 * slide at once, gets the list either from the data waiting at its door or by a fetch, and builds
 * the cells when ReceiveList calls next. A press travels from the cell through LinkListUI to
 * OpenLink.
 */
#include "doors/link_scene.h"

#include "core/task.h"
#include "doors/sub_menu_scene.h"
#include "menu_kit/slide_menu_scene.h"
#include "platform/device/device.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/layout/layout_helpers.h"
#include "ui/lists/simple_scroll.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/social/banner_data.h"

namespace kelm::link {

class LinkItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<LinkData>> {
public:
    Action<> mReleased;

    void SetDisp(const Ptr<LinkData>& link) override {
        m_data = link;
        m_nameLabelUI->SetText(link->LinkName());
    }
    /// A cell that has never shown a link stays as it is.
    void UpdateDisp() override {
        if (m_data) SetDisp(m_data);
    }

private:
    void OnCreateCell() override {
        // Wraps mReleased instead of copying it, because this runs when the cell is created and
        // the action may be assigned later.
        m_baseUI->mReleased = Weak(this, [this] { mReleased(); });
    }

    Ref<UIButtonEvent> m_baseUI;
    Ref<Label> m_nameLabelUI;
    Ptr<LinkData> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI, m_nameLabelUI)
};
KELM_COMPONENT(LinkItemUI)

/// The scroll view of the link cells.
class TipsScrollUI : public MultilineScrollUI<LinkItemUI> {};

class LinkListUI : public UIReleasedScrollBase<LinkItemUI, Ptr<LinkData>, TipsScrollUI> {};
KELM_COMPONENT(LinkListUI)

/// Opens the link in the device's browser once the player has agreed.
void OpenLink(const Ptr<LinkData>& link) {
    // The link is captured by the callback, which keeps it alive while the dialog is open.
    OpenOkCancel(FormatMessage(DIALOG_TEXT_ID::LINK_CHECK_OPEN, link->LinkName()),
                 [link] { Device::OpenUrl(link->LinkUrl()); });
}

class LinkScene : public SlideMenuSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        // Everything that depends on m_list waits in this callback, since a fetch may answer
        // later; the empty label would otherwise be judged on a list that has not arrived.
        SingleTask{Weak(this, &LinkScene::ReceiveList)}.Play(Weak(this, [this, onCompleted] {
            m_emptyLabelUI->SetActive(m_list.empty());
            BindBackButton();
            m_linkListUI->mReleased = OpenLink;
            m_linkListUI->ClearAndCreate(m_list);
            onCompleted();
        }));
    }

    void ReceiveList(Action<> next) {
        // Data handed over by the caller save a request and also carry the way back. The fetch
        // fills in the list alone and leaves m_onBack as it was.
        if (const auto& data = LinkDoor::door.Pending()) {
            m_list = data->m_list;
            m_onBack = data->m_onBack;
            return next();
        }
        LinkDoor::Fetch(Weak(this, [this, next](const LinkSceneData& data) {
            m_list = data.m_list;
            next();
        }));
    }

    void OnBackByDefault() override { SubMenuDoor::SendAndLoad(); }

    void DoOnDestroy() override {
        // Pending was read without being taken, so the data are cleared here; otherwise the next
        // visit could show this visit's list.
        LinkDoor::door.Clear();
        m_onBack = {};
    }

    Ref<LinkListUI> m_linkListUI;
    Ref<Label> m_emptyLabelUI;
    PtrList<LinkData> m_list;
    KELM_MORE_FIELDS(SlideMenuSceneBase, m_linkListUI, m_emptyLabelUI)
};
KELM_COMPONENT(LinkScene)

} // namespace kelm::link
