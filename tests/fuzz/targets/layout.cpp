/*
 * Decodes a layout from the input, checks it and instantiates it. Leaf, Twig and Branch exist only
 * to be named by that input: their fields are of many kinds, from plain numbers to nested lists,
 * optional records and references. The target's own seeds write those fields without the "m_", so
 * a field renamed here has to be renamed in the markup as well.
 */
#include "platform/scene/layout.h"
#include "fuzz/fuzz_target.h"
#include "platform/scene/frame.h"
#include "platform/tween/curve.h"

namespace kelm::fuzz {
namespace {

KELM_ENUM(Mood, CALM, BRIGHT);

struct Leaf : Component {
    string m_text;
    Color m_color;
    int m_size = 0;
    u8 m_byte = 0;
    float m_width = 0;
    Mood m_mood = Mood::CALM;
    Curve m_curve;
    KELM_FIELDS(m_text, m_color, m_size, m_byte, m_width, m_mood, m_curve)
};
KELM_COMPONENT(Leaf)

KELM_RECORD(Twig, (OptionalRef<Leaf>, leaf), (List<int>, pages));

struct Branch : Component {
    Ref<Leaf> m_title;
    OptionalRef<Transform> m_anchor;
    List<Ref<Leaf>> m_stars;
    List<Twig> m_twigs;
    optional<Twig> m_extra;
    std::array<Vec2, 2> m_points;
    List<List<int>> m_rows;
    Ptr<Layout> m_template;
    KELM_FIELDS(m_title, m_anchor, m_stars, m_twigs, m_extra, m_points, m_rows, m_template)
};
KELM_COMPONENT(Branch)

void FeedLayout(string_view input) {
    Frame::Reset();
    // The input goes by the name "input.xml", which the seeds also use in Use and template, so a
    // layout can refer to itself.
    const Ptr<Layout> layout = Layout::Decode({"input.xml", ToBytes(input)});
    layout->Check();
    layout->Instantiate();
}

// The last seed computes values as it is read. With a margin of 16, inner is floor(992 / 3) % 7,
// which is 330 % 7, or 1. The first Repeat counts i from 1 to 3, so its stars stand at -40, 0 and
// 40.
List<string> OwnLayouts() {
    return {
        R"(<Layout namespace="fuzz"><Use file="input.xml"/><Object><Include file="a.xml"/></Object></Layout>)",
        R"(<Branch pos="1 2" rot="90" scale="2" layer="UI" tag="a" points="1 2, 3 4" rows="1 2; 3" anchor="../x"
             extra.leaf="title" extra.pages="4 5" stars="row*/icon *" template="input.xml">
  <twigs leaf="none" pages="1, 2"/><twigs leaf="off"><pages>3</pages></twigs>
  <Leaf name="title" text="a\nb" color="#ff0000" byte="7" curve="0 0, 0.3 1.2, 1 1" mood="BRIGHT"/>
  <Object name="off" active="false" Leaf.size="3" Leaf.enabled="false" with="fuzz.Leaf"><With.Branch/></Object>
</Branch>)",
        R"(<Layout>
  <Constants pink="#ff5c9a" margin="16" inner="${floor((1024 - 2*margin) / 3) % 7}"/>
  <Piece name="Box" title="?" width="600">
    <Leaf width="$width"><Leaf name="title" text="$title$$"/><Slot/><Slot name="foot"><Object/></Slot></Leaf>
  </Piece>
  <Branch stars="star*">
    <Repeat count="3" from="1"><Leaf name="star$i" x="${i*40 - 80}" if="$i" unless="false"/></Repeat>
    <Repeat each="A, B" as="kind" index="row"><Box name="$kind" title="$kind"/></Repeat>
    <Box title="Help" y="20"><Leaf/><Leaf slot="foot"/><Set target="title" color="$pink"/></Box>
  </Branch>
</Layout>)"};
}

/// The game's layouts, whose components the fuzzer mostly does not know, and then its own.
List<string> LayoutSeeds() {
    List<string> seeds;
    for (const string_view folder : {"assets/Layouts", "assets/Scenes"}) {
        const List<string> layouts = FilesIn(folder, ".xml");
        seeds.insert(seeds.end(), layouts.begin(), layouts.end());
    }
    // These go last so that the seed test, which feeds only the last seed, gets a layout made of
    // components that are known here.
    const List<string> own = OwnLayouts();
    seeds.insert(seeds.end(), own.begin(), own.end());
    return seeds;
}

const Target TARGET("layout", FeedLayout, LayoutSeeds);

} // namespace
} // namespace kelm::fuzz
