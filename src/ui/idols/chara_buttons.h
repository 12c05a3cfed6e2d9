#pragma once

#include "ui/buttons/button_event.h"

namespace kelm {

class Label;
class Sprite;
struct CharaMst;

/// An idol's face and name, in her unit's colour.
class CharaButtonUI : public UIButtonEvent {
public:
    /// Greyed out unless she is valid and has been released.
    void SetDisp(const CharaMst& chara, bool isValid);

private:
    Ref<Sprite> m_imageUI;
    Ref<Label> m_nameLabelUI;
    KELM_MORE_FIELDS(UIButtonEvent, m_imageUI, m_nameLabelUI)
};

/// A button for each main idol, by id: the `CharaButtons` piece.
class CharaButtonUIList : public CachableBehaviour {
public:
    Action<Ptr<CharaMst>> mReleased;

    /// Without `isAllValid`, only the idols that the player has met can be chosen.
    void SetDisp(bool isAllValid);
};

} // namespace kelm
