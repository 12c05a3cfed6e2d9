#include "base/describe_all.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

KELM_ENUM(MOOD, NONE, GLAD = 5, SAD, ODD = -2, BIT = 1 << 4, BOTH = BIT | GLAD);
KELM_ENUM_COMMENTS(MOOD, "", "glad", "sad");

KELM_RECORD(Row, (u8, level, "l"), (string, name), (List<MOOD>, moods), (Ptr<Row>, next));

struct Part : Object {
    KELM_NESTED_ENUM(Side, LEFT, RIGHT);
    Side m_side{};
    KELM_FIELDS(m_side)
};

struct Gadget : Part {
    Ref<Part> m_part;
    OptionalRef<Gadget> m_twin;
    Color m_tint;
    KELM_MORE_FIELDS(Part, m_part, m_twin, m_tint)
};

TEST(Enum, NamesFollowTheDeclaration) {
    using Utils = EnumUtils<MOOD>;
    for (const MOOD mood : {MOOD::NONE, MOOD::GLAD, MOOD::SAD, MOOD::ODD, MOOD::BIT, MOOD::BOTH}) {
        EXPECT_EQ(ParseEnum<MOOD>(EnumName(mood)), mood);
    }
    EXPECT_EQ(fmt::format("{} {}", MOOD::SAD, MOOD(99)), "SAD 99");
    EXPECT_EQ(Utils::FromString("sad"), MOOD::NONE);
    EXPECT_EQ(Utils::ToLower(MOOD::GLAD), "glad");
    EXPECT_EQ(Utils::ToLower(MOOD(4)), "_ERROR");
    EXPECT_EQ(Utils::ToComment(MOOD::SAD), "sad");
    EXPECT_EQ(Utils::ToComment(MOOD(4)), "");
    EXPECT_EQ(Utils::ListWithoutNone().front(), MOOD::GLAD);
    EXPECT_EQ(Utils::GetLength(), 6);
}

TEST(Record, IsFilledThroughItsFieldTable) {
    Row row;
    const auto fields = TypeOf<Row>().fields();
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0].key, "l");
    EXPECT_EQ(fields[1].key, "name");
    EXPECT_TRUE(ParseText(*fields[0].type, "255", fields[0].In(&row)));
    EXPECT_FALSE(ParseText(*fields[0].type, "256", fields[0].In(&row)));

    const TypeInfo& moods = *fields[2].type;
    moods.resize(fields[2].In(&row), 2);
    EXPECT_TRUE(ParseText(moods.element(), "SAD", moods.at(fields[2].In(&row), 1)));
    fields[3].type->resize(fields[3].In(&row), 1);

    EXPECT_EQ(row.level, 255);
    EXPECT_EQ(row.moods, (List<MOOD>{MOOD::NONE, MOOD::SAD}));
    EXPECT_TRUE(row.next);
}

TEST(Fields, IncludeTheBaseAndCheckWhatAReferenceIsBoundTo) {
    Gadget gadget;
    Part part;
    const TypeInfo& type = TypeOf<Gadget>();
    const auto set = [&](string_view name, string_view text) {
        const FieldInfo* field = type.FindField(name);
        return field && ParseText(*field->type, text, field->In(&gadget));
    };
    EXPECT_TRUE(set("side", "RIGHT") && set("m_tint", "#ff000080"));
    EXPECT_FALSE(set("tint", "#ff00") || set("side", "UP") || set("size", "1"));
    EXPECT_EQ(gadget.m_side, Part::Side::RIGHT);
    EXPECT_EQ(gadget.m_tint, Color(1, 0, 0, 128 / 255.f));

    const FieldInfo &required = *type.FindField("part"), &twin = *type.FindField("twin");
    EXPECT_TRUE(required.type->isRequired && !twin.type->isRequired);
    EXPECT_TRUE(required.type->setObject(required.In(&gadget), &part));
    EXPECT_FALSE(twin.type->setObject(twin.In(&gadget), &part));
    EXPECT_EQ(gadget.m_part, &part);
}

KELM_RECORD(TwoKeys, (u32, id, "i"), (u32, item, "i"));
KELM_RECORD(KeyOfAnother, (u32, id), (u32, identity, "id"));
KELM_RECORD(HoldsTwoKeys, (u32, count), (List<TwoKeys>, rows));

struct Relisted : Part {
    KELM_MORE_FIELDS(Part, m_side)
};

// A repeated key would make a codec write one field twice and read one of them never.
TEST(Fields, StopAtARepeatedNameOrKey) {
    const std::pair<const TypeInfo&, string> cases[] = {
        {TypeOf<TwoKeys>(), "TwoKeys gives the key \"i\" to both id and item"},
        {TypeOf<KeyOfAnother>(), "KeyOfAnother gives the key \"id\" to both id and identity"},
        {TypeOf<Relisted>(), "Relisted lists the field m_side twice"},
        {TypeOf<HoldsTwoKeys>(), "TwoKeys gives the key \"i\" to both id and item"},
    };
    for (const auto& [type, message] : cases) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                DescribeAll(type);
                ADD_FAILURE() << message;
            } catch (const std::exception& error) {
                EXPECT_EQ(error.what(), message);
            }
        }
    }
    EXPECT_NO_THROW(DescribeAll(TypeOf<Gadget>()));
    EXPECT_NO_THROW(DescribeAll(TypeOf<Row>()));
}

} // namespace
} // namespace kelm
