#pragma once

#include "core/scene/cachable_behaviour.h"
#include "core/scene/mathf_utils.h"
#include "core/scene/template_copies.h"
#include "platform/tween/curve.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/wrap_content.h"
#include "ui/lists/scroll_sound.h"

namespace kelm {

/// One picture of a carousel. It shrinks, sinks and darkens with its distance from the middle.
class CarouselItemUI : public CachableBehaviour {
public:
    /// `distance` is in design units.
    void FallOff(float distance);
    /// The row whose middle it measures from; the row sets it as it makes the item.
    void SetRow(const Ref<SceneNode>& row) { m_row = row; }

protected:
    virtual void SetColor(const Color& color) = 0;

private:
    /// Every frame while it is on, by its distance from the middle of its row.
    void OnUpdate() override;

    Ref<SceneNode> m_row;
    Ref<Widget> m_baseUI;
    float m_scaleMin = 0.5f, m_scaleMax = 1;
    int m_depthMix = 0, m_depthMax = 100; ///< The depth far from the middle, and at it.
    float m_colorMin = 0.5f, m_colorMax = 1;
    float m_distanceMin = 0, m_distanceMax = 444;
    Curve m_animationCurve;
    KELM_FIELDS(m_baseUI, m_scaleMin, m_scaleMax, m_depthMix, m_depthMax, m_colorMin, m_colorMax,
                m_distanceMin, m_distanceMax, m_animationCurve)
};

/// An endless row of `ItemUI` pictures of `Data` records, one of which always comes to rest in the middle. A
/// short list repeats. The song and the stage pickers' rows derive from it, each holding its template item
/// and the copies made of it under the names its class gives them (`ItemUIOriginal`, `ItemUIList`).
template <class ItemUI, class Data>
class CarouselUI : public CachableBehaviour {
public:
    /// The record on which it is going to rest.
    Action<Ptr<Data>> mCentered;
    /// Every frame: the record of the largest picture, when that item shows one.
    Action<Ptr<Data>> mChangeItem;

    /// Makes the items, once; it runs on creation, and again before any use.
    void Init() {
        if (std::exchange(m_isInit, true)) return;
        List<Ref<ItemUI>>& items = ItemUIList();
        items = KelmUtils::CreateChildren(m_wrapContentUI, ItemUIOriginal(), m_count);
        for (int i = 0; i < m_count; ++i) {
            items[i]->SetName(fmt::format("{:04}", i));
            items[i]->SetRow(this->GetSceneObject());
        }
        std::ranges::stable_sort(items, {}, [](const Ref<ItemUI>& item) { return item->OwnObject().Name(); });
    }

    /// Starts over at the first record of `list`. With no records the carousel and its arrows hide.
    void SetDisp(List<Ptr<Data>> list) {
        Init();
        m_list = std::move(list);
        SetActive(!m_list.empty());
        m_arrowPanel->SetActive(!m_list.empty());
        if (m_list.empty()) return;

        // Silent in this frame and the next, in which the items are laid out again.
        m_isPlayingSe = true;
        m_wrapContentUI->onInitializeItem =
            Weak(this, [this](const Ref<SceneObject>& object, int, int realIndex) {
                InitializeItem(object, realIndex);
            });
        m_centerOnChildUI->onCenter = Weak(this, [this](const Ref<SceneObject>& centered) {
            if (const Ref<ItemUI> item = centered->GetComponent<ItemUI>()) mCentered(item->Data());
        });
        m_wrapContentUI->SortByName();
        CenterOnFirst();
        m_scrollViewUI->StopMomentum();
        m_wrapContentUI->Wrap();
        // Once this frame's layout has run: centre once more, which also tells the centred item.
        this->CallWaitForEndOfFrame(Weak(this, [this] {
            m_centerOnChildUI->Recenter();
            CenterOnFirst();
            m_wrapContentUI->Wrap();
            this->CallWaitForEndOfFrame(Weak(this, [this] { m_isPlayingSe = false; }));
        }));
    }

protected:
    virtual Ref<ItemUI>& ItemUIOriginal() = 0;
    /// The copies, sorted by name.
    virtual List<Ref<ItemUI>>& ItemUIList() = 0;
    /// Shows `data` on `item`.
    virtual void ShowItem(ItemUI& item, const Ptr<Data>& data) { item.SetDisp(data); }

    /// The records shown, in the carousel's order.
    List<Ptr<Data>> m_list;

private:
    void OnCreate() override {
        CachableBehaviour::OnCreate();
        Init();
    }

    void OnDestroy() override {
        mCentered = {};
        mChangeItem = {};
        CachableBehaviour::OnDestroy();
    }

    void InitializeItem(const Ref<SceneObject>& object, int realIndex) {
        Init();
        PlayScrollSe();
        const int index = MathfUtils::Wrap(realIndex, 0, m_list.Count());
        const bool exists = index < m_list.Count();
        object->SetActive(exists);
        if (exists) ShowItem(*object->GetComponent<ItemUI>(), m_list[index]);
    }

    /// At once, without telling anyone.
    void CenterOnFirst() { m_centerOnChildUI->CenterOnImmediateWithoutCallback(ItemUIList().at(0)); }

    /// One sound a frame, however many items the scroll passes.
    void PlayScrollSe() {
        if (m_isPlayingSe) return;
        m_isPlayingSe = true;
        KelmUtils::PlayScrollSe();
        this->CallWaitForEndOfFrame(Weak(this, [this] { m_isPlayingSe = false; }));
    }

    void OnUpdate() override {
        const List<Ref<ItemUI>>& items = ItemUIList();
        if (items.empty()) return;
        // The largest picture, the first of equals, is the one the player sees as chosen, whatever the shape
        // of the fall-off.
        m_realCenterItem =
            std::ranges::max(items, {}, [](const Ref<ItemUI>& item) { return item->LocalScale().x; });
        if (m_realCenterItem->Data()) mChangeItem(m_realCenterItem->Data());
    }

    Ref<ScrollView> m_scrollViewUI;
    Ref<CenterOnChild> m_centerOnChildUI;
    Ref<WrapContent> m_wrapContentUI;
    /// The arrows that tell the player the row moves.
    Ref<SceneObject> m_arrowPanel;
    /// Items, as the layout sets them: two more than the view holds.
    int m_count{};

    /// The item with the largest picture.
    Ref<ItemUI> m_realCenterItem;
    bool m_isInit = false;
    /// The scroll sound is held back.
    bool m_isPlayingSe = false;
    KELM_FIELDS(m_scrollViewUI, m_centerOnChildUI, m_wrapContentUI, m_arrowPanel, m_count)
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
