/*
 * Plays a story or the ending at the tap of a button, and writes the outcome to a status label.
 * The names of the story buttons are parsed as story ids, so they must be numbers. When a story
 * reaches its last command, the stage is written out as text and compared with the text kept from
 * the story before. The closing callback then reports the choices made and the result of that
 * comparison.
 */
#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "core/format.h"
#include "core/parse.h"
#include "doors/ending_scene.h"
#include "platform/render/texture.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
#include "story/adventure/adventure_scene.h"
#include "ui/buttons/button_event.h"

namespace kelm {

/// Plays the story that a button is named after, or the ending, and tells how it ended.
class StoryViewer : public SceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        for (const auto& button : m_buttons) {
            button->mReleased = Weak(this, [this, storyId = Parse<u32>(button->Name())] { Play(storyId); });
        }
        m_ending->mReleased = Weak(this, &StoryViewer::PlayEnding);
        // Judges the first choice, index 0, as true and the others as false.
        m_manager.OnSendGuestCharaEventChoice(
            [](int index, const Action<bool>& judge) { judge(index == 0); });
        // `onCompleted` is handed to the fade, which starts once the manager has loaded.
        m_manager.Load([onCompleted] { FadeManager::FadeIn(onCompleted); });
    }

    void Play(u32 storyId) {
        m_status->SetEmpty();
        const AdventurePageTitleType pageTitleType =
            storyId == GUEST_STORY ? AdventurePageTitleType::GUEST_EVENT : AdventurePageTitleType::NONE;
        const bool isRushed = storyId == RUSHED_STORY;
        // The stage is described before `finish` is called, while the last command still holds the
        // story. `exchange` stores the new text and hands back the old one, so a single line both
        // compares and remembers.
        const auto onLastCommand = Weak(this, [this](const Action<>& finish) {
            const string stage = DescribeStage();
            m_isSameStage = std::exchange(m_lastStage, stage) == stage;
            finish();
        });
        const auto onNext = Weak(this, [this] {
            m_status->SetText(fmt::format("Ended with choices ({}) on {} stage",
                                          ConcatWith(m_manager.GetChoiceIndexList(), " "),
                                          m_isSameStage ? "the same" : "another"));
        });
        // The answer comes through a callback, so the lambda takes copies of the flags and of both
        // hooks instead of referring to locals of `Play`.
        AdventureUtils::IsExistScenarioTextAsset(
            storyId, Weak(this, [=, this](bool exists) {
                if (!exists) return m_status->SetText("No such story");
                m_manager.CheckAndPlay(
                    storyId, true, isRushed, isRushed, pageTitleType, FadeType::FadeInOut, {}, {},
                    [](int count) { return count - 1; }, onLastCommand, {}, onNext);
            }));
    }

    // Hides this scene while the ending is shown. The callback unloads the ending before it brings
    // the scene back and fades in.
    void PlayEnding() {
        m_status->SetEmpty();
        SetActive(false);
        EndingDoor::LoadAdditive({Weak(this, [this] {
            EndingDoor::UnloadScene();
            SetActive(true);
            m_status->SetText("The ending is over");
            FadeManager::FadeIn();
        })});
    }

    /// All that can be seen of the stage and the message window.
    static string DescribeStage() {
        string text;
        for (const char* part : {"screenRoot", "window", "fadeManager"}) {
            const auto root = adventure::AdventureScene::Instance()->FindDeep(part, true);
            for (const auto& widget : root->GetComponentsInChildren<Widget>()) {
                // Adding 1 below keeps rounding noise around zero out of the comparison: -0.0001
                // would print as -0.000 and 0.0001 as 0.000, but both print as 1.000 once shifted.
                const Vec3 place = widget->Position();
                text +=
                    fmt::format("{} {} {:.3f} {:.3f} {:.3f} {} {} {} {}\n", widget->Name(),
                                widget->VisibleText(), place.x + 1, place.y + 1, widget->LossyScale().x,
                                widget->Depth(), widget->GetColor().r, widget->FinalAlpha(), ImageOf(widget));
            }
        }
        return text;
    }

    // A sprite is told by its sprite name and a picture by its texture's key. Other widgets, and
    // pictures without a texture, give an empty text.
    static string ImageOf(const Ref<Widget>& widget) {
        if (const auto sprite = widget.As<Sprite>()) return sprite->SpriteName();
        const auto picture = widget.As<Picture>();
        return picture && picture->GetTexture() ? picture->GetTexture()->Key() : "";
    }

    static constexpr u32 RUSHED_STORY = 700001, GUEST_STORY = 700002;

    Ref<Label> m_status;
    List<Ref<UIButtonEvent>> m_buttons;
    Ref<UIButtonEvent> m_ending;
    AdventureManager m_manager;
    // `Play` does not clear this, since it has to last from one story to the next for the
    // comparison.
    string m_lastStage;
    bool m_isSameStage = false;
    KELM_FIELDS(m_status, m_buttons, m_ending)
};
KELM_COMPONENT(StoryViewer)

} // namespace kelm
