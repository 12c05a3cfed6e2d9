#pragma once

#include "base/shared_value.h"
#include "platform/scene/component.h"

namespace kelm {

class Label;
class Panel;
class Picture;
class Texture;

/// One row of the overlay: a text over a bar that grows to the left. A profiler holds its row as a
/// `ProfileRow`, which the overlay shares once the row is entered.
class ProfileData {
public:
    /// 160 by 14, its text 2 down, a black bar, white text, rate 0.
    ProfileData() = default;
    ProfileData(string name, int priority, const Color& quadColor, const Color& textColor);

    // A text built in parts, shown by `ApplyText`, which does nothing until the row is on an overlay.
    void ResetText() { m_sb.clear(); }
    void AppendText(string_view text) { m_sb += text; }
    void AppendTextLine(string_view text) { (m_sb += text) += '\n'; }
    void ApplyText();

    /// Makes the label, the bar and its back plate under `uiRoot`, all pivoted at the top right, then moves
    /// them under `anchor` as they are. The label is a copy of `font`, whose look it takes.
    void CreateUI(const Ref<SceneNode>& uiRoot, const Ref<SceneNode>& anchor, const Ref<Label>& font,
                  const Ptr<Texture>& tex);
    /// A picture of 1 by 1, which its scale sizes.
    Ref<Picture> CreateUITexture(const Ref<SceneNode>& uiRoot, const Ref<SceneNode>& anchor,
                                 const Ptr<Texture>& tex);
    void SetFontSize(int fontSize);
    /// Puts the row's top right at `pos`, its label `m_fontOffsetY` below.
    void SetTransfrom(const Vec3& pos);
    /// Scales the bar to the rate; the overlay calls it after every frame's updates.
    void Update();

    string m_name;      ///< What `FindProfileData` looks for.
    int m_priority = 0; ///< The lowest is on top.
    Vec2 m_size{160, 14};
    float m_fontOffsetY = 2;
    Color m_quadColor{0, 0, 0, 1};
    Color m_textColor{1, 1, 1, 1};
    float m_rate = 0; ///< 1 is the whole bar. It is not clamped.

private:
    Ref<Label> m_label;
    Ref<Picture> m_foreground;
    Ref<Picture> m_background;
    string m_sb;

    KELM_FIELDS(m_name, m_priority, m_size, m_fontOffsetY, m_quadColor, m_textColor, m_rate)
};

/// A row as its profiler holds it: copies share one row.
using ProfileRow = SharedValue<ProfileData>;

/// A developer's overlay: a column of rows that hangs to the left of its anchor. To see it over a screen, put
/// `<Include file="Layouts/Debug/profiler.xml"/>` on that screen's canvas.
class ProfileManager : public Component {
public:
    /// The newest overlay, if any.
    static Ref<ProfileManager> GetInstance();
    /// Without an overlay the row is never shown, and not remembered.
    static void EntryProfileData(const ProfileRow& data);
    /// The first row of that name, if there is an overlay.
    static optional<ProfileRow> FindProfileData(string_view name);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    /// After every update, each row's bar takes its rate.
    void OnLateUpdate() override;

private:
    void _EntryProfileData(const ProfileRow& data);
    optional<ProfileRow> _FindProfileData(string_view name) const;

    float m_space = 1;
    int m_fonSize = 16;
    Ref<Panel> m_uiRoot;
    Ref<Label> m_fontLabel;
    Ref<Transform> m_anchor;
    List<ProfileRow> m_profileDataList;
    Ptr<Texture> m_texture; ///< 2 by 2, white: every bar draws it.

    KELM_FIELDS(m_space, m_fonSize, m_uiRoot, m_fontLabel, m_anchor)
};

} // namespace kelm
