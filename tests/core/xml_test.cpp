/*
 * Parses small XML texts and checks the node tree, the attribute reads and the list queries.
 * XmlNode::Parse yields a root whose ChildNodes hold texts, comments and other nodes as well as
 * elements, in document order; Where, First and FirstOrDefault walk such a list. Failures are
 * compared by error kind through ThrownKind, which tells a missing attribute from a node that is
 * no element.
 */
#include "core/strings.h"
#include "core/xml.h"
#include "support/checks.h"

#include <gtest/gtest.h>

#include <array>

namespace kelm {
namespace {

using test::ThrownKind;

TEST(Xml, FindsElementsInDocumentOrderAndReadsTheirAttributes) {
    const XmlNode root = XmlNode::Parse("<a>x &amp; y<b><c id='deep'/></b><!-- no --><c id='late'/></a>");
    EXPECT_EQ(root.Text, "x & y");
    EXPECT_EQ(root.ChildNodes.size(), 4u) << "a text, two elements and a comment";
    // The search goes down into b before it moves on to b's siblings, so the nested c is found
    // before the later one.
    EXPECT_EQ(root.GetElementByTagName("c")->ValueAt("id"), "deep");
    EXPECT_EQ(root.GetElementByTagName("d"), nullptr);
    EXPECT_EQ(root.ValueAtOrDefault("id"), "");
    EXPECT_EQ(ThrownKind([&] { root.ValueAt("id"); }), ErrorKind::KeyNotFound);
}

TEST(Xml, WhereWalksTheListAfreshAndFirstStopsAtTheMatch) {
    const XmlNode root = XmlNode::Parse("<r><n i='0'/><n i='1'/><n i='2' a=''/><n i='3'/><n i='4'/></r>");
    const XmlNodeList& nodes = root.ChildNodes;
    int calls = 0;
    // Where keeps the predicate and runs it during each walk: five nodes walked twice make the 10
    // calls expected below.
    const auto counted = Where(nodes, [&](const XmlNode&) { return ++calls, true; });
    EXPECT_EQ(calls, 0) << "nothing is read before a walk";
    for (int walk = 0; walk < 2; ++walk)
        for ([[maybe_unused]] const XmlNode& node : counted) {
        }
    EXPECT_EQ(calls, 10);

    string odd;
    for (const XmlNode& node : Where(nodes, [](const XmlNode&, int index) { return index % 2 == 1; }))
        odd += node.ValueAt("i");
    EXPECT_EQ(odd, "13");
    const auto isTwo = [&](const XmlNode& node) { return ++calls, node.ValueAt("i") == "2"; };
    calls = 0;
    EXPECT_EQ(&First(nodes, isTwo), &nodes[2]) << "the node itself, not a copy";
    // The match is the third node, so 3 calls mean that the last two were not tested.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(FirstOrDefault(nodes, isTwo)->ValueAtOrDefault("a"), "");
    EXPECT_EQ(FirstOrDefault(XmlNodeList{}, isTwo), nullptr);
    EXPECT_EQ(ThrownKind([&] { First(XmlNodeList{}, isTwo); }), ErrorKind::InvalidOperation);
}

TEST(Xml, ListsEveryKindOfNodeAndCountsThemAll) {
    const XmlNode root = XmlNode::Parse("<r>t<n i='a'/><!--c--><n i='b'/><![CDATA[d]]><?p q?>u</r>");
    const XmlNodeList& nodes = root.ChildNodes;
    const std::array<std::pair<XmlNodeType, string>, 7> kinds = {{
        {XmlNodeType::Text, "t"},
        {XmlNodeType::Element, ""},
        {XmlNodeType::Comment, "c"},
        {XmlNodeType::Element, ""},
        {XmlNodeType::CData, "d"},
        {XmlNodeType::ProcessingInstruction, "q"},
        {XmlNodeType::Text, "u"},
    }};
    ASSERT_EQ(nodes.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(nodes[i].Type, kinds[i].first) << i;
        EXPECT_EQ(nodes[i].Text, kinds[i].second) << i;
    }

    // The longer list above would not do here: its odd places include 5, the processing
    // instruction, which has no attribute i.
    const XmlNode mixed = XmlNode::Parse("<r>t<n i='a'/><!--c--><n i='b'/></r>");
    string odd;
    for (const XmlNode& node : XmlNodeListExtensions::Where(
             mixed.ChildNodes, [](const XmlNode&, int index) { return index % 2 == 1; }))
        odd += XmlNodeExtensions::ValueAt(node, "i");
    EXPECT_EQ(odd, "ab") << "the elements stand at 1 and 3";
    // The default stands in only for an attribute that an element lacks; on a text node this call
    // throws as well.
    EXPECT_EQ(ThrownKind([&] { XmlNodeExtensions::ValueAtOrDefault(nodes[0], "i"); }),
              ErrorKind::InvalidOperation);
    EXPECT_EQ(ThrownKind([&] { nodes[2].ValueAt("i"); }), ErrorKind::InvalidOperation);
    EXPECT_EQ(XmlDocumentExtensions::GetElementByTagName(root, "p"), nullptr)
        << "an instruction is no element";
}

TEST(Xml, RefusesDamagedAndBottomlessTexts) {
    // The last text is well formed but 9999 elements deep, so its nesting alone gets it refused.
    for (const string& text : {string(), string("<a><b></a>"), Repeat("<a>", 9999) + Repeat("</a>", 9999)})
        EXPECT_EQ(ThrownKind([&] { XmlNode::Parse(text); }), ErrorKind::Format);
}

} // namespace
} // namespace kelm
