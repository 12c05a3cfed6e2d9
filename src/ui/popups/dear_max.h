#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

class CardData;
class Label;
class UIButtonEvent;
class UICardIconSimple;
class UIDialog;

/// Announces, in the idol's voice, that a card has reached full affection: the `DearMax` piece.
class DearMaxUI : public CachableBehaviour {
public:
    void Open(const Ptr<CardData>& card, Action<> onCompleted);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UICardIconSimple> m_cardIconUI;
    Ref<Label> m_infoLabelUI;
    Ref<UIButtonEvent> m_okButtonUI;
    KELM_FIELDS(m_uiDialog, m_cardIconUI, m_infoLabelUI, m_okButtonUI)
};

} // namespace kelm
