#pragma once

#include "ui/buttons/button_event.h"
#include "ui/lists/multiline_scroll.h"

namespace kelm {

class Label;
class Sprite;
struct CharaMst;

/// An idol of the list, and whether she may be chosen.
struct CharaButtonUIData {
    bool m_isValid = false;
    Ptr<CharaMst> m_mst;
};

/// An idol's face and name on a button, in her unit's colour.
class CharaButtonUI : public CachableBehaviour {
public:
    void mReleased(Action<> released) { m_baseUI->mReleased = std::move(released); }

    /// Greyed out unless she is valid and has been released.
    void SetDisp(const CharaMst& chara, bool isValid);
    void SetDisp(const CharaButtonUIData& data) { SetDisp(*data.m_mst, data.m_isValid); }

    const Ref<UIButtonEvent>& BaseUI() const { return m_baseUI; }

private:
    Ref<UIButtonEvent> m_baseUI;
    Ref<Sprite> m_imageUI;
    Ref<Label> m_nameLabelUI;
    KELM_FIELDS(m_baseUI, m_imageUI, m_nameLabelUI)
};

/// A button for each main idol, by id: the `CharaButtons` piece.
class CharaButtonUIList : public CachableBehaviour {
public:
    Action<Ptr<CharaMst>> mReleased;

    /// Without `isAllValid`, only the idols that the player has met can be chosen. The list holds at most one
    /// button per main idol; the i-th button shows the i-th of them by id.
    void SetDisp(bool isAllValid);

protected:
    void OnCreate() override { Init(); }
    void OnDestroy() override { mReleased = {}; }

private:
    /// Finds the buttons, once.
    void Init();
    /// Shows an idol on the button of that place.
    void OnInitializeItem(int index, const Ptr<CharaButtonUIData>& data);

    List<Ref<CharaButtonUI>> m_charaButtonUIList;
    bool m_isInit = false;
};

/// A list's cell of one idol's button, with a mark while something of hers is new to the player.
class MarkedCharaItemUI : public ScrollItemBehaviour {
public:
    Action<> mReleased;

protected:
    void Show(const CharaMst& chara, bool isNew);
    void OnCreateCell() override;

private:
    Ref<CharaButtonUI> m_charaButtonUI;
    Ref<SceneObject> m_newIconUI;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_charaButtonUI, m_newIconUI)
};

} // namespace kelm
