// What a measurement reveals of a fault, against the healthy circuit in the
// same state, and a hidden fault named nowhere the session speaks.
#include <gtest/gtest.h>

#include "session/fault_finding.h"
#include "session/fault_lesson.h"
#include "session/session.h"
#include "texts/translation.h"

namespace kovarex::session {
namespace {

using circuit::FaultKind;
using circuit::Mode;
using circuit::Start;

ReadingKey settled(Mode mode, Start start) { return {ReadingState::Settled, mode, start}; }

TEST(FaultFinding, TheMetersAgainstTheHealthyCircuitInTheStateShown) {
    struct Case {
        circuit::Fault fault;
        Start start;
        const char* czech;  // the start of what the meters reveal
    };
    const Case cases[] = {
        // Both meters, as a teacher reads them: T2's collector held at 0 V by
        // the wire, and T1 left without base current by it.
        {{FaultKind::CollectorEmitterShort, "Q2"}, Start::T1On,
         "Voltmetr na kolektoru T1 ukazuje 5,5 V, i když má T1 vést: T1 se neotevře (do báze mu neteče proud nebo má "
         "přerušený přechod báze–emitor), nebo je jeho kolektor spojen přímo s +Ucc. Voltmetr na kolektoru T2 ukazuje "
         "0 V, i když má vést T1: T2 je stále otevřený nebo je jeho kolektor spojen s emitorem."},
        {{FaultKind::BaseEmitterOpen, "Q1"}, Start::T1On, "Voltmetr na kolektoru T1 ukazuje 5,5 V, i když má T1 vést: T1 se neotevře"},
        {{FaultKind::ResistorShorted, "R1"}, Start::T1On, "Voltmetr na kolektoru T1 ukazuje 6 V, i když má T1 vést"},
        // Where T2 should conduct, T1's collector gets nothing through the open R1.
        {{FaultKind::ResistorOpen, "R1"}, Start::T2On,
         "Voltmetr na kolektoru T1 ukazuje 0,02 V, i když má vést T2, a rezistorem R1 neteče žádný proud: ke kolektoru T1 "
         "se proud rezistorem R1 nedostane."},
        // Where T1 conducts anyway, an open R2 shows on no meter; the press tells.
        {{FaultKind::ResistorOpen, "R2"}, Start::T1On, "Voltmetry ukazují totéž co v dobrém obvodu, ale spouštěcí impuls obvod natrvalo"},
        {{FaultKind::CapacitorMissing, "CIN2"}, Start::T1On, "Voltmetry ukazují totéž co v dobrém obvodu: v tomto stavu měření nic"},
        {{}, Start::T1On, "Voltmetry ukazují totéž co v dobrém obvodu: obvod se chová správně."},
        {{FaultKind::ResistorOpen, "R2"}, Start::Stopped, "Obvod je vypnutý"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(faultName(c.fault));
        const std::string hidden = measurementText(settled(Mode::PositivePulses, c.start), circuit::defaultParameters(), c.fault, true);
        EXPECT_EQ(hidden.rfind(c.czech, 0), 0u) << hidden;
        EXPECT_EQ(hidden.find("Závada"), std::string::npos) << hidden;
        const std::string named = measurementText(settled(Mode::PositivePulses, c.start), circuit::defaultParameters(), c.fault, false);
        const bool faulty = c.fault.kind != FaultKind::None && c.start != Start::Stopped;
        EXPECT_EQ(named, faulty ? hidden + " Závada: " + faultName(c.fault) + "." : hidden);
    }
    EXPECT_EQ(measurementText({ReadingState::Switching, Mode::PositivePulses}, circuit::defaultParameters(),
                              {FaultKind::ResistorOpen, "R2"}, true)
                  .rfind("Počkej", 0),
              0u);
}

// Every fault of the mode, hidden: nothing the session says in the panel's
// lines, the verdict, the scene's description or the link names it, in a
// language of each word order; and each language's hidden line names no part.
TEST(FaultFinding, AHiddenFaultIsNamedInNoTextOfTheSession) {
    for (const texts::Language& language : texts::languages()) {
        texts::setLanguage(language);
        for (const circuit::Fault& fault : faultChoices(Mode::PositivePulses)) {
            if (fault.kind == FaultKind::None) continue;
            EXPECT_EQ(faultLine(fault, true).find(faultWord(fault).substr(faultWord(fault).rfind('-') + 1)), std::string::npos);
            EXPECT_NE(faultLine(fault, false).find(faultName(fault)), std::string::npos);
        }
    }
    for (const char* code : {"cs", "de"}) {
        for (const texts::Language& language : texts::languages())
            if (std::string_view(language.code) == code) texts::setLanguage(language);
        TForm1 form;
        Session session(form);
        session.click(ElementId::Panel2);
        session.choose(Tool::Experiment);
        session.choose(Tool::Explanation);
        session.choose(Tool::Values);
        session.click(ElementId::Panel7);
        for (int i = 0; i < 20; ++i) session.tick();
        for (const circuit::Fault& fault : faultChoices(Mode::PositivePulses)) {
            if (fault.kind == FaultKind::None) continue;
            SCOPED_TRACE(std::string(code) + " " + faultName(fault));
            session.setFault(fault, true);
            session.askMeasurement();
            session.click(ElementId::Button3);
            session.tick();
            EXPECT_FALSE(session.measurement().empty());
            for (const std::string& said : {session.measurement(), faultLine(fault, true),
                                            verdictText(session.experiment().result()),
                                            pulseText(session.experiment().result()), session.sceneDescription(),
                                            lessonQuery(session.currentLesson())}) {
                EXPECT_EQ(said.find(faultName(fault)), std::string::npos) << said;
                EXPECT_EQ(said.find(faultWord(fault)), std::string::npos) << said;
            }
        }
    }
    texts::setLanguage(texts::czech());
}

}  // namespace
}  // namespace kovarex::session
