#pragma once

#include "platform/widgets/widget.h"

namespace kelm {

/// A group of widgets that may be clipped to its rectangle, or lifted to a layer of its own.
class Panel : public Widget {
public:
    bool Clips() const { return m_clip; }
    bool ClipsChildren() const override { return m_clip; }
    void SetClip(bool clip) { m_clip = clip; }
    /// Width of the fade inside the clip's edges.
    Vec2 ClipSoftness() const { return m_softness; }
    void SetClipSoftness(Vec2 softness) { m_softness = softness; }
    /// Moves the rectangle against the object. Scrolling moves the object one way and this the other.
    Vec2 ClipOffset() const { return m_clipOffset; }
    void SetClipOffset(Vec2 offset) { m_clipOffset = offset; }
    /// The clip region, with its offset.
    Rect LocalRect() const override;
    /// The clip region without its offset: the rectangle of the panel's size, about its pivot unless it has
    /// been centred elsewhere.
    Rect BaseClipRegion() const;
    /// Takes the size, and centres the region there.
    void SetBaseClipRegion(Vec2 center, Vec2 size);

    /// The layer of all below, among all panels and particles; higher is in front. 0 takes the layer from
    /// above.
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    /// The render queue of what it and the panels below it that set none draw; within a sorting order a
    /// lower queue draws first. 0 takes the queue from above.
    int StartingRenderQueue() const { return m_startingRenderQueue; }
    void SetStartingRenderQueue(int queue) { m_startingRenderQueue = queue; }
    /// Puts the panel in front of everything else in its layer.
    void BringToFront();
    /// Rises with each `BringToFront`.
    u32 FrontRank() const { return m_frontRank; }

private:
    bool m_clip = false;
    Vec2 m_softness;
    Vec2 m_clipOffset;
    /// Of the region's centre from where the pivot puts it.
    Vec2 m_regionShift;
    int m_sortingOrder = 0;
    int m_startingRenderQueue = 0;
    u32 m_frontRank = 0;

    KELM_MORE_FIELDS(Widget, m_clip, m_softness, m_clipOffset, m_sortingOrder, m_startingRenderQueue)
};

} // namespace kelm
