// Button states of the list windows by mode and right.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

#include "core/lists/Tlacidla.h"
#include "core/services/Globals.h"

namespace {

// A window with the named buttons; enabled() reads them back as "1"/"0" in the given order.
class Okno {
public:
    explicit Okno(const QStringList& mena) : mena_(mena) {
        for (const QString& meno : mena) {
            // The parent window owns the button and deletes it, so no pointer is kept here.
            auto* tlacidlo = new QPushButton(meno, &okno_);
            // The object name, not the caption, is what findChild searches by.
            tlacidlo->setObjectName(meno);
        }
    }
    QWidget* widget() { return &okno_; }
    // Character i of the string belongs to name i of the list, so the string needs at least as
    // many characters as there are names. Anything but '1' disables the button.
    void setAll(const QString& stav) {
        for (int i = 0; i < mena_.size(); ++i)
            okno_.findChild<QPushButton*>(mena_[i])->setEnabled(stav[i] == u'1');
    }
    // In Qt a button in a disabled parent also reads as disabled; okno_ itself stays enabled here,
    // so the result shows each button's own state.
    QString enabled() const {
        QString stav;
        for (const QString& meno : mena_)
            stav += okno_.findChild<QPushButton*>(meno)->isEnabled() ? u'1' : u'0';
        return stav;
    }

private:
    QWidget okno_;
    QStringList mena_;
};

// One row of the table: a right and a mode, with the expected states in the order of kTab, kDet
// and kCis.
struct Pripad {
    const char* prava;
    int rezim;
    const char* tab;  // the eight list buttons
    const char* det;  // the four child-list buttons
    const char* cis;  // the three decision-kind buttons
};

// S and Z behave alike. C never gets insert, edit or delete: in mode 2 its 11000111 leaves
// cmdVlozit, cmdOpravit and cmdOdstranit off. Mode 3 switches everything off for all three rights.
const Pripad kPripady[] = {
    {"S", 1, "10100111", "0100", "100"}, {"S", 2, "11111111", "1111", "111"},
    {"S", 3, "00000000", "0000", "000"}, {"Z", 1, "10100111", "0100", "100"},
    {"Z", 2, "11111111", "1111", "111"}, {"Z", 3, "00000000", "0000", "000"},
    {"C", 1, "10000111", "0000", "000"}, {"C", 2, "11000111", "1000", "000"},
    {"C", 3, "00000000", "0000", "000"},
};

const QStringList kTab = {"cmdObnovit",   "cmdZobrazit",       "cmdVlozit", "cmdOpravit",
                          "cmdOdstranit", "cmdNastavitFilter", "cmdExport", "cmdTlacVyh"};
const QStringList kDet = {"cmdZobrazit_1", "cmdVlozit_1", "cmdOpravit_1", "cmdOdstranit_1"};
const QStringList kDet2 = {"cmdZobrazit_2", "cmdVlozit_2", "cmdOpravit_2", "cmdOdstranit_2"};
const QStringList kCis = {"cmdVlozit", "cmdOpravit", "cmdOdstranit"};

class TlacidlaTest : public ::testing::Test {
protected:
    // PouzPrava is a global that outlives the fixture, so it is emptied after each test to keep a
    // right from reaching the next one.
    ~TlacidlaTest() override { PouzPrava.clear(); }
};

TEST_F(TlacidlaTest, StatesFollowModeAndRight) {
    for (const Pripad& p : kPripady) {
        SCOPED_TRACE(std::string(p.prava) + " mode " + std::to_string(p.rezim));
        PouzPrava = QString::fromLatin1(p.prava);

        Okno tab(kTab);
        // Starts from the opposite state: all on before mode 3, which must switch everything off,
        // and all off before modes 1 and 2, so each expected 1 has to be set by the call.
        tab.setAll(p.rezim == 3 ? "11111111" : "00000000");
        PovolTlacidlaTab(p.rezim, tab.widget());
        EXPECT_EQ(tab.enabled(), QLatin1String(p.tab));

        // The detail routine touches only the element of the index it is given.
        Okno det(kDet + kDet2);
        // The last four characters are the buttons ending in _2. Their mixed 0101 must survive the
        // call for index 1, so mode 3 turns 11110101 into 00000101.
        det.setAll(p.rezim == 3 ? "11110101" : "00000101");
        PovolTlacidlaDet(p.rezim, 1, det.widget());
        EXPECT_EQ(det.enabled(), QLatin1String(p.det) + QLatin1String("0101"));

        Okno cis(kCis);
        cis.setAll(p.rezim == 3 ? "111" : "000");
        PovolTlacidlaCis(p.rezim, cis.widget());
        EXPECT_EQ(cis.enabled(), QLatin1String(p.cis));
    }
}

TEST_F(TlacidlaTest, ModeOutsideOneToThreeChangesNothing) {
    PouzPrava = QStringLiteral("S");
    for (int rezim : {0, 4, -1}) {
        Okno tab(kTab);
        // A mixed pattern reveals a change in either direction; under right S, mode 2 would give
        // all ones and mode 3 all zeros.
        tab.setAll("01011010");
        PovolTlacidlaTab(rezim, tab.widget());
        EXPECT_EQ(tab.enabled(), QLatin1String("01011010"));

        Okno det(kDet);
        det.setAll("1010");
        PovolTlacidlaDet(rezim, 1, det.widget());
        EXPECT_EQ(det.enabled(), QLatin1String("1010"));

        Okno cis(kCis);
        cis.setAll("010");
        PovolTlacidlaCis(rezim, cis.widget());
        EXPECT_EQ(cis.enabled(), QLatin1String("010"));
    }
}

// A detail window owned by another one has buttons of the same names: only the owner's change.
TEST_F(TlacidlaTest, OwnedWindowsButtonsAreLeftAlone) {
    PouzPrava = QStringLiteral("S");
    QWidget podn;
    // Although a window of its own, it is still a QObject child of podn, so a plain recursive
    // search by name from podn would reach its buttons, and before those of ram because it was
    // added first.
    auto* prev = new QWidget(&podn, Qt::Window);  // owned before the owner's own frame exists
    auto* ram = new QWidget(&podn);
    for (QWidget* rodic : {prev, ram}) {
        for (const QString& meno : kDet) {
            auto* tlacidlo = new QPushButton(meno, rodic);
            tlacidlo->setObjectName(meno);
        }
    }
    // New buttons are enabled, so mode 3 is the call whose effect shows: it must disable the four
    // in ram and leave those in prev on.
    PovolTlacidlaDet(3, 1, &podn);
    for (QPushButton* b : prev->findChildren<QPushButton*>()) EXPECT_TRUE(b->isEnabled());
    for (QPushButton* b : ram->findChildren<QPushButton*>()) EXPECT_FALSE(b->isEnabled());
}

}  // namespace
