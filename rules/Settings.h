#pragma once
// The settings record: how this run of the game is played and shown.
// The options dialog fills it once, when the player presses its start button;
// everything else only reads it. Nothing of it is kept between runs.

#include <string>

#include "rules/Strength.h"

namespace vuzla {

struct Settings {
  std::string PakFileName;   // "res106.pak", set when the dialog opens
  std::string DeckFolder;    // "Royal", "Roya2" or "Roya3"
  bool SlowAnimation = false;
  bool PishtiRules = false;
  bool ZingRules = false;
  int HandSize = 0;          // 4 under Zing rules, else 6
  int TargetScore = 0;       // a side wins above it: 150 or 100, 200, 500 (Zing 100, 200, 500)
  bool TwoPlayers = false;
  int PlayerCount = 0;       // 2 when TwoPlayers, else 4
  Strength Opponents = Strength::Normal;  // plays every computer seat, the partner too
  bool UseVidMem = false;    // the dialog's hidden "Use VidMem" box; read by nothing
  bool FullScreen = false;
  bool ShowTableAids = false;  // the turn, captures, pile count, score and pause shown on the table
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  std::string Language;      // "" for the system's, else "en", "el", "tr", "sq", "sr", "sr@latin"
};

// The record exactly as the options dialog produces it when it is left as it opens.
inline Settings DefaultDialogSettings() {
  Settings s;
  s.PakFileName = "res106.pak";
  s.DeckFolder = "Royal";
  s.HandSize = 6;
  s.TargetScore = 150;
  s.PlayerCount = 4;
  s.FullScreen = true;
  s.ShowTableAids = true;
  s.ScreenWidth = 800;
  s.ScreenHeight = 600;
  return s;
}

}  // namespace vuzla
