// ozar-bench: measures the register's main work against the bare database engines.
//   ozar-bench [--n N] [--runs R] [--seed S] [--data DIR] [--pg CONNINFO] [--scale]
//              [--out FILE] [--ozar PROGRAM --window PROGRAM --probe DIR [--display :N]]
//              [--only TEXT[|TEXT...]]
//   ozar-bench --write-zo FILE [--zo-rows R] | --write-legacy DIR [--n N]   (the imports' files)
//   ozar-bench --run-legacy-import DIR --provider SQLite|PostgreSQL --register PATH
//              (one legacy import, then "<seconds> <peak MB>": the benchmark's own child)
// The SQLite registers are generated once into DIR and reused; a PostgreSQL register is a
// database of its own on the server that CONNINFO names. bench.sh builds and runs it.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QCollator>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <numeric>

#include "bench/DbfData.h"
#include "bench/DlhaPraca.h"
#include "bench/Generator.h"
#include "bench/Holy.h"
#include "bench/Meranie.h"
#include "core/catalogue/Tabulky.h"
#include "core/catalogue/VerziaSchemy.h"
#include "core/lists/Zoznamy.h"
#include "core/resources/Zdroje.h"
#include "core/services/Globals.h"
#include "editing/establishment/Prevadzka.h"
#include "import/ImportOrig.h"
#include "import/ImportZO.h"
#include "lists/common/ZoznamZaznamov.h"
#include "lists/export/ExportDatabazy.h"
#include "lists/filter/KriteriaFiltra.h"
#include "lists/overview/Prevadzky.h"
#include "lists/prints/TlacZoznamu.h"
#include "lists/register/Subjekty.h"
#include "platform/db/AppError.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportPainter.h"
#include "platform/ui/Application.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MessageService.h"

extern char** environ;

using namespace bench;
using platform::db::Connection;
using platform::db::Provider;
using platform::db::Rowset;
using platform::ui::FlexGrid;
using platform::ui::RowMarker;

namespace {

struct Volby {
    int n = 100000;
    int behov = 5;
    quint64 seed = 1;
    QString data;  // empty: bench-data in the build directory that holds this program
    QString pg;
    bool skala = false;
    QString vystup;
    QString ozar, okno, sonda;
    QStringList len;               // only the scenarios whose name holds one of these texts ("a|b")
    QString suborZO, adresarOrig;  // write the import files and end
    int riadkovZO = 200000;
    QString importOrig;  // run the legacy import of this directory into --register and end
    Provider provider = Provider::SQLite;
    QString register_;
    QString displej;  // the start-up under this X display (a real one); "" offscreen
};

const char* const kPomoc =
    "usage: ozar-bench [OPTION]...\n"
    "Measures the register's main work through the program's own code and the same SQL through\n"
    "the bare engines (bench.sh builds it and runs it with the usual options).\n"
    "\n"
    "  --n N            entities of the generated register (default 100000)\n"
    "  --runs R         measured runs per scenario (default 5)\n"
    "  --seed S         seed of the generated register (default 1)\n"
    "  --data DIR       where the SQLite registers are generated once and reused\n"
    "                   (default: bench-data in the build directory)\n"
    "  --pg CONNINFO    also on this PostgreSQL server (a schema of its own per register)\n"
    "  --scale          the list and filter scenarios also at N = 10000, 100000 and 300000\n"
    "  --only TEXT      only the scenarios whose name holds TEXT\n"
    "  --out FILE       also write the results table into FILE\n"
    "  --ozar PROGRAM --window PROGRAM --probe DIR\n"
    "                   also measure the start-up to the login window\n"
    "  --write-zo FILE [--zo-rows R]\n"
    "                   write a trade licensing office file of R rows (default 200000) and end\n"
    "  --write-legacy DIR [--n N]\n"
    "                   write a legacy DBF directory of N entities and end\n"
    "  --help           print this help and end\n";

void vypis(const QString& text) {
    std::fprintf(stdout, "%s\n", qPrintable(text));
    std::fflush(stdout);
}

// A box that the program would show ends the run: nobody is there to answer it.
class SpravyAkoChyby : public platform::ui::MessageService {
public:
    platform::ui::MsgResult message(const QString& text, platform::ui::MsgIcon,
                                    platform::ui::MsgButtons) override {
        throw std::runtime_error("the program showed a message: " + text.toStdString());
    }
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override {
        throw std::runtime_error("the program asked for a file");
    }
    QString saveFile(QWidget*, const QString&, const QString&, const QString&) override {
        throw std::runtime_error("the program asked for a file");
    }
    void showHelp(QWidget*, const QString&, const QString&) override {}
};

// ---- registers -------------------------------------------------------------------------

struct Register {
    Provider provider;
    QString cesta;           // file or conninfo
    double generovanie = 0;  // seconds, 0 when reused
    Pocty pocty;
    int zVerzie = 0;          // a reused register of an older version: that version
    double aktualizacia = 0;  // and the seconds its upgrade took
};

// A register generated by an older program is brought to this one's version, as the first
// login after an installation does.
void Aktualizuj(Register& r) {
    auto spojenie = Connection::open(r.provider, r.cesta);
    const int verzia = verzia_schemy::Verzia(*spojenie);
    if (verzia >= verzia_schemy::kAktualna) return;
    QElapsedTimer t;
    t.start();
    verzia_schemy::Aktualizuj(*spojenie);
    r.zVerzie = verzia;
    r.aktualizacia = t.nsecsElapsed() / 1e9;
}

Register SQLiteRegister(const Volby& v, int n) {
    QDir().mkpath(v.data);
    Register r;
    r.provider = Provider::SQLite;
    r.cesta = QDir(v.data).absoluteFilePath(QStringLiteral("register-%1-%2.db").arg(n).arg(v.seed));
    if (QFileInfo::exists(r.cesta)) {
        Aktualizuj(r);
        return r;
    }
    const QString docasny = r.cesta + QStringLiteral(".tmp");
    QFile::remove(docasny);
    QFile::remove(docasny + QStringLiteral("-wal"));
    QFile::remove(docasny + QStringLiteral("-shm"));
    {
        QFile f(docasny);
        if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot create the register");
    }
    {
        auto spojenie = Connection::open(Provider::SQLite, docasny);
        spojenie->executeScript(SchemaDatabazy(false));
        QElapsedTimer t;
        t.start();
        r.pocty = GenerujRegister(*spojenie, n, v.seed);
        r.generovanie = t.nsecsElapsed() / 1e9;
        spojenie->query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    QFile::remove(docasny + QStringLiteral("-wal"));
    QFile::remove(docasny + QStringLiteral("-shm"));
    if (!QFile::rename(docasny, r.cesta)) throw std::runtime_error("cannot rename the register");
    return r;
}

// conninfo with another database (libpq takes the last of a repeated keyword).
QString NaDatabazu(const QString& conninfo, const QString& databaza) {
    return conninfo + QStringLiteral(" dbname=") + databaza;
}

bool DatabazaExistuje(Connection& admin, const QString& databaza) {
    return !admin.query(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {databaza})
                .isEmpty();
}

// A PostgreSQL register is a database of its own on the server, so that the imports can start
// each run from a copy of it (CREATE DATABASE ... TEMPLATE).
Register PostgresRegister(const Volby& v, int n) {
    const QString databaza = QStringLiteral("ozar_bench_%1_%2").arg(n).arg(v.seed);
    Register r;
    r.provider = Provider::PostgreSQL;
    r.cesta = NaDatabazu(v.pg, databaza);
    auto admin = Connection::open(Provider::PostgreSQL, v.pg);
    if (DatabazaExistuje(*admin, databaza)) {
        Aktualizuj(r);
        return r;
    }
    const QString docasna = databaza + QStringLiteral("_tmp");
    admin->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(docasna));
    admin->execute(QStringLiteral("CREATE DATABASE %1").arg(docasna));
    {
        auto spojenie = Connection::open(Provider::PostgreSQL, NaDatabazu(v.pg, docasna));
        spojenie->executeScript(SchemaDatabazy(true));
        QElapsedTimer t;
        t.start();
        r.pocty = GenerujRegister(*spojenie, n, v.seed);
        r.generovanie = t.nsecsElapsed() / 1e9;
        spojenie->execute(QStringLiteral("VACUUM ANALYZE"));
    }
    admin->execute(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(docasna, databaza));
    return r;
}

// ---- the detail reads as the detail panels run them --------------------------------------

const QString kDetailPodn = QStringLiteral(
    "SELECT ICO, FIRMA, FULICA, FOBEC, PSC, TELEFON, STAV, POZN, VLASTNY, PRIEZ, MENO, TITUL, "
    "OBEC, ULICA FROM PODN WHERE IDPODN = ?");
const QString kDetailPrev = QStringLiteral(
    "SELECT NAZOV, ULICA, OBEC, PSC, STAV, VLASTNY FROM PREV WHERE IDPODN = ? "
    "ORDER BY PREV.KOD_PREV");

// A plain model over the same texts: what any table view costs.
class HolyModel : public QAbstractTableModel {
public:
    std::vector<QStringList> riadky;
    int stlpce = 0;
    int rowCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : static_cast<int>(riadky.size());
    }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : stlpce; }
    QVariant data(const QModelIndex& i, int role) const override {
        return role == Qt::DisplayRole ? QVariant(riadky[i.row()].value(i.column())) : QVariant();
    }
    void nastav(std::vector<QStringList> r, int s) {
        beginResetModel();
        riadky = std::move(r);
        stlpce = s;
        endResetModel();
    }
};

std::vector<QStringList> TextyRiadkov(const Rowset& rs) {
    std::vector<QStringList> riadky;
    riadky.reserve(rs.recordCount());
    for (const auto& r : rs.rows()) {
        QStringList bunky{QString(), QString()};
        for (const QVariant& v : r) bunky << v.toString();
        riadky.push_back(std::move(bunky));
    }
    return riadky;
}

// ---- start-up --------------------------------------------------------------------------

// CPU seconds (user + system) of one run of a program until its window shows.
double CpuSpustenia(const QString& program, const QString& okno, const Volby& v,
                    const QString& register_) {
    QTemporaryDir domov;
    QDir(domov.path()).mkpath(QStringLiteral("config/Ozar"));
    QDir(domov.path()).mkpath(QStringLiteral("data"));
    QDir(domov.path()).mkpath(QStringLiteral("run"));
    QFile::setPermissions(domov.path() + QStringLiteral("/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        QFile ini(domov.path() + QStringLiteral("/config/Ozar/Ozar.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(("[DATABAZA]\nPROVIDER=SQLite\nPATH=" + register_.toUtf8() + "\n"));
    }
    QStringList prostredie;
    for (char** e = environ; *e; ++e) {
        const QString s = QString::fromLocal8Bit(*e);
        if (!s.startsWith(QLatin1String("HOME=")) && !s.startsWith(QLatin1String("XDG_")) &&
            !s.startsWith(QLatin1String("QT_")) && !s.startsWith(QLatin1String("DISPLAY=")))
            prostredie << s;
    }
    if (!v.displej.isEmpty()) prostredie << QStringLiteral("DISPLAY=") + v.displej;
    prostredie << QStringLiteral("HOME=") + domov.path()
               << QStringLiteral("XDG_CONFIG_HOME=") + domov.path() + QStringLiteral("/config")
               << QStringLiteral("XDG_DATA_HOME=") + domov.path() + QStringLiteral("/data")
               << QStringLiteral("XDG_RUNTIME_DIR=") + domov.path() + QStringLiteral("/run")
               << (v.displej.isEmpty() ? QStringLiteral("QT_QPA_PLATFORM=offscreen")
                                       : QStringLiteral("QT_QPA_PLATFORM=xcb"))
               << QStringLiteral("QT_PLUGIN_PATH=") + v.sonda
               << QStringLiteral("QT_QPA_GENERIC_PLUGINS=ozarbenchprobe")
               << QStringLiteral("OZAR_BENCH_WINDOW=") + okno;
    std::vector<QByteArray> drz;
    std::vector<char*> envp;
    for (const QString& s : prostredie) drz.push_back(s.toLocal8Bit());
    for (QByteArray& b : drz) envp.push_back(b.data());
    envp.push_back(nullptr);
    QByteArray cesta = QFile::encodeName(program);
    char* argv[] = {cesta.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, cesta.constData(), nullptr, nullptr, argv, envp.data()) != 0)
        throw std::runtime_error("cannot start " + program.toStdString());
    int status = 0;
    struct rusage ru {};
    wait4(pid, &status, 0, &ru);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program.toStdString() + " did not show its window");
    return ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec +
           ru.ru_stime.tv_usec / 1e6;
}

// ---- the scenarios ---------------------------------------------------------------------

struct Scenar {
    QString nazov;
    bool skalovany = false;  // also run at every N of --scale
    std::function<void()> projekt;
    std::function<void()> holy;      // may be empty
    std::function<void()> priprava;  // before every run, not measured
    QString poznamka;
    int behov = 0;  // 0: the common number; else this many, without the uncounted first run
    std::function<QString(double median)> doplnok = {};  // more note, from the measured median
};

// The list window's rows for a query: OtvorRS with the row limit and the count.
Rowset OtvorZoznam(const zoznamy::Dotaz& d) {
    Rowset rs;
    OtvorRS(d.telo, d.hodnoty, nullptr, rs, nullptr, d.pocet, d.prechod, d.prechodHodnoty,
            d.pocetPoCastiach, d.kluceNajprv);
    if (!rs.isOpen()) throw std::runtime_error("the list did not open");
    return rs;
}

// The list as a clerk with the default setting gets it: the first rows without the count.
Rowset OtvorZoznamBezPoctu(const zoznamy::Dotaz& d) {
    CelPocet = false;
    Rowset rs = OtvorZoznam(d);
    CelPocet = true;
    return rs;
}

zoznamy::Filter FilterNa(const char* box, const QString& text) {
    filter::KriteriaFiltra k;
    k.texty[filter::IndexKriteria(QString::fromLatin1(box))] = text;
    k.bezDiakritiky = true;
    return filter::VytvorFilter(k, conn());
}

void SpustiScenare(const Volby& v, const Register& reg, int n, bool len_skalovane,
                   std::vector<Vysledok>& vysledky) {
    const QString motor = platform::db::providerName(reg.provider);
    ConnGlob = Connection::open(reg.provider, reg.cesta);
    std::unique_ptr<HolyMotor> holy = reg.provider == Provider::SQLite
                                          ? HolyMotor::sqlite(reg.cesta)
                                          : HolyMotor::postgres(reg.cesta);
    std::unique_ptr<HolyMotor> holyBezRozsireni =
        reg.provider == Provider::SQLite ? HolyMotor::sqlite(reg.cesta, false) : nullptr;
    PocetTab = 1000;
    CelPocet = true;
    ZobrazCas = false;
    zoznamy::VymazFilter();

    // The statements OtvorRS runs: the count and the rows in one, or in two.
    const auto holyZoznamNa = [&](HolyMotor& h, const zoznamy::Dotaz& d) {
        if (!d.prechod.isEmpty() &&
            h.dotaz(zoznamy::DotazSLimitom(d.prechod, PocetTab + 1), d.prechodHodnoty) > PocetTab) {
            h.dotaz(d.pocet, d.hodnoty);
            return;
        }
        if (const QString spolu = zoznamy::DotazSPoctom(d.telo, d.hodnoty, PocetTab, d.kluceNajprv);
            !spolu.isEmpty()) {
            h.dotaz(spolu, d.hodnoty);
            return;
        }
        h.dotaz(d.pocet.isEmpty() ? zoznamy::DotazPocet(d.telo) : d.pocet, d.hodnoty);
        h.dotaz(zoznamy::DotazSLimitom(d.telo, PocetTab, d.kluceNajprv), d.hodnoty);
    };
    const auto holyZoznam = [&](const zoznamy::Dotaz& d) { holyZoznamNa(*holy, d); };
    // Without the count: the rows along the key index first where the list offers them.
    const auto holyBezPoctu = [&](const zoznamy::Dotaz& d) {
        if (!d.prechod.isEmpty() && holy->dotaz(zoznamy::DotazSLimitom(d.prechod, PocetTab + 1),
                                                d.prechodHodnoty) > PocetTab)
            return;
        holy->dotaz(zoznamy::DotazSLimitom(d.telo, PocetTab + 1, d.kluceNajprv), d.hodnoty);
    };
    // A clerk's first list after login: a new connection (the program's own, with everything
    // it sets up; the bare engine's with the same settings) and its first query.
    std::unique_ptr<HolyMotor> holyStudeny;
    const auto novyHoly = [&] {
        return reg.provider == Provider::SQLite ? HolyMotor::sqlite(reg.cesta)
                                                : HolyMotor::postgres(reg.cesta);
    };
    const auto zavriSpojenia = [&] {
        ConnGlob.reset();
        holyStudeny.reset();
    };
    std::vector<Scenar> scenare;
    const auto pridaj = [&](const QString& nazov, bool skalovany, std::function<void()> projekt,
                            std::function<void()> holy_, std::function<void()> priprava = {},
                            const QString& poznamka = {}, int behov = 0) {
        scenare.push_back(Scenar{nazov, skalovany, std::move(projekt), std::move(holy_),
                                 std::move(priprava), poznamka, behov});
    };

    // A list as the first one after login: a new connection on both sides, then the list.
    const auto pridajStudeny = [&](const QString& nazov, const zoznamy::Dotaz& dotaz) {
        pridaj(
            nazov, true,
            [&, d = &dotaz] {
                ConnGlob = Connection::open(reg.provider, reg.cesta);
                OtvorZoznam(*d);
            },
            [&, d = &dotaz] {
                holyStudeny = novyHoly();
                holyZoznamNa(*holyStudeny, *d);
            },
            zavriSpojenia, QStringLiteral("a connection's first query"));
    };

    // ---- the lists, through the windows' own query builders and OtvorRS
    const zoznamy::Dotaz register_ = subjekty::DotazZoznamu(zoznamy::Filter{});
    pridaj(
        QStringLiteral("register opened: count + 1 000 rows in Slovak order"), true,
        [&] { OtvorZoznam(register_); }, [&] { holyZoznam(register_); });

    pridajStudeny(QStringLiteral("register opened cold: new connection, count + 1 000 rows"),
                  register_);

    const zoznamy::Dotaz ulica =
        subjekty::DotazZoznamu(FilterNa("txtfields_1", QStringLiteral("sturova")));
    pridaj(
        QStringLiteral("register filtered on an establishment's street, accent-insensitive"), true,
        [&] { OtvorZoznam(ulica); }, [&] { holyZoznam(ulica); }, {},
        QStringLiteral("\"sturova\" finds Štúrova"));

    const zoznamy::Dotaz meno =
        subjekty::DotazZoznamu(FilterNa("txtPodn_1", QStringLiteral("kovac")));
    pridaj(
        QStringLiteral("register filtered on the business name, accent-insensitive"), true,
        [&] { OtvorZoznam(meno); }, [&] { holyZoznam(meno); }, {},
        QStringLiteral("\"kovac\" finds Kováč"));
    pridaj(
        QStringLiteral("register filtered on the business name, 1 000 rows without the count"),
        true, [&] { OtvorZoznamBezPoctu(meno); }, [&] { holyBezPoctu(meno); }, {},
        QStringLiteral("the default setting"));

    const zoznamy::Dotaz prehlad = prevadzky::DotazZoznamu(zoznamy::Filter{});
    pridaj(
        QStringLiteral("overview opened: count + 1 000 rows by street"), true,
        [&] { OtvorZoznam(prehlad); }, [&] { holyZoznam(prehlad); });
    pridajStudeny(QStringLiteral("overview opened cold: new connection, count + 1 000 rows"),
                  prehlad);

    const zoznamy::Dotaz predmet =
        prevadzky::DotazZoznamu(FilterNa("txtPodn_12", QStringLiteral("udrzba motorovych")));
    pridaj(
        QStringLiteral("overview filtered on the activities text, accent-insensitive"), true,
        [&] { OtvorZoznam(predmet); }, [&] { holyZoznam(predmet); });
    pridaj(
        QStringLiteral("overview filtered on the activities text, 1 000 rows without the count"),
        true, [&] { OtvorZoznamBezPoctu(predmet); }, [&] { holyBezPoctu(predmet); }, {},
        QStringLiteral("the default setting"));
    pridaj(
        QStringLiteral("register filtered on an establishment's street, 1 000 rows without the "
                       "count"),
        true, [&] { OtvorZoznamBezPoctu(ulica); }, [&] { holyBezPoctu(ulica); }, {},
        QStringLiteral("the default setting"));

    filter::KriteriaFiltra aktivne;
    aktivne.zruseny = false;
    const zoznamy::Dotaz sirokyR =
        subjekty::DotazZoznamu(filter::VytvorFilter(aktivne, conn()));
    pridaj(
        QStringLiteral("register with active entities only (broad condition)"), false,
        [&] { OtvorZoznam(sirokyR); }, [&] { holyZoznam(sirokyR); });
    filter::KriteriaFiltra aktivneP;
    aktivneP.zrusenaP = false;
    const zoznamy::Dotaz sirokyP =
        prevadzky::DotazZoznamu(filter::VytvorFilter(aktivneP, conn()));
    pridaj(
        QStringLiteral("overview with active establishments only (broad condition)"), false,
        [&] { OtvorZoznam(sirokyP); }, [&] { holyZoznam(sirokyP); });

    std::vector<int> idcka;
    {
        Nahoda r(7);
        for (int i = 0; i < 100; ++i) idcka.push_back(1 + r.pod(n));
    }
    pridaj(
        QStringLiteral("detail panel read by id (100 entities)"), false,
        [&] {
            for (int id : idcka) {
                subjekty::CitajSubjekt(conn(), id);
                subjekty::CitajPrevadzky(conn(), id);
            }
        },
        [&] {
            for (int id : idcka) {
                holy->dotaz(kDetailPodn, {id});
                holy->dotaz(kDetailPrev, {id});
            }
        },
        {}, QStringLiteral("bare: the equivalent two statements"));

    // ---- the grid: every entity up to 100 000 rows, read once
    const int riadkovMriezky = std::min(n, 100000);
    Rowset vsetky;
    FlexGrid mriezka;
    QLabel lblStlpec;
    QLineEdit txtKriterium;
    zoznamy::ZoznamZaznamov zoznam(&mriezka, &lblStlpec, &txtKriterium, {});
    QTableView holyView;
    HolyModel holyModel;
    holyView.setModel(&holyModel);
    if (!len_skalovane) {
        vsetky = conn().query(QStringLiteral("SELECT ") + subjekty::kStlpce +
                              QStringLiteral(" FROM PODN ORDER BY PODN.IDPODN LIMIT ") +
                              QString::number(riadkovMriezky));
        mriezka.resize(800, 600);
        holyView.resize(800, 600);
        mriezka.show();
        holyView.show();
    }
    const QString riadkovText = QLocale(QLocale::English).toString(riadkovMriezky);
    pridaj(
        QStringLiteral("grid filled with %1 rows").arg(riadkovText), false,
        [&] {
            zoznam.NastavPrimFlex(vsetky);
            QCoreApplication::processEvents();
        },
        [&] {
            holyModel.nastav(TextyRiadkov(vsetky), vsetky.fieldCount() + 2);
            QCoreApplication::processEvents();
        },
        {}, QStringLiteral("bare: a plain model in a table view"));

    QCollator c{QLocale(QLocale::Slovak, QLocale::Slovakia)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    const std::vector<QStringList> textyMriezky = TextyRiadkov(vsetky);
    const int stlpecFirmy = 2 + vsetky.fieldIndex(QStringLiteral("FIRMA"));
    pridaj(
        QStringLiteral("column sort of %1 rows").arg(riadkovText), false,
        [&] { zoznam.ZoradStlpec(stlpecFirmy, false); },
        [&] {
            const auto& r = textyMriezky;
            std::vector<QCollatorSortKey> kluce;
            kluce.reserve(r.size());
            for (const QStringList& riadok : r) kluce.push_back(c.sortKey(riadok.at(stlpecFirmy)));
            std::vector<int> poradie(r.size());
            std::iota(poradie.begin(), poradie.end(), 0);
            std::stable_sort(poradie.begin(), poradie.end(),
                             [&](int a, int b) { return kluce[a].compare(kluce[b]) < 0; });
        },
        [&] { zoznam.NastavPrimFlex(vsetky); },
        QStringLiteral("bare: one collation key per row, then sort"));

    // ---- the export of every establishment
    QTemporaryDir pracovny;
    const QString cielExportu = pracovny.filePath(QStringLiteral("export.db"));
    const auto zmazExport = [&] {
        for (const QString& f : QDir(pracovny.path()).entryList(QDir::Files))
            if (f.startsWith(QLatin1String("export"))) QFile::remove(pracovny.filePath(f));
    };
    {
        static const char* const stlpce[][2] = {
            {"ICO", "PODN.ICO"},      {"PODN_SUB", "PODN.FIRMA"}, {"F_ULICA", "PODN.FULICA"},
            {"F_OBEC", "PODN.FOBEC"}, {"F_PSC", "PODN.PSC"},      {"P_NAZOV", "PREV.NAZOV"},
            {"P_OBEC", "PREV.OBEC"},  {"P_ULICA", "PREV.ULICA"},  {"P_PSC", "PREV.PSC"}};
        QStringList ciele{QStringLiteral("PC")}, zdroje, znacky{QStringLiteral("?")};
        for (const auto& s : stlpce) {
            ciele << QString::fromLatin1(s[0]);
            zdroje << QString::fromLatin1(s[1]);
            znacky << QStringLiteral("?");
        }
        const QString select = QStringLiteral("SELECT ") + zdroje.join(QStringLiteral(", ")) +
                               QStringLiteral(
                                   " FROM PREV LEFT JOIN PODN ON PODN.IDPODN = "
                                   "PREV.IDPODN ORDER BY PREV.IDPREV");
        const QString vlozenie = QStringLiteral("INSERT INTO PREVADZKY (") +
                                 ciele.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                 znacky.join(QStringLiteral(", ")) + QLatin1Char(')');
        pridaj(
            QStringLiteral("export of every establishment into a new file"), false,
            [&] {
                const auto r = exportdb::Exportuj(conn(), exportdb::Tabulka::Prevadzky,
                                                  zoznamy::Filter{}, cielExportu, {}, {});
                if (r.zapisane == 0) throw std::runtime_error("the export wrote nothing");
            },
            [&, select, vlozenie] {
                holy->exportuj(select, exportdb::VytvorenieTabulky(exportdb::Tabulka::Prevadzky),
                               vlozenie, cielExportu);
            },
            zmazExport,
            reg.provider == Provider::SQLite
                ? QStringLiteral("bare: INSERT ... SELECT into the attached file")
                : QStringLiteral("bare: libpq rows into the file through sqlite3"));
    }

    // ---- the print of every entity
    {
        TlacoveVolby volby;
        volby.TlacZos = true;
        volby.Triedenie = tlac::PredvolenaPoloha(ZdrojTlace::Evidencia);
        const auto dotaz = tlac::DotazPreTlac(ZdrojTlace::Evidencia, volby);
        const Zostava zostava = tlac::ZostavaPre(ZdrojTlace::Evidencia, volby);
        const auto priprav = [&, dotaz, zostava, volby] {
            auto layout = tlac::PripravTlac(conn(), zostava, dotaz.sql, dotaz.hodnoty, volby,
                                            QStringLiteral("Mestský úrad"), QDate(2026, 1, 1));
            if (!layout) throw std::runtime_error("the print has no row");
            return layout;
        };
        const int behovTlace = std::min(v.behov, 2);
        pridaj(
            QStringLiteral("print of every entity: first preview page"), false,
            [&, priprav] {
                auto layout = priprav();
                QImage strana(794, 1123, QImage::Format_ARGB32_Premultiplied);
                strana.fill(Qt::white);
                QPainter p(&strana);
                platform::report::ReportPainter rp(p);
                rp.beginPage(96, layout->pageSetup());
                rp.paint(layout->page(0));
            },
            [&, dotaz] { holy->dotaz(dotaz.sql, dotaz.hodnoty); }, {},
            QStringLiteral("bare: the print's query alone"), behovTlace);
        pridaj(
            QStringLiteral("print of every entity: whole PDF"), false,
            [&, priprav] {
                auto layout = priprav();
                platform::report::writePdf(*layout, pracovny.filePath(QStringLiteral("tlac.pdf")));
            },
            [&, dotaz] { holy->dotaz(dotaz.sql, dotaz.hodnoty); }, {},
            QStringLiteral("bare: the print's query alone"), behovTlace);
        // Qt's PDF engine alone: the pages of a finished layout written out.
        auto hotovy = std::make_shared<std::unique_ptr<platform::report::Layout>>();
        pridaj(
            QStringLiteral("print of every entity: PDF of the laid-out pages"), false,
            [&, hotovy] {
                platform::report::writePdf(**hotovy, pracovny.filePath(QStringLiteral("tlac.pdf")));
            },
            {},
            [priprav, hotovy] {
                if (!*hotovy) *hotovy = priprav();
            },
            QString(), behovTlace);
        scenare.back().doplnok = [hotovy](double median) {
            const int strany = *hotovy ? (*hotovy)->pageCount() : 0;
            const QString text = QStringLiteral("%1 pages, %2 pages/s")
                                     .arg(strany)
                                     .arg(median > 0 ? strany / median : 0, 0, 'f', 0);
            hotovy->reset();
            return text;
        };
    }

    // ---- a new establishment saved with the next own "B" code (rolled back after each run)
    {
        prevadzka::Udaje udaje;
        udaje.polia[prevadzka::kPocetPoli - 1] = QString();
        udaje.predmet = QStringLiteral("maloobchod s potravinami");
        pridaj(
            QStringLiteral("establishment saved with a new \"B\" code"), false,
            [&, udaje] {
                platform::db::Transaction t(conn());
                const auto u = prevadzka::Vloz(conn(), 1, udaje, QStringLiteral("Benchmark"),
                                               QDate(2026, 1, 1));
                if (u.vysledok != prevadzka::Vysledok::Ulozene)
                    throw std::runtime_error("the establishment was not saved");
            },
            [&] {
                holy->prikaz(QStringLiteral("BEGIN"));
                // The program's reads down the code index, one batch for each letter.
                for (const char* p : {"B", "b"})
                    holy->dotaz(QStringLiteral("SELECT KOD_PREV FROM PREV WHERE KOD_PREV >= ? "
                                               "AND KOD_PREV <= ? ORDER BY KOD_PREV DESC "
                                               "LIMIT 20 OFFSET 0"),
                                {QLatin1String(p) + QStringLiteral("000000"),
                                 QLatin1String(p) + QStringLiteral("999999")});
                holy->dotaz(
                    QStringLiteral("INSERT INTO PREV (IDPODN, KOD_PREV, PREDMET, STAV) "
                                   "VALUES (1, 'B999998', 'maloobchod', '1')"));
                holy->prikaz(QStringLiteral("ROLLBACK"));
            },
            {}, QStringLiteral("bare: the same code reads and the insert"));
    }

    // ---- the engine alone: the register's collation and JETLIKE against the built-ins
    if (reg.provider == Provider::SQLite) {
        pridaj(
            QStringLiteral("engine: ORDER BY COLLATE SK (all entities)"), false,
            [&] {
                holy->dotaz(QStringLiteral("SELECT FIRMA FROM PODN ORDER BY FIRMA COLLATE SK"));
            },
            [&] {
                holyBezRozsireni->dotaz(QStringLiteral("SELECT FIRMA FROM PODN ORDER BY FIRMA"));
            },
            {}, QStringLiteral("both bare; against the binary order"));
    }
    pridaj(
        QStringLiteral("engine: JETLIKE on the activities text"), false,
        [&] {
            holy->dotaz(QStringLiteral(
                "SELECT COUNT(*) FROM PREV WHERE JETLIKE(PREDMET, '%oprava%vozidiel%')"));
        },
        [&] {
            (holyBezRozsireni ? holyBezRozsireni.get() : holy.get())
                ->dotaz(reg.provider == Provider::SQLite
                            ? QStringLiteral("SELECT COUNT(*) FROM PREV WHERE PREDMET LIKE "
                                             "'%oprava%vozidiel%'")
                            : QStringLiteral("SELECT COUNT(*) FROM PREV WHERE PREDMET ILIKE "
                                             "'%oprava%vozidiel%'"));
        },
        {}, QStringLiteral("both bare; against the engine's own case-blind LIKE"));

    for (const Scenar& s : scenare) {
        if (len_skalovane && !s.skalovany) continue;
        if (!v.len.isEmpty() && std::none_of(v.len.begin(), v.len.end(),
                                             [&](const QString& t) { return s.nazov.contains(t); }))
            continue;
        try {
            const int behov = s.behov > 0 ? s.behov : v.behov;
            const Casy p = Zmeraj(behov, s.projekt, s.priprava, s.behov == 0);
            Vysledok r{s.nazov, motor, n, p.median, p.rozptyl, 0, p.pamatMB, s.poznamka};
            if (s.doplnok) r.poznamka = s.doplnok(p.median);
            if (s.holy) r.holyMedian = Zmeraj(behov, s.holy, s.priprava, s.behov == 0).median;
            // A cold scenario leaves the connections closed.
            holyStudeny.reset();
            if (!ConnGlob) ConnGlob = Connection::open(reg.provider, reg.cesta);
            vysledky.push_back(r);
            vypis(QStringLiteral("  %1 | %2 | N=%3: %4 ms (bare %5 ms)")
                      .arg(s.nazov, motor)
                      .arg(n)
                      .arg(r.median * 1000, 0, 'f', 1)
                      .arg(r.holyMedian * 1000, 0, 'f', 1));
        } catch (const platform::AppError& e) {
            throw std::runtime_error(
                QStringLiteral("%1 | %2: %3").arg(s.nazov, motor, e.description()).toStdString());
        }
    }
    zmazExport();
    ConnGlob.reset();
}

// The legacy import in a process of its own (ozar-bench --run-legacy-import), so that its peak
// memory is that of a process doing nothing else; returns its seconds and its peak.
struct BehImportu {
    double sekundy = 0;
    double pamatMB = 0;
};
BehImportu ImportOrigVProcese(const QString& program, Provider provider, const QString& cesta,
                              const QString& adresar) {
    QProcess proces;
    proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proces.start(program,
                 {QStringLiteral("--run-legacy-import"), adresar, QStringLiteral("--provider"),
                  platform::db::providerName(provider), QStringLiteral("--register"), cesta});
    if (!proces.waitForFinished(-1) || proces.exitStatus() != QProcess::NormalExit ||
        proces.exitCode() != 0)
        throw std::runtime_error("the legacy import failed");
    const QList<QByteArray> casti = proces.readAllStandardOutput().trimmed().split(' ');
    if (casti.size() != 2) throw std::runtime_error("the legacy import said nothing");
    return {casti[0].toDouble(), casti[1].toDouble()};
}

// The body of --run-legacy-import: the import alone, then "<seconds> <peak MB>".
int SpustiImportOrig(const QString& adresar, Provider provider, const QString& cesta) {
    class Ticho : public PriebehImportu {};
    Ticho ticho;
    auto spojenie = Connection::open(provider, cesta);
    QElapsedTimer t;
    t.start();
    importorig::Importuj(*spojenie, adresar,
                         {QStringLiteral("PODN"), QStringLiteral("PREV"), QStringLiteral("ROZH"),
                          QStringLiteral("CISELNIK")},
                         ticho);
    const double sekundy = t.nsecsElapsed() / 1e9;
    spojenie.reset();
    std::fprintf(stdout, "%.6f %.1f\n", sekundy, SpickaPamateMB());
    return 0;
}

// The imports write the register: each run starts from a copy of it made before the run (a
// file copy on SQLite, a database made from the register as its template on PostgreSQL).
// len_orig: the legacy import alone (the scale runs: how its memory grows with N).
void SpustiImporty(const Volby& v, const Register& reg, int n, bool len_orig,
                   std::vector<Vysledok>& vysledky) {
    if (!v.len.isEmpty() && std::none_of(v.len.begin(), v.len.end(), [](const QString& t) {
            return t.contains(QLatin1String("import"));
        }))
        return;
    const bool sqlite = reg.provider == Provider::SQLite;
    const QString motor = platform::db::providerName(reg.provider);
    QTemporaryDir pracovny;
    const QString kopiaSQLite = pracovny.filePath(QStringLiteral("import.db"));
    const QString databazaPG = QStringLiteral("ozar_bench_import");
    const QString kopia = sqlite ? kopiaSQLite : NaDatabazu(v.pg, databazaPG);
    std::unique_ptr<Connection> admin =
        sqlite ? nullptr : Connection::open(Provider::PostgreSQL, v.pg);
    const QString sablona = sqlite ? QString() : reg.cesta.mid(reg.cesta.lastIndexOf(u'=') + 1);
    const auto obnovHoly = [&] {
        ConnGlob.reset();
        if (sqlite) {
            for (const char* k : {"", "-wal", "-shm"}) QFile::remove(kopia + QLatin1String(k));
            if (!QFile::copy(reg.cesta, kopia))
                throw std::runtime_error("cannot copy the register");
        } else {
            admin->execute(
                QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(databazaPG));
            // A background worker of the server may still be on the template for a moment.
            for (int pokus = 0;; ++pokus) {
                try {
                    admin->execute(
                        QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(databazaPG, sablona));
                    break;
                } catch (const platform::AppError&) {
                    if (pokus == 20) throw;
                    QThread::msleep(500);
                }
            }
        }
    };
    const auto obnov = [&] {
        obnovHoly();
        ConnGlob = Connection::open(reg.provider, kopia);
    };
    const auto holyNaKopii = [&] {
        return sqlite ? HolyMotor::sqlite(kopia, false) : HolyMotor::postgres(kopia);
    };
    const auto zmeraj = [&](const QString& nazov, int behov, const std::function<void()>& projekt,
                            const std::function<void()>& holyLoad, const QString& poznamka) {
        const Casy p = Zmeraj(behov, projekt, obnov, false);
        const Casy h = Zmeraj(behov, holyLoad, obnovHoly, false);
        vysledky.push_back({nazov, motor, n, p.median, p.rozptyl, h.median, p.pamatMB, poznamka});
        vypis(QStringLiteral("  %1 | %2: %3 ms (bare %4 ms)")
                  .arg(nazov, motor)
                  .arg(p.median * 1000, 0, 'f', 0)
                  .arg(h.median * 1000, 0, 'f', 0));
    };
    class Ticho : public PriebehImportu {};
    Ticho ticho;
    const int behov = std::min(v.behov, 3);

    if (!len_orig) {
        // The office's file: 200 000 rows (fewer on a small register), half its entities known.
        const int riadkovZO = std::min(200000, 2 * n);
        const QString suborZO = pracovny.filePath(QStringLiteral("ZO.DBF"));
        const std::vector<Zapis> zo = ZapisSuborZO(suborZO, riadkovZO, n - n / 4, v.seed);
        const auto holyZO = [&] {
            auto h = holyNaKopii();
            for (const char* t : {"ROZH", "PREV", "PODN"})
                h->prikaz(QStringLiteral("DELETE FROM ") + QLatin1String(t));
            for (const Zapis& z : zo) h->hromadne(z.sql, z.riadky);
        };
        for (const auto& [sposob, meno] : {std::pair{importzo::Sposob::Nahradit, "replace"},
                                           std::pair{importzo::Sposob::Aktualizovat, "update"},
                                           std::pair{importzo::Sposob::Doplnit, "append"}}) {
            const auto sp = sposob;
            zmeraj(
                QStringLiteral("trade-office import of %1 rows, mode %2")
                    .arg(QLocale(QLocale::English).toString(riadkovZO), QLatin1String(meno)),
                behov,
                [&, sp] { importzo::Importuj(conn(), suborZO, sp, QStringLiteral(";"), ticho); },
                holyZO, QStringLiteral("bare: the rows a replacing import stores, loaded in bulk"));
        }
    }

    // The legacy directory of a whole register, imported by a process of its own.
    const QString adresar = pracovny.filePath(QStringLiteral("orig"));
    QDir().mkpath(adresar);
    const std::vector<Zapis> orig = ZapisAdresarOrig(adresar, n, v.seed);
    const QString nazov = QStringLiteral("legacy import of a directory of %1 entities")
                              .arg(QLocale(QLocale::English).toString(n));
    const int behovOrig = len_orig ? 1 : std::min(v.behov, 2);
    std::vector<double> casy;
    double pamat = 0;
    for (int i = 0; i < behovOrig; ++i) {
        obnovHoly();
        const BehImportu b = ImportOrigVProcese(QCoreApplication::applicationFilePath(),
                                                reg.provider, kopia, adresar);
        casy.push_back(b.sekundy);
        pamat = std::max(pamat, b.pamatMB);
    }
    std::sort(casy.begin(), casy.end());
    const double median = casy.size() % 2 ? casy[casy.size() / 2]
                                          : (casy[casy.size() / 2 - 1] + casy[casy.size() / 2]) / 2;
    double holyMedian = 0;
    if (!len_orig) {
        holyMedian = Zmeraj(
                         behovOrig,
                         [&] {
                             auto h = holyNaKopii();
                             for (const char* t : {"ROZH", "PREV", "PODN", "CISELNIK"})
                                 h->prikaz(QStringLiteral("DELETE FROM ") + QLatin1String(t));
                             for (const Zapis& z : orig) h->hromadne(z.sql, z.riadky);
                         },
                         obnovHoly, false)
                         .median;
    }
    vysledky.push_back({nazov, motor, n, median, casy.back() - casy.front(), holyMedian, pamat,
                        QStringLiteral("peak: the whole process that imports; bare: the same "
                                       "rows loaded in bulk")});
    vypis(QStringLiteral("  %1 | %2: %3 ms, peak %4 MB")
              .arg(nazov, motor)
              .arg(median * 1000, 0, 'f', 0)
              .arg(pamat, 0, 'f', 0));
    ConnGlob.reset();
    if (admin)
        admin->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(databazaPG));
}

// The machine's load average: figures taken under a high load are not to be judged.
QString Zataz() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("unknown");
    return QString::fromLatin1(f.readAll()).section(u' ', 0, 2);
}

}  // namespace

int main(int argc, char** argv) {
    // The grids are measured, never shown to anyone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program sets it up (app/main.cpp).
    platform::ui::Application::keepFreedMemory();
    QApplication app(argc, argv);
    DefinujTabulky();
    SpravyAkoChyby spravy;
    platform::ui::MessageService::setInstance(&spravy);
    Volby v;
    const QStringList a = app.arguments();
    QString zla;  // what is wrong with the first faulty option
    for (int i = 1; i < a.size() && zla.isEmpty(); ++i) {
        const QString& o = a.at(i);
        const auto dalsi = [&] {
            if (i + 1 < a.size()) return a.at(++i);
            zla = QStringLiteral("%1 needs a value").arg(o);
            return QString();
        };
        // A whole number of at least od.
        const auto cislo = [&](int od) {
            const QString text = dalsi();
            bool ok = false;
            const int n = text.toInt(&ok);
            if (zla.isEmpty() && (!ok || n < od))
                zla = QStringLiteral("%1 needs a whole number of at least %2, not \"%3\"")
                          .arg(o)
                          .arg(od)
                          .arg(text);
            return n;
        };
        if (o == QLatin1String("--help") || o == QLatin1String("-h")) {
            std::fputs(kPomoc, stdout);
            return 0;
        } else if (o == QLatin1String("--n"))
            v.n = cislo(1);
        else if (o == QLatin1String("--runs"))
            v.behov = cislo(1);
        else if (o == QLatin1String("--seed")) {
            const QString text = dalsi();
            bool ok = false;
            v.seed = text.toULongLong(&ok);
            if (zla.isEmpty() && !ok)
                zla = QStringLiteral("--seed needs a whole number, not \"%1\"").arg(text);
        } else if (o == QLatin1String("--data"))
            v.data = dalsi();
        else if (o == QLatin1String("--pg"))
            v.pg = dalsi();
        else if (o == QLatin1String("--scale"))
            v.skala = true;
        else if (o == QLatin1String("--out"))
            v.vystup = dalsi();
        else if (o == QLatin1String("--ozar"))
            v.ozar = dalsi();
        else if (o == QLatin1String("--window"))
            v.okno = dalsi();
        else if (o == QLatin1String("--write-zo"))
            v.suborZO = dalsi();
        else if (o == QLatin1String("--zo-rows"))
            v.riadkovZO = cislo(1);
        else if (o == QLatin1String("--write-legacy"))
            v.adresarOrig = dalsi();
        else if (o == QLatin1String("--only"))
            v.len = dalsi().split(u'|', Qt::SkipEmptyParts);
        else if (o == QLatin1String("--probe"))
            v.sonda = dalsi();
        else if (o == QLatin1String("--run-legacy-import"))
            v.importOrig = dalsi();
        else if (o == QLatin1String("--display"))
            v.displej = dalsi();
        else if (o == QLatin1String("--provider")) {
            const QString text = dalsi();
            v.provider = platform::db::providerFromName(text);
            if (zla.isEmpty() && platform::db::providerName(v.provider)
                                         .compare(text.trimmed(), Qt::CaseInsensitive) != 0)
                zla = QStringLiteral("--provider needs SQLite or PostgreSQL, not \"%1\"").arg(text);
        } else if (o == QLatin1String("--register"))
            v.register_ = dalsi();
        else
            zla = QStringLiteral("unknown option %1").arg(o);
    }
    if (!zla.isEmpty()) {
        std::fprintf(stderr, "ozar-bench: %s (see ozar-bench --help)\n", qPrintable(zla));
        return 2;
    }
    // The program sits in <build>/bench: a register of 100 000 entities takes some 400 MB, which
    // belongs in the build directory rather than wherever the program was started.
    if (v.data.isEmpty())
        v.data = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                 QStringLiteral("/../bench-data"));
    if (!v.importOrig.isEmpty()) {
        try {
            return SpustiImportOrig(v.importOrig, v.provider, v.register_);
        } catch (const platform::AppError& e) {
            std::fprintf(stderr, "ozar-bench: %s\n", qPrintable(e.description()));
            return 1;
        }
    }
    if (!v.suborZO.isEmpty() || !v.adresarOrig.isEmpty()) {
        try {
            if (!v.suborZO.isEmpty()) ZapisSuborZO(v.suborZO, std::max(1, v.riadkovZO), 1, v.seed);
            if (!v.adresarOrig.isEmpty()) {
                QDir().mkpath(v.adresarOrig);
                ZapisAdresarOrig(v.adresarOrig, v.n, v.seed);
            }
        } catch (const platform::AppError& e) {
            std::fprintf(stderr, "ozar-bench: %s\n", qPrintable(e.description()));
            return 1;
        }
        return 0;
    }

    const QString zatazNaZaciatku = Zataz();
    std::vector<Vysledok> vysledky;
    std::vector<Vysledok> rast;
    try {
        std::vector<Provider> motory{Provider::SQLite};
        if (!v.pg.isEmpty()) motory.push_back(Provider::PostgreSQL);
        QString sqliteRegister;
        for (Provider p : motory) {
            vypis(QStringLiteral("%1, N = %2").arg(platform::db::providerName(p)).arg(v.n));
            const Register reg =
                p == Provider::SQLite ? SQLiteRegister(v, v.n) : PostgresRegister(v, v.n);
            if (p == Provider::SQLite) sqliteRegister = reg.cesta;
            if (reg.generovanie > 0)
                vysledky.push_back({QStringLiteral("register generated (%1 / %2 / %3 rows)")
                                        .arg(reg.pocty.podn)
                                        .arg(reg.pocty.prev)
                                        .arg(reg.pocty.rozh),
                                    platform::db::providerName(p), v.n, reg.generovanie, 0, 0,
                                    SpickaPamateMB(), QStringLiteral("one run")});
            if (reg.zVerzie > 0)
                vysledky.push_back({QStringLiteral("register brought from version %1 to %2")
                                        .arg(reg.zVerzie)
                                        .arg(verzia_schemy::kAktualna),
                                    platform::db::providerName(p), v.n, reg.aktualizacia, 0, 0,
                                    SpickaPamateMB(),
                                    QStringLiteral("one run, the first login after the upgrade")});
            SpustiScenare(v, reg, v.n, false, vysledky);
            SpustiImporty(v, reg, v.n, false, vysledky);
            if (v.len.isEmpty() || std::any_of(v.len.begin(), v.len.end(), [](const QString& t) {
                    return QStringLiteral("long work").contains(t) ||
                           t.contains(QLatin1String("long work"));
                }))
                SpustiDlhuPracu(p, reg.cesta, v.n, v.behov, vysledky);
        }
        if (!v.ozar.isEmpty() && !v.okno.isEmpty() && !v.sonda.isEmpty()) {
            // CPU seconds of each start, and its wall time; one uncounted start first.
            CpuSpustenia(v.ozar, QStringLiteral("frmLOGIN"), v, sqliteRegister);
            CpuSpustenia(v.okno, QStringLiteral("bare"), v, sqliteRegister);
            std::vector<double> cpu, holy, stena;
            for (int i = 0; i < v.behov; ++i) {
                QElapsedTimer t;
                t.start();
                cpu.push_back(CpuSpustenia(v.ozar, QStringLiteral("frmLOGIN"), v, sqliteRegister));
                stena.push_back(t.nsecsElapsed() / 1e9);
                holy.push_back(CpuSpustenia(v.okno, QStringLiteral("bare"), v, sqliteRegister));
            }
            std::sort(cpu.begin(), cpu.end());
            std::sort(holy.begin(), holy.end());
            std::sort(stena.begin(), stena.end());
            vysledky.push_back(
                {QStringLiteral("start-up to the login window (CPU)"), QStringLiteral("-"), v.n,
                 cpu[cpu.size() / 2], cpu.back() - cpu.front(), holy[holy.size() / 2], 0,
                 QStringLiteral("wall median %1 ms; %2; bare: an empty Qt window")
                     .arg(stena[stena.size() / 2] * 1000, 0, 'f', 0)
                     .arg(v.displej.isEmpty() ? QStringLiteral("offscreen")
                                              : QStringLiteral("under an X display"))});
        }
        if (v.skala) {
            for (Provider p : motory) {
                for (int n : {10000, 100000, 300000}) {
                    vypis(QStringLiteral("scale: %1, N = %2")
                              .arg(platform::db::providerName(p))
                              .arg(n));
                    const Register reg =
                        p == Provider::SQLite ? SQLiteRegister(v, n) : PostgresRegister(v, n);
                    SpustiScenare(v, reg, n, true, rast);
                    SpustiImporty(v, reg, n, true, rast);
                }
            }
        }
    } catch (const platform::AppError& e) {
        std::fprintf(stderr, "ozar-bench: %s\n", qPrintable(e.description()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ozar-bench: %s\n", e.what());
        return 1;
    }

    QString text =
        QStringLiteral(
            "# Ozar benchmark, %1\n\nN = %2 entities, %3 runs per scenario "
            "(median after one uncounted run; the prints and the legacy import at most two, "
            "the office import at most three, without it), seed %4. Load average (1, 5, 15 "
            "min) at the start: %5; at the end: %6 on %7 processors.\n\n"
            "Peak MB: the most that resident memory grew over a run above its level before it "
            "(the heap is handed back to the system before a scenario's first run only; the "
            "timed runs keep it, as the program does); for the legacy import the peak of the "
            "whole process that imports. Cold: a new "
            "connection and its first query (the system's file cache as it is).\n\n")
            .arg(QDate::currentDate().toString(Qt::ISODate))
            .arg(v.n)
            .arg(v.behov)
            .arg(v.seed)
            .arg(zatazNaZaciatku, Zataz())
            .arg(QThread::idealThreadCount());
    text += Tabulka(vysledky);
    if (!rast.empty())
        text += QStringLiteral("\n## Growth with N\n\n") + Tabulka(rast) + QStringLiteral("\n") +
                Rast(rast);
    vypis(QStringLiteral("\n") + text);
    if (!v.vystup.isEmpty()) {
        QFile f(v.vystup);
        if (!f.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "ozar-bench: cannot write %s\n", qPrintable(v.vystup));
            return 1;
        }
        f.write(text.toUtf8());
    }
    return 0;
}
