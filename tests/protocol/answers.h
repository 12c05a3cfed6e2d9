#pragma once

#include "net/wire_format.h"
#include "protocol/protocol.h"

#include <gtest/gtest.h>

namespace kelm {

/// Answers as the server gives them, raised through the game's own dispatch.
class AnswersTest : public testing::Test, public Object {
protected:
    AnswersTest() { Protocol::Init(""); }
    ~AnswersTest() override { Protocol::Init(""); }

    /// One item of a reply, with its end mark.
    static string Item(i32 id, string_view json) {
        string text;
        WireFormat::AppendItem(text, id, json);
        return text + "#";
    }

    List<string> heard;
};

} // namespace kelm
