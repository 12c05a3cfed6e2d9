/*
 * Fills and opens the popups for one new costume or for a list of them. Both go through a shared
 * base that ties the OK button to closing the dialog and then running an action. The single popup
 * keeps its callback in a member until then, while the list popup hands it to the clearing of its
 * list. In the list, each cell passes its tap to one action on the list, which opens the costume's
 * detail.
 */
#include "core/kelm_tester.h"
#include "core/names/common_atlas.h"
#include "master/charas/chara.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/dialogs/dialog.h"
#include "ui/icons/costume_icon.h"
#include "ui/idols/idol_face_ui.h"
#include "ui/lists/simple_scroll.h"
#include "ui/popups/costume_detail.h"
#include "ui/popups/new_item_popups.h"
#include "ui/shared_instance.h"
#include "userdata/cards/costume_data.h"

namespace kelm {

void NewCostumeDialog::Show(const Action<>& onCompleted, Action<> onClosed) {
    // Outside a tutorial the dialog gets no callback on opening, so the flow waits for `onClosed`
    // from the OK button.
    m_uiDialog->Open(KelmTester::IsTutorial() ? onCompleted : nullptr);
    m_okButtonUI->mReleased = m_uiDialog->Closer(std::move(onClosed));
}

void NewCostumeUI::DoOpen(const Ptr<CharaMst>& chara, const Ptr<CostumeMst>& costume, int index, int count,
                          Action<> onCompleted) {
    // Stored before `Show`, which is handed the member itself.
    m_onCompleted = std::move(onCompleted);
    // The member is emptied before the call, so a callback that opens the next costume can store
    // its own without losing it afterwards.
    Show(m_onCompleted, Weak(this, [this] { std::exchange(m_onCompleted, {})(); }));
    m_costumeIconUI->SetDisp(costume);
    m_costumeNameUI->SetText(CostumeMstExt::GetCostumeNameIfNotNull(costume));
    // A null character becomes an empty row, so the reads below need no check of their own.
    const CharaMst& charaMst = OrEmpty(chara);
    // The image id is padded to three digits: 7 becomes 007.
    m_charaIconUI->SetSpriteNameAndSnap(CommonAtlas::get_icon_unitcos(ZeroFill(charaMst.CharaImageId(), 3)));
    m_charaNameUI->SetText(SYSTEM_TEXT_ID::NEW_COSTUME_MESSAGE, charaMst.FullName());
    // A costume shown alone has no page number. For `index` 0 of `count` 3 the label gets 1 and 3.
    m_pageNumber->SetActive(count > 1);
    m_pageNumber->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, index + 1, count);
}

void NewCostumeUI::OnDestroy() {
    // Dropped without being called, which also releases whatever the callback captured.
    m_onCompleted = {};
    UnsetInstance(this);
}

namespace new_costume_multi {

// One cell of the list. It keeps its record so that `UpdateDisp` can draw it again, which does
// nothing before the first `SetDisp`.
class NewCostumeItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<CostumeData>> {
public:
    void SetDisp(const Ptr<CostumeData>& costume) override {
        m_data = costume;
        m_idolFaceUI->SetDisp(costume->CharaId());
        m_costumeIconUI->SetDisp(costume);
        m_nameLabelUI->SetText(costume->CostumeName());
    }
    void UpdateDisp() override {
        if (m_data) SetDisp(m_data);
    }
    /// A tap or a long press on the costume's icon.
    void mReleasedOrHold(Action<> action) { m_costumeIconUI->mReleasedOrHold(std::move(action)); }

private:
    Ref<UICostumeIcon> m_costumeIconUI;
    Ref<IdolFaceUI> m_idolFaceUI;
    Ref<Label> m_nameLabelUI;
    Ptr<CostumeData> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_costumeIconUI, m_idolFaceUI, m_nameLabelUI)
};

class NewCostumeScrollUI : public MultilineScrollUI<NewCostumeItemUI> {};
/// The costumes just obtained; its host says what a tap or a long press on one does.
class NewCostumeListUI : public UISimpleScrollBase<NewCostumeItemUI, Ptr<CostumeData>, NewCostumeScrollUI> {
public:
    // Read when a cell is tapped, not when the cell is set up, so replacing it also changes what
    // existing cells do.
    Action<Ptr<CostumeData>> mReleasedOrHold;

protected:
    void OnInitializedItem(const Ref<NewCostumeItemUI>& cell, int, const Ptr<CostumeData>& costume) override {
        // Each cell's action captures its own costume.
        cell->mReleasedOrHold(Weak(this, [this, costume] { mReleasedOrHold(costume); }));
    }
    void OnDestroy() override { mReleasedOrHold = {}; }
};

KELM_COMPONENT(NewCostumeItemUI)
KELM_COMPONENT(NewCostumeListUI)

} // namespace new_costume_multi

void NewCostumeMultiUI::DoOpen(const PtrList<CostumeData>& costumes, Action<> onCompleted) {
    // The callback is copied into the closing action because `Show` also needs it. The list is
    // cleared only once the dialog has closed.
    Show(onCompleted, Weak(this, [this, onCompleted] { m_costumeListUI->Clear(onCompleted); }));
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::NEW_COSTUME_MULTI_MESSAGE);
    // Captures the list by value, since a tap comes after this method has returned. The detail
    // popup gets the whole list along with the tapped costume.
    m_costumeListUI->mReleasedOrHold = [costumes](const Ptr<CostumeData>& costume) {
        CostumeDetailUI::Open(costume, costumes);
    };
    // Comes after the tap action is set, so no cell exists without one.
    m_costumeListUI->ClearAndCreate(costumes);
}

void NewCostumeMultiUI::OnDestroy() {
    UnsetInstance(this);
}

KELM_COMPONENT(NewCostumeUI)
KELM_COMPONENT(NewCostumeMultiUI)

void NewCostumeUI::Open(const Ptr<CostumeData>& costume, int index, int count, Action<> onCompleted) {
    // Both rows are read from the record, so `costume` must not be null here.
    Open(costume->CharaMst(), costume->Mst(), index, count, std::move(onCompleted));
}

void NewCostumeUI::Open(const Ptr<CharaMst>& chara, const Ptr<CostumeMst>& costume, int index, int count,
                        Action<> onCompleted) {
    RegisteredInstance()->DoOpen(chara, costume, index, count, std::move(onCompleted));
}

void NewCostumeMultiUI::Open(const PtrList<CostumeData>& costumes, Action<> onCompleted) {
    RegisteredInstance()->DoOpen(costumes, std::move(onCompleted));
}

} // namespace kelm
