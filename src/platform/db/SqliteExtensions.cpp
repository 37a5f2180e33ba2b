#include "SqliteExtensions.h"

#include <sqlite3.h>
#include <unicode/ucol.h>

#include <QStringView>
#include <algorithm>
#include <memory>

#include "CaseFold.h"
#include "JetLike.h"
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

// COLLATE SK compares the database's UTF-8 directly with one ICU collator per connection, set
// up as compareSlovak's (Slovak, tertiary strength, no numeric order, punctuation counts), so
// that the database and the program sort alike without converting or copying either text.
UCollator* openSlovakCollator() {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open("sk_SK", &status);
    if (U_FAILURE(status)) return nullptr;
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_DEFAULT_STRENGTH, &status);
    ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    if (U_FAILURE(status)) {
        ucol_close(collator);
        return nullptr;
    }
    return collator;
}

void closeSlovakCollator(void* collator) {
    ucol_close(static_cast<UCollator*>(collator));
}

int collateSlovakUtf8(void* collator, int len1, const void* s1, int len2, const void* s2) {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result =
        ucol_strcollUTF8(static_cast<UCollator*>(collator), static_cast<const char*>(s1), len1,
                         static_cast<const char*>(s2), len2, &status);
    if (U_SUCCESS(status)) return result;
    // Not expected from ICU; the order stays total all the same.
    const QString a = QString::fromUtf8(static_cast<const char*>(s1), len1);
    const QString b = QString::fromUtf8(static_cast<const char*>(s2), len2);
    return compareSlovak(a, b);
}

// COLLATE CASELESS: texts in the order of their UPPER, so that a = b COLLATE CASELESS holds
// exactly when UPPER(a) = UPPER(b). Unlike that comparison, it lets the engine look a column up
// through an index (one it builds for a join) instead of comparing every pair of rows.
int collateCaseless(void*, int len1, const void* s1, int len2, const void* s2) {
    const QStringView a(static_cast<const QChar*>(s1), len1 / 2);
    const QStringView b(static_cast<const QChar*>(s2), len2 / 2);
    const auto ascii = [](QStringView t) {
        for (const QChar c : t)
            if (c.unicode() >= 0x80) return false;
        return true;
    };
    if (ascii(a) && ascii(b)) {
        const qsizetype n = std::min(a.size(), b.size());
        for (qsizetype i = 0; i < n; ++i) {
            char16_t x = a[i].unicode(), y = b[i].unicode();
            if (x >= u'a' && x <= u'z') x -= 32;
            if (y >= u'a' && y <= u'z') y -= 32;
            if (x != y) return x < y ? -1 : 1;
        }
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    }
    return a.toString().toUpper().compare(b.toString().toUpper(), Qt::CaseSensitive);
}

void deletePattern(void* p) {
    delete static_cast<JetPattern*>(p);
}

// Registered for UTF-8, the database's own encoding: values reach it without conversion.
bool matchesValue(const JetPattern& pattern, sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return pattern.matchesUtf8(text ? text : "", sqlite3_value_bytes(value));
}

void jetlikeFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // The pattern is usually the same for every row of a statement: compile it once.
    if (auto* cached = static_cast<JetPattern*>(sqlite3_get_auxdata(ctx, 1))) {
        sqlite3_result_int(ctx, matchesValue(*cached, argv[0]) ? 1 : 0);
        return;
    }
    QString error;
    const auto* patternText = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    auto compiled = JetPattern::compile(
        QString::fromUtf8(patternText ? patternText : "", sqlite3_value_bytes(argv[1])), &error);
    if (!compiled) {
        const QByteArray message = error.toUtf8();
        sqlite3_result_error(ctx, message.constData(), static_cast<int>(message.size()));
        return;
    }
    auto* pattern = new JetPattern(std::move(*compiled));
    sqlite3_result_int(ctx, matchesValue(*pattern, argv[0]) ? 1 : 0);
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

QByteArray slovakSortKeyBytes(QStringView text) {
    // One collator per thread: ICU's collators are not shared between threads.
    thread_local std::unique_ptr<UCollator, void (*)(UCollator*)> collator(openSlovakCollator(),
                                                                           &ucol_close);
    if (!collator) return text.toString().toUtf8();
    const auto* chars = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = static_cast<int32_t>(text.size());
    QByteArray key(static_cast<qsizetype>(length) * 4 + 16, Qt::Uninitialized);
    int32_t n =
        ucol_getSortKey(collator.get(), chars, length, reinterpret_cast<uint8_t*>(key.data()),
                        static_cast<int32_t>(key.size()));
    if (n > key.size()) {
        key.resize(n);
        n = ucol_getSortKey(collator.get(), chars, length, reinterpret_cast<uint8_t*>(key.data()),
                            n);
    }
    key.resize(n > 0 ? n - 1 : 0);  // without the terminating zero byte
    return key;
}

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
    constexpr int flagsUtf8 = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    UCollator* collator = openSlovakCollator();
    if (!collator) {
        if (error) *error = QStringLiteral("The Slovak collation is not available.");
        return false;
    }
    // SQLite closes the collator when the connection ends or the collation is replaced, also
    // when registering fails.
    int rc = sqlite3_create_collation_v2(handle, "SK", SQLITE_UTF8, collator, &collateSlovakUtf8,
                                         &closeSlovakCollator);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_collation_v2(handle, "CASELESS", SQLITE_UTF16_ALIGNED, nullptr,
                                         &collateCaseless, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(handle, "JETLIKE", 2, flagsUtf8, nullptr, &jetlikeFunction,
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
