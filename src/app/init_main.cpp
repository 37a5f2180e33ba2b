// ozar-init: creates an empty register from the built-in schema.
//   ozar-init --default              the default register, when Ozar.ini names no database yet
//   ozar-init --sqlite FILE          a new SQLite register in FILE
//   ozar-init --postgresql CONNINFO  the tables of a register in an existing PostgreSQL database
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "core/catalogue/Tabulky.h"
#include "core/resources/Zdroje.h"
#include "core/services/Sluzby.h"
#include "platform/db/AppError.h"
#include "platform/db/Connection.h"
#include "platform/settings/AppPaths.h"

using platform::db::Connection;
using platform::db::Provider;

namespace {

const char* const kPomoc =
    "usage: ozar-init --default | --sqlite FILE | --postgresql CONNINFO\n"
    "Creates an empty Ozar register from the built-in schema.\n"
    "\n"
    "  --default              when ~/.config/Ozar/Ozar.ini names no database yet: creates\n"
    "                         the default SQLite register ~/.local/share/Ozar/ozar.db\n"
    "                         (an existing file is kept as it is) and names it in Ozar.ini;\n"
    "                         when the INI already names a database, does nothing\n"
    "  --sqlite FILE          creates a new SQLite register in FILE; refuses a FILE that\n"
    "                         exists\n"
    "  --postgresql CONNINFO  creates the register's tables, functions and the role\n"
    "                         ozar_zostavy in the existing PostgreSQL database that the\n"
    "                         libpq connection string names (\"host=server dbname=ozar\n"
    "                         user=clerk\"); refuses a database that holds the register's\n"
    "                         tables already\n"
    "  --help                 prints this help\n";

int fail(const QString& text) {
    std::fprintf(stderr, "ozar-init: %s\n", qPrintable(text));
    return 1;
}

// The register holds the users' password hashes: readable by its owner only, as is a folder
// made for it.
void createSqlite(const QString& file) {
    auto conn = Connection::createSqlite(file);
    conn->executeScript(SchemaDatabazy(false));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    DefinujTabulky();
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 1 &&
        (args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h"))) {
        std::fputs(kPomoc, stdout);
        return 0;
    }
    try {
        if (args.value(0) == QLatin1String("--default") && args.size() == 1) {
            const QString ini = SuborINI();
            if (!CitajINI(QStringLiteral("DATABAZA"), QStringLiteral("PATH"), ini).isEmpty())
                return 0;
            const QString file = platform::settings::AppPaths::defaultDatabase();
            if (!QFileInfo::exists(file)) {
                // The program's own data folder, which may exist already (error.log).
                QFile::setPermissions(QFileInfo(file).absolutePath(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                createSqlite(file);
                std::printf("ozar-init: created %s\n", qPrintable(file));
            }
            if (!ZapisINI(QStringLiteral("DATABAZA"), QStringLiteral("PROVIDER"),
                          QStringLiteral("SQLite"), ini) ||
                !ZapisINI(QStringLiteral("DATABAZA"), QStringLiteral("PATH"), file, ini))
                return fail(QStringLiteral("cannot write %1").arg(ini));
            return 0;
        }
        if (args.value(0) == QLatin1String("--sqlite") && args.size() == 2) {
            if (QFileInfo::exists(args[1])) return fail(args[1] + QStringLiteral(" exists"));
            createSqlite(args[1]);
            return 0;
        }
        if (args.value(0) == QLatin1String("--postgresql") && args.size() == 2) {
            auto conn = Connection::open(Provider::PostgreSQL, args[1]);
            // The schema would stop at the first thing that is there already, in the server's
            // words about that one thing: say what is there instead.
            const QStringList tables = conn->tables();
            QStringList found;
            for (const auto& table : TabulkyRegistra())
                if (tables.contains(table.name)) found << table.name;
            if (!found.isEmpty())
                return fail(QStringLiteral("the database already holds an Ozar register (tables "
                                           "%1); nothing was changed. A new register needs a "
                                           "database (or schema) without one.")
                                .arg(found.join(QStringLiteral(", "))));
            conn->executeScript(SchemaDatabazy(true));
            return 0;
        }
    } catch (const platform::AppError& e) {
        return fail(e.description());
    }
    return fail(QStringLiteral(
        "usage: ozar-init --default | --sqlite FILE | --postgresql CONNINFO (see --help)"));
}
