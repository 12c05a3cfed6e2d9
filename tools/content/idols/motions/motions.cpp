/*
 * Writes the clips and controllers of one element of the motions file. WriteMotion picks a method
 * by the element's kind; that method builds scripts, wraps them in takes with a tempo, and
 * describes the states that play them. Write then bakes the same takes twice, for body and face,
 * and fills each part's own file name into the states. MotionWriter keeps only references to the
 * recipes and the output, so it must not outlive the call that makes it.
 */
#include "idols/motions/motions.h"

#include "idols/motions/clips.h"
#include "idols/skeleton.h"

namespace kelm::content {
namespace {

// Each position gets a body and a face, each with a model and a controller, so a dance makes 20
// files.
constexpr int STAGE_POSITIONS = 5;

class MotionWriter {
public:
    MotionWriter(const Recipe& motion, const Recipe& poses, const Recipe& moves, const Output& output)
        : m_motion(motion), m_poses(poses), m_moves(moves), m_output(output),
          m_tempo(motion.Number("bpm", 120)) {}

    void WriteSingle() const {
        Script script = Read(m_motion, "play");
        if (m_motion.Flag("loop")) script = Looped(script);
        // The state loops by the script's own flag, so clip and controller agree.
        Write(m_motion.Text("name"),
              {{"main", script, m_tempo, m_motion.Vector("at"), m_motion.Number("facing", 0)}},
              fmt::format("  <State name=\"Main\" clip=\"$file#main\" loop=\"{}\"/>\n", script.isLooping));
    }

    /// Until the music starts she greets the audience. The first state has no clip, because times are
    /// measured in the controller's first.
    void WriteDance(int position) const {
        Script dance;
        for (const Recipe& phrase : m_motion.Children()) dance.Append(ReadPhrase(phrase, position));
        // A phrase that is added, dropped or lengthened without the total being changed is caught
        // here.
        if (dance.beats != m_motion.Number("beats"))
            m_motion.Fail(fmt::format("the phrases take {} beats", dance.beats));
        Script opening = Read(m_motion, "opening");
        // Has to come before LeadInto: the phrases of the dance were already mirrored as they were
        // read, and the opening must end in the pose they begin with.
        if (IsOnTheLeft(position)) opening.Mirror();
        opening.LeadInto(dance);
        // The opening runs at 124 beats a minute for position 1 and 140 for position 5, so the
        // dancers do not greet in step. Four beats last 1.94 and 1.71 seconds.
        Write(
            fmt::format("{}_{}", m_motion.Text("name"), position),
            {{fmt::format("dance{}", position), dance, m_tempo}, {"opening", opening, 120.f + 4 * position}},
            fmt::format("  <State name=\"Entry\"><Transition to=\"Opening\" exit=\"0\"/></State>\n"
                        "  <State name=\"Main\" clip=\"$file#dance{}\"/>\n"
                        "  <State name=\"Opening\" clip=\"$file#opening\"/>\n",
                        position));
    }

    void WriteMenu() const {
        // Made first, because reactions set out from its first key and lead back into it.
        const Script idle = Looped(Read(m_motion, "idle"));
        List<Take> takes{{"idle", idle, m_tempo}};
        string states = "  <Parameters values=\"MotionId Instant Break\"/>\n"
                        "  <State name=\"Idle\" clip=\"$file#idle\" loop=\"true\"/>\n"
                        "  <Transition to=\"Idle\" when=\"MotionId == 0, Instant\"/>\n";
        // Raised before use, so reactions count from 1 in the order of the file; 0 means idle.
        int id = 0;
        for (const Recipe& reaction : m_motion.Children()) {
            const string name = reaction.Text("name");
            const Script loop = Looped(Read(reaction, "loop"));
            // The start holds idle's first key for 1 beat and the end holds the loop's first key
            // for 1.5, so that each clip sets out from the pose the one before it leads to.
            Script start{{idle.keys.front()}, 1}, end{{loop.keys.front()}, 1.5f};
            if (reaction.Has("start")) start.Append(Read(reaction, "start"));
            start.LeadInto(loop);
            end.LeadInto(idle);
            takes.insert(takes.end(), {{name + "_start", start, m_tempo},
                                       {name + "_loop", loop, m_tempo},
                                       {name + "_end", end, m_tempo}});
            // A reaction marked "once" leaves its loop by exit="1"; the others wait for Break.
            states += fmt::format(REACTION_STATES, name, ++id,
                                  reaction.Flag("once") ? "exit=\"1\"" : "when=\"Break\"");
        }
        Write(m_motion.Text("name"), takes, states);
    }

private:
    // {0} is the reaction's name, {1} its id and {2} the condition that ends the loop. "$file"
    // means nothing to fmt and passes through for Write to fill in.
    static constexpr string_view REACTION_STATES = R"(  <State name="{0}_START" clip="$file#{0}_start">
    <Behaviour type="BasicAnimStartBehaviour" stateName="{0}"/>
    <Transition to="{0}_LOOP" fade="0.1"/>
  </State>
  <State name="{0}_LOOP" clip="$file#{0}_loop" loop="true">
    <Behaviour type="BasicAnimLoopBehaviour" stateName="{0}"/>
    <Transition to="{0}_END" {2} fade="0.2"/>
  </State>
  <State name="{0}_END" clip="$file#{0}_end">
    <Behaviour type="BasicAnimEndBehaviour" stateName="{0}"/>
    <Transition to="Idle" fade="0.1"/>
  </State>
  <Transition to="{0}_START" when="MotionId == {1}, Instant"/>
  <Transition to="{0}_START" when="MotionId == {1}" fade="0.2"/>
)";

    /// Position 1 is the centre; the others go outwards to her right and left in turn.
    static bool IsOnTheLeft(int position) { return position > 1 && position % 2 == 1; }

    // The script leads into its own beginning, which closes the loop. It is a copy, so the
    // caller's stays as it was.
    static Script Looped(Script script) {
        script.LeadInto(script);
        script.isLooping = true;
        return script;
    }

    Script Read(const Recipe& recipe, string_view attribute) const {
        return Script::Read(recipe, recipe.Text(attribute), m_poses, m_moves);
    }

    Script ReadPhrase(const Recipe& phrase, int position) const {
        const bool leads = std::ranges::count(phrase.Numbers("leads"), position) > 0;
        Script script = Read(phrase, leads ? "solo" : "all");
        // Leaders and the rest dance side by side, so a solo of another length would put them out
        // of step for the rest of the dance.
        if (script.beats != Read(phrase, "all").beats) phrase.Fail("the solo must be as long as the phrase");
        if (IsOnTheLeft(position) && !phrase.Flag("unison")) script.Mirror();
        // Whole-number division pairs the dancers: with a ripple of 0.5, position 1 starts at
        // once, 2 and 3 after half a beat, 4 and 5 after a whole one.
        if (phrase.Has("ripple")) script.Delay(phrase.Number("ripple") * (position / 2));
        // In a sung phrase with leaders only they sing; with none named, everyone does.
        for (Script::Key& key : script.keys)
            key.isSinging = phrase.Flag("sung") && (leads || !phrase.Has("leads"));
        return script;
    }

    void Write(const string& name, const List<Take>& takes, const string& states) const {
        const auto write = [&](string_view part, const Figure& skeleton,
                               Clip (*bake)(const Figure&, const Take&)) {
            const string stem = fmt::format("Idol/Motion/{}_{}", name, part);
            List<Clip> clips;
            // The clips keep the names of their takes, which the states refer to after "#".
            for (const Take& take : takes) clips.push_back(bake(skeleton, take));
            m_output.Write(stem + ".glb", EncodeGlb(skeleton, clips));
            // Filled in here and not by the callers, because body and face are in different files.
            m_output.Write(stem + ".controller", "<Controller>\n" +
                                                     Substitute(states, {{"file", stem + ".glb"}}) +
                                                     "</Controller>\n");
        };
        write("body", BodySkeleton(), BakeBody);
        write("face", FaceSkeleton(), BakeFace);
    }

    const Recipe& m_motion;
    const Recipe& m_poses;
    const Recipe& m_moves;
    const Output& m_output;
    float m_tempo;
};

} // namespace

void WriteMotion(const Recipe& motion, const Recipe& poses, const Recipe& moves, const Output& output) {
    const MotionWriter writer(motion, poses, moves, output);
    if (motion.Kind() == "Motion") return writer.WriteSingle();
    if (motion.Kind() == "Menu") return writer.WriteMenu();
    // Anything that is not one of the three kinds is reported before a file is written.
    if (motion.Kind() != "Dance") motion.Fail("expected a Motion, Menu or Dance");
    for (int position = 1; position <= STAGE_POSITIONS; ++position) writer.WriteDance(position);
}

} // namespace kelm::content
