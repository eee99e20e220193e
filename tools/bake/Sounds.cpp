#include "Sounds.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace bake {
namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int sampleRate = 44100;
/// No peak goes above this, in dB. The room left is for the encoder's overshoot.
constexpr double ceiling = -3;

/// Left and right in turn.
using Samples = std::vector<float>;
using Words = std::vector<std::string>;

struct Layer {
    std::string place;
    bool isScore = false;
    /// An ABC score, or the arguments of SoX's `synth` and the effects after it.
    std::string source;
    std::vector<double> starts;
    double peak = 0;
};

struct Recipe {
    std::string name;
    std::string place;
    double length = 0;
    bool loops = false;
    double loudness = -18;
    std::vector<Layer> layers;
    /// All that the result depends on, for the cache.
    std::string inputs;
};

Words wordsOf(std::string_view text)
{
    Words words = split(text, ' ');
    std::erase(words, "");
    return words;
}

double numberIn(std::string_view text, double least, double most, const std::string& place)
{
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || !(number >= least && number <= most))
        throw Error(place, fmt::format("\"{}\" is not a number from {} to {}", text, least, most));
    return number;
}

/// A score for a few notes on one instrument, in which a plain note lasts 0.05 s.
std::string jingleScore(int program, std::string_view notes)
{
    return fmt::format("X:1\nT:Jingle\nM:none\nL:1/32\nQ:1/4=150\nK:C\n%%MIDI program {}\n"
                       "%%MIDI beat 105 105 105 1\n%%MIDI chordattack 0\n{}\n",
                       program, notes);
}

/// `key` is the kind of layer, its start times, its peak and, for notes, the instrument.
Layer readLayer(const Words& key, std::string_view value, const fs::path& folder, const std::string& place)
{
    Layer layer;
    layer.place = place;
    layer.isScore = true;
    if (key.size() == 3 && key[0] == "synth") {
        layer.isScore = false;
        layer.source = value;
    } else if (key.size() == 3 && key[0] == "score") {
        layer.place = folder / value;
        layer.source = readFile(layer.place);
    } else if (key.size() == 4 && key[0] == "notes") {
        layer.source = jingleScore(static_cast<int>(numberIn(key[3], 0, 127, place)), value);
    } else {
        throw Error(place, "this is neither a setting nor a layer");
    }
    for (const std::string& start : split(key[1], ','))
        layer.starts.push_back(numberIn(start, 0, 600, place));
    layer.peak = numberIn(key[2], -60, 0, place);
    return layer;
}

void readRecipes(const fs::path& file, std::vector<Recipe>& recipes)
{
    Recipe* recipe = nullptr;
    int lineNumber = 0;
    for (const std::string& line : split(readFile(file), '\n')) {
        const std::string place = placeIn(file, ++lineNumber);
        if (line.empty() || line.starts_with('#'))
            continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            recipe = &recipes.emplace_back();
            recipe->name = line.substr(1, line.size() - 2);
            recipe->place = place;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!recipe || equals == std::string::npos)
            throw Error(place, "expected \"key = value\" below a [name]");
        const std::string_view key = trimmed(std::string_view(line).substr(0, equals));
        const std::string_view value = trimmed(std::string_view(line).substr(equals + 1));
        recipe->inputs += line + '\n';
        if (key == "length" || key == "loop") {
            recipe->length = numberIn(value, 0.01, 600, place);
            recipe->loops = key == "loop";
        } else if (key == "loudness") {
            recipe->loudness = numberIn(value, -60, 0, place);
        } else {
            recipe->layers.push_back(readLayer(wordsOf(key), value, file.parent_path(), place));
            recipe->inputs += recipe->layers.back().source;
        }
    }
}

/// A temporary folder in which the sound programs run.
class Studio {
public:
    Studio()
    {
        g_autofree gchar* folder = g_dir_make_tmp("zelvit-sound-XXXXXX", nullptr);
        if (!folder)
            throw Error(g_get_tmp_dir(), "cannot be written");
        folder_ = folder;
    }
    Studio(const Studio&) = delete;
    ~Studio()
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    Samples render(const Layer& layer) const
    {
        if (layer.isScore) {
            writeFile(folder_ / "score.abc", layer.source);
            run("abc2midi score.abc -o score.mid", layer.place);
            run(fmt::format("fluidsynth -n -i -q -f /dev/null -g 0.5 -r {} -o synth.reverb.room-size=0.5 "
                            "-o synth.reverb.level=0.6 -T raw -O float -F layer.raw {} score.mid",
                            sampleRate, soundFont),
                layer.place);
        } else {
            // -R makes noise the same every time.
            run(fmt::format("sox -R -r {} -c 1 -n -c 2 -t f32 layer.raw synth {}", sampleRate, layer.source),
                layer.place);
        }
        const std::string bytes = readFile(folder_ / "layer.raw");
        Samples samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    /// LAME notes its delay and padding in the file's first frame. The decoder cuts them off again, so a loop
    /// comes back with exactly the samples it had.
    std::string encode(const Samples& samples, const std::string& place) const
    {
        writeFile(folder_ / "mix.raw",
                  {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
        run(fmt::format("sox -R -r {} -c 2 -t f32 mix.raw -b 24 mix.wav", sampleRate), place);
        run("lame --quiet --noreplaygain -V 3 mix.wav mix.mp3", place);
        return readFile(folder_ / "mix.mp3");
    }

private:
    /// The words of `command` go to the program as they are; no shell sees them.
    void run(const std::string& command, const std::string& place) const
    {
        Words words = wordsOf(command);
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);

        g_autofree gchar* output = nullptr;
        g_autofree gchar* errors = nullptr;
        g_autoptr(GError) failure = nullptr;
        int status = 0;
        if (!g_spawn_sync(folder_.c_str(), arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                          &output, &errors, &status, &failure))
            throw Error(place, failure->message);

        // abc2midi reports success after a wrong note or a short bar, and SoX after clipping.
        const std::string said = std::string(output) + errors;
        const auto says = [&](const char* text) { return said.find(text) != std::string::npos; };
        if (status != 0 || says("Error in line") || says("Warning in line") || says(" clipped "))
            throw Error(place, fmt::format("{} failed: {}", words[0], trimmed(said)));
    }

    fs::path folder_;
};

std::size_t samplesIn(double seconds)
{
    return 2 * static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

double amplitudeOf(double decibels)
{
    return std::pow(10, decibels / 20);
}

double peakOf(const Samples& samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The RMS of the loudest fifth of a second, which is about how long the ear takes to judge loudness.
double loudnessOf(const Samples& samples)
{
    const std::size_t window = samplesIn(0.2);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window)
            energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

/// Fades out the last quarter, so that whatever still rings is not cut off with a click.
void fadeOut(Samples& samples)
{
    const std::size_t count = samples.size() / 4;
    for (std::size_t i = 0; i < count; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
}

Samples mix(const Recipe& recipe, const Studio& studio)
{
    if (recipe.length == 0 || recipe.layers.empty())
        throw Error(recipe.place, "a sound needs a length or a loop, and a layer");

    Samples sum(samplesIn(recipe.length));
    for (const Layer& layer : recipe.layers) {
        const Samples samples = studio.render(layer);
        const double peak = peakOf(samples);
        if (peak < amplitudeOf(-80))
            throw Error(layer.place, "this layer is silent");
        const auto gain = static_cast<float>(amplitudeOf(layer.peak) / peak);
        for (const double start : layer.starts) {
            if (start >= recipe.length)
                throw Error(layer.place, "this layer starts after the sound has ended");
            // What rings on past the end of a loop is heard over its beginning.
            std::size_t at = samplesIn(start);
            for (std::size_t i = 0; i < samples.size() && (recipe.loops || at < sum.size()); ++i, ++at)
                sum[at % sum.size()] += gain * samples[i];
        }
    }
    if (!recipe.loops)
        fadeOut(sum);

    const auto gain = static_cast<float>(
        std::min(amplitudeOf(recipe.loudness) / loudnessOf(sum), amplitudeOf(ceiling) / peakOf(sum)));
    for (float& sample : sum)
        sample *= gain;
    return sum;
}

} // namespace

void bakeSounds(const fs::path& sources, const Cache& cache, Package& package)
{
    std::vector<Recipe> recipes;
    for (const fs::path& file : filesIn(sources / "audio", ".txt"))
        readRecipes(file, recipes);
    if (recipes.empty())
        return;

    const std::string instruments = digestOf(readFile(soundFont));
    parallelFor(recipes.size(), [&](std::size_t index) {
        const Recipe& recipe = recipes[index];
        const auto make = [&] {
            const Studio studio;
            return studio.encode(mix(recipe, studio), recipe.place);
        };
        package.put("mp3/" + recipe.name + ".mp3", cache.get(instruments + recipe.inputs, make));
    });
}

} // namespace bake
