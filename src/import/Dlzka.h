#pragma once

#include <QString>
#include <QVariant>

// A text that does not fit its register column fails an import with the table, the column and
// the source row named (the database would refuse it too, but without saying which row).
// zaznam: the row of the source file, counted from 1.
void SkontrolujDlzku(const QVariant& hodnota, int sirka, const QString& tabulka,
                     const QString& stlpec, int zaznam, const QString& subor);
