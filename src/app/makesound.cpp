// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the win sound: a short cheerful "yip-pee" as 16-bit mono PCM WAV.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

// Sample rate in samples per second. It places tones on the timeline and fills the rate fields of
// the WAV header, so one second is 22050 samples.
constexpr int kRate = 22050;

// One note on the timeline. Its pitch glides linearly from fromHz to toHz, and vibratoHz wobbles
// that pitch by ±1.5%. A vibratoHz of 0 gives no wobble, because sin(0) is 0.
struct Tone
{
    double start;  // seconds
    double length; // seconds
    double fromHz; // pitch at the start
    double toHz;   // pitch at the end (a glide)
    double vibratoHz;
};

// Mixes one tone into `samples` and grows the buffer with silence as needed. For {0.13, 0.32,
// ...}: first = 2866 (0.13 × 22050 = 2866.5, truncated), count = 7056, and the buffer grows to
// 9922 samples.
void addTone(std::vector<double>& samples, const Tone& tone)
{
    const auto first = static_cast<size_t>(tone.start * kRate);
    const auto count = static_cast<size_t>(tone.length * kRate);
    if (samples.size() < first + count)
        samples.resize(first + count, 0.0);
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double progress = static_cast<double>(i) / static_cast<double>(count);
        const double vibrato = 1.0 + 0.015 * std::sin(2.0 * std::numbers::pi * tone.vibratoHz * t);
        const double hz = (tone.fromHz + (tone.toHz - tone.fromHz) * progress) * vibrato;
        // The phase is accumulated sample by sample so the glide stays continuous. Computing
        // sin(2π·hz·t) directly would jump whenever hz changes.
        phase += 2.0 * std::numbers::pi * hz / kRate;
        // Quick attack, gentle release.
        const double attack = std::min(1.0, t / 0.006);
        // Fades linearly over the last 60 ms of the tone.
        const double release = std::min(1.0, (tone.length - t) / 0.06);
        const double envelope = attack * std::max(0.0, release);
        // The fundamental plus weaker 2nd and 3rd harmonics. Its sum stays below 1.47, so after
        // the 0.45 gain a lone tone stays under full scale.
        const double voice =
            std::sin(phase) + 0.35 * std::sin(2.0 * phase) + 0.12 * std::sin(3.0 * phase);
        samples[first + i] += 0.45 * envelope * voice;
    }
}

void put16(std::ofstream& out, std::uint16_t value)
{
    const char bytes[2] = {static_cast<char>(value & 0xFFu), static_cast<char>(value >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.put(static_cast<char>((value >> shift) & 0xFFu));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: divoziz_make_sound FILE.wav\n");
        return 2;
    }
    std::vector<double> samples;
    // An octave glide up from 660 Hz over 100 ms with no vibrato, then 30 ms of silence before the
    // second tone.
    addTone(samples, {0.00, 0.10, 660.0, 1320.0, 0.0});
    addTone(samples, {0.13, 0.32, 1480.0, 1760.0, 9.0});

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    // Two bytes per 16-bit mono sample: 9922 samples give 19844 bytes.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk (8 + 16) and the
    // data header (8), which adds up to 36, plus the samples.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kRate);
    // Byte rate is the sample rate times the 2-byte block: 44100.
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (double sample : samples) {
        const double clipped = std::clamp(sample, -1.0, 1.0);
        // Scaling to 32000 instead of 32767 leaves headroom. The int16 cast keeps negative values
        // in two's complement.
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(clipped * 32000.0)));
    }
    // A failed write leaves the stream failed, so the exit code becomes 1.
    return out ? 0 : 1;
}
