#include "core/command_controller.h"
#include "core/state_machine.h"
#include "core/strings.h"
#include "support/checks.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

/// Runs scripts of "Say|name" lines; a third field is a line to jump to, or -1 to end the script.
struct CommandControllerTest : testing::Test {
    struct Say : CommandBase {
        Say(CommandControllerTest& test, CommandArugments arguments) : test(test), arguments(arguments) {}
        void DoStart() override { test.trace += arguments[1]; }
        void DoUpdate() override {
            if (arguments.ToInt(2, "0") > 0) test.runner.JumpToIndex(arguments.ToInt(2, "0"));
            if (arguments.ToInt(2, "0") < 0) test.runner.End();
        }
        void DoDispose() override { test.trace += ';'; }

        CommandControllerTest& test;
        CommandArugments arguments;
    };

    /// "Wait|name" never ends; "Wait|name|line" asks in its start to go to the line, and ends in its second
    /// update.
    struct Wait : Say {
        using Say::Say;
        void DoStart() override {
            Say::DoStart();
            if (arguments.Count() > 2) test.runner.JumpToIndex(arguments.ToInt(2, "0"));
        }
        void DoUpdate() override { ++updates; }
        bool IsEnd() const override { return arguments.Count() > 2 && updates >= 2; }
        int updates = 0;
    };

    string Run(List<string> lines) {
        trace.clear();
        runner.Register("Say",
                        [this](const CommandArugments& arguments) { return New<Say>(*this, arguments); });
        runner.Register("Wait",
                        [this](const CommandArugments& arguments) { return New<Wait>(*this, arguments); });
        runner.mEnded.Set([this] { trace += '.'; });
        runner.Start(lines);
        for (int frame = 0; frame < 10; ++frame) runner.Update();
        return trace;
    }

    CommandController runner;
    string trace;
};

TEST_F(CommandControllerTest, FollowsJumpsAndEndsOnce) {
    EXPECT_EQ(Run({"Say|a", "Say|b"}), "a;b;.");
    EXPECT_EQ(Run({"Say|a|2", "Say|b", "Say|c", "Say|d"}), "a;c;d;.");
    EXPECT_EQ(Run({"Say|a|-1", "Say|b"}), "a;.");
    runner.End();
    EXPECT_EQ(Run({"Say|a|9", "Say|b"}), "a;.");
}

TEST_F(CommandControllerTest, AnEndLetsTheCommandRunOneMoreUpdate) {
    runner.End();
    EXPECT_EQ(Run({"Wait|w", "Say|b"}), "w;b;.") << "an end asked for before the start cuts line 0 short";

    runner.Start({"Wait|w", "Say|b"});
    runner.Update();
    EXPECT_EQ(runner.CurrentIndex(), 0);
    int ends = 0;
    runner.mEnded.Set([&] { ++ends; });
    trace.clear();
    runner.End();
    runner.Update();
    EXPECT_EQ(trace, ";") << "disposed in the update that notices the end, and b never starts";
    EXPECT_EQ(ends, 1) << "the end event is raised in that same update";
    runner.Update();
    EXPECT_EQ(ends, 1);
}

TEST_F(CommandControllerTest, SplitsLinesAtItsSeparatorButSearchesAtTheBar) {
    runner.Separator(",");
    EXPECT_EQ(Run({"Say,a", "Say,b"}), "a;b;.");
    EXPECT_EQ(runner.FindIndex([](const string& line) { return line == "Say,a"; }), 0);
    EXPECT_EQ(CommandList({"Say,a"}).FindIndexOfCommand(0, "Say"), -1);
    EXPECT_EQ(CommandList({"Say,a"}).FindIndexOfCommand(0, "Say,a"), 0);

    CommandController shared;
    const Ptr<CommandController::Registry> registry = New<CommandController::Registry>();
    shared.CommandType(registry);
    (*registry)["Say"] = [this](const CommandArugments& arguments) { return New<Say>(*this, arguments); };
    trace.clear();
    shared.Start({"Say|late"});
    EXPECT_EQ(trace, "late") << "the owner's registry is shared, not copied";
}

TEST_F(CommandControllerTest, AJumpAskedForInAStartWaitsForTheLineToEnd) {
    EXPECT_EQ(Run({"Wait|w|2", "Say|b", "Say|c"}), "w;c;.");
    EXPECT_EQ(Run({"Say|a", "Wait|w|1", "Say|b"}), "a;w;b;.")
        << "a jump to the running line goes on after it";
    runner.Start({"Wait|w|2", "Say|b", "Say|c"});
    runner.Update();
    EXPECT_EQ(runner.CurrentIndex(), 0);
    runner.Update();
    EXPECT_EQ(runner.CurrentIndex(), 2);
}

TEST_F(CommandControllerTest, RefusesBadScripts) {
    EXPECT_EQ(test::ThrownKind([&] { Run({}); }), ErrorKind::Index) << "there is no line 0";
    EXPECT_EQ(test::ThrownKind([&] { Run({"Say|a", "Shout|b"}); }), ErrorKind::Argument);
    EXPECT_THROW(Run({"Say|a|soon"}), Error);
}

TEST_F(CommandControllerTest, AClearedScriptStopsWithoutEndingOrDisposing) {
    runner.mEnded.Set([this] { trace += '.'; });
    runner.Register("Wait",
                    [this](const CommandArugments& arguments) { return New<Wait>(*this, arguments); });
    runner.Start({"Wait|w", "Wait|x"});
    runner.Clear();
    runner.Update();
    runner.Update();
    EXPECT_EQ(trace, "w") << "started, then neither updated, disposed nor ended";
    EXPECT_EQ(runner.CurrentIndex(), 0);
}

TEST(CommandList, FindsTaggedLines) {
    const CommandList lines({"Label|top", "", "Wait", "Label|end"});
    EXPECT_EQ(lines.FindIndexOfCommand(1, "Label"), 3);
    EXPECT_EQ(lines.FindStringOfTag("end", 1), "Label|end");
    EXPECT_EQ(lines.FindIndexOfTag(0, "", 0), -1);
    EXPECT_TRUE(lines.FindTagContains(3, "end", 1));
    EXPECT_FALSE(lines.FindTagContains(2, "end", 1));
    EXPECT_THROW(lines.FindTagContains(4, "end", 1), Error);

    const auto isLabel = [](const string& line) { return line.starts_with("Label"); };
    EXPECT_EQ(lines.FindIndex(isLabel), 0);
    EXPECT_EQ(lines.FindIndex(1, isLabel), 3);
    EXPECT_EQ(lines.FindIndex(1, 2, isLabel), -1);
    EXPECT_EQ(lines.FindLastIndex(isLabel), 3);
    EXPECT_THROW(lines.FindIndex(5, isLabel), Error);
    CommandList copy;
    copy.Set(lines);
    EXPECT_EQ(copy.Count(), 4);
    copy.Clear();
    EXPECT_EQ(copy.Count(), 0);

    EXPECT_FALSE(lines.CheckCommandName(1, "")) << "an empty name, even on an empty line";
    EXPECT_FALSE(lines.CheckCommandName(0, "Lab"));
    EXPECT_TRUE(lines.CheckCommandName(0, "Label"));
    EXPECT_EQ(lines.FindIndexOfCommand(4, "Label"), -1);
    EXPECT_EQ(lines.FindIndexOfTag(0, "Wait", 1), -1) << "a line with one field has no field 1";
    EXPECT_EQ(lines.FindIndexOfTag(0, "top", 2), -1) << "nor has a line of two fields a field 2";
    EXPECT_EQ(test::ThrownKind([&] { lines.FindTagContains(0, "top", -1); }), ErrorKind::Index);
    EXPECT_EQ(test::ThrownKind([&] { lines.FindIndexOfTag(-1, "top", 1); }), ErrorKind::Index);
    EXPECT_EQ(CommandList({"End", "Wait||0|0|1"}).FindIndexOfTag(0, "", 1), 1)
        << "nor an empty one: the first empty label is on the line with fields";
    EXPECT_EQ(lines.FindStringOfTag("nowhere", 1), "");

    const CommandArugments arguments({"Say", "x"});
    EXPECT_EQ(arguments.ElementAtOrDefault(1, "-"), "x");
    EXPECT_EQ(arguments.ElementAtOrDefault(2, "-"), "-");
    EXPECT_EQ(arguments.ElementAtOrDefault(-1, "-"), "-");
}

TEST(CommandArugments, ReadsTheFieldsOfALine) {
    const CommandArugments fields(Split("Cmd|lbl||3", '|'));
    EXPECT_EQ(fields.Count(), 4);
    EXPECT_EQ(fields.ToStr(2, "x"), "");
    EXPECT_EQ(fields.ToStr(9, "x"), "x");
    EXPECT_EQ(fields.ToInt(3, "0"), 3);
    EXPECT_EQ(fields.ToInt(9, "0"), 0);
    EXPECT_TRUE(fields.ToBool(3, "0"));
    EXPECT_FALSE(fields.ToBool(9, "0"));
    EXPECT_FLOAT_EQ(fields.ToFloat(3, "0"), 3.0f);
    EXPECT_EQ(fields.ToString(), "Cmd,lbl,,3");
    EXPECT_THROW(fields.ToInt(1, "0"), Error);
    EXPECT_THROW(fields.ToBool(9, "true"), Error) << "a flag is read as a number";
    EXPECT_THROW(fields[4], Error);
}

KELM_ENUM(Pose, STAND, SIT);

TEST(CommandArugments, ReadsAnEnumFieldAsItsMember) {
    EXPECT_EQ(CommandArugments({"Cmd", "SIT"}).ToEnum<Pose>(1, "0"), Pose::SIT);
    EXPECT_EQ(CommandArugments({"Cmd"}).ToEnum<Pose>(1, "0"), Pose::STAND)
        << "the default, read the same way";
    EXPECT_EQ(test::ThrownKind([] {
                  CommandArugments({"Cmd", "nope"}).ToEnum<Pose>(1, "0");
              }),
              ErrorKind::Argument);
}

TEST_F(CommandControllerTest, RunsAListAndFindsItsLines) {
    runner.Register("Say", [this](const CommandArugments& arguments) { return New<Say>(*this, arguments); });
    runner.Start(CommandList({"Say|a", "Say|b"}));
    runner.Update();
    runner.Update();
    EXPECT_EQ(trace, "a;b;");
    EXPECT_EQ(runner.FindLastIndex([](const string& line) { return line == "Say|a"; }), 0);
    EXPECT_EQ(runner.Separator(), "|");
    EXPECT_TRUE(runner.CommandType()->contains("Say"));
    int ends = 0;
    runner.mEnded += [&] { ++ends; };
    runner.Dispose();
    runner.Restart();
    runner.Update();
    runner.Update();
    EXPECT_EQ(ends, 0) << "dispose drops the end handlers";
}

TEST_F(CommandControllerTest, InitEventDropsTheHandlersOfEarlierRuns) {
    string ends;
    runner.Register("Say", [this](const CommandArugments& arguments) { return New<Say>(*this, arguments); });
    runner.mEnded += [&] { ends += "first "; };
    runner.Start({"Say|a"});
    runner.Update();
    runner.InitEvent();
    runner.mEnded += [&] { ends += "second "; };
    runner.Start({"Say|b"});
    runner.Update();
    EXPECT_EQ(ends, "first second ");
}

TEST(StateMachine, EndsTheOldStateBeforeTheNewOneBegins) {
    struct Named : IState<string> {
        explicit Named(char name) : name(name) {}
        void begin(string& trace) override { trace += {'+', name}; }
        void update(string& trace) override { trace += name; }
        void lateUpdate(string& trace) override { trace += '~'; }
        void end(string& trace) override { trace += {'-', name}; }
        char name;
    };
    string trace;
    StateMachine<string> machine(trace, 3);
    machine.add(0, std::make_shared<Named>('a'));
    machine.add(1, std::make_shared<Named>('b'));
    for (const int state : {0, 1, 1, 2}) {
        machine.update();
        machine.setState(state);
    }
    machine.update();
    EXPECT_EQ(trace, "+aa-a+bb-b+bb-b");
    EXPECT_THROW(machine.setState(3), Error);
    EXPECT_EQ(machine.getState(), 3) << "the number is kept before the table is read";

    trace.clear();
    const auto a = std::make_shared<Named>('a');
    CFSM<string> core(trace);
    core.update();
    core._set(a);
    EXPECT_EQ(core.getState(), a);
    core.destroy();
    core.destroy();
    core.setState(nullptr);
    core.lateUpdate();
    EXPECT_EQ(trace, "-a-a-a") << "set calls no hook, and the state stays current after destroy";
    EXPECT_FALSE(core.getState());
}

/// An owner whose state 0 switches to 1 halfway through its update.
struct Switcher {
    struct Half : IState<Switcher> {
        explicit Half(char name) : name(name) {}
        void begin(Switcher& that) override { that.trace += {'+', name}; }
        void update(Switcher& that) override {
            that.trace += '<';
            if (name == 'a') that.machine.setState(1);
            that.trace += {'>', name};
        }
        void lateUpdate(Switcher&) override {}
        void end(Switcher& that) override { that.trace += {'-', name}; }
        char name;
    };

    Switcher() : machine(*this, 2) {}
    StateMachine<Switcher> machine;
    string trace;
};

TEST(StateMachine, ASwitchInsideAnUpdateHappensAtOnce) {
    Switcher owner;
    EXPECT_EQ(owner.machine.getState(), 0) << "before any switch";
    owner.machine.update();
    owner.machine.lateUpdate();
    EXPECT_EQ(owner.trace, "");

    owner.machine.add(0, std::make_shared<Switcher::Half>('a'));
    owner.machine.add(1, std::make_shared<Switcher::Half>('b'));
    EXPECT_THROW(owner.machine.add(2, std::make_shared<Switcher::Half>('c')), Error);
    owner.machine.setState(0);
    owner.machine.update();
    EXPECT_EQ(owner.trace, "+a<-a+b>a") << "b begins inside a's update, before the rest of it";
    EXPECT_EQ(owner.machine.getState(), 1);
}

} // namespace
} // namespace kelm
