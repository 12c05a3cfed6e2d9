#pragma once

#include "base/action.h"
#include "core/scene/cachable_behaviour.h"
#include "ui/shared_instance.h"
#include "userdata/record.h"

namespace kelm {

class CostumeData;
class Label;
class SceneObject;
class Sprite;
class TitleData;
class UIButtonEvent;
class UICostumeIcon;
class UIDialog;
class UITitleIcon;
struct CharaMst;
struct CostumeMst;
struct TitleMst;

namespace new_costume_multi {
class NewCostumeListUI;
} // namespace new_costume_multi

// The shared popups that announce what the player has just won. Each calls back once it has closed; the
// static calls open the registered one, which must be there, and a copy in another scene never stands in.

/// A popup whose OK button is the only way out. In an automatic tutorial run the flow goes on as soon as it
/// has opened, without waiting for the tap.
class NewCostumeDialog : public CachableBehaviour {
protected:
    void Show(const Action<>& onCompleted, Action<> onClosed);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_okButtonUI;
    KELM_FIELDS(m_uiDialog, m_okButtonUI)
};

class NewCostumeUI : public NewCostumeDialog, public SharedInstance<NewCostumeUI> {
public:
    /// It is number `index`, from 0, of `count` that are shown in turn.
    static void Open(const Ptr<CostumeData>& costume, int index, int count, Action<> onCompleted);
    static void Open(const Ptr<CharaMst>& chara, const Ptr<CostumeMst>& costume, int index, int count,
                     Action<> onCompleted);
    void DoOpen(const Ptr<CharaMst>& chara, const Ptr<CostumeMst>& costume, int index, int count,
                Action<> onCompleted);

protected:
    void OnDestroy() override;

private:
    Ref<UICostumeIcon> m_costumeIconUI;
    Ref<Label> m_costumeNameUI;
    Ref<Sprite> m_charaIconUI;
    Ref<Label> m_charaNameUI, m_pageNumber;
    Action<> m_onCompleted;
    /// A debug panel that the layout may carry. Its own type belongs to the developer's tools, above this
    /// layer, so it is held by its base; nothing here reads it.
    OptionalRef<CachableBehaviour> m_debugPanelUI;
    KELM_MORE_FIELDS(NewCostumeDialog, m_costumeIconUI, m_costumeNameUI, m_charaIconUI, m_charaNameUI,
                     m_pageNumber, m_debugPanelUI)
};

class NewCostumeMultiUI : public NewCostumeDialog, public SharedInstance<NewCostumeMultiUI> {
public:
    static void Open(const PtrList<CostumeData>& costumes, Action<> onCompleted);
    void DoOpen(const PtrList<CostumeData>& costumes, Action<> onCompleted);

protected:
    void OnDestroy() override;

private:
    Ref<Label> m_infoLabelUI;
    Ref<new_costume_multi::NewCostumeListUI> m_costumeListUI;
    KELM_MORE_FIELDS(NewCostumeDialog, m_infoLabelUI, m_costumeListUI)
};

/// A title that was gained or, without `isAdd`, lost. An unknown one is passed over.
class NewTitleUI : public CachableBehaviour, public SharedInstance<NewTitleUI> {
public:
    static void Open(bool isAdd, const Ptr<TitleMst>& title, Action<> onCompleted);
    static void Open(bool isAdd, const Ptr<TitleData>& title, Action<> onCompleted);
    static void Open(bool isAdd, u32 titleId, Action<> onCompleted);
    /// One after another.
    static void Open(bool isAdd, const List<u32>& titleIds, Action<> onCompleted);
    void DoOpen(bool isAdd, const Ptr<TitleMst>& title, Action<> onCompleted);

protected:
    void OnDestroy() override;

private:
    Ref<UIDialog> m_uiDialog;
    Ref<SceneObject> m_addBaseUI, m_deleteBaseUI;
    Ref<Label> m_infoAddLabelUI, m_infoDeleteLabelUI, m_infoTipsLabelUI;
    Ref<UITitleIcon> m_titleIconUI;
    Ref<Label> m_detailLabelUI;
    Ref<UIButtonEvent> m_okButtonUI;
    /// A debug panel that the layout may carry. Its own type belongs to the developer's tools, above this
    /// layer, so it is held by its base; nothing here reads it.
    OptionalRef<CachableBehaviour> m_debugPanelUI;
    KELM_FIELDS(m_uiDialog, m_addBaseUI, m_deleteBaseUI, m_infoAddLabelUI, m_infoDeleteLabelUI,
                m_infoTipsLabelUI, m_titleIconUI, m_detailLabelUI, m_okButtonUI, m_debugPanelUI)
};

} // namespace kelm
