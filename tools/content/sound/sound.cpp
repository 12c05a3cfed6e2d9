/*
 * Turns score files into jobs that write sound banks and the opening movie. AddSoundJobs reads the
 * shared band, then reads each score on top of a copy of it and adds a job for each bank file. The
 * scores are parsed while jobs are being added, but cues are performed only when a job runs.
 * WriteBank then performs and encodes the cues, and writes them with an index that links cue names
 * to waves.
 */
#include "build.h"
#include "core/strings.h"
#include "platform/audio/sound_bank.h"
#include "sound/opening_movie.h"
#include "sound/score.h"

namespace kelm::content {
namespace {

/// The instruments and styles that every score may use.
const string BAND_KEY = "sound/band.score";
/// Its one cue is the music of the opening movie.
const string OPENING_KEY = "sound/opening.score";

// Speaker 7 becomes "007"; a name without "{}" comes back unchanged.
string ForSpeaker(const string& name, int speaker) {
    return Replace(name, "{}", fmt::format("{:03}", speaker));
}

Samples ToMono(const Samples& stereo) {
    Samples mono(stereo.size() / 2);
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
    return mono;
}

/// Music goes into a wave file beside its bank.
void WriteBank(const Score& score, const Bank& bank, int firstSpeaker, int lastSpeaker,
               const Output& output) {
    // The index has an entry for every cue name, while `waves` has one for every sound, so names
    // of one cue share a wave.
    List<CueInfo> index;
    List<ZipEntry> waves;
    for (int speaker = firstSpeaker; speaker <= lastSpeaker; ++speaker) {
        for (const Cue& cue : bank.cues) {
            // A cue with no speaker in its bank's name or its first name would give the same file
            // name each time round, so it is made for the first speaker only. The first name
            // decides because the wave is called after it.
            const bool isNamedAfterSpeaker = Contains(bank.name + cue.names[0].name, "{}");
            if (speaker > firstSpeaker && !isNamedAfterSpeaker) continue;
            const string wave = ForSpeaker(cue.names[0].name, speaker) + ".ogg";
            Samples samples;
            try {
                samples = Perform(score, cue, bank.IsMusic(), speaker);
            } catch (const Error& error) {
                Throw(ErrorKind::Format, "cue {}: {}", cue.names[0].name, error.what());
            }
            // Voices are mono, so that they can come from a place.
            waves.push_back({wave, cue.syllables.empty() ? EncodeOgg(samples, 2, SAMPLE_RATE)
                                                         : EncodeOgg(ToMono(samples), 1, SAMPLE_RATE)});
            // The length is in milliseconds. Samples hold two values a frame, hence 500 and not
            // 1000: 2 seconds are 128000 values, and 128000 * 500 / 32000 = 2000. Voices count the
            // same way, as ToMono leaves `samples` stereo.
            for (const auto& [name, category] : cue.names)
                index.push_back({ForSpeaker(name, speaker), wave, category,
                                 i64(samples.size()) * 500 / SAMPLE_RATE, bank.IsMusic()});
        }
    }
    const string key = fmt::format("Sounds/{}/{}", bank.folder, ForSpeaker(bank.name, firstSpeaker));
    // Empties `waves`, so the .acb of a music bank holds the index alone; other banks keep waves
    // and index together.
    if (bank.IsMusic()) output.Write(key + ".awb", WriteZip(std::exchange(waves, {})));
    waves.push_back(SoundBank::WriteIndex(index));
    output.Write(key + ".acb", WriteZip(waves));
}

void AddSoundJobs(Build& build) {
    build.Claim(BAND_KEY);
    Score band;
    band.Read(BAND_KEY, build.ReadSource(BAND_KEY));
    for (const string& key : build.ClaimAll("sound/", ".score")) {
        // A copy for each score, so what one adds to the band's styles or instruments stays out of
        // the others.
        const auto score = New<Score>(band);
        score->Read(key, build.ReadSource(key));
        const auto add = [&](const string& name, Action<const Output&> run) {
            build.Add({.name = key + ": " + name, .inputs = {BAND_KEY, key}, .run = run});
        };
        if (key == OPENING_KEY) {
            add("movie", [score](const Output& output) {
                const Cue& cue = score->banks[0].cues[0];
                WriteOpeningMovie(output.PathOf("Movies/opening.mp4"), Perform(*score, cue, true),
                                  cue.barSeconds);
            });
            continue;
        }
        for (const Bank& bank : score->banks) {
            // With 3 speakers, a bank with "{}" in its name gives three jobs, for 1, 2 and 3; any
            // other gives a single job for 1 to 3.
            const int speakersPerFile = Contains(bank.name, "{}") ? 1 : bank.speakers;
            for (int first = 1; first <= bank.speakers; first += speakersPerFile) {
                // `bank` is a reference into `score`, which the job holds by value. The list of
                // banks must not change once jobs are added.
                add(ForSpeaker(bank.name, first), [=, &bank](const Output& output) {
                    WriteBank(*score, bank, first, first + speakersPerFile - 1, output);
                });
            }
        }
    }
}

const Step sounds("sounds", Stage::Generate, AddSoundJobs);

} // namespace
} // namespace kelm::content
