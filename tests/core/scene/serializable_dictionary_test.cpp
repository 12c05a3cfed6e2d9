#include "core/serializable_dictionary.h"
#include "core/show_only.h"
#include "platform/scene/component.h"
#include "support/checks.h"
#include "support/scene_test.h"

namespace kelm {
namespace {

struct PageBook : Component {
    SerializableDictionary<string, Ref<SceneObject>> m_pages;
    KELM_FIELDS(m_pages)
};
KELM_COMPONENT(PageBook)

using SerializableDictionaryTest = SceneTest;

TEST_F(SerializableDictionaryTest, IsFilledByALayoutAndFollowsAClone) {
    const auto original = Build(R"(
        <PageBook>
          <pages><list key="a" value="one"/><list key="b" value="two"/></pages>
          <Object name="one"/><Object name="two"/>
        </PageBook>)");
    const auto book = Instantiate(original->GetComponent<PageBook>(), nullptr);

    SetActiveOnly(book->m_pages.Table(), "b");
    EXPECT_FALSE(book->m_pages["a"]->IsActiveSelf());
    EXPECT_TRUE(book->m_pages["b"]->IsActiveSelf());
    EXPECT_TRUE(original->FindSceneObject("one")->IsActiveSelf());
    EXPECT_EQ(test::ThrownKind([&] { book->m_pages["c"]; }), ErrorKind::KeyNotFound);
}

} // namespace
} // namespace kelm
