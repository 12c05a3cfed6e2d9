// Shows each idol's small 2D figure in each of its motions, to check the figures and their motions.

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "content/bundles/rig_2d_loader.h"
#include "core/names/rig2d_animation_name.h"
#include "core/scene/mathf_utils.h"
#include "core/strings.h"
#include "doors/developer_scenes.h"
#include "master/charas/chara.h"
#include "master/master_manager.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/idols/rig_2d_object.h"

namespace kelm::test_rig_2d {

namespace Names = Rig2DAnimationName::sp_chara_0001_SkeletonData; // every figure has these

// Boots, loads the tables, collects the main characters and then shows one figure at a time. The
// arrows change `m_index` through `Show`, which loads a figure and ends in `Play`; the motion
// button changes `m_motion` and calls `Play` directly. `Play` reads both positions, so either can
// change without resetting the other.
class Rig2DViewer : public CachableBehaviour {
    // The motion button steps through these in this order, beginning with `idle`.
    static constexpr std::array<string_view, 16> MOTIONS = {Names::idle,
                                                            Names::vocal_lesson,
                                                            Names::dance_lesson,
                                                            Names::style_lesson,
                                                            Names::hard_vocal_lesson,
                                                            Names::hard_dance_lesson,
                                                            Names::hard_style_lesson,
                                                            Names::success,
                                                            Names::failure,
                                                            Names::tired,
                                                            Names::rest_001,
                                                            Names::rest_002,
                                                            Names::rest_003,
                                                            Names::condition_adjust_001,
                                                            Names::condition_adjust_002,
                                                            Names::condition_adjust_003};

    void OnCreate() override {
        // May pass -1, and the right arrow may pass the count itself; `Show` brings both back into
        // range.
        m_leftArrowUI->mReleased = Weak(this, [this] { Show(m_index - 1); });
        m_rightArrowUI->mReleased = Weak(this, [this] { Show(m_index + 1); });
        m_motionButtonUI->mReleased = Weak(this, [this] {
            // After the last motion, 15, comes 0 again. A tap before the characters have arrived
            // still moves `m_motion`, and the first figure then starts in that motion.
            m_motion = (m_motion + 1) % static_cast<int>(MOTIONS.size());
            Play();
        });
        m_returnButtonUI->mReleased = [] { DeveloperDoors::testStart.LoadByType(); };
        // The characters come with the downloaded tables, which the bundles bring.
        SceneBase::GetBootTask().Play(Weak(this, [this] {
            MasterManager::LoadAll(Weak(this, [this] {
                for (const Ptr<CharaMst>& chara : CharaTable::List())
                    if (chara->IsMain()) m_charas.push_back(chara);
                // The table's order is not relied on: the arrows go by character id, and the
                // number in the label follows from it.
                std::ranges::stable_sort(m_charas, {}, &CharaMst::CharaId);
                // Only starts the load. The fade-in on the next line does not wait for the figure.
                Show(0);
                FadeManager::FadeIn();
            }));
        }));
    }

    /// Goes round from the last to the first, and back; the motion stays.
    void Show(int index) {
        // Also keeps the wrap and the index below from working on an empty list, as when an arrow
        // is tapped before the tables are in.
        if (m_charas.empty()) return m_nameLabelUI->SetText("No idols");
        // With 13 characters, -1 becomes 12 and 13 becomes 0.
        m_index = MathfUtils::Wrap(index, 0, m_charas.Count());
        // Kept for the callback, which compares it with the character selected by the time the
        // data arrives.
        const Ptr<CharaMst> chara = m_charas[m_index];
        m_loader->LoadFromFilename(chara, Weak(this, [this, chara](const Ptr<NewRig2DData>& data) {
                                       // Two quick taps from 0 ask for 1 and then 2; when the data
                                       // for 1 arrives, the selection is already 2 and it is
                                       // dropped.
                                       if (m_charas[m_index] != chara) return; // another was asked for since
                                       // The figure gets its data before `Play` starts a motion on
                                       // it.
                                       m_rigUI->Setting(data);
                                       Play();
                                   }));
    }

    void Play() {
        // The motion button can call this before the list is filled, and `m_charas[m_index]` would
        // then be out of range.
        if (m_charas.empty()) return;
        m_rigUI->Play(MOTIONS[m_motion], true);
        // Counted from 1 for the reader: index 0 of 13 shows "1 / 13".
        m_nameLabelUI->SetText(
            fmt::format("{}   {} / {}", m_charas[m_index]->FullName(), m_index + 1, m_charas.Count()));
        m_motionLabelUI->SetText(MOTIONS[m_motion]);
    }

    Ref<Rig2DLoader> m_loader;
    Ref<UIRig2DObject> m_rigUI;
    Ref<Label> m_nameLabelUI, m_motionLabelUI;
    Ref<UIButtonEvent> m_leftArrowUI, m_rightArrowUI, m_motionButtonUI, m_returnButtonUI;
    List<Ptr<CharaMst>> m_charas;
    // In `m_charas`. Once the list is filled, `Show` keeps it from 0 to the count less one.
    int m_index = 0;
    int m_motion = 0; ///< In `MOTIONS`.
    KELM_FIELDS(m_loader, m_rigUI, m_nameLabelUI, m_motionLabelUI, m_leftArrowUI, m_rightArrowUI,
                m_motionButtonUI, m_returnButtonUI)
};
KELM_COMPONENT(Rig2DViewer)

} // namespace kelm::test_rig_2d
