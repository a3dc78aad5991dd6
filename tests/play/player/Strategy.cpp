// The player's choice among the offers, and the reserve for a build marker in reach.
#include "play/player/Strategy.h"

#include <map>

namespace play {

double GainOf(const std::string& kind) {
    static const std::map<std::string, double> gains = {
        {"build", 10.0}, {"level", 1.5},   {"seat", 1.2},    {"study", 1.0}, {"line", 0.8},  {"goods", 0.8},
        {"dorm", 0.6},   {"service", 0.6}, {"promote", 0.5}, {"hire", 1.0},  {"grade", 1.5}, {"vending", 0.6},
    };
    const auto it = gains.find(kind);
    return it == gains.end() ? 0.4 : it->second;
}

namespace {

double perGold(const Offer& o) {
    const double cost = o.cost.convert_to<double>();
    return o.gain / (cost < 1 ? 1 : cost);
}

}  // namespace

const Offer* Strategy::Choose(const std::vector<Offer>& offers, const core::BigInteger& gold,
                              double incomePerMinute) const {
    // The cheapest build marker that the income reaches within the reserve time is saved for: only what
    // costs a fiftieth of it at most is bought meanwhile.
    const double inHand = gold.convert_to<double>();
    const double reach = inHand + reserveMinutes * (incomePerMinute > 0 ? incomePerMinute : 0);
    double saveFor = 0;
    for (const Offer& o : offers) {
        const double cost = o.cost.convert_to<double>();
        if (!o.jewels && o.kind == "build" && cost > inHand && cost <= reach &&
            (saveFor == 0 || cost < saveFor))
            saveFor = cost;
    }
    // A build marker in hand is what the reserve saved for: it goes before the upgrades, which would
    // otherwise take the gold back under its price each time it comes in reach.
    const Offer* best = nullptr;
    for (const Offer& o : offers) {
        if (o.jewels || o.cost > gold || o.kind != "build") continue;
        if (!best || Better(o, *best)) best = &o;
    }
    if (best) return best;
    for (const Offer& o : offers) {
        if (o.jewels || o.cost > gold) continue;
        const double cost = o.cost.convert_to<double>();
        if (saveFor > 0 && cost > saveFor / 50) continue;
        if (!best || Better(o, *best)) best = &o;
    }
    return best;
}

bool GreedyIncomePerGold::Better(const Offer& a, const Offer& b) const {
    return perGold(a) > perGold(b);
}

bool CheapestFirst::Better(const Offer& a, const Offer& b) const {
    return a.cost < b.cost;
}

std::unique_ptr<Strategy> MakeStrategy(const std::string& name) {
    if (name == "greedy") return std::make_unique<GreedyIncomePerGold>();
    if (name == "cheapest") return std::make_unique<CheapestFirst>();
    return nullptr;
}

}  // namespace play
