#pragma once

#include "ui/popups/popup.h"
#include "userdata/record.h"

namespace kelm {

class Label;
class TitleData;
class UITitleIcon;
struct TitleMst;

/// A title and how it is earned: the `TitleCondition` piece. One that is not held shows an empty plate.
class TitleConditionUI : public PagedPopup {
public:
    /// With `isHave` every title counts as held; otherwise those that the player owns.
    void Open(const Ptr<TitleMst>& title, u32 favoriteCharaId, bool isHave, PtrList<TitleMst> list = {});
    void Open(const Ptr<TitleData>& title, u32 favoriteCharaId, bool isHave, PtrList<TitleMst> list = {});
    /// A title of the title table.
    void Open(u32 titleId, u32 favoriteCharaId, bool isHave, PtrList<TitleMst> list = {});

private:
    void Paging(int offset) override;
    void UpdateDisp();

    Ref<SceneObject> m_emptyIconUI;
    Ref<UITitleIcon> m_titleIconUI;
    Ref<Label> m_detailLabelUI;
    PtrList<TitleMst> m_titleMstList;
    Ptr<TitleMst> m_titleMst;
    u32 m_favoriteCharaId = 0;
    bool m_isHave = false;
    KELM_MORE_FIELDS(PagedPopup, m_emptyIconUI, m_titleIconUI, m_detailLabelUI)
};

} // namespace kelm
