/*
 * Updates ratings by Glicko-2. AfterPeriod moves a rating to the system's internal scale, sums
 * over the results how much they tell and how far they differ from what was expected, gets the new
 * volatility from NewVolatility, and converts back. AfterMatch runs it for both sides from the
 * ratings before the match, so the order of players does not matter.
 */
#include "lobby/Rating.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vuzla::lobby {

namespace {

// Ratings on the system's own scale: 173.7178 is 400 / ln 10.
constexpr double Scale = 173.7178;
constexpr double Convergence = 0.000001;

// Weighs a result by how sure the opponent's rating is: 1 at deviation 0, about 0.67 at 350.
double G(double phi) {
  return 1.0 / std::sqrt(1.0 + 3.0 * phi * phi / (std::numbers::pi * std::numbers::pi));
}

double Expected(double mu, double muJ, double phiJ) {
  return 1.0 / (1.0 + std::exp(-G(phiJ) * (mu - muJ)));
}

// The new volatility: the root of the system's f by the Illinois form of regula falsi.
double NewVolatility(double phi, double sigma, double v, double delta, double tau) {
  const double a = std::log(sigma * sigma);
  auto f = [&](double x) {
    const double ex = std::exp(x);
    const double d = phi * phi + v + ex;
    return ex * (delta * delta - phi * phi - v - ex) / (2.0 * d * d) - (x - a) / (tau * tau);
  };
  double lo = a;
  double hi;
  if (delta * delta > phi * phi + v) {
    hi = std::log(delta * delta - phi * phi - v);
  } else {
    // Steps down from a by tau until f is no longer negative, so that the root lies between the
    // two ends.
    int k = 1;
    while (f(a - k * tau) < 0.0) ++k;
    hi = a - k * tau;
  }
  double fLo = f(lo);
  double fHi = f(hi);
  for (int step = 0; std::abs(hi - lo) > Convergence && step < 200; ++step) {
    const double c = lo + (lo - hi) * fLo / (fHi - fLo);
    const double fC = f(c);
    if (fC * fHi <= 0.0) {
      lo = hi;
      fLo = fHi;
    } else {
      // The same end was kept again; halving its value pulls the next guess towards it, or
      // convergence could crawl.
      fLo /= 2.0;
    }
    hi = c;
    fHi = fC;
  }
  // The search runs on the logarithm of the squared volatility, hence the half.
  return std::exp(lo / 2.0);
}

}  // namespace

Rating AfterPeriod(const Rating& player, std::span<const Result> results, double systemConstant) {
  const double mu = (player.Value - 1500.0) / Scale;
  const double phi = player.Deviation / Scale;
  const double sigma = player.Volatility;
  if (results.empty()) {
    const double widened = std::sqrt(phi * phi + sigma * sigma) * Scale;
    return {player.Value, std::min(widened, MostDeviation), sigma};
  }
  double inverseV = 0.0;
  double sum = 0.0;
  for (const Result& r : results) {
    const double muJ = (r.Opponent.Value - 1500.0) / Scale;
    const double phiJ = r.Opponent.Deviation / Scale;
    const double e = Expected(mu, muJ, phiJ);
    const double g = G(phiJ);
    inverseV += g * g * e * (1.0 - e);
    sum += g * (r.Score - e);
  }
  const double v = 1.0 / inverseV;
  const double delta = v * sum;
  const double newSigma = NewVolatility(phi, sigma, v, delta, systemConstant);
  const double phiStar = std::sqrt(phi * phi + newSigma * newSigma);
  // A new player who beats another new player goes from 1500 and 350 to about 1662 and 290.
  const double newPhi = 1.0 / std::sqrt(1.0 / (phiStar * phiStar) + 1.0 / v);
  const double newMu = mu + newPhi * newPhi * sum;
  return {newMu * Scale + 1500.0, std::min(newPhi * Scale, MostDeviation), newSigma};
}

MatchRatings AfterMatch(const MatchRatings& before, int playersPerSide, bool sideZeroWon) {
  MatchRatings after = before;
  for (int side = 0; side < 2; ++side) {
    const double score = (side == 0) == sideZeroWon ? 1.0 : 0.0;
    Result results[2];
    for (int j = 0; j < playersPerSide; ++j) results[j] = {before.Side[1 - side][j], score};
    for (int i = 0; i < playersPerSide; ++i) {
      after.Side[side][i] = AfterPeriod(before.Side[side][i], std::span(results, playersPerSide));
    }
  }
  return after;
}

}  // namespace vuzla::lobby
