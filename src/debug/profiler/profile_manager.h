#pragma once

#include "platform/scene/component.h"

namespace kelm {

class Label;
class Sprite;

/// One row of the overlay: a text over a bar that grows to the left.
class ProfileData : public Component {
public:
    /// A new row on a new object of that name below `parent`: 160 by 14, its text 2 down, its rate 0.
    static Ref<ProfileData> Create(const Ref<SceneNode>& parent, string_view name, int priority,
                                   const Color& barColor, const Color& textColor);

    /// 1 is the whole bar; the overlay shows it after the frame's updates. It is not clamped.
    void SetRate(float rate) { m_rate = rate; }
    /// Does nothing until the row is on an overlay.
    void SetText(string_view text);

    // A text built in parts, shown by `ApplyText`.
    void ResetText() { m_text.clear(); }
    void AppendText(string_view text) { m_text += text; }
    void AppendTextLine(string_view text) { (m_text += text) += '\n'; }
    void ApplyText() { SetText(m_text); }

    /// Makes the label, the bar and its back plate under `anchor`, all pivoted at the top right.
    void CreateUI(const Ref<SceneNode>& anchor);
    /// A box of 1 by 1 under `anchor`, which its scale sizes.
    Ref<Sprite> CreateUITexture(const Ref<SceneNode>& anchor);
    void SetFontSize(int fontSize);
    /// Puts the row's top right at `pos`, its label `m_fontOffsetY` below.
    void SetTransfrom(const Vec3& pos);
    /// Scales the bar to the rate.
    void Update();

    int m_priority = 0; ///< The lowest is on top.
    Vec2 m_size{160, 14};
    float m_fontOffsetY = 2;
    Color m_quadColor{0, 0, 0, 1};
    Color m_textColor{1, 1, 1, 1};
    float m_rate = 0;

private:
    friend class ProfileManager;

    string m_text;
    Ref<Label> m_label;
    Ref<Sprite> m_foreground;
    Ref<Sprite> m_background;

    KELM_FIELDS(m_priority, m_size, m_fontOffsetY, m_quadColor, m_textColor)
};

/// A developer's overlay: a column of rows that hangs to the left of its object. To see it over a screen, put
/// `<Include file="Layouts/Debug/profiler.xml"/>` on that screen's canvas, or on LocalSystemScene's for all.
class ProfileManager : public Component {
public:
    /// The newest overlay, if any.
    static Ref<ProfileManager> GetInstance();
    /// Without an overlay the row is never shown.
    static void EntryProfileData(const Ref<ProfileData>& data);
    /// By the name of its object.
    static Ref<ProfileData> FindProfileData(string_view name);

protected:
    void OnCreate() override;
    /// After every update, each row's bar takes its rate.
    void OnLateUpdate() override;

private:
    void _EntryProfileData(const Ref<ProfileData>& data);
    void Arrange();

    float m_space = 1;
    int m_fonSize = 16;
    List<Ref<ProfileData>> m_profileDataList;

    KELM_FIELDS(m_space, m_fonSize)
};

} // namespace kelm
