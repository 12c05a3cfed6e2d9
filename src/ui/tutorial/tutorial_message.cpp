#include "ui/tutorial/tutorial_message.h"

#include <array>
#include <memory>

#include "content/bundles/asset_bundle_accesor.h"
#include "core/enums/tutorial_message_face_type.h"
#include "core/kelm_tester.h"
#include "core/kelm_utils.h"
#include "core/strings.h"
#include "master/texts/local_system_text.h"
#include "master/texts/tutorial_text.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "ui/dialogs/back_key.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/tutorial/tutorial_pages.h"

namespace kelm {

/// The guide's speech bubble, which a tap anywhere answers.
class TextTutorialUI : public CachableBehaviour {
public:
    /// Once: the bubble's place for each position, `m_offsetX` and `m_offsetY` out from the middle.
    void Init() {
        if (std::exchange(m_isInit, true)) return;
        const float x = m_offsetX, y = m_offsetY;
        m_posList = {Vec2(-x, y), Vec2(0, y),   Vec2(x, y),  Vec2(-x, 0), Vec2(0, 0),
                     Vec2(x, 0),  Vec2(-x, -y), Vec2(0, -y), Vec2(x, -y), Vec2(0, 0)};
    }

    /// A blank text answers at once and leaves the bubble as it was.
    void SetDisp(const TutorialTextMst& mst, Action<> onCompleted) {
        Init();
        if (IsNullOrWhiteSpace(mst.Value())) return onCompleted();
        const auto place = static_cast<size_t>(mst.PositionType());
        m_baseUI->SetLocalPosition(place < m_posList.size() ? m_posList[place] : Vec2(0));
        m_messageLabelUI->SetText(LOCAL_SYSTEM_TEXT_ID::COMMON_DIALOG_MESSAGE, mst.Value());
        m_expression->SetSpriteName(
            fmt::format("{:04}_{}", CHARA_ID, TutorialMessageFaceType::ToLower(mst.FaceType())));
        m_expression->MakePixelPerfect();
        m_filterUI->mReleased = std::move(onCompleted);
        m_fadeUI->SetActive(mst.FadeFlag() == 1);
    }

protected:
    void OnCreate() override { Init(); }

private:
    /// Whose face the bubble shows.
    static constexpr u32 CHARA_ID = 23;

    Ref<SceneObject> m_baseUI, m_fadeUI;
    Ref<UIButtonEvent> m_filterUI;
    Ref<Label> m_messageLabelUI;
    Ref<Sprite> m_expression;
    float m_offsetX = 0, m_offsetY = 0;
    /// By `TUTORIAL_MESSAGE_POSITION_TYPE`, `NONE` last.
    std::array<Vec2, 10> m_posList{};
    bool m_isInit = false;
    KELM_FIELDS(m_baseUI, m_fadeUI, m_filterUI, m_messageLabelUI, m_expression, m_offsetX, m_offsetY)
};
/// The guide's pages of pictures, which ask before they close. The back key turns back a page.
class ImageTutorialUI : public CachableBehaviour {
public:
    void SetDisp(const Ptr<TutorialTextMst>& mst, Action<> onCompleted) {
        m_mst = mst;
        const auto toPath = [](const string& name) { return "Textures/Tutorial/message/" + name + ".png"; };
        m_pagesUI->SetDisp(Select(mst->ImageFilenameList(), toPath),
                           Weak(this, [this, onCompleted] { OnReleasedCloseButtonUI(onCompleted); }));
        GetComponent<Panel>()->BringToFront();
        MngAndroidBackKey::Add(this, Weak(this, [this] {
                                   m_pagesUI->OnBack();
                                   return false;
                               }));
    }

    void OnReleasedCloseButtonUI(const Action<>& onCompleted) {
        OpenOkCancel(FormatTitle(DIALOG_TEXT_ID::SIMPLE_TUTORIAL_CLOSE_CHECK, ""),
                     Weak(this, [this, onCompleted] { Close(onCompleted); }));
    }

    /// Gives the back key back, calls back and lets go of the pictures' bundles.
    void Close(const Action<>& onCompleted) {
        RemoveAndroidBackKey();
        onCompleted();
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::TUTORIAL_IMAGE);
    }

    void RemoveAndroidBackKey() { MngAndroidBackKey::Remove(this); }
    void OnChangedSelectedPageIndex() { m_pagesUI->OnChangedSelectedPageIndex(); }

protected:
    /// However the window hides, its pictures go and the back key reaches the screen again: a hidden page
    /// would otherwise keep the key, and the screen under it would never see it.
    void OnDisable() override {
        RemoveAndroidBackKey();
        m_pagesUI->Unload();
    }
    void OnDestroy() override { RemoveAndroidBackKey(); }

private:
    Ref<TutorialPagesUI> m_pagesUI;
    /// The row whose pictures are shown.
    Ptr<TutorialTextMst> m_mst;
    KELM_FIELDS(m_pagesUI)
};

KELM_COMPONENT(TextTutorialUI)
KELM_COMPONENT(ImageTutorialUI)
KELM_COMPONENT(TutorialMessageUI)

void TutorialMessageUI::Open(TUTORIAL_TEXT_ID id, Action<> onOk) {
    Open(GetMst(id), std::move(onOk));
}

void TutorialMessageUI::Open(const Ptr<TutorialTextMst>& mst, Action<> onOk) {
    const Ref<TutorialMessageUI>& window = RegisteredInstance();
    if (!window) Throw(ErrorKind::InvalidOperation, "no guide window is registered");
    window->DoOpen(mst, std::move(onOk));
}

void TutorialMessageUI::Close() {
    if (const Ref<TutorialMessageUI>& window = RegisteredInstance()) window->DoClose();
}

bool TutorialMessageUI::IsOpen() {
    const Ref<TutorialMessageUI>& window = RegisteredInstance();
    return window && window->IsActiveInHierarchy() && window->m_mst && window->m_mst->IsTextOnly();
}

void TutorialMessageUI::Init() {
    if (!std::exchange(m_isInit, true)) SetActive(false);
}

void TutorialMessageUI::DoOpen(const Ptr<TutorialTextMst>& mst, Action<> onOk) {
    m_mst = mst;
    Init();
    SetActive(true);
    // Each message closes once, by whichever comes first, and hides the window whether or not anybody waits
    // for its answer.
    const auto isClosed = std::make_shared<bool>(false);
    const Action<> close = Weak(this, [this, isClosed, onOk] {
        if (std::exchange(*isClosed, true)) return;
        SetActive(false);
        onOk();
    });
    m_textTutorialUI->SetActive(mst->IsTextOnly());
    m_imageTutorialUI->SetActive(mst->IsWithImage());
    mst->IsTextOnly() ? m_textTutorialUI->SetDisp(*mst, close) : m_imageTutorialUI->SetDisp(mst, close);
    if (KelmUtils::IsEnableTutorialMessageAutoClose() || KelmTester::IsTutorial())
        CallWaitForSeconds(0.1f, close);
}

void TutorialMessageUI::DoClose() {
    Init();
    SetActive(false);
    m_mst = nullptr;
}

void TutorialMessageTask::Add(TUTORIAL_TEXT_ID id) {
    Add([id](Action<> next) { TutorialMessageUI::Open(id, next); });
}

void TutorialMessageTask::GetEnumerator() const {
    Throw(ErrorKind::NotImplemented, "TutorialMessageTask.GetEnumerator");
}

void TutorialMessageTask::AddCallback(Action<> callback) {
    Add([callback](Action<> next) {
        if (callback) callback();
        next();
    });
}

} // namespace kelm
