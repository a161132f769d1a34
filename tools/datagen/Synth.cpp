/*
 * Turns a Score into interleaved stereo float samples. RenderStereo walks every voice and note,
 * has Note render a mono buffer through the voice's instrument branch, and adds that buffer into a
 * double-precision stereo mix with constant-power panning. Each rendered note gets the next value
 * of a seed counter. The mix then goes through two Room reverbs fed by one mono send, and through
 * a presence peak, a low shelf and a DC blocker on each channel. It is scaled to a fixed working
 * peak, faded when cut short, and trimmed of its near-silent end. Between calls, only the lazily
 * built lookup tables persist.
 */
#include "datagen/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace datagen {

namespace {

constexpr double kPi = 3.14159265358979;
// Held as a double so expressions such as i / kSampleRate divide in floating point.
constexpr double kSampleRate = Synth::kRate;

// 32-bit xorshift generator; a zero state would stay zero and yield -1 forever.
struct Noise {
  uint32_t state;
  double Next() {  // -1 ... 1
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the full unsigned range linearly: state 0 gives -1 and 4294967295 gives 1.
    return (state / 4294967295.0) * 2.0 - 1.0;
  }
};

// sin(2 pi x) from a table; x in cycles.
double FastSin(double x) {
  // One extra entry lets table[k + 1] stay in range when k is 8191; entry 8192 is sin(2π), about
  // 0.
  static const std::vector<double> table = [] {
    std::vector<double> t(8193);
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = std::sin(2 * kPi * i / 8192.0);
    return t;
  }();
  // floor wraps any x, negative included, into one cycle: x = -0.25 gives 0.75, then 6144, then
  // table[6144] = -1.
  const double frac = (x - std::floor(x)) * 8192.0;
  const std::size_t k = static_cast<std::size_t>(frac);
  return table[k] + (table[k + 1] - table[k]) * (frac - k);
}

// Standard MIDI tuning: 69 gives 440 Hz, 81 gives 880 Hz and 60 gives about 261.63 Hz.
double Hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Attack, then hold to the note's end, then release, shaped smoothly.
double Envelope(double t, double attack, double length, double release) {
  // Quarter-sine attack reaching 1 exactly at t = attack, then squared release: attack 0.7 and t
  // 0.35 give 0.707, and halfway through release gives 0.25.
  if (t < 0) return 0;
  if (t < attack) return std::sin(0.5 * kPi * t / attack);
  if (t < length) return 1;
  const double r = (t - length) / release;
  return r >= 1 ? 0 : std::pow(1 - r, 2);
}

// A room: parallel damped combs into series all-passes, one set per channel.
class Room {
 public:
  // spread lengthens every delay, so Room(0) and Room(23) echo at different times and the channels
  // decorrelate.
  explicit Room(int spread) {
    for (int len : {1087, 1171, 1259, 1327, 1409, 1481, 1553, 1621}) combs.push_back(Line(len + spread));
    for (int len : {557, 433, 347, 227}) passes.push_back(Line(len + spread));
  }
  // Eight feedback combs in parallel, each reading the sample written one full buffer length ago,
  // then four all-pass stages in series with gain 0.5.
  double Process(double in) {
    double out = 0;
    for (Line& c : combs) {
      const double y = c.buf[c.pos];
      c.store = y * 0.72 + c.store * 0.28;  // damping: highs fade faster
      c.buf[c.pos] = in + c.store * 0.82;
      c.pos = (c.pos + 1) % c.buf.size();
      out += y;
    }
    for (Line& a : passes) {
      const double y = a.buf[a.pos];
      a.buf[a.pos] = out + y * 0.5;
      a.pos = (a.pos + 1) % a.buf.size();
      out = y - out;
    }
    return out;
  }

 private:
  // Circular buffer with one read/write index; store is the comb's low-pass memory and stays 0 in
  // all-passes.
  struct Line {
    explicit Line(int n) : buf(static_cast<std::size_t>(n), 0.0) {}
    std::vector<double> buf;
    std::size_t pos = 0;
    double store = 0;
  };
  std::vector<Line> combs;
  std::vector<Line> passes;
};

// One filter section (the usual cookbook shapes), direct form I.
struct Biquad {
  // Coefficients are normalised by a0; the defaults pass input through unchanged.
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Run(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
  static Biquad Make(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad q;
    q.b0 = b0 / a0;
    q.b1 = b1 / a0;
    q.b2 = b2 / a0;
    q.a1 = a1 / a0;
    q.a2 = a2 / a0;
    return q;
  }
  // A 0 dB request returns the pass-through section; otherwise A = 10^(db/40), so +6 dB gives A ≈
  // 1.41.
  static Biquad Peak(double hz, double q, double db) {
    if (db == 0) return Biquad();
    const double a = std::pow(10.0, db / 40.0), w = 2 * kPi * hz / kSampleRate, alpha = std::sin(w) / (2 * q);
    return Make(1 + alpha * a, -2 * std::cos(w), 1 - alpha * a, 1 + alpha / a, -2 * std::cos(w), 1 - alpha / a);
  }
  static Biquad LowShelf(double hz, double db) {
    if (db == 0) return Biquad();
    const double a = std::pow(10.0, db / 40.0), w = 2 * kPi * hz / kSampleRate;
    // sqrt(2) is the cookbook shelf slope factor for slope 1.
    const double alpha = std::sin(w) / 2 * std::sqrt(2.0), c = std::cos(w), r = 2 * std::sqrt(a) * alpha;
    return Make(a * ((a + 1) - (a - 1) * c + r), 2 * a * ((a - 1) - (a + 1) * c), a * ((a + 1) - (a - 1) * c - r),
                (a + 1) + (a - 1) * c + r, -2 * ((a - 1) + (a + 1) * c), (a + 1) + (a - 1) * c - r);
  }
};

// Removes any constant offset (a first-order high-pass near 5 Hz).
struct DcBlocker {
  double x1 = 0, y1 = 0;
  double Run(double x) {
    // Pole at 0.9993: (1 - 0.9993) × 44100 / 2π ≈ 4.9 Hz.
    const double y = x - x1 + 0.9993 * y1;
    x1 = x;
    y1 = y;
    return y;
  }
};

// The finished mix is scaled so its largest absolute sample equals this value.
constexpr double kWorkingPeak = 0.5;

// Seconds rendered past the written note length, so decays and releases can finish; names not
// listed get 0.6.
double Tail(const std::string& instrument) {
  if (instrument == "pluck") return 3.0;
  if (instrument == "bell" || instrument == "chime") return 3.5;
  if (instrument == "pad") return 1.6;
  if (instrument == "flute") return 0.25;
  if (instrument == "bass") return 0.6;
  if (instrument == "marimba") return 1.2;
  return 0.6;
}

}  // namespace

// A name missing from this list falls through every branch in Note and renders a silent buffer of
// full length.
bool Synth::KnownInstrument(const std::string& name) {
  for (const char* known : {"pluck", "bell", "chime", "flute", "pad", "bass", "marimba", "click", "clack", "swish",
                            "crack", "coin", "buzz", "tile", "fiddle"})
    if (name == known) return true;
  return false;
}

void Synth::Note(const std::string& instrument, const ScoreNote& note, double seconds, uint32_t seed,
                 std::vector<float>& out) {
  const double f = Hz(note.midi);
  const double v = note.velocity;
  // Example: a 1 s pluck gives (1 + 3) × 44100 = 176400 samples.
  const std::size_t n = static_cast<std::size_t>((seconds + Tail(instrument)) * kSampleRate);
  out.assign(n, 0.0f);
  // The multiplicative hash spreads consecutive seeds into unrelated starting states.
  Noise noise{seed * 2654435761u + 12345u};

  if (instrument == "pluck") {
    // A plucked string: a noise burst circulating in a delay line one period
    // long, softened a little on every trip; a lifted finger damps it.
    const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(kSampleRate / f));
    std::vector<double> line(period);
    double prev = 0, mean = 0;
    for (double& s : line) {
      const double x = noise.Next();
      // Each burst sample averages two successive noise values, which softens the initial
      // brightness.
      s = 0.5 * (x + prev);
      prev = x;
      mean += s;
    }
    // A burst with an average would circulate as a constant offset.
    mean /= static_cast<double>(period);
    for (double& s : line) s -= mean;
    // Per-trip gain that reaches 0.001 (-60 dB) after T = max(0.9, 3.2 - 0.06 (midi - 60)) seconds
    // over f trips per second; MIDI 60 rings 3.2 s, and notes above about 98 are held at 0.9 s.
    const double keep = std::pow(0.001, 1.0 / (std::max(0.9, 3.2 - (note.midi - 60) * 0.06) * f));
    // Damped string: -60 dB in 0.35 s.
    const double muted = std::pow(0.001, 1.0 / (0.35 * f));
    const double bodyDecay = std::exp(-2.5 / kSampleRate);
    double body = 0.25;
    std::size_t pos = 0;
    double last = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double t = i / kSampleRate;
      // The string keeps ringing for 0.25 s after the note's end before the mute applies.
      const double damp = t > seconds + 0.25 ? muted : keep;
      const std::size_t next = (pos + 1) % period;
      const double y = line[pos];
      line[pos] = damp * (0.5 * (line[pos] + line[next]));
      pos = next;
      // One-pole smoothing of the string output.
      last = 0.7 * y + 0.3 * last;
      // FastSin takes cycles, so f × t is the fundamental's phase; this body tone fades at e^(-2.5
      // t).
      out[i] = static_cast<float>(v * (last + FastSin(f * t) * body) * 0.7);
      body *= bodyDecay;
    }
    return;
  }
  // Oscillators run on phase accumulators (in cycles) through a sine table,
  // and decays are per-sample factors: a three-minute track has a few
  // hundred million oscillator steps.
  auto decay = [](double rate) { return std::exp(-rate / kSampleRate); };
  // Phase increment in cycles per sample.
  const double step = f / kSampleRate;
  if (instrument == "pad") {
    // Soft strings: a few harmonics, two slightly detuned copies.
    static const std::vector<float> table = [] {
      std::vector<float> t(4097);
      for (std::size_t i = 0; i < t.size(); ++i) {
        double sum = 0;
        // Harmonic h has weight 1 / (0.8h² + 0.2), so 1 for the fundamental and 1/3.4 for the
        // second, with a phase offset of h radians.
        for (int h = 1; h <= 5; ++h) sum += std::sin(2 * kPi * h * i / 4096.0 + h) / (h * h * 0.8 + 0.2);
        t[i] = static_cast<float>(sum);
      }
      return t;
    }();
    auto wave = [&](double phase) {
      const double x = (phase - std::floor(phase)) * 4096.0;
      const std::size_t k = static_cast<std::size_t>(x);
      return table[k] + (table[k + 1] - table[k]) * (x - k);
    };
    // Detuned ±0.23% from different start phases: at 440 Hz the copies beat about 2 Hz apart.
    double p1 = 0, p2 = 0.37;
    for (std::size_t i = 0; i < n; ++i) {
      const double t = i / kSampleRate;
      out[i] = static_cast<float>((wave(p1) + wave(p2)) * Envelope(t, 0.7, seconds, 1.4) * 0.16 * v);
      p1 += step * 0.9977;
      p2 += step * 1.0023;
    }
    return;
  }
  if (instrument == "tile") {
    // A tile of bone on wood: a brief contact noise, bright, then a few
    // inharmonic body modes that fall 20 dB within some 50-60 ms. The pitch names the
    // lowest mode; the velocity, how hard the tile is set down.
    static const double ratio[4] = {1.0, 2.32, 4.25, 6.63};
    static const double amp[4] = {0.6, 0.7, 1.0, 1.0};
    static const double tau[4] = {0.026, 0.022, 0.014, 0.009};
    double phase[4] = {0, 0.25, 0.5, 0.75}, fall[4], level[4];
    for (int m = 0; m < 4; ++m) {
      // Gives e^(-t/tau) per mode.
      fall[m] = decay(1.0 / tau[m]);
      level[m] = amp[m];
    }
    // Contact-noise band centred at four times the pitch, clamped: 440 Hz gives 1760, raised to
    // 2500.
    const double centre = std::clamp(f * 4.0, 2500.0, 6500.0);
    // State-variable filter: k = 2 sin(π fc / rate); 0.9 sets the damping, and bp is the band-pass
    // output.
    const double k = 2 * std::sin(kPi * centre / kSampleRate);
    double lp = 0, bp = 0, click = 1;
    const double clickFall = decay(1.0 / 0.005);
    for (std::size_t i = 0; i < n; ++i) {
      const double t = i / kSampleRate;
      lp += k * bp;
      const double hp = noise.Next() - lp - 0.9 * bp;
      bp += k * hp;
      double body = 0;
      for (int m = 0; m < 4; ++m) {
        body += FastSin(phase[m]) * level[m];
        // Each mode starts 4% sharp and settles with a 4 ms time constant.
        phase[m] += f * ratio[m] * (1 + 0.04 * std::exp(-t / 0.004)) / kSampleRate;
        level[m] *= fall[m];
      }
      // A 0.4 ms linear ramp softens the onset; the noise fades with a 5 ms time constant through
      // click.
      out[i] = static_cast<float>(v * (bp * click * 1.6 + body * 0.5) * std::min(1.0, t / 0.0004));
      click *= clickFall;
    }
    return;
  }
  if (instrument == "fiddle") {
    // A bowed string: a bright tone of falling harmonics, a slow bow, and a
    // vibrato that grows in once the note has settled.
    double ph = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double t = i / kSampleRate;
      double sum = 0;
      // Eight harmonics weighted 1 / (h (1 + 0.15h)), each offset 0.1h cycles.
      for (int h = 1; h <= 8; ++h) sum += FastSin(ph * h + 0.1 * h) / (h * (1.0 + 0.15 * h));
      // 0.5% depth at 5.3 Hz, starting at 0.25 s and reaching full depth 0.4 s later.
      const double vib = t > 0.25 ? 0.005 * FastSin(5.3 * t) * std::min(1.0, (t - 0.25) / 0.4) : 0;
      out[i] = static_cast<float>(v * (sum * 0.5 + 0.02 * noise.Next()) * Envelope(t, 0.08, seconds, 0.18));
      ph += step * (1 + vib);
    }
    return;
  }
  // p is the phase in cycles; e1 to e3 start at 1 and shrink each sample by d1 to d3.
  double p = 0, e1 = 1, e2 = 1, e3 = 1;
  const bool chime = instrument == "chime";
  // e1 rates per second: bell 0.8, chime 1.6, marimba 3.2, coin 35, clack 45, all others 2. e2
  // rates: bell 1.76, chime 3.52, marimba 14, clack 70, others 3. e3 rates: marimba 30, clack 400,
  // click 160, others 3.
  const double d1 = decay(instrument == "bell" || chime ? (chime ? 1.6 : 0.8)
                          : instrument == "marimba" ? 3.2 : instrument == "coin" ? 35 : instrument == "clack" ? 45 : 2.0);
  const double d2 = decay(instrument == "bell" || chime ? (chime ? 1.6 : 0.8) * 2.2
                          : instrument == "marimba" ? 14 : instrument == "clack" ? 70 : 3.0);
  const double d3 = decay(instrument == "marimba" ? 30 : instrument == "clack" ? 400 : instrument == "click" ? 160 : 3.0);
  double lp = 0, bp = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = i / kSampleRate;
    double s = 0;
    if (instrument == "bell" || chime) {
      // Two-operator FM: the brightness fades faster than the tone.
      const double index = 2.2 * e3 + 0.3;
      // Dividing the index by 2π turns radians into cycles; e3 also shrinks by d3 at the loop's
      // end, so the index falls at rate 6 per second in all.
      s = FastSin(p + index / (2 * kPi) * FastSin(p * 3.5)) * e1 + 0.3 * FastSin(p * 2.76) * e2;
      s *= std::min(1.0, t / 0.003) * 0.6;
      e3 *= decay(3.0);
    } else if (instrument == "flute") {
      const double vib = t > 0.3 ? 0.004 * FastSin(5.2 * t) * std::min(1.0, (t - 0.3) / 0.4) : 0;
      s = FastSin(p) + 0.22 * FastSin(2 * p) + 0.07 * FastSin(3 * p) + 0.04 * noise.Next();
      s *= Envelope(t, 0.09, seconds, 0.2) * 0.55;
      // Added on top of the loop's own p += step, so vib is a relative pitch deviation of up to
      // 0.4%.
      p += step * vib;
    } else if (instrument == "bass") {
      // Upper harmonics, fading after the pluck, let small speakers sketch the line.
      s = FastSin(p) + (0.45 * FastSin(2 * p) + 0.25 * FastSin(3 * p) + 0.12 * FastSin(4 * p)) * (0.5 + 0.5 * e2);
      s *= Envelope(t, 0.012, seconds, 0.25) * (0.55 + 0.45 * e1) * 0.6;
    } else if (instrument == "marimba") {
      s = FastSin(p) * e1 + 0.35 * FastSin(p * 3.93) * e2 + 0.12 * FastSin(p * 9.2) * e3;
      s *= std::min(1.0, t / 0.002) * 0.7;
    } else if (instrument == "click") {
      s = (noise.Next() * 0.6 + FastSin(p)) * e3;
    } else if (instrument == "clack") {
      // Two hard tiles: a bright knock and a short woody ring.
      s = (noise.Next() * e3 * 0.8 + FastSin(p) * e1 + 0.5 * FastSin(p * 2.71) * e2) * 0.8;
    } else if (instrument == "swish") {
      // Noise through a resonance sweeping upwards, rising and falling.
      const double centre = 400 * std::pow(12.0, std::min(1.0, t / std::max(0.05, seconds)));
      const double k = 2 * std::sin(kPi * centre / kSampleRate);
      lp += k * bp;
      const double hp = noise.Next() - lp - 0.6 * bp;
      bp += k * hp;
      s = bp * std::sin(kPi * std::min(1.0, t / std::max(0.05, seconds))) * 0.9;
    } else if (instrument == "crack") {
      // A dull thump with crackles scattered over the note.
      s = FastSin(f * t * (1 - 0.15 * t)) * std::exp(-t * 12) * 0.8;
      // Per-sample crackle chance: about 176 per second during the note and 22 per second after
      // it.
      const double density = t < seconds ? 0.004 : 0.0005;
      if ((noise.Next() + 1) * 0.5 < density) s += noise.Next() > 0 ? 0.9 : -0.9;
      s += noise.Next() * std::exp(-t * 30) * 0.5;
    } else if (instrument == "coin") {
      s = (FastSin(p) + 0.6 * FastSin(p * 2.4)) * e1 * 0.7;
    } else if (instrument == "buzz") {
      const double ph = p - std::floor(p);
      // Square wave of ±0.6 plus a sine one octave below.
      s = (ph < 0.5 ? 0.6 : -0.6) + 0.4 * FastSin(p * 0.5);
      s *= Envelope(t, 0.01, seconds, 0.05) * 0.45;
    }
    out[i] = static_cast<float>(s * v);
    p += step;
    e1 *= d1;
    e2 *= d2;
    e3 *= d3;
  }
}

std::vector<float> Synth::RenderStereo(const Score& score, double maxSeconds) {
  // Allows 4 s of tail; a non-positive maxSeconds falls back to score.cut when that is set.
  double length = score.Seconds() + 4.0;
  if (maxSeconds <= 0 && score.cut > 0) maxSeconds = score.cut;
  if (maxSeconds > 0) length = std::min(length, maxSeconds);
  const std::size_t frames = static_cast<std::size_t>(length * kSampleRate);
  std::vector<double> dry(frames * 2, 0.0);
  std::vector<float> note;
  // The seed counts up in voice and note order, so the same score always gets the same noise.
  uint32_t seed = 1;
  for (const ScoreVoice& voice : score.voices) {
    // Constant-power pan: -1 is left only, 0 gives 0.707 × volume on each side, and +1 is right
    // only.
    const double gl = voice.volume * std::cos((voice.pan + 1) * kPi / 4);
    const double gr = voice.volume * std::sin((voice.pan + 1) * kPi / 4);
    for (const ScoreNote& n : voice.notes) {
      const std::size_t start = static_cast<std::size_t>(score.SecondsAt(n.start) * kSampleRate);
      // A note starting past the end is skipped and uses no seed.
      if (start >= frames) continue;
      Note(voice.instrument, n, score.SecondsAt(n.length), seed++, note);
      // Note samples beyond the last frame are dropped.
      for (std::size_t i = 0; i < note.size() && start + i < frames; ++i) {
        dry[(start + i) * 2] += note[i] * gl;
        dry[(start + i) * 2 + 1] += note[i] * gr;
      }
    }
  }
  Room left(0), right(23);
  std::vector<float> out(frames * 2);
  const double wet = std::clamp(score.reverb, 0.0, 1.0);
  // Tone shaping on the finished mix, then a blocker for any constant offset.
  Biquad presence[2] = {Biquad::Peak(3000, 0.8, score.presence), Biquad::Peak(3000, 0.8, score.presence)};
  Biquad lows[2] = {Biquad::LowShelf(150, score.lows), Biquad::LowShelf(150, score.lows)};
  DcBlocker dc[2];
  // Starting above zero keeps the division defined; an all-silent mix then scales zeros to zeros.
  double peak = 1e-9;
  for (std::size_t i = 0; i < frames; ++i) {
    const double l = dry[i * 2], r = dry[i * 2 + 1];
    // Both rooms take the same mono send at 0.015 of the L+R sum.
    const double input = (l + r) * 0.015;
    // wet 1 halves the dry signal and adds the full room; wet 0 leaves it dry.
    const double ch[2] = {l * (1 - wet * 0.5) + left.Process(input) * wet, r * (1 - wet * 0.5) + right.Process(input) * wet};
    for (int c = 0; c < 2; ++c) {
      const double y = dc[c].Run(lows[c].Run(presence[c].Run(ch[c])));
      out[i * 2 + static_cast<std::size_t>(c)] = static_cast<float>(y);
      peak = std::max(peak, std::abs(y));
    }
  }
  // A working level only: the sound's loudness is set afterwards.
  const double scale = kWorkingPeak / peak;
  // The fade lasts min(0.4 s, 10% of length) plus one frame: a 2 s cut fades over 8821 frames.
  const std::size_t fade = static_cast<std::size_t>(std::min(0.4, length * 0.1) * kSampleRate) + 1;
  for (std::size_t i = 0; i < frames; ++i) {
    double g = scale;
    // The fade applies only when the piece was cut, either by the argument or by score.cut.
    if (maxSeconds > 0 && i + fade > frames) {
      const double x = static_cast<double>(frames - i) / fade;  // 1 ... 0
      // Raised cosine: gain 1 where x = 1, falling to 0 at the final frame.
      g *= 0.5 - 0.5 * std::cos(kPi * x);
    }
    out[i * 2] = static_cast<float>(out[i * 2] * g);
    out[i * 2 + 1] = static_cast<float>(out[i * 2 + 1] * g);
  }
  // Trim the silent end (the reverb's last whisper).
  std::size_t last = frames;
  while (last > 1 && std::abs(out[(last - 1) * 2]) < 2e-4f && std::abs(out[(last - 1) * 2 + 1]) < 2e-4f) --last;
  // At least one frame is kept; 2e-4 is about 68 dB below the 0.5 working peak.
  out.resize(std::max<std::size_t>(last, 1) * 2);
  return out;
}

}  // namespace datagen
