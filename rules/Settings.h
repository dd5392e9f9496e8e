#pragma once
// The settings record: how this run of the game is played and shown.
// The options dialog fills it once, when the player presses its start button;
// everything else only reads it. Nothing of it is kept between runs.

#include <string>

#include "rules/RuleSet.h"
#include "rules/Strength.h"

namespace vuzla {

struct Settings {
  std::string PakFileName;   // "res106.pak", set when the dialog opens
  std::string DeckFolder;    // "Royal", "Roya2" or "Roya3"
  bool SlowAnimation = false;
  bool FastAnimation = false;  // cards fly in half the frames; SlowAnimation, when set, wins
  RuleSet Rules = RuleSet::Vuzla;  // the engine plays its row of RuleBooks
  int TargetScore = 0;       // a side wins above it: one of the rule set's offered targets
  bool TwoPlayers = false;
  int PlayerCount = 0;       // 2 when TwoPlayers, else 4
  Strength Opponents = Strength::Normal;  // plays every computer seat, the partner too
  bool UseVidMem = false;    // the dialog's hidden "Use VidMem" box; read by nothing
  bool FullScreen = false;
  bool Practice = false;     // the player may take back their last card
  bool ShowTableAids = false;  // the turn, captures, pile count, score and pause shown on the table
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  std::string Language;      // "" for the system's, else "en", "el", "tr", "sq", "sr", "sr@latin"
  std::string DealNumber;    // "" for a new match, else the first deal is this number's
  std::string ReplayFile;    // "" to play, else the replay in this file is watched
  bool ReviewReplay = false; // with ReplayFile: it opens on the review of its last deal played to its end
  // "" to play a match of this game's own, else "HOST:PORT" of the table server where the
  // player takes a seat (the table hosted by this game too), with the table's code.
  std::string JoinAddress;
  std::string JoinCode;
};

// The record exactly as the options dialog produces it when it is left as it opens.
inline Settings DefaultDialogSettings() {
  Settings s;
  s.PakFileName = "res106.pak";
  s.DeckFolder = "Royal";
  s.TargetScore = RuleBookOf(RuleSet::Vuzla).DefaultTarget;
  s.PlayerCount = 4;
  s.FullScreen = true;
  s.ShowTableAids = true;
  s.ScreenWidth = 800;
  s.ScreenHeight = 600;
  return s;
}

}  // namespace vuzla
