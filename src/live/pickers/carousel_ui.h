#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/tween/curve.h"
#include "platform/widgets/widget.h"

namespace kelm {

class CenterOnChild;
class ScrollView;
class UIButtonEvent;

class WrapContent;

/// One picture of a `CarouselUI`. It shrinks, sinks and darkens with its distance from the middle.
class CarouselItemUI : public CachableBehaviour {
public:
    /// `distance` is in design units.
    void FallOff(float distance);

    /// Which entry of the list it shows.
    int Index = 0;

protected:
    virtual void SetColor(const Color& color) = 0;

private:
    Ref<Widget> m_baseUI;
    float m_scaleMin = 0.5f, m_scaleMax = 1;
    int m_depthMix = 0, m_depthMax = 100; ///< The depth far from the middle, and at it.
    float m_colorMin = 0.5f, m_colorMax = 1;
    float m_distanceMin = 0, m_distanceMax = 444;
    Curve m_animationCurve;
    KELM_FIELDS(m_baseUI, m_scaleMin, m_scaleMax, m_depthMix, m_depthMax, m_colorMin, m_colorMax,
                m_distanceMin, m_distanceMax, m_animationCurve)
};

/// An endless row of pictures, one of which always comes to rest in the middle. A short list repeats.
/// The song and the stage pickers share it and know nothing of each other's records; the song picker's row
/// adds what it knows of downloads.
class CarouselUI : public CachableBehaviour {
public:
    /// The entry on which it is going to rest.
    Action<int> mCentered;
    /// Every frame: the entry whose picture is the largest, when that item shows one.
    Action<int> mChangeItem;

    /// Starts over at the first of `count` entries; `show` has an item show its `Index`, and answers whether
    /// there is an entry there: an item without one is switched off. With no entries the carousel hides.
    void SetDisp(int count, Func<bool(CarouselItemUI&)> show);
    /// Makes the items, once; it runs on creation, and again before any use.
    void Init();

protected:
    /// The item widgets, made on creation.
    const List<Ref<CarouselItemUI>>& Items() const { return m_items; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    /// At once, without telling anyone, with the momentum gone and the items laid out.
    void CenterOnFirst();
    void PlayScrollSe();

    Ref<ScrollView> m_scrollViewUI;
    Ref<CenterOnChild> m_centerOnChildUI;
    Ref<WrapContent> m_wrapContentUI;
    Ref<CarouselItemUI> m_itemUIOriginal;
    /// Holds the arrows, which step the row by one.
    Ref<SceneObject> m_arrowPanel;
    Ref<UIButtonEvent> m_leftArrowUI, m_rightArrowUI;
    int m_count = 7; ///< Items: two more than the view holds.

    List<Ref<CarouselItemUI>> m_items;
    /// The item with the largest picture, as of the last frame.
    Ref<CarouselItemUI> m_realCenterItem;
    bool m_isInit = false;
    /// The scroll sound is held back.
    bool m_isPlayingSe = false;
    KELM_FIELDS(m_scrollViewUI, m_centerOnChildUI, m_wrapContentUI, m_itemUIOriginal, m_arrowPanel,
                m_leftArrowUI, m_rightArrowUI, m_count)
};

/// Orders records by id, and turns the list round so that it begins with the id of `first` if that is in it.
template <class Data>
List<Ptr<Data>> ToCarouselOrder(List<Ptr<Data>> list, const Ptr<Data>& first) {
    const auto idOf = [](const Ptr<Data>& data) { return data->Id(); };
    std::ranges::stable_sort(list, {}, idOf);
    if (first) std::ranges::rotate(list, std::ranges::find(list, first->Id(), idOf));
    return list;
}

} // namespace kelm
