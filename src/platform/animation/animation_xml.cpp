// Reads clips and controllers; docs/animation.md describes the format.

#include "base/text_scan.h"
#include "platform/animation/animator_controller.h"
#include "platform/scene/xml_file.h"

#include <algorithm>

namespace kelm {
namespace {

using Property = AnimationTrack::Property;
using Controller = AnimatorController;

// The message carries no position. Callers run inside At, which adds it.
template <class... Args>
[[noreturn]] void Reject(fmt::format_string<Args...> format, Args&&... args) {
    Throw(ErrorKind::Format, format, std::forward<Args>(args)...);
}

/// Runs `read`, and gives what it rejects the element's file and line.
template <class Read>
void At(const XmlFile& file, pugi::xml_node element, Read read) {
    try {
        read();
    } catch (const Error& error) {
        // Calls nest, as with a Transition inside a State. A message that already begins with this
        // file's key was placed by an inner call, so it passes unchanged and keeps the more exact
        // line.
        if (string_view(error.what()).starts_with(file.Key())) throw;
        file.Fail(element, error.what());
    }
}

template <class T>
T Parsed(string_view text) {
    T value{};
    if (!ParseText(TypeOf<T>(), text, &value)) Reject("'{}' is not a valid {}", text, TypeName(typeid(T)));
    return value;
}

float Amount(pugi::xml_attribute attribute, float fallback) {
    const float amount = attribute ? Parsed<float>(attribute.value()) : fallback;
    // The negated test also catches NaN. The fallback goes through the same check as a written
    // value.
    if (!(amount >= 0) || !std::isfinite(amount)) Reject("'{}' must be 0 or more", attribute.name());
    return amount;
}

// Both lists are names separated by spaces. The default for `children` allows none, so a misspelt
// or misplaced element is reported instead of being ignored.
void AllowOnly(pugi::xml_node element, string_view attributes, string_view children = "") {
    const auto isIn = [](string_view names, string_view name) {
        return std::ranges::count(Tokenize(names), name) > 0;
    };
    for (const pugi::xml_attribute attribute : element.attributes())
        if (!isIn(attributes, attribute.name()))
            Reject("<{}> has no attribute '{}'", element.name(), attribute.name());
    for (const pugi::xml_node child : element.children())
        if (!isIn(children, child.name())) Reject("<{}> cannot hold <{}>", element.name(), child.name());
}

// Clips

/// Gives the number of components, or 0 for a value that is no number.
int ReadValue(string_view text, Vec4& value) {
    if (Color color; text.starts_with('#') && ParseText(TypeOf<Color>(), text, &color))
        return value = color.ToVec4(), 4;
    return ParseText(TypeOf<Vec4>(), text, &value) ? static_cast<int>(Tokenize(text).size()) : 0;
}

optional<Ease> ReadEase(string_view name) {
    // "Step" is not an Ease: it becomes an empty optional, which holds the previous key's value
    // until this key's time.
    return name == "Step" ? std::nullopt : optional(Parsed<Ease>(name));
}

AnimationTrack TrackFor(string_view name) {
    if (name == "pos") return {.property = Property::Position};
    if (name == "x" || name == "y" || name == "z")
        return {.property = Property::Position, .first = name[0] - 'x'};
    if (name == "rot") return {.property = Property::EulerAngles};
    if (name == "scale") return {.property = Property::Scale};
    if (name == "active") return {.property = Property::Active};
    // Any other name is taken as a field, so a misspelt property is not rejected here.
    return {.property = Property::Field, .field = string(name)};
}

/// Reads "time: value [ease]", or a bare value, which holds from the start.
void ReadKey(string_view text, optional<Ease> ease, float delay, AnimationTrack& track) {
    const size_t colon = text.find(':');
    // The stagger delay shifts only keys with a written time; a bare value stays at 0.
    AnimationTrack::Key key{
        colon == string_view::npos ? 0 : delay + Parsed<float>(TrimAscii(text.substr(0, colon))), {}, ease};
    // Without a colon, npos + 1 wraps to 0 and the whole text is kept as the value.
    text = TrimAscii(text.substr(colon + 1));
    // An ease needs a space before it, so a text of one word is always the value. "0.5: 2 Step"
    // gives time 0.5, value "2" and no ease.
    if (const size_t space = text.rfind(' '); space != string_view::npos) {
        const string_view word = text.substr(space + 1);
        if (word == "Step" || ParseEnum<Ease>(word)) {
            key.ease = ReadEase(word);
            text = TrimAscii(text.substr(0, space));
        }
    }

    int count = ReadValue(text, key.value);
    if (track.property == Property::Active) {
        // A flag is stored as 0 or 1 in x.
        key.value.x = Parsed<bool>(text);
    } else if (track.property == Property::Field) {
        // Added for every key of a field, numbers included, so texts[i] belongs to keys[i].
        track.texts.emplace_back(text);
    } else if (count == 0) {
        Reject("'{}' is not a number", text);
    } else if (track.property == Property::Scale && count < 3) {
        // One number scales all axes, so "2" gives 2, 2, 2; two leave z at 1, so "2 3" gives 2, 3,
        // 1.
        key.value = count == 1 ? Vec4(key.value.x) : Vec4(key.value.x, key.value.y, 1, 0);
        count = 3;
    } else if (track.property == Property::EulerAngles) {
        // A single angle turns about z: "90" becomes 0, 0, 90.
        if (count == 1) key.value = {0, 0, key.value.x, 0};
        count = 3;
    }
    // The key with the fewest components decides: "0: 1 2 3, 1: 4 5" ends with 2, so z is not
    // written. In a field, one key that is no number brings the count to 0 for the whole track.
    track.count = track.keys.empty() ? count : std::min(track.count, count);
    track.keys.push_back(key);
}

void ReadTracks(pugi::xml_node element, AnimationClip& clip) {
    const optional<Ease> ease = ReadEase(element.attribute("ease").as_string("Linear"));
    std::vector<string_view> targets = Tokenize(element.attribute("target").value(), ",");
    // Without a target the empty path stands in, which means the animator's own object.
    if (targets.empty()) targets.emplace_back();
    for (size_t i = 0; i < targets.size(); ++i) {
        // Targets start one after another in the order listed: with a stagger of 0.1, the third
        // one's timed keys move by 0.2.
        const float delay = Amount(element.attribute("stagger"), 0) * static_cast<float>(i);
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const string_view name = attribute.name();
            if (name == "target" || name == "ease" || name == "stagger") continue;
            // Each remaining attribute makes a separate track for each target, so two properties
            // on three targets give six tracks.
            AnimationTrack track = TrackFor(name);
            track.path = targets[i];
            for (const string_view key : Tokenize(attribute.value(), ",")) ReadKey(key, ease, delay, track);
            clip.AddTrack(std::move(track));
        }
    }
}

/// Adds the element's tracks, length and events to the clip.
void ReadClip(const XmlFile& file, pugi::xml_node element, AnimationClip& clip) {
    // The order matters. Tracks come first because they set the length that applies when no
    // "length" is written. Events come last because one without a time falls at the end of the
    // clip: with a last key at 1 and length="0.8" it lands at 0.8. An event at 1.5 would then
    // lengthen the clip to 1.5.
    for (const pugi::xml_node track : element.children("Track"))
        At(file, track, [&] { ReadTracks(track, clip); });
    clip.SetLength(Amount(element.attribute("length"), clip.Length()));
    for (const pugi::xml_node event : element.children("Event")) {
        At(file, event, [&] {
            AllowOnly(event, "time name value");
            clip.AddEvent({Amount(event.attribute("time"), clip.Length()), event.attribute("name").value(),
                           event.attribute("value").value()});
        });
    }
}

// Controllers

class ControllerReader {
public:
    explicit ControllerReader(const AssetFile& file) : m_file(file) {}

    // Works in passes: parameters, then the names of all states, then their contents. Transitions
    // can thus name a state that comes later in the file, and conditions find their parameters. A
    // reader serves for one call, since a second would meet its own states as duplicates.
    Ptr<Controller> Read() {
        // A lone <State> is a controller too.
        const bool isLone = string_view(m_file.Root().name()) != "Controller";
        // For a lone state the document node takes the place of <Controller>, so the same loops
        // find the state as its child. A different root, such as <Clip>, is refused by AllowOnly.
        const pugi::xml_node body = isLone ? m_file.Document() : m_file.Root();
        At(m_file, m_file.Root(), [&] { AllowOnly(body, "", "Parameters State Transition"); });
        ForEach(body, "Parameters", [&](pugi::xml_node element) { ReadParameters(element); });
        ForEach(body, "State", [&](pugi::xml_node element) {
            // Unnamed states are all called "Main", so a second one is reported as a duplicate.
            const string name = element.attribute("name").as_string("Main");
            if (std::ranges::count(States(), name, &Controller::State::name))
                Reject("two states are named '{}'", name);
            States().push_back({name});
        });
        if (States().empty()) m_file.Fail(m_file.Root(), "a controller needs a state");
        size_t index = 0;
        // Both passes visit the same elements in document order, which is why a running index
        // finds the right state. The list no longer grows here, so the reference passed to
        // ReadState stays valid.
        ForEach(body, "State", [&](pugi::xml_node element) { ReadState(element, States()[index++]); });
        ReadTransitions(body, m_controller->anyStateTransitions);
        return m_controller;
    }

private:
    List<Controller::State>& States() { return m_controller->states; }

    template <class ReadOne>
    void ForEach(pugi::xml_node parent, const char* tag, ReadOne read) {
        // Each element gets its own At, so an error is reported at that element and not at its
        // parent.
        for (const pugi::xml_node element : parent.children(tag)) At(m_file, element, [&] { read(element); });
    }

    void ReadParameters(pugi::xml_node element) {
        AllowOnly(element, "values triggers");
        for (const pugi::xml_attribute list : element.attributes())
            for (const string_view name : Tokenize(list.value()))
                m_controller->parameters.push_back(
                    {AnimatorId(name).hash, string_view(list.name()) == "triggers"});
    }

    void ReadState(pugi::xml_node element, Controller::State& state) {
        AllowOnly(element, "name clip length loop speed", "Track Event Behaviour Transition");
        if (element.attribute("clip"))
            state.clip = Assets::Load<AnimationClip>(element.attribute("clip").value());
        // A state may load a clip, define one inline, or do both, and then its own tracks and
        // events are added to the loaded ones.
        if (element.child("Track") || element.child("Event") || element.attribute("length")) {
            const bool extends = static_cast<bool>(state.clip);
            // The additions go into a copy, so the loaded clip itself is not changed.
            state.clip = extends ? New<AnimationClip>(*state.clip) : New<AnimationClip>();
            // A clip written wholly inside the state reports missing objects; an extended one
            // keeps the setting of the clip it was copied from.
            if (!extends) state.clip->allowsMissingObjects = false;
            state.clip->SetKey(m_file.Key());
            ReadClip(m_file, element, *state.clip);
        }
        const pugi::xml_attribute loop = element.attribute("loop");
        // A written "loop" wins over the clip's own setting. A state without a clip does not loop
        // unless told to.
        state.isLooping = loop ? Parsed<bool>(loop.value()) : state.clip && state.clip->isLooping;
        state.speed = Amount(element.attribute("speed"), 1);
        ForEach(element, "Behaviour",
                [&](pugi::xml_node each) { state.behaviours.push_back(ReadBehaviour(each)); });
        ReadTransitions(element, state.transitions);
    }

    static Controller::Behaviour ReadBehaviour(pugi::xml_node element) {
        const string_view type = element.attribute("type").value();
        Controller::Behaviour behaviour{StateBehaviourType::Named(type)};
        if (!behaviour.type) Reject("there is no state behaviour '{}'", type);
        for (const pugi::xml_attribute attribute : element.attributes())
            if (string_view(attribute.name()) != "type")
                behaviour.settings.emplace_back(attribute.name(), attribute.value());
        behaviour.Create(); // Shows now what would fail later.
        return behaviour;
    }

    void ReadTransitions(pugi::xml_node parent, List<Controller::Transition>& transitions) {
        ForEach(parent, "Transition", [&](pugi::xml_node element) {
            AllowOnly(element, "to when exit fade");
            const string_view to = element.attribute("to").value();
            const auto target = std::ranges::find(States(), to, &Controller::State::name);
            if (target == States().end()) Reject("there is no state '{}'", to);
            // The target is kept as an index, which relies on all states being listed already and
            // on the list keeping its order.
            Controller::Transition transition{static_cast<int>(target - States().begin())};
            for (const string_view text : Tokenize(element.attribute("when").value(), ","))
                transition.conditions.push_back(ReadCondition(text));
            // Without a condition the transition still needs something to start it, so it gets an
            // exit time of 1 even when none is written. With when="hit" and no "exit", exitTime
            // keeps its default.
            if (element.attribute("exit") || transition.conditions.empty())
                transition.exitTime = Amount(element.attribute("exit"), 1);
            transition.fadeSeconds = Amount(element.attribute("fade"), 0);
            transitions.push_back(std::move(transition));
        });
    }

    /// "name", "!name", or "name == 3" with one of the four tests.
    Controller::Condition ReadCondition(string_view text) const {
        using Test = Controller::Condition::Test;
        static constexpr std::pair<string_view, Test> TESTS[] = {
            {"==", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}};
        // The signs are looked for before a leading "!" is considered, so the "!=" in "a != 2" is
        // not taken for a negation.
        for (const auto& [sign, test] : TESTS)
            if (const size_t at = text.find(sign); at != string_view::npos)
                return {ParameterIndex(text.substr(0, at)), test,
                        Parsed<double>(TrimAscii(text.substr(at + sign.size())))};
        const bool isNegated = text.starts_with('!');
        // A bare name tests for a value other than 0 and "!name" for 0. The bool serves as an
        // offset of 1 or 0, which skips the "!".
        return {ParameterIndex(text.substr(isNegated)), isNegated ? Test::Equal : Test::NotEqual, 0};
    }

    int ParameterIndex(string_view name) const {
        const auto& all = m_controller->parameters;
        const auto found =
            std::ranges::find(all, AnimatorId(TrimAscii(name)).hash, &Controller::Parameter::hash);
        if (found == all.end()) Reject("there is no parameter '{}'", TrimAscii(name));
        return static_cast<int>(found - all.begin());
    }

    XmlFile m_file;
    Ptr<Controller> m_controller = New<Controller>();
};

} // namespace

Ptr<AnimationClip> AnimationClip::Decode(const AssetFile& file) {
    const XmlFile xml(file);
    const Ptr<AnimationClip> clip = New<AnimationClip>();
    At(xml, xml.Root(), [&] {
        // The root is checked inside At, so a wrong one is reported with its place in the file as
        // well.
        if (string_view(xml.Root().name()) != "Clip") Reject("a clip begins with <Clip>");
        AllowOnly(xml.Root(), "length loop", "Track Event");
        clip->isLooping = Parsed<bool>(xml.Root().attribute("loop").as_string("false"));
        // Set here because the class default is true: a clip from its own XML file reports tracks
        // whose object is missing.
        clip->allowsMissingObjects = false;
        ReadClip(xml, xml.Root(), *clip);
    });
    return clip;
}

Ptr<AnimatorController> AnimatorController::Decode(const AssetFile& file) {
    // The reader lives only for this call; the controller it built is handed on through the Ptr.
    return ControllerReader(file).Read();
}

} // namespace kelm
