#include "setup/StatisticsPage.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include "setup/FixedPlaces.h"

namespace vuzla {
namespace {

// The columns: a heading, what it shows.
struct Column {
  const char* Heading;
  const char* Explanation;
  std::function<int(const Tally&)> Figure;
};

const std::vector<Column>& Columns() {
  static const std::vector<Column> columns{
      {QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Matches\nplayed"), QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Matches played to the end"), [](const Tally& t) { return t.Played; }},
      {QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Won"), QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Matches won"), [](const Tally& t) { return t.Won; }},
      {QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Lost"), QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Matches lost"), [](const Tally& t) { return t.Lost; }},
      {QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Deals"), QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Deals played in them"), [](const Tally& t) { return t.Deals.Deals; }},
      {QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Points\nfor"), QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Points we scored"), [](const Tally& t) { return t.Deals.PointsFor; }},
      {QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Points\nagainst"), QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Points they scored"), [](const Tally& t) { return t.Deals.PointsAgainst; }},
      {QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Bonus\nfor"), QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Bonus captures we made"), [](const Tally& t) { return t.Deals.BonusFor; }},
      {QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Bonus\nagainst"), QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Bonus captures they made"), [](const Tally& t) { return t.Deals.BonusAgainst; }},
      {QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Best\ndeal"), QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Our most points in one deal"), [](const Tally& t) { return t.Deals.BestDeal; }},
      {QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Winning\nstreak"), QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Matches won in a row, up to the last one"), [](const Tally& t) { return t.Streak; }},
      {QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Longest\nstreak"), QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "The longest run of matches won"), [](const Tally& t) { return t.LongestStreak; }},
  };
  return columns;
}

bool AskWithABox(QWidget* parent) {
  return QMessageBox::question(parent, StatisticsPage::tr("Vuzla"),
                               StatisticsPage::tr("Forget the statistics of every match played?"),
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace

StatisticsPage::StatisticsPage(KeptFiles& files, QWidget* parent)
    : QWidget(parent), ConfirmReset(AskWithABox), files_(files) {
  resize(501, 181);
  Table = Place(new QTableWidget(this), {0, 0, 501, 156});
  Table->setColumnCount(int(Columns().size()));
  for (int c = 0; c < int(Columns().size()); ++c) {
    auto* heading = new QTableWidgetItem(tr(Columns()[std::size_t(c)].Heading));
    heading->setToolTip(tr(Columns()[std::size_t(c)].Explanation));
    Table->setHorizontalHeaderItem(c, heading);
  }
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setSelectionMode(QAbstractItemView::NoSelection);
  Table->setFocusPolicy(Qt::NoFocus);
  // Each column as wide as its heading, the last one taking what is left over.
  Table->horizontalHeader()->setMinimumSectionSize(20);
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Table->horizontalHeader()->setSectionResizeMode(Table->columnCount() - 1, QHeaderView::Stretch);
  // Eleven headings side by side: a point smaller than the figures so that each fits.
  QFont small = FixedPlacesFont();
  small.setPointSize(small.pointSize() - 1);
  Table->horizontalHeader()->setFont(small);
  Table->verticalHeader()->setFont(small);
  Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Three lines: the rule set, the players, the strength of the computer players.
  Table->verticalHeader()->setDefaultSectionSize(42);
  Empty = Place(new QLabel(tr("No match has been played to its end yet."), this), {8, 60, 485, 17});
  Empty->setAlignment(Qt::AlignCenter);
  ResetButton = Place(new QPushButton(tr("Reset"), this), {408, 162, 93, 17});
  connect(ResetButton, &QPushButton::clicked, this, &StatisticsPage::Reset);
  Show(Statistics::Load(files_));
}

void StatisticsPage::Show(const Statistics& statistics) {
  Table->setRowCount(int(statistics.Tallies().size()));
  int row = 0;
  for (const auto& [key, tally] : statistics.Tallies()) {
    // The strength under the name the table's strip gives it.
    const std::string strength(StrengthName(key.Opponents));
    // The rule set under the name the Options page gives it.
    const QString rules = QCoreApplication::translate("vuzla::StartupDialog", RuleSetNames[std::size_t(key.Rules)]);
    const QString kind = tr("%1\n%2 players").arg(rules).arg(key.Players) + "\n" +
                         QCoreApplication::translate("Table", strength.c_str(), "a strength of the computer players");
    Table->setVerticalHeaderItem(row, new QTableWidgetItem(kind));
    for (int c = 0; c < int(Columns().size()); ++c) {
      auto* item = new QTableWidgetItem(QString::number(Columns()[std::size_t(c)].Figure(tally)));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Table->setItem(row, c, item);
    }
    ++row;
  }
  const bool any = row > 0;
  Table->setVisible(any);
  Empty->setVisible(!any);
  ResetButton->setEnabled(any);
}

void StatisticsPage::Reset() {
  if (!ConfirmReset || !ConfirmReset(this)) return;
  Statistics none;
  none.Save(files_);
  Show(none);
}

}  // namespace vuzla
