#include "setup/Options.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <QUrl>

#include <algorithm>

#include "setup/Language.h"

namespace vuzla {
namespace {

constexpr std::array<const char*, 3> Decks{"Royal", "Roya2", "Roya3"};

// Window sizes and places the game accepts back; anything else is a damaged value.
constexpr int SmallestWindow = 200, LargestWindow = 16384, FarthestPlace = 32768;

// Each read takes the default unless the kept text is exactly a value it knows.
struct Reader {
  const QSettings& Kept;

  QString Text(const char* key) const {
    const QVariant value = Kept.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
  }
  bool Flag(const char* key, bool fallback) const {
    const QString text = Text(key);
    if (text == "true") return true;
    if (text == "false") return false;
    return fallback;
  }
  int Number(const char* key, int fallback, int lowest, int highest) const {
    bool ok = false;
    const int n = Text(key).toInt(&ok);
    return ok && n >= lowest && n <= highest ? n : fallback;
  }
  template <typename List>
  int Choice(const char* key, const List& names, int fallback) const {
    const QString text = Text(key);
    for (std::size_t i = 0; i < names.size(); ++i)
      if (text == QString(names[i])) return int(i);
    return fallback;
  }
};

// The words of the strengths as kept, in the order of Strengths.
constexpr std::array<const char*, 4> StrengthWords{"easy", "normal", "hard", "expert"};

QString TargetKey(RuleSet rules) {
  return QString("Game/Target") + RuleSetNames[std::size_t(rules)];
}

}  // namespace

bool IsPlayerName(const std::string& name) {
  const QString text = QString::fromUtf8(name);
  if (text.isEmpty() || text.toUtf8() != QByteArray::fromStdString(name)) return false;
  qsizetype characters = 0;
  for (const char32_t c : text.toUcs4()) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xFFFD) return false;
    ++characters;
  }
  return characters <= 24;
}

std::span<const int> TargetScores(RuleSet rules) { return RuleBookOf(rules).OfferedTargets(); }

int DefaultTarget(RuleSet rules) { return RuleBookOf(rules).DefaultTarget; }

Settings SettingsFor(const Options& options) {
  Settings s = DefaultDialogSettings();
  s.DeckFolder = options.Deck;
  s.SlowAnimation = options.SlowAnimation;
  s.FastAnimation = options.FastAnimation;
  s.ShowTableAids = options.ShowTableAids;
  s.Practice = options.Practice;
  s.Opponents = options.Opponents;
  s.Rules = options.Rules;
  s.TargetScore = options.Target();
  s.TwoPlayers = options.TwoPlayers;
  s.PlayerCount = options.TwoPlayers ? 2 : 4;
  s.FullScreen = !options.Windowed;
  s.Language = options.Language;
  return s;
}

Options OptionsFor(const Settings& settings) {
  Options o;
  o.Deck = settings.DeckFolder;
  o.Rules = settings.Rules;
  o.Targets[std::size_t(o.Rules)] = settings.TargetScore;
  o.TwoPlayers = settings.PlayerCount == 2;
  o.SlowAnimation = settings.SlowAnimation;
  o.FastAnimation = settings.FastAnimation;
  o.ShowTableAids = settings.ShowTableAids;
  o.Practice = settings.Practice;
  o.Opponents = settings.Opponents;
  o.Windowed = !settings.FullScreen;
  o.Language = settings.Language;
  return o;
}

Options LoadOptions(KeptFiles& files) {
  Options options;
  const std::optional<QByteArray> bytes = files.Read(Kept::Options);
  if (!bytes) return options;
  const QString path = KeptFiles::PathOf(Kept::Options);
  // The game always ends the file with a line end: without one it was cut short.
  if (!bytes->endsWith('\n')) {
    files.SetAside(Kept::Options, "is cut short");
    return options;
  }
  // A settings file is text: no zero byte, nothing that is not UTF-8.
  const bool text = !bytes->contains('\0') && QString::fromUtf8(*bytes).toUtf8() == *bytes;
  // The settings reader is given exactly the bytes looked at, through a file of its own:
  // read from the kept file's path it would read it again (another copy may have written
  // it since) or take what it read of that path before, when the new file has the same
  // size and time.
  QTemporaryFile copy(QDir::tempPath() + "/vuzla-options-XXXXXX.conf");
  if (!copy.open() || copy.write(*bytes) != bytes->size() || !copy.flush()) {
    files.Say("cannot read " + path + " (" + copy.errorString() + "); the game starts with the default options");
    return options;
  }
  QSettings kept(copy.fileName(), QSettings::IniFormat);
  QStringList groups = kept.childGroups();
  groups.removeAll("Game");
  groups.removeAll("Dialog");
  groups.removeAll("Window");
  if (!text || kept.status() != QSettings::NoError || !groups.isEmpty() || !kept.childKeys().isEmpty() ||
      kept.allKeys().isEmpty()) {
    files.SetAside(Kept::Options, "is not a settings file of this game");
    return options;
  }
  const Reader read{kept};
  options.Deck = Decks[std::size_t(read.Choice("Game/Deck", Decks, 0))];
  options.Rules = RuleSet(read.Choice("Game/RuleSet", RuleSetNames, 0));
  for (RuleSet rules : RuleSets) {
    const std::span<const int> allowed = TargetScores(rules);
    const int fallback = DefaultTarget(rules);
    const int target = read.Number(TargetKey(rules).toUtf8().constData(), fallback, 0, 100000);
    options.Targets[std::size_t(rules)] =
        std::find(allowed.begin(), allowed.end(), target) != allowed.end() ? target : fallback;
  }
  options.TwoPlayers = read.Number("Game/Players", 4, 2, 4) == 2;
  options.SlowAnimation = read.Flag("Game/SlowAnimation", false);
  options.FastAnimation = read.Flag("Game/FastAnimation", false);
  options.ShowTableAids = read.Flag("Game/ShowTableAids", true);
  options.Practice = read.Flag("Game/Practice", false);
  options.Opponents = Strengths[std::size_t(read.Choice("Game/Opponents", StrengthWords, 1))];
  options.Windowed = read.Flag("Game/Windowed", false);
  options.SoundOn = read.Flag("Game/Sound", true);
  options.Volume = read.Number("Game/Volume", 100, 0, 100);
  std::array<const char*, LanguageChoices.size()> languages{};
  for (std::size_t i = 0; i < languages.size(); ++i) languages[i] = LanguageChoices[i].Code;
  options.Language = languages[std::size_t(read.Choice("Game/Language", languages, 0))];
  // Kept percent-encoded, so that no character of a name means anything to the file.
  const std::string name = QByteArray::fromPercentEncoding(read.Text("Game/PlayerName").toUtf8()).toStdString();
  if (IsPlayerName(name)) options.PlayerName = name;
  options.DialogPage = read.Number("Dialog/Page", 0, 0, 31);

  WindowPlace window;
  window.Width = read.Number("Window/Width", -1, SmallestWindow, LargestWindow);
  window.Height = read.Number("Window/Height", -1, SmallestWindow, LargestWindow);
  window.X = read.Number("Window/X", FarthestPlace + 1, -FarthestPlace, FarthestPlace);
  window.Y = read.Number("Window/Y", FarthestPlace + 1, -FarthestPlace, FarthestPlace);
  window.Maximised = read.Flag("Window/Maximised", false);
  // A place is used whole or not at all.
  window.Known = window.Width > 0 && window.Height > 0 && window.X <= FarthestPlace &&
                 window.Y <= FarthestPlace;
  if (window.Known) options.Window = window;
  return options;
}

bool SaveOptions(KeptFiles& files, const Options& options) {
  // Written as the INI text the settings reader takes, through the same whole-or-nothing
  // write as every kept file: every value is a plain word or number, so nothing needs
  // quoting.
  const auto flag = [](bool on) { return on ? "true" : "false"; };
  QString text = "[Game]\n";
  text += "Deck=" + QString::fromStdString(options.Deck) + "\n";
  text += QString("RuleSet=") + RuleSetNames[std::size_t(options.Rules)] + "\n";
  for (RuleSet rules : RuleSets)
    text += TargetKey(rules).mid(5) + "=" + QString::number(options.Targets[std::size_t(rules)]) + "\n";
  text += QString("Players=%1\n").arg(options.TwoPlayers ? 2 : 4);
  text += QString("SlowAnimation=") + flag(options.SlowAnimation) + "\n";
  text += QString("FastAnimation=") + flag(options.FastAnimation) + "\n";
  text += QString("ShowTableAids=") + flag(options.ShowTableAids) + "\n";
  text += QString("Practice=") + flag(options.Practice) + "\n";
  text += QString("Opponents=") + StrengthWords[std::size_t(options.Opponents)] + "\n";
  text += QString("Windowed=") + flag(options.Windowed) + "\n";
  text += QString("Sound=") + flag(options.SoundOn) + "\n";
  text += QString("Volume=%1\n").arg(options.Volume);
  text += "Language=" + QString::fromStdString(options.Language) + "\n";
  if (IsPlayerName(options.PlayerName))
    text += "PlayerName=" + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(options.PlayerName))) + "\n";
  text += QString("\n[Dialog]\nPage=%1\n").arg(options.DialogPage);
  if (options.Window.Known) {
    const WindowPlace& w = options.Window;
    text += QString("\n[Window]\nX=%1\nY=%2\nWidth=%3\nHeight=%4\nMaximised=%5\n")
                .arg(w.X)
                .arg(w.Y)
                .arg(w.Width)
                .arg(w.Height)
                .arg(flag(w.Maximised));
  }
  return files.Write(Kept::Options, text.toUtf8());
}

}  // namespace vuzla
