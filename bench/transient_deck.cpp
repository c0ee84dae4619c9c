// Writes the deck of the default pulse's transient as the model runs it (two
// inputs, from T1 conducting), for ngspice's .tran over the same time, with
// its accounting on: bench/transient_vs_ngspice.sh compares the two.
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "circuit/transient.h"

int main() {
    using namespace kovarex::circuit;
    const PulseSetup setup = defaultPulse(Mode::PositivePulses);
    const Parameters p = defaultParameters();
    const PulseResult result = pulseResponse(setup, p);
    if (!std::holds_alternative<PulseResponse>(result)) {
        std::fputs("the model's transient did not settle\n", stderr);
        return 1;
    }
    const Circuit c = pulsedCircuit(setup, p);
    const std::vector<double> guess = guessOf(c, setup.from, p.ucc);
    std::string commands = ".nodeset";
    for (const char* node : {"c1", "c2", "b1", "b2"}) {
        char v[64];
        std::snprintf(v, sizeof v, " v(%s)=%.9g", node, guess[static_cast<std::size_t>(*c.find(node))]);
        commands += v;
    }
    char tran[96];
    std::snprintf(tran, sizeof tran, "\n.tran 10n %.9g\n.options acct\n",
                  std::get<PulseResponse>(result).waveform.times.back());
    commands += tran;
    std::fputs(spiceDeck(c, "Kovarex flip-flop, one pulse", commands).c_str(), stdout);
    return 0;
}
