#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace platform::db {
class Connection;
}

// The data and checks of the decision detail window: the decision kinds of its combo, the ROZH
// row, the date checks in their order and the fee clean-up. Every value is a parameter; writes
// run in the caller's transaction.
namespace rozhodnutie {

struct Druh {
    QString kod;
    QString text;
    bool maKod = true;  // false for a row whose KOD is Null (it cannot be searched for)
};

// The decision kinds as the kind combo lists them: every row of CISELNIK in Slovak order of its
// text. Shared by every window that shows the kinds in a combo.
std::vector<Druh> NacitajDruhy(platform::db::Connection& conn);

// The five dates in the order they are checked.
enum Datum { Ziadost, Rozhodnutie, Platnost, ZaplatenieS, ZaplatenieM, kPocetDatumov };

struct Udaje {
    QString druh;  // DRUH_ROZH
    QString rok, cislo, prerusenie, dovod;
    std::array<QString, kPocetDatumov> datumy;  // as the mask boxes read, "__-__-____" = none
    QString poplatokS, poplatokM;               // as the boxes read, "" = none
};

// The first message a save must refuse with, "" when the decision may be saved: the kind, then
// the five dates in their order, then the order of application, decision and validity (each
// pair only when both dates are given; equal days pass).
QString PrvaChyba(const Udaje& udaje);

// A fee as the user's regional settings read it; nullopt for anything that is not a finite
// number.
std::optional<double> PoplatokZTextu(const QString& text, const QLocale& locale = QLocale());
// A fee as its box shows it: the shortest text that reads back as the same number, without
// group separators.
QString PoplatokDoTextu(double hodnota, const QLocale& locale = QLocale());
// The box's text after it lost the focus: a number rewritten in the regional format, anything
// else emptied.
QString VycistiPoplatok(const QString& text, const QLocale& locale = QLocale());

struct Riadok {
    Udaje udaje;
    QVariant datumZmeny;
    QString operator_;
    std::array<QVariant, kPocetDatumov> datumy;  // QDate or Null
    QVariant poplatokS, poplatokM;               // double or Null
};
std::optional<Riadok> Nacitaj(platform::db::Connection& conn, qint32 idRozh);

// The entity's name and the establishment's address for the window's caption boxes.
std::optional<QString> Firma(platform::db::Connection& conn, qint32 idPodn);
std::optional<QString> AdresaPrevadzky(platform::db::Connection& conn, qint32 idPrev);

enum class Vysledok {
    Ulozene,
    ZaznamOdstraneny,  // the edited decision is gone
    RodicOdstraneny,   // the establishment of a new decision is gone
    DruhOdstraneny,    // the kind was deleted or renamed meanwhile
};

struct Ulozenie {
    Vysledok vysledok = Vysledok::Ulozene;
    qint32 id = 0;
};

// New decision of the establishment, its parent and its kind held for the transaction.
Ulozenie Vloz(platform::db::Connection& conn, qint32 idPrev, const Udaje& udaje,
              const QString& operator_, const QDate& dnes);
Ulozenie Uloz(platform::db::Connection& conn, qint32 idRozh, const Udaje& udaje,
              const QString& operator_, const QDate& dnes);

}  // namespace rozhodnutie
