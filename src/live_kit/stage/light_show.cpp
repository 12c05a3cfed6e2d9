#include "platform/render/shader.h"
#include "platform/scene/component.h"

namespace kelm {

/// The lighting desk. Light motions animate its fields, and every venue's lamps, beams and screens follow
/// them through the shader globals of Shaders/Venue.glsl. Levels and depths run from 0 to 1.
class LightShow : public Component {
    void OnLateUpdate() override {
        static const PropertyId COLOR_A("_ShowColorA"), COLOR_B("_ShowColorB"), RHYTHM("_ShowRhythm"),
            BEAMS("_ShowBeams"), WALLS("_ShowWalls");
        Properties& globals = Shader::Globals();
        globals.SetColor(COLOR_A, m_colorA);
        globals.SetColor(COLOR_B, m_colorB);
        globals.SetVector(RHYTHM, {m_beat, m_sweep, m_pulse, m_chase});
        globals.SetVector(BEAMS, {m_beams, m_swing, m_fan, m_lasers});
        globals.SetVector(WALLS, {m_pattern, m_screen, m_trim, 0});
    }

    /// Every lamp is a mix of these two.
    Color m_colorA = Color::White();
    Color m_colorB = Color::White();
    float m_beat = 0;    ///< Counts up.
    float m_sweep = 0;   ///< The beams' phase, in turns.
    float m_pulse = 0;   ///< How deeply all lamps dim between beats.
    float m_chase = 0;   ///< How deeply they dim in turn.
    float m_beams = 0;   ///< Their level.
    float m_swing = 0;   ///< How far they sweep.
    float m_fan = 0;     ///< Above 0 they spread, below 0 they cross.
    float m_lasers = 0;  ///< Their level.
    float m_pattern = 0; ///< The number of the screens' picture.
    float m_screen = 0;  ///< Their level.
    float m_trim = 0;    ///< The level of the strips, bulbs and pools of light.

    KELM_FIELDS(m_colorA, m_colorB, m_beat, m_sweep, m_pulse, m_chase, m_beams, m_swing, m_fan, m_lasers,
                m_pattern, m_screen, m_trim)
};

KELM_COMPONENT(LightShow)

} // namespace kelm
