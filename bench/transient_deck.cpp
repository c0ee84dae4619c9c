// Writes the deck of the default pulse's transient as the model runs it (two
// inputs, from T1 conducting, over the model's time), with a .control block
// that runs ngspice's .tran of it REPEAT times and prints its accounting:
// bench/transient_vs_ngspice.sh compares the two. STEP is the .tran print
// step, in s, which also bounds ngspice's steps; "model" stands for the
// model's own bound, a two-hundredth of the run.
//
//   kovarex_transient_deck STEP REPEAT
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "circuit/transient.h"

int main(int argc, char** argv) {
    using namespace kovarex::circuit;
    if (argc != 3) {
        std::fputs("usage: kovarex_transient_deck STEP|model REPEAT\n", stderr);
        return 2;
    }
    const PulseSetup setup = defaultPulse(Mode::PositivePulses);
    const Parameters p = defaultParameters();
    const PulseResult result = pulseResponse(setup, p);
    if (!std::holds_alternative<PulseResponse>(result)) {
        std::fputs("the model's transient did not settle\n", stderr);
        return 1;
    }
    const double stop = std::get<PulseResponse>(result).waveform.times.back();
    const double step = std::string(argv[1]) == "model" ? stop / 200 : std::atof(argv[1]);
    const int repeat = std::atoi(argv[2]);
    if (!(step > 0) || repeat < 1) {
        std::fputs("STEP must be a time above 0 s or model, REPEAT a count from 1\n", stderr);
        return 2;
    }
    const Circuit c = pulsedCircuit(setup, p);
    const std::vector<double> guess = guessOf(c, setup.from, p.ucc);
    std::string commands = ".nodeset";
    for (const char* node : {"c1", "c2", "b1", "b2"}) {
        char v[64];
        std::snprintf(v, sizeof v, " v(%s)=%.9g", node, guess[static_cast<std::size_t>(*c.find(node))]);
        commands += v;
    }
    // The analysis times add up over the runs; each run's vectors are dropped.
    char control[256];
    std::snprintf(control, sizeof control,
                  "\n.control\nlet run = 0\nwhile run < %d\ntran %.9g %.9g\ndestroy all\nlet run = run + 1\nend\n"
                  "rusage all\nquit 0\n.endc\n",
                  repeat, step, stop);
    commands += control;
    std::fputs(spiceDeck(c, "Kovarex flip-flop, one pulse", commands).c_str(), stdout);
    return 0;
}
