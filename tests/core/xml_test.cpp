#include "core/strings.h"
#include "core/xml.h"
#include "support/checks.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

using test::ThrownKind;

TEST(Xml, FindsElementsInDocumentOrderAndReadsTheirAttributes) {
    const XmlNode root = XmlNode::Parse("<a>x &amp; y<b><c id='deep'/></b><!-- no --><c id='late'/></a>");
    EXPECT_EQ(root.Text, "x & y");
    EXPECT_EQ(root.ChildNodes.size(), 2u);
    EXPECT_EQ(root.GetElementByTagName("c")->ValueAt("id"), "deep");
    EXPECT_EQ(root.GetElementByTagName("d"), nullptr);
    EXPECT_EQ(root.ValueAtOrDefault("id"), "");
    EXPECT_EQ(ThrownKind([&] { root.ValueAt("id"); }), ErrorKind::KeyNotFound);
}

TEST(Xml, RefusesDamagedAndBottomlessTexts) {
    for (const string& text : {string(), string("<a><b></a>"), Repeat("<a>", 9999) + Repeat("</a>", 9999)})
        EXPECT_EQ(ThrownKind([&] { XmlNode::Parse(text); }), ErrorKind::Format);
}

} // namespace
} // namespace kelm
