#pragma once

#include "net/message_catalogue.h"
#include "net/wire_format.h"
#include "protocol/protocol.h"
#include "support/whole_json.h"

#include <gtest/gtest.h>

namespace kelm {

/// A message's id as written out by hand, as declared, and its name.
struct MessageName {
    i32 id, declared;
    string_view name;
};

/// Each declared id is the one written out, and the catalogue knows it by that name.
inline void ExpectIdsAndNames(std::initializer_list<MessageName> cases) {
    for (const auto& [id, declared, name] : cases) {
        EXPECT_EQ(declared, id) << name;
        EXPECT_EQ(Protocol::Catalogue().NamesOf(id).Upper, name);
    }
}

/// Answers as the server gives them, raised through the game's own dispatch.
class AnswersTest : public testing::Test, public Object {
protected:
    AnswersTest() { Protocol::Init(""); }
    ~AnswersTest() override { Protocol::Init(""); }

    /// One item of a reply, with its end mark, and every key that `json` leaves out as the server writes it.
    static string Item(i32 id, const string& json) {
        string text;
        WireFormat::AppendItem(text, id, test::Whole(Protocol::Catalogue(), id, json));
        return text + "#";
    }

    List<string> heard;
};

} // namespace kelm
