#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/ui/MessageService.h"
#include "platform/ui/ScriptedMessageService.h"

using namespace platform::ui;

TEST(ScriptedMessages, RecordsEveryBoxAndAnswersFromItsScript) {
    ScriptedMessageService messages;
    ASSERT_EQ(&MessageService::instance(), &messages);

    messages.answer(MsgResult::Yes);
    // An OK box takes no scripted answer, so the Yes is left for the question.
    EXPECT_EQ(msgBox("Chyba č.:91 Object variable not set", MsgIcon::Critical), MsgResult::Ok);
    EXPECT_EQ(msgBox("Naozaj?", MsgIcon::Question, MsgButtons::YesNo), MsgResult::Yes);
    // Unscripted questions are answered No: a test never goes on by accident.
    EXPECT_EQ(msgBox("Ešte raz?", MsgIcon::Question, MsgButtons::YesNo), MsgResult::No);

    ASSERT_EQ(messages.boxes.size(), 3);
    EXPECT_EQ(messages.boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(messages.boxes[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(messages.boxes[1].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.boxes[2].caption, QStringLiteral("Ozar"));
    EXPECT_EQ(messages.texts(),
              (QStringList{"Chyba č.:91 Object variable not set", "Naozaj?", "Ešte raz?"}));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Ešte raz?"));
    EXPECT_EQ(messages.pendingAnswers(), 0);

    messages.answer(MsgResult::Yes);
    messages.clear();
    EXPECT_TRUE(messages.boxes.isEmpty());
    EXPECT_EQ(msgBox("?", MsgIcon::Question, MsgButtons::YesNo), MsgResult::Yes);
}

TEST(ScriptedMessages, BoxesCarryTheCaptionOfTheirTime) {
    ScriptedMessageService messages;
    MessageService::setCaption(QStringLiteral("Register"));
    msgBox("a", MsgIcon::Information);
    MessageService::setCaption(QStringLiteral("Ozar"));
    msgBox("b", MsgIcon::Exclamation);
    EXPECT_EQ(messages.boxes[0].caption, QStringLiteral("Register"));
    EXPECT_EQ(messages.boxes[1].caption, QStringLiteral("Ozar"));
}

TEST(ScriptedMessages, FileDialogsAndHelp) {
    ScriptedMessageService messages;
    messages.answerFile(QStringLiteral("/data/ozar.db"));
    auto& service = MessageService::instance();
    EXPECT_EQ(service.openFile(nullptr, "Otvoriť", "/data", "Databáza (*.db);;Všetky (*)"),
              QStringLiteral("/data/ozar.db"));
    EXPECT_EQ(service.saveFile(nullptr, "Uložiť", "/tmp", "Access (*.mdb)"), QString())
        << "an unscripted dialog is cancelled";
    ASSERT_EQ(messages.fileDialogs.size(), 2);
    EXPECT_FALSE(messages.fileDialogs[0].save);
    EXPECT_EQ(messages.fileDialogs[0].filter, QStringLiteral("Databáza (*.db);;Všetky (*)"));
    EXPECT_TRUE(messages.fileDialogs[1].save);
    EXPECT_EQ(messages.fileDialogs[1].directory, QStringLiteral("/tmp"));

    service.showHelp(nullptr, QStringLiteral("help/ozar.html"));
    EXPECT_EQ(messages.helpShown, QStringList{QStringLiteral("help/ozar.html")});
}

// The help window names the program once, whether the help's own title already holds it.
TEST(HelpWindow, CaptionNamesTheProgramOnce) {
    QTemporaryDir dir;
    MessageService::setCaption(QStringLiteral("Ozar"));
    const struct {
        const char* title;
        const char* caption;
    } cases[] = {
        {"Ozar – nápoveda", "Ozar – nápoveda"}, {"Nápoveda", "Ozar - Nápoveda"}, {"", "Ozar"}};
    for (const auto& c : cases) {
        const QString file = dir.filePath(QStringLiteral("help.html"));
        QFile html(file);
        ASSERT_TRUE(html.open(QIODevice::WriteOnly | QIODevice::Truncate));
        html.write(QByteArray("<html><head><meta charset=\"utf-8\"><title>") + c.title +
                   "</title></head><body><p>x</p></body></html>");
        html.close();
        MessageService::instance().showHelp(nullptr, file);
        QWidget* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("HelpWindow")) window = w;
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption)) << c.title;
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// F1 in a modal dialog: the help shows over it and takes the keyboard (typed keys reach it as
// the window system sends them, which a window blocked by the dialog would never get); Esc
// closes the help and the dialog stays open.
TEST(HelpWindow, UsableOverAModalDialogAndClosedByEsc) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("help.html"));
    QFile html(file);
    ASSERT_TRUE(html.open(QIODevice::WriteOnly));
    html.write("<html><body><p>x</p></body></html>");
    html.close();

    QDialog dialog;
    QPointer<QWidget> help;
    bool dialogOpenAfter = false;
    QObject step;
    QTimer::singleShot(0, &step, [&] {
        ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
        MessageService::instance().showHelp(&dialog, file);
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String("HelpWindow") && w->isVisible()) help = w;
        ASSERT_TRUE(help);
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        qt_handleKeyEvent(help->windowHandle(), QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        qt_handleKeyEvent(help->windowHandle(), QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialogOpenAfter = dialog.isVisible();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_FALSE(help && help->isVisible()) << "Esc closes the help";
    EXPECT_TRUE(dialogOpenAfter);
}

TEST(ScriptedMessages, DestructorRestoresTheServiceItReplaced) {
    MessageService* real = &MessageService::instance();
    {
        ScriptedMessageService outer;
        {
            ScriptedMessageService inner;
            EXPECT_EQ(&MessageService::instance(), &inner);
        }
        EXPECT_EQ(&MessageService::instance(), &outer);
    }
    EXPECT_EQ(&MessageService::instance(), real);
}

namespace {

// Answers the real box once it is up, by pressing the button with the given text.
struct BoxSeen {
    QString title, text, buttons, defaultButton;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

void pressWhenShown(const QString& buttonText, BoxSeen* seen) {
    QTimer::singleShot(0, [buttonText, seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            pressWhenShown(buttonText, seen);
            return;
        }
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->format = box->textFormat();
        seen->icon = box->icon();
        QStringList texts;
        for (QAbstractButton* b : box->buttons()) texts << b->text();
        texts.sort();
        seen->buttons = texts.join('|');
        if (box->defaultButton()) seen->defaultButton = box->defaultButton()->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == buttonText) b->click();
    });
}

}  // namespace

TEST(RealMessages, SlovakButtonsPlainTextAndTheCaption) {
    MessageService& real = MessageService::instance();
    ASSERT_EQ(dynamic_cast<ScriptedMessageService*>(&real), nullptr);

    BoxSeen seen;
    pressWhenShown(QStringLiteral("&Nie"), &seen);
    EXPECT_EQ(real.message("Zmazať?\r\n   <b>IČO</b>", MsgIcon::Question, MsgButtons::YesNo),
              MsgResult::No);
    EXPECT_EQ(seen.title, QStringLiteral("Ozar"));
    EXPECT_EQ(seen.text, QStringLiteral("Zmazať?\n   <b>IČO</b>"));
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    // Each button has an Alt letter, "o" for "Áno" as the keyboard has no key "Á".
    EXPECT_EQ(seen.buttons, QStringLiteral("&Nie|Án&o"));
    EXPECT_EQ(seen.defaultButton, QStringLiteral("Án&o"));

    pressWhenShown(QStringLiteral("Án&o"), &seen);
    EXPECT_EQ(real.message("Pokračovať?", MsgIcon::Question, MsgButtons::YesNo), MsgResult::Yes);

    pressWhenShown(QStringLiteral("&OK"), &seen);
    EXPECT_EQ(real.message("Hotovo", MsgIcon::Exclamation), MsgResult::Ok);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QStringLiteral("&OK"));
}

// A question is answered by the keyboard alone: Alt+N "Nie", Alt+O "Áno".
TEST(RealMessages, ButtonsAnswerToTheirAltLetters) {
    MessageService& real = MessageService::instance();
    const struct {
        Qt::Key key;
        MsgResult result;
    } cases[] = {{Qt::Key_N, MsgResult::No}, {Qt::Key_O, MsgResult::Yes}};
    for (const auto& c : cases) {
        QObject call;
        QTimer::singleShot(0, &call, [&c] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            // Alt letters work in the active window; the box is refused if it never becomes so.
            if (QTest::qWaitForWindowActive(box))
                QTest::keyClick(box, c.key, Qt::AltModifier);
            else
                box->reject();
        });
        EXPECT_EQ(real.message("Pokračovať?", MsgIcon::Question, MsgButtons::YesNo), c.result);
    }
}

// A name typed without an extension is saved with the extension of the dialog's filter; a name
// that has one keeps it.
TEST(RealMessages, SaveDialogAddsTheFiltersExtensionToABareName) {
    MessageService& real = MessageService::instance();
    ASSERT_EQ(dynamic_cast<ScriptedMessageService*>(&real), nullptr);
    QTemporaryDir dir;
    const auto save = [&](const QString& typed, const QString& filter) {
        QObject call;  // what the dialog's step captures lives only as long as this call
        QTimer::singleShot(0, &call, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
                    d->selectFile(typed);
                    static_cast<QDialog*>(d)->accept();  // QFileDialog hides it
                }
        });
        return real.saveFile(nullptr, QStringLiteral("Uložiť"), dir.path(), filter);
    };
    const QString tlz = QStringLiteral("Súbory tlačových zostáv (*.tlz)");
    EXPECT_EQ(save(QStringLiteral("zostava"), tlz), dir.filePath(QStringLiteral("zostava.tlz")));
    EXPECT_EQ(
        save(QStringLiteral("zoznam"), QStringLiteral("Databázy SQLite (*.db);;Všetky súbory (*)")),
        dir.filePath(QStringLiteral("zoznam.db")));
    EXPECT_EQ(save(QStringLiteral("stara.txt"), tlz), dir.filePath(QStringLiteral("stara.txt")));
}

namespace {

// While it lives: every message box that shows is recorded and refused, and the file dialog
// under it cancelled, so that a box the test does not expect ends the dialog instead of
// blocking it. Acts on the box's own Show event, never after a pause.
class RefuseEveryBox : public QObject {
public:
    RefuseEveryBox() { qApp->installEventFilter(this); }
    QString seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box || event->type() != QEvent::Show) return false;
        seen = box->text();
        QPointer<QWidget> under = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        QMetaObject::invokeMethod(box, &QMessageBox::reject, Qt::QueuedConnection);
        if (auto* dialog = qobject_cast<QFileDialog*>(under.data()))
            QMetaObject::invokeMethod(dialog, &QFileDialog::reject, Qt::QueuedConnection);
        return false;
    }
};

}  // namespace

TEST(RealMessages, SaveDialogLeavesTheOverwriteQuestionToItsCaller) {
    MessageService& real = MessageService::instance();
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("zoznam.db"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Picks the existing file and accepts; a box the dialog puts up on top would be refused.
    RefuseEveryBox boxes;
    bool seenDialog = false;
    QTimer::singleShot(0, &boxes, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        seenDialog = true;
        dialog->selectFile(existing);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const QString chosen =
        real.saveFile(nullptr, QStringLiteral("Uložiť"), dir.path(), QStringLiteral("(*.db)"));
    EXPECT_TRUE(seenDialog);
    EXPECT_EQ(boxes.seen, QString());
    EXPECT_EQ(chosen, existing);
}

TEST(RealMessages, FileDialogsWithoutADirectoryStartAtHome) {
    MessageService& real = MessageService::instance();
    QTemporaryDir dir;
    for (const QString& directory :
         {QString(), dir.filePath(QStringLiteral("missing")), dir.path()}) {
        QString shown;
        QObject call;  // what the dialog's step captures lives only as long as this call
        QTimer::singleShot(0, &call, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                shown = dialog->directory().absolutePath();
                dialog->reject();
            }
        });
        EXPECT_EQ(real.openFile(nullptr, QStringLiteral("Otvoriť"), directory, QString()),
                  QString());
        EXPECT_EQ(shown, directory == dir.path() ? QDir(dir.path()).absolutePath()
                                                 : QDir::home().absolutePath())
            << directory.toStdString();
    }
}
