/*
 * Draws the match statistics in one table and the kept replays in another laid over the same
 * place, with replaysShown_ deciding which is visible. Figures reach the screen through Show,
 * which also copies them to shown_, so that a language change or a switch of view redraws them
 * without loading again. On the replay side, entry n of kept_ is row n of the table: FillReplays
 * builds both, ChooseReplay sets the note and the buttons from the chosen row, and Watch reads the
 * chosen file once more before it hands the path to WatchReplay.
 */
#include "setup/StatisticsPage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <array>

#include "replay/Playback.h"
#include "setup/FixedPlaces.h"
#include "setup/KeptReplays.h"

namespace vuzla {
namespace {

// The columns: a heading, what it shows.
struct Column {
  const char* Heading;
  const char* Explanation;
  std::function<int(const Tally&)> Figure;
};

// The list is built on the first call and then shared. A column's place in it is its number in the
// table, and the constructor, SetTexts and Show take their count from it. QT_TRANSLATE_NOOP marks
// the strings for the catalogues without translating them, which lets a list built once serve a
// language installed later.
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
      {QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Hints"), QT_TRANSLATE_NOOP("vuzla::StatisticsPage", "Hints asked for at the table"), [](const Tally& t) { return t.Deals.Hints; }},
  };
  return columns;
}

// The replays' columns.
enum ReplayColumn { KeptColumn, RulesColumn, PlayersColumn, ResultColumn, ReplayColumns };

// When a replay was kept, from its name (the time in UTC), in local time; nothing for a
// name the game did not give.
QString KeptWhen(const QString& path) {
  // The pattern is 8 digits, a hyphen and 6 digits, 15 characters in all, so whatever follows them
  // in the file name is cut off before parsing.
  QDateTime when = QDateTime::fromString(QFileInfo(path).fileName().left(15), "yyyyMMdd-HHmmss");
  if (!when.isValid()) return QString();
  // fromString reads the digits as local time. setTimeSpec changes what they mean and not the
  // digits themselves, so 18:30 becomes 18:30 UTC; two hours ahead of UTC, the next line then
  // gives 20:30. Without this step toLocalTime would change nothing.
  when.setTimeSpec(Qt::UTC);
  return when.toLocalTime().toString("yyyy-MM-dd HH:mm");
}

bool AskWithABox(QWidget* parent) {
  return QMessageBox::question(parent, StatisticsPage::tr("Vuzla"),
                               StatisticsPage::tr("Forget the statistics of every match played?"),
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace

// files is held by reference, so it must outlive the page. The widgets are made first and filled
// last: SetTexts writes into heading items and buttons that have to exist by then.
StatisticsPage::StatisticsPage(KeptFiles& files, QWidget* parent)
    : QWidget(parent), ConfirmReset(AskWithABox), files_(files) {
  resize(501, 181);
  Table = Place(new QTableWidget(this), {0, 0, 501, 156});
  Table->setColumnCount(int(Columns().size()));
  // A heading cell has no item until one is set, and SetTexts writes through horizontalHeaderItem,
  // which would return null without these.
  for (int c = 0; c < int(Columns().size()); ++c) Table->setHorizontalHeaderItem(c, new QTableWidgetItem);
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setSelectionMode(QAbstractItemView::NoSelection);
  Table->setFocusPolicy(Qt::NoFocus);
  // Each column as wide as its heading or figures (FitColumns), the last one taking what
  // is left over.
  Table->horizontalHeader()->setMinimumSectionSize(20);
  // The mode for all sections has to come before the one for the last column, which it would
  // otherwise overwrite.
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Table->horizontalHeader()->setSectionResizeMode(Table->columnCount() - 1, QHeaderView::Stretch);
  // Twelve headings side by side: a point smaller than the figures so that each fits.
  QFont small = FixedPlacesFont();
  small.setPointSize(small.pointSize() - 1);
  Table->horizontalHeader()->setFont(small);
  Table->verticalHeader()->setFont(small);
  Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Three lines: the rule set, the players, the strength of the computer players.
  Table->verticalHeader()->setDefaultSectionSize(42);
  Empty = Place(new QLabel(this), {8, 60, 485, 17});
  Empty->setAlignment(Qt::AlignCenter);
  // Same place as WatchButton; ShowReplays keeps one of the two hidden.
  ResetButton = Place(new QPushButton(this), {408, 162, 93, 17});
  connect(ResetButton, &QPushButton::clicked, this, &StatisticsPage::Reset);

  Replays = Place(new QTableWidget(this), {0, 0, 501, 138});
  Replays->setColumnCount(ReplayColumns);
  for (int c = 0; c < ReplayColumns; ++c) Replays->setHorizontalHeaderItem(c, new QTableWidgetItem);
  Replays->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Replays->setSelectionMode(QAbstractItemView::SingleSelection);
  Replays->setSelectionBehavior(QAbstractItemView::SelectRows);
  Replays->verticalHeader()->hide();
  Replays->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Replays->verticalHeader()->setDefaultSectionSize(18);
  Replays->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Replays->horizontalHeader()->setSectionResizeMode(ResultColumn, QHeaderView::Stretch);
  connect(Replays, &QTableWidget::itemSelectionChanged, this, &StatisticsPage::ChooseReplay);
  ReplayNote = Place(new QLabel(this), {0, 141, 501, 17});
  ReplaysButton = Place(new QPushButton(this), {0, 162, 93, 17});
  connect(ReplaysButton, &QPushButton::clicked, this, [this] { ShowReplays(!replaysShown_); });
  ReviewButton = Place(new QPushButton(this), {306, 162, 93, 17});
  connect(ReviewButton, &QPushButton::clicked, this, [this] { Watch(true); });
  WatchButton = Place(new QPushButton(this), {408, 162, 93, 17});
  connect(WatchButton, &QPushButton::clicked, this, [this] { Watch(false); });

  SetTexts();
  Show(Statistics::Load(files_));
  // Nothing has hidden the replay table, its note and its buttons so far, and the table lies over
  // the figures.
  ShowReplays(false);
}

void StatisticsPage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) SetTexts();
  QWidget::changeEvent(event);
}

// Headings and buttons are written in place, but row headings and replay cells mix translated
// words with data, so those are rebuilt from shown_ and from the replay files.
void StatisticsPage::SetTexts() {
  for (int c = 0; c < int(Columns().size()); ++c) {
    QTableWidgetItem* heading = Table->horizontalHeaderItem(c);
    heading->setText(tr(Columns()[std::size_t(c)].Heading));
    heading->setToolTip(tr(Columns()[std::size_t(c)].Explanation));
  }
  Empty->setText(tr("No match has been played to its end yet."));
  ResetButton->setText(tr("Reset"));
  const std::array<QString, ReplayColumns> headings{tr("Kept"), tr("Rule set"), tr("Players"), tr("Result")};
  for (int c = 0; c < ReplayColumns; ++c) Replays->horizontalHeaderItem(c)->setText(headings[std::size_t(c)]);
  ReplaysButton->setText(replaysShown_ ? tr("Figures") : tr("Replays"));
  WatchButton->setText(tr("Watch"));
  ReviewButton->setText(tr("Review"));
  Show(shown_);
  // Reads the files again and goes back to the first row. A hidden list can wait, as ShowReplays
  // refills it.
  if (replaysShown_) FillReplays();
}

// statistics may be shown_ itself, as SetTexts and ShowReplays pass it; the assignment then copies
// it onto itself.
void StatisticsPage::Show(const Statistics& statistics) {
  shown_ = statistics;
  Table->setRowCount(int(statistics.Tallies().size()));
  int row = 0;
  for (const auto& [key, tally] : statistics.Tallies()) {
    // The strength under the name the table's strip gives it.
    const std::string strength(StrengthName(key.Opponents));
    // The rule set under the name the Options page gives it.
    const QString rules = QCoreApplication::translate("vuzla::StartupDialog", RuleSetNames[std::size_t(key.Rules)]);
    // The last argument is part of the key Qt looks up, and it is word for word the one
    // TranslatedTableTexts gives the strengths, so both ask for the same catalogue entry. Changing
    // it in one place parts them.
    QString kind = tr("%1\n%2 players").arg(rules).arg(key.Players) + "\n" +
                   QCoreApplication::translate("Table", strength.c_str(), "a strength of the computer players");
    // Practice on a line of its own, the row a line higher.
    if (key.Practice) kind += "\n" + tr("practice");
    // 14 pixels a line: three lines make 42, and the fourth for practice makes 56. Both cases are
    // set because the same row may have held a practice entry before.
    Table->setRowHeight(row, key.Practice ? 56 : 42);
    Table->setVerticalHeaderItem(row, new QTableWidgetItem(kind));
    for (int c = 0; c < int(Columns().size()); ++c) {
      auto* item = new QTableWidgetItem(QString::number(Columns()[std::size_t(c)].Figure(tally)));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Table->setItem(row, c, item);
    }
    ++row;
  }
  // Must follow the loop: it measures the texts just set and reads the row headings without
  // testing for null.
  FitColumns();
  const bool any = row > 0;
  // While the figures are on view exactly one of Table and Empty shows; with the replays on view
  // neither does.
  Table->setVisible(any && !replaysShown_);
  Empty->setVisible(!any && !replaysShown_);
  ResetButton->setEnabled(any);
}

// Twelve columns share the table's width: each as wide as its heading or its widest
// figure and a few pixels more, narrower than the style would make it.
void StatisticsPage::FitColumns() {
  constexpr int Margin = 4;  // the header's frame takes two pixels each side
  const QFontMetrics headings(Table->horizontalHeader()->font());
  const QFontMetrics figures(Table->font());
  int kinds = 0;
  for (int row = 0; row < Table->rowCount(); ++row)
    kinds = std::max(kinds, QFontMetrics(Table->verticalHeader()->font()).size(0, Table->verticalHeaderItem(row)->text()).width());
  Table->verticalHeader()->setFixedWidth(kinds + Margin);
  // Stops one short, as the last column stretches: of twelve, columns 0 to 10 are sized here. A
  // heading 30 pixels wide over figures of up to 34 gives 34 + 4 = 38.
  for (int c = 0; c + 1 < Table->columnCount(); ++c) {
    int width = headings.size(0, Table->horizontalHeaderItem(c)->text()).width();
    for (int row = 0; row < Table->rowCount(); ++row)
      if (const QTableWidgetItem* item = Table->item(row, c)) width = std::max(width, figures.horizontalAdvance(item->text()));
    Table->horizontalHeader()->resizeSection(c, width + Margin);
  }
}

void StatisticsPage::Reset() {
  if (!ConfirmReset || !ConfirmReset(this)) return;
  Statistics none;
  none.Save(files_);
  // Replaces shown_ as well, so a later language change does not bring the old figures back.
  Show(none);
}

void StatisticsPage::ShowReplays(bool shown) {
  replaysShown_ = shown;
  ReplaysButton->setText(shown ? tr("Figures") : tr("Replays"));
  ResetButton->setVisible(!shown);
  for (QWidget* replays : {static_cast<QWidget*>(Replays), static_cast<QWidget*>(ReplayNote),
                           static_cast<QWidget*>(WatchButton), static_cast<QWidget*>(ReviewButton)})
    replays->setVisible(shown);
  Show(shown_);
  if (shown) FillReplays();
}

// Reads a file and works out from its playback what the list needs. When the file does not read,
// the counts stay 0 and the flags false, and Read holds the problem for ProblemText.
StatisticsPage::KeptReplay StatisticsPage::Look(const QString& path) {
  KeptReplay kept{path, ReadReplayFile(path)};
  if (!kept.Read.Replay) return kept;
  const Replay& replay = *kept.Read.Replay;
  kept.Deals = int(replay.Deals.size());
  for (const DealRecording& deal : replay.Deals) kept.Plays += deal.PlayCount;
  if (const std::optional<Playback> playback = Playback::Of(replay)) {
    const Match& end = playback->At(playback->Positions() - 1);
    kept.Decided = end.MatchOver();
    // Tells a win only together with Decided, which ShowReplayRow tests first.
    kept.WeWon = end.Total(Team::We) > end.Total(Team::They);
    kept.Reviewable = playback->LastClosedDeal().has_value();
  }
  return kept;
}

QString StatisticsPage::ProblemText(const ReadReplay& read) const {
  switch (read.Problem) {
    case ReplayProblem::None: break;
    case ReplayProblem::TooBig: return tr("This file is far bigger than any replay: it cannot be watched.");
    case ReplayProblem::NotJson:
    case ReplayProblem::NotReplay: return tr("This file is no replay of this game: it cannot be watched.");
    case ReplayProblem::OtherVersion: return tr("This replay was kept by another version of the game (format %1).").arg(read.Version);
    case ReplayProblem::Damaged: return tr("This replay is damaged: its deals do not play by the rules.");
  }
  return QString();
}

void StatisticsPage::FillReplays() {
  kept_.clear();
  for (const QString& path : KeptReplayFiles()) kept_.push_back(Look(path));
  // selectRow would otherwise set off ChooseReplay through the signal; it is called once by hand
  // at the end, when the rows and kept_ agree.
  const QSignalBlocker refilling(Replays);
  Replays->clearContents();
  Replays->setRowCount(int(kept_.size()));
  for (int row = 0; row < int(kept_.size()); ++row) ShowReplayRow(row);
  if (!kept_.empty()) Replays->selectRow(0);
  ChooseReplay();
}

void StatisticsPage::ShowReplayRow(int row) {
  const KeptReplay& kept = kept_[std::size_t(row)];
  std::array<QString, ReplayColumns> cells{KeptWhen(kept.Path)};
  if (const std::optional<Replay>& replay = kept.Read.Replay) {
    cells[RulesColumn] = QCoreApplication::translate("vuzla::StartupDialog", RuleSetNames[std::size_t(replay->Rules)]);
    cells[PlayersColumn] = QString::number(replay->PlayerCount);
    const QString score = tr("We %1 \u2013 They %2").arg(replay->WeTotal).arg(replay->TheyTotal);
    // Decided comes first, so a match left at 80 to 60 reads "We 80 – They 60, left before the
    // end" and not as a win.
    cells[ResultColumn] = !kept.Decided ? tr("%1, left before the end").arg(score)
                          : kept.WeWon  ? tr("%1, won").arg(score)
                                        : tr("%1, lost").arg(score);
  } else {
    cells[ResultColumn] = tr("cannot be watched");
  }
  for (int c = 0; c < ReplayColumns; ++c) {
    auto* item = new QTableWidgetItem(cells[std::size_t(c)]);
    if (c == PlayersColumn) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Replays->setItem(row, c, item);
  }
}

void StatisticsPage::ChooseReplay() {
  const int row = Replays->currentRow();
  // A current row can remain with nothing selected, so both are tested before a replay counts as
  // chosen.
  const bool chosen = row >= 0 && row < int(kept_.size()) && !Replays->selectedItems().isEmpty();
  const KeptReplay* kept = chosen ? &kept_[std::size_t(row)] : nullptr;
  WatchButton->setEnabled(kept != nullptr && kept->Read.Replay.has_value());
  ReviewButton->setEnabled(kept != nullptr && kept->Reviewable);
  if (kept_.empty()) {
    ReplayNote->setText(tr("No match has been kept as a replay yet."));
  } else if (kept == nullptr) {
    ReplayNote->setText(QString());
  } else if (!kept->Read.Replay) {
    ReplayNote->setText(ProblemText(kept->Read));
  } else if (!kept->Reviewable) {
    ReplayNote->setText(tr("%1 cards played; no deal to its end, so none to review.").arg(kept->Plays));
  } else {
    ReplayNote->setText(tr("Deals: %1, cards played: %2.").arg(kept->Deals).arg(kept->Plays));
  }
}

// The file is read again: it may have changed since the list was made.
void StatisticsPage::Watch(bool review) {
  const int row = Replays->currentRow();
  if (row < 0 || row >= int(kept_.size())) return;
  // Look is done with the entry's own Path before its result replaces the entry. Row and note are
  // then redrawn, so a file that no longer reads shows its problem.
  kept_[std::size_t(row)] = Look(kept_[std::size_t(row)].Path);
  ShowReplayRow(row);
  ChooseReplay();
  const KeptReplay& kept = kept_[std::size_t(row)];
  // The buttons were enabled from the earlier reading, so the conditions are tested again on the
  // new one.
  if (!kept.Read.Replay || (review && !kept.Reviewable)) return;
  if (WatchReplay) WatchReplay(kept.Path, review);
}

}  // namespace vuzla
