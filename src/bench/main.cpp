// ozar-bench: measures the register's main work against the bare database engines.
//   ozar-bench [--n N] [--runs R] [--seed S] [--data DIR] [--pg CONNINFO] [--scale]
//              [--out FILE] [--ozar PROGRAM --window PROGRAM --probe DIR [--display :N]]
//              [--only TEXT[|TEXT...]] [--sizes N[,N...]]
//   ozar-bench --write-zo FILE [--zo-rows R] | --write-legacy DIR [--n N]   (the imports' files)
//   ozar-bench --run-legacy-import DIR --provider SQLite|PostgreSQL --register PATH
//              (one legacy import, then its figures: the benchmark's own child)
//   ozar-bench --cold-list register|overview [--bare] --provider P --register PATH
//              (a list as the first in a new process, then its figures: the benchmark's child)
// The SQLite registers are generated once into DIR and reused; a PostgreSQL register is a
// database of its own on the server that CONNINFO names. bench.sh builds and runs it.
#include <malloc.h>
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

#include "bench/Cesty.h"
#include "bench/DbfData.h"
#include "bench/DlhaPraca.h"
#include "bench/Generator.h"
#include "bench/Hlasenia.h"
#include "bench/Holy.h"
#include "bench/HolyZoznam.h"
#include "bench/Meranie.h"
#include "bench/OdvodeneRiadky.h"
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

// The environment of this process, from which CpuSpustenia builds the one it gives to a started
// program.
extern char** environ;

using namespace bench;
using platform::db::Connection;
using platform::db::Provider;
using platform::db::Rowset;
using platform::ui::FlexGrid;
using platform::ui::RowMarker;

namespace {

// The parsed command line. An empty text means that the option was not given, and main chooses its
// mode by these texts: first the timing of a statement file, then a cold list or a legacy import
// as a child process, then the writing of import files, and only without any of them the full
// benchmark.
struct Volby {
    int n = 100000;
    // The common number of runs. The long scenarios cap it: the prints and the legacy import at
    // two, the office import and the derived rows at three.
    int behov = 5;
    quint64 seed = 1;
    QString data;  // empty: bench-data in the build directory that holds this program
    QString pg;
    bool skala = false;
    QString vystup;
    // The start-up is measured only when all three are given.
    QString ozar, okno, sonda;
    QStringList len;               // only the scenarios whose name holds one of these texts ("a|b")
    QString suborZO, adresarOrig;  // write the import files and end
    int riadkovZO = 200000;
    QString importOrig;     // run the legacy import of this directory into --register and end
    QString studenyZoznam;  // run this list as a new process's first on --register and end
    bool holy = false;      // ... through the bare engine
    Provider provider = Provider::SQLite;
    QString register_;
    QString displej;  // the start-up under this X display (a real one); "" offscreen
    QList<int> velkosti{10000, 100000, 300000};  // the N of --scale
    bool vypisSql = false;                       // print the lists' statements instead of measuring
    QString casujSql;  // time the statements of this file on --register and end
};

// The modes that the benchmark starts itself in (--cold-list with --bare, --run-legacy-import) are
// parsed in main but not listed here.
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
    "  --sizes N,N...   the N of --scale instead\n"
    "  --only TEXT      only the scenarios whose name holds TEXT (several: \"A|B\")\n"
    "  --sql            print the lists' statements (for EXPLAIN) instead of measuring\n"
    "  --time-sql FILE --provider P --register PATH [--runs R]\n"
    "                   time each statement of FILE (one a line, \"-- label\" before it) through\n"
    "                   the bare engine, the statements in turn, R times (default 5), and end\n"
    "  --out FILE       also write the results table into FILE\n"
    "  --ozar PROGRAM --window PROGRAM --probe DIR\n"
    "                   also measure the start-up to the login window\n"
    "  --write-zo FILE [--zo-rows R]\n"
    "                   write a trade licensing office file of R rows (default 200000) and end\n"
    "  --write-legacy DIR [--n N]\n"
    "                   write a legacy DBF directory of N entities and end\n"
    "  --help           print this help and end\n";

// Flushed after each text, so that progress shows at once even when the output goes into a pipe or
// a file.
void vypis(const QString& text) {
    std::fprintf(stdout, "%s\n", qPrintable(text));
    std::fflush(stdout);
}

// A box that the program would show ends the run: nobody is there to answer it.
class SpravyAkoChyby : public platform::ui::MessageService {
public:
    platform::ui::MsgResult message(const QString& text, platform::ui::MsgIcon,
                                    platform::ui::MsgButtons) override {
        // Thrown as a runtime_error and not as an AppError, so it passes the handlers around the
        // single scenarios and reaches the one in main, which prints the text and ends with 1.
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
    // The figures below double as flags for main: generovanie above 0 adds a result row for the
    // generation, zVerzie above 0 one for the upgrade. The counts in pocty are filled only when
    // the register was generated in this run, so they are used only together with generovanie.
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
    // Does nothing to a register of the current version or a newer one, and then leaves zVerzie at
    // 0. The clock starts after the connection is open and the version read, so only the upgrade
    // itself is timed.
    auto spojenie = Connection::open(r.provider, r.cesta);
    const int verzia = verzia_schemy::Verzia(*spojenie);
    if (verzia >= verzia_schemy::kAktualna) return;
    QElapsedTimer t;
    t.start();
    verzia_schemy::Aktualizuj(*spojenie);
    r.zVerzie = verzia;
    r.aktualizacia = t.nsecsElapsed() / 1e9;
}

// Returns the SQLite register for n and the seed, for example register-100000-1.db, generating it
// only when the file does not exist. The work goes into a .tmp file that gets the final name as
// the last step, so an interrupted generation leaves nothing that a later run would take for a
// finished register.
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
    // Side files left by an interrupted generation belong to the old .tmp file. SQLite looks for
    // them by name, so they have to go before a new database is made under the same name.
    QFile::remove(docasny + QStringLiteral("-wal"));
    QFile::remove(docasny + QStringLiteral("-shm"));
    {
        // An empty file is a valid empty SQLite database; the schema script below fills it. The
        // block closes the file before the connection opens it.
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
        // Moves everything from the write-ahead log into the main file and empties the log. The
        // rename below carries only the main file, so rows still in the log would be lost. The
        // query is outside the timed stretch.
        spojenie->query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    QFile::remove(docasny + QStringLiteral("-wal"));
    QFile::remove(docasny + QStringLiteral("-shm"));
    // QFile::rename does not replace an existing file; the check at the top has established that
    // the final name is free.
    if (!QFile::rename(docasny, r.cesta)) throw std::runtime_error("cannot rename the register");
    return r;
}

// conninfo with another database (libpq takes the last of a repeated keyword).
QString NaDatabazu(const QString& conninfo, const QString& databaza) {
    // With "host=localhost dbname=postgres" and the name ozar_bench_100000_1 the result ends in
    // "dbname=ozar_bench_100000_1", which wins. The text must therefore be in the keyword=value
    // form, not a URI. KopiaRegistra relies on the name standing last.
    return conninfo + QStringLiteral(" dbname=") + databaza;
}

// Here the name can be passed as a value; the statements that create, drop and rename a database
// take no parameters, so there it is written into the text.
bool DatabazaExistuje(Connection& admin, const QString& databaza) {
    return !admin.query(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {databaza})
                .isEmpty();
}

// A PostgreSQL register is a database of its own on the server, so that the imports can start
// each run from a copy of it (CREATE DATABASE ... TEMPLATE).
Register PostgresRegister(const Volby& v, int n) {
    // Lower case on purpose of the lookup: PostgreSQL folds an unquoted name to lower case, so the
    // name in the CREATE DATABASE text and the one compared with datname are the same string.
    const QString databaza = QStringLiteral("ozar_bench_%1_%2").arg(n).arg(v.seed);
    Register r;
    r.provider = Provider::PostgreSQL;
    r.cesta = NaDatabazu(v.pg, databaza);
    // Connected to the database that the user named, not to the register, because PostgreSQL
    // refuses to drop or rename the database that a session is connected to. The connection stays
    // open for the whole function.
    auto admin = Connection::open(Provider::PostgreSQL, v.pg);
    if (DatabazaExistuje(*admin, databaza)) {
        Aktualizuj(r);
        return r;
    }
    const QString docasna = databaza + QStringLiteral("_tmp");
    // Removes what an interrupted generation left, and FORCE ends sessions still connected to it.
    // As on SQLite, the finished register gets its real name only at the end.
    admin->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(docasna));
    admin->execute(QStringLiteral("CREATE DATABASE %1").arg(docasna));
    {
        // The block closes this connection before the rename, which fails while another session is
        // on the database.
        auto spojenie = Connection::open(Provider::PostgreSQL, NaDatabazu(v.pg, docasna));
        spojenie->executeScript(SchemaDatabazy(true));
        QElapsedTimer t;
        t.start();
        r.pocty = GenerujRegister(*spojenie, n, v.seed);
        r.generovanie = t.nsecsElapsed() / 1e9;
        // Gives the planner statistics for the freshly loaded tables, so that the first measured
        // queries do not run on default estimates. It comes after the generation time was taken
        // and is not part of it.
        spojenie->execute(QStringLiteral("VACUUM ANALYZE"));
    }
    admin->execute(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(docasna, databaza));
    return r;
}

// A copy of a register for the scenarios that write it, made anew before each run: a file copy
// on SQLite, a database made from the register as its template on PostgreSQL.
class KopiaRegistra {
public:
    // Only the paths and the server connection are set up here; there is no copy before the first
    // obnov(). The Register is kept by reference and has to outlive this object.
    KopiaRegistra(const Volby& v, const Register& reg) : reg_(reg) {
        if (sqlite()) {
            cesta_ = dir_.filePath(QStringLiteral("kopia.db"));
        } else {
            cesta_ = NaDatabazu(v.pg, kDatabaza);
            admin_ = Connection::open(Provider::PostgreSQL, v.pg);
            // PostgresRegister ends its connection string with " dbname=" and the name, so the
            // text after the last equals sign is the database to copy, such as
            // ozar_bench_100000_1.
            sablona_ = reg.cesta.mid(reg.cesta.lastIndexOf(u'=') + 1);
        }
    }
    ~KopiaRegistra() {
        try {
            // admin_ exists only for PostgreSQL; on SQLite the temporary directory removes the
            // file. FORCE is needed when an error left the program's connection open on the copy,
            // and the AppError is swallowed because an exception must not leave a destructor.
            if (admin_)
                admin_->execute(
                    QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(kDatabaza));
        } catch (const platform::AppError&) {
        }
    }
    bool sqlite() const { return reg_.provider == Provider::SQLite; }
    const QString& cesta() const { return cesta_; }
    // A fresh copy; the program's connection to the old one is closed first.
    void obnov() {
        ConnGlob.reset();
        if (sqlite()) {
            // QFile::copy does not overwrite, so the old copy has to go first, together with its
            // log files, which SQLite would otherwise find beside the new file. Only the main file
            // of the register is copied, so its own log must have been written back before.
            for (const char* k : {"", "-wal", "-shm"}) QFile::remove(cesta_ + QLatin1String(k));
            if (!QFile::copy(reg_.cesta, cesta_))
                throw std::runtime_error("cannot copy the register");
            return;
        }
        admin_->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(kDatabaza));
        // A background worker of the server may still be on the template for a moment.
        for (int pokus = 0;; ++pokus) {
            // CREATE DATABASE from a template fails while any other session is on the template.
            // The statement is tried up to 21 times with half a second between the tries, so about
            // 10 seconds pass before the error is let through.
            try {
                admin_->execute(
                    QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(kDatabaza, sablona_));
                break;
            } catch (const platform::AppError&) {
                if (pokus == 20) throw;
                QThread::msleep(500);
            }
        }
    }
    // The bare engine on the copy (SQLite without the register's functions).
    std::unique_ptr<HolyMotor> holy() const {
        return sqlite() ? HolyMotor::sqlite(cesta_, false) : HolyMotor::postgres(cesta_);
    }

private:
    // One fixed name on the server, so only one such object may be in use at a time: a second
    // would drop the first one's database. The callers keep to this, as each has its copy in a
    // local that is gone before the next function starts.
    const QString kDatabaza = QStringLiteral("ozar_bench_import");
    // A reference, not a copy: obnov() and holy() still read the provider and the path from it.
    const Register& reg_;
    QTemporaryDir dir_;
    QString cesta_;
    std::unique_ptr<Connection> admin_;
    QString sablona_;
};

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
        // A table has no children, so a valid parent gets 0 rows; the same holds for the columns.
        return p.isValid() ? 0 : static_cast<int>(riadky.size());
    }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : stlpce; }
    QVariant data(const QModelIndex& i, int role) const override {
        // Only the display text is served; the other roles get an invalid value and the view uses
        // its defaults. value() gives an empty text where a row is shorter than the header count.
        return role == Qt::DisplayRole ? QVariant(riadky[i.row()].value(i.column())) : QVariant();
    }
    void nastav(std::vector<QStringList> r, int s) {
        // The reset makes the view drop what it knows of the old rows. The data may change only
        // between the two calls, or the view could ask for rows that are gone.
        beginResetModel();
        riadky = std::move(r);
        stlpce = s;
        endResetModel();
    }
};

// Turns a rowset into plain texts, NULL into an empty one. Two empty cells are put before each row
// so that the columns stand where the list's grid has them: field 0 is in column 2, field 1 in
// column 3. Users of the result add the same 2 to a field index.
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
    // A home of its own keeps the user's settings out of the measurement and leaves nothing
    // behind, since the directory is removed when the function returns. The program finds its
    // register through the small settings file written below.
    QTemporaryDir domov;
    QDir(domov.path()).mkpath(QStringLiteral("config/Ozar"));
    QDir(domov.path()).mkpath(QStringLiteral("data"));
    QDir(domov.path()).mkpath(QStringLiteral("run"));
    // The runtime directory is meant to be open to its owner alone, and Qt complains about wider
    // rights.
    QFile::setPermissions(domov.path() + QStringLiteral("/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        QFile ini(domov.path() + QStringLiteral("/config/Ozar/Ozar.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(("[DATABAZA]\nPROVIDER=SQLite\nPATH=" + register_.toUtf8() + "\n"));
    }
    QStringList prostredie;
    // The variables that are set anew below are left out of the inherited ones, so that none
    // appears twice. Dropping the whole XDG_ and QT_ groups also keeps the desktop's theme,
    // scaling or plugin settings from changing the figures.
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
    // drz owns the bytes that envp points into, so it has to stay alive until posix_spawn has
    // returned. The list of pointers ends with a null pointer, as the call requires.
    std::vector<QByteArray> drz;
    std::vector<char*> envp;
    for (const QString& s : prostredie) drz.push_back(s.toLocal8Bit());
    for (QByteArray& b : drz) envp.push_back(b.data());
    envp.push_back(nullptr);
    QByteArray cesta = QFile::encodeName(program);
    char* argv[] = {cesta.data(), nullptr};
    pid_t pid = 0;
    // posix_spawn takes a path and does not search PATH. It returns the error number itself, so
    // anything but 0 means that no process was started.
    if (posix_spawn(&pid, cesta.constData(), nullptr, nullptr, argv, envp.data()) != 0)
        throw std::runtime_error("cannot start " + program.toStdString());
    int status = 0;
    struct rusage ru {};
    // wait4 hands back the resource use of this one child. The totals that getrusage gives for all
    // children would also hold the earlier starts.
    wait4(pid, &status, 0, &ru);
    // The program has to end by itself with code 0. A signal or another code counts as a start
    // that failed, so that a crash is not recorded as a quick start.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program.toStdString() + " did not show its window");
    // User and system time together: 1 s 200000 us and 0 s 300000 us give 1.5. Time spent waiting
    // is not in it, which is why main takes the wall time separately.
    return ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec +
           ru.ru_stime.tv_usec / 1e6;
}

// ---- the scenarios ---------------------------------------------------------------------

// One run in a process of its own (the child's figures).
struct BehProcesu {
    double sekundy = 0;  // what the child measured
    double pamatMB = 0;  // the child's peak above its level before
    double stena = 0;    // the whole process, from its start to its end
    int cesty = 0;       // the child's round trips to a server
    QString rozpis;      // and what they sent (Cesty::rozpis)
    QString zoznam;      // (Cesty::zoznam)
};

// One measured piece of work in one of two shapes: either projekt, with holy beside it, called in
// this process, or the two functions at the end, which start processes. SpustiScenare decides by
// projektVProcese. The functions mostly hold references to locals of SpustiScenare, so a Scenar
// must not outlive that call.
struct Scenar {
    QString nazov;
    bool skalovany = false;  // also run at every N of --scale
    std::function<void()> projekt;
    std::function<void()> holy;      // may be empty
    std::function<void()> priprava;  // before every run, not measured
    QString poznamka;
    // Any number above 0 also switches off the uncounted first run, even when it equals the common
    // number.
    int behov = 0;  // 0: the common number; else this many, without the uncounted first run
    // Called once, after the program's runs. Its text takes the place of poznamka.
    std::function<QString(double median)> doplnok = {};  // more note, from the measured median
    // Instead of projekt and holy: each run a new process (a cold start), both sides in turn.
    std::function<BehProcesu()> projektVProcese = {}, holyVProcese = {};
};

// The list window's rows for a query: OtvorRS with the row limit and the count.
Rowset OtvorZoznam(const zoznamy::Dotaz& d) {
    Rowset rs;
    // The count, the walk along the keys and the parts of the count all go in, so that OtvorRS can
    // choose among them as it does for the window. HolyZoznam makes the same choices on the bare
    // side.
    OtvorRS(d.telo, d.hodnoty, nullptr, rs, nullptr, d.pocet, d.prechod, d.prechodHodnoty,
            d.pocetPoCastiach, d.kluceNajprv);
    // Without this check a list that failed to open would be timed as a very fast one.
    if (!rs.isOpen()) throw std::runtime_error("the list did not open");
    return rs;
}

// The list as a clerk with the default setting gets it: the first rows without the count.
Rowset OtvorZoznamBezPoctu(const zoznamy::Dotaz& d) {
    // CelPocet is a global setting, so it is switched off for this one call and put back for the
    // scenarios that follow, which expect the count.
    CelPocet = false;
    Rowset rs = OtvorZoznam(d);
    CelPocet = true;
    return rs;
}

// ---- a list as the first one of a new process ------------------------------------------

// The round trips of a run printed as the run goes, at most this many.
constexpr int kCestVypisu = 16;

// The lists measured in a new process, by the name the child is given.
zoznamy::Dotaz StudenyDotaz(const QString& kluc) {
    // The keys are a small contract with pridajStudeny, which passes the same words on the child's
    // command line. A filter with nothing set gives the whole list.
    if (kluc == QLatin1String("register")) return subjekty::DotazZoznamu(zoznamy::Filter{});
    if (kluc == QLatin1String("overview")) return prevadzky::DotazZoznamu(zoznamy::Filter{});
    throw std::runtime_error("unknown list " + kluc.toStdString());
}

std::unique_ptr<HolyMotor> NovyHoly(Provider provider, const QString& cesta) {
    // The register's collation and functions are registered on SQLite by default, so the program's
    // own statements run unchanged on the bare handle.
    return provider == Provider::SQLite ? HolyMotor::sqlite(cesta) : HolyMotor::postgres(cesta);
}

// The body of --cold-list: the process's first connection and its first list, as a clerk's
// first list after the login, then "<seconds> <peak MB> <round trips>\t<what they sent>".
int SpustiStudenyZoznam(const Volby& v) {
    // The same settings as SpustiScenare makes. They are globals of the process, and a new process
    // inherits none of them from the benchmark that started it.
    PocetTab = 1000;
    CelPocet = true;
    ZobrazCas = false;
    zoznamy::VymazFilter();
    // The memory level, the reset of the peak and the count of round trips all come before the
    // connection is opened, since opening it is part of what is measured here.
    const double pred = PamatMB();
    VynulujSpickuPamate();
    ZacniCesty();
    QElapsedTimer t;
    t.start();
    if (v.holy) {
        // Opened inside the timed stretch, like the program's connection in the other branch.
        // Further connections for a count in parts are opened by the same function when the list
        // asks for them.
        auto h = NovyHoly(v.provider, v.register_);
        HolyZoznam zoznam(
            *h, [&] { return NovyHoly(v.provider, v.register_); }, v.provider == Provider::SQLite);
        zoznam.sPoctom(StudenyDotaz(v.studenyZoznam), PocetTab);
    } else {
        ConnGlob = Connection::open(v.provider, v.register_);
        OtvorZoznam(StudenyDotaz(v.studenyZoznam));
    }
    const double sekundy = t.nsecsElapsed() / 1e9;
    // The round trips are taken before the connection is closed, so that the goodbye to the server
    // is not counted.
    const Cesty c = SkonciCesty();
    ConnGlob.reset();  // before the application goes
    // Tabs separate the numbers from the two texts, because the texts may hold spaces.
    // StudenyVProcese reads exactly this line, so nothing else may be written to the standard
    // output in this mode; errors go to the other channel.
    std::fprintf(stdout, "%.6f %.1f %d\t%s\t%s\n", sekundy, SpickaPamateMB() - pred, c.pocet,
                 qPrintable(c.rozpis()), qPrintable(c.zoznam(kCestVypisu)));
    return 0;
}

// One run of --cold-list in a process of its own.
BehProcesu StudenyVProcese(const Register& reg, const QString& kluc, bool holy) {
    // Starts this same program with --cold-list and reads back its one line. The child times
    // itself; the clock here covers the whole process, its start and end included.
    QProcess proces;
    // The child's error text goes straight to the terminal, since the exception below says only
    // that it failed.
    proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList argumenty{QStringLiteral("--cold-list"), kluc,
                          QStringLiteral("--provider"),  platform::db::providerName(reg.provider),
                          QStringLiteral("--register"),  reg.cesta};
    if (holy) argumenty << QStringLiteral("--bare");
    QElapsedTimer t;
    t.start();
    proces.start(QCoreApplication::applicationFilePath(), argumenty);
    // Waits without a time limit. A process that could not be started also makes waitForFinished
    // return false, so all three kinds of failure end here.
    if (!proces.waitForFinished(-1) || proces.exitStatus() != QProcess::NormalExit ||
        proces.exitCode() != 0)
        throw std::runtime_error("the cold list's process failed");
    BehProcesu b;
    b.stena = t.nsecsElapsed() / 1e9;
    // Trimming removes the line end, and also trailing tabs when both texts are empty: "0.12 35.0
    // 0" with two tabs after it becomes the numbers alone. section() then gives empty texts for
    // the two fields, which is what they were.
    const QString vystup = QString::fromUtf8(proces.readAllStandardOutput()).trimmed();
    const QStringList cisla = vystup.section(u'\t', 0, 0).split(u' ');
    // Three numbers are required; an empty output still splits into one empty piece and is
    // refused.
    if (cisla.size() != 3) throw std::runtime_error("the cold list's process said nothing");
    b.sekundy = cisla[0].toDouble();
    b.pamatMB = cisla[1].toDouble();
    b.cesty = cisla[2].toInt();
    b.rozpis = vystup.section(u'\t', 1, 1);
    b.zoznam = vystup.section(u'\t', 2, 2);
    return b;
}

// Builds the filter that the filter window would give for one text box, found by its control name.
// It asks for the current connection, so ConnGlob has to be open before it is called.
zoznamy::Filter FilterNa(const char* box, const QString& text) {
    filter::KriteriaFiltra k;
    k.texty[filter::IndexKriteria(QString::fromLatin1(box))] = text;
    k.bezDiakritiky = true;
    return filter::VytvorFilter(k, conn());
}

// A scenario whose runs are processes of their own: one uncounted pair first (it fills the
// system's file cache), then the program's and the bare engine's runs in turn.
Vysledok ZmerajVProcesoch(const Scenar& s, int behov) {
    // The benchmark's own connection is closed while the child processes run. It stays closed
    // afterwards, and the loop in SpustiScenare opens it again.
    ConnGlob.reset();
    s.projektVProcese();
    s.holyVProcese();
    std::vector<double> p, h, stenaP, stenaH;
    BehProcesu posledny, poslednyHoly;
    double pamat = 0;
    for (int i = 0; i < behov; ++i) {
        // The two sides take turns, so a slow spell of the machine falls on both rather than on
        // one of them.
        posledny = s.projektVProcese();
        poslednyHoly = s.holyVProcese();
        p.push_back(posledny.sekundy);
        h.push_back(poslednyHoly.sekundy);
        stenaP.push_back(posledny.stena);
        stenaH.push_back(poslednyHoly.stena);
        // The peak is that of the program's side alone, the largest of its runs.
        pamat = std::max(pamat, posledny.pamatMB);
    }
    const Casy c = ZCasov(p);
    // The engine and N are left empty here and filled in by the caller. The median is the time
    // that the child measured itself; the time of the whole process goes only into the note.
    Vysledok r{s.nazov,
               QString(),
               0,
               c.median,
               c.rozptyl,
               ZCasov(h).median,
               pamat,
               QStringLiteral("a new process's connection and first list; the whole process "
                              "%1 ms (bare %2 ms)")
                   .arg(ZCasov(stenaP).median * 1000, 0, 'f', 0)
                   .arg(ZCasov(stenaH).median * 1000, 0, 'f', 0)};
    // The figures of the last run stand for all. On SQLite there is no server and the count is 0,
    // so cesty stays at -1 and the result does not enter the table of round trips.
    if (posledny.cesty > 0) {
        r.cesty = posledny.cesty;
        r.cestyHoly = poslednyHoly.cesty;
        r.cestyRozpis = posledny.rozpis;
        r.cestyZoznam = posledny.zoznam;
    }
    return r;
}

// Collects all scenarios first and then runs them in one loop at the end. Their functions refer to
// the queries, grids and connections declared here, so those have to live until the loop is over.
// With len_skalovane only the scenarios marked for the scale runs are timed. The results are added
// to vysledky.
void SpustiScenare(const Volby& v, const Register& reg, int n, bool len_skalovane,
                   std::vector<Vysledok>& vysledky) {
    const QString motor = platform::db::providerName(reg.provider);
    const bool sqlite = reg.provider == Provider::SQLite;
    // The program's code works through this global connection. It is opened before the queries are
    // built, because the filters need it.
    ConnGlob = Connection::open(reg.provider, reg.cesta);
    const auto novyHoly = [&] { return NovyHoly(reg.provider, reg.cesta); };
    std::unique_ptr<HolyMotor> holy = novyHoly();
    // Null on PostgreSQL, where the scenarios use holy instead.
    std::unique_ptr<HolyMotor> holyBezRozsireni =
        sqlite ? HolyMotor::sqlite(reg.cesta, false) : nullptr;
    // Globals that the program's list code reads: a limit of 1000 rows with the full count, and no
    // filter left from before. The bare side gets the same limit through PocetTab.
    PocetTab = 1000;
    CelPocet = true;
    ZobrazCas = false;
    zoznamy::VymazFilter();

    // The statements OtvorRS runs, a count in parts as the program counts it.
    HolyZoznam holyZ(*holy, novyHoly, sqlite);
    const auto holyZoznam = [&](const zoznamy::Dotaz& d) { holyZ.sPoctom(d, PocetTab); };
    const auto holyBezPoctu = [&](const zoznamy::Dotaz& d) { holyZ.bezPoctu(d, PocetTab); };
    // A list on a new connection in this process: the program's own, with everything it sets
    // up; the bare engine's with the same settings.
    std::unique_ptr<HolyMotor> holyStudeny;
    // Used as the preparation of the scenarios on a new connection: whatever the run before left
    // open is closed outside the timing, so that each timed run has to connect.
    const auto zavriSpojenia = [&] {
        ConnGlob.reset();
        holyStudeny.reset();
    };
    std::vector<Scenar> scenare;
    // The short form for a scenario in this process. Only the first four arguments are needed; an
    // empty holy gives a result without a bare figure, and behov above 0 fixes the number of runs.
    const auto pridaj = [&](const QString& nazov, bool skalovany, std::function<void()> projekt,
                            std::function<void()> holy_, std::function<void()> priprava = {},
                            const QString& poznamka = {}, int behov = 0) {
        scenare.push_back(Scenar{nazov, skalovany, std::move(projekt), std::move(holy_),
                                 std::move(priprava), poznamka, behov});
    };

    // A list on a new connection in this process (warm code, heap and driver), then the same
    // list as a clerk's first after the login: a new process on both sides, its connection and
    // its first list.
    const auto pridajStudeny = [&](const QString& nazov, const QString& kluc,
                                   const zoznamy::Dotaz& dotaz) {
        // The query is kept as a pointer, because the parameter dotaz is gone when the scenario
        // runs. It has to be one of the named queries of SpustiScenare, not a temporary.
        pridaj(
            nazov + QStringLiteral(" on a new connection, count + 1 000 rows"), true,
            [&, d = &dotaz] {
                ConnGlob = Connection::open(reg.provider, reg.cesta);
                OtvorZoznam(*d);
            },
            [&, d = &dotaz] {
                holyStudeny = novyHoly();
                // A HolyZoznam made for this one run, so the connections for a count in parts are
                // opened anew and timed too. The shared holyZ would have them ready from earlier
                // runs.
                HolyZoznam(*holyStudeny, novyHoly, sqlite).sPoctom(*d, PocetTab);
            },
            zavriSpojenia, QStringLiteral("a warm process's new connection and its first list"));
        // Filled field by field instead of through pridaj, which knows only the shape that runs in
        // this process. kluc is captured by value because it ends with this call.
        Scenar s;
        s.nazov = nazov + QStringLiteral(" cold: new process, count + 1 000 rows");
        s.skalovany = true;
        s.projektVProcese = [&reg, kluc] { return StudenyVProcese(reg, kluc, false); };
        s.holyVProcese = [&reg, kluc] { return StudenyVProcese(reg, kluc, true); };
        scenare.push_back(std::move(s));
    };

    // ---- the lists, through the windows' own query builders and OtvorRS
    const zoznamy::Dotaz register_ = subjekty::DotazZoznamu(zoznamy::Filter{});
    pridaj(
        QStringLiteral("register opened: count + 1 000 rows in Slovak order"), true,
        [&] { OtvorZoznam(register_); }, [&] { holyZoznam(register_); });

    pridajStudeny(QStringLiteral("register opened"), QStringLiteral("register"), register_);

    // The text is typed without accents on purpose; bezDiakritiky in FilterNa makes it find the
    // accented name. FilterNa takes the box of the filter window by name, so each of these
    // scenarios sets one criterion.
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
    pridajStudeny(QStringLiteral("overview opened"), QStringLiteral("overview"), prehlad);

    const zoznamy::Dotaz predmet =
        prevadzky::DotazZoznamu(FilterNa("txtPodn_12", QStringLiteral("udrzba motorovych")));
    // The same number as HolyZoznam::spocitaj uses, needed here only for the note. On 8 processors
    // it is 4; on one processor the count stays whole and the note is empty.
    const int castiPoctu = std::min(QThread::idealThreadCount(), 4);
    pridaj(
        QStringLiteral("overview filtered on the activities text, accent-insensitive"), true,
        [&] { OtvorZoznam(predmet); }, [&] { holyZoznam(predmet); }, {},
        sqlite && predmet.pocetPoCastiach.platny() && castiPoctu > 1
            ? QStringLiteral("count in %1 parts at once on both sides").arg(castiPoctu)
            : QString());
    // The same list with its count as one statement: the program on one processor, as the bare
    // engine with one statement.
    zoznamy::Dotaz predmetJednym = predmet;
    // Without the parts the program's side has to count in one statement. Only this copy changes;
    // predmet keeps its parts for the other scenarios.
    predmetJednym.pocetPoCastiach = {};
    if (sqlite)
        pridaj(
            QStringLiteral("overview filtered on the activities text, count as one statement"),
            true, [&] { OtvorZoznam(predmetJednym); },
            [&] {
                // The bare side gets the query with its parts and is told through the switch to
                // leave them out. The switch is set back at once, because the same holyZ serves
                // the other list scenarios.
                holyZ.vCastiach = false;
                holyZoznam(predmet);
                holyZ.vCastiach = true;
            },
            {}, QStringLiteral("the program's count in parts left out; one processor each"));
    pridaj(
        QStringLiteral("overview filtered on the activities text, 1 000 rows without the count"),
        true, [&] { OtvorZoznamBezPoctu(predmet); }, [&] { holyBezPoctu(predmet); }, {},
        QStringLiteral("the default setting"));
    pridaj(
        QStringLiteral("register filtered on an establishment's street, 1 000 rows without the "
                       "count"),
        true, [&] { OtvorZoznamBezPoctu(ulica); }, [&] { holyBezPoctu(ulica); }, {},
        QStringLiteral("the default setting"));

    // The same lists with a yes/no criterion instead of a text: the condition is on the state of
    // the record, so there is no search text to narrow the result.
    filter::KriteriaFiltra aktivne;
    aktivne.zruseny = false;
    const zoznamy::Dotaz sirokyR = subjekty::DotazZoznamu(filter::VytvorFilter(aktivne, conn()));
    pridaj(
        QStringLiteral("register with active entities only (broad condition)"), false,
        [&] { OtvorZoznam(sirokyR); }, [&] { holyZoznam(sirokyR); });
    filter::KriteriaFiltra aktivneP;
    aktivneP.zrusenaP = false;
    const zoznamy::Dotaz sirokyP = prevadzky::DotazZoznamu(filter::VytvorFilter(aktivneP, conn()));
    pridaj(
        QStringLiteral("overview with active establishments only (broad condition)"), false,
        [&] { OtvorZoznam(sirokyP); }, [&] { holyZoznam(sirokyP); });

    // Printing needs the queries built above, and so a real register and connection, but it ends
    // here, before the grids, the exports and the timing.
    if (v.vypisSql) {
        // The statements of each list as OtvorRS may run them, for EXPLAIN.
        const auto hodnoty = [](const QVariantList& h) {
            // Puts each value between quotes for reading beside the statement, whose markers are
            // left as they are.
            QStringList t;
            for (const QVariant& x : h) t << QLatin1Char('\'') + x.toString() + QLatin1Char('\'');
            return t.join(QStringLiteral(", "));
        };
        const std::pair<const char*, const zoznamy::Dotaz*> zoznamy[] = {
            {"register", &register_},           {"street", &ulica},
            {"business name", &meno},           {"overview", &prehlad},
            {"activities", &predmet},           {"active entities", &sirokyR},
            {"active establishments", &sirokyP}};
        for (const auto& [nazov, d] : zoznamy) {
            vypis(QStringLiteral("-- %1 (%2): values %3")
                      .arg(QLatin1String(nazov), motor, hodnoty(d->hodnoty)));
            // PocetTab + 1 is what HolyZoznam asks for as well: 1001 rows, to see whether there
            // are more than 1000.
            if (!d->prechod.isEmpty())
                vypis(QStringLiteral("-- along the keys first (values %1):\n%2;")
                          .arg(hodnoty(d->prechodHodnoty),
                               zoznamy::DotazSLimitom(d->prechod, PocetTab + 1)));
            const QString spolu =
                zoznamy::DotazSPoctom(d->telo, d->hodnoty, PocetTab, d->kluceNajprv);
            // An empty text means that the list has no combined statement, and then the separate
            // count and rows printed below are what runs.
            if (!spolu.isEmpty()) vypis(QStringLiteral("-- count and rows:\n%1;").arg(spolu));
            vypis(QStringLiteral("-- count:\n%1;")
                      .arg(d->pocet.isEmpty() ? zoznamy::DotazPocet(d->telo) : d->pocet));
            // The bounds 1 and 100000 are just a sample part; a real count takes them from
            // RozsahyCasti.
            if (d->pocetPoCastiach.platny())
                vypis(QStringLiteral("-- count, a part of it:\n%1;")
                          .arg(d->pocetPoCastiach.cast(1, 100000)));
            vypis(QStringLiteral("-- rows:\n%1;\n")
                      .arg(zoznamy::DotazSLimitom(d->telo, PocetTab, d->kluceNajprv)));
        }
        ConnGlob.reset();
        return;
    }

    // Drawn once, before any timing, so that both sides and each run read the same hundred
    // entities. Nothing removes repeats, so an id may occur more than once.
    std::vector<int> idcka;
    {
        Nahoda r(7);
        for (int i = 0; i < 100; ++i) idcka.push_back(1 + r.pod(n));
    }
    pridaj(
        QStringLiteral("detail panel read by id (100 entities)"), false,
        [&] {
            // The program's two reads for each entity against the two plain statements on the bare
            // side: 200 statements in a run there.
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
    // The rowset, both views and the model are locals of the whole function, as the scenarios
    // below hold references to them.
    Rowset vsetky;
    FlexGrid mriezka;
    QLabel lblStlpec;
    QLineEdit txtKriterium;
    zoznamy::ZoznamZaznamov zoznam(&mriezka, &lblStlpec, &txtKriterium, {});
    QTableView holyView;
    HolyModel holyModel;
    holyView.setModel(&holyModel);
    // The grid scenarios are not marked for the scale runs, so there the rows are not read and the
    // grids not shown. vsetky then stays empty; the code below still builds the scenarios, but the
    // loop passes over them.
    if (!len_skalovane) {
        vsetky = conn().query(QStringLiteral("SELECT ") + subjekty::kStlpce +
                              QStringLiteral(" FROM PODN ORDER BY PODN.IDPODN LIMIT ") +
                              QString::number(riadkovMriezky));
        // Both views get the same size, so that they lay out and paint the same area.
        mriezka.resize(800, 600);
        holyView.resize(800, 600);
        mriezka.show();
        holyView.show();
    }
    const QString riadkovText = QLocale(QLocale::English).toString(riadkovMriezky);
    pridaj(
        QStringLiteral("grid filled with %1 rows").arg(riadkovText), false,
        [&] {
            // The events are handled inside the timed run, because the painting of the new rows is
            // only queued by the filling and would otherwise fall after the clock has stopped.
            zoznam.NastavPrimFlex(vsetky);
            QCoreApplication::processEvents();
        },
        [&] {
            // The texts are made from the rowset inside the run, as part of the price of filling.
            // The column count has the same two extra columns as TextyRiadkov.
            holyModel.nastav(TextyRiadkov(vsetky), vsetky.fieldCount() + 2);
            QCoreApplication::processEvents();
        },
        {}, QStringLiteral("bare: a plain model in a table view"));

    // Slovak order without regard to case, for the bare sort below.
    QCollator c{QLocale(QLocale::Slovak, QLocale::Slovakia)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    // Made once outside the timing: the bare sort is to measure keys and sorting, not the making
    // of texts.
    const std::vector<QStringList> textyMriezky = TextyRiadkov(vsetky);
    // Two more than the field's index, for the empty cells that TextyRiadkov puts in front and the
    // grid's own leading columns.
    const int stlpecFirmy = 2 + vsetky.fieldIndex(QStringLiteral("FIRMA"));
    // The preparation fills the grid again before each run, so that each sort starts from the
    // order by id and not from the result of the last sort.
    pridaj(
        QStringLiteral("column sort of %1 rows").arg(riadkovText), false,
        [&] { zoznam.ZoradStlpec(stlpecFirmy, false); },
        [&] {
            const auto& r = textyMriezky;
            // Each name is turned into a sort key once. Sorting 100 000 rows takes over a million
            // comparisons, and comparing two ready keys is much cheaper than collating two texts
            // each time.
            std::vector<QCollatorSortKey> kluce;
            kluce.reserve(r.size());
            for (const QStringList& riadok : r) kluce.push_back(c.sortKey(riadok.at(stlpecFirmy)));
            // Positions are sorted instead of rows, so neither the texts nor the keys move. The
            // stable sort leaves equal names in the order they were read in.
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
    // Run before each export, because it has to write a new file. Matching by the start of the
    // name also takes any side files of the database, while the PDF in the same directory is kept.
    const auto zmazExport = [&] {
        for (const QString& f : QDir(pracovny.path()).entryList(QDir::Files))
            if (f.startsWith(QLatin1String("export"))) QFile::remove(pracovny.filePath(f));
    };
    {
        // Pairs of a column in the exported table and its source. The insert's columns, the
        // selected expressions and the markers are all built from this one list, so they cannot
        // get out of step.
        static const char* const stlpce[][2] = {
            {"ICO", "PODN.ICO"},      {"PODN_SUB", "PODN.FIRMA"}, {"F_ULICA", "PODN.FULICA"},
            {"F_OBEC", "PODN.FOBEC"}, {"F_PSC", "PODN.PSC"},      {"P_NAZOV", "PREV.NAZOV"},
            {"P_OBEC", "PREV.OBEC"},  {"P_ULICA", "PREV.ULICA"},  {"P_PSC", "PREV.PSC"}};
        // PC is in the columns and the markers but not in the sources, since the engine numbers
        // the rows itself: 10 columns and 10 markers stand against 9 selected values.
        QStringList ciele{QStringLiteral("PC")}, zdroje, znacky{QStringLiteral("?")};
        for (const auto& s : stlpce) {
            ciele << QString::fromLatin1(s[0]);
            zdroje << QString::fromLatin1(s[1]);
            znacky << QStringLiteral("?");
        }
        // Starts from the establishments, and the left join keeps one whose entity is not found.
        // The order by id fixes which row gets which number.
        const QString select = QStringLiteral("SELECT ") + zdroje.join(QStringLiteral(", ")) +
                               QStringLiteral(
                                   " FROM PREV LEFT JOIN PODN ON PODN.IDPODN = "
                                   "PREV.IDPODN ORDER BY PREV.IDPREV");
        const QString vlozenie = QStringLiteral("INSERT INTO PREVADZKY (") +
                                 ciele.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                 znacky.join(QStringLiteral(", ")) + QLatin1Char(')');
        // select and vlozenie are captured by value, as the block that holds them ends before the
        // scenarios run.
        pridaj(
            QStringLiteral("export of every establishment into a new file"), false,
            [&] {
                const auto r = exportdb::Exportuj(conn(), exportdb::Tabulka::Prevadzky,
                                                  zoznamy::Filter{}, cielExportu, {}, {});
                // An export that wrote no row would look like a very fast one, so it ends the run
                // instead.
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
        // One set of options serves the query and the layout, so that both print scenarios and
        // their bare query work on the same rows in the same order.
        TlacoveVolby volby;
        volby.TlacZos = true;
        volby.Triedenie = tlac::PredvolenaPoloha(ZdrojTlace::Evidencia);
        const auto dotaz = tlac::DotazPreTlac(ZdrojTlace::Evidencia, volby);
        const Zostava zostava = tlac::ZostavaPre(ZdrojTlace::Evidencia, volby);
        // Reads the rows and lays the whole print out; both print scenarios time this step along
        // with their output. Query, layout description and options are captured by value because
        // they end with this block, and the date is fixed so that the pages do not change from day
        // to day.
        const auto priprav = [&, dotaz, zostava, volby] {
            auto layout = tlac::PripravTlac(conn(), zostava, dotaz.sql, dotaz.hodnoty, volby,
                                            QStringLiteral("Mestský úrad"), QDate(2026, 1, 1));
            if (!layout) throw std::runtime_error("the print has no row");
            return layout;
        };
        // At most two runs, and never 0, so the uncounted first run is left out as well.
        const int behovTlace = std::min(v.behov, 2);
        pridaj(
            QStringLiteral("print of every entity: first preview page"), false,
            [&, priprav] {
                auto layout = priprav();
                // An A4 page at 96 dots per inch: 210 mm are 8.27 inches and so 794 dots, 297 mm
                // are 11.69 inches and 1123 dots. beginPage below gets the same 96.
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
                // Written to the same name each time, so a later run replaces the file.
                platform::report::writePdf(*layout, pracovny.filePath(QStringLiteral("tlac.pdf")));
            },
            [&, dotaz] { holy->dotaz(dotaz.sql, dotaz.hodnoty); }, {},
            QStringLiteral("bare: the print's query alone"), behovTlace);
        // Qt's PDF engine alone: the pages of a finished layout written out.
        auto hotovy = std::make_shared<std::unique_ptr<platform::report::Layout>>();
        // The layout is made by the preparation before the first run and then reused, so only the
        // writing is timed. It is held through a shared pointer because the run, the preparation
        // and the note all need the same one after this block has ended. There is no bare side,
        // and the table shows a dash.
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
        // Called after the last run: 500 pages with a median of 2 s give "500 pages, 250 pages/s".
        // The layout is then released, so that it does not occupy memory during the scenarios that
        // follow.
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
                // The transaction is left without a commit, so the new row disappears and the next
                // run finds the same highest code and does the same work.
                platform::db::Transaction t(conn());
                const auto u = prevadzka::Vloz(conn(), 1, udaje, QStringLiteral("Benchmark"),
                                               QDate(2026, 1, 1));
                // Saving can be refused without an exception; a refused run would be too fast, so
                // it ends the benchmark.
                if (u.vysledok != prevadzka::Vysledok::Ulozene)
                    throw std::runtime_error("the establishment was not saved");
            },
            [&] {
                // The bare side opens and rolls back its transaction by hand, so it leaves the
                // table as it was too. The fixed code in the insert can therefore be used again in
                // the next run.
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
        // Both sides run on the bare engine, with and without the register's functions, so the
        // ratio is the price of the collation alone. The block is for SQLite only, because
        // holyBezRozsireni is null on PostgreSQL.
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
    // The same pattern through the register's function and through the engine's own operator.
    // ILIKE is the case-blind form on PostgreSQL; LIKE on SQLite is case-blind by default, though
    // only for ASCII letters. On PostgreSQL both sides share the one bare connection.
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
        // A scenario runs when its name holds at least one of the texts of --only, with the case
        // as typed. No text at all selects everything.
        if (!v.len.isEmpty() && std::none_of(v.len.begin(), v.len.end(),
                                             [&](const QString& t) { return s.nazov.contains(t); }))
            continue;
        try {
            const int behov = s.behov > 0 ? s.behov : v.behov;
            Vysledok r;
            if (s.projektVProcese) {
                r = ZmerajVProcesoch(s, behov);
            } else {
                // The round trips of the last run of each side.
                Cesty cestyP, cestyH;
                // Wraps one side so that each run is counted separately. The target is overwritten
                // each time and ends up with the last run. f is held by reference, which is enough
                // because the Scenar outlives the call to Zmeraj.
                const auto sCestami = [](const std::function<void()>& f, Cesty& ciel) {
                    return std::function<void()>([&f, &ciel] {
                        ZacniCesty();
                        f();
                        ciel = SkonciCesty();
                    });
                };
                // The last argument asks for the uncounted run only where the scenario has no
                // number of its own: --runs 5 then means six executions, and a print with two runs
                // is executed just twice.
                const Casy p = Zmeraj(behov, sCestami(s.projekt, cestyP), s.priprava, s.behov == 0);
                r = Vysledok{s.nazov, QString(), 0, p.median, p.rozptyl, 0, p.pamatMB, s.poznamka};
                // Has to follow the program's runs, whose median it needs, and for the PDF
                // scenario it also drops the finished layout.
                if (s.doplnok) r.poznamka = s.doplnok(p.median);
                if (s.holy)
                    r.holyMedian =
                        Zmeraj(behov, sCestami(s.holy, cestyH), s.priprava, s.behov == 0).median;
                // Above 0 only when the program's side talked to a server. Otherwise the fields
                // keep their -1 and the result stays out of the table of round trips; -1 also
                // marks a scenario without a bare side.
                if (cestyP.pocet > 0) {
                    r.cesty = cestyP.pocet;
                    r.cestyHoly = s.holy ? cestyH.pocet : -1;
                    r.cestyRozpis = cestyP.rozpis();
                    r.cestyZoznam = cestyP.zoznam(kCestVypisu);
                }
            }
            r.motor = motor;
            r.n = n;
            // A cold scenario leaves the connections closed.
            holyStudeny.reset();
            // Scenarios on a new connection or in new processes may end with the global connection
            // closed, while the next one expects it open.
            if (!ConnGlob) ConnGlob = Connection::open(reg.provider, reg.cesta);
            vysledky.push_back(r);
            vypis(QStringLiteral("  %1 | %2 | N=%3: %4 ms (bare %5 ms)")
                      .arg(s.nazov, motor)
                      .arg(n)
                      .arg(r.median * 1000, 0, 'f', 1)
                      .arg(r.holyMedian * 1000, 0, 'f', 1));
            if (!r.cestyZoznam.isEmpty())
                vypis(QStringLiteral("    round trips: ") + r.cestyZoznam);
        } catch (const platform::AppError& e) {
            // Adds the scenario and the engine to the database's message. The new exception is a
            // runtime_error, so it ends the whole run in main rather than just this scenario.
            throw std::runtime_error(
                QStringLiteral("%1 | %2: %3").arg(s.nazov, motor, e.description()).toStdString());
        }
    }
    // The file of the last export is still there, since the preparation only removes it before a
    // run.
    zmazExport();
    // The bare connections are locals and close on return, but this one is global. It must not
    // stay on the register, which the imports copy next and, on PostgreSQL, use as a template that
    // nobody may be connected to.
    ConnGlob.reset();
}

// An import's last step, from its progress reports (Hlasenia): the rebuild of the derived rows
// and the commit, the longest gap in it and in the whole import.
struct KrokImportu {
    // All three in seconds. medzera lies within the last step; medzeraCelkom covers the whole
    // import and so can only be equal or larger.
    double sekundy = 0;
    double medzera = 0;
    double medzeraCelkom = 0;
};
KrokImportu PoslednyKrok(const Hlasenia& h) {
    // The last step begins at a point on the record's own clock. If it began at 9 s and the whole
    // took 12 s, the step lasted 3 s, and only gaps from 9 s on count as its own. The callers end
    // the record first, so that the duration is final.
    const double od = h.zaciatokPoslednehoKroku();
    return {h.trvanie() - od, h.najdlhsiaMedzera(od), h.najdlhsiaMedzera()};
}

// The legacy import in a process of its own (ozar-bench --run-legacy-import), so that its peak
// memory is that of a process doing nothing else; returns its seconds, its peak and its last
// step.
struct BehImportu {
    double sekundy = 0;
    double pamatMB = 0;
    KrokImportu krok;
};
BehImportu ImportOrigVProcese(const QString& program, Provider provider, const QString& cesta,
                              const QString& adresar) {
    // The child is this same program in another mode. The order of the arguments is free, but the
    // order of the five numbers it prints is fixed by SpustiImportOrig.
    QProcess proces;
    proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proces.start(program,
                 {QStringLiteral("--run-legacy-import"), adresar, QStringLiteral("--provider"),
                  platform::db::providerName(provider), QStringLiteral("--register"), cesta});
    // No time limit, as a large import may take long. The child's own message has already gone to
    // the terminal through the forwarded channel.
    if (!proces.waitForFinished(-1) || proces.exitStatus() != QProcess::NormalExit ||
        proces.exitCode() != 0)
        throw std::runtime_error("the legacy import failed");
    const QList<QByteArray> casti = proces.readAllStandardOutput().trimmed().split(' ');
    // Five numbers in one line: seconds, peak, and the three of the last step. Another count means
    // that something else was written to the output, and guessing at it would give false figures.
    if (casti.size() != 5) throw std::runtime_error("the legacy import said nothing");
    return {casti[0].toDouble(),
            casti[1].toDouble(),
            {casti[2].toDouble(), casti[3].toDouble(), casti[4].toDouble()}};
}

// The body of --run-legacy-import: the import alone, then "<seconds> <peak MB> <last step's
// seconds> <its longest gap> <the whole import's longest gap>".
int SpustiImportOrig(const QString& adresar, Provider provider, const QString& cesta) {
    Hlasenia hlasenia;
    // The import reports its progress to this object, which passes the reports into the record;
    // all times below are read from there.
    HlaseniaImportu priebeh(hlasenia);
    auto spojenie = Connection::open(provider, cesta);
    // Started after the connection is open, so connecting is not part of the import's time.
    hlasenia.zacni();
    importorig::Importuj(*spojenie, adresar,
                         {QStringLiteral("PODN"), QStringLiteral("PREV"), QStringLiteral("ROZH"),
                          QStringLiteral("CISELNIK")},
                         priebeh);
    hlasenia.skonci();
    // The connection is closed once the record has ended, so closing it is not timed either.
    spojenie.reset();
    const KrokImportu k = PoslednyKrok(hlasenia);
    // The peak is that of the whole process without a level taken off, unlike the figures of
    // Zmeraj. That is why the import has a process to itself.
    std::fprintf(stdout, "%.6f %.1f %.6f %.6f %.6f\n", hlasenia.trvanie(), SpickaPamateMB(),
                 k.sekundy, k.medzera, k.medzeraCelkom);
    return 0;
}

// The last steps of an import's runs as a result of the long works' table.
Vysledok VysledokKroku(const QString& import, const QString& motor, int n,
                       const std::vector<KrokImportu>& kroky, const std::vector<double>& celkom) {
    std::vector<double> sekundy;
    double medzera = 0, medzeraCelkom = 0;
    for (const KrokImportu& k : kroky) {
        sekundy.push_back(k.sekundy);
        // The time of the step is a median, but of the gaps the largest is kept: one long silence
        // in one run is what a user would notice.
        medzera = std::max(medzera, k.medzera);
        medzeraCelkom = std::max(medzeraCelkom, k.medzeraCelkom);
    }
    const Casy c = ZCasov(sekundy);
    // The two zeros say that there is no bare run and no memory figure for this step.
    Vysledok r{import + QStringLiteral(": last step, derived rows rebuilt and committed"),
               motor,
               n,
               c.median,
               c.rozptyl,
               0,
               0,
               QStringLiteral("the whole import %1 ms; its longest gap %2 ms (the step's own when "
                              "equal)")
                   .arg(ZCasov(celkom).median * 1000, 0, 'f', 0)
                   .arg(medzeraCelkom * 1000, 0, 'f', 0)};
    // Set to 0 or more, this moves the result from the main table into the one for long works.
    r.medzera = medzera;
    return r;
}

// The same rule as the loop in SpustiScenare, for a name that is known before its work is set up.
bool Vybrany(const Volby& v, const QString& nazov) {
    return v.len.isEmpty() || std::any_of(v.len.begin(), v.len.end(),
                                          [&](const QString& t) { return nazov.contains(t); });
}

// The imports write the register: each run starts from a copy of it made before the run.
// len_orig: the legacy import alone (the scale runs: how its memory grows with N).
void SpustiImporty(const Volby& v, const Register& reg, int n, bool len_orig,
                   std::vector<Vysledok>& vysledky) {
    // Decided by the texts of --only and not by the names, before a copy or an import file is
    // made: one of the texts has to hold the word "import".
    if (!v.len.isEmpty() && std::none_of(v.len.begin(), v.len.end(), [](const QString& t) {
            return t.contains(QLatin1String("import"));
        }))
        return;
    const bool sqlite = reg.provider == Provider::SQLite;
    const QString motor = platform::db::providerName(reg.provider);
    QTemporaryDir pracovny;
    // Declared before the functions that use it and destroyed last among them. On PostgreSQL its
    // end also drops the copied database.
    KopiaRegistra kopia(v, reg);
    // Two preparations: this one makes the copy and leaves it without a connection, for the bare
    // loads and the child process; obnov also opens the program's connection on it.
    const auto obnovHoly = [&] { kopia.obnov(); };
    const auto obnov = [&] {
        kopia.obnov();
        ConnGlob = Connection::open(reg.provider, kopia.cesta());
    };
    const int behov = std::min(v.behov, 3);

    if (!len_orig) {
        // The office's file: 200 000 rows (fewer on a small register), half its entities known.
        const int riadkovZO = std::min(200000, 2 * n);
        const QString suborZO = pracovny.filePath(QStringLiteral("ZO.DBF"));
        // Writes the file for the program and returns the statements with their rows for the bare
        // side, so both store data from the same source. For n = 100000 the file has 200 000 rows,
        // for n = 10000 only 20 000.
        const std::vector<Zapis> zo = ZapisSuborZO(suborZO, riadkovZO, n - n / 4, v.seed);
        const auto holyZO = [&] {
            // A fresh bare connection in each run, because the copy under it is replaced before
            // each run and an older connection would be on the deleted one.
            auto h = kopia.holy();
            // The dependent tables come first, and the entities last: PREV points to PODN through
            // IDPODN.
            for (const char* t : {"ROZH", "PREV", "PODN"})
                h->prikaz(QStringLiteral("DELETE FROM ") + QLatin1String(t));
            for (const Zapis& z : zo) h->hromadne(z.sql, z.riadky);
        };
        for (const auto& [sposob, meno] : {std::pair{importzo::Sposob::Nahradit, "replace"},
                                           std::pair{importzo::Sposob::Aktualizovat, "update"},
                                           std::pair{importzo::Sposob::Doplnit, "append"}}) {
            // A name from a structured binding cannot be captured by a lambda in C++17, so the
            // mode gets a variable of its own.
            const auto sp = sposob;
            const QString nazov =
                QStringLiteral("trade-office import of %1 rows, mode %2")
                    .arg(QLocale(QLocale::English).toString(riadkovZO), QLatin1String(meno));
            // Filled from inside the timed function, one entry for each run. They match the median
            // only because the uncounted run is switched off; it would add an entry of its own.
            std::vector<KrokImportu> kroky;
            std::vector<double> celkom;
            const Casy p = Zmeraj(
                behov,
                [&, sp] {
                    // A new record in each run, since the gaps and the last step are read from one
                    // import at a time.
                    Hlasenia hlasenia;
                    HlaseniaImportu priebeh(hlasenia);
                    hlasenia.zacni();
                    importzo::Importuj(conn(), suborZO, sp, QStringLiteral(";"), priebeh);
                    hlasenia.skonci();
                    kroky.push_back(PoslednyKrok(hlasenia));
                    celkom.push_back(hlasenia.trvanie());
                },
                obnov, false);
            // Repeated for each mode, although the bare work is the same, so that both figures of
            // a row are taken close together in time.
            const Casy h = Zmeraj(behov, holyZO, obnovHoly, false);
            vysledky.push_back({nazov, motor, n, p.median, p.rozptyl, h.median, p.pamatMB,
                                QStringLiteral("bare: the rows a replacing import stores, loaded "
                                               "in bulk")});
            // Has to be the last result added before the line below is printed, which takes the
            // step's time from vysledky.back().
            vysledky.push_back(VysledokKroku(nazov, motor, n, kroky, celkom));
            vypis(QStringLiteral("  %1 | %2: %3 ms (bare %4 ms), last step %5 ms")
                      .arg(nazov, motor)
                      .arg(p.median * 1000, 0, 'f', 0)
                      .arg(h.median * 1000, 0, 'f', 0)
                      .arg(vysledky.back().median * 1000, 0, 'f', 0));
        }
    }

    // The legacy directory of a whole register, imported by a process of its own.
    const QString adresar = pracovny.filePath(QStringLiteral("orig"));
    // The directory has to exist before the DBF files are written into it. One set of files serves
    // all runs.
    QDir().mkpath(adresar);
    const std::vector<Zapis> orig = ZapisAdresarOrig(adresar, n, v.seed);
    const QString nazov = QStringLiteral("legacy import of a directory of %1 entities")
                              .arg(QLocale(QLocale::English).toString(n));
    // The scale runs want the growth of time and memory with N, for which one import at each size
    // is enough.
    const int behovOrig = len_orig ? 1 : std::min(v.behov, 2);
    std::vector<double> casy;
    std::vector<KrokImportu> kroky;
    double pamat = 0;
    for (int i = 0; i < behovOrig; ++i) {
        // The copy is made before the child is started, and the child times itself, so neither the
        // copying nor the start of the process is in the figure. The benchmark's own connection is
        // closed by it too.
        obnovHoly();
        const BehImportu b = ImportOrigVProcese(QCoreApplication::applicationFilePath(),
                                                reg.provider, kopia.cesta(), adresar);
        casy.push_back(b.sekundy);
        kroky.push_back(b.krok);
        pamat = std::max(pamat, b.pamatMB);
    }
    const Casy c = ZCasov(casy);
    double holyMedian = 0;
    // Without the bare runs holyMedian stays 0, which the tables show as a dash.
    if (!len_orig) {
        holyMedian = Zmeraj(
                         behovOrig,
                         [&] {
                             auto h = kopia.holy();
                             // CISELNIK is emptied here as well, since the legacy directory brings
                             // its rows, unlike the office's file.
                             for (const char* t : {"ROZH", "PREV", "PODN", "CISELNIK"})
                                 h->prikaz(QStringLiteral("DELETE FROM ") + QLatin1String(t));
                             for (const Zapis& z : orig) h->hromadne(z.sql, z.riadky);
                         },
                         obnovHoly, false)
                         .median;
    }
    vysledky.push_back({nazov, motor, n, c.median, c.rozptyl, holyMedian, pamat,
                        QStringLiteral("peak: the whole process that imports; bare: the same "
                                       "rows loaded in bulk")});
    // casy holds the whole imports' times, which the note of the last step shows beside its own.
    if (!len_orig) vysledky.push_back(VysledokKroku(nazov, motor, n, kroky, casy));
    vypis(QStringLiteral("  %1 | %2: %3 ms, peak %4 MB")
              .arg(nazov, motor)
              .arg(c.median * 1000, 0, 'f', 0)
              .arg(pamat, 0, 'f', 0));
    ConnGlob.reset();
    Q_UNUSED(sqlite);
}

// The first login on a register whose derived rows are missing or stale for every row, and the
// rebuild of every derived row with its progress reports: on a copy of the register made anew
// before each run (not measured), the work on a connection of its own, as the login's worker
// runs it.
void SpustiOdvodene(const Volby& v, const Register& reg, int n, std::vector<Vysledok>& vysledky) {
    const bool sqlite = reg.provider == Provider::SQLite;
    const QString motor = platform::db::providerName(reg.provider);
    // Every table of derived rows, as the register names them (both versions of the program).
    const auto odvodeneTabulky = [&](HolyMotor& h) {
        // Lists the tables by asking the database, so that a register with another set of search
        // tables is handled without a change here.
        QStringList tabulky;
        // The names are joined into one text because prvyRiadok returns a single row. The
        // underscores in the patterns are escaped, since a bare one matches any character in LIKE.
        // On SQLite only the virtual tables themselves are taken, not the inner tables that SQLite
        // keeps for them, which must not be emptied directly.
        const QString zoznam =
            sqlite ? QStringLiteral(
                         "SELECT group_concat(name, ' ') FROM sqlite_master WHERE (type = "
                         "'table' AND name IN ('PODN_PORADIE', 'PREV_PORADIE')) OR (sql LIKE "
                         "'CREATE VIRTUAL TABLE%' AND (name LIKE 'PODN\\_HLADAJ\\_%' ESCAPE "
                         "'\\' OR name LIKE 'PREV\\_HLADAJ\\_%' ESCAPE '\\'))")
                   : QStringLiteral(
                         "SELECT string_agg(tablename, ' ') FROM pg_tables WHERE schemaname = "
                         "current_schema() AND (tablename IN ('podn_poradie', 'prev_poradie') OR "
                         "tablename LIKE 'podn\\_hladaj\\_%' OR tablename LIKE "
                         "'prev\\_hladaj\\_%')");
        // Joining no names gives NULL, which becomes an empty text and then an empty list: there
        // is nothing to delete.
        return h.prvyRiadok(zoznam).value(0).toString().split(u' ', Qt::SkipEmptyParts);
    };
    // A state of the register before the login. priprav runs on the fresh copy before the clock
    // starts.
    struct Stav {
        QString nazov;
        std::function<void(HolyMotor&)> priprav;  // what another tool did to the register
        QString poznamka;
    };
    const std::vector<Stav> stavy{
        {QStringLiteral("first login: every derived row deleted by hand"),
         [&](HolyMotor& h) {
             for (const QString& t : odvodeneTabulky(h))
                 h.prikaz(QStringLiteral("DELETE FROM ") + t);
         },
         QStringLiteral("DELETE FROM each sort key and search table")},
        {QStringLiteral("first login: every name and street changed by another tool"),
         [&](HolyMotor& h) {
             // One added space is enough to make every value that is not NULL differ from what its
             // derived row was made from; NULL joined with a space stays NULL.
             h.prikaz(QStringLiteral("UPDATE PODN SET FIRMA = FIRMA || ' '"));
             h.prikaz(QStringLiteral("UPDATE PREV SET ULICA = ULICA || ' '"));
         },
         QStringLiteral("UPDATE PODN SET FIRMA = FIRMA || ' '; the same for PREV.ULICA")},
    };
    const int behov = std::min(v.behov, 3);
    // Made by the first selected scenario, so that an --only text that fits none of them costs no
    // copy and no database.
    std::unique_ptr<KopiaRegistra> kopia;
    const auto zmeraj = [&](const QString& nazov, const std::function<void(HolyMotor&)>& priprav,
                            const std::function<void(Connection&, Hlasenia&)>& praca,
                            const QString& poznamka) {
        // Measures with the reports instead of Zmeraj, because the gaps between them are wanted
        // besides the time.
        if (!Vybrany(v, nazov)) return;
        if (!kopia) kopia = std::make_unique<KopiaRegistra>(v, reg);
        std::vector<double> casy, prve, mediany;
        double medzera = 0, pamat = 0;
        QString kde;
        for (int i = 0; i < behov; ++i) {
            kopia->obnov();
            // The bare connection is a temporary that closes at the end of this line, before the
            // program opens its own. The damage is thus done by a separate client, as another tool
            // would do it.
            if (priprav) priprav(*kopia->holy());
            auto spojenie = Connection::open(reg.provider, kopia->cesta());
            Hlasenia h;
            // Here the heap is handed back before each run, not just the first. The peak and the
            // level are taken after the connection is open, so they hold the work alone.
            malloc_trim(0);
            VynulujSpickuPamate();
            const double pred = PamatMB();
            // The work starts and ends the record itself, so h has the final times when it
            // returns, and neither the copy nor the connection is in them.
            praca(*spojenie, h);
            pamat = std::max(pamat, SpickaPamateMB() - pred);
            casy.push_back(h.trvanie());
            mediany.push_back(h.medianMedzier());
            // The largest gap of all runs is kept together with the place where it occurred, so
            // that the note names the spot that belongs to the figure.
            if (h.najdlhsiaMedzera() > medzera) {
                medzera = h.najdlhsiaMedzera();
                kde = h.kdeNajdlhsia();
            }
            // Without any report the whole duration stands for the wait for the first one: a run
            // of 4 s that reported nothing counts as 4 s.
            prve.push_back(h.hlasenia().empty() ? h.trvanie() : h.hlasenia().front().cas);
        }
        const Casy c = ZCasov(casy);
        Vysledok r{nazov,
                   motor,
                   n,
                   c.median,
                   c.rozptyl,
                   0,
                   pamat,
                   poznamka + QStringLiteral("; the first report after %1 ms; gaps: median %2 ms, "
                                             "the longest %3")
                                  .arg(ZCasov(prve).median * 1000, 0, 'f', 0)
                                  .arg(ZCasov(mediany).median * 1000, 0, 'f', 0)
                                  .arg(kde)};
        // Puts the result into the table of the long works.
        r.medzera = medzera;
        vysledky.push_back(r);
        vypis(QStringLiteral("  %1 | %2: %3 ms, longest gap %4 ms")
                  .arg(nazov, motor)
                  .arg(c.median * 1000, 0, 'f', 0)
                  .arg(medzera * 1000, 0, 'f', 0));
    };
    // Both states go through the same login work; only the damage done to the copy differs.
    for (const Stav& s : stavy)
        zmeraj(s.nazov, s.priprav, OdvodenePriPrihlaseni,
               s.poznamka + QStringLiteral("; what the login runs behind its progress window"));
    // The empty second argument leaves the copy as the register was generated. The rebuild does
    // not look at what waits, so no damage is needed.
    zmeraj(QStringLiteral("every derived row rebuilt with progress reports, then the commit"), {},
           ObnovVsetkySHlaseniami,
           QStringLiteral("odvodene::ObnovVsetky as an import's last step runs it, on the "
                          "register as generated"));
    ConnGlob.reset();
}

// The body of --time-sql: each statement of the file through the bare engine (with the
// register's functions), the statements in turn so that the machine's moods fall on all alike,
// after one uncounted round; the median and the spread of each.
int CasujSql(const Volby& v) {
    // The statements are read in full before the register is opened, so an unreadable file fails
    // first.
    QFile f(v.casujSql);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read the statements");
    QStringList nazvy, prikazy;
    QString nazov;
    for (const QString& riadok : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QString r = riadok.trimmed();
        // A label holds for the next statement only and is cleared after it. "-- streets" followed
        // by "SELECT 1;" gives the name "streets" and the statement "SELECT 1"; of several labels
        // in a row the last one counts. Each statement has to stand on one line.
        if (r.startsWith(QLatin1String("--"))) {
            nazov = r.mid(2).trimmed();
        } else if (!r.isEmpty()) {
            // Without a label the first 60 characters of the statement serve as its name.
            nazvy << (nazov.isEmpty() ? r.left(60) : nazov);
            prikazy << (r.endsWith(u';') ? r.chopped(1) : r);
            nazov.clear();
        }
    }
    auto h = NovyHoly(v.provider, v.register_);
    std::vector<std::vector<double>> casy(static_cast<size_t>(prikazy.size()));
    // Round 0 is the uncounted one: with --runs 5 each statement is executed six times. It prints
    // the number of rows instead, which lets the reader check that a statement finds what it
    // should.
    for (int beh = 0; beh <= v.behov; ++beh)
        for (qsizetype i = 0; i < prikazy.size(); ++i) {
            QElapsedTimer t;
            t.start();
            const qint64 riadkov = h->dotaz(prikazy[i]);
            if (beh > 0) casy[static_cast<size_t>(i)].push_back(t.nsecsElapsed() / 1e9);
            if (beh == 0) vypis(QStringLiteral("%1: %2 rows").arg(nazvy[i]).arg(riadkov));
        }
    for (qsizetype i = 0; i < prikazy.size(); ++i) {
        const Casy c = ZCasov(casy[static_cast<size_t>(i)]);
        // Rows of a Markdown table without its head: name, median and spread in milliseconds.
        vypis(QStringLiteral("| %1 | %2 | %3 |")
                  .arg(nazvy[i])
                  .arg(c.median * 1000, 0, 'f', 1)
                  .arg(c.rozptyl * 1000, 0, 'f', 1));
    }
    return 0;
}

// The machine's load average: figures taken under a high load are not to be judged.
QString Zataz() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("unknown");
    // The file holds a line such as "0.52 0.58 0.59 1/467 12345"; the first three fields are the
    // averages over 1, 5 and 15 minutes.
    return QString::fromLatin1(f.readAll()).section(u' ', 0, 2);
}

}  // namespace

// Sets up the environment and the application, reads the options, and then runs either one of the
// single modes or the full benchmark with its report. Returns 0 on success, 1 when the work or a
// file failed and 2 for a faulty command line. The environment has to be set before the
// QApplication is made, which reads it.
int main(int argc, char** argv) {
    // The grids are measured, never shown to anyone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A runtime directory of its own where the session has none (this process and its children).
    std::unique_ptr<QTemporaryDir> behovy;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Held by a pointer in main, so that the directory lasts as long as the program and is
        // removed at its end. The child processes find it through the inherited variable.
        behovy = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                 QStringLiteral("/ozar-bench-run.XXXXXX"));
        if (behovy->isValid()) {
            // Only the owner may enter a runtime directory; the rights are set before the variable
            // points to it.
            QFile::setPermissions(behovy->path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(behovy->path()));
        }
    }
    // As the program sets it up (app/main.cpp).
    platform::ui::Application::keepFreedMemory();
    QApplication app(argc, argv);
    DefinujTabulky();
    SpravyAkoChyby spravy;
    // Installed before any of the program's code can show a box. The object is a local of main and
    // so outlives all the work below.
    platform::ui::MessageService::setInstance(&spravy);
    Volby v;
    const QStringList a = app.arguments();
    // Filling this ends the loop, so just the first fault is reported.
    QString zla;  // what is wrong with the first faulty option
    for (int i = 1; i < a.size() && zla.isEmpty(); ++i) {
        const QString& o = a.at(i);
        // Moves i on to the value, so that the loop does not read it as an option. o still names
        // the option, because it refers to the element and not to i. At the end of the line an
        // empty text is returned and the fault noted.
        const auto dalsi = [&] {
            if (i + 1 < a.size()) return a.at(++i);
            zla = QStringLiteral("%1 needs a value").arg(o);
            return QString();
        };
        // A whole number of at least od.
        const auto cislo = [&](int od) {
            // The fault is noted only when dalsi has not already noted one, so "--n" as the last
            // word says that a value is needed, not that "" is no number. A faulty number is
            // returned all the same, but the program ends before it is used.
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
            // Ends at once; options after it are not looked at.
            std::fputs(kPomoc, stdout);
            return 0;
        } else if (o == QLatin1String("--n"))
            v.n = cislo(1);
        else if (o == QLatin1String("--runs"))
            v.behov = cislo(1);
        else if (o == QLatin1String("--seed")) {
            // Read apart from cislo because a seed is a 64-bit number without a sign, and 0 is
            // allowed.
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
            // The name is checked by turning the result back into a name: "postgresql" gives
            // PostgreSQL and matches without regard to case, while an unknown word gives a
            // provider with a different name and is refused.
            v.provider = platform::db::providerFromName(text);
            if (zla.isEmpty() && platform::db::providerName(v.provider)
                                         .compare(text.trimmed(), Qt::CaseInsensitive) != 0)
                zla = QStringLiteral("--provider needs SQLite or PostgreSQL, not \"%1\"").arg(text);
        } else if (o == QLatin1String("--register"))
            v.register_ = dalsi();
        else if (o == QLatin1String("--cold-list"))
            v.studenyZoznam = dalsi();
        else if (o == QLatin1String("--bare"))
            v.holy = true;
        else if (o == QLatin1String("--sql"))
            v.vypisSql = true;
        else if (o == QLatin1String("--time-sql"))
            v.casujSql = dalsi();
        else if (o == QLatin1String("--sizes")) {
            // The given sizes replace the defaults instead of adding to them.
            v.velkosti.clear();
            for (const QString& n : dalsi().split(u',', Qt::SkipEmptyParts)) {
                bool ok = false;
                const int velkost = n.toInt(&ok);
                if (!ok || velkost < 1) {
                    // Later pieces are still read after a faulty one, but they do not replace its
                    // message.
                    if (zla.isEmpty())
                        zla =
                            QStringLiteral("--sizes needs whole numbers of at least 1, not \"%1\"")
                                .arg(n);
                } else
                    v.velkosti << velkost;
            }
        } else
            zla = QStringLiteral("unknown option %1").arg(o);
    }
    // Checked before anything is opened or written.
    if (!zla.isEmpty()) {
        std::fprintf(stderr, "ozar-bench: %s (see ozar-bench --help)\n", qPrintable(zla));
        return 2;
    }
    // The program sits in <build>/bench: a register of 100 000 entities takes some 400 MB, which
    // belongs in the build directory rather than wherever the program was started.
    if (v.data.isEmpty())
        v.data = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                 QStringLiteral("/../bench-data"));
    // The modes that do one thing and end. They come before the others because a child started by
    // the benchmark must print its figures only, without the headings and tables of a full run.
    // --time-sql goes before --cold-list, and that before the import.
    if (!v.importOrig.isEmpty() || !v.studenyZoznam.isEmpty() || !v.casujSql.isEmpty()) {
        try {
            if (!v.casujSql.isEmpty()) return CasujSql(v);
            return v.studenyZoznam.isEmpty()
                       ? SpustiImportOrig(v.importOrig, v.provider, v.register_)
                       : SpustiStudenyZoznam(v);
        } catch (const platform::AppError& e) {
            std::fprintf(stderr, "ozar-bench: %s\n", qPrintable(e.description()));
            return 1;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "ozar-bench: %s\n", e.what());
            return 1;
        }
    }
    // Both kinds of import files may be asked for in one call; the office's file is written first.
    if (!v.suborZO.isEmpty() || !v.adresarOrig.isEmpty()) {
        try {
            if (!v.suborZO.isEmpty()) ZapisSuborZO(v.suborZO, std::max(1, v.riadkovZO), 1, v.seed);
            if (!v.adresarOrig.isEmpty()) {
                // Made here because the directory may not exist yet.
                QDir().mkpath(v.adresarOrig);
                ZapisAdresarOrig(v.adresarOrig, v.n, v.seed);
            }
        } catch (const platform::AppError& e) {
            std::fprintf(stderr, "ozar-bench: %s\n", qPrintable(e.description()));
            return 1;
        }
        return 0;
    }

    // Taken before any work, so that it shows what else the machine was doing; at the end the
    // benchmark's own load is in the figure.
    const QString zatazNaZaciatku = Zataz();
    std::vector<Vysledok> vysledky;
    std::vector<Vysledok> rast;
    try {
        std::vector<Provider> motory{Provider::SQLite};
        if (!v.pg.isEmpty()) motory.push_back(Provider::PostgreSQL);
        // Filled in the first round, as SQLite always stands first in motory. The start-up below
        // uses this register, whatever other engine was measured.
        QString sqliteRegister;
        for (Provider p : motory) {
            vypis(QStringLiteral("%1, N = %2").arg(platform::db::providerName(p)).arg(v.n));
            // Taken from an earlier run where it exists. All the scenarios for this engine and N
            // share it, and those that would change it for good work on copies.
            const Register reg =
                p == Provider::SQLite ? SQLiteRegister(v, v.n) : PostgresRegister(v, v.n);
            if (p == Provider::SQLite) sqliteRegister = reg.cesta;
            // Only a register generated in this run gives a row; a reused one has 0 here. The peak
            // in it is that of the whole process so far, not a growth.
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
            // With --sql the scenarios have printed their statements and measured nothing, so the
            // imports and the rest are passed over.
            if (v.vypisSql) continue;
            SpustiImporty(v, reg, v.n, false, vysledky);
            SpustiOdvodene(v, reg, v.n, vysledky);
            // The names of these scenarios are made inside SpustiDlhuPracu, so the choice is made
            // on the general words: "long" passes as a part of "long work", and a longer text
            // passes when it holds "long work".
            if (v.len.isEmpty() || std::any_of(v.len.begin(), v.len.end(), [](const QString& t) {
                    return QStringLiteral("long work").contains(t) ||
                           t.contains(QLatin1String("long work"));
                }))
                SpustiDlhuPracu(p, reg.cesta, v.n, v.behov, vysledky);
        }
        if (v.vypisSql) return 0;
        if (!v.ozar.isEmpty() && !v.okno.isEmpty() && !v.sonda.isEmpty()) {
            // CPU seconds of each start, and its wall time; one uncounted start first.
            CpuSpustenia(v.ozar, QStringLiteral("frmLOGIN"), v, sqliteRegister);
            // The results of these two starts are dropped; they bring the programs and their
            // libraries into the file cache.
            CpuSpustenia(v.okno, QStringLiteral("bare"), v, sqliteRegister);
            std::vector<double> cpu, holy, stena;
            for (int i = 0; i < v.behov; ++i) {
                // The wall time is taken for the program only. The bare window started after it
                // gives its CPU time alone.
                QElapsedTimer t;
                t.start();
                cpu.push_back(CpuSpustenia(v.ozar, QStringLiteral("frmLOGIN"), v, sqliteRegister));
                stena.push_back(t.nsecsElapsed() / 1e9);
                holy.push_back(CpuSpustenia(v.okno, QStringLiteral("bare"), v, sqliteRegister));
            }
            // Each list is sorted on its own, so entries with the same index no longer belong to
            // the same start. The middle element is the median: index 2 of 5. For an even number
            // this is the upper of the middle two, where ZCasov would average them.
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
        // The results go into a list of their own, so that the growth is worked out from the scale
        // runs alone and they get a section of their own in the report.
        if (v.skala) {
            for (Provider p : motory) {
                for (int n : v.velkosti) {
                    vypis(QStringLiteral("scale: %1, N = %2")
                              .arg(platform::db::providerName(p))
                              .arg(n));
                    const Register reg =
                        p == Provider::SQLite ? SQLiteRegister(v, n) : PostgresRegister(v, n);
                    SpustiScenare(v, reg, n, true, rast);
                    // The flag limits this to one legacy import at each size. The office import,
                    // the bare load and the rows of the last step are left out.
                    SpustiImporty(v, reg, n, true, rast);
                }
            }
        }
    } catch (const platform::AppError& e) {
        // An error anywhere ends the benchmark before the report is put together; what remains are
        // the lines already printed for the finished scenarios.
        std::fprintf(stderr, "ozar-bench: %s\n", qPrintable(e.description()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ozar-bench: %s\n", e.what());
        return 1;
    }

    // Put together after all the measuring: the second load average is read here, when the
    // argument is evaluated, and so shows the state at the end.
    QString text =
        QStringLiteral(
            "# Ozar benchmark, %1\n\nN = %2 entities, %3 runs per scenario "
            "(median after one uncounted run; the prints and the legacy import at most two, "
            "the office import at most three, without it), seed %4. Load average (1, 5, 15 "
            "min) at the start: %5; at the end: %6 on %7 processors.\n\n"
            "Peak MB: the most that resident memory grew over a run above its level before it "
            "(the heap is handed back to the system before a scenario's first run only; the "
            "timed runs keep it, as the program does); for the legacy import the peak of the "
            "whole process that imports. Cold: a new process on each side, its connection and "
            "its first list (the system's file cache as it is); \"on a new connection\": a new "
            "connection in this warm process. A count in parts at once (SQLite) is read in the "
            "same parts on the bare side.\n\n")
            .arg(QDate::currentDate().toString(Qt::ISODate))
            .arg(v.n)
            .arg(v.behov)
            .arg(v.seed)
            .arg(zatazNaZaciatku, Zataz())
            .arg(QThread::idealThreadCount());
    text += Tabulka(vysledky);
    // The section with its heading appears only when some result belongs in it; the function
    // returns an empty text otherwise.
    if (const QString t = TabulkaHlaseni(vysledky); !t.isEmpty())
        text += QStringLiteral(
                    "\n## Long work behind a progress display\n\nThe longest gap: the longest "
                    "time without a progress report (the start and the end count as reports), "
                    "the largest of the runs; a window that repaints on the reports looks frozen "
                    "over about 0.3 s.\n\n") +
                t;
    // Empty when no scenario talked to a PostgreSQL server, as in a run without --pg.
    if (const QString t = TabulkaCiest(vysledky); !t.isEmpty())
        text += QStringLiteral(
                    "\n## Round trips to the PostgreSQL server\n\nIn one run of each side, "
                    "counted in the client: each time the process read the server's answer "
                    "after sending (libpq's send() and recv(), bench/Cesty.h).\n\n") +
                t;
    // The scale runs produce no results with a longest gap, so the table of long works is not
    // asked for here. Rast gives a line only to scenarios measured at two or more sizes.
    if (!rast.empty()) {
        text += QStringLiteral("\n## Growth with N\n\n") + Tabulka(rast) + QStringLiteral("\n") +
                Rast(rast);
        if (const QString t = TabulkaCiest(rast); !t.isEmpty()) text += QStringLiteral("\n") + t;
    }
    // Printed before the file is opened, so that a failure to write it does not lose the results
    // of a long run.
    vypis(QStringLiteral("\n") + text);
    if (!v.vystup.isEmpty()) {
        QFile f(v.vystup);
        if (!f.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "ozar-bench: cannot write %s\n", qPrintable(v.vystup));
            return 1;
        }
        // Written as UTF-8 whatever the locale; the file is emptied on opening, so an older report
        // does not remain in it.
        f.write(text.toUtf8());
    }
    return 0;
}
