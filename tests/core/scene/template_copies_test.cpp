/*
 * Checks that two copies made from a hidden row join the row's own parent and start out active,
 * while the row itself stays hidden beside them.
 */
#include "core/scene/template_copies.h"

#include "platform/scene/frame.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(TemplateCopies, StartActiveBesideAHiddenTemplate) {
    const auto list = SceneObject::Create("List");
    const auto row = SceneObject::Create("Row", list);
    row->SetActive(false);
    const auto copies = KelmUtils::Instantiates(row, 2);
    EXPECT_EQ(list->ChildCount(), 3);
    EXPECT_TRUE(copies[1]->IsActiveSelf());
    EXPECT_FALSE(row->IsActiveSelf());
    Frame::Reset();
}

} // namespace
} // namespace kelm
