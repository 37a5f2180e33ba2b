#pragma once

#include <QCollator>
#include <QString>

namespace platform::db {

// The register's LIKE dialect: % any run, _ one character, [abc] [!abc] [a-c] character classes.
// Every letter is compared without regard to case ("Š" matches "š").
// Throws AppError DB_E_BADPATTERN for a "[" that opens no closed class.
bool jetLike(const QString& value, const QString& pattern);

// True when the pattern is well formed (every "[" closed).
bool isValidJetPattern(const QString& pattern);

// Slovak comparison used for COLLATE SK: <0, 0, >0.
int compareSlovak(const QString& a, const QString& b);
// The key of a text in the same order: comparing two keys answers as compareSlovak does.
QCollatorSortKey slovakSortKey(const QString& text);

}  // namespace platform::db
