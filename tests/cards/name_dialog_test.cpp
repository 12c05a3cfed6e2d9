#include "cards/name_dialog.h"
#include "platform/widgets/text_input.h"
#include "ui/dialogs/info_bar.h"
#include "ui/kit_test.h"

namespace kelm::cards {
namespace {

class NameDialogTest : public KitTest {
protected:
    void SetUp() override {
        Show(R"(<InfoBarUI/>
                <Dialog name="dialog" titled="true" width="620" height="340" with="deck_save.DeckNameUI" uiDialog=".">
                  <Object name="baseUI">
                    <InputField name="inputUI" width="420" height="56" y="20"/>
                    <Label name="warningLabelUI" size="556 30" y="-30"/>
                  </Object>
                  <TextButton slot="footer" name="decideButtonUI" text="Decide"/>
                </Dialog>)");
        m_dialogUI = Get<NameDialogUI>("dialog");
        InfoBarUI::SetInstance(Scenes::FindComponents<InfoBarUI>(true).at(0));
        OpenOn("Stars");
    }

    /// Opens the dialog on that name; a sent name is taken at once.
    void OpenOn(const string& name) {
        m_dialogUI->Open({.name = name,
                          .title = "Rename",
                          .maxLength = 16,
                          .send =
                              [this](const string& sent, const Action<>& onSent) {
                                  m_heard.push_back("sent " + sent);
                                  onSent();
                              },
                          .doneText = [](const string& done) { return "Now " + done + "."; }},
                         Note("completed"));
        StepSeconds(0.5f);
    }

    void Type(const string& name) {
        Get<TextInput>("inputUI")->SetValue(name);
        StepFrames();
    }
    static bool Shows(string_view text) { return std::ranges::count(Texts(), text) > 0; }
    bool IsDecideGrayedOut() const { return Get<UIButtonEvent>("decideButtonUI")->IsGrayOut(); }

    Ref<NameDialogUI> m_dialogUI;
};

// A blank name cannot be decided; the unchanged name closes the dialog with the completion text but sends
// nothing and completes nothing; a new one is sent and completes once the dialog has closed.
TEST_F(NameDialogTest, OnlyANewNameIsSentAndCompletesAndABlankOneCannotBeDecided) {
    EXPECT_FALSE(IsDecideGrayedOut());
    Type("   ");
    EXPECT_TRUE(IsDecideGrayedOut());
    Type("Stars");
    EXPECT_FALSE(IsDecideGrayedOut());
    TapText("Decide");
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("Now Stars."));
    EXPECT_THAT(TakeHeard(), testing::IsEmpty());

    StepSeconds(3);
    OpenOn("Stars");
    Type("Night");
    TapText("Decide");
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("Now Night."));
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("sent Night", "completed"));
}

} // namespace
} // namespace kelm::cards
