/*
 * Reads the score notation into a Score, one statement at a time. Score::Read cuts the text into
 * lines and statements; a Reader splits each statement into words and name=value options, then
 * runs the method listed for the first word. Between statements the Reader remembers where tracks
 * go and which category is usual, so order matters: a bank comes before its cues, a cue before
 * "form" or "say", and an instrument, style or part before its use. Names resolve only against
 * what the Score holds by then, including what it held before this file.
 */
#include "sound/score.h"

#include "core/enums/sound_category.h"
#include "core/enums/voice_type.h"
#include "core/parse.h"
#include "core/strings.h"

#include <algorithm>

namespace kelm::content {
namespace {

#define SETTING(name)                                                                                        \
    { #name, &Instrument::name }
// A setting is written just as its field is named, so renaming a field changes the notation.
// `wave` is no float and is read apart, in AddInstrument.
const std::map<string, float Instrument::*> INSTRUMENT_SETTINGS{
    SETTING(fixed),    SETTING(detune),    SETTING(sweep),   SETTING(sweepDecay), SETTING(vibrato),
    SETTING(fm),       SETTING(fmRatio),   SETTING(fmDecay), SETTING(noise),      SETTING(lowpass),
    SETTING(highpass), SETTING(resonance), SETTING(bite),    SETTING(biteDecay),  SETTING(attack),
    SETTING(decay),    SETTING(sustain),   SETTING(release), SETTING(gain),       SETTING(pan),
    SETTING(reverb),   SETTING(echo)};
#undef SETTING

const std::map<string, Wave> WAVES{
    {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw}};
// Runs from -5 to 6, so that a key lies the shorter way from C: G is five semitones down, not
// seven up.
const std::map<string, int> KEYS{{"C", 0},  {"Db", 1}, {"D", 2},   {"Eb", 3}, {"E", 4},   {"F", 5},
                                 {"Gb", 6}, {"G", -5}, {"Ab", -4}, {"A", -3}, {"Bb", -2}, {"B", -1}};

template <class T>
const T& Named(const std::map<string, T>& items, const string& name, string_view what) {
    const auto found = items.find(name);
    if (found == items.end()) Throw(ErrorKind::Format, "there is no {} \"{}\"", what, name);
    return found->second;
}

/// A name that ends in "*" stands for every voice line that begins like it.
List<string> Expanded(const string& name) {
    if (!name.ends_with('*')) return {name};
    List<string> names;
    for (const VoiceType line : EnumUtils<VoiceType>::ListWithoutNone())
        if (EnumName(line).starts_with(name.substr(0, name.size() - 1))) names.emplace_back(EnumName(line));
    return names;
}

class Reader {
public:
    explicit Reader(Score& score) : m_score(score) {}

    void ReadStatement(string_view statement) {
        m_words.clear();
        m_options.clear();
        for (const string& word : Split(statement, ' ', SplitOptions::RemoveEmpty)) {
            // The first "=" divides the word, so a value may hold more of them. A repeated option
            // keeps its last value.
            if (const size_t equals = word.find('='); equals != string::npos)
                m_options[word.substr(0, equals)] = word.substr(equals + 1);
            else
                m_words.push_back(word);
        }
        if (m_words.empty()) return;
        static const std::map<string, void (Reader::*)()> statements{{"instrument", &Reader::AddInstrument},
                                                                     {"style", &Reader::AddStyle},
                                                                     {"part", &Reader::AddPart},
                                                                     {"play", &Reader::AddTrack},
                                                                     {"tune", &Reader::AddTrack},
                                                                     {"bank", &Reader::AddBank},
                                                                     {"cue", &Reader::AddCue},
                                                                     {"form", &Reader::AddForm},
                                                                     {"say", &Reader::AddSpeech}};
        // Lets every method read m_words[1] without a check of its own.
        if (m_words.size() < 2) Throw(ErrorKind::Format, "\"{}\" needs more", m_words[0]);
        (this->*Named(statements, m_words[0], "statement"))();
        // The methods take out the options they know, so whatever is left is unknown to the
        // statement.
        if (!m_options.empty())
            Throw(ErrorKind::Format, "there is no setting \"{}\"", m_options.begin()->first);
    }

private:
    // Must remove the option as well as read it, or ReadStatement would report it as unknown.
    string Take(const string& option, string fallback) {
        const auto found = m_options.extract(option);
        return found ? found.mapped() : fallback;
    }
    List<string> WordsFrom(size_t first) const {
        return {m_words.begin() + i64(std::min(first, m_words.size())), m_words.end()};
    }

    Bank& CurrentBank() {
        if (m_score.banks.empty()) Throw(ErrorKind::Format, "a bank must come first");
        return m_score.banks.back();
    }
    Cue& CurrentCue() {
        if (CurrentBank().cues.empty()) Throw(ErrorKind::Format, "a cue must come first");
        return CurrentBank().cues.back();
    }

    // A second declaration of an instrument amends it: settings that it leaves out keep their
    // values, but the wave goes back to sine unless given again.
    void AddInstrument() {
        Instrument& instrument = m_score.instruments[m_words[1]];
        instrument.wave = Named(WAVES, Take("wave", "sine"), "wave");
        // Empties m_options, as Take does for single options; here the lookup itself refuses
        // unknown names.
        for (const auto& [name, value] : std::exchange(m_options, {}))
            instrument.*Named(INSTRUMENT_SETTINGS, name, "setting") = Parse<float>(value);
    }

    // Makes copies, so tracks added to a style later do not reach the parts already built from it.
    List<Track> TracksOf(const string& styles) const {
        List<Track> tracks;
        for (const string& name : Split(styles, '+'))
            std::ranges::copy(Named(m_score.styles, name, "style"), std::back_inserter(tracks));
        return tracks;
    }

    // Opens a style that exists already and adds to it, whereas AddPart replaces a part of the
    // same name.
    void AddStyle() { m_tracks = &m_score.styles[m_words[1]]; }

    void AddPart() {
        Part& part = m_score.parts[m_words[1]] = {WordsFrom(3), TracksOf(m_words[2])};
        m_tracks = &part.tracks;
    }

    // Instruments joined by "+" get a track each, with the same octave and bars.
    void AddTrack() {
        if (!m_tracks || m_words.size() < 4)
            Throw(ErrorKind::Format, "expected instruments, an octave and bars, in a style, part or cue");
        for (const string& instrument : Split(m_words[1], '+')) {
            // Looked up only for its error, so that a wrong name is reported at the line that has
            // it.
            Named(m_score.instruments, instrument, "instrument");
            m_tracks->push_back({instrument, Parse<int>(m_words[2]), m_words[0] == "play", WordsFrom(3)});
        }
    }

    void AddBank() {
        m_score.banks.push_back({m_words[1], Take("folder", ""), Parse<int>(Take("speakers", "1")), {}});
        m_category = Take("category", "");
        m_tracks = nullptr;
    }

    // With category=X, the words "a b:Y" give one sound two names: a in category X and b in Y.
    void AddCue() {
        Cue& cue = CurrentBank().cues.emplace_back();
        const string usualCategory = Take("category", m_category);
        for (const string& word : WordsFrom(1)) {
            const List<string> halves = Split(word, ':');
            const string& category = halves.size() > 1 ? halves[1] : usualCategory;
            if (!ParseEnum<SoundCategory>(category))
                Throw(ErrorKind::Format, "there is no category \"{}\"", category);
            for (const string& name : Expanded(halves[0])) cue.names.push_back({name, category});
        }
        // A bar is four beats of 60 / bpm seconds, so 120 gives 2 seconds. If "bar" is given,
        // "bpm" is never taken, and a cue with both is refused for the leftover option.
        const string bar = Take("bar", "");
        cue.barSeconds = bar.empty() ? 240 / Parse<double>(Take("bpm", "120")) : Parse<double>(bar);
        // Negated as a whole so that NaN fails too. A bpm of 0 gives infinity and fails; 8 gives
        // exactly 30 and passes.
        if (!(cue.barSeconds > 0 && cue.barSeconds <= 30))
            Throw(ErrorKind::Format, "a bar lasts up to 30 seconds");
        cue.key = Named(KEYS, Take("key", "C"), "key");
        cue.level = Parse<float>(Take("level", "1"));
        cue.isLoop = Parse<bool>(Take("loop", "false"));
        // Each cue opens with a part of its own, without chords, for the tracks written straight
        // below it. The parts of a form follow that one.
        m_tracks = &cue.parts.emplace_back().tracks;
    }

    // Copies each part as it stands, so a part must be complete before a form names it. A name may
    // recur, to repeat the part.
    void AddForm() {
        for (const string& name : WordsFrom(1))
            CurrentCue().parts.push_back(Named(m_score.parts, name, "part"));
        // Makes AddTrack refuse tracks after a form, until a style, part or cue gives them a place
        // again.
        m_tracks = nullptr;
    }

    void AddSpeech() { CurrentCue().syllables = WordsFrom(1); }

    Score& m_score;
    List<string> m_words;
    std::map<string, string> m_options;
    string m_category;
    List<Track>* m_tracks = nullptr; ///< Where "play" and "tune" go.
};

} // namespace

void Score::Read(string_view fileName, string_view text) {
    Reader reader(*this);
    int number = 0;
    for (const string& line : Split(text, '\n')) {
        ++number;
        try {
            // The comment is cut off first, so a ";" inside it starts no statement. A statement
            // ends with its line, but the Reader's state lasts to the end of the file.
            for (const string& statement : Split(line.substr(0, line.find('#')), ';'))
                reader.ReadStatement(statement);
        } catch (const Error& error) {
            Throw(ErrorKind::Format, "{}:{}: {}", fileName, number, error.what());
        }
    }
}

} // namespace kelm::content
