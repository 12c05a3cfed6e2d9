/*
 * Declares the profile panel, whose widgets come from outside while the idol on show is kept as
 * its own state.
 */
#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {
class CachableTextureLoader;
class Label;
class Picture;
class UILoadingIcon;
class UnitLogoUI;
struct CharaMst;
} // namespace kelm

namespace kelm::title {

/// An idol's picture and profile, from content that is there before the first download.
class LocalCharaInfoUI : public CachableBehaviour {
public:
    // `chara` must not be null. May be called again with another idol; the new values replace the
    // old ones.
    void SetDisp(const Ptr<CharaMst>& chara);
    /// Empties the panel, once.
    void Init();

protected:
    void OnCreate() override { Init(); }

private:
    void LoadPicture(const string& path);

    Ref<CachableTextureLoader> m_loader;
    Ref<Picture> m_charaImageUI;
    Ref<UILoadingIcon> m_loadingIconUI;
    Ref<UnitLogoUI> m_unitLogoUI;
    Ref<Label> m_nameLabelUI, m_birthDayLabelUI, m_bloodTypeLabelUI, m_heightLabelUI, m_threeSizeLabelUI,
        m_schoolYearLabelUI, m_idolRankLabelUI, m_detailLabelUI, m_cvLabelUI;
    // The idol on show, null until the first `SetDisp`; a finished picture load is checked against
    // its path.
    Ptr<CharaMst> m_charaMst;
    // Not reset after the first `Init`, so later calls of `SetDisp` overwrite the panel without
    // blanking it first.
    bool m_isInit = false;
    KELM_FIELDS(m_loader, m_charaImageUI, m_loadingIconUI, m_unitLogoUI, m_nameLabelUI, m_birthDayLabelUI,
                m_bloodTypeLabelUI, m_heightLabelUI, m_threeSizeLabelUI, m_schoolYearLabelUI,
                m_idolRankLabelUI, m_detailLabelUI, m_cvLabelUI)
};

} // namespace kelm::title
