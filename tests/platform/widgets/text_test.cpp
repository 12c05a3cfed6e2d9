#include "platform/widgets/text/font.h"
#include "platform/widgets/text_input.h"
#include "support/widget_test.h"

namespace kelm {
namespace {

using TextTest = WidgetTest;
using testing::ElementsAre;

TEST_F(TextTest, ALabelsWidthIsRightAtOnceAndIgnoresMarkup) {
    Show(R"(<Label name="label" fontSize="20"><Widget name="after" anchor="Right"/></Label>)");
    const Ref<Label> label = Get<Label>("label");
    label->SetText("[ff0000]あい[-]う[/b]");
    EXPECT_EQ(label->Width(), 60);
    EXPECT_EQ(Get<Widget>("after")->GetLocalPositionX(), 30);
    label->SetText("[x] [12345] \xff\xe3");
    EXPECT_EQ(label->CharacterCount(), 14u);
}

TEST_F(TextTest, TextWrapsShrinksOrIsCutToItsBox) {
    const struct {
        const char* text;
        TextFormat format;
        int lines;
        float fontSize;
        size_t characters;
    } cases[] = {
        {"あいうえおか", {.box = {60, 0}}, 2, 20, 6},
        {"あいう。えお", {.box = {60, 0}}, 3, 20, 6}, // no line begins with the full stop
        {"wonderful wonderful", {.box = {120, 0}}, 2, 20, 19},
        {"a\n\nb", {}, 3, 20, 4},
        {"あいうえおか", {.box = {60, 0}, .maxLines = 1}, 1, 10, 6},
        {"あいうえおか", {.box = {90, 20}}, 1, 15, 6},
        {"あいうえおか", {.box = {60, 20}, .overflow = TextOverflow::Clamp}, 1, 20, 3},
    };
    for (const auto& c : cases) {
        TextBlock block;
        block.Set(c.text, c.format);
        EXPECT_EQ(std::tuple(block.LineCount(), block.FontSize(), block.CharacterCount()),
                  std::tuple(c.lines, c.fontSize, c.characters))
            << c.text;
    }
}

// A letter is drawn as the typeface has it at every size, so that a small label does not look set in another
// face: the round "a" keeps its overshoot above and below the flat "x", where a hinter would press it to the
// same height. (pixel size, height of "x", height of "a")
TEST_F(TextTest, ALetterKeepsItsShapeAtSmallSizes) {
    Font& font = Font::Standard(false);
    for (const auto& [size, x, a] : {std::tuple(18, 12.f, 13.f), {22, 14.f, 15.f}, {26, 16.f, 17.f}}) {
        EXPECT_EQ(font.Glyph(U'x', size).rect.height, x) << size;
        EXPECT_EQ(font.Glyph(U'a', size).rect.height, a) << size;
    }
}

TEST_F(TextTest, ATypewriterRunsAtTimeScaleZeroAndFinishesOnce) {
    Time::SetTimeScale(0);
    Show(R"(<Label name="label" text="[b]0123456789[/b]" Typewriter.charactersPerSecond="10"/>)");
    int finished = 0;
    Get<Typewriter>("label")->OnFinished += [&] { ++finished; };
    StepSeconds(0.9f);
    EXPECT_EQ(finished, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(finished, 1);
}

TEST_F(TextTest, AFieldIsEditedAfterATapWithinItsLimit) {
    Show(R"(<Widget name="field" size="300 40" TextInput.characterLimit="4">
              <Label name="label"/><Label name="placeholder" text="Name"/>
            </Widget>)");
    const Ref<TextInput> field = Get<TextInput>("field");
    Input::PostText("lost");
    Tap({0, 0});
    Input::PostText("aあ");
    Input::PostKey(Key::Left);
    Input::PostKey(Key::Backspace);
    Input::PostText("😀bc"); // the face counts twice
    Input::PostComposition("ん");
    StepFrames();
    EXPECT_EQ(field->Value(), "😀bあ");
    EXPECT_THAT(Texts(), ElementsAre("😀bんあ"));

    Tap({0, 200});
    EXPECT_FALSE(Input::TextArea());
    field->SetValidation(TextInput::Validation::Integer);
    field->SetValue("x");
    EXPECT_THAT(Texts(), ElementsAre("Name"));
}

} // namespace
} // namespace kelm
