#pragma once
// The options dialog's "Statistics" page: one row for every kind of match played to
// its end (rule set and number of players), the figures in columns, and a "Reset"
// button that asks before it forgets them all.

#include <QWidget>

#include <functional>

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

  QTableWidget* Table = nullptr;
  QLabel* Empty = nullptr;  // shown instead of the table while nothing is counted
  QPushButton* ResetButton = nullptr;

 private:
  void Show(const Statistics& statistics);
  void Reset();

  KeptFiles& files_;
};

}  // namespace vuzla
