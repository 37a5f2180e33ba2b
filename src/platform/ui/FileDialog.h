#pragma once

#include <QFileDialog>
#include <QFileIconProvider>

namespace platform::ui {

// Types and icons of files from their names alone. Qt's own provider reads a file whose name
// does not tell its type, and on Linux closing that handle drops every lock the process holds on
// the file: browsing the register's folder would cost the program its database locks.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    NameOnlyIconProvider();
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    // "Priečinok", the type that the extension names, or "Súbor XYZ".
    QString type(const QFileInfo& info) const override;
};

// The program's one name-only provider.
QAbstractFileIconProvider* nameOnlyIconProvider();

// Gives every file system model under root (root itself included) the name-only provider:
// for the browsers Qt builds itself, such as the print dialog's completer and file picker.
void useNameOnlyIcons(QObject* root);

// Makes every window the application shows use name-only icons before its file system models
// read anything (their listings arrive through the event loop, after the window is shown), and
// every file dialog Qt's own.
void guardFileBrowsing();

// The program's file dialog: Qt's own (the desktop's reads files to learn their types), types
// and icons from names, Slovak dates and sizes, columns as wide as their contents. It refuses a
// file that an open database connection of the program works on (opening or writing it would
// break the connection's locks or the data), except in a database chooser.
class FileDialog : public QFileDialog {
    Q_OBJECT
public:
    enum class Use { Document, Database };
    FileDialog(QWidget* parent, const QString& title, const QString& directory,
               const QString& filter, AcceptMode mode, Use use = Use::Document);

    void accept() override;

private:
    void fitColumns();
    Use use_;
};

}  // namespace platform::ui
