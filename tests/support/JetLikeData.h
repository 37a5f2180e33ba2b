#pragma once

#include <QString>

// The case data of PostgreSQL's JETLIKE, computed from Qt's QChar functions as SQLite's JETLIKE
// (platform::db::JetPattern) folds: the generated block at the end of schema/postgresql.sql.
// ozar_jetlike_data writes it into the file; a test compares the file with it.
namespace testing_support {

// The lines that open and close the block in the schema file.
inline const QString kJetLikeDataBegin =
    QStringLiteral("-- BEGIN JETLIKE case data, generated: do not edit by hand.");
inline const QString kJetLikeDataEnd = QStringLiteral("-- END JETLIKE case data.");

// The block from its first line to its last, each line ending in "\n".
QString jetLikeDataSql();

// The block as the schema holds it, "" when it has none.
QString jetLikeDataIn(const QString& schema);

// The schema with its block replaced by jetLikeDataSql() (appended when it has none).
QString withJetLikeData(const QString& schema);

}  // namespace testing_support
