#pragma once
// The 2-piece and 4-piece flags of the artifact sets, rewritten by every set selection from the
// two set slots. The start-up values match the default slots "blizzard" and "blizzard".

struct SetFlags {
  bool blizzard2pOn = true;
  bool blizzard4pOn = true;
  bool blizzard4pfrozenOn = true;  // the part of the 4-piece effect that needs a frozen enemy
  bool troupe2pOn = false;
  bool troupe4pOn = false;
  bool royal2pOn = false;
  bool royal4pOn = false;
  bool gladiator2pOn = false;
  bool gladiator4pOn = false;
  bool maiden2pOn = false;
  bool maiden4pOn = false;
  bool thunderbird2pOn = false;
  bool thunderbird4pOn = false;
  bool thundersoother2pOn = false;  // never set by a selection; only the options panel shows it
  bool thundersoother4pOn = false;
  bool reminiscenceofshime2pOn = false;
  bool reminiscenceofshime4pOn = false;
  bool witch2pOn = false;
  bool witch4pOn = false;
  bool tsuba2pOn = false;
  bool tsuba4pOn = false;
  bool pale2pOn = false;
  bool pale4pOn = false;
  bool husk2pOn = false;
  bool husk4pOn = false;
  bool blood2pOn = false;
  bool viridescent2pOn = false;
  bool viridescent4pOn = false;  // the wearer's swirl bonus; the RES cut is the team buff vsetOn
  bool archaic2pOn = false;
  bool tenacity2pOn = false;
  bool tenacity4pOn = false;
  bool bolide2pOn = false;
  bool bolide4pOn = false;
  bool echo2pOn = false;
  bool echo4pOn = false;
  bool vermillion2pOn = false;
  bool vermillion4pOn = false;
  bool heartofdepth2pOn = false;
  bool heartofdepth4pOn = false;
  bool oceanhued2pOn = false;
  bool oceanhued4pOn = false;
  bool glideddream2pOn = false;
  bool glideddream4pOn = false;
  bool deepwood2pOn = false;
  bool desert2pOn = false;
  bool desert4pOn = false;
  bool flower2pOn = false;
  bool flower4pOn = false;

  friend bool operator==(const SetFlags&, const SetFlags&) = default;
};
