#pragma once
// The text score of a music track or a sound effect (data/music/*.txt,
// data/sounds/*.txt):
//
//   tempo 72                     beats per minute
//   meter 4                      beats per bar (chords change once a bar)
//   reverb 0.3                   share of the reverberated signal, 0-1
//   length 0.06                  cut the finished sound after this many seconds
//   trim -2                      loudness against the set's reference, in LU (effects: loudest
//                                 400 ms at -16 LUFS; music: -18 LUFS integrated)
//   presence 4                   lift (dB) around 3 kHz, where small speakers carry a tune
//   lows -3                      shelf (dB) under 150 Hz
//   voice lead pluck 0.5 -0.2    voice name, instrument, volume 0-1, pan -1 (left) ... 1 (right)
//   section A                    a named block of bars
//   chords Dmaj7 Bm7 Gmaj7 A7    one chord per bar
//   lead d5:1 e5:1 f#5:2 | a5:4  notes as pitch:beats, r:beats is a rest, [d4,f#4,a4]:2 a chord,
//                                 d5!:1 an accent; | only helps the eye
//   bass auto root               accompaniment made from the chords (root, octaves, hold, arp,
//                                 roll, pulse, alberti, waltz)
//   end
//   section A2 like A            a variation: starts as a copy of A; a voice written in it
//                                 replaces that voice's part, and
//   lead shift 12                moves a voice's inherited part by semitones,
//   flute rest                   silences a voice; chords written in it replace A's
//   form A A B A                 the order the sections are played in
//
// Tokens after # are comments. A score without sections plays its voice
// lines once, as written ("effect" scores).
#include <map>
#include <string>
#include <vector>

#include "datagen/Diagnostics.h"

namespace datagen {

struct ScoreNote {
  double start = 0;     // beats from the beginning; default 0
  double length = 0;    // beats; default 0
  double midi = 60;     // pitch as a MIDI number (60 = middle C); default 60
  double velocity = 1;  // 0-1; default 1
};

struct ScoreVoice {
  std::string name;        // default empty
  std::string instrument;  // default empty
  double volume = 0.5;     // default 0.5
  double pan = 0;          // default centre
  std::vector<ScoreNote> notes;  // whole piece, in beats; default empty
};

struct Score {
  double tempo = 80;       // default 80
  int meter = 4;           // default 4
  double reverb = 0.25;    // default 0.25
  double trim = 0;         // LU against the reference loudness; default 0
  double presence = 0;     // dB around 3 kHz; default 0
  double lows = 0;         // dB under 150 Hz; default 0
  double cut = 0;          // > 0: the sound ends there (seconds); default 0
  double beats = 0;        // length of the piece in beats; default 0
  std::vector<ScoreVoice> voices;  // default empty

  bool Parse(const std::string& text, const std::string& where, Diagnostics& diag);
  double Seconds() const { return beats * 60.0 / tempo; }
  double SecondsAt(double beat) const { return beat * 60.0 / tempo; }
};

// MIDI number of "c4", "f#5", "bb3"; -1 when not a pitch.
int ParsePitch(const std::string& text);
// MIDI numbers of the chord "Dmaj7", "Bm7", "A7sus4", "Gadd9" with its root
// in octave 3; empty when not a chord.
std::vector<int> ParseChord(const std::string& text);

}  // namespace datagen
