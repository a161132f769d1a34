/*
 * Turns a small text score into per-voice lists of notes timed in beats. Parse reads line by line:
 * setting keywords, voice declarations, sections holding chord bars and written or auto parts for
 * each voice, and a form line listing sections in playing order. Sections are laid out only after
 * the whole text is read, so the form may name sections defined below it. Each use of a section is
 * offset by the total, bar-rounded length of the uses before it. Without a form only notes written
 * outside sections are used. Parse answers true only if it added no error of its own.
 */
#include "datagen/Score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

namespace datagen {

namespace {

// Semitone above C within the octave for a note letter of either case; -1 for anything else.
int NoteClass(char c) {
  switch (std::tolower(static_cast<unsigned char>(c))) {
    case 'c': return 0;
    case 'd': return 2;
    case 'e': return 4;
    case 'f': return 5;
    case 'g': return 7;
    case 'a': return 9;
    case 'b': return 11;
    default: return -1;
  }
}

// A section as parsed, before layout: its chords bar by bar (an empty bar for '-'), its written
// and auto parts, and per-voice shifts. inherited lists the voices copied by "like", so the first
// line for such a voice replaces the copy instead of adding to it.
struct Section {
  std::vector<std::vector<int>> chords;                   // per bar
  std::map<std::string, std::vector<ScoreNote>> written;  // voice -> notes in beats from section start
  std::map<std::string, std::string> automatic;           // voice -> pattern
  std::map<std::string, int> shift;                       // voice -> semitones
  std::set<std::string> inherited;                        // voices still as copied from the model
  bool chordsInherited = false;
  double beats = 0;
};

std::vector<ScoreNote> Pattern(const std::string& pattern, const std::vector<std::vector<int>>& chords, int meter,
                               bool& ok) {
  std::vector<ScoreNote> out;
  ok = true;
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const std::vector<int>& c = chords[bar];
    if (c.empty()) continue;
    // Bar n starts at n x meter beats. An empty chord yields no notes, but the bar still counts.
    const double t0 = static_cast<double>(bar) * meter;
    if (pattern == "root") {
      // The root doubled an octave up, so small speakers still carry the bass line.
      out.push_back({t0, meter / 2.0, static_cast<double>(c[0] - 12), 0.9});
      out.push_back({t0, meter / 2.0, static_cast<double>(c[0]), 0.4});
      out.push_back({t0 + meter / 2.0, meter / 2.0, static_cast<double>(c[0] - 12 + 7), 0.7});
      out.push_back({t0 + meter / 2.0, meter / 2.0, static_cast<double>(c[0] + 7), 0.3});
    } else if (pattern == "octaves") {
      for (int b = 0; b < meter; ++b)
        out.push_back({t0 + b, 0.9, static_cast<double>(c[0] - (b % 2 ? 0 : 12)), b == 0 ? 0.9 : 0.6});
    } else if (pattern == "alberti") {
      // Eighths low, high, middle, high over the chord.
      static const int order[4] = {0, 2, 1, 2};
      for (int i = 0; i < meter * 2; ++i) {
        // Clamped to the chord's last note so a short chord still yields a note.
        const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(order[i % 4]), c.size() - 1);
        out.push_back({t0 + i * 0.5, 0.6, static_cast<double>(c[k] + 12), i % 2 ? 0.45 : 0.6});
      }
    } else if (pattern == "waltz") {
      // The root on the first beat, the chord on the others.
      out.push_back({t0, 1.0, static_cast<double>(c[0] - 12), 0.85});
      for (int b = 1; b < meter; ++b)
        for (std::size_t k = 1; k < c.size(); ++k)
          out.push_back({t0 + b, 0.7, static_cast<double>(c[k] + 12), 0.4});
    } else if (pattern == "hold") {
      for (int n : c) out.push_back({t0, static_cast<double>(meter), static_cast<double>(n + 12), 0.6});
    } else if (pattern == "arp") {
      // Eighth notes up two octaves of the chord and back.
      std::vector<int> up;
      for (int oct = 0; oct < 2; ++oct)
        for (int n : c) up.push_back(n + 12 + 12 * oct);
      const int steps = meter * 2;
      for (int i = 0; i < steps; ++i) {
        // up goes up and back down. A triad gives six notes and period 10: i 0 to 5 climb, i = 6
        // maps to 4, so 4/4 plays indices 0, 1, 2, 3, 4, 5, 4, 3.
        const int period = static_cast<int>(up.size()) * 2 - 2;
        int k = period > 0 ? i % period : 0;
        if (k >= static_cast<int>(up.size())) k = period - k;
        out.push_back({t0 + i * 0.5, 0.9, static_cast<double>(up[static_cast<std::size_t>(k)]), i % 2 ? 0.55 : 0.75});
      }
    } else if (pattern == "roll") {
      // A slow upward roll on the first beat, like a zither stroke.
      for (std::size_t i = 0; i < c.size(); ++i)
        out.push_back({t0 + 0.12 * static_cast<double>(i), meter - 0.12 * static_cast<double>(i),
                       static_cast<double>(c[i] + 12), 0.7});
      out.push_back({t0 + meter / 2.0, meter / 2.0, static_cast<double>(c[0] + 24), 0.5});
    } else if (pattern == "pulse") {
      for (int b = 0; b < meter; ++b)
        out.push_back({t0 + b, 0.8, static_cast<double>(c[b % 2 ? c.size() / 2 : 0] + 12), b == 0 ? 0.8 : 0.5});
    } else {
      ok = false;
    }
  }
  return out;
}

}  // namespace

// Counts so that octave 4's C is 60: "A4" gives 5 x 12 + 9 = 69 and "Bb3" gives 4 x 12 + 11 - 1 =
// 58. Accidentals add up, and the lower-case letter b also names the note, so "bb3" is B flat 3.
int ParsePitch(const std::string& text) {
  if (text.size() < 2) return -1;
  const int cls = NoteClass(text[0]);
  if (cls < 0) return -1;
  std::size_t i = 1;
  int shift = 0;
  while (i < text.size() && (text[i] == '#' || text[i] == 'b')) shift += text[i++] == '#' ? 1 : -1;
  if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
  const int octave = std::atoi(text.c_str() + i);
  return (octave + 1) * 12 + cls + shift;
}

std::vector<int> ParseChord(const std::string& text) {
  if (text.empty()) return {};
  int root = NoteClass(text[0]);
  // The root must be upper case, so a lower-case b reads only as a flat after it.
  if (root < 0 || !std::isupper(static_cast<unsigned char>(text[0]))) return {};
  std::size_t i = 1;
  if (i < text.size() && (text[i] == '#' || text[i] == 'b')) root += text[i++] == '#' ? 1 : -1;
  const std::string q = text.substr(i);
  static const std::map<std::string, std::vector<int>> qualities = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},      {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}},    {"sus2", {0, 2, 7}},       {"sus4", {0, 5, 7}},       {"7sus4", {0, 5, 7, 10}},
      {"add9", {0, 4, 7, 14}},  {"6", {0, 4, 7, 9}},       {"m6", {0, 3, 7, 9}},      {"9", {0, 4, 7, 10, 14}},
      {"maj9", {0, 4, 7, 11, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"madd9", {0, 3, 7, 14}}, {"6add9", {0, 4, 9, 14}}};
  auto it = qualities.find(q);
  if (it == qualities.end()) return {};
  std::vector<int> notes;
  // Chords are voiced upward from 48: "Am7" gives 57, 60, 64, 67. The patterns then move them by
  // octaves.
  for (int step : it->second) notes.push_back(48 + root + step);
  return notes;
}

bool Score::Parse(const std::string& text, const std::string& where, Diagnostics& diag) {
  const int before = diag.Errors();
  std::map<std::string, Section> sections;
  std::vector<std::string> form;
  Section loose;  // voice lines outside any section
  Section* current = nullptr;
  std::string currentName;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  // Searches in declaration order, so a name declared twice resolves to its first voice.
  auto voiceIndex = [&](const std::string& name) -> int {
    for (std::size_t i = 0; i < voices.size(); ++i)
      if (voices[i].name == name) return static_cast<int>(i);
    return -1;
  };
  while (std::getline(in, line)) {
    ++number;
    const std::string at = where + ":" + std::to_string(number);
    // A '#' right after a note letter is a sharp, not a comment.
    std::size_t comment = std::string::npos;
    for (std::size_t i = 0; i < line.size(); ++i)
      if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
        comment = i;
        break;
      }
    if (comment != std::string::npos) line = line.substr(0, comment);
    std::istringstream words(line);
    std::string key;
    if (!(words >> key)) continue;
    if (key == "tempo") {
      words >> tempo;
    } else if (key == "meter") {
      words >> meter;
    } else if (key == "reverb") {
      words >> reverb;
    } else if (key == "length") {
      words >> cut;
    } else if (key == "trim") {
      words >> trim;
    } else if (key == "presence") {
      words >> presence;
    } else if (key == "lows") {
      words >> lows;
    } else if (key == "voice") {
      ScoreVoice v;
      // Missing fields keep ScoreVoice's defaults. Only a missing instrument is reported, and the
      // voice is added either way.
      words >> v.name >> v.instrument >> v.volume >> v.pan;
      if (v.instrument.empty()) diag.Error(at, "voice NAME INSTRUMENT VOLUME PAN");
      voices.push_back(v);
    } else if (key == "section") {
      words >> currentName;
      // Re-opens the section if the name was used before, so a repeated "section X" adds to the
      // earlier one.
      current = &sections[currentName];
      std::string like, model;
      if (words >> like >> model) {
        auto it = sections.find(model);
        // The model must be an existing section other than this one, which the line above has
        // already created.
        if (like != "like" || it == sections.end() || model == currentName) {
          diag.Error(at, "section NAME like EARLIER_SECTION");
        } else {
          *current = it->second;
          current->inherited.clear();
          for (const auto& [voice, notes] : current->written) current->inherited.insert(voice);
          for (const auto& [voice, pattern] : current->automatic) current->inherited.insert(voice);
          current->chordsInherited = true;
        }
      }
    } else if (key == "end") {
      current = nullptr;
    } else if (key == "form") {
      std::string s;
      while (words >> s) form.push_back(s);
    } else if (key == "chords") {
      if (!current) {
        diag.Error(at, "chords belong inside a section");
        continue;
      }
      // A variation's first chords line drops the copied bars; later chords lines in the same
      // section append further bars.
      if (current->chordsInherited) current->chords.clear();
      current->chordsInherited = false;
      std::string c;
      while (words >> c) {
        if (c == "|") continue;
        const std::vector<int> chord = c == "-" ? std::vector<int>() : ParseChord(c);
        if (c != "-" && chord.empty()) diag.Error(at, "unknown chord \"" + c + "\"");
        current->chords.push_back(chord);
      }
    } else {
      // A line starting with anything else must name a voice declared earlier with "voice".
      if (voiceIndex(key) < 0) {
        diag.Error(at, "unknown voice or keyword \"" + key + "\"");
        continue;
      }
      // Voice lines outside a section go to loose, which layout uses only when there is no form.
      Section& s = current ? *current : loose;
      std::string token;
      words >> token;
      if (token == "shift") {
        int by = 0;
        words >> by;
        // Shifts add up and apply at layout to this section's written and auto notes. In a
        // variation the voice's first non-shift line clears inherited shifts, so a new shift must
        // follow that line.
        s.shift[key] += by;
        continue;
      }
      // The first line of a voice in a variation replaces its copied part.
      if (s.inherited.erase(key) || token == "rest") {
        s.written.erase(key);
        s.automatic.erase(key);
        s.shift.erase(key);
      }
      if (token == "rest") continue;
      if (token == "auto") {
        std::string pattern;
        words >> pattern;
        // Sets the voice's pattern; written notes already in this section stay beside it.
        s.automatic[key] = pattern;
        continue;
      }
      double beat = 0;
      // New notes continue after the latest end among this voice's notes in the section, so
      // consecutive lines play one after another. If the existing notes end at beat 6, this line
      // starts at 6.
      for (const ScoreNote& n : s.written[key]) beat = std::max(beat, n.start + n.length);
      // do-while because the first note token was already read. An empty token or "|" skips to the
      // next read.
      do {
        if (token.empty() || token == "|") continue;
        const std::size_t colon = token.rfind(':');
        if (colon == std::string::npos) {
          diag.Error(at, "a note reads pitch:beats, got \"" + token + "\"");
          continue;
        }
        const std::string pitch = token.substr(0, colon);
        // Text after the last colon that is not a number gives a length of 0.
        const double length = std::atof(token.c_str() + colon + 1);
        double velocity = 1.0;
        std::string p = pitch;
        // Accented notes end with velocity 1.2 x 0.85 = 1.02, the others with 0.85.
        if (!p.empty() && p.back() == '!') {  // accent
          velocity = 1.2;
          p.pop_back();
        }
        if (p == "r") {
          beat += length;
          continue;
        }
        std::vector<int> pitches;
        // A bracketed list such as "[C4,E4,G4]:2" puts every pitch on the same beat.
        if (p.size() > 2 && p.front() == '[' && p.back() == ']') {
          std::istringstream inner(p.substr(1, p.size() - 2));
          std::string q;
          while (std::getline(inner, q, ',')) pitches.push_back(ParsePitch(q));
        } else {
          pitches.push_back(ParsePitch(p));
        }
        for (int m : pitches) {
          // A bad pitch is dropped, but its length still advances the beat, so later notes keep
          // their places.
          if (m < 0) {
            diag.Error(at, "bad pitch in \"" + token + "\"");
            continue;
          }
          s.written[key].push_back({beat, length, static_cast<double>(m), velocity * 0.85});
        }
        beat += length;
      } while (words >> token);
    }
  }

  // Lay the sections out in form order.
  if (form.empty()) {
    // Without a form only loose written notes count; shifts and auto patterns given outside
    // sections are not applied here.
    for (auto& [voice, notes] : loose.written) {
      const int vi = voiceIndex(voice);
      for (const ScoreNote& n : notes) {
        voices[static_cast<std::size_t>(vi)].notes.push_back(n);
        beats = std::max(beats, n.start + n.length);
      }
    }
  }
  double offset = 0;
  for (const std::string& name : form) {
    auto it = sections.find(name);
    if (it == sections.end()) {
      diag.Error(where, "form names an unknown section \"" + name + "\"");
      continue;
    }
    Section& s = it->second;
    // The length is the larger of the chord bars and the last note's end, rounded up to whole
    // bars. With meter 4 and three chords, 12 stays 12, but a note ending at 13 makes 3.25 bars
    // and so 16 beats. The 1e-9 keeps a length just above 12 from rounding to 16.
    double length = static_cast<double>(s.chords.size()) * meter;
    for (const auto& [voice, notes] : s.written)
      for (const ScoreNote& n : notes) length = std::max(length, n.start + n.length);
    // Round up to whole bars.
    length = std::ceil(length / meter - 1e-9) * meter;
    for (const auto& [voice, notes] : s.written) {
      const int vi = voiceIndex(voice);
      const int by = s.shift.count(voice) ? s.shift.at(voice) : 0;
      for (ScoreNote n : notes) {
        n.start += offset;
        n.midi += by;
        voices[static_cast<std::size_t>(vi)].notes.push_back(n);
      }
    }
    for (const auto& [voice, pattern] : s.automatic) {
      bool ok = true;
      const int vi = voiceIndex(voice);
      const int by = s.shift.count(voice) ? s.shift.at(voice) : 0;
      // Patterns are built from this section's chords for each use in the form and shifted like
      // written notes.
      for (ScoreNote n : Pattern(pattern, s.chords, meter, ok)) {
        n.start += offset;
        n.midi += by;
        voices[static_cast<std::size_t>(vi)].notes.push_back(n);
      }
      // Reported once for each use of the section in the form.
      if (!ok)
        diag.Error(where, "unknown accompaniment \"" + pattern + "\" (root, octaves, hold, arp, roll, pulse, alberti, waltz)");
    }
    // A section named twice in the form is laid out twice, each time at its new offset.
    offset += length;
  }
  // With a form the score's length is the sum of the rounded section lengths, not the last note's
  // end.
  if (!form.empty()) beats = offset;
  if (tempo <= 0 || meter <= 0) diag.Error(where, "tempo and meter must be positive");
  if (beats <= 0) diag.Error(where, "the score has no notes");
  // Comparing with the count taken at the start ignores errors diag held before this call.
  return diag.Errors() == before;
}

}  // namespace datagen
