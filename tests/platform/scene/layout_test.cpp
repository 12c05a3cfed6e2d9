/*
 * Builds scenes from XML layouts and checks the objects, field values and references that come
 * out, along with the faults that are reported. The components declared first are the targets:
 * their registered fields are what the markup sets. Each test parses or builds a short layout,
 * some with further files added as assets beforehand, and then inspects the tree or the report.
 * Stamp differs in that it writes to a list shared by all its instances, which has to be cleared
 * before each sequence that is checked.
 */
#include "platform/scene/layout_reset.h"
#include "support/scene_test.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

KELM_ENUM(Mood, CALM, BRIGHT);

struct Tag : Component {
    string m_text = "unset";
    Color m_color;
    int m_size = 7;
    // Markup uses these names without their prefix, so m_text is set by "text". The fault for an
    // unknown field lists them in this order.
    KELM_FIELDS(m_text, m_color, m_size)
};
KELM_COMPONENT(Tag)

KELM_RECORD(Tab, (Ref<Tag>, tag), (List<int>, pages));

// The fields cover the kinds of value a layout can fill. A Ref left without a target is a fault,
// also inside a Tab, while an OptionalRef may stay empty.
struct Screen : Component {
    Ref<Tag> m_title;
    OptionalRef<Transform> m_anchor;
    List<Ref<Tag>> mStars;
    List<Tab> m_tabs;
    optional<Tab> m_extra;
    List<Vec2> m_points;
    Mood m_mood = Mood::CALM;
    Ptr<TextAsset> m_script;
    KELM_FIELDS(m_title, m_anchor, mStars, m_tabs, m_extra, m_points, m_mood, m_script)
};
KELM_COMPONENT(Screen)

namespace shop {
// Shares its short name with the Tag above, so markup has to write "shop.Tag" to get this one.
struct Tag : Component {};
KELM_COMPONENT(Tag)
} // namespace shop

/// Notes its name when it is reset and when it is created, in the order of all of them.
struct Stamp : Component, ILayoutReset {
    static inline std::vector<string> heard;
    void OnReset() override { heard.push_back("reset " + Name()); }
    void OnCreate() override { heard.push_back("create " + Name()); }
};
KELM_COMPONENT(Stamp)

std::vector<string> Texts(const List<Ref<Tag>>& tags) {
    std::vector<string> texts;
    for (const auto& tag : tags) texts.push_back(tag->m_text);
    return texts;
}

using LayoutTest = SceneTest;

TEST_F(LayoutTest, SetsObjectsAndFields) {
    AddAsset("hello.txt", "Hello");
    const auto root = Build(R"(
        <Screen pos="1 2" rot="90" scale="2" layer="UI" mood="BRIGHT" points="1 2, 3 4" script="hello.txt"
                extra.tag="Title" extra.pages="4 5">
          <tabs tag="Title" pages="1, 2"/>
          <tabs tag="off"><pages>3</pages><pages>9</pages></tabs>
          <Tag name="Title" text="a\nb" color="#ff0000"/>
          <Object name="off" active="false" Tag.size="3" Tag.enabled="false" with="shop.Tag"/>
        </Screen>)");
    const auto screen = root->GetComponent<Screen>();
    // Scale, turn and move apply in that order: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then
    // (1, 4, 0). A single rotation number turns about z.
    EXPECT_THAT(root->TransformPoint({1, 0, 0}), IsNear(Vec3(1, 4, 0)));
    EXPECT_EQ(screen->m_mood, Mood::BRIGHT);
    EXPECT_THAT(screen->m_points, ElementsAre(Vec2(1, 2), Vec2(3, 4)));
    EXPECT_EQ(screen->m_script->text, "Hello");
    // In the raw string the markup holds a backslash and an n; the layout turns them into a real
    // line break.
    EXPECT_EQ(screen->m_title->m_text, "a\nb");
    EXPECT_EQ(screen->m_title->m_color, Color(1, 0, 0));
    // The title sets no layer itself and takes it from the Screen above it.
    EXPECT_EQ(screen->m_title->GetLayer(), 5);
    EXPECT_FALSE(screen->m_anchor);
    EXPECT_THAT(screen->m_extra->pages, ElementsAre(4, 5));
    ASSERT_EQ(screen->m_tabs.size(), 2u);
    EXPECT_THAT(screen->m_tabs[1].pages, ElementsAre(3, 9));
    // A target that is inactive, with its component disabled, can still be referenced.
    const auto off = screen->m_tabs[1].tag;
    EXPECT_EQ(off->m_size, 3);
    EXPECT_FALSE(off->IsEnabled() || off->IsActiveSelf());
    EXPECT_TRUE(off->HasComponent<shop::Tag>());
}

TEST_F(LayoutTest, ReferencesFindTheNearestMatch) {
    // Paths are resolved from the Screen. A direct child wins over a deeper match, and "deep/a"
    // may skip levels. In "b, a" the child b has no Tag, so the search moves outwards to the
    // sibling b. "a*" gathers both matches below the Screen but not "outer a", while "*" takes
    // direct children only.
    const std::pair<string, std::vector<string>> cases[] = {
        {"a", {"near"}},          {"deep/a", {"deep"}},     {"b, a", {"outside", "near"}},
        {"a*", {"deep", "near"}}, {"*", {"near", "title"}}, {"../*", {"outside", "outer a"}}};
    for (const auto& [path, expected] : cases) {
        const auto root = Build(fmt::format(R"(
            <Object>
              <Tag name="b" text="outside"/><Tag name="a" text="outer a"/>
              <Screen stars="{}">
                <Object name="deep"><Object><Tag name="a" text="deep"/></Object></Object>
                <Object name="b"/><Tag name="a" text="near"/><Tag name="title" text="title"/>
              </Screen>
            </Object>)",
                                            path));
        EXPECT_EQ(Texts(root->GetComponentInChildren<Screen>()->mStars), expected) << path;
    }
    // With no path given, a Tag on the Screen's own object will do, although that object is not
    // called "title".
    EXPECT_EQ(Build("<Screen Tag.text='beside'/>")->GetComponent<Screen>()->m_title->m_text, "beside");
}

TEST_F(LayoutTest, WritesOutPiecesConstantsAndRepeats) {
    // The layout built below never mentions this file, yet its constants and, through window.xml,
    // the Window piece are available there. Here wide becomes 30.
    AddAsset("Layouts/theme.xml",
             "<Layout><Use file='window.xml'/><Constants gap='10' wide='${gap*3}'/></Layout>");
    // A default of "?" makes title mandatory, and note's default is worked out from the title
    // passed in. An empty hint drops the element with the "if" and leaves size at the field's own
    // default.
    AddAsset("window.xml", R"(<Layout>
        <Piece name="Window" title="?" note="[$title]" hint="">
          <Tag text="frame" size="1">
            <Tag name="title" text="$title $note" size="$hint"/>
            <Tag if="$hint" text="hint"/>
            <Object name="body"><Slot/></Object>
            <Slot name="footer"><Tag text="close"/></Slot>
          </Tag>
        </Piece></Layout>)");
    AddAsset("cell.xml", "<Layout label='none'><Tag text='cell $label'/></Layout>");
    const auto root = Build(R"(
        <Object>
          <Window title="$$5" size="2">
            <Repeat each="x, y" from="1"><Tag name="row$i" text="$item" x="${wide - (i+1)*gap}"/></Repeat>
            <Set target="title" color="#fff000"/>
          </Window>
          <Window title="B" hint="3"><Include slot="footer" file="cell.xml" label="1"/></Window>
        </Object>)");
    // "$$" stands for one dollar sign, and the resulting "$5" is not expanded again. The first
    // window keeps the footer's fallback "close"; the second replaces it with the included cell,
    // whose label 1 overrides "none".
    EXPECT_THAT(Texts(root->GetComponentsInChildren<Tag>()),
                ElementsAre("frame", "$5 [$5]", "x", "y", "close", "frame", "B [B]", "hint", "cell 1"));
    // The size given where the piece is used beats the 1 on the piece's root element.
    EXPECT_EQ(root->FindComponent<Tag>("Window")->m_size, 2);
    EXPECT_EQ(root->FindComponent<Tag>("Window/title")->m_size, 7);
    EXPECT_EQ(root->FindComponent<Tag>("Window/title")->m_color.r, 1);
    // Counting starts at 1, so row1 is the first row: 30 - (1 + 1) * 10 = 10.
    EXPECT_EQ(root->Find("Window/body/row1")->GetLocalPositionX(), 10);
}

TEST_F(LayoutTest, FaultsNameFileAndLine) {
    // Each snippet must yield exactly one error, which is why the tabs case adds a Tag: it binds
    // the title and leaves only the tab's reference open. The endless and oversized cases must end
    // in a message rather than exhaust memory or the stack.
    const std::pair<string, string> cases[] = {
        {"<Tag txet='a'/>", "txet: there is no such field; Tag has text color size"},
        {"<Tag size='big'/>", "'big' is not a valid"},
        {"<Tga/>", "no component or piece 'Tga'"},
        {"<Screen/>", "Screen.title is not bound"},
        {"<Screen title='nobody'/>", "no object 'nobody' has a Tag"},
        {"<Screen with='Tag'><tabs/></Screen>", "Screen.tabs.0.tag is not bound"},
        {"<Tag text='$nothing'/>", "$nothing is not defined"},
        {"<Tag size='${1/0}'/>", "cannot work out"},
        {"<Include file='gone.xml'/>", "no file 'gone.xml'"},
        {"<Piece name='P' a='?'><Object/></Piece><P/>", "'a' must be given"},
        {"<Piece name='P'><Object/></Piece><P><Object slot='top'/></P>", "no slot 'top'"},
        {"<Piece name='P'><Q/></Piece><Piece name='Q'><P/></Piece><P/>", "without end"},
        {"<Constants a='$a'/><Tag text='$a'/>", "without end"},
        {"<Repeat count='2000000000'/>", "more than 20000 elements"}};
    for (const auto& [xml, message] : cases) {
        const auto layout = ParseLayout("<Layout>\n\n" + xml + "</Layout>");
        EXPECT_THAT(layout->Check().errors,
                    ElementsAre(AllOf(testing::StartsWith("test.xml:3"), HasSubstr(message))));
        EXPECT_THROW(layout->BuildDetached(), Error) << xml;
    }
    // Mismatched tags already throw while parsing, before there is a layout to check.
    EXPECT_THAT([] { ParseLayout("<A>\n<B></A>"); }, testing::ThrowsMessage<Error>(HasSubstr("test.xml:2")));
}

TEST_F(LayoutTest, CheckListsAssetsWithoutLoadingThem) {
    AddAsset("cell.xml", "<Tag name='title'/>");
    // later.txt does not exist, and that is no error here: it is only listed. cell.xml does have
    // to be read, since its Tag is what binds the Screen's title.
    const LayoutReport report =
        ParseLayout("<Screen script='later.txt'><Include file='cell.xml'/></Screen>")->Check();
    EXPECT_THAT(report.errors, testing::IsEmpty());
    EXPECT_THAT(report.assetKeys, ElementsAre("cell.xml", "later.txt"));
    EXPECT_TRUE(Scenes::Roots().empty());
}

TEST_F(LayoutTest, CloneRemapsOnlyItsInnerReferences) {
    const auto root = Build(R"(
        <Object>
          <Tag name="shared"/>
          <Screen stars="title shared" x="5" mood="BRIGHT">
            <tabs tag="title"/><Tag name="title" text="mine"/><Object name="anchor" active="false"/>
          </Screen>
        </Object>)");
    const auto original = root->GetComponentInChildren<Screen>();
    // Passing a component copies its whole object with the children and returns the matching
    // component of the copy.
    const auto copy = Instantiate(original, root);
    EXPECT_EQ(copy->Name(), "Screen(Clone)");
    EXPECT_EQ(copy->GetLocalPositionX(), 5);
    EXPECT_EQ(copy->m_mood, Mood::BRIGHT);
    EXPECT_EQ(copy->m_title, copy->FindComponent<Tag>("title"));
    EXPECT_EQ(copy->m_title->m_text, "mine");
    EXPECT_EQ(copy->m_anchor, copy->Find("anchor"));
    EXPECT_FALSE(copy->m_anchor->IsActiveSelf());
    EXPECT_EQ(copy->m_tabs[0].tag, copy->m_title);
    // The title lies inside the copied tree, so the copy points to its own; "shared" lies outside
    // it and stays the same object for both.
    EXPECT_THAT(copy->mStars, ElementsAre(copy->m_title, original->mStars[1]));
}

// The layout resets what it places once the whole tree is bound, parents first and before any hook; a copy is
// not reset again.
TEST_F(LayoutTest, ResetsWhatItPlacesBeforeAnyHook) {
    Stamp::heard.clear();
    const auto root = Build(R"(<Stamp name="outer"><Tag/><Stamp name="inner"/></Stamp>)");
    // Creation runs the other way round from the reset, with children before their parents.
    EXPECT_THAT(Stamp::heard, ElementsAre("reset outer", "reset inner", "create inner", "create outer"));
    Stamp::heard.clear();
    Instantiate(root->FindComponent<Stamp>("inner"), root);
    // The copy already bears its new name when its hook runs.
    EXPECT_THAT(Stamp::heard, ElementsAre("create inner(Clone)"));
}

} // namespace
} // namespace kelm
