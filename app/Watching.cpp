/*
 * Plays a replay back by running a real Game whose surroundings are replaced. Services seeds the
 * generator anew for each deal and supplies the watching's clock, and a Seat for each player
 * answers with the card from NextCard once MayPlay allows it. Holding works through that gate:
 * while held_, cards are played only until Played() reaches target_. Going back means Rebuild,
 * which makes everything anew and runs silently to the wanted count. Start must come before the
 * other steps, since services_ and game_ are null until then; broken_, once set, is not cleared
 * and stops the cards for good.
 */
#include "app/Watching.h"

#include <iostream>

#include "app/GameMedia.h"
#include "replay/Playback.h"
#include "rules/AtStrength.h"

namespace vuzla {

namespace {

constexpr double FrameMs = 1000.0 / 60.0;
// Counted in match steps, not frames drawn: at speed 4 the page is left after 45 frames.
constexpr int ScorePageFrames = 180;  // a score page shows for 3 s at speed 1
constexpr long MostSilentSteps = 2000000;

}  // namespace

std::optional<ClosedDealRecord> LastClosedDealRecord(const Replay& replay) {
  const std::optional<Playback> playback = Playback::Of(replay);
  const std::optional<Playback::ClosedDeal> closed = playback ? playback->LastClosedDeal() : std::nullopt;
  if (!closed) return std::nullopt;
  ClosedDealRecord deal{closed->Deal, {playback->At(closed->Dealt), {}}};
  // The position at Dealt is the record's start, so the plays begin one step later: Dealt 10 and
  // Closed 14 give steps 11 to 14.
  for (int p = closed->Dealt + 1; p <= closed->Closed; ++p) {
    const Playback::Step& step = playback->StepTo(p);
    deal.Record.Plays.push_back({static_cast<std::int8_t>(step.Seat), static_cast<std::int8_t>(step.Card)});
  }
  return deal;
}

Settings SettingsForReplay(Settings settings, const Replay& replay) {
  settings.Rules = replay.Rules;
  settings.PlayerCount = replay.PlayerCount;
  settings.TwoPlayers = replay.PlayerCount == 2;
  settings.TargetScore = replay.TargetScore;
  settings.Opponents = replay.Opponents;
  settings.Practice = false;
  return settings;
}

// The game's generator dealing each deal from the replay's seed, and the watching's clock.
class Watching::Services final : public vuzla::Services {
 public:
  Services(const Watching& watching, std::vector<std::uint64_t> seeds, Sound* sounds)
      : watching_(watching), seeds_(std::move(seeds)), sounds_(sounds) {}
  double RandomUnit() override { return random_.Unit(); }
  std::uint32_t TickCount() override { return watching_.Now(); }
  void PlayWave(SoundSlot slot) override {
    if (sounds_ != nullptr && !Silent) sounds_->PlayWave(SlotNumber(slot), false);
  }
  void ShowMessage(const std::string& text) override { std::cerr << text << std::endl; }
  std::optional<std::uint64_t> BeginDealDraws() override {
    // Seeds go by the order of the deals, with 0 past the last one. Starting the generator over
    // makes a deal independent of how many draws the deals before it took. Begun() - 1 is then the
    // index of the current deal, which can lie past the replay's end.
    const std::uint64_t seed = begun_ < seeds_.size() ? seeds_[begun_] : 0;
    ++begun_;
    random_ = Random(seed);
    return seed;
  }
  // Deals begun so far.
  int Begun() const { return static_cast<int>(begun_); }
  bool Silent = false;

 private:
  const Watching& watching_;
  std::vector<std::uint64_t> seeds_;
  Sound* sounds_;
  Random random_{0};
  std::size_t begun_ = 0;
};

// A seat that plays the replay's card once the watching lets it; a Normal computer
// decides beside it for the draws it takes.
class Watching::Seat final : public SeatPlayer {
 public:
  Seat(Watching& watching, std::unique_ptr<SeatPlayer> inner) : watching_(watching), inner_(std::move(inner)) {}
  void Begin(const Match& match, int seat) override {
    match_ = &match;
    seat_ = seat;
    // What the inner player decides is not used; Choice takes its card from the replay alone.
    if (inner_) DecideAtOnce(*inner_, match, seat);
  }
  std::optional<int> Choice() const override {
    if (match_ == nullptr || !watching_.MayPlay()) return std::nullopt;
    const std::optional<int> card = watching_.NextCard();
    if (!card) return std::nullopt;
    const int ordinal = match_->SlotOfCard(seat_, *card);
    // The replay's card has no slot in this seat's hand, so the table and the replay have parted.
    if (ordinal < 0) {
      watching_.broken_ = true;
      return std::nullopt;
    }
    return ordinal;
  }

 private:
  Watching& watching_;
  std::unique_ptr<SeatPlayer> inner_;
  const Match* match_ = nullptr;
  int seat_ = 0;
};

// settings_ is built from the member replay_, as the parameter has been moved from by then; this
// relies on replay_ being declared before settings_.
Watching::Watching(Replay replay, const Settings& settings, Sound* sounds)
    : replay_(std::move(replay)), settings_(SettingsForReplay(settings, replay_)), sounds_(sounds) {
  for (const DealRecording& deal : replay_.Deals) plays_ += deal.PlayCount;
}

void Watching::Start(int cardWidth, int cardHeight) {
  cardWidth_ = cardWidth;
  cardHeight_ = cardHeight;
  Rebuild(0);
  // Rebuild ends held, so the release has to come after it.
  held_ = false;
}

// Defaulted here because the header only declares Services and Seat, and unique_ptr cannot delete
// an incomplete type.
Watching::~Watching() = default;

int Watching::Played() const {
  const int dealt = services_->Begun();
  int played = 0;
  // Deals before the current one count in full, the current one by its recording so far: with 30
  // plays in the first deal and 5 made in the second, the result is 35.
  for (int d = 0; d + 1 < dealt && d < static_cast<int>(replay_.Deals.size()); ++d) {
    played += replay_.Deals[static_cast<std::size_t>(d)].PlayCount;
  }
  return dealt > 0 ? played + game_->dealRecording().PlayCount : 0;
}

bool Watching::MayPlay() const { return !broken_ && (!held_ || Played() < target_); }

std::optional<int> Watching::NextCard() const {
  const int d = services_->Begun() - 1;
  if (d < 0 || d >= static_cast<int>(replay_.Deals.size())) return std::nullopt;
  const DealRecording& deal = replay_.Deals[static_cast<std::size_t>(d)];
  const int k = game_->dealRecording().PlayCount;
  if (k >= deal.PlayCount) return std::nullopt;
  return deal.Plays[static_cast<std::size_t>(k)];
}

// Other values round down to a speed there is: 3 becomes 2, 9 becomes 4, and 0 or less becomes 1.
void Watching::SetSpeed(int speed) { speed_ = speed >= 4 ? 4 : speed >= 2 ? 2 : 1; }

void Watching::StepForward() {
  held_ = true;
  const bool onScorePage = game_->table().GameState == GameState::EndOfMatch;
  if (onScorePage && services_->Begun() < static_cast<int>(replay_.Deals.size())) {
    // From a score page the step is the new deal itself: the target stays at the cards already
    // played, so no seat may play until the next step.
    target_ = Played();
    game_->HandleSlotPress(0, false);
  } else {
    target_ = Played() + 1;
  }
}

void Watching::StepBack() {
  const int played = Played();
  if (played == 0) return;
  Rebuild(played - 1);
}

void Watching::ToDealEnd(int deal) {
  int played = 0;
  for (int d = 0; d <= deal && d < static_cast<int>(replay_.Deals.size()); ++d)
    played += replay_.Deals[static_cast<std::size_t>(d)].PlayCount;
  Rebuild(played);
}

void Watching::Step() {
  clockMs_ += FrameMs;
  game_->MatchStep();
  game_->LaunchClickedCard();
}

void Watching::BeforeFrame() {
  clockMs_ += FrameMs;  // the frame's own step runs on this time
  // The frame makes one step itself, so at speed 4 three are made here, each moving the clock on
  // first.
  for (int i = 1; i < speed_; ++i) Step();
  const bool onScorePage = game_->table().GameState == GameState::EndOfMatch;
  const bool more = services_->Begun() < static_cast<int>(replay_.Deals.size());
  if (onScorePage && more && !held_) {
    scorePageFrames_ += speed_;
    if (scorePageFrames_ >= ScorePageFrames) {
      scorePageFrames_ = 0;
      game_->HandleSlotPress(0, false);
    }
  } else {
    scorePageFrames_ = 0;
  }
}

void Watching::AfterFrame() {
  const int d = services_->Begun() - 1;
  const Match& match = game_->match();
  // A deal is compared by its stock, and only while it is in play and the replay has a deal at
  // that index.
  if (d >= 0 && d < static_cast<int>(replay_.Deals.size()) && match.InPlay() &&
      game_->dealRecording().Stock != replay_.Deals[static_cast<std::size_t>(d)].Stock) {
    broken_ = true;
  }
}

void Watching::Rebuild(int played) {
  std::vector<std::uint64_t> seeds;
  for (const DealRecording& deal : replay_.Deals) {
    if (!deal.Seed) broken_ = true;  // a deal that cannot be dealt again on the table
    seeds.push_back(deal.Seed.value_or(0));
  }
  seats_.clear();
  game_.reset();
  services_ = std::make_unique<Services>(*this, std::move(seeds), sounds_);
  services_->Silent = true;
  clockMs_ = 0;
  // Seeded the same way on each rebuild, so the computer seats repeat their decisions and the
  // draws that go with them.
  strengthRandom_ = Random(StrengthSeed(replay_.Seed));
  game_ = std::make_unique<Game>(settings_, *services_, StrengthSeed(replay_.Seed));
  if (cardWidth_ > 0) game_->SetCardWidth(cardWidth_);
  if (cardHeight_ > 0) game_->SetCardHeight(cardHeight_);
  // The services were just replaced, so the engine's pointer to them must be renewed before a
  // computer seat is made with it.
  engine_ = EngineUnits{services_.get()};
  for (int seat = 0; seat < settings_.PlayerCount; ++seat) {
    std::unique_ptr<SeatPlayer> inner;
    if (seat != replay_.Seat && replay_.Opponents == Strength::Normal) {
      inner = MakeComputerSeat(Strength::Normal, engine_, strengthRandom_);
    }
    seats_.push_back(std::make_unique<Seat>(*this, std::move(inner)));
    game_->SetSeatPlayer(seat, *seats_.back());
  }
  game_->match().Resume(replay_.Start);
  game_->StartMatch();
  held_ = true;
  // Seats stop being given cards at this count. Going back from 7 played cards sets it to 6, and
  // the loop below runs until the sixth has landed.
  target_ = played;
  // On to the card, then until its flights are over and the next seat is asked.
  for (long step = 0; step < MostSilentSteps && !broken_; ++step) {
    // The count alone is not enough: the card's flight and the table's wait must be over too, so
    // that the watching halts at rest. The step limit ends the loop if that point is not reached.
    if (Played() >= played && !game_->AnyCardMoving() && !game_->table().Waiting &&
        (game_->Thinking() || game_->table().GameState == GameState::EndOfMatch)) {
      break;
    }
    // Score pages on the way are pressed on at once, without the pause BeforeFrame gives them.
    if (game_->table().GameState == GameState::EndOfMatch) game_->HandleSlotPress(0, false);
    Step();
  }
  services_->Silent = false;
  ++generation_;
}

}  // namespace vuzla
