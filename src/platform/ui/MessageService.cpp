/*
 * Shows message boxes, file dialogs, a text prompt and a help window with Qt widgets, and decides
 * which service object callers reach. Requests arrive through instance(), which gives the object
 * set by setInstance or else a Qt-based one built on first use. Each entry point of the Qt service
 * checks for a widget application first and, without one, returns a harmless answer such as No or
 * an empty string instead of blocking. Opening and saving end in one shared dialog routine. The
 * caption is shared state, read anew for each box and each help page.
 */
#include "MessageService.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdio>

#include "FileDialog.h"

namespace platform::ui {

namespace {

// A local static is built on first use, so a caption can be set or read even during static
// initialisation. It is returned by reference because setCaption writes through it.
QString& captionText() {
    static QString caption = QStringLiteral("Ozar");
    return caption;
}

// Not owned; null makes instance() fall back to the Qt service.
MessageService* installed = nullptr;

// The cast tells a widget application from a console or plain GUI one, in which creating a widget
// would abort the program. No application at all also gives false.
bool haveWidgets() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

QMessageBox::Icon toQtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Question:
            return QMessageBox::Question;
    }
    // Reached only by a value outside the enum; every named icon returns above.
    return QMessageBox::NoIcon;
}

// The help file shown in a window of its own; one instance, reused while it lives.
class HelpWindow : public QDialog {
public:
    HelpWindow() {
        setObjectName(QStringLiteral("HelpWindow"));
        setWindowFlags(Qt::Window);
        // Closing deletes the window, which clears the QPointer in showHelp, so the next request
        // builds a new one.
        setAttribute(Qt::WA_DeleteOnClose);
        // Qt leaves this window out when it checks whether the last window has closed, so an open
        // help page does not keep the program running.
        setAttribute(Qt::WA_QuitOnClose, false);
        browser_ = new QTextBrowser(this);
        browser_->setOpenExternalLinks(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser_);
        resize(700, 550);
        // The arrows and PageUp/PageDown scroll the page at once; Esc closes the window.
        setFocusProxy(browser_);
    }
    void showPage(const QString& file, const QString& topic) {
        QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
        if (!topic.isEmpty()) url.setFragment(topic);
        browser_->setSource(url);
        // The program's name once: a document title that begins with it stands alone.
        const QString title = browser_->documentTitle();
        const QString program = MessageService::caption();
        // With the caption "Ozar", a page titled "Printing" gives "Ozar - Printing", "Ozar help"
        // stays as it is, and a page without a title shows "Ozar" alone.
        if (title.isEmpty())
            setWindowTitle(program);
        else if (title.startsWith(program))
            setWindowTitle(title);
        else
            setWindowTitle(program + QStringLiteral(" - ") + title);
    }

private:
    QTextBrowser* browser_ = nullptr;
};

class QtMessageService : public MessageService {
public:
    MsgResult message(const QString& text, MsgIcon icon, MsgButtons buttons) override {
        if (!haveWidgets()) {
            // No window system: never block, say what would have been shown.
            std::fprintf(stderr, "%s: %s\n", qPrintable(caption()), qPrintable(text));
            // No matches what Esc gives in the real box, so nothing that needs consent goes ahead
            // unattended.
            return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
        }
        QString shown = text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QMessageBox box(toQtIcon(icon), caption(), shown, QMessageBox::NoButton,
                        QApplication::activeWindow());
        // Without this Qt guesses the format, and a text that looks like HTML would lose its tags
        // and its leading blanks.
        box.setTextFormat(Qt::PlainText);
        // Alt letters the keys of every layout have ("Á" is no key of its own).
        if (buttons == MsgButtons::YesNo) {
            QPushButton* yes = box.addButton(QStringLiteral("Án&o"), QMessageBox::YesRole);
            QPushButton* no = box.addButton(QStringLiteral("&Nie"), QMessageBox::NoRole);
            // Enter answers yes; Esc and the close button count as the No button.
            box.setDefaultButton(yes);
            box.setEscapeButton(no);
            box.exec();
            return box.clickedButton() == yes ? MsgResult::Yes : MsgResult::No;
        }
        QPushButton* ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        // Esc needs a button to stand for; with this one the box can be left by any key that
        // closes it, and the result is the same.
        box.setEscapeButton(ok);
        box.exec();
        return MsgResult::Ok;
    }

    QString openFile(QWidget* parent, const QString& title, const QString& directory,
                     const QString& filter) override {
        return runFileDialog(parent, title, directory, filter, QFileDialog::AcceptOpen,
                             FileDialog::Use::Document);
    }

    QString openDatabase(QWidget* parent, const QString& title, const QString& directory,
                         const QString& filter) override {
        // Differs from openFile only in the use passed on, by which the dialog can tell a database
        // choice from a document.
        return runFileDialog(parent, title, directory, filter, QFileDialog::AcceptOpen,
                             FileDialog::Use::Database);
    }

    QString saveFile(QWidget* parent, const QString& title, const QString& directory,
                     const QString& filter) override {
        return runFileDialog(parent, title, directory, filter, QFileDialog::AcceptSave,
                             FileDialog::Use::Document);
    }

private:
    // The common path of the three file requests. Cancel, no widget application and an empty
    // selection all come back as an empty string, so callers have one case to test.
    static QString runFileDialog(QWidget* parent, const QString& title, const QString& directory,
                                 const QString& filter, QFileDialog::AcceptMode mode,
                                 FileDialog::Use use) {
        if (!haveWidgets()) return QString();
        // No directory set yet: the home directory, never the program's working directory.
        const QString start = QFileInfo(directory).isDir() ? directory : QDir::homePath();
        FileDialog dialog(parent, title, start, filter, mode, use);
        if (dialog.exec() != QDialog::Accepted) return QString();
        // value(0) yields an empty string for an empty list, where an index would be out of range.
        const QString file = dialog.selectedFiles().value(0);
        return file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
    }

    void showHelp(QWidget*, const QString& helpFile, const QString& topic) override {
        if (!haveWidgets()) return;
        // Checked before the window is touched: a missing file gives an error box and leaves an
        // open help page as it was.
        if (!QFileInfo(helpFile).isFile()) {
            message(QStringLiteral("Súbor nápovedy sa nenašiel:\n") + helpFile, MsgIcon::Critical,
                    MsgButtons::Ok);
            return;
        }
        // Modeless and without an owner, so closing any window of the program leaves it open.
        // Over a modal dialog it belongs to the dialog instead: a window outside it would be
        // blocked by it, out of the clerk's reach until the dialog closed.
        static QPointer<HelpWindow> window;
        // Looked up on each request, since the reused window may have to move from no owner to a
        // modal dialog or back.
        QWidget* owner = QApplication::activeModalWidget();
        if (!window) window = new HelpWindow;
        if (window->parentWidget() != owner) {
            // The flags are passed again because setParent without them would turn the window into
            // a child embedded in its owner. Changing the parent also hides it, so show() must
            // follow. A dialog that is destroyed takes the help window with it, and the QPointer
            // then reads null.
            window->setParent(owner, window->windowFlags());
            window->setWindowModality(Qt::NonModal);
        }
        window->showPage(helpFile, topic);
        window->show();
        // show() alone does nothing for a window that is already visible, perhaps behind others.
        window->raise();
        window->activateWindow();
    }
};

}  // namespace

void sizeFileDialog(QFileDialog* dialog) {
    // Qt's own dialog opens too narrow for its columns of name, size, kind and date.
    const QFontMetrics metrics(dialog->font());
    // At least 110 average letters by 30 lines, and never under the size hint. The cap comes last
    // so that it wins: a free screen area of 1920 x 1040 allows at most 1728 x 936.
    QSize size = dialog->sizeHint().expandedTo(
        QSize(metrics.averageCharWidth() * 110, metrics.lineSpacing() * 30));
    if (const QScreen* screen = dialog->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    dialog->resize(size);
}

// The default for services that make no difference between the two uses; the Qt service overrides
// it.
QString MessageService::openDatabase(QWidget* parent, const QString& title,
                                     const QString& directory, const QString& filter) {
    return openFile(parent, title, directory, filter);
}

QString MessageService::inputBox(QWidget* parent, const QString& prompt, const QString& title) {
    if (!haveWidgets()) return QString();
    QInputDialog dialog(parent ? parent : QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setOkButtonText(QStringLiteral("&OK"));
    dialog.setCancelButtonText(QStringLiteral("&Zrušiť"));
    // Cancel and an accepted empty line look the same to the caller.
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.textValue();
}

MessageService& MessageService::instance() {
    static QtMessageService real;
    return installed ? *installed : real;
}

// Only the pointer is kept, so the object must stay alive until another one or nullptr is set.
void MessageService::setInstance(MessageService* service) {
    installed = service;
}

// The reference leads to the live string: a later setCaption shows through it, so copy it to keep
// the present value.
const QString& MessageService::caption() {
    return captionText();
}

void MessageService::setCaption(const QString& caption) {
    captionText() = caption;
}

}  // namespace platform::ui
