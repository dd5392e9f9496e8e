#pragma once
// The options the game remembers between runs: the dialog's choices (the language
// among them), its last page and the game window's place. Kept as an INI file in the configuration folder (see
// KeptFiles); a value that is missing, of the wrong type or out of range takes its
// default, so a hand-edited file never stops the game.

#include <array>
#include <span>
#include <string>

#include "rules/Settings.h"
#include "setup/KeptFiles.h"

namespace vuzla {

// The targets a rule set offers, in the order the list shows them (its row of
// RuleBooks). A match is won by a total above the target, so the list shows each as
// one more: 150 is "151 points".
std::span<const int> TargetScores(RuleSet rules);
// The target a rule set starts with.
int DefaultTarget(RuleSet rules);

// The game window as it was last left.
struct WindowPlace {
  bool Known = false;  // false: never saved, the window opens where the system puts it
  int X = 0;
  int Y = 0;
  int Width = 800;
  int Height = 600;
  bool Maximised = false;
  bool operator==(const WindowPlace&) const = default;
};

struct Options {
  std::string Deck = "Royal";  // "Royal", "Roya2" or "Roya3"
  RuleSet Rules = RuleSet::Vuzla;
  // The chosen target of each rule set.
  std::array<int, RuleSetCount> Targets{RuleBookOf(RuleSet::Vuzla).DefaultTarget,
                                        RuleBookOf(RuleSet::Pishti).DefaultTarget,
                                        RuleBookOf(RuleSet::Zing).DefaultTarget};
  bool TwoPlayers = false;
  bool SlowAnimation = false;
  bool FastAnimation = false;  // chosen in the table's menu; SlowAnimation wins
  bool ShowTableAids = true;  // the turn, captures and score on the table
  bool Practice = false;      // the player may take back their last card
  Strength Opponents = Strength::Normal;  // plays every computer seat
  bool Windowed = false;
  bool SoundOn = true;  // M during play mutes and unmutes; kept as it was left
  int Volume = 100;     // 0 to 100, as the table's menu left it
  std::string Language;  // a code of LanguageChoices (setup/Language.h); "" for the system's
  std::string PlayerName;  // shown to the others at a table of friends; "" until given
  int DialogPage = 0;  // the page the dialog was left on
  WindowPlace Window;

  int Target() const { return Targets[std::size_t(Rules)]; }
  bool operator==(const Options&) const = default;
};

// The settings record the options play with, as the dialog's start button makes it.
Settings SettingsFor(const Options& options);
// The options a settings record was made from (dialog page and window left as they are).
Options OptionsFor(const Settings& settings);

// Whether name may be a player's name: 1 to 24 characters, none of them a control
// character.
bool IsPlayerName(const std::string& name);

// The options as kept, or the defaults where nothing usable is kept.
Options LoadOptions(KeptFiles& files);
// Keeps them; false when they could not be written (already said).
bool SaveOptions(KeptFiles& files, const Options& options);

}  // namespace vuzla
