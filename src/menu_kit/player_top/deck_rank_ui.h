#pragma once

#include "master/texts/enum_string.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "userdata/decks/deck_data.h"

namespace kelm {

/// The rank and the total of the main deck; a field of the widget that shows them.
class DeckRankUI {
public:
    void SetDisp(const Ptr<MainDeckData>& deck) const {
        if (!deck) return;
        m_rankIconUI->SetSpriteNameAndSnap(ToIconSpriteName(deck->Rank()));
        m_paramLabelUI->SetText(deck->TotalParam());
    }

private:
    Ref<Sprite> m_rankIconUI;
    Ref<Label> m_paramLabelUI;

    KELM_FIELDS(m_rankIconUI, m_paramLabelUI)
};

} // namespace kelm
