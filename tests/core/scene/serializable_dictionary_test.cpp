/*
 * Checks lists of keyed pairs that a scene layout fills: reading by key, showing one entry while
 * hiding the rest, walking the pairs, and the table made from them. Most tests build a small tree
 * from markup, take the component off its root and work on the dictionary it holds. A read by key
 * searches the pairs as they stand, while Table() is built from them once and then kept, so the
 * two can disagree after a later load. The last two tests write the pairs through their field
 * description to bring that about.
 */
#include "core/serializable_dictionary.h"
#include "core/show_only.h"
#include "platform/scene/component.h"
#include "support/checks.h"
#include "support/scene_test.h"

namespace kelm {
namespace {

struct PagePair : SerializableKeyValuePair<string, Ref<SceneObject>> {
    PagePair() = default;
};
struct Pages : SerializableDictionary<string, Ref<SceneObject>, PagePair> {
    Pages() = default;
};

// The layout fills m_pages from the <pages> element, one <list> for each pair. A pair's value is
// the name of a scene object, which may come later in the markup than the pair.
struct PageBook : Component {
    Pages m_pages;
    KELM_FIELDS(m_pages)
};
KELM_COMPONENT(PageBook)

using SerializableDictionaryTest = SceneTest;

TEST_F(SerializableDictionaryTest, ShowsTheFirstPairOfAKeyAfterHidingEveryPairInItsOrder) {
    const auto root = Build(R"(
        <PageBook>
          <pages><list key="b" value="two"/><list key="a" value="one"/><list key="b" value="three"/></pages>
          <Object name="one"/><Object name="two"/><Object name="three"/>
        </PageBook>)");
    // Key "b" stands on the first and third pairs with "a" between them, so showing the last
    // match, or both matches, would fail the checks below.
    SerializableDictionaryExt::SetActive(root->GetComponent<PageBook>()->m_pages, "b");
    const auto active = [&](const char* name) { return root->FindSceneObject(name)->IsActiveSelf(); };
    EXPECT_TRUE(active("two"));
    EXPECT_FALSE(active("one"));
    EXPECT_FALSE(active("three")) << "a key that comes twice shows its first pair";
}

TEST_F(SerializableDictionaryTest, IsFilledByALayoutAndFollowsAClone) {
    const auto original = Build(R"(
        <PageBook>
          <pages><list key="a" value="one"/><list key="b" value="two"/></pages>
          <Object name="one"/><Object name="two"/>
        </PageBook>)");
    const auto book = Instantiate(original->GetComponent<PageBook>(), nullptr);

    // Hides "a" through the clone only. The original's "one" stays active because the cloned pairs
    // refer to the cloned children, not to the original's.
    SerializableDictionaryExt::SetActive(book->m_pages, "b");
    EXPECT_FALSE(book->m_pages["a"]->IsActiveSelf());
    EXPECT_TRUE(book->m_pages["b"]->IsActiveSelf());
    EXPECT_TRUE(original->FindSceneObject("one")->IsActiveSelf());
    // Reading a key that no pair has throws; it does not give back an empty handle or add a pair.
    EXPECT_EQ(test::ThrownKind([&] { book->m_pages["c"]; }), ErrorKind::NullReference);
}

// A component that is gone is passed over, as its scene object would be; a scene object must be there.
TEST_F(SerializableDictionaryTest, OnlyAVanishedComponentIsPassedOver) {
    const auto root = Build(R"(<PageBook><Object name="one"/><Object name="two"/></PageBook>)");
    const auto book = root->GetComponent<PageBook>();
    // Index 1, the one to show, is the empty handle. It is skipped without an error, and the book
    // at index 0 is still hidden.
    DictionaryExtensions::SetActive(List<Ref<PageBook>>{book, {}}, 1);
    EXPECT_FALSE(root->IsActiveSelf());

    const Ref<SceneObject> one = root->FindSceneObject("one"), two = root->FindSceneObject("two");
    EXPECT_EQ(test::ThrownKind([&] {
                  DictionaryExtensions::SetActive(List<Ref<SceneObject>>{one, {}, two}, 2);
              }),
              ErrorKind::NullReference);
    // The walk hid "one" before it met the empty slot, so a call that throws leaves the earlier
    // objects changed.
    EXPECT_FALSE(one->IsActiveSelf());
    EXPECT_EQ(test::ThrownKind([&] {
                  DictionaryExtensions::SetActive(List<Ref<SceneObject>>{one, {}}, 1);
              }),
              ErrorKind::NullReference);
}

struct ScorePair : SerializableKeyValuePair<string, int> {
    ScorePair() = default;
    // Lets a test assign a whole pair at once, as in = {"c", 3}.
    ScorePair(string key, int value) : SerializableKeyValuePair(std::move(key), value) {}
};
struct ScoreTable : SerializableDictionary<string, int, ScorePair> {
    ScoreTable() = default;
};

struct Scores : Component {
    ScoreTable m_scores;
    KELM_FIELDS(m_scores)
};
KELM_COMPONENT(Scores)

TEST_F(SerializableDictionaryTest, BuildsItsTableOnceAndRefusesAKeyTwice) {
    const auto twice = Build(R"(<Scores><scores><list key="a" value="1"/><list key="b" value="2"/>
                                <list key="a" value="3"/></scores></Scores>)");
    // Key "a" comes with 1 and again with 3. A read by key stops at the first match, but building
    // the table refuses the second "a".
    const auto& doubled = twice->GetComponent<Scores>()->m_scores;
    EXPECT_EQ(doubled["a"], 1);
    EXPECT_EQ(test::ThrownKind([&] { doubled.Table(); }), ErrorKind::Argument);
    EXPECT_EQ(test::ThrownKind([&] { doubled.Table(); }), ErrorKind::Argument) << "it stays unbuilt";

    const auto once =
        Build(R"(<Scores><scores><list key="b" value="2"/><list key="a" value="1"/></scores></Scores>)");
    const auto& table = once->GetComponent<Scores>()->m_scores.Table();
    EXPECT_EQ(table, (Dictionary<string, int>{{"a", 1}, {"b", 2}}));
    // The pairs were given as "b", "a", so this tells their order apart from a sorted one. The
    // equality above holds in either order.
    EXPECT_EQ(table.begin()->first, "b") << "in the order of the pairs";
    EXPECT_EQ(&once->GetComponent<Scores>()->m_scores.Table(), &table);
}

TEST_F(SerializableDictionaryTest, AWalkRefusesPairsLoadedAgainDuringIt) {
    const auto holder =
        Build(R"(<Scores><scores><list key="a" value="1"/><list key="b" value="2"/></scores></Scores>)");
    ScoreTable& scores = holder->GetComponent<Scores>()->m_scores;
    // What a layout or a clone does to the pairs: it sets their count, here the count they have, and
    // writes them.
    const FieldInfo* pairs = TypeOf<ScoreTable>().FindField("mList");
    ASSERT_NE(pairs, nullptr);
    string walked;
    const auto walk = [&] {
        for (const auto& pair : scores) {
            walked += pair.Key();
            // Setting the count to the 2 it already has still counts as a load, so the step from
            // "a" to "b" throws although nothing has moved.
            pairs->type->resize(pairs->In(&scores), 2);
        }
    };
    EXPECT_EQ(test::ThrownKind(walk), ErrorKind::InvalidOperation);
    EXPECT_EQ(walked, "a") << "the step after the load throws";
    walked.clear();
    for (const auto& pair : scores) walked += pair.Key();
    EXPECT_EQ(walked, "ab") << "a walk begun after the load goes through";
}

TEST_F(SerializableDictionaryTest, ATableBuiltOnceMissesPairsLoadedLater) {
    const auto holder =
        Build(R"(<Scores><scores><list key="a" value="1"/><list key="b" value="2"/></scores></Scores>)");
    ScoreTable& scores = holder->GetComponent<Scores>()->m_scores;
    // This call builds the table while there are two pairs. Without it, the table would first be
    // built below and would contain "c".
    EXPECT_EQ(scores.Table(), (Dictionary<string, int>{{"a", 1}, {"b", 2}}));
    // The pairs are loaded again with a third, as a layout loads them: the count, then each pair.
    const FieldInfo* pairs = TypeOf<ScoreTable>().FindField("mList");
    ASSERT_NE(pairs, nullptr);
    pairs->type->resize(pairs->In(&scores), 3);
    *static_cast<ScorePair*>(pairs->type->at(pairs->In(&scores), 2)) = {"c", 3};
    EXPECT_EQ(scores["c"], 3) << "a read by key searches the pairs as they are";
    EXPECT_FALSE(scores.Table().contains("c")) << "the table is never built again";
}

} // namespace
} // namespace kelm
