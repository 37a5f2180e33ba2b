#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace platform::ui {

enum class MsgIcon { Critical, Information, Exclamation, Question };
enum class MsgButtons { Ok, YesNo };
enum class MsgResult { Ok, Yes, No };

// Every message box, file dialog and help request of the program goes through this one service,
// so that tests can replace it with a scripted double. Boxes show plain text with the caption
// set by setCaption (the program's title); leading blanks of a line are kept.
class MessageService {
public:
    virtual ~MessageService() = default;

    virtual MsgResult message(const QString& text, MsgIcon icon,
                              MsgButtons buttons = MsgButtons::Ok) = 0;
    // An absolute file name, or "" when cancelled. filter uses Qt's form:
    // "Description (*.ext);;All (*)". The dialog refuses a file that an open database
    // connection of the program works on.
    virtual QString openFile(QWidget* parent, const QString& title, const QString& directory,
                             const QString& filter) = 0;
    // A database to work on: like openFile, but the register that is open may be chosen.
    virtual QString openDatabase(QWidget* parent, const QString& title, const QString& directory,
                                 const QString& filter);
    virtual QString saveFile(QWidget* parent, const QString& title, const QString& directory,
                             const QString& filter) = 0;
    // Shows the program's help file; topic: the anchor of a page in it ("" its beginning). The
    // help window stays usable over a modal dialog, and Esc closes it.
    virtual void showHelp(QWidget* parent, const QString& helpFile,
                          const QString& topic = QString()) = 0;
    // A modal prompt: title, prompt text, one line to type in, OK and Cancel. Returns the
    // typed text, or "" when cancelled.
    virtual QString inputBox(QWidget* parent, const QString& prompt, const QString& title);

    static MessageService& instance();
    // Replaces the service (tests); nullptr restores the real one. Does not take ownership.
    static void setInstance(MessageService* service);

    static const QString& caption();
    static void setCaption(const QString& caption);
};

// Gives a file dialog a size that shows its columns whole (within the screen).
void sizeFileDialog(QFileDialog* dialog);

// Shorthands on the current service.
inline MsgResult msgBox(const QString& text, MsgIcon icon, MsgButtons buttons = MsgButtons::Ok) {
    return MessageService::instance().message(text, icon, buttons);
}

}  // namespace platform::ui
