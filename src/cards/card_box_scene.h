#pragma once

#include "app/frame/scene_base.h"
#include "ui/buttons/button_event.h"
#include "userdata/record.h"

namespace kelm {

class CardData;
class SlideUIBase;

/// A screen of the player's cards, opened from the idol hub: the cards' "new" marks are cleared when it is
/// left, and back leads to the hub unless the caller says otherwise.
class CardBoxSceneBase : public MenuSceneBase {
protected:
    void DoPreMove(Action<> onCompleted) override;
    bool DoOnReleasedBackButtonUI() override;

    /// The way back that the caller has given, if any.
    virtual Action<> OnBack() = 0;

    Ref<UIPageBackButton> m_backButtonUI;
    Ref<SlideUIBase> m_slideUI;
    /// The cards that the screen has shown.
    PtrList<CardData> m_list;
    KELM_FIELDS(m_backButtonUI, m_slideUI)
};

} // namespace kelm
