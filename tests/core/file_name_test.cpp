#include <gtest/gtest.h>

#include <utility>

#include "form1.h"
#include "modes/mode_table.h"
#include "modes/selector_look.h"
#include "saving/file_name.h"
#include "support/shown_language.h"

namespace kovarex::test {
namespace {

TEST(ProposedName, SaysTheModeAndTheTime) {
    struct Case {
        ElementId click;  // None: no mode active
        WallClock time;
        const char* extension;
        const char* name;
    };
    for (const Case& c : {
             Case{ElementId::Panel2, {2026, 12, 16, 10, 30}, "png", "kovarex-kladny-impuls-2026-12-16-10-30.png"},
             Case{ElementId::Panel3, {2026, 12, 16, 10, 30}, "png", "kovarex-zaporny-impuls-2026-12-16-10-30.png"},
             Case{ElementId::Panel6, {2026, 12, 16, 10, 30}, "png", "kovarex-jeden-vstup-2026-12-16-10-30.png"},
             Case{ElementId::Panel8, {2026, 12, 16, 10, 30}, "png", "kovarex-spolecny-vstup-2026-12-16-10-30.png"},
             Case{ElementId::Panel4, {2026, 12, 16, 10, 30}, "png", "kovarex-tvarovac-2026-12-16-10-30.png"},
             Case{ElementId::Panel5, {2027, 1, 5, 9, 7}, "gif", "kovarex-delic-kmitoctu-2027-01-05-09-07.gif"},
             Case{ElementId::None, {2026, 12, 16, 23, 59}, "png", "kovarex-2026-12-16-23-59.png"},
         }) {
        TForm1 form;
        if (c.click != ElementId::None) form.click(c.click);
        else
            for (ElementId selector : kSelectors) setPressedLook(form[selector], false);
        EXPECT_EQ(proposedFileName(form, c.time, c.extension), c.name);
    }
}

// A teacher who shows the program in another language finds the mode in the
// file name in that language too.
TEST(ProposedName, NamesTheModeInTheLanguageShown) {
    struct Case {
        const char* code;
        ElementId click;
        const char* name;
    };
    for (const Case& c : {
             Case{"en", ElementId::Panel5, "kovarex-divide-by-two-2026-12-16-10-30.png"},
             Case{"de", ElementId::Panel2, "kovarex-positiver-impuls-2026-12-16-10-30.png"},
             Case{"de", ElementId::Panel8, "kovarex-gem-eingang-2026-12-16-10-30.png"},
             Case{"pl", ElementId::Panel8, "kovarex-wspolne-wejscie-2026-12-16-10-30.png"},
             Case{"pl", ElementId::Panel5, "kovarex-dzielnik-czest-2026-12-16-10-30.png"},
             Case{"sk", ElementId::Panel8, "kovarex-spolocny-vstup-2026-12-16-10-30.png"},
         }) {
        const ShownLanguage shown(c.code);
        TForm1 form;
        form.click(c.click);
        EXPECT_EQ(proposedFileName(form, {2026, 12, 16, 10, 30}, "png"), c.name) << c.code;
    }
}

TEST(ProposedName, WordsLoseTheirAccentsAndCaseAndJoinWithHyphens) {
    for (auto [caption, word] : {std::pair{"Dělič  kmitočtu", "delic-kmitoctu"},
                                 std::pair{"ŽLUŤOUČKÝ kůň úpěl ďábelské ódy", "zlutoucky-kun-upel-dabelske-ody"},
                                 std::pair{"Ľahký kôň päť ĹŔ", "lahky-kon-pat-lr"},
                                 std::pair{"Zażółć gęślą jaźń ŁĄKA", "zazolc-gesla-jazn-laka"},
                                 std::pair{"Größe Übung GROẞE", "grosse-ubung-grosse"},
                                 std::pair{" –Ug1, Ug2– ", "ug1-ug2"}, std::pair{"", ""},
                                 // Other languages' letters of the two blocks, and Romanian's beyond them.
                                 std::pair{"Közös bemenet, ŐSZ és TŰZ", "kozos-bemenet-osz-es-tuz"},
                                 std::pair{"Divizor de frecvență ȘI ŢARĂ", "divizor-de-frecventa-si-tara"},
                                 std::pair{"Æble Øre Þing Ðað Ĳs ŒUF", "aeble-ore-thing-dad-ijs-oeuf"},
                                 std::pair{"đak ħal ŀl ı İ ŋ ſ", "dak-hal-ll-i-i-ng-s"},
                                 // No letters: the signs of the blocks, and combining accents, which
                                 // leave the decomposed letter's word whole.
                                 std::pair{"2×3÷4 ½ «x»", "2-3-4-x"},
                                 std::pair{"De\xcc\x8c" "li\xcc\x8c" "c\xcc\x8c", "delic"},
                                 // Other scripts, and bytes that are no UTF-8, part the words.
                                 std::pair{"Ug1 делитель 2 λ", "ug1-2"}, std::pair{"Делитель частоты", ""},
                                 std::pair{"a\xff\x80" "b c\xc4", "a-b-c"}, std::pair{"\xe2\x82x", "x"},
                                 std::pair{"x\xc1\x81y", "x-y"},  // an 'A' spelt in two bytes
                                 std::pair{"\xf0\x9f\x99\x82smile", "smile"}})
        EXPECT_EQ(fileNameWord(caption), word) << caption;
}

// A mode whose caption leaves no word is left out, rather than leave two
// hyphens in a row.
TEST(ProposedName, LeavesOutACaptionWithoutAWord) {
    TForm1 form;
    form.click(ElementId::Panel4);
    form[ElementId::Panel4].setCaption("Формирователь");
    EXPECT_EQ(proposedFileName(form, {2026, 12, 16, 10, 30}, "png"), "kovarex-2026-12-16-10-30.png");
}


}  // namespace
}  // namespace kovarex::test
