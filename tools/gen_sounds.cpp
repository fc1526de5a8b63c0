// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the twelve sound effects, assets/sounds/1.wav … 12.wav: mono 8-bit PCM wave files.
// Usage: tool_gen_sounds <folder>. The output is the same byte for byte on every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Sound {
  int rate;
  std::vector<double> x;  // samples in -1..1

  Sound(int sampleRate, double ms) : rate(sampleRate) {
    // An even sample count keeps the data chunk free of a pad byte.
    long n = std::lround(ms * sampleRate / 1000.0);
    if (n % 2) ++n;
    x.assign(static_cast<size_t>(n), 0.0);
  }
  double seconds() const { return static_cast<double>(x.size()) / rate; }
};

struct Partial {
  double ratio;  // multiple of the fundamental
  double amp;
};

// One note: a sum of partials on a fundamental that glides exponentially from f0 to f1 over
// `glide` seconds, under a linear attack and an exponential decay with time constant `tau`.
// Higher partials decay faster, as struck things do.
void AddNote(Sound& s, double start, double length, double f0, double f1, double glide,
             const std::vector<Partial>& partials, double amp, double attack, double tau) {
  const size_t first = static_cast<size_t>(start * s.rate);
  const size_t count = static_cast<size_t>(length * s.rate);
  std::vector<double> phase(partials.size(), 0.0);
  for (size_t i = 0; i < count && first + i < s.x.size(); ++i) {
    const double t = static_cast<double>(i) / s.rate;
    const double g = glide > 0 ? std::min(t / glide, 1.0) : 1.0;
    const double f = f0 * std::pow(f1 / f0, g);
    double env = t < attack ? t / attack : std::exp(-(t - attack) / tau);
    const double release = 0.004;  // a short fade so the note never ends on a step
    if (length - t < release) env *= (length - t) / release;
    double v = 0;
    for (size_t k = 0; k < partials.size(); ++k) {
      const double fk = f * partials[k].ratio;
      if (fk >= s.rate / 2.0) continue;
      phase[k] += 2 * kPi * fk / s.rate;
      v += partials[k].amp * std::sin(phase[k]) * std::exp(-t * std::max(partials[k].ratio - 1, 0.0) * 4.0);
    }
    s.x[first + i] += amp * env * v;
  }
}

// Soft noise through a one-pole low-pass filter, under a rise-and-fall envelope.
void AddSwish(Sound& s, double start, double length, double amp, double cutoff, std::uint32_t seed) {
  const size_t first = static_cast<size_t>(start * s.rate);
  const size_t count = static_cast<size_t>(length * s.rate);
  const double a = std::exp(-2 * kPi * cutoff / s.rate);
  double y = 0;
  for (size_t i = 0; i < count && first + i < s.x.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double white = (seed >> 8) / 8388608.0 - 1.0;
    y = (1 - a) * white + a * y;
    const double p = static_cast<double>(i) / count;
    s.x[first + i] += amp * y * std::sin(kPi * p) * std::sin(kPi * p);
  }
}

void Normalize(Sound& s, double peak) {
  double m = 0;
  for (double v : s.x) m = std::max(m, std::abs(v));
  if (m > 0)
    for (double& v : s.x) v *= peak / m;
}

double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

const std::vector<Partial> kWarm{{1, 1.0}, {2, 0.35}, {3, 0.12}};
const std::vector<Partial> kMarimba{{1, 1.0}, {4, 0.25}, {0.5, 0.3}};
const std::vector<Partial> kBell{{1, 1.0}, {2, 0.45}, {3, 0.2}, {4.2, 0.12}};

Sound Build(int id) {
  switch (id) {
    case 1: {  // command button: a warm wooden tock
      Sound s(11025, 207);
      AddNote(s, 0, s.seconds(), Note(5), Note(5), 0, kMarimba, 1.0, 0.003, 0.05);
      Normalize(s, 0.8);
      return s;
    }
    case 2: {  // spinner step: a short high tick-tone
      Sound s(11025, 91);
      AddNote(s, 0, s.seconds(), Note(15), Note(15), 0, {{1, 1.0}, {2, 0.2}}, 1.0, 0.001, 0.018);
      Normalize(s, 0.7);
      return s;
    }
    case 3: {  // two-state selector: two rising notes
      Sound s(11025, 230);
      AddNote(s, 0, 0.09, Note(10), Note(10), 0, kWarm, 1.0, 0.002, 0.045);
      AddNote(s, 0.09, s.seconds() - 0.09, Note(15), Note(15), 0, kWarm, 1.0, 0.002, 0.045);
      Normalize(s, 0.75);
      return s;
    }
    case 4: {  // leaving a window: a falling glide
      Sound s(11025, 125);
      AddNote(s, 0, s.seconds(), Note(12), Note(3), 0.09, kWarm, 1.0, 0.003, 0.045);
      Normalize(s, 0.75);
      return s;
    }
    case 5: {  // piece picked up: a rising glide
      Sound s(11025, 148);
      AddNote(s, 0, s.seconds(), Note(-5), Note(7), 0.12, {{1, 1.0}, {2, 0.4}, {3, 0.15}}, 1.0, 0.012, 0.07);
      Normalize(s, 0.7);
      return s;
    }
    case 6: {  // piece home: a bright ding that settles from a short glide
      Sound s(11025, 75);
      AddNote(s, 0, s.seconds(), Note(19), Note(22), 0.012, kBell, 1.0, 0.001, 0.025);
      Normalize(s, 0.75);
      return s;
    }
    case 7: {  // page turn: a soft swish with a faint low body
      Sound s(11025, 57);
      AddSwish(s, 0, s.seconds(), 1.0, 1800, 12345u);
      AddNote(s, 0, s.seconds(), 220, 180, 0.05, {{1, 1.0}}, 0.15, 0.01, 0.03);
      Normalize(s, 0.6);
      return s;
    }
    case 8: {  // a short tune: sixteen beats in C major, bass on every bar
      Sound s(11025, 5234);
      const double beat = s.seconds() / 16;
      const int melody[] = {3, 7, 10, 15, 14, 10, 7, 10, 12, 8, 5, 8, 10, -100, 15, -100};
      for (int i = 0; i < 16; ++i) {
        if (melody[i] == -100) continue;
        const bool held = i + 1 < 16 && melody[i + 1] == -100;
        const double len = std::min(beat * (held ? 2 : 1) + 0.25, s.seconds() - i * beat);
        AddNote(s, i * beat, len, Note(melody[i]), Note(melody[i]), 0, kMarimba, 1.0, 0.004,
                held ? 0.35 : 0.22);
      }
      const int bass[] = {-21, -17, -16, -21};
      for (int bar = 0; bar < 4; ++bar) {
        const double len = bar == 3 ? s.seconds() - bar * 4 * beat : 4 * beat;
        AddNote(s, bar * 4 * beat, len, Note(bass[bar]), Note(bass[bar]), 0, kWarm, 0.5, 0.01, 0.5);
      }
      Normalize(s, 0.8);
      return s;
    }
    case 9: {  // notice before an image message: a soft two-note chime
      Sound s(8000, 1903);
      AddNote(s, 0, 0.9, Note(7), Note(7), 0, kBell, 1.0, 0.004, 0.35);
      AddNote(s, 0.55, s.seconds() - 0.55, Note(3), Note(3), 0, kBell, 1.0, 0.004, 0.45);
      Normalize(s, 0.75);
      return s;
    }
    default: {  // 10, 11, 12: a crisp click
      Sound s(11025, 31);
      AddSwish(s, 0, 0.002, 0.6, 4000, 777u);
      AddNote(s, 0, s.seconds(), 2000, 2000, 0, {{1, 1.0}}, 1.0, 0.0005, 0.003);
      AddNote(s, 0, s.seconds(), 700, 600, 0.01, {{1, 1.0}}, 0.6, 0.0005, 0.006);
      Normalize(s, 0.8);
      return s;
    }
  }
}

void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

std::vector<std::uint8_t> Wave(const Sound& s) {
  const auto n = static_cast<std::uint32_t>(s.x.size());
  std::vector<std::uint8_t> b;
  PutTag(b, "RIFF");
  Put32(b, 36 + n);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, 1);  // mono
  Put32(b, static_cast<std::uint32_t>(s.rate));
  Put32(b, static_cast<std::uint32_t>(s.rate));  // bytes per second
  Put16(b, 1);                                   // block align
  Put16(b, 8);
  PutTag(b, "data");
  Put32(b, n);
  for (double v : s.x) {
    const long q = std::lround(128.0 + 127.0 * v);
    b.push_back(static_cast<std::uint8_t>(std::clamp(q, 0L, 255L)));
  }
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  for (int id = 1; id <= 12; ++id) {
    const std::vector<std::uint8_t> bytes = Wave(Build(id));
    const std::string path = std::string(argv[1]) + "/" + std::to_string(id) + ".wav";
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
