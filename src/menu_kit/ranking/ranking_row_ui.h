#pragma once

#include "platform/widgets/sprite.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/title_icon.h"
#include "ui/lists/simple_scroll.h"
#include "ui/text/label_ext.h"
#include "userdata/events/ranking_data.h"

namespace kelm {

/// The widgets of a producer's line in a ranking: her card, name, title, level and unit, her place and her
/// points. The `RankingRow` piece; the event and the producer rankings share it.
struct RankingRowUI {
    Ref<UICardIconSimple> m_cardIconUI;
    Ref<Label> m_nameLabelUI;
    Ref<Sprite> m_rankIconUI;
    Ref<Label> m_rankLabelUI, m_pointLabelUI;
    Ref<UITitleIcon> m_titleIconUI;
    Ref<Label> m_levelLabelUI;
    Ref<Sprite> m_paramRankIconUI;
    Ref<Label> m_totalParamUI;
    KELM_FIELDS(m_cardIconUI, m_nameLabelUI, m_rankIconUI, m_rankLabelUI, m_pointLabelUI, m_titleIconUI,
                m_levelLabelUI, m_paramRankIconUI, m_totalParamUI)

    /// Another producer's line, as the server gives it, with the place written as its ranking writes it.
    void SetDisp(const IRankingData& line, u64 point, const UserSummaryData& producer,
                 const string& rankText);
    /// The player's own line: her place and points from the ranking, the rest from her own state.
    void SetDispSelf(const IRankingData& line, u64 point, const string& rankText);
};

/// A list cell of a ranking over `Data` (a `UserRankingData`), whose card icon tells of its line.
template <class Data>
class RankingItemUIBase : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<Data>> {
public:
    Action<Ptr<Data>> mReleasedOrHoldCardIconUI;

    void SetDisp(const Ptr<Data>& data) override {
        m_data = data;
        UpdateDisp();
    }
    void UpdateDisp() override {
        if (!m_data) return;
        m_rowUI.SetDisp(*m_data, m_data->Point(), *m_data->UserSummaryData(), RankText(*m_data));
        m_rowUI.m_cardIconUI->mReleasedOrHold =
            Weak(this, [this](const auto&) { mReleasedOrHoldCardIconUI(m_data); });
    }

protected:
    virtual string RankText(const Data& line) const = 0;
    void OnDestroy() override { mReleasedOrHoldCardIconUI = {}; }

    RankingRowUI m_rowUI;
    Ptr<Data> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_rowUI)
};

/// The list of such cells; each bound cell raises the list's event with its line. `Scroll` is the screen's
/// name for the scroll it runs on.
template <class Cell, class Data, class Scroll = MultilineScrollUI<Cell>>
class RankingListUIBase : public UISimpleScrollBase<Cell, Ptr<Data>, Scroll> {
public:
    Action<Ptr<Data>> mReleasedOrHoldCardIconUI;

protected:
    void OnInitializedItem(const Ref<Cell>& cell, int, const Ptr<Data>&) override {
        cell->mReleasedOrHoldCardIconUI =
            Weak(this, [this](Ptr<Data> line) { mReleasedOrHoldCardIconUI(line); });
    }
    void OnDestroy() override { mReleasedOrHoldCardIconUI = {}; }
};

} // namespace kelm
