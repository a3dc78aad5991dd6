// What the test player can buy and how it chooses: the offers the open panels and the build markers show,
// the reserve kept for a build marker in reach, and the strategies (greedy income per gold, cheapest first).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BigInt.h"

namespace play {

struct Offer {
    std::string kind;  // build, level, seat, study, line, goods, service, promote, dorm, hire, relic, teacher
    std::string where;  // the facility or marker that shows it
    core::BigInteger cost = 0;
    // How much a purchase of this kind raises the income per minute, as a share of today's income.
    double gain = 0;
    // Taps it through its panel or marker; true when it was paid.
    std::function<bool()> take;
    bool jewels = false;  // priced in jewels, not gold
    // An offer read from a panel: the panel it came from, and a fresh read of that panel's offers.
    std::string panel;
    std::function<std::vector<Offer>()> reread;
};

// The rule of thumb the player prices a kind of purchase with: a new room brings a new stream of
// students, a level or seats raise one room's, a faster line or dearer goods raise less.
double GainOf(const std::string& kind);

class Strategy {
public:
    virtual ~Strategy() = default;
    virtual std::string Name() const = 0;
    // The gold offer to buy now with `gold` in hand and `incomePerMinute` coming in, or null to wait. Keeps
    // a reserve for a build marker that is within `reserveMinutes` of income.
    const Offer* Choose(const std::vector<Offer>& offers, const core::BigInteger& gold,
                        double incomePerMinute) const;
    // As the balance model's patient player: a build is saved for when it is two minutes of income away.
    double reserveMinutes = 2;

protected:
    // The better of two affordable offers.
    virtual bool Better(const Offer& a, const Offer& b) const = 0;
};

// The offer that raises income per minute most per gold.
class GreedyIncomePerGold final : public Strategy {
public:
    std::string Name() const override { return "greedy"; }

protected:
    bool Better(const Offer& a, const Offer& b) const override;
};

// The cheapest offer.
class CheapestFirst final : public Strategy {
public:
    std::string Name() const override { return "cheapest"; }

protected:
    bool Better(const Offer& a, const Offer& b) const override;
};

// "greedy" or "cheapest"; null for another name.
std::unique_ptr<Strategy> MakeStrategy(const std::string& name);

}  // namespace play
