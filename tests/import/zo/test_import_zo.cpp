// The trade licensing office import on both engines: one office file and one register, asserted
// after each mode; a file that breaks on its last row and an empty file change nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include "core/mainwindow/MenuOkna.h"
#include "import/ImportZO.h"
#include "import/Registracia.h"
#include "import/ZobrazeniePriebehu.h"
#include "import/frmIMPORT_ORIG.h"
#include "import/frmIMPORTfast.h"
#include "platform/db/AppError.h"
#include "platform/dbf/DbfWriter.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"
#include "support/QStringPrinter.h"

using importzo::Sposob;
using platform::db::Connection;
using platform::dbf::DbfWriter;
using platform::dbf::FieldType;

namespace {

struct Riadok {
    QByteArray ico, firma, fulica, telefon, predmet, obec, ulica, kod;
};

// The office's file: ICO, FIRMA, FOBEC, FULICA, FPSC, TELEFON, PREDMET, OBEC, ULICA, KOD_PREV.
void zapisSubor(const QString& path, const QList<Riadok>& riadky) {
    DbfWriter w(DbfWriter::Format::FoxPro2, {{"ICO", FieldType::Character, 8},
                                             {"FIRMA", FieldType::Character, 150},
                                             {"FOBEC", FieldType::Character, 30},
                                             {"FULICA", FieldType::Character, 25},
                                             {"FPSC", FieldType::Character, 5},
                                             {"TELEFON", FieldType::Character, 20},
                                             {"PREDMET", FieldType::Memo},
                                             {"OBEC", FieldType::Character, 30},
                                             {"ULICA", FieldType::Character, 25},
                                             {"KOD_PREV", FieldType::Character, 7}});
    for (const Riadok& r : riadky)
        w.addRow({r.ico, r.firma, QByteArray("Obec ") + r.ico.left(1), r.fulica,
                  QByteArray("01001"), r.telefon, r.predmet, r.obec, r.ulica, r.kod});
    w.write(path);
}

// Rows sorted by the file's order: IČO, then code; the rows of one establishment in file order.
const QList<Riadok> kSubor = {
    {"33333333", "Tretia", "Ul. 3", "0922", "A", "Obec3", "U3", "B000002"},
    {"11111111", "Nov\xA0 firma \x9F", "Ul. cinn. bez", " 0911 \x9F ", "obchod", "Mesto",
     "cinn. bez prev.", "B000001"},
    {"        ", "Bez ICO", "", "", "nic", "", "", "B000007"},
    {"11111111", "Nov\xA0 firma \x9F", "Ul. cinn. bez", " 0911 \x9F ", "pohostinstvo", "Mesto2",
     "iná", "B000001"},
    {"11111111", "Nov\xA0 firma \x9F", "", " 0911 \x9F ", "A", "Prva", "U1", "A000000"},
    {"11111111", "Nov\xA0 firma \x9F", "", "", "", "Druha", "U2", "A000000"},
    {"11111111", "Nov\xA0 firma \x9F", "", "", "C", "Tretia", "U3", "A000000"},
    {"22222222", "Druha", "Ul. 2", "0933", "x", "Obec2", "U2", "B000001"},
};

class ImportZOTest : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        if (IsSkipped()) return;
        subor_ = dir_.filePath("ZO.DBF");
        zapisSubor(subor_, kSubor);
        Connection& c = *ConnGlob;
        const auto podn = [&](const char* ico, const char* telefon, bool vlastny,
                              const char* stav) {
            return c.insert(
                "INSERT INTO PODN (ICO, FIRMA, TELEFON, VLASTNY, STAV) VALUES (?, 'Stara', ?, ?, "
                "?)",
                {QString(ico), QString(telefon), vlastny, QString(stav)}, "IDPODN");
        };
        const qint64 e1 = podn("11111111", "0900", true, "3");
        const qint64 e2 = podn("22222222", "", false, "1");
        const qint64 e9 = podn("99999999", "0999", true, "1");
        const auto prev = [&](qint64 podnId, const char* kod) {
            return c.insert(
                "INSERT INTO PREV (IDPODN, KOD_PREV, OBEC, PREDMET, STAV) VALUES (?, ?, 'Stara', "
                "'stary', '1')",
                {podnId, QString(kod)}, "IDPREV");
        };
        prev(e1, "B000001");
        prev(e2, "C000041");
        const qint64 sRozhodnutim = prev(e2, "c000040");
        prev(e9, "B000009");
        c.execute("INSERT INTO CISELNIK (KOD, TEXT, SABLONA) VALUES ('01', 'Druh', '')");
        c.execute("INSERT INTO ROZH (IDPREV, DRUH_ROZH, REG_CISLO) VALUES (?, '01', '1')",
                  {sRozhodnutim});
    }

    static QStringList vypis(const QString& sql) {
        QStringList out;
        const auto rs = ConnGlob->query(sql);
        for (const auto& row : rs.rows()) {
            QStringList cells;
            for (const QVariant& v : row)
                cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            out << cells.join('|');
        }
        return out;
    }
    static QStringList subjekty() {
        return vypis(
            "SELECT ICO, FIRMA, FOBEC, FULICA, PSC, TELEFON, VLASTNY, STAV FROM PODN ORDER BY ICO");
    }
    // Sorted here: the engines order "c" and "C" differently.
    static QStringList prevadzky() {
        QStringList p = vypis(
            "SELECT KOD_PREV, p.ICO, v.OBEC, v.ULICA, v.PREDMET, v.STAV FROM PREV v "
            "LEFT JOIN PODN p ON p.IDPODN = v.IDPODN");
        p.sort();
        return p;
    }
    static QStringList register_() {
        return subjekty() + prevadzky() +
               vypis("SELECT IDPREV, DRUH_ROZH FROM ROZH ORDER BY IDROZH");
    }

    importzo::Vysledok importuj(Sposob sposob, const QString& subor) {
        Zaznamy z;
        auto v = importzo::Importuj(*ConnGlob, subor, sposob, "|", z);
        pocet_ = z.pocet;
        posledny_ = z.posledny;
        return v;
    }

    struct Zaznamy : PriebehImportu {
        void PocetZaznamov(int n) override { pocet = n; }
        void Zaznam(int n) override { posledny = n; }
        int pocet = -1;
        int posledny = -1;
    };

    QTemporaryDir dir_;
    QString subor_;
    int pocet_ = 0;
    int posledny_ = 0;
};

const QString kNova = QString::fromUtf8("Nová firma č");

TEST_P(ImportZOTest, ReplaceRebuildsTheRegisterFromTheFile) {
    const auto v = importuj(Sposob::Nahradit, subor_);
    EXPECT_EQ(v.stav, importzo::Vysledok::Stav::Hotovo);
    EXPECT_EQ(pocet_, 7);  // the row without IČO is neither counted nor imported
    EXPECT_EQ(posledny_, 7);
    EXPECT_EQ(subjekty(), QStringList({
                              // from the entity's first row (its first establishment)
                              "11111111|" + kNova + "|Obec 1||01001|" +
                                  QString::fromUtf8("0911 č") + "|false|1",
                              "22222222|Druha|Obec 2|Ul. 2|01001|0933|false|1",
                              "33333333|Tretia|Obec 3|Ul. 3|01001|0922|false|1",
                          }));
    EXPECT_EQ(prevadzky(),
              QStringList({
                  QString::fromUtf8(
                      "B000001|11111111|Mesto|činnosť bez prevádzky|obchod | pohostinstvo|1"),
                  "B000001|22222222|Obec2|U2|x|1",  // stored twice in this mode
                  "B000002|33333333|Obec3|U3|A|1",
                  "C000001|11111111|Prva|U1|A |  | C|1",
              }));
    EXPECT_TRUE(vypis("SELECT IDROZH FROM ROZH").isEmpty());
}

TEST_P(ImportZOTest, UpdateRewritesMatchedRowsAndKeepsEstablishmentsWithDecisions) {
    // A generated code of 11111111 with a decision: the file's "A000000" rows of that entity
    // come in again under a new code beside it. c000040 of 22222222 gets no copy (the file has
    // no "A000000" rows for it).
    const auto idPodn =
        ConnGlob->query("SELECT IDPODN FROM PODN WHERE ICO = '11111111'").value(0, 0);
    const qint64 kopia = ConnGlob->insert(
        "INSERT INTO PREV (IDPODN, KOD_PREV, OBEC, PREDMET, STAV) VALUES (?, 'C000005', "
        "'Stara', 'stary', '1')",
        {idPodn}, "IDPREV");
    ConnGlob->execute("INSERT INTO ROZH (IDPREV, DRUH_ROZH, REG_CISLO) VALUES (?, '01', '2')",
                      {kopia});
    const auto v = importuj(Sposob::Aktualizovat, subor_);
    EXPECT_EQ(v.stav, importzo::Vysledok::Stav::Hotovo);
    EXPECT_EQ(v.ponechanePrevadzky, 2);
    EXPECT_EQ(v.zdvojenePrevadzky, 1);
    EXPECT_EQ(subjekty(), QStringList({
                              // VLASTNY True and STAV "3" rewritten; the stored telephone stays
                              "11111111|" + kNova + "|Obec 1|Ul. cinn. bez|01001|0900|false|1",
                              "22222222|Druha|Obec 2|Ul. 2|01001|0933|false|1",  // was empty
                              "33333333|Tretia|Obec 3|Ul. 3|01001|0922|false|1",
                              "99999999|Stara|<null>|<null>|<null>|0999|true|1",
                          }));
    EXPECT_EQ(prevadzky(),
              QStringList({
                  "B000001|22222222|Obec2|U2|x|1",  // ends under the later entity
                  "B000002|33333333|Obec3|U3|A|1", "B000009|99999999|Stara|<null>|stary|1",
                  "C000005|11111111|Stara|<null>|stary|1",  // has a decision
                  "C000041|11111111|Prva|U1|A |  | C|1",    // its copy
                  "c000040|22222222|Stara|<null>|stary|1",  // has a decision
              }));
    EXPECT_EQ(vypis("SELECT COUNT(*) FROM ROZH"), QStringList({"2"}));
}

// An entity of several establishments is rewritten from each one's first row in turn: the last
// one's values stay, and so does the first telephone that filled an empty one.
TEST_P(ImportZOTest, UpdateRewritesAnEntityAtEachEstablishmentInTurn) {
    const QString subor = dir_.filePath("tri.dbf");
    zapisSubor(subor, {{"22222222", "Prva", "Ul. 1", "", "a", "O1", "U1", "B100001"},
                       {"22222222", "Druha", "Ul. 2", "0944", "b", "O2", "U2", "B100002"},
                       {"22222222", "Tretia", "Ul. 3", "0955", "c", "O3", "U3", "B100003"}});
    EXPECT_EQ(importuj(Sposob::Aktualizovat, subor).stav, importzo::Vysledok::Stav::Hotovo);
    EXPECT_EQ(vypis("SELECT FIRMA, FULICA, TELEFON FROM PODN WHERE ICO = '22222222'"),
              QStringList({"Tretia|Ul. 3|0944"}));
}

TEST(ImportZOSprava, TheClosingMessageTellsOfKeptEstablishmentsAndTheirCopies) {
    const QString koniec = QString::fromUtf8("Ukončený import údajov");
    const QString ponechane = QString::fromUtf8(
        "\n\nPrevádzky s kódom C, ku ktorým sú evidované rozhodnutia, neboli odstránené: 3.");
    const QString kopie = QString::fromUtf8(
        " pridal podľa súboru novú prevádzku s novým kódom C; rozhodnutia zostali pri pôvodnej "
        "prevádzke. Pôvodnú prevádzku a jej kópiu, prosím, zlúčte.");
    const struct {
        int ponechane, zdvojene;
        QString sprava;
    } pripady[] = {
        {0, 0, koniec},
        {3, 0, koniec + ponechane},
        {3, 3, koniec + ponechane + QString::fromUtf8("\nImport ku každej z nich") + kopie},
        {3, 2, koniec + ponechane + QString::fromUtf8("\nImport k 2 z nich") + kopie},
    };
    for (const auto& p : pripady) {
        importzo::Vysledok v;
        v.ponechanePrevadzky = p.ponechane;
        v.zdvojenePrevadzky = p.zdvojene;
        EXPECT_EQ(importzo::SpravaNaKonci(v), p.sprava) << p.ponechane << " " << p.zdvojene;
    }
}

TEST_P(ImportZOTest, AppendContinuesTheCodesAndTouchesNothingElse) {
    const auto v = importuj(Sposob::Doplnit, subor_);
    EXPECT_EQ(v.stav, importzo::Vysledok::Stav::Hotovo);
    const QStringList p = prevadzky();
    EXPECT_EQ(p, QStringList({
                     "B000001|22222222|Obec2|U2|x|1",
                     "B000002|33333333|Obec3|U3|A|1",
                     "B000009|99999999|Stara|<null>|stary|1",
                     "C000041|22222222|Stara|<null>|stary|1",
                     "C000042|11111111|Prva|U1|A |  | C|1",
                     "c000040|22222222|Stara|<null>|stary|1",
                 }));
    EXPECT_EQ(subjekty().size(), 4);
}

TEST_P(ImportZOTest, AFileThatBreaksOrIsEmptyChangesNothing) {
    const QStringList pred = register_();
    // The last row's business name is one character too long for its column.
    QList<Riadok> zly = kSubor;
    zly.append({"44444444", QByteArray(145, 'F'), "", "", "", "", "", "B000003"});
    const QString zlySubor = dir_.filePath("zly.dbf");
    zapisSubor(zlySubor, zly);
    for (Sposob s : {Sposob::Nahradit, Sposob::Aktualizovat, Sposob::Doplnit}) {
        SCOPED_TRACE(static_cast<int>(s));
        try {
            importuj(s, zlySubor);
            ADD_FAILURE() << "the import went through";
        } catch (const platform::AppError& e) {
            // The column and the file's row are named.
            EXPECT_TRUE(e.description().contains("FIRMA") &&
                        e.description().contains(QString::fromUtf8("9. záznamu")))
                << e.description().toStdString();
        }
        EXPECT_EQ(register_(), pred);
    }

    // A header that counts only half the rows: replacing would lose the rest of the register.
    const QString polovica = dir_.filePath("polovica.dbf");
    zapisSubor(polovica, kSubor);
    {
        QFile f(polovica);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        bytes[4] = char(kSubor.size() / 2);
        f.seek(0);
        f.write(bytes);
    }
    try {
        importuj(Sposob::Nahradit, polovica);
        ADD_FAILURE() << "a file with a short count was imported";
    } catch (const platform::AppError& e) {
        EXPECT_TRUE(e.description().contains(QString::fromUtf8("viac záznamov")))
            << e.description().toStdString();
    }
    EXPECT_EQ(register_(), pred);

    const QString prazdny = dir_.filePath("prazdny.dbf");
    zapisSubor(prazdny, {{"", "Bez ICO", "", "", "nic", "", "", "B000007"}});
    EXPECT_EQ(importuj(Sposob::Nahradit, prazdny).stav, importzo::Vysledok::Stav::PrazdnySubor);
    EXPECT_EQ(register_(), pred);

    // A file without one of the ten columns.
    DbfWriter bezStlpca(DbfWriter::Format::DBase3, {{"ICO", FieldType::Character, 8}});
    bezStlpca.addRow({QByteArray("11111111")});
    bezStlpca.write(dir_.filePath("stlpec.dbf"));
    try {
        importuj(Sposob::Nahradit, dir_.filePath("stlpec.dbf"));
        ADD_FAILURE() << "a file without FIRMA was imported";
    } catch (const platform::AppError& e) {
        EXPECT_TRUE(e.description().contains("FIRMA"));
    }
    EXPECT_EQ(register_(), pred);
}

TEST_P(ImportZOTest, UpdateAndAppendNeedEntitiesInTheRegister) {
    ConnGlob->execute("DELETE FROM ROZH");
    ConnGlob->execute("DELETE FROM PREV");
    ConnGlob->execute("DELETE FROM PODN");
    for (Sposob s : {Sposob::Aktualizovat, Sposob::Doplnit})
        EXPECT_EQ(importuj(s, subor_).stav, importzo::Vysledok::Stav::ZiadneSubjekty);
    EXPECT_TRUE(register_().isEmpty());
}

TEST_P(ImportZOTest, TheWindowRunsAnImportAndReportsAFailure) {
    testing_support::AppEnv env;
    PouzPrava = "S";
    auto* okno = new frmIMPORTfast();
    okno->load();
    okno->show();
    EXPECT_TRUE(okno->Option3->isChecked());
    EXPECT_EQ(okno->txtOdd->text(), "|");

    // A No to the question, then a name that is not the file's own.
    okno->cmdImport->click();
    ASSERT_EQ(env.messages.boxes.size(), 1);
    EXPECT_EQ(env.messages.boxes[0].caption, "Import");
    env.messages.answer(platform::ui::MsgResult::Yes);
    env.messages.answerFile(subor_ + ".bak");
    okno->cmdImport->click();
    EXPECT_EQ(env.messages.lastText(), QString::fromUtf8("Neplatný názov importovaného súboru!"));
    EXPECT_EQ(env.messages.fileDialogs.last().title,
              QString::fromUtf8("Názov importovaného súboru"));

    QList<Riadok> zly = kSubor;
    zly.append({"44444444", QByteArray(145, 'F'), "", "", "", "", "", "B000003"});
    zapisSubor(dir_.filePath("zly.dbf"), zly);
    const QStringList pred = register_();
    okno->Option1->setChecked(true);
    env.messages.answer(platform::ui::MsgResult::Yes);
    env.messages.answerFile(dir_.filePath("zly.dbf"));
    okno->cmdImport->click();
    EXPECT_TRUE(env.messages.lastText().startsWith(QString::fromUtf8("Chyba č.:")));
    EXPECT_TRUE(env.messages.lastText().contains(QString::fromUtf8("neboli zmenené")));
    EXPECT_EQ(register_(), pred);
    // Nothing was changed: the window is ready for another file at once.
    EXPECT_TRUE(okno->cmdImport->isEnabled());
    EXPECT_TRUE(okno->cmdZrusit->isEnabled());
    EXPECT_FALSE(okno->running());
    EXPECT_EQ(okno->lblInfo->text(), QString());
    EXPECT_EQ(okno->txtPZ->text(), QString());
    EXPECT_EQ(okno->prgImport->value(), 0);

    env.messages.answer(platform::ui::MsgResult::Yes);
    env.messages.answerFile(subor_);
    // While the import runs the window repaints, and a request to close it is refused.
    struct PokusZatvorit : QObject {
        frmIMPORTfast* okno;
        int pokusy = 0;
        bool zostalo = true;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && okno->running() && pokusy++ == 0) {
                okno->close();
                zostalo = !okno->isUnloaded() && okno->isVisible();
            }
            return false;
        }
    } pokus;
    pokus.okno = okno;
    okno->lblInfo->installEventFilter(&pokus);
    okno->cmdImport->click();
    EXPECT_GT(pokus.pokusy, 0);
    EXPECT_TRUE(pokus.zostalo);
    EXPECT_EQ(env.messages.lastText(), "Ukončený import údajov");
    EXPECT_TRUE(okno->isUnloaded());
    EXPECT_EQ(okno->txtPZ->text(), "7");
    EXPECT_EQ(okno->txtID->text(), "7");
    EXPECT_EQ(prevadzky().size(), 4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// More rows than the bar's range: whenever the redraws fell, the bar ends full (after the last
// step, the lists' sort keys and search texts) and the counters show every row of the file.
TEST_P(ImportZOTest, ALongFileEndsWithTheBarFull) {
    QList<Riadok> riadky;
    for (int i = 0; i < 33000; ++i)
        riadky.append({QByteArray::number(10000000 + i / 1000), "Firma", "", "", "x", "Obec",
                       "Ulica", "B000001"});
    const QString dlhy = dir_.filePath("dlhy.dbf");
    zapisSubor(dlhy, riadky);
    testing_support::AppEnv env;
    PouzPrava = "S";
    auto* okno = new frmIMPORTfast();
    okno->load();
    okno->show();
    okno->Option1->setChecked(true);
    env.messages.answer(platform::ui::MsgResult::Yes);
    env.messages.answerFile(dlhy);
    okno->cmdImport->click();
    EXPECT_EQ(env.messages.lastText(), QString::fromUtf8("Ukončený import údajov"));
    EXPECT_EQ(okno->txtPZ->text(), "33000");
    EXPECT_EQ(okno->txtID->text(), "33000");
    EXPECT_GT(okno->prgImport->maximum(), 0);
    EXPECT_EQ(okno->prgImport->value(), okno->prgImport->maximum());
    EXPECT_EQ(vypis("SELECT COUNT(*) FROM PREV"), QStringList({"33"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The import runs beside the window, not on its thread: while it waits for a register that
// another workstation holds, the window thread goes on handling its events (here the one that
// lets the register go). Its last step, the lists' sort keys and search texts, is a step of the
// import's own progress, its bar ending full.
TEST_P(ImportZOTest, TheWindowGoesOnWhileTheImportRunsAndNamesItsLastStep) {
    testing_support::AppEnv env;
    PouzPrava = "S";
    auto* okno = new frmIMPORTfast();
    okno->load();
    okno->show();
    okno->Option1->setChecked(true);
    env.messages.answer(platform::ui::MsgResult::Yes);
    env.messages.answerFile(subor_);

    auto druha = db_->connect();
    druha->begin();
    if (GetParam() == platform::db::Provider::PostgreSQL)
        druha->execute(QStringLiteral("LOCK TABLE PODN IN ACCESS EXCLUSIVE MODE"));
    else
        druha->execute(QStringLiteral("UPDATE PODN SET FIRMA = FIRMA WHERE 1 = 0"));
    bool uvolnene = false;
    QTimer::singleShot(0, okno, [&] {
        uvolnene = true;
        druha->commit();
    });
    okno->cmdImport->click();
    EXPECT_TRUE(uvolnene);
    EXPECT_EQ(env.messages.lastText(), QString::fromUtf8("Ukončený import údajov"));
    EXPECT_EQ(okno->prgImport->value(), okno->prgImport->maximum());
    EXPECT_EQ(vypis("SELECT COUNT(*) FROM PODN_ZMENY"), QStringList({"0"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The steps an import tells, in order, the last one the lists' sort keys and search texts with
// its rows on the bar up to all of them.
TEST_P(ImportZOTest, TheLastStepIsTheListsRowsOnTheBar) {
    struct Zaznam : PriebehImportu {
        QStringList kroky;
        qint64 hotovo = -1, celkom = -1;
        void Krok(const QString& info) override { kroky << info; }
        void Pruh(qint64 h, qint64 c) override {
            EXPECT_GE(h, hotovo);
            hotovo = h;
            celkom = c;
        }
    } z;
    importzo::Importuj(*ConnGlob, subor_, Sposob::Nahradit, "|", z);
    ASSERT_GE(z.kroky.size(), 2);
    EXPECT_EQ(z.kroky.at(z.kroky.size() - 2),
              QString::fromUtf8("Aktualizácia zoznamov a vyhľadávania..."));
    EXPECT_EQ(z.kroky.back(), QString::fromUtf8("Zápis do databázy..."));
    EXPECT_GT(z.celkom, 0);
    EXPECT_EQ(z.hotovo, z.celkom);
}

OZAR_ON_BOTH_ENGINES(ImportZOTest);

// The bar while rows are handled and at the end of a step, whatever the redraws saw.
TEST(ImportPriebeh, TheBarFollowsTheCounterBelowItsCapAndEndsFull) {
    testing_support::AppEnv env;
    QWidget okno;
    auto* info = new QLabel(&okno);
    auto* pocet = new QLabel(&okno);
    auto* id = new QLabel(&okno);
    auto* bar = new QProgressBar(&okno);
    const struct {
        int riadky, maximum, pocasBehu, naKonci;
    } pripady[] = {
        {7, 7, 7, 7},
        {32699, 32699, 32699, 32699},
        {32700, 32700, 32699, 32700},
        {200000, 32700, 32699, 32700},
        {0, 1, 0, 0},  // no row: an empty bar, never a busy one
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.riadky);
        ZobrazeniePriebehu priebeh(info, pocet, id, bar);
        priebeh.PocetZaznamov(p.riadky);
        for (int n = 1; n <= p.riadky; ++n) priebeh.Zaznam(n);
        EXPECT_EQ(bar->maximum(), p.maximum);
        priebeh.Obnov();
        EXPECT_EQ(bar->value(), p.pocasBehu);
        priebeh.KoniecKroku();
        EXPECT_EQ(bar->value(), p.naKonci);
        EXPECT_EQ(pocet->text(), QString::number(p.riadky));
        EXPECT_EQ(id->text(), QString::number(p.riadky));
    }
}

// The main window's two menu items open the import windows modal.
TEST(ImportOkna, TheMenuOpensBothImportWindows) {
    testing_support::AppEnv env;
    RegistrujOknaImportu();
    QStringList otvorene;
    const auto zatvor = [&] {
        QTimer::singleShot(0, [&] {
            for (const char* meno : {"frmIMPORTfast", "frmIMPORT_ORIG"}) {
                if (auto* okno = qobject_cast<platform::ui::Form*>(
                        platform::ui::FormRegistry::find(QString::fromLatin1(meno)))) {
                    otvorene << QString::fromLatin1(meno) + (okno->isModal() ? " modal" : "");
                    okno->unload();
                }
            }
        });
    };
    zatvor();
    OtvorImportZoZivnostenskehoUradu(nullptr);
    zatvor();
    OtvorImportPovodnejDatabazy(nullptr);
    EXPECT_EQ(otvorene, QStringList({"frmIMPORTfast modal", "frmIMPORT_ORIG modal"}));
    EXPECT_TRUE(env.messages.boxes.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ImportZONazov, TheChosenFileIsTheFileRead) {
    using importzo::Nazov;
    const struct {
        const char* subor;
        Nazov nazov;
    } pripady[] = {
        {"/data/zo.dbf", Nazov::Platny},      {"/data/ZO.DBF", Nazov::Platny},
        {"/data/ž o'u.Dbf", Nazov::Platny},   {"/data/zo.dbf.bak", Nazov::NeplatnySubor},
        {"/data/.dbf", Nazov::NeplatnySubor}, {"/data/zo", Nazov::NeplatnySubor},
        {"zo.dbf", Nazov::NeplatnyAdresar},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(importzo::OverNazov(QString::fromUtf8(p.subor)), p.nazov) << p.subor;
}

}  // namespace
