// SPDX-License-Identifier: MIT
#include "Music.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace assetgen {

namespace {

constexpr int kRate = 44100;
constexpr double kBpm = 128;
constexpr int kBars = 8;

double noteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A fixed linear congruential source so the drums sound the same on every run.
struct Noise {
    uint32_t s = 0x2545f491u;
    double next() {
        s = s * 1664525u + 1013904223u;
        return ((s >> 8) & 0xffff) / 32768.0 - 1.0;
    }
};

void addTone(std::vector<double>& buf, double start, double len, double hz, double vol, int wave) {
    int a = static_cast<int>(start * kRate), n = static_cast<int>(len * kRate);
    for (int i = 0; i < n && a + i < static_cast<int>(buf.size()); ++i) {
        double t = static_cast<double>(i) / kRate;
        double ph = std::fmod(t * hz, 1.0);
        double v;
        if (wave == 0)
            v = ph < 0.5 ? 1 : -1;  // square: the lead
        else if (wave == 1)
            v = 4 * std::fabs(ph - 0.5) - 1;  // triangle: the bass
        else
            v = std::sin(2 * M_PI * ph);  // sine: the pad
        double env = std::min(1.0, t / 0.01) * std::exp(-3.0 * t / len);
        double release = std::min(1.0, (len - t) / 0.02);
        buf[a + i] += v * vol * env * std::max(0.0, release);
    }
}

void addKick(std::vector<double>& buf, double start) {
    int a = static_cast<int>(start * kRate);
    double ph = 0;
    for (int i = 0; i < kRate / 6 && a + i < static_cast<int>(buf.size()); ++i) {
        double t = static_cast<double>(i) / kRate;
        ph += (50 + 120 * std::exp(-t * 30)) / kRate;
        buf[a + i] += 0.55 * std::sin(2 * M_PI * ph) * std::exp(-t * 14);
    }
}

void addSnare(std::vector<double>& buf, double start, Noise& noise, double vol) {
    int a = static_cast<int>(start * kRate);
    for (int i = 0; i < kRate / 8 && a + i < static_cast<int>(buf.size()); ++i) {
        double t = static_cast<double>(i) / kRate;
        buf[a + i] += vol * noise.next() * std::exp(-t * 28);
    }
}

void put16(std::FILE* f, uint16_t v) {
    std::fputc(v & 0xff, f);
    std::fputc(v >> 8, f);
}
void put32(std::FILE* f, uint32_t v) {
    put16(f, v & 0xffff);
    put16(f, v >> 16);
}

}  // namespace

double writeMusicWav(const std::string& path) {
    const double beat = 60.0 / kBpm;
    const double seconds = kBars * 4 * beat;
    std::vector<double> buf(static_cast<size_t>(seconds * kRate), 0.0);
    Noise noise;
    // A minor march: Am F C G, twice; the second half lifts the melody an octave.
    const int roots[4] = {57, 53, 48, 55};
    const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
    const int melody[16] = {76, 72, 74, 76, 77, 76, 72, 69, 67, 69, 72, 74, 71, 67, 69, 71};
    for (int bar = 0; bar < kBars; ++bar) {
        int c = bar % 4;
        double t0 = bar * 4 * beat;
        for (int b = 0; b < 8; ++b)  // eighth-note bass
            addTone(buf, t0 + b * beat / 2, beat / 2 * 0.9, noteHz(roots[c] - 12 + (b % 2) * 12),
                    0.16, 1);
        for (int k = 0; k < 3; ++k)
            addTone(buf, t0, 4 * beat, noteHz(chords[c][k]), 0.045, 2);
        for (int b = 0; b < 4; ++b) {
            int m = melody[(bar % 4) * 4 + b] + (bar >= 4 ? 12 : 0) - 12;
            addTone(buf, t0 + b * beat, beat * 0.8, noteHz(m), 0.07, 0);
            addKick(buf, t0 + b * beat);
            if (b % 2 == 1)
                addSnare(buf, t0 + b * beat, noise, 0.22);
            addSnare(buf, t0 + b * beat + beat / 2, noise, 0.05);  // off-beat hat
        }
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return -1;
    uint32_t bytes = static_cast<uint32_t>(buf.size() * 2);
    std::fputs("RIFF", f);
    put32(f, 36 + bytes);
    std::fputs("WAVEfmt ", f);
    put32(f, 16);
    put16(f, 1);
    put16(f, 1);
    put32(f, kRate);
    put32(f, kRate * 2);
    put16(f, 2);
    put16(f, 16);
    std::fputs("data", f);
    put32(f, bytes);
    for (double v : buf) {
        double s = std::tanh(v * 1.2) * 0.85;  // soft limit keeps the peaks clean
        put16(f, static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767))));
    }
    return std::fclose(f) == 0 ? seconds : -1;
}

}  // namespace assetgen
