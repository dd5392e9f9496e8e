#pragma once
// The options dialog's "Statistics" page: one row for every kind of match played to
// its end (rule set, number of players, strength, practice apart), the figures in
// columns, and a "Reset" button that asks before it forgets them all.
//
// "Replays" shows the kept replays instead (setup/KeptReplays.h), newest first, with
// when each was kept, its rule set, players and result: Watch plays the one chosen back
// on the table, Review opens the table on the review of its last deal played to its end.
// A replay that does not read says why on the page, and nothing else changes.

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "replay/Replay.h"
#include "setup/KeptFiles.h"
#include "setup/Statistics.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace vuzla {

class StatisticsPage : public QWidget {
  Q_OBJECT

 public:
  // Shows the statistics kept in files; Reset writes there.
  StatisticsPage(KeptFiles& files, QWidget* parent = nullptr);

  // Asks whether to forget the statistics; true for yes. A question box by default.
  std::function<bool(QWidget* parent)> ConfirmReset;
  // Watch or Review on a replay that reads (and, for Review, has a deal played to its
  // end), checked again when pressed: the dialog starts the game with it.
  std::function<void(const QString& path, bool review)> WatchReplay;

  QTableWidget* Table = nullptr;
  QLabel* Empty = nullptr;  // shown instead of the table while nothing is counted
  QPushButton* ResetButton = nullptr;

  // The kept replays, shown instead of the figures while ReplaysShown().
  QPushButton* ReplaysButton = nullptr;  // "Replays", or "Figures" to go back
  QTableWidget* Replays = nullptr;       // one row a kept replay, newest first
  QLabel* ReplayNote = nullptr;          // on the replay chosen, or why it cannot be watched
  QPushButton* WatchButton = nullptr;
  QPushButton* ReviewButton = nullptr;
  bool ReplaysShown() const { return replaysShown_; }
  // Shows the replays, read again from their folder, or the figures.
  void ShowReplays(bool shown);
  // Every text in the language installed now.
  void SetTexts();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // A kept replay as the list shows it.
  struct KeptReplay {
    QString Path;
    ReadReplay Read;
    bool Decided = false;  // the match was played to its end
    bool WeWon = false;
    int Deals = 0;
    int Plays = 0;
    bool Reviewable = false;  // a deal of it was played to its end
  };
  static KeptReplay Look(const QString& path);
  void Show(const Statistics& statistics);
  void Reset();
  void FitColumns();
  void FillReplays();
  void ShowReplayRow(int row);
  void ChooseReplay();
  void Watch(bool review);
  QString ProblemText(const ReadReplay& read) const;

  KeptFiles& files_;
  Statistics shown_;
  bool replaysShown_ = false;
  std::vector<KeptReplay> kept_;
};

}  // namespace vuzla
