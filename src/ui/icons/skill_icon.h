#pragma once

#include "ui/buttons/gate.h"
#include "ui/icons/button_icon.h"

namespace kelm {

class AbilityData;
class Label;
class MasterSkillData;
class SkillData;
class Sprite;
class UIOnceScale;
struct AbilityMst;
struct MasterSkillMst;
struct SkillMst;

/// A pictogram on its frame, with a level plate that is hidden until `SetLevelActive`. Its button is
/// `m_baseUI`, on the same object in the piece. In the classes below, null changes nothing.
class LeveledIcon : public ButtonIcon {
public:
    /// Once: the level plate starts hidden.
    void Init();
    void SetLevelActive(bool isActive) {
        Init();
        m_levelBaseUI->SetActive(isActive);
    }

    void SetGrayOut(bool isGrayOut) {
        Init();
        m_baseUI->SetGrayOut(isGrayOut);
    }
    void SetColliderEnabled(bool enabled) {
        Init();
        m_baseUI->SetColliderEnabled(enabled);
    }
    void SetAlpha(float alpha) {
        Init();
        m_baseUI->SetAlpha(alpha);
    }

protected:
    void OnCreate() override { Init(); }
    void Show(string_view frameName, string_view iconName, u32 level);

private:
    Ref<Sprite> m_frameUI, m_iconUI;
    Ref<SceneObject> m_levelBaseUI;
    Ref<Label> m_levelLabelUI;
    bool m_isInit = false;
    KELM_MORE_FIELDS(ButtonIcon, m_frameUI, m_iconUI, m_levelBaseUI, m_levelLabelUI)
};

/// The `SkillIcon` piece.
class UISkillIcon : public LeveledIcon {
public:
    void SetDisp(const Ptr<SkillData>& data);
    void SetDisp(const Ptr<SkillMst>& mst, u32 level = 1);
};

/// The `MasterSkillIcon` piece.
class UIMasterSkillIcon : public LeveledIcon {
public:
    void SetDisp(const Ptr<MasterSkillData>& data);
    void SetDisp(const Ptr<MasterSkillMst>& mst, u32 level = 1);
};

/// The `AbilityIcon` piece.
class UIAbilityIcon : public LeveledIcon {
public:
    /// Decides whether the button takes a release once a master is shown; open while it has no condition.
    Gate mCanRelease;

    void SetDisp(const Ptr<AbilityData>& data);
    void SetDisp(const Ptr<AbilityMst>& mst, u32 level = 1);
    void PlayOnceScale(bool condition = true);

protected:
    void OnDestroy() override;

private:
    /// The pop on the icon's own object, found at first use.
    Ref<UIOnceScale> m_onceScale;
};

/// A skill's name with its level, and what it does. A field of the screen that shows it.
class SkillLabelUI {
public:
    void SetDisp(const Ptr<SkillData>& data, bool isOneLine);
    void SetActive(bool isActive);

private:
    Ref<Label> m_skillNameUI, m_skillDetailUI;
    KELM_FIELDS(m_skillNameUI, m_skillDetailUI)
};

} // namespace kelm
