#include "SqliteExtensions.h"

#include <sqlite3.h>

#include <QStringView>

#include "JetPattern.h"

namespace platform::db {

namespace {

// SQLite hands UTF-16 in the machine's byte order to functions registered for SQLITE_UTF16,
// so values reach Qt without conversion.
QStringView textOf(sqlite3_value* value) {
    const void* data = sqlite3_value_text16(value);
    const int bytes = sqlite3_value_bytes16(value);
    return QStringView(static_cast<const QChar*>(data), bytes / 2);
}

int collateSlovak(void*, int len1, const void* s1, int len2, const void* s2) {
    return compareSlovakView(QStringView(static_cast<const QChar*>(s1), len1 / 2),
                             QStringView(static_cast<const QChar*>(s2), len2 / 2));
}

void deletePattern(void* p) {
    delete static_cast<JetPattern*>(p);
}

void jetlikeFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // The pattern is usually the same for every row of a statement: compile it once.
    if (auto* cached = static_cast<JetPattern*>(sqlite3_get_auxdata(ctx, 1))) {
        sqlite3_result_int(ctx, cached->matches(textOf(argv[0])) ? 1 : 0);
        return;
    }
    QString error;
    auto compiled = JetPattern::compile(textOf(argv[1]), &error);
    if (!compiled) {
        const QByteArray message = error.toUtf8();
        sqlite3_result_error(ctx, message.constData(), static_cast<int>(message.size()));
        return;
    }
    auto* pattern = new JetPattern(std::move(*compiled));
    sqlite3_result_int(ctx, pattern->matches(textOf(argv[0])) ? 1 : 0);
    // SQLite may free it at once; it is not used after this call.
    sqlite3_set_auxdata(ctx, 1, pattern, &deletePattern);
}

template <bool Upper>
void caseFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QStringView text = textOf(argv[0]);
    const QString converted = Upper ? text.toString().toUpper() : text.toString().toLower();
    sqlite3_result_text16(ctx, converted.utf16(), static_cast<int>(converted.size() * 2),
                          SQLITE_TRANSIENT);
}

void foldFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString folded = foldCase(textOf(argv[0]));
    sqlite3_result_text16(ctx, folded.utf16(), static_cast<int>(folded.size() * 2),
                          SQLITE_TRANSIENT);
}

}  // namespace

QString foldCase(QStringView text) {
    // Upper then lower case, so that every spelling of a letter meets in one form ("ß" and
    // "SS", "ς" and "Σ"); final sigma is written as sigma, as PostgreSQL's ICU would write it
    // only at the end of a word.
    QString folded = text.toString().toUpper().toLower();
    folded.replace(QChar(0x03C2), QChar(0x03C3));
    return folded;
}

bool registerSqliteExtensions(sqlite3* handle, QString* error) {
    constexpr int flags = SQLITE_UTF16 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    int rc =
        sqlite3_create_collation_v2(handle, "SK", SQLITE_UTF16, nullptr, &collateSlovak, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(handle, "JETLIKE", 2, flags, nullptr, &jetlikeFunction,
                                        nullptr, nullptr, nullptr);
    // Replacing the built-ins: theirs fold ASCII only, "Á" would stay "Á".
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(handle, "UPPER", 1, flags, nullptr, &caseFunction<true>,
                                        nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(handle, "LOWER", 1, flags, nullptr, &caseFunction<false>,
                                        nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(handle, "FOLDCASE", 1, flags, nullptr, &foldFunction,
                                        nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && error) *error = QString::fromUtf8(sqlite3_errmsg(handle));
    return rc == SQLITE_OK;
}

}  // namespace platform::db
